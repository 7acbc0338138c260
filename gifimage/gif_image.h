// SPDX-License-Identifier: GPL-3.0-or-later
// TGIFImage: a GIF document, a graphic of the picture framework. It owns a
// header (logical screen and global colour map) and a list of images.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gifimage/gif_header.h"
#include "gifimage/gif_list.h"
#include "gifimage/gif_sub_image.h"
#include "gifimage/gif_types.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/palette.h"

namespace kapto {

class TGIFImage : public TGraphic {
 public:
  // A document with the program-wide defaults, empty.
  TGIFImage();
  ~TGIFImage() override;
  TGIFImage(const TGIFImage&) = delete;
  TGIFImage& operator=(const TGIFImage&) = delete;

  std::string ClassName() const override { return "TGIFImage"; }

  // Deletes every image, empties the global map and the logical screen.
  void Clear();
  void NewImage() { Clear(); }

  // From none (cleared), another document (a copy) or a picture, bitmap or
  // other graphic (cleared, then one image converted from it).
  void Assign(TPersistent* source) override;
  // Appends `image` and answers its index.
  int Add(std::unique_ptr<TGIFSubImage> image);
  // Appends a new image assigned from a graphic (or copied from an image);
  // anything else raises "Object type not supported for operation".
  int Add(TPersistent* source);

  bool Empty() const override { return images_->Count() == 0; }
  int Width() const override { return header_->ScreenDescriptor().ScreenWidth; }
  int Height() const override { return header_->ScreenDescriptor().ScreenHeight; }
  // Refuses to cut an image off: "Image width too small for contained frames".
  void SetWidth(int value) override;
  void SetHeight(int value) override;

  // The highest version of the images; gvUnknown when there are none.
  TGIFVersion GetVersion() const;
  // The largest bits per pixel of the global map and every local map.
  int GetBitsPerPixel() const;
  // The largest of those values minus 1 (-1 when every map is empty).
  int GetColorResolution() const;
  TGIFGlobalColorMap& GetColorMap() { return header_->ColorMap(); }

  HPALETTE Palette() const { return globalPalette_; }
  void SetPalette(HPALETTE palette);

  // Passes the warning to OnWarning when one is installed.
  virtual void Warning(const void* sender, TGIFSeverity severity, const std::string& message);
  void ReportProgress(TProgressStage stage, int percent, bool redraw, const std::string& message);

  // The whole GIF file.
  void SaveToStream(TStream& stream) override;
  // Reading GIF files is not built; raises GIFException.
  void LoadFromStream(TStream& stream) override;

  TGIFImageList& Images() { return *images_; }
  const TGIFImageList& Images() const { return *images_; }
  TGIFHeader& Header() { return *header_; }
  const TGIFHeader& Header() const { return *header_; }

  TGIFDrawOptions DrawOptions() const { return drawOptions_; }
  void SetDrawOptions(TGIFDrawOptions value) { drawOptions_ = value; }
  TColorReduction ColorReduction() const { return colorReduction_; }
  void SetColorReduction(TColorReduction value) { colorReduction_ = value; }
  int ReductionBits() const { return reductionBits_; }
  void SetReductionBits(int value) { reductionBits_ = value; }
  TDitherMode DitherMode() const { return ditherMode_; }
  void SetDitherMode(TDitherMode value) { ditherMode_ = value; }
  TGIFCompression Compression() const { return compression_; }
  void SetCompression(TGIFCompression value) { compression_ = value; }
  TColor DrawBackgroundColor() const { return drawBackgroundColor_; }

  TGIFWarning OnWarning;

 private:
  void AssignDocument(const TGIFImage& source);
  void AssignGraphic(TPersistent* source);
  void StoreScreenWidth(int value);
  void StoreScreenHeight(int value);

  std::unique_ptr<TGIFImageList> images_;
  std::unique_ptr<TGIFHeader> header_;
  HPALETTE globalPalette_;
  TGIFDrawOptions drawOptions_;
  TColorReduction colorReduction_;
  int reductionBits_;
  TDitherMode ditherMode_;
  TGIFCompression compression_;
  TColor drawBackgroundColor_ = 0x1FFFFFFF;  // no colour
  // Drawing is not built: there is never a rendered bitmap to release.
};

}  // namespace kapto
