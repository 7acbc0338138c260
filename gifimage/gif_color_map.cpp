// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/gif_color_map.h"

#include <cstring>
#include <vector>

#include "gifimage/gif_exception.h"
#include "gifimage/gif_header.h"
#include "gifimage/gif_image.h"
#include "gifimage/gif_messages.h"
#include "gifimage/gif_sub_image.h"

namespace kapto {

// Keeps the colours as packed three-byte entries in one growing buffer, of which the first count_
// are in use. Add and the import methods fill it through SetCapacity, then call Changed so that
// the global map can drop the document's palette; the local map inherits an empty Changed.
// ExportPalette and SaveToStream read the entries back out. An index passed to Color must lie
// between 0 and Count() - 1, as nothing checks it.
TColor TGIFColorMap::Color(int index) const {
  const std::uint8_t* entry = entries_.get() + 3 * index;
  return RGB(entry[0], entry[1], entry[2]);
}

// Does not call Changed, so a palette built from the old entries stays until the caller drops it,
// as TGIFImage::Clear does.
void TGIFColorMap::Clear() {
  entries_.reset();
  count_ = 0;
  capacity_ = 0;
}

void TGIFColorMap::SetCapacity(int size) {
  if (size < capacity_) return;
  // For example, 17 gives (17 + 31) / 32 * 32 = 32, and 33 gives 64.
  int capacity = size <= 16 ? 16 : (size + 31) / 32 * 32;
  if (capacity > kMaxColors) capacity = kMaxColors;
  if (capacity == capacity_) return;
  auto entries = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(capacity) * 3);
  // Copies just the entries in use; make_unique has already zeroed the rest.
  if (count_ > 0) std::memcpy(entries.get(), entries_.get(), static_cast<std::size_t>(count_) * 3);
  entries_ = std::move(entries);
  capacity_ = capacity;
}

int TGIFColorMap::Add(TColor color) {
  if (count_ >= kMaxColors) throw GIFException(gif_messages::kColorTableOverflow);
  // Taken before count_ grows, so the answer is the slot filled below.
  const int index = count_;
  if (count_ >= capacity_) SetCapacity(count_ + 1);
  std::uint8_t* entry = entries_.get() + 3 * index;
  entry[0] = GetRValue(color);
  entry[1] = GetGValue(color);
  entry[2] = GetBValue(color);
  ++count_;
  // An appended colour may break the order, so the map no longer counts as sorted.
  sorted_ = false;
  Changed();
  return index;
}

// A colour already present is found even in a full map; only a new one can raise the overflow
// error.
int TGIFColorMap::AddUnique(TColor color) {
  const int index = IndexOf(color);
  return index >= 0 ? index : Add(color);
}

int TGIFColorMap::IndexOf(TColor color) const {
  const std::uint8_t r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
  auto matches = [&](int i) {
    const std::uint8_t* entry = entries_.get() + 3 * i;
    return entry[0] == r && entry[1] == g && entry[2] == b;
  };
  // With red, blue, red in the map, a search for red gives 0 when sorted and 2 when not.
  if (sorted_) {
    for (int i = 0; i < count_; ++i) {
      if (matches(i)) return i;
    }
  } else {
    for (int i = count_ - 1; i >= 0; --i) {
      if (matches(i)) return i;
    }
  }
  return -1;
}

void TGIFColorMap::ImportPalette(const HPALETTE& palette) {
  TPaletteEntry entries[kMaxColors];
  const int n = palette ? static_cast<int>(GetPaletteEntries(palette, 0, kMaxColors, entries)) : 0;
  TRGBQuad table[kMaxColors];
  for (int i = 0; i < n; ++i) table[i] = RGBQuadOf(entries[i]);
  ImportColorTable(table, n);
}

// The count must not exceed kMaxColors, because SetCapacity stops there and the loop writes one
// entry per count.
void TGIFColorMap::ImportColorTable(const TRGBQuad* table, int count) {
  Clear();
  if (count <= 0) return;
  SetCapacity(count);
  for (int i = 0; i < count; ++i) {
    std::uint8_t* entry = entries_.get() + 3 * i;
    entry[0] = table[i].rgbRed;
    entry[1] = table[i].rgbGreen;
    entry[2] = table[i].rgbBlue;
  }
  count_ = count;
  Changed();
}

void TGIFColorMap::ImportDIBColors(TDC& dc) {
  Clear();
  TRGBQuad table[kMaxColors];
  int n = 0;
  if (const TBitmapImage* surface = dc.Surface()) {
    for (const TPaletteEntry& e : surface->Format().colormap) {
      if (n == kMaxColors) break;
      table[n++] = RGBQuadOf(e);
    }
  }
  ImportColorTable(table, n);
  // ImportColorTable returns before notifying when n is 0, so this call announces an emptied map
  // too.
  Changed();
}

HPALETTE TGIFColorMap::ExportPalette() const {
  if (count_ == 0) return nullptr;
  TLogPalette log;
  log.entries.reserve(static_cast<std::size_t>(count_));
  for (int i = 0; i < count_; ++i) {
    const std::uint8_t* entry = entries_.get() + 3 * i;
    log.entries.push_back(TPaletteEntry{entry[0], entry[1], entry[2], 4});  // no-collapse
  }
  return CreatePalette(log);
}

// One or two colours need 1 bit, 3 need 2, 5 need 3 and 256 need 8.
int TGIFColorMap::GetBitsPerPixel() const {
  if (count_ == 0) return 0;
  int bits = 1;
  while ((1 << bits) < count_) ++bits;
  return bits;
}

void TGIFColorMap::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TGIFColorMap*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  // Clear would otherwise destroy the entries about to be copied.
  if (other == this) return;
  Clear();
  if (other->capacity_ > 0) {
    entries_ = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(other->capacity_) * 3);
    std::memcpy(entries_.get(), other->entries_.get(), static_cast<std::size_t>(other->count_) * 3);
  }
  capacity_ = other->capacity_;
  count_ = other->count_;
  sorted_ = other->sorted_;
  Changed();
}

void TGIFColorMap::SaveToStream(TStream& stream) const {
  if (count_ == 0) return;
  stream.WriteBuffer(entries_.get(), static_cast<std::size_t>(count_) * 3);
  // The size field in the file can only express powers of two. Five colours take 3 bits, so 8 - 5
  // = 3 black entries, 9 zero bytes, follow.
  const int fillers = (1 << GetBitsPerPixel()) - count_;
  if (fillers > 0) {
    const std::vector<std::uint8_t> black(static_cast<std::size_t>(fillers) * 3, 0);
    stream.WriteBuffer(black.data(), black.size());
  }
}

void TGIFGlobalColorMap::Warning(TGIFSeverity severity, const std::string& message) {
  if (TGIFImage* document = header_ ? header_->Document() : nullptr) {
    document->Warning(this, severity, message);
  }
}

void TGIFGlobalColorMap::Changed() {
  if (TGIFImage* document = header_ ? header_->Document() : nullptr) document->SetPalette(nullptr);
}

void TGIFLocalColorMap::Warning(TGIFSeverity severity, const std::string& message) {
  if (TGIFImage* document = subImage_ ? subImage_->Document() : nullptr) {
    document->Warning(this, severity, message);
  }
}

}  // namespace kapto
