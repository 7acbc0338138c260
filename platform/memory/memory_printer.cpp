// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memory/memory_printer.h"

#include <cstring>

#include "platform/graphics/errors.h"
#include "platform/graphics/pixel_rows.h"

namespace kapto {

// Records print jobs instead of printing them. BeginDoc adds a page and builds a canvas over a
// device context that appends each image drawn, with its palette, to that page. EndDoc keeps the
// page and Abort removes it, while RenderPage replays a page's drawings in order onto white paper.
// Canvas and EndDoc throw unless BeginDoc has started a job.
class TMemoryPrinter::TPageDC final : public TDC {
 public:
  TPageDC(TMemoryPrinter& printer, TPage& page) : printer_(printer), page_(page) {}
  const TDeviceFormat& Format() const override { return printer_.format_; }
  int Width() const override { return printer_.width_; }
  int Height() const override { return printer_.height_; }
  // Paper cannot be read back.
  TBitmapImage ReadArea(const TRect& area) override {
    return TBitmapImage(std::abs(area.Width()), std::abs(area.Height()), Format(),
                        TBitmapHandleType::bmDDB);
  }
  void DrawImage(const TRect& dest, const TBitmapImage& src, const TRect& srcRect) override {
    if (printer_.failDrawing) throw EOutOfResources("Out of system resources");
    page_.push_back({dest, src, srcRect, selectedPalette});
  }

 private:
  TMemoryPrinter& printer_;
  TPage& page_;
};

TMemoryPrinter::TMemoryPrinter(int pageWidth, int pageHeight, TDeviceFormat format)
    : width_(pageWidth), height_(pageHeight), format_(std::move(format)) {}

TMemoryPrinter::~TMemoryPrinter() = default;

void TMemoryPrinter::BeginDoc() {
  if (printing) throw EPlatformError("Printing in progress");
  printing = true;
  ++beginCount;
  pages.emplace_back();
  // The context keeps a reference to this element of pages, which growth of the vector could
  // invalidate. BeginDoc refuses to run during a job, so it adds no page while that reference is
  // in use.
  dc_ = std::make_unique<TPageDC>(*this, pages.back());
  canvas_ = std::make_unique<TCanvas>(*dc_);
}

void TMemoryPrinter::EndDoc() {
  if (!printing) throw EPlatformError("Printing not in progress");
  printing = false;
  canvas_.reset();
  dc_.reset();
}

void TMemoryPrinter::Abort() noexcept {
  if (!printing) return;
  printing = false;
  ++abortCount;
  // The canvas goes before the context it was built on, and both before pop_back destroys the page
  // the context refers to.
  canvas_.reset();
  dc_.reset();
  pages.pop_back();
}

TCanvas& TMemoryPrinter::Canvas() {
  if (!printing) throw EPlatformError("Printing not in progress");
  // With canvasFailures at 2, two calls throw and the third returns the canvas.
  if (canvasFailures > 0) {
    --canvasFailures;
    throw EOutOfResources("Out of system resources");
  }
  return *canvas_;
}

TBitmapImage TMemoryPrinter::RenderPage(const TPage& page) const {
  TBitmapImage paper(width_, height_, TDeviceFormat::TrueColor32(), TBitmapHandleType::bmDIB);
  std::memset(paper.Bits().data(), 0xFF, paper.Bits().size());
  for (const TDrawing& d : page) StretchImage(paper, d.dest, d.source, d.sourceRect);
  return paper;
}

}  // namespace kapto
