// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_printer.h"

#include <QPainter>
#include <QPrinter>

#include "platform/graphics/errors.h"
#include "platform/qt/painter_dc.h"

namespace kapto {

TQtPrinter::TQtPrinter(QPrinter& printer) : printer_(printer) {}

TQtPrinter::~TQtPrinter() {
  canvas_.reset();
  dc_.reset();
  if (painter_) painter_->end();
}

int TQtPrinter::PageWidth() {
  return printer_.width();
}
int TQtPrinter::PageHeight() {
  return printer_.height();
}

void TQtPrinter::BeginDoc() {
  if (painter_) throw EPlatformError("Printing in progress");
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&printer_)) throw EPlatformError("Printer selected is not valid");
  painter_ = std::move(painter);
  dc_ = std::make_unique<TPainterDC>(*painter_);
  canvas_ = std::make_unique<TCanvas>(*dc_);
}

void TQtPrinter::EndDoc() {
  if (!painter_) throw EPlatformError("Printer is not currently printing");
  canvas_.reset();
  dc_.reset();
  painter_->end();
  painter_.reset();
}

void TQtPrinter::Abort() noexcept {
  if (!painter_) return;
  canvas_.reset();
  dc_.reset();
  // Not every print engine can cancel; ending the painter then sends what
  // was drawn, and either way the printer is free again.
  printer_.abort();
  painter_->end();
  painter_.reset();
}

TCanvas& TQtPrinter::Canvas() {
  if (!canvas_) throw EPlatformError("Printer is not currently printing");
  return *canvas_;
}

}  // namespace kapto
