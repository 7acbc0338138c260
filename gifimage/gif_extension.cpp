// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/gif_extension.h"

#include <algorithm>

#include "gifimage/gif_sub_image.h"

namespace kapto {

// Ties an extension to its image and document, either of which may be absent, and writes comment
// extensions as GIF blocks.
TGIFExtension::TGIFExtension(TGIFSubImage* subImage)
    : TGIFItem(subImage ? subImage->Document() : nullptr), subImage_(subImage) {}

void TGIFCommentExtension::SaveToStream(TStream& stream) {
  const std::uint8_t head[2] = {0x21, GetExtensionType()};
  stream.WriteBuffer(head, sizeof head);
  // A text of 300 bytes gives sub-blocks of 255 and 45; an empty one gives none, just the
  // terminator.
  for (std::size_t at = 0; at < Text.size(); at += 255) {
    const auto n = static_cast<std::uint8_t>(std::min<std::size_t>(255, Text.size() - at));
    stream.WriteBuffer(&n, 1);
    stream.WriteBuffer(Text.data() + at, n);
  }
  const std::uint8_t terminator = 0;
  stream.WriteBuffer(&terminator, 1);
}

}  // namespace kapto
