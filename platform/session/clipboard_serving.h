// SPDX-License-Identifier: GPL-3.0-or-later
// The session's ways of serving the clipboard beside the toolkit's own
// clipboard: the manager that takes it at exit, pastes streamed while their
// file is made, and the selection a command sets without a window.
#pragma once

#include <memory>

#include "platform/selection_source.h"

namespace kapto {

// Whether the end of the program hands the clipboard to a clipboard manager
// (X11's SAVE_TARGETS, which the toolkit follows as the application ends);
// false elsewhere, and when the X server cannot be asked.
bool ClipboardManagerTakesIt();

// Streams each paste of a PNG file that `pending` gives while it is made
// (X11's incremental transfer), as long as the result lives; elsewhere the
// toolkit answers every paste. Needs the QGuiApplication.
std::unique_ptr<TPasteStream> StreamPngPastes(TPendingEncoding pending);

// The clipboard a process without a window may set on this Wayland desktop
// (the compositor's data-control), or null where it offers none. Raises
// EPlatformError when the compositor cannot be reached.
std::unique_ptr<TSelectionSource> OpenWindowlessSelection();

}  // namespace kapto
