// SPDX-License-Identifier: GPL-3.0-or-later
// TJPEGImage: the JPEG graphic. It keeps a copy of the bitmap it was given
// and, on its first save, compresses it with libjpeg into memory; the save
// then writes the whole stream in one write.
//
// The file is baseline JFIF 1.01 (density unit 0, 1:1), YCbCr with Y
// sampled 2x2 and chroma 1x1, quality 90, the accurate integer DCT and the
// standard Huffman tables: the same bytes as `cjpeg -quality 90 -sample 2x2
// -dct int` gives for the same pixels.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/stream.h"

namespace kapto {

// The size of the compressor's output buffer; the compressed stream grows by
// this much each time it fills.
constexpr std::size_t JPEGBufferSize = 4096;

// Compresses `bitmap` into `destination`. The compressor takes blue-first
// rows: a bitmap of another depth goes through a 24-bit copy first. A missing bitmap, or one
// without pixels, writes nothing. A libjpeg failure, or a write to `destination` that stores fewer
// bytes than given, raises EJPEG.
void CompressJPEG(const TBitmap* bitmap, TStream& destination);

class TJPEGImage : public TGraphic {
 public:
  TJPEGImage();
  ~TJPEGImage() override;
  TJPEGImage(const TJPEGImage&) = delete;
  TJPEGImage& operator=(const TJPEGImage&) = delete;

  std::string ClassName() const override { return "TJPEGImage"; }
  bool Empty() const override { return !bitmap_ && !data_; }
  int Width() const override { return bitmap_ ? bitmap_->Width() : 0; }
  int Height() const override { return bitmap_ ? bitmap_->Height() : 0; }
  // The size follows the bitmap; these change nothing.
  void SetWidth(int) override {}
  void SetHeight(int) override {}

  // Takes a copy of a bitmap (or of another JPEG graphic) and drops the
  // compressed data. Anything else, and nothing, raises EConvertError.
  void Assign(TPersistent* source) override;

  // Compresses now, replacing any earlier compressed data.
  void Compress();
  // Compresses when there is no compressed data yet, then writes all of it
  // in one write ("Stream write error" when the stream takes fewer bytes).
  void SaveToStream(TStream& stream) override;
  // Reading JPEG files is not built; raises EInvalidGraphic.
  void LoadFromStream(TStream& stream) override;

 private:
  std::unique_ptr<TBitmap> bitmap_;
  std::unique_ptr<TMemoryStream> data_;  // the compressed stream, once made
};

}  // namespace kapto
