// SPDX-License-Identifier: GPL-3.0-or-later
// An in-memory printer for unit tests: it records what each job draws and
// renders a page as a TBitmapImage on demand, so large pages cost nothing
// until they are looked at.
#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/palette.h"
#include "platform/printer.h"

namespace kapto {

class TMemoryPrinter final : public TPrinter {
 public:
  TMemoryPrinter(int pageWidth, int pageHeight,
                 TDeviceFormat format = TDeviceFormat::TrueColor32());
  ~TMemoryPrinter() override;

  int PageWidth() override { return width_; }
  int PageHeight() override { return height_; }
  void BeginDoc() override;  // raises EPlatformError while a job runs
  void EndDoc() override;
  void Abort() noexcept override;  // drops the running job's page
  TCanvas& Canvas() override;

  // One image drawn on the page: the source as the device received it, the
  // part of it drawn, where, and the palette selected into the page then.
  struct TDrawing {
    TRect dest;
    TBitmapImage source;
    TRect sourceRect;
    HPALETTE selectedPalette;
  };
  using TPage = std::vector<TDrawing>;

  // The finished jobs' pages, one per job, and the page of the running job.
  std::vector<TPage> pages;
  bool printing = false;
  int beginCount = 0;
  int abortCount = 0;
  // So many next Canvas() calls raise, as when the system cannot give the
  // page's device context.
  int canvasFailures = 0;
  // Drawing on the page fails as when the system runs out of memory.
  bool failDrawing = false;

  // The page's pixels: white paper with the drawings on it.
  TBitmapImage RenderPage(const TPage& page) const;

 private:
  class TPageDC;
  int width_;
  int height_;
  TDeviceFormat format_;
  std::unique_ptr<TPageDC> dc_;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace kapto
