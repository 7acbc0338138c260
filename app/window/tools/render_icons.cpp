// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the SVG pictures of the image list and the program's icon to PNG
// at the sizes the program and the icon theme need, at build time, so that
// the program itself needs no SVG support.
//   kapto_render_icons OUT_DIR SIZES FILE.svg...   (SIZES: "16,32")
// writes OUT_DIR/<name>-<size>.png for each file and size.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 4) {
    std::fprintf(stderr, "usage: kapto_render_icons OUT_DIR SIZES FILE.svg...\n");
    return 2;
  }
  const QString outDir = arguments[1];
  const QStringList sizes = arguments[2].split(',');
  for (const QString& file : arguments.mid(3)) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
      return 1;
    }
    for (const QString& size : sizes) {
      const int pixels = size.toInt();
      QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      renderer.render(&painter);
      painter.end();
      const QString out = QString("%1/%2-%3.png").arg(outDir, QFileInfo(file).baseName(), size);
      if (!image.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
      }
    }
  }
  return 0;
}
