// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of the Print command on a captured picture, through the real
// printer path: a QPrinter writing a PDF file (the engine a CUPS queue
// prints with). A first job on a small picture sets up Qt's printing once;
// then the peak resident size is reset and read back after the measured job.
//
//   print_memory_bench IN.ppm OUT.pdf
//
// Prints the peak growth in MiB and in pictures (width x height x 4 bytes,
// the capture as held).
#include <QApplication>
#include <QPrinter>
#include <cstdio>
#include <fstream>
#include <string>

#include "output/print_commands.h"
#include "platform/image_control.h"
#include "platform/qt/qt_printer.h"
#include "ppm.h"

namespace {

// The "VmRSS:" or "VmHWM:" line of /proc/self/status, in KiB.
long StatusKiB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return -1;
}

// Makes the peak resident size start again from the present size.
bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  return static_cast<bool>(clear.flush());
}

class TConfirmingPrintDialog final : public kapto::TPrintDialog {
 public:
  bool Execute() override { return true; }
};

class TNoSetupDialog final : public kapto::TPrinterSetupDialog {
 public:
  bool Execute() override { return false; }
};

void Print(kapto::TImage& image, const QString& path) {
  QPrinter qprinter(QPrinter::HighResolution);
  qprinter.setOutputFormat(QPrinter::PdfFormat);
  qprinter.setOutputFileName(path);
  kapto::TQtPrinter printer(qprinter);
  TConfirmingPrintDialog print;
  TNoSetupDialog setup;
  kapto::TPrintCommands({image, printer, print, setup}).Print1Click();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: print_memory_bench IN.ppm OUT.pdf\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[2]);

  kapto::TImage small;
  small.Picture().Bitmap().SetSize(64, 48);
  Print(small, out);

  kapto::TImage image;
  image.Picture().SetGraphic(kapto::bench::ReadPPMAsScreenBitmap(argv[1]));
  const double picture =
      static_cast<double>(image.Picture().Width()) * image.Picture().Height() * 4 / 1048576.0;

  if (!ResetPeak()) {
    std::fprintf(stderr, "print_memory_bench: cannot reset the peak resident size\n");
    return 1;
  }
  const long before = StatusKiB("VmRSS:");
  Print(image, out);
  const long peak = StatusKiB("VmHWM:");
  const double growth = static_cast<double>(peak - before) / 1024.0;
  std::printf("picture %dx%d: %.1f MiB held\n", image.Picture().Width(), image.Picture().Height(),
              picture);
  std::printf("print peak growth: %.1f MiB = %.2f pictures (limit 1.50)\n", growth,
              growth / picture);
  return 0;
}
