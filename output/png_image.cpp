// The PNG graphic over libpng. libpng reports a fatal error by calling the
// error function, which must not return; it jumps back (longjmp) into
// RunEncoder, the one function that calls setjmp. Nothing with a destructor
// lives in the frames that jump skips: RunEncoder holds only plain data, and
// the callbacks finish their C++ work (the write keeps its failure) before
// they raise.
#include "output/png_image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <exception>
#include <memory>

#include "output/png_error.h"
#include "platform/graphics/errors.h"

namespace kapto {
namespace {

// Fewer, larger writes: the compressed data goes out in chunks of this size.
constexpr std::size_t IDATSize = 1 << 16;

// Everything the encoder works on.
struct TEncodeJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::jmp_buf exit;
  char message[256] = {};  // libpng's text of the fatal error
  TStream* stream = nullptr;
  std::exception_ptr writeFailure;  // the stream's own error, when a write failed

  const std::uint8_t* topRow = nullptr;
  std::ptrdiff_t rowStep = 0;  // from one row to the next one down
  int width = 0;
  int height = 0;
  int bitDepth = 8;
  int colorType = PNG_COLOR_TYPE_RGB;
  int pixelBytes = 3;  // true colour: 3 (blue, green, red) or 4 (and an unused byte)
  png_color palette[PNG_MAX_PALETTE_LENGTH] = {};
  int paletteSize = 0;
};

TEncodeJob& JobOf(png_structp png) {
  return *static_cast<TEncodeJob*>(png_get_error_ptr(png));
}

[[noreturn]] void ErrorExit(png_structp png, png_const_charp message) {
  TEncodeJob& job = JobOf(png);
  std::strncpy(job.message, message ? message : "", sizeof job.message - 1);
  std::longjmp(job.exit, 1);
}
void Warning(png_structp, png_const_charp) {}

void WriteData(png_structp png, png_bytep data, std::size_t length) {
  TEncodeJob& job = *static_cast<TEncodeJob*>(png_get_io_ptr(png));
  try {
    job.stream->WriteBuffer(data, length);
    return;
  } catch (...) {
    job.writeFailure = std::current_exception();
  }
  png_error(png, "write failed");
}
void Flush(png_structp) {}

void SetParameters(TEncodeJob& job) {
  png_set_write_fn(job.png, &job, WriteData, Flush);
  png_set_IHDR(job.png, job.info, static_cast<png_uint_32>(job.width),
               static_cast<png_uint_32>(job.height), job.bitDepth, job.colorType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(job.png, PNGCompressionLevel);
  png_set_compression_buffer_size(job.png, IDATSize);
  if (job.colorType == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(job.png, job.info, job.palette, job.paletteSize);
    // Index rows compress best as they are.
    png_set_filter(job.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  } else {
    // Each pixel against its left neighbour: on screen pictures as small as
    // choosing a filter for every row, or smaller, at a fraction of the time.
    png_set_filter(job.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  }
}

// Rows go in as they lie in the bitmap; libpng takes blue first and drops
// the unused fourth byte of a 32-bit pixel.
void WriteRows(TEncodeJob& job) {
  png_write_info(job.png, job.info);
  if (job.colorType == PNG_COLOR_TYPE_RGB) {
    png_set_bgr(job.png);
    if (job.pixelBytes == 4) png_set_filler(job.png, 0, PNG_FILLER_AFTER);
  }
  for (int r = 0; r < job.height; ++r)
    png_write_row(job.png, job.topRow + static_cast<std::ptrdiff_t>(r) * job.rowStep);
  png_write_end(job.png, job.info);
}

// Creates the encoder and writes the job's rows to its stream. Answers true
// when it ran to the end; false after a fatal error, whose text is in the
// job. The caller destroys the encoder on every path.
bool RunEncoder(TEncodeJob& job) {
  if (setjmp(job.exit)) return false;
  job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, ErrorExit, Warning);
  if (!job.png) {
    std::strcpy(job.message, "Out of memory");
    return false;
  }
  job.info = png_create_info_struct(job.png);
  if (!job.info) png_error(job.png, "Out of memory");
  SetParameters(job);
  WriteRows(job);
  return true;
}

// The job's encoder, destroyed when the encoding ends however it ends.
class TEncoderGuard {
 public:
  explicit TEncoderGuard(TEncodeJob& job) : job_(job) {}
  ~TEncoderGuard() {
    if (job_.png) png_destroy_write_struct(&job_.png, &job_.info);
  }
  TEncoderGuard(const TEncoderGuard&) = delete;
  TEncoderGuard& operator=(const TEncoderGuard&) = delete;

 private:
  TEncodeJob& job_;
};

// Pixels of three or four bytes, blue, green, red first: what libpng takes
// without a copy.
bool IsBlueFirst(const TDeviceFormat& format) {
  return (format.bitsPerPixel == 24 || format.bitsPerPixel == 32) && format.redMask == 0x00FF0000 &&
         format.greenMask == 0x0000FF00 && format.blueMask == 0x000000FF;
}

// An indexed PNG of the bitmap's own depth, with a colour table of every
// index the depth can hold (missing entries black).
void SetIndexed(TEncodeJob& job, const TDeviceFormat& format) {
  job.colorType = PNG_COLOR_TYPE_PALETTE;
  job.bitDepth = format.bitsPerPixel;
  job.paletteSize = 1 << format.bitsPerPixel;
  const std::size_t known = std::min(format.colormap.size(), std::size_t{PNG_MAX_PALETTE_LENGTH});
  for (std::size_t i = 0; i < known; ++i)
    job.palette[i] = {format.colormap[i].peRed, format.colormap[i].peGreen,
                      format.colormap[i].peBlue};
}

}  // namespace

void CompressPNG(const TBitmap* bitmap, TStream& destination) {
  if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0) return;
  auto job = std::make_unique<TEncodeJob>();
  job->stream = &destination;
  const TEncoderGuard guard(*job);
  // The rows the encoder reads: the bitmap's own when they are indexed or
  // blue-first 24-bit or 32-bit, else a 24-bit copy that lives while the
  // encoder runs.
  TBitmap rows;
  rows.Assign(const_cast<TBitmap*>(bitmap));  // Assign only reads its source
  const TDeviceFormat& format = rows.Image().Format();
  const bool indexed =
      format.bitsPerPixel == 1 || format.bitsPerPixel == 4 || format.bitsPerPixel == 8;
  if (indexed) {
    SetIndexed(*job, format);
  } else if (!IsBlueFirst(format)) {
    rows.SetPixelFormat(TPixelFormat::pf24bit);
  }
  if (!indexed) job->pixelBytes = rows.Image().Format().bitsPerPixel / 8;
  job->width = rows.Width();
  job->height = rows.Height();
  const TBitmap& view = rows;
  job->topRow = view.ScanLine(0);
  job->rowStep = job->height > 1 ? view.ScanLine(1) - view.ScanLine(0)
                                 : static_cast<std::ptrdiff_t>(view.Image().Stride());
  if (RunEncoder(*job)) return;
  if (job->writeFailure) std::rethrow_exception(job->writeFailure);
  throw EPNG(job->message);
}

TPNGImage::TPNGImage() = default;
TPNGImage::~TPNGImage() = default;

void TPNGImage::Assign(TPersistent* source) {
  if (auto* bitmap = dynamic_cast<TBitmap*>(source)) {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(bitmap);
    bitmap_ = std::move(copy);
    Changed();
  } else {
    TGraphic::Assign(source);
  }
}

void TPNGImage::SaveToStream(TStream& stream) {
  CompressPNG(bitmap_.get(), stream);
}

void TPNGImage::LoadFromStream(TStream&) {
  throw EInvalidGraphic("Reading PNG images is not supported");
}

}  // namespace kapto
