// SPDX-License-Identifier: GPL-3.0-or-later
// TGIFExtension: the base of the GIF89a extension blocks that an image
// carries before its descriptor. Kapto's export creates none; the comment
// extension is the one kind built here.
#pragma once

#include <cstdint>
#include <string>

#include "gifimage/gif_item.h"

namespace kapto {

class TGIFSubImage;

class TGIFExtension : public TGIFItem {
 public:
  explicit TGIFExtension(TGIFSubImage* subImage);

  TGIFSubImage* SubImage() const { return subImage_; }
  TGIFVersion GetVersion() const override { return gv89a; }
  // The extension's label byte (the one after the introducer 0x21).
  virtual std::uint8_t GetExtensionType() const = 0;

 private:
  TGIFSubImage* subImage_;
};

class TGIFCommentExtension final : public TGIFExtension {
 public:
  using TGIFExtension::TGIFExtension;

  std::string ClassName() const override { return "TGIFCommentExtension"; }
  std::uint8_t GetExtensionType() const override { return 0xFE; }
  // Introducer, label, the text in sub-blocks of up to 255 bytes, terminator.
  void SaveToStream(TStream& stream) override;

  std::string Text;
};

}  // namespace kapto
