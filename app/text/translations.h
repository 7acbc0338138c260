// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts and Qt's own (standard buttons, the file dialog) in
// the user's language, for as long as the object lives. Without a
// translation for any of the user's languages the texts stay English.
#pragma once

#include <QTranslator>

namespace kapto {

class TTranslations final {
 public:
  // Needs the application object; installs the translators into it.
  TTranslations();
  TTranslations(const TTranslations&) = delete;
  TTranslations& operator=(const TTranslations&) = delete;

 private:
  QTranslator program_;
  QTranslator qt_;
};

}  // namespace kapto
