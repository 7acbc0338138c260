// SPDX-License-Identifier: GPL-3.0-or-later
// TPNGImage: the PNG graphic. It keeps a copy of the bitmap it was given and
// compresses it straight into the stream it saves to.
//
// The file is lossless: a picture of 16, 24 or 32 bits per pixel becomes
// 8-bit RGB, and a palette picture (8 bits per pixel or fewer) an indexed PNG
// of the same depth carrying its colour table. No other chunks: no gamma, no
// time, no text.
//
// The encoder is Kapto's own (output/png_image.cpp): rows are cut into
// bands, each band's rows filtered (png_filter.h) and compressed apart, on
// every core at once, and the bands' deflate blocks joined into the file's
// one zlib stream (png_deflate.h). Any decoder reads the files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/stream.h"

namespace kapto {

// The libdeflate level of the bands that LZ77 compresses (screen content):
// chosen on a desktop-like and a photo-like 3840x2160 picture for files no
// larger than the peer's at a tenth of its time (bench/compare_png.sh).
constexpr int PNGCompressionLevel = 5;

// How the encoder divides its work; the file decodes to the same pixels
// whatever these are.
struct TPNGOptions {
  int threads = 0;   // bands compressed at once; 0: one per processor
  int bandRows = 0;  // rows a band; 0: as many as make about half a megabyte
};

// Compresses `bitmap` into `destination` as it goes. A missing bitmap, or one
// without pixels, writes nothing. A failure of the encoder raises EPNG; a
// write to `destination` that stores fewer bytes than given raises the
// stream's own error ("Stream write error"), and `destination` keeps what it
// stored.
void CompressPNG(const TBitmap* bitmap, TStream& destination);

// The same for the pixels of `image`, which are only read and must not
// change meanwhile: any thread may call it, several threads at once (the
// clipboard serves its PNG so). An image without pixels writes nothing.
void CompressPNG(const TBitmapImage& image, TStream& destination, const TPNGOptions& options = {});

// The PNG file of `image`, in memory (as CompressPNG, from any thread).
std::vector<std::uint8_t> EncodePNG(const TBitmapImage& image, const TPNGOptions& options = {});

class TPNGImage : public TGraphic {
 public:
  TPNGImage();
  ~TPNGImage() override;
  TPNGImage(const TPNGImage&) = delete;
  TPNGImage& operator=(const TPNGImage&) = delete;

  std::string ClassName() const override { return "TPNGImage"; }
  bool Empty() const override { return !bitmap_; }
  int Width() const override { return bitmap_ ? bitmap_->Width() : 0; }
  int Height() const override { return bitmap_ ? bitmap_->Height() : 0; }
  // The size follows the bitmap; these change nothing.
  void SetWidth(int) override {}
  void SetHeight(int) override {}

  // Takes a copy of a bitmap. Anything else, and nothing, raises
  // EConvertError.
  void Assign(TPersistent* source) override;

  void SaveToStream(TStream& stream) override;
  // Reading PNG files is not built; raises EInvalidGraphic.
  void LoadFromStream(TStream& stream) override;

 private:
  std::unique_ptr<TBitmap> bitmap_;
};

}  // namespace kapto
