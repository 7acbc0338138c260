// SPDX-License-Identifier: GPL-3.0-or-later
// The messages that reach the user from the layers below the program (the
// picture, output, GIF and graphics code, the window-system backends), in
// the user's language. Those layers raise fixed English texts and know no
// Qt; the texts are translated here, where they are reported, with the
// English text as the key.
#pragma once

#include <QString>
#include <string>

namespace kapto {

// The translation context of these texts. The Qt side of the platform
// layer looks up the texts of its own boxes and dialogs (a command's
// message, a save dialog's filter) under it too.
inline constexpr const char kMessageContext[] = "kapto::TMessages";

// `english` in the user's language, line by line (a message may carry the
// system's reason on a line of its own). A line with a part that varies (a
// file name, a number) matches its entry with the part in place of %1, %2,
// and a part that the table translates itself (a reason in words, maybe with
// varying parts of its own) is translated too; a line that matches no entry
// stays as it is.
QString TranslatedMessage(const std::string& english);

}  // namespace kapto
