// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_case.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gifimage/gif_exception.h"
#include "gifimage/gif_image.h"
#include "gifimage/tests/giflib_decoder.h"

namespace kapto::fuzz {

namespace {

// Reads the case description; past the end it yields zeros.
class Input {
 public:
  // Only the pointer is kept, so the data must outlive this object.
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
  // The bytes not yet read, cycled to fill `out` (zeros when none are left).
  void Fill(std::uint8_t* out, std::size_t n) {
    const std::size_t left = size_ - std::min(at_, size_);
    if (left == 0) {
      std::memset(out, 0, n);
      return;
    }
    // Does not move at_, so the bytes used here are read again by the calls that follow. With 3
    // bytes left and n = 5 the order is 0, 1, 2, 0, 1.
    for (std::size_t i = 0; i < n; ++i) out[i] = data_[at_ + i % left];
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

constexpr std::size_t kMaxPixels = 1 << 18;  // keeps one case fast

// What one image must decode to; the entries stand in the order in which the images are added to
// the document.
struct Expected {
  std::vector<std::uint8_t> pixels;
  int width, height;
};

// Maybe one more image, converted from an 8-bit bitmap: with an unpadded
// width its pixels start out as the bitmap's own rows, and a write to either
// side must leave the other as it was.
void AddConvertedImage(Input& in, TGIFImage& document, std::vector<Expected>& expected) {
  // Bit 0 asks for the image at all, bit 1 for a write to its pixels and bit 2 for a write to its
  // bitmap.
  const std::uint8_t how = in.Byte();
  if ((how & 1) == 0) return;
  const int width = 1 + in.Byte() % 64, height = 1 + in.Byte() % 64;
  TBitmap bitmap;
  bitmap.SetSize(width, height);
  bitmap.SetPixelFormat(TPixelFormat::pf8bit);
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height);
  in.Fill(rows.data(), rows.size());
  for (int y = 0; y < height; ++y)
    std::memcpy(bitmap.ScanLine(y), rows.data() + static_cast<std::size_t>(y) * width, width);

  auto image = std::make_unique<TGIFSubImage>(&document);
  image->Assign(&bitmap);
  // The checks read through a const reference, so that they call only const members and cannot
  // themselves count as a write to the pixels.
  const TGIFSubImage& view = *image;
  if (bitmap.PixelFormat() != TPixelFormat::pf8bit || view.PixelDataSize() != rows.size() ||
      !std::equal(rows.begin(), rows.end(), view.PixelData()))
    throw std::logic_error("converted pixels differ from the bitmap's");
  // Flips one bit of the last pixel. The bitmap must still show the old value, and only then does
  // the expected copy take the change, since the saved file must contain it.
  if (how & 2) {
    image->PixelData()[rows.size() - 1] ^= 1;
    if (image->Bitmap()->ScanLine(height - 1)[width - 1] != rows.back())
      throw std::logic_error("a pixel write reached the bitmap");
    rows.back() ^= 1;
  }
  // The opposite direction: the expected copy is not changed, because the document must keep the
  // pixel as it was.
  if (how & 4) {
    image->Bitmap()->ScanLine(0)[0] ^= 1;
    if (view.PixelData()[0] != rows.front())
      throw std::logic_error("a bitmap write reached the pixels");
  }
  expected.push_back({std::move(rows), width, height});
  document.Add(std::move(image));
}

std::vector<Expected> BuildDocument(Input& in, TGIFImage& document) {
  std::vector<Expected> expected;
  // One byte value in four gives a global table, of 1 to 256 colours.
  const int globalColors = in.Byte() % 4 == 0 ? in.Byte() + 1 : 0;
  for (int i = 0; i < globalColors; ++i) document.GetColorMap().Add(in.Byte() * 0x010101u);
  const int images = in.Byte() % 4;
  for (int n = 0; n < images; ++n) {
    auto image = std::make_unique<TGIFSubImage>(&document);
    // Each bit switches one feature on. For example, 0x85 has bits 0, 2 and 7 set: a 16-bit width,
    // an 8-bit height, a colour map of the image's own and interlacing.
    const std::uint8_t shape = in.Byte();
    int width = shape & 1 ? in.Word() : in.Byte();
    int height = shape & 2 ? in.Word() : in.Byte();
    // Cuts the height to fit the limit: a width of 65535 leaves 262144 / 65535 = 4 rows.
    if (static_cast<std::size_t>(width) * height > kMaxPixels)
      height = static_cast<int>(kMaxPixels / std::max(width, 1));
    // The extra one from bit 3 makes a full map of 256 colours reachable, which a byte alone
    // cannot express.
    const int colors = shape & 4 ? in.Byte() + (shape & 8 ? 1 : 0) : 0;
    for (int i = 0; i < colors; ++i) image->ColorMap().Add(in.Word() * 0x0101u);
    image->ColorMap().SetSorted(shape & 16);
    image->DoSetBounds(shape & 32 ? in.Word() : 0, shape & 64 ? in.Byte() : 0, width, height);
    image->SetInterlaced(shape & 128);
    if (image->PixelData()) {
      // Without a map of its own the image uses the global table, whose size is taken from the
      // header as a power of two. With neither, the limit of 1 turns every index into 0.
      in.Fill(image->PixelData(), image->PixelDataSize());
      // Mostly valid indices, so that the encoder runs to its end.
      const int limit = colors > 0         ? colors
                        : globalColors > 0 ? 1 << document.Header().GetBitsPerPixel()
                                           : 1;
      // One byte value in eight leaves the indices as they are, so that out-of-range ones also
      // reach the encoder.
      if (in.Byte() % 8 != 0) {
        for (std::size_t i = 0; i < image->PixelDataSize(); ++i) image->PixelData()[i] %= limit;
      }
    }
    // Copied after the indices are final and before the image is moved into the document. Empty
    // images are not expected back from the decoder.
    if (!image->GetEmpty()) {
      expected.push_back({std::vector<std::uint8_t>(image->PixelData(),
                                                    image->PixelData() + image->PixelDataSize()),
                          image->Width(), image->Height()});
    }
    document.Add(std::move(image));
  }
  AddConvertedImage(in, document, expected);
  return expected;
}

void CheckDecodes(const std::vector<std::uint8_t>& file, const std::vector<Expected>& expected) {
  // giflib refuses a file without image data; such a file is only its
  // header, screen descriptor, global table, extensions and trailer.
  if (expected.empty()) {
    // The shortest such file has 6 bytes of header, 7 of screen descriptor and the 1-byte trailer,
    // 0x3B.
    if (file.size() < 14 || file.back() != 0x3B) throw std::logic_error("malformed imageless file");
    return;
  }
  test::DecodedGIF decoded;
  try {
    decoded = test::DecodeWithGiflib(file);
  } catch (const std::runtime_error& e) {
    throw std::logic_error(std::string("giflib cannot read: ") + e.what());
  }
  // Must come before the loop, which indexes the decoded images by the expected count.
  if (decoded.images.size() != expected.size()) throw std::logic_error("image count differs");
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const test::DecodedImage& image = decoded.images[i];
    const Expected& e = expected[i];
    if (image.width != e.width || image.height != e.height || image.pixels != e.pixels)
      throw std::logic_error("pixels differ in image " + std::to_string(i));
  }
}

}  // namespace

void RunSaveCase(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  TGIFImage document;
  std::vector<Expected> expected;
  TMemoryStream stream;
  // A GIFException while building or saving is an accepted outcome and ends the case. The
  // logic_error thrown by the checks is not caught, so a mismatch reaches the caller.
  try {
    if (in.Byte() % 16 == 0) document.SetCompression(gcRLE);
    expected = BuildDocument(in, document);
    document.SaveToStream(stream);
  } catch (const GIFException&) {
    return;
  }
  // Outside the try block, so that no exception from the comparison can pass for a refused save.
  CheckDecodes(stream.Data(), expected);
}

}  // namespace kapto::fuzz
