// SPDX-License-Identifier: GPL-3.0-or-later
// TGIFItem: the base of every block of a GIF file.
#pragma once

#include <string>

#include "gifimage/gif_types.h"
#include "platform/graphics/persistent.h"
#include "platform/graphics/stream.h"

namespace kapto {

class TGIFImage;

class TGIFItem : public TPersistent {
 public:
  explicit TGIFItem(TGIFImage* document) : document_(document) {}
  TGIFItem(const TGIFItem&) = delete;
  TGIFItem& operator=(const TGIFItem&) = delete;

  TGIFImage* Document() const { return document_; }

  virtual TGIFVersion GetVersion() const { return gv87a; }
  // Passes a warning to the document's hook, with this item as sender.
  virtual void Warning(TGIFSeverity severity, const std::string& message);
  virtual void SaveToStream(TStream& stream) = 0;
  // Reading GIF files is not built; raises GIFException.
  virtual void LoadFromStream(TStream& stream);
  void SaveToFile(const std::string& fileName);
  void LoadFromFile(const std::string& fileName);

 protected:
  TGIFImage* document_;
};

}  // namespace kapto
