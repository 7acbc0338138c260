// SPDX-License-Identifier: GPL-3.0-or-later
#include "giflib_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace kapto::test {

namespace {

// Feeds a byte vector to giflib through a read callback and copies the result into plain structs.
// DecodeWithGiflib opens the file, reads it whole and then copies each image, while Reader carries
// the position between callbacks. The copies are needed because closing the file frees giflib's
// own data.
struct Reader {
  const std::vector<std::uint8_t>* file;
  std::size_t at = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* buffer, int count) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  // The position never passes the end, so the subtraction cannot wrap; at the end the count falls
  // to 0, which giflib takes as a read failure.
  const std::size_t n =
      std::min<std::size_t>(static_cast<std::size_t>(count), reader->file->size() - reader->at);
  std::memcpy(buffer, reader->file->data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}

struct Closer {
  void operator()(GifFileType* gif) const {
    int error;
    DGifCloseFile(gif, &error);
  }
};

}  // namespace

DecodedGIF DecodeWithGiflib(const std::vector<std::uint8_t>& file) {
  Reader reader{&file};
  int error = 0;
  // Declared after the reader, so the file is closed before the reader goes away, also when a
  // later step throws.
  std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&reader, ReadBytes, &error));
  // After a failed open there is no file object to ask, so the reason comes from the local
  // variable.
  if (!gif) throw std::runtime_error(GifErrorString(error));
  if (DGifSlurp(gif.get()) != GIF_OK) throw std::runtime_error(GifErrorString(gif->Error));

  DecodedGIF out;
  out.screenWidth = gif->SWidth;
  out.screenHeight = gif->SHeight;
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& saved = gif->SavedImages[i];
    DecodedImage image;
    image.left = saved.ImageDesc.Left;
    image.top = saved.ImageDesc.Top;
    image.width = saved.ImageDesc.Width;
    image.height = saved.ImageDesc.Height;
    image.interlaced = saved.ImageDesc.Interlace;
    // An image's own map takes precedence over the global one; with neither, the colour list stays
    // empty.
    const ColorMapObject* map =
        saved.ImageDesc.ColorMap ? saved.ImageDesc.ColorMap : gif->SColorMap;
    if (map) {
      for (int c = 0; c < map->ColorCount; ++c) {
        image.colors.push_back(map->Colors[c].Red);
        image.colors.push_back(map->Colors[c].Green);
        image.colors.push_back(map->Colors[c].Blue);
      }
    }
    image.pixels.assign(saved.RasterBits,
                        saved.RasterBits + static_cast<std::size_t>(image.width) * image.height);
    out.images.push_back(std::move(image));
  }
  return out;
}

}  // namespace kapto::test
