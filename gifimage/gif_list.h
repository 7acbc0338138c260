// SPDX-License-Identifier: GPL-3.0-or-later
// TGIFList: an owning, ordered list of GIF items, with TGIFImageList (the
// document's images) and TGIFExtensionList (an image's extensions).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gifimage/gif_item.h"

namespace kapto {

class TGIFSubImage;
class TGIFExtension;

class TGIFList : public TPersistent {
 public:
  explicit TGIFList(TGIFImage* document) : document_(document) {}
  ~TGIFList() override;
  TGIFList(const TGIFList&) = delete;
  TGIFList& operator=(const TGIFList&) = delete;

  std::string ClassName() const override { return "TGIFList"; }
  TGIFImage* Document() const { return document_; }

  int Count() const { return static_cast<int>(items_.size()); }
  TGIFItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)).get(); }
  int Add(std::unique_ptr<TGIFItem> item);
  // Destroys every item; each leaves the list before it is destroyed.
  void Clear();
  void Delete(int index);
  // Takes `item` out of the list without destroying it; answers the owner
  // (empty when the item was not in the list).
  std::unique_ptr<TGIFItem> Remove(TGIFItem* item);

  virtual void Warning(TGIFSeverity severity, const std::string& message);
  virtual void SaveToStream(TStream& stream);
  // Reading GIF files is not built; raises GIFException.
  virtual void LoadFromStream(TStream& stream);

 private:
  std::vector<std::unique_ptr<TGIFItem>> items_;
  TGIFImage* document_;
};

class TGIFImageList final : public TGIFList {
 public:
  using TGIFList::TGIFList;
  std::string ClassName() const override { return "TGIFImageList"; }
  TGIFSubImage* SubImages(int index) const;
  // Saves every image, reporting progress after each.
  void SaveToStream(TStream& stream) override;
};

class TGIFExtensionList final : public TGIFList {
 public:
  using TGIFList::TGIFList;
  std::string ClassName() const override { return "TGIFExtensionList"; }
  TGIFExtension* Extensions(int index) const;
};

}  // namespace kapto
