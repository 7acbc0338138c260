// SPDX-License-Identifier: GPL-3.0-or-later
// TGIFSubImage: one image of a GIF document: its descriptor, local colour
// map, extensions and pixels (one colour index per byte, top row first,
// exactly Width bytes per row).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "gifimage/gif_color_map.h"
#include "gifimage/gif_item.h"
#include "gifimage/gif_list.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/palette.h"
#include "platform/graphics/pixel_buffer.h"

namespace kapto {

class TGIFExtension;
class TDIBReader;

struct TImageDescriptor {
  std::uint8_t Separator = 0x2C;
  std::uint16_t Left = 0;
  std::uint16_t Top = 0;
  std::uint16_t Width = 0;
  std::uint16_t Height = 0;
  std::uint8_t PackedFields = 0;  // 0x80 local table, 0x40 interlace, 0x20 sorted, 7 size
};

class TGIFSubImage final : public TGIFItem {
 public:
  // The image belongs to `document` but is not in its list until added.
  explicit TGIFSubImage(TGIFImage* document);
  ~TGIFSubImage() override;

  std::string ClassName() const override { return "TGIFSubImage"; }

  void Clear();
  bool GetEmpty() const;
  // A zero-filled pixel block of width x height bytes (none for no pixels).
  void NewImage();
  void FreeImage();
  void NewBitmap();
  void FreeBitmap();

  // Index 1 left, 2 top, 3 width, 4 height; other indices read 0 and write nothing.
  std::uint16_t GetBounds(int index) const;
  void SetBounds(int index, std::uint16_t value);
  // Stores the bounds, remakes the pixel block when the size changed and
  // grows the document's logical screen to hold the image.
  void DoSetBounds(int left, int top, int width, int height);
  int Left() const { return descriptor_.Left; }
  int Top() const { return descriptor_.Top; }
  int Width() const { return descriptor_.Width; }
  int Height() const { return descriptor_.Height; }

  bool GetInterlaced() const { return (descriptor_.PackedFields & 0x40) != 0; }
  void SetInterlaced(bool value);

  TGIFVersion GetVersion() const override;
  int GetBitsPerPixel() const { return colorMap_->GetBitsPerPixel(); }
  int GetColorResolution() const { return colorMap_->GetBitsPerPixel() - 1; }
  TGIFColorMap& GetActiveColorMap();

  // From none (the image is cleared), another image (a copy), a TBitmap (the
  // conversion to indexed colour) or a TPicture (its graphic).
  void Assign(TPersistent* source) override;

  // Extensions, descriptor, local colour table and image data; an empty
  // image writes its extensions only.
  void SaveToStream(TStream& stream) override;
  // Computes the packed fields of the descriptor.
  void Prepare();
  // The image data: code size, compressed sub-blocks, terminator.
  void Compress(TStream& stream);

  TImageDescriptor& Descriptor() { return descriptor_; }
  const TImageDescriptor& Descriptor() const { return descriptor_; }
  // Writable pixels: pixels still shared with the bitmap are copied first.
  std::uint8_t* PixelData() {
    OwnPixels();
    return pixelData_.data();
  }
  const std::uint8_t* PixelData() const {
    return sharedPixels_ ? sharedPixels_->Row(0) : pixelData_.data();
  }
  std::size_t PixelDataSize() const { return pixelDataSize_; }
  TBitmap* Bitmap() const { return bitmap_.get(); }
  TGIFLocalColorMap& ColorMap() { return *colorMap_; }
  const TGIFLocalColorMap& ColorMap() const { return *colorMap_; }
  TGIFExtensionList& ExtensionList() { return *extensionList_; }
  const TGIFExtensionList& ExtensionList() const { return *extensionList_; }
  bool TransparentFlag() const { return transparentFlag_; }

 private:
  void AssignSubImage(const TGIFSubImage& source);
  void AssignBitmap(TBitmap& source);
  void ImportPixels(TBitmap& bitmap, TPixelFormat format);
  void ImportRows8(const TDIBReader& reader, const TBitmap& bitmap);
  // Rows of 1- or 4-bit indices, leftmost pixel in the high bits.
  void ImportPackedRows(const TDIBReader& reader, int bits);
  void ImportRows24(const TDIBReader& reader);
  void OwnPixels();
  void RowProgress(int row);
  void ReportProgress(TProgressStage stage, int percent);

  std::unique_ptr<TBitmap> bitmap_;
  // The pixel block. After converting an 8-bit bitmap whose rows have no
  // padding, the block is that bitmap's own rows instead (sharedPixels_,
  // pixelData_ empty), until something asks to write the pixels.
  TPixelBuffer pixelData_;
  HBITMAP sharedPixels_;
  std::size_t pixelDataSize_ = 0;
  std::unique_ptr<TGIFLocalColorMap> colorMap_;
  TImageDescriptor descriptor_;
  std::unique_ptr<TGIFExtensionList> extensionList_;
  bool transparentFlag_ = false;
  TGIFExtension* controlExtension_ = nullptr;  // inside extensionList_
};

}  // namespace kapto
