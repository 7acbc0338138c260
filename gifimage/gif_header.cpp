// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/gif_header.h"

#include <cstring>

#include "gifimage/gif_exception.h"
#include "gifimage/gif_image.h"
#include "gifimage/gif_messages.h"

namespace kapto {

// Holds the logical screen descriptor together with the global colour map, and writes both at the
// start of the file. SaveToStream asks the document for the version, has Prepare work out the
// packed byte from the current maps, and then writes signature, descriptor and table. The map
// keeps a pointer back to this header, through which its changes reach the document.
TGIFHeader::TGIFHeader(TGIFImage* document)
    : TGIFItem(document), colorMap_(std::make_unique<TGIFGlobalColorMap>(this)) {}

TGIFVersion TGIFHeader::GetVersion() const {
  return colorMap_->Sorted() || screenDescriptor_.AspectRatio != 0 ? gv89a : gv87a;
}

void TGIFHeader::Clear() {
  colorMap_->Clear();
  screenDescriptor_ = TLogicalScreenDescriptor{};
}

void TGIFHeader::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TGIFHeader*>(source);
  if (!other) {
    TGIFItem::Assign(source);
    return;
  }
  if (other == this) return;
  screenDescriptor_ = other->screenDescriptor_;
  // Copies the entries into this header's own map, which stays tied to this document.
  colorMap_->Assign(other->colorMap_.get());
}

void TGIFHeader::Prepare() {
  std::uint8_t packed = 0;
  if (colorMap_->Count() > 0) {
    // The top bit announces a global table, and 0x08 says that it is sorted.
    packed = 0x80;
    if (colorMap_->Sorted()) packed |= 0x08;
  }
  const int resolution = document_ ? document_->GetColorResolution() : GetColorResolution();
  // A global table is written at its own size, so the size bits must say
  // that size even when an image's local map is larger; without a table
  // they describe the images' colours.
  const int bits =
      colorMap_->Count() > 0 || !document_ ? GetBitsPerPixel() : document_->GetBitsPerPixel();
  // Both fields store bits minus 1. With five global colours and no larger local map, resolution
  // is 2 and bits is 3, giving 0x80 | 0x20 | 2 = 0xA2; the table then has 8 entries.
  packed |= static_cast<std::uint8_t>(((resolution << 4) & 0x70) | ((bits - 1) & 7));
  screenDescriptor_.PackedFields = packed;
}

void TGIFHeader::SaveToStream(TStream& stream) {
  const TGIFVersion version = document_ ? document_->GetVersion() : gvUnknown;
  // Also raised for a header without a document.
  if (version == gvUnknown) throw GIFException(gif_messages::kUnsupportedVersion);
  std::uint8_t signature[6] = {'G', 'I', 'F'};
  std::memcpy(signature + 3, GIFVersions[version], 3);
  // Must run before the descriptor bytes are gathered, since the maps may have changed since the
  // last call.
  Prepare();
  const TLogicalScreenDescriptor& d = screenDescriptor_;
  // Sizes go out low byte first: a width of 640 (0x0280) becomes 0x80, 0x02.
  const std::uint8_t descriptor[7] = {static_cast<std::uint8_t>(d.ScreenWidth),
                                      static_cast<std::uint8_t>(d.ScreenWidth >> 8),
                                      static_cast<std::uint8_t>(d.ScreenHeight),
                                      static_cast<std::uint8_t>(d.ScreenHeight >> 8),
                                      d.PackedFields,
                                      d.BackgroundColorIndex,
                                      d.AspectRatio};
  stream.WriteBuffer(signature, sizeof signature);
  stream.WriteBuffer(descriptor, sizeof descriptor);
  if (d.PackedFields & 0x80) colorMap_->SaveToStream(stream);
}

}  // namespace kapto
