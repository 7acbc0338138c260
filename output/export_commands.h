// SPDX-License-Identifier: GPL-3.0-or-later
// The export commands of the main window: the current picture to a JPEG, BMP,
// GIF or PNG file chosen in the save dialog. The format follows the command,
// whatever extension the chosen name carries.
#pragma once

#include <functional>

#include "platform/dialogs.h"
#include "platform/image_control.h"

namespace kapto {

struct TExportControls {
  TImage& Image1;
  TSavePictureDialog& SD;
  TMessageBox& messages;
  // Takes the selection frame out of the picture's pixels and forgets it.
  std::function<void()> EraseSelection;
};

class TExportCommands {
 public:
  explicit TExportCommands(TExportControls controls) : c_(std::move(controls)) {}

  // Every failure reaches the caller, except the JPEG save's, which shows
  // "Unable To save jpg file" instead, with what the system said when it
  // said something.
  void toGIF1Click();
  void toBMP1Click();
  void toJPG1Click();
  void toPNG1Click();

 private:
  // Erases the selection (also when the user then cancels), sets the dialog
  // up for one format with an empty name and shows it; true when confirmed.
  bool ChooseFile(const char* defaultExt, const char* filter);

  TExportControls c_;
};

}  // namespace kapto
