// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a clipboard manager runs on the X display: a client that owns the
// CLIPBOARD_MANAGER selection takes the clipboard's content from a program
// that ends (SAVE_TARGETS).
#pragma once

namespace kapto {

// Asks the X server on $DISPLAY; raises EPlatformError when it cannot.
bool ClipboardManagerRuns();

}  // namespace kapto
