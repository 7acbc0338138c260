// SPDX-License-Identifier: GPL-3.0-or-later
// TPicture: holds one graphic or none.
#pragma once

#include <functional>
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/graphic.h"

namespace kapto {

class TPicture : public TPersistent {
 public:
  std::string ClassName() const override { return "TPicture"; }

  TGraphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> graphic);
  // The held bitmap. A picture holding no graphic, or another kind, is
  // given an empty bitmap first.
  TBitmap& Bitmap();

  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  // From another picture (a copy of its graphic), a bitmap (sharing its
  // pixels) or none (the picture becomes empty).
  void Assign(TPersistent* source) override;

  // Saves the held graphic; does nothing when the picture holds none.
  void SaveToFile(const std::string& fileName);

  // Runs whenever the picture or its graphic changes.
  std::function<void(TPicture&)> OnChange;

 private:
  void Changed();
  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace kapto
