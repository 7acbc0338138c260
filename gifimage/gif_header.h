// SPDX-License-Identifier: GPL-3.0-or-later
// TGIFHeader: the file header, the logical screen descriptor and the global
// colour map.
#pragma once

#include <cstdint>
#include <memory>

#include "gifimage/gif_color_map.h"
#include "gifimage/gif_item.h"

namespace kapto {

struct TLogicalScreenDescriptor {
  std::uint16_t ScreenWidth = 0;
  std::uint16_t ScreenHeight = 0;
  std::uint8_t PackedFields = 0;
  std::uint8_t BackgroundColorIndex = 0;
  std::uint8_t AspectRatio = 0;
};

class TGIFHeader final : public TGIFItem {
 public:
  explicit TGIFHeader(TGIFImage* document);

  std::string ClassName() const override { return "TGIFHeader"; }

  TLogicalScreenDescriptor& ScreenDescriptor() { return screenDescriptor_; }
  const TLogicalScreenDescriptor& ScreenDescriptor() const { return screenDescriptor_; }
  TGIFGlobalColorMap& ColorMap() { return *colorMap_; }
  const TGIFGlobalColorMap& ColorMap() const { return *colorMap_; }

  // The global map's bits per pixel, and that minus 1.
  int GetBitsPerPixel() const { return colorMap_->GetBitsPerPixel(); }
  int GetColorResolution() const { return colorMap_->GetBitsPerPixel() - 1; }
  // 89a for a sorted global map or an aspect ratio; the document's version
  // is decided by its images alone.
  TGIFVersion GetVersion() const override;

  // Empties the global map and zeroes the descriptor.
  void Clear();
  void Assign(TPersistent* source) override;
  // Computes the packed fields of the logical screen descriptor.
  void Prepare();
  // "GIF", the version, the logical screen descriptor and the global table.
  // Raises "Unsupported GIF version" before writing when the document has no
  // images.
  void SaveToStream(TStream& stream) override;

 private:
  TLogicalScreenDescriptor screenDescriptor_;
  std::unique_ptr<TGIFGlobalColorMap> colorMap_;
};

}  // namespace kapto
