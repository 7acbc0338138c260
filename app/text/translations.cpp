// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "platform/qt/ui_languages.h"

namespace kapto {

TTranslations::TTranslations() {
  // The program's translations are built into it (qt_add_translations).
  for (const QString& name : UiLanguageNames()) {
    if (!program_.load("kapto_" + name, ":/i18n")) continue;
    QCoreApplication::installTranslator(&program_);
    // Qt's own texts in the same language, so that one window never mixes
    // two: with the country where Qt has it, else without.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qt_.load("qtbase_" + name, folder) ||
        qt_.load("qtbase_" + QLocale::languageToCode(QLocale(name).language()), folder))
      QCoreApplication::installTranslator(&qt_);
    return;
  }
}

}  // namespace kapto
