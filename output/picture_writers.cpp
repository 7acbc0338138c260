// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/picture_writers.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "gifimage/gif_image.h"
#include "output/jpeg_image.h"
#include "output/png_image.h"

namespace kapto {
namespace {

// Saves a picture in the format its file name asks for. WriterForFile lower-cases the path's
// extension and looks it up in a constant table of save functions, and the caller runs the one it
// gets back. The PNG, JPEG and GIF writers each fill a temporary image object and save that, while
// BMP goes straight through the picture.
struct TExtensionWriter {
  std::string_view extension;  // in lower case, without the dot
  TPictureWriter writer;
};

constexpr TExtensionWriter kWriters[] = {
    {"png", SavePNGFile}, {"jpg", SaveJPEGFile}, {"jpeg", SaveJPEGFile},
    {"bmp", SaveBMPFile}, {"gif", SaveGIFFile},
};

// What follows the last dot of the file's name, in lower case; empty
// without one.
std::string Extension(const std::string& path) {
  const std::size_t nameStart = path.find_last_of('/') + 1;  // 0 without a folder
  const std::size_t dot = path.find_last_of('.');
  // In "a/b.c/file" the last dot is at 3 but the name starts at 6, so there is no extension;
  // ".png" gives "png".
  if (dot == std::string::npos || dot < nameStart) return {};
  std::string extension = path.substr(dot + 1);
  // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
  // which is undefined.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

void SavePNGFile(TPicture& picture, const std::string& path) {
  TGraphic* graphic = picture.Graphic();
  if (!graphic) return;
  TPNGImage png;
  png.Assign(graphic);
  png.SaveToFile(path);
}

void SaveJPEGFile(TPicture& picture, const std::string& path) {
  TJPEGImage jpg;
  jpg.Assign(picture.Graphic());
  jpg.SaveToFile(path);
}

void SaveBMPFile(TPicture& picture, const std::string& path) {
  picture.SaveToFile(path);
}

void SaveGIFFile(TPicture& picture, const std::string& path) {
  TGIFImage gif;
  // Takes the picture itself, not its graphic as the PNG and JPEG writers do.
  gif.Assign(&picture);
  gif.SaveToFile(path);
}

TPictureWriter WriterForFile(const std::string& path) {
  const std::string extension = Extension(path);
  for (const TExtensionWriter& entry : kWriters)
    if (entry.extension == extension) return entry.writer;
  return SavePNGFile;
}

}  // namespace kapto
