// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the user reads, in the order of preference the desktop
// gives (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG, as Qt reads them), up to
// the first English one: the program's own texts are English, so a
// language the user ranks below English is never chosen.
#pragma once

#include <QStringList>

namespace kapto {

// The names a translated file may carry, most preferred first: each
// language with its country, then without ("pt_BR", "pt", "de").
QStringList UiLanguageNames();

}  // namespace kapto
