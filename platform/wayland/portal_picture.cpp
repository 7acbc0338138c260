// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/portal_picture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QUrl>
#include <cstring>
#include <span>
#include <string>

#include "platform/graphics/errors.h"
#include "platform/wayland/true_color_png.h"

namespace kapto {

namespace {

// Turns the screenshot file a portal names by URI into a TrueColor32 picture and deletes the file
// on the way out. TakePortalPicture first offers the file to the project's own PNG decoder; when
// that declines, QImageReader takes over, decoding straight into the picture if the whole image is
// wanted in a matching layout, and otherwise through a QImage that is then cropped. Both routes
// send the wanted rectangle through CheckedArea first, so CopyArea can index rows without bounds
// checks of its own.
class TRemoveWhenDone {
 public:
  explicit TRemoveWhenDone(QString path) : path_(std::move(path)) {}
  ~TRemoveWhenDone() { QFile::remove(path_); }
  TRemoveWhenDone(const TRemoveWhenDone&) = delete;
  TRemoveWhenDone& operator=(const TRemoveWhenDone&) = delete;

 private:
  QString path_;
};

// QImage's layouts whose bytes are those of a TrueColor32 picture.
bool SameLayoutAsTrueColor32(QImage::Format format) {
  // Premultiplied ARGB is left out: its colours are scaled by alpha, so it has to be converted
  // rather than copied.
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
}

[[noreturn]] void RaiseUnreadable(const QString& path, const QString& why) {
  throw EPlatformError("Cannot read the desktop's screenshot " + path.toStdString() + ": " +
                       why.toStdString());
}

TBitmapImage NewPicture(int width, int height) {
  return TBitmapImage(width, height, TDeviceFormat::TrueColor32(), TBitmapHandleType::bmDDB);
}

TBitmapImage CopyArea(const QImage& image, const QRect& area) {
  const QImage rgb =
      SameLayoutAsTrueColor32(image.format()) ? image : image.convertToFormat(QImage::Format_RGB32);
  TBitmapImage picture = NewPicture(area.width(), area.height());
  // Four bytes a pixel: an area 200 wide at left 100 copies 800 bytes from byte 400 of each row.
  const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * 4;
  for (int y = 0; y < area.height(); ++y)
    std::memcpy(picture.Row(y), rgb.constScanLine(area.top() + y) + area.left() * 4, rowBytes);
  return picture;
}

// The file decoded straight into the picture's pixels, so that only one
// picture is ever held; a copy when the decoder would not write there.
TBitmapImage ReadInPlace(QImageReader& reader, const QString& path) {
  const QSize size = reader.size();
  TBitmapImage picture = NewPicture(size.width(), size.height());
  // The view borrows the picture's memory and carries the reader's own format, so the decoder has
  // no need to allocate another image.
  QImage view(picture.Bits().data(), size.width(), size.height(),
              static_cast<qsizetype>(picture.Stride()), reader.imageFormat());
  if (!reader.read(&view)) RaiseUnreadable(path, reader.errorString());
  // A decoder that replaced the image leaves the view pointing at other memory, and the picture is
  // then still unfilled.
  if (view.constBits() == picture.Bits().data() && view.size() == size) return picture;
  return CopyArea(view, view.rect());
}

QRect CheckedArea(const QSize& size, const std::optional<TRect>& area) {
  const QRect whole(QPoint(0, 0), size);
  const QRect wanted = area ? QRect(area->left, area->top, area->Width(), area->Height()) : whole;
  // A 1920x1080 file asked for 1280x1024 at 1920,0 ends here, since not one wanted pixel is in it.
  if (wanted.isEmpty() || !whole.contains(wanted))
    throw EPlatformError("The desktop's screenshot (" + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()) + ") does not cover the screen (" +
                         std::to_string(wanted.width()) + "x" + std::to_string(wanted.height()) +
                         " at " + std::to_string(wanted.x()) + "," + std::to_string(wanted.y()) +
                         ")");
  return wanted;
}

// The kinds of PNG portals write, decoded by our own reader; nothing for
// any other file.
std::optional<TBitmapImage> DecodeQuickly(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) RaiseUnreadable(path, file.errorString());
  const QByteArray bytes = file.readAll();
  // readAll returns whatever it got before a failure, so only error() tells a cut-off read from a
  // complete one.
  if (file.error() != QFileDevice::NoError) RaiseUnreadable(path, file.errorString());
  try {
    return DecodeTrueColorPng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())));
  } catch (const EOutOfResources&) {
    // Caught first so that exhausted resources keep their own type instead of being reported as an
    // unreadable file.
    throw;
  } catch (const EPlatformError& error) {
    RaiseUnreadable(path, QString::fromStdString(error.what()));
  }
}

// Read through a view of the picture's pixels, which have TrueColor32's
// layout: copied as they are.
TBitmapImage CopyArea(const TBitmapImage& whole, const QRect& area) {
  const QImage view(whole.Bits().data(), whole.Width(), whole.Height(),
                    static_cast<qsizetype>(whole.Stride()), QImage::Format_ARGB32);
  return CopyArea(view, area);
}

}  // namespace

TBitmapImage TakePortalPicture(const QString& uri, const std::optional<TRect>& area) {
  const QUrl url(uri);
  if (!url.isLocalFile())
    throw EPlatformError("The desktop portal gave a screenshot that is not a local file: " +
                         uri.toStdString());
  const QString path = url.toLocalFile();
  // Set up before the first read, so the file also goes when decoding or the area check throws.
  TRemoveWhenDone remove(path);
  if (std::optional<TBitmapImage> decoded = DecodeQuickly(path)) {
    const QRect wanted = CheckedArea(QSize(decoded->Width(), decoded->Height()), area);
    if (wanted == QRect(0, 0, decoded->Width(), decoded->Height())) return std::move(*decoded);
    return CopyArea(*decoded, wanted);
  }

  QImageReader reader(path);
  // The area is checked against the stored size; a rotation taken from metadata could swap width
  // and height after that check.
  reader.setAutoTransform(false);
  const QSize size = reader.size();
  if (!size.isValid()) RaiseUnreadable(path, reader.errorString());
  // Only the size has been read so far, so a picture that does not fit is refused before its
  // pixels are decoded.
  const QRect wanted = CheckedArea(size, area);
  if (wanted == QRect(QPoint(0, 0), size) && SameLayoutAsTrueColor32(reader.imageFormat()))
    return ReadInPlace(reader, path);
  QImage image;
  if (!reader.read(&image)) RaiseUnreadable(path, reader.errorString());
  return CopyArea(image, wanted);
}

}  // namespace kapto
