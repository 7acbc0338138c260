// TPNGImage: the PNG graphic. It keeps a copy of the bitmap it was given and
// compresses it with libpng straight into the stream it saves to.
//
// The file is lossless: a picture of 16, 24 or 32 bits per pixel becomes
// 8-bit RGB, and a palette picture (8 bits per pixel or fewer) an indexed PNG
// of the same depth carrying its colour table. No other chunks: no gamma, no
// time, no text.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/stream.h"

namespace kapto {

// The zlib level and row filter of every file: on screen pictures these give
// files the size of a thorough encoder's at a small part of its time
// (bench/compare_output.sh measures both).
constexpr int PNGCompressionLevel = 4;

// Compresses `bitmap` into `destination` as it goes. A missing bitmap, or one
// without pixels, writes nothing. A libpng failure raises EPNG; a write to
// `destination` that stores fewer bytes than given raises the stream's own
// error ("Stream write error"), and `destination` keeps what it stored.
void CompressPNG(const TBitmap* bitmap, TStream& destination);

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
