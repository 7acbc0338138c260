// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/export_commands.h"

#include <exception>

#include "gifimage/gif_image.h"
#include "output/jpeg_image.h"
#include "output/png_image.h"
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
  TGIFImage gif;
  gif.Assign(&c_.Image1.Picture());
  gif.SaveToFile(c_.SD.FileName);
}

void TExportCommands::toBMP1Click() {
  if (!ChooseFile("BMP", "Bitmap File (*.BMP)|*.BMP")) return;
  c_.Image1.Picture().SaveToFile(c_.SD.FileName);
}

void TExportCommands::toJPG1Click() {
  if (!ChooseFile("JPG", "JPG File (*.JPG)|*.JPG")) return;
  TJPEGImage jpg;
  // A picture without a graphic fails here, before any file is touched,
  // and that failure is reported as it is.
  jpg.Assign(c_.Image1.Picture().Graphic());
  // The command's own message replaces every save failure's; what the
  // system said about the file follows on a line of its own.
  static const std::string kMessage = "Unable To save jpg file";
  try {
    jpg.SaveToFile(c_.SD.FileName);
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
  TGraphic* graphic = c_.Image1.Picture().Graphic();
  if (!graphic) return;
  TPNGImage png;
  png.Assign(graphic);
  png.SaveToFile(c_.SD.FileName);
}

}  // namespace kapto
