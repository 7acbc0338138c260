// SPDX-License-Identifier: GPL-3.0-or-later
// TGIFColorMap: a GIF colour table of up to 256 entries (red, green, blue),
// with TGIFGlobalColorMap (the header's) and TGIFLocalColorMap (an image's).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gifimage/gif_types.h"
#include "platform/graphics/dc.h"
#include "platform/graphics/palette.h"
#include "platform/graphics/persistent.h"
#include "platform/graphics/stream.h"
#include "platform/graphics/types.h"

namespace kapto {

class TGIFHeader;
class TGIFSubImage;

class TGIFColorMap : public TPersistent {
 public:
  static constexpr int kMaxColors = 256;

  TGIFColorMap() = default;
  ~TGIFColorMap() override = default;
  TGIFColorMap(const TGIFColorMap&) = delete;
  TGIFColorMap& operator=(const TGIFColorMap&) = delete;

  int Count() const { return count_; }
  int Capacity() const { return capacity_; }
  bool Sorted() const { return sorted_; }
  // Only the optimiser (not built) sorts a map; tests and readers set it.
  void SetSorted(bool value) { sorted_ = value; }
  TColor Color(int index) const;
  // Count() x 3 bytes: red, green, blue per entry.
  const std::uint8_t* Entries() const { return entries_.get(); }

  void Clear();
  // Grows to 16 entries, or to `size` rounded up to a multiple of 32, at
  // most 256. Never shrinks.
  void SetCapacity(int size);
  // Appends `color` (duplicates allowed) and answers its index; raises
  // "Color table overflow" when the map holds 256 entries.
  int Add(TColor color);
  int AddUnique(TColor color);
  // A sorted map answers the first match, an unsorted one the last; -1 for none.
  int IndexOf(TColor color) const;
  void ImportPalette(const HPALETTE& palette);
  void ImportColorTable(const TRGBQuad* table, int count);
  void ImportDIBColors(TDC& dc);
  HPALETTE ExportPalette() const;
  // The smallest b >= 1 with 2^b >= Count(); 0 for an empty map.
  int GetBitsPerPixel() const;

  void Assign(TPersistent* source) override;
  // The colour table block: the entries, then black up to 2^GetBitsPerPixel().
  void SaveToStream(TStream& stream) const;

  virtual void Warning(TGIFSeverity severity, const std::string& message) = 0;
  // The entries changed: what was built from them no longer holds.
  virtual void Changed() {}

 private:
  std::unique_ptr<std::uint8_t[]> entries_;  // capacity_ x 3 bytes
  int count_ = 0;
  int capacity_ = 0;
  bool sorted_ = false;
};

class TGIFGlobalColorMap final : public TGIFColorMap {
 public:
  explicit TGIFGlobalColorMap(TGIFHeader* header) : header_(header) {}

  std::string ClassName() const override { return "TGIFGlobalColorMap"; }
  void Warning(TGIFSeverity severity, const std::string& message) override;
  // Drops the document's cached palette.
  void Changed() override;

 private:
  TGIFHeader* header_;
};

class TGIFLocalColorMap final : public TGIFColorMap {
 public:
  explicit TGIFLocalColorMap(TGIFSubImage* subImage) : subImage_(subImage) {}

  std::string ClassName() const override { return "TGIFLocalColorMap"; }
  void Warning(TGIFSeverity severity, const std::string& message) override;

 private:
  TGIFSubImage* subImage_;
};

}  // namespace kapto
