// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/gif_item.h"

#include "gifimage/gif_exception.h"
#include "gifimage/gif_image.h"
#include "gifimage/gif_messages.h"

namespace kapto {

// Gives the blocks of a GIF file their common behaviour: warnings go to the document, if there is
// one, and the file methods open a stream around the virtual SaveToStream and LoadFromStream.
void TGIFItem::Warning(TGIFSeverity severity, const std::string& message) {
  if (document_) document_->Warning(this, severity, message);
}

void TGIFItem::LoadFromStream(TStream&) {
  throw GIFException(gif_messages::kReadingUnsupported);
}

void TGIFItem::SaveToFile(const std::string& fileName) {
  TFileStream stream(fileName, TFileMode::fmCreate);
  SaveToStream(stream);
  // Reached only when SaveToStream has not thrown.
  stream.Close();
}

void TGIFItem::LoadFromFile(const std::string& fileName) {
  TFileStream stream(fileName, TFileMode::fmOpenRead);
  LoadFromStream(stream);
}

}  // namespace kapto
