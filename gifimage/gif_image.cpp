// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/gif_image.h"

#include "gifimage/gif_defaults.h"
#include "gifimage/gif_exception.h"
#include "gifimage/gif_messages.h"
#include "gifimage/gif_trailer.h"
#include "platform/graphics/buffered_write_stream.h"
#include "platform/graphics/errors.h"

namespace kapto {

// Ties the header, the image list, the conversion settings and a cached palette into one document.
// Content arrives through Assign, which first clears the document, or through Add, which appends;
// both build sub-images that belong to this document. SaveToStream then writes header, images and
// trailer in that order, while progress goes to OnProgress and warnings to OnWarning. The
// constructor starts from the program-wide defaults and an empty document.
TGIFImage::TGIFImage()
    : images_(std::make_unique<TGIFImageList>(this)),
      header_(std::make_unique<TGIFHeader>(this)),
      drawOptions_(GIFImageDefaultDrawOptions),
      colorReduction_(GIFImageDefaultColorReduction),
      reductionBits_(GIFImageDefaultColorReductionBits),
      ditherMode_(GIFImageDefaultDitherMode),
      compression_(GIFImageDefaultCompression) {
  NewImage();
}

// Members are destroyed in reverse order, header_ before images_, so clearing here lets the images
// go while the header still exists.
TGIFImage::~TGIFImage() {
  Clear();
}

void TGIFImage::Clear() {
  images_->Clear();
  header_->ColorMap().Clear();
  header_->ScreenDescriptor().ScreenWidth = 0;
  header_->ScreenDescriptor().ScreenHeight = 0;
  // Comes after the images and the map are emptied, because the packed byte is worked out from
  // them.
  header_->Prepare();
  // Emptying the map does not notify the document, so the palette is dropped here.
  SetPalette(nullptr);
}

void TGIFImage::Assign(TPersistent* source) {
  // Must come first: clearing would delete the very images to be copied.
  if (source == this) return;
  if (!source) {
    Clear();
  } else if (auto* document = dynamic_cast<TGIFImage*>(source)) {
    AssignDocument(*document);
  } else {
    AssignGraphic(source);
  }
}

void TGIFImage::AssignDocument(const TGIFImage& source) {
  Clear();
  ReportProgress(TProgressStage::psStarting, 0, false, gif_messages::kCopying);
  try {
    header_->Assign(source.header_.get());
    drawOptions_ = source.drawOptions_;
    colorReduction_ = source.colorReduction_;
    reductionBits_ = source.reductionBits_;
    ditherMode_ = source.ditherMode_;
    compression_ = source.compression_;
    const int n = source.images_->Count();
    for (int i = 0; i < n; ++i) {
      // Created for this document, so the copy's back pointer does not lead to the source.
      auto image = std::make_unique<TGIFSubImage>(this);
      image->Assign(source.images_->SubImages(i));
      Add(std::move(image));
      // Adding n / 2 rounds to the nearest percent: three images report 33, 67 and 100.
      ReportProgress(TProgressStage::psRunning, ((i + 1) * 100 + n / 2) / n, false,
                     gif_messages::kCopying);
    }
  } catch (...) {
    // Reported on failure too, so a listener that saw the start also sees an end. Images copied so
    // far stay in the document.
    ReportProgress(TProgressStage::psEnding, 0, false, gif_messages::kCopying);
    throw;
  }
  ReportProgress(TProgressStage::psEnding, 100, false, gif_messages::kCopying);
}

void TGIFImage::AssignGraphic(TPersistent* source) {
  Clear();
  auto image = std::make_unique<TGIFSubImage>(this);
  try {
    // Only a conversion error leads to the fallback; other exceptions pass on and leave the
    // document cleared.
    image->Assign(source);
  } catch (const EConvertError&) {
    image.reset();
    TGraphic::Assign(source);  // lets the source assign itself, else fails
    return;
  }
  Add(std::move(image));
}

// The other Add and both assign helpers append through here. Changed comes last, so listeners
// already find the image in the list.
int TGIFImage::Add(std::unique_ptr<TGIFSubImage> image) {
  const int index = images_->Add(std::move(image));
  Changed();
  return index;
}

int TGIFImage::Add(TPersistent* source) {
  // A null source fails both casts and is refused as well.
  if (!dynamic_cast<TGIFSubImage*>(source) && !dynamic_cast<TGraphic*>(source)) {
    throw GIFException(gif_messages::kUnsupportedObject);
  }
  auto image = std::make_unique<TGIFSubImage>(this);
  // Done before the image joins the list, so a failed conversion leaves the document as it was.
  image->Assign(source);
  return Add(std::move(image));
}

void TGIFImage::SetWidth(int value) {
  for (int i = 0; i < images_->Count(); ++i) {
    const TGIFSubImage& image = *images_->SubImages(i);
    // The right edge must fit: an image at left 10 and 50 wide needs at least 60. All images are
    // checked before anything is stored.
    if (value < image.Left() + image.Width()) {
      throw GIFException(gif_messages::kImageWidthTooSmall);
    }
  }
  if (value == Width()) return;
  header_->ScreenDescriptor().ScreenWidth = static_cast<std::uint16_t>(value);
  Changed();
}

void TGIFImage::SetHeight(int value) {
  for (int i = 0; i < images_->Count(); ++i) {
    const TGIFSubImage& image = *images_->SubImages(i);
    // The same rule for the bottom edge, top plus height.
    if (value < image.Top() + image.Height()) {
      throw GIFException(gif_messages::kImageHeightTooSmall);
    }
  }
  if (value == Height()) return;
  header_->ScreenDescriptor().ScreenHeight = static_cast<std::uint16_t>(value);
  Changed();
}

TGIFVersion TGIFImage::GetVersion() const {
  TGIFVersion version = gvUnknown;
  // Stops at the first 89a image, as no higher version is looked for. This relies on the versions
  // being declared in rising order.
  for (int i = 0; i < images_->Count() && version < gv89a; ++i) {
    const TGIFVersion v = images_->SubImages(i)->GetVersion();
    if (v > version) version = v;
  }
  return version;
}

int TGIFImage::GetBitsPerPixel() const {
  int bits = header_->GetBitsPerPixel();
  for (int i = 0; i < images_->Count(); ++i) {
    const int b = images_->SubImages(i)->GetBitsPerPixel();
    if (b > bits) bits = b;
  }
  return bits;
}

int TGIFImage::GetColorResolution() const {
  // An empty global map starts this at -1, so any image with a larger value replaces it.
  int resolution = header_->GetColorResolution();
  for (int i = 0; i < images_->Count(); ++i) {
    const int r = images_->SubImages(i)->GetColorResolution();
    if (r > resolution) resolution = r;
  }
  return resolution;
}

void TGIFImage::SetPalette(HPALETTE palette) {
  if (palette != globalPalette_) globalPalette_ = std::move(palette);
}

void TGIFImage::Warning(const void* sender, TGIFSeverity severity, const std::string& message) {
  if (OnWarning) OnWarning(sender, severity, message);
}

void TGIFImage::ReportProgress(TProgressStage stage, int percent, bool redraw,
                               const std::string& message) {
  // The area reported is the whole logical screen.
  if (OnProgress) Progress(stage, percent, redraw, Rect(0, 0, Width(), Height()), message);
}

void TGIFImage::SaveToStream(TStream& stream) {
  ReportProgress(TProgressStage::psStarting, 0, false, gif_messages::kSaving);
  // The writer emits sub-blocks of at most 256 bytes; a file takes them
  // gathered, in a few large writes.
  TBufferedWriteStream gathered(stream);
  try {
    header_->SaveToStream(gathered);
    images_->SaveToStream(gathered);
    TGIFTrailer trailer(this);
    trailer.SaveToStream(gathered);
    // Inside the try, so that a failure to write the gathered bytes is also reported as an
    // unsuccessful end.
    gathered.Flush();
  } catch (...) {
    // What was made before the failure still reaches the stream, as it
    // would have without the gathering; the first failure is the one told.
    try {
      gathered.Flush();
    } catch (const EStreamError&) {
    }
    // An end at 0 percent marks failure, one at 100 success.
    ReportProgress(TProgressStage::psEnding, 0, true, gif_messages::kSaving);
    throw;
  }
  ReportProgress(TProgressStage::psEnding, 100, true, gif_messages::kSaving);
}

void TGIFImage::LoadFromStream(TStream&) {
  throw GIFException(gif_messages::kReadingUnsupported);
}

}  // namespace kapto
