// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/picture.h"

namespace kapto {

// Owns at most one graphic and passes its change notices on to the picture's own OnChange. Bitmap
// and Assign replace the graphic through SetGraphic, which hooks the new one and then notifies
// once.
void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  if (graphic_) graphic_->OnChange = [this](TGraphic&) { Changed(); };
  Changed();
}

TBitmap& TPicture::Bitmap() {
  if (auto* bitmap = dynamic_cast<TBitmap*>(graphic_.get())) return *bitmap;
  SetGraphic(std::make_unique<TBitmap>());
  return static_cast<TBitmap&>(*graphic_);
}

void TPicture::Assign(TPersistent* source) {
  if (source == nullptr) {
    SetGraphic(nullptr);
  } else if (auto* picture = dynamic_cast<TPicture*>(source)) {
    // An empty source picture passes nullptr here, which clears this one.
    if (picture != this) Assign(picture->Graphic());
  } else if (auto* bitmap = dynamic_cast<TBitmap*>(source)) {
    auto copy = std::make_unique<TBitmap>();
    // Filled before SetGraphic frees the old graphic, so `source` may be the held bitmap itself.
    copy->Assign(bitmap);
    SetGraphic(std::move(copy));
  } else {
    TPersistent::Assign(source);
  }
}

void TPicture::SaveToFile(const std::string& fileName) {
  if (graphic_) graphic_->SaveToFile(fileName);
}

void TPicture::Changed() {
  if (OnChange) OnChange(*this);
}

}  // namespace kapto
