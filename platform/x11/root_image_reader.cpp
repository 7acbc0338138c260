// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/root_image_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/x11/root_visual_format.h"
#include "platform/x11/xcb_connection.h"

namespace kapto {

namespace {

// GetImage takes a plane mask; all bits set returns each pixel whole.
constexpr std::uint32_t AllPlanes = ~0u;
// Plain GetImage reads in strips of about this many bytes, so the X
// server's reply never needs a second copy of a whole large screen.
constexpr std::size_t PlainStripBytes = 8 << 20;

// True says only that the server knows the extension. Whether it can reach our memory shows when
// ReadShared first makes a segment, and that may still turn useShm_ off.
bool ServerOffersShm(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(connection, &xcb_shm_id);
  if (ext == nullptr || !ext->present) return false;
  TXcbReply<xcb_shm_query_version_reply_t> version(
      xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
  return version != nullptr;
}

}  // namespace

TRootImageReader::TRootImageReader(xcb_connection_t* connection, const xcb_screen_t* screen)
    : connection_(connection), root_(screen->root), source_(screen->root) {
  const TPixmapLayout layout = PixmapLayout(connection, screen->root_depth);
  bitsPerPixel_ = layout.bitsPerPixel;
  scanlinePad_ = layout.scanlinePad;
  // Pixels are wanted with their lowest byte first, so a server that sends the highest first needs
  // each one reversed. Pixels of one byte have no order to change.
  swapBytes_ =
      xcb_get_setup(connection)->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST && bitsPerPixel_ > 8;
  useShm_ = ServerOffersShm(connection);
}

// Bytes from one row to the next in the server's images, rounded up to the scanline pad. Five
// pixels at 24 bits with a pad of 32 are 120 bits, which take four units, so 16 bytes.
std::size_t TRootImageReader::ServerStride(int width) const {
  const std::size_t bits = static_cast<std::size_t>(width) * bitsPerPixel_;
  const std::size_t pad = static_cast<std::size_t>(scanlinePad_);
  return (bits + pad - 1) / pad * pad / 8;
}

void TRootImageReader::Read(const TRect& area, TBitmapImage& into, TPoint at) {
  if (useShm_ && ReadShared(area, into, at)) return;
  ReadPlain(area, into, at);
}

// False when the server refuses to share memory with us (it then never will:
// plain reads from now on). Other X errors are raised.
bool TRootImageReader::ReadShared(const TRect& area, TBitmapImage& into, TPoint at) {
  const std::size_t bytes = ServerStride(area.Width()) * static_cast<std::size_t>(area.Height());
  // The segment is kept between reads and replaced only when too small, so repeated reads of one
  // size attach once.
  if (!segment_ || segment_->Size() < bytes) {
    // The old segment goes before the larger one is made, so the two are not held at once.
    segment_.reset();
    try {
      segment_ = std::make_unique<TShmSegment>(connection_, bytes);
    } catch (const std::exception&) {
      useShm_ = false;
      return false;
    }
  }
  // The pixels arrive in the segment, not in the reply. The reply must still be waited for, as it
  // tells that the server has finished writing.
  CheckedReply(connection_, xcb_shm_get_image_reply,
               xcb_shm_get_image(connection_, source_, static_cast<std::int16_t>(area.left),
                                 static_cast<std::int16_t>(area.top),
                                 static_cast<std::uint16_t>(area.Width()),
                                 static_cast<std::uint16_t>(area.Height()), AllPlanes,
                                 XCB_IMAGE_FORMAT_Z_PIXMAP, segment_->Id(), 0),
               "Cannot read the screen");
  // Rows lie at the stride of this area's width from the segment's start, even when the segment is
  // larger than needed.
  CopyRows(segment_->Data(), area.Width(), area.Height(), into, at);
  return true;
}

void TRootImageReader::ReadPlain(const TRect& area, TBitmapImage& into, TPoint at) {
  // At 1920 pixels of 32 bits a row takes 7680 bytes, so a strip has 1092 rows, and 2160 rows are
  // read as 1092 and 1068. At least one row is needed, or the loop would not advance.
  const int rowsPerStrip =
      static_cast<int>(std::max<std::size_t>(1, PlainStripBytes / ServerStride(area.Width())));
  for (int top = area.top; top < area.bottom; top += rowsPerStrip) {
    const int rows = std::min(rowsPerStrip, area.bottom - top);
    auto reply = CheckedReply(
        connection_, xcb_get_image_reply,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, source_,
                      static_cast<std::int16_t>(area.left), static_cast<std::int16_t>(top),
                      static_cast<std::uint16_t>(area.Width()), static_cast<std::uint16_t>(rows),
                      AllPlanes),
        "Cannot read the screen");
    // Each strip lands as far below `at` as it lies below the top of the area.
    CopyRows(xcb_get_image_data(reply.get()), area.Width(), rows, into,
             TPoint{at.x, at.y + (top - area.top)});
  }
}

void TRootImageReader::CopyRows(const std::uint8_t* data, int width, int height, TBitmapImage& into,
                                TPoint at) const {
  const std::size_t stride = ServerStride(width);
  const int bytes = bitsPerPixel_ / 8;
  // Only the pixels are copied, without the padding at the row's end, which could otherwise
  // overwrite pixels to the right of the target area.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * bytes;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = into.Row(at.y + y) + static_cast<std::size_t>(at.x) * bytes;
    const std::uint8_t* in = data + stride * static_cast<std::size_t>(y);
    std::memcpy(out, in, rowBytes);
    // Reverses the bytes within each pixel in place: 00 RR GG BB becomes BB GG RR 00.
    if (swapBytes_)
      for (std::size_t x = 0; x < rowBytes; x += bytes) std::reverse(out + x, out + x + bytes);
  }
}

}  // namespace kapto
