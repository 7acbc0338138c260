// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/clipboard_serving.h"

#include <QGuiApplication>
#include <exception>
#include <utility>

#include "platform/wayland/data_control_selection.h"
#include "platform/x11/clipboard_manager.h"
#include "platform/x11/streamed_png_paste.h"

namespace kapto {

// Connects the session's clipboard needs to the window-system backends: the manager check and PNG
// streaming go to X11, the windowless selection to Wayland's data control.
bool ClipboardManagerTakesIt() {
  if (QGuiApplication::platformName() != "xcb") return false;
  try {
    return ClipboardManagerRuns();
  } catch (const std::exception&) {
    // A failed query counts as no manager, so callers never see the exception.
    return false;
  }
}

std::unique_ptr<TPasteStream> StreamPngPastes(TPendingEncoding pending) {
  return std::make_unique<TStreamedPngPaste>(std::move(pending));
}

std::unique_ptr<TSelectionSource> OpenWindowlessSelection() {
  return TDataControlSelection::Open();
}

}  // namespace kapto
