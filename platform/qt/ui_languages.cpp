// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ui_languages.h"

#include <QLocale>

namespace kapto {

// Walks the system's languages, stopping at the first English or C one, and lists each as given
// (with underscores), as locale name and as bare code, without duplicates.
QStringList UiLanguageNames() {
  QStringList names;
  for (const QString& wanted : QLocale::system().uiLanguages()) {
    const QLocale locale(wanted);
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) break;
    QString given = wanted;
    given.replace('-', '_');
    for (const QString& name : {given, locale.name(), QLocale::languageToCode(locale.language())}) {
      if (!names.contains(name)) names << name;
    }
  }
  return names;
}

}  // namespace kapto
