// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/export_commands.h"

#include <exception>

#include "output/picture_writers.h"
#include "platform/graphics/errors.h"

namespace kapto {

bool TExportCommands::ChooseFile(const char* defaultExt, const char* filter) {
  c_.EraseSelection();
  c_.SD.FileName.clear();
  c_.SD.DefaultExt = defaultExt;
  c_.SD.Filter = filter;
  c_.SD.FilterIndex = 0;
  return c_.SD.Execute();
}

void TExportCommands::toGIF1Click() {
  if (!ChooseFile("GIF", "Gif File (*.GIF)|*.GIF")) return;
  SaveGIFFile(c_.Image1.Picture(), c_.SD.FileName);
}

void TExportCommands::toBMP1Click() {
  if (!ChooseFile("BMP", "Bitmap File (*.BMP)|*.BMP")) return;
  SaveBMPFile(c_.Image1.Picture(), c_.SD.FileName);
}

void TExportCommands::toJPG1Click() {
  if (!ChooseFile("JPG", "JPG File (*.JPG)|*.JPG")) return;
  TPicture& picture = c_.Image1.Picture();
  // A picture without a graphic fails before any file is touched, and that
  // failure is reported as it is.
  if (!picture.Graphic()) return SaveJPEGFile(picture, c_.SD.FileName);
  // The command's own message replaces every save failure's; what the
  // system said about the file follows on a line of its own.
  static const std::string kMessage = "Unable To save jpg file";
  try {
    SaveJPEGFile(picture, c_.SD.FileName);
  } catch (const EPlatformError& error) {
    const std::string& reason = error.SystemReason();
    c_.messages.ShowMessage(reason.empty() ? kMessage : kMessage + "\n" + reason);
  } catch (const std::exception&) {
    c_.messages.ShowMessage(kMessage);
  }
}

void TExportCommands::toPNG1Click() {
  if (!ChooseFile("PNG", "Png File (*.PNG)|*.PNG")) return;
  // Nothing captured yet: no file and no message, as for BMP.
  SavePNGFile(c_.Image1.Picture(), c_.SD.FileName);
}

}  // namespace kapto
