// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/gif_list.h"

#include <algorithm>

#include "gifimage/gif_exception.h"
#include "gifimage/gif_extension.h"
#include "gifimage/gif_image.h"
#include "gifimage/gif_messages.h"
#include "gifimage/gif_sub_image.h"

namespace kapto {

// Keeps GIF items in the order they were added and writes them by asking each in turn to save
// itself. Items that are deleted or handed back leave the vector first, so code run by their
// destructors never meets a half-removed entry. The image list adds progress reports to saving,
// and the typed accessors cast without a check, so each list must hold items of its own kind.
TGIFList::~TGIFList() {
  Clear();
}

int TGIFList::Add(std::unique_ptr<TGIFItem> item) {
  items_.push_back(std::move(item));
  return Count() - 1;
}

void TGIFList::Clear() {
  while (!items_.empty()) Delete(0);
}

void TGIFList::Delete(int index) {
  auto it = items_.begin() + index;
  // TGIFSubImage's destructor calls Remove() on the document's image list. With the item moved out
  // and erased before it dies, that search finds nothing and the item is not destroyed twice.
  std::unique_ptr<TGIFItem> item = std::move(*it);
  items_.erase(it);
  item.reset();
}

std::unique_ptr<TGIFItem> TGIFList::Remove(TGIFItem* item) {
  auto it = std::find_if(items_.begin(), items_.end(),
                         [item](const std::unique_ptr<TGIFItem>& p) { return p.get() == item; });
  if (it == items_.end()) return nullptr;
  std::unique_ptr<TGIFItem> owner = std::move(*it);
  items_.erase(it);
  return owner;
}

void TGIFList::Warning(TGIFSeverity severity, const std::string& message) {
  if (document_) document_->Warning(this, severity, message);
}

void TGIFList::SaveToStream(TStream& stream) {
  for (const auto& item : items_) item->SaveToStream(stream);
}

void TGIFList::LoadFromStream(TStream&) {
  throw GIFException(gif_messages::kReadingUnsupported);
}

TGIFSubImage* TGIFImageList::SubImages(int index) const {
  return static_cast<TGIFSubImage*>(Items(index));
}

void TGIFImageList::SaveToStream(TStream& stream) {
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    SubImages(i)->SaveToStream(stream);
    if (TGIFImage* document = Document()) {
      // Adding n / 2 rounds to the nearest percent: three images report 33, 67 and 100.
      document->ReportProgress(TProgressStage::psRunning, ((i + 1) * 100 + n / 2) / n, false,
                               gif_messages::kSaving);
    }
  }
}

TGIFExtension* TGIFExtensionList::Extensions(int index) const {
  return static_cast<TGIFExtension*>(Items(index));
}

}  // namespace kapto
