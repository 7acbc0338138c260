// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/picture_writers.h"

#include <gtest/gtest.h>

namespace kapto {
namespace {

TEST(PictureWriters, TheFileNamesExtensionChoosesTheWriter) {
  struct TCase {
    const char* path;
    TPictureWriter writer;
  };
  const TCase cases[] = {
      {"shot.png", SavePNGFile},
      {"shot.jpg", SaveJPEGFile},
      {"shot.jpeg", SaveJPEGFile},
      {"shot.bmp", SaveBMPFile},
      {"shot.gif", SaveGIFFile},
      // Any case.
      {"SHOT.JPG", SaveJPEGFile},
      {"shot.Gif", SaveGIFFile},
      {"shot.bMp", SaveBMPFile},
      // The last extension counts.
      {"x.tar.png", SavePNGFile},
      {"x.png.jpg", SaveJPEGFile},
      {"x.gif.bmp", SaveBMPFile},
      // A folder's dots are not the file's.
      {"/tmp/pictures.jpg/shot", SavePNGFile},
      {"out.gif/shot.bmp", SaveBMPFile},
      {"a.bmp/", SavePNGFile},
      // A hidden file's whole name follows its dot.
      {".gif", SaveGIFFile},
      {"/home/u/.jpg", SaveJPEGFile},
      // No extension, an empty one, an unknown one: PNG.
      {"shot", SavePNGFile},
      {"shot.", SavePNGFile},
      {"shot.tiff", SavePNGFile},
      {"shot.jpgx", SavePNGFile},
      {"shot.pn", SavePNGFile},
      {"", SavePNGFile},
  };
  for (const TCase& c : cases) EXPECT_EQ(WriterForFile(c.path), c.writer) << c.path;
}

}  // namespace
}  // namespace kapto
