// SPDX-License-Identifier: GPL-3.0-or-later
// TGIFTrailer: the byte that ends a GIF file.
#pragma once

#include "gifimage/gif_item.h"

namespace kapto {

class TGIFTrailer final : public TGIFItem {
 public:
  using TGIFItem::TGIFItem;

  std::string ClassName() const override { return "TGIFTrailer"; }
  void SaveToStream(TStream& stream) override;
};

}  // namespace kapto
