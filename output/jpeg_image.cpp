// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG graphic over libjpeg. libjpeg reports a fatal error by calling
// the error manager, which must not return; it jumps back (longjmp) into
// RunCompressor, the one function that calls setjmp. Nothing with a
// destructor lives in the frames that jump skips: RunCompressor holds only
// plain data, and the callbacks finish their C++ work before they raise.
#include "output/jpeg_image.h"

// jpeglib.h needs size_t and FILE declared first.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include "output/jpeg_error.h"
#include "platform/graphics/errors.h"

namespace kapto {
namespace {

constexpr int Quality = 90;

struct TErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf exit;
};

struct TDestination {
  jpeg_destination_mgr pub;
  TStream* stream;
  JOCTET buffer[JPEGBufferSize];
};

// Everything the compressor works on, as plain data.
struct TCompressJob {
  jpeg_compress_struct cinfo;
  TErrorManager error;
  TDestination destination;
  const std::uint8_t* topRow;  // blue-first rows
  std::ptrdiff_t rowStep;      // from one row to the next one down
  int width;
  int height;
  int pixelBytes;  // 3 (blue, green, red) or 4 (and an unused byte)
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<TErrorManager*>(cinfo->err)->exit, 1);
}
void EmitMessage(j_common_ptr, int) {}
void OutputMessage(j_common_ptr) {}
void FormatMessage(j_common_ptr, char* buffer) {
  buffer[0] = '\0';
}
void ResetErrorManager(j_common_ptr cinfo) {
  cinfo->err->num_warnings = 0;
  cinfo->err->msg_code = 0;
}

TDestination& DestinationOf(j_compress_ptr cinfo) {
  return *reinterpret_cast<TDestination*>(cinfo->dest);
}

// True when the stream took all `count` bytes of the buffer.
bool Store(TDestination& destination, std::size_t count) noexcept {
  try {
    return destination.stream->Write(destination.buffer, count) == count;
  } catch (...) {
    return false;
  }
}

void InitDestination(j_compress_ptr cinfo) {
  TDestination& destination = DestinationOf(cinfo);
  destination.pub.next_output_byte = destination.buffer;
  destination.pub.free_in_buffer = JPEGBufferSize;
}

boolean EmptyOutputBuffer(j_compress_ptr cinfo) {
  TDestination& destination = DestinationOf(cinfo);
  if (!Store(destination, JPEGBufferSize)) ERREXIT(cinfo, JERR_FILE_WRITE);
  InitDestination(cinfo);
  return TRUE;
}

void TermDestination(j_compress_ptr cinfo) {
  TDestination& destination = DestinationOf(cinfo);
  const std::size_t count = JPEGBufferSize - destination.pub.free_in_buffer;
  if (count != 0 && !Store(destination, count)) ERREXIT(cinfo, JERR_FILE_WRITE);
}

void SetParameters(jpeg_compress_struct& cinfo, const TCompressJob& job) {
  cinfo.image_width = static_cast<JDIMENSION>(job.width);
  cinfo.image_height = static_cast<JDIMENSION>(job.height);
  // Rows go in as they lie in the bitmap: blue, green, red, and the unused
  // fourth byte of a 32-bit pixel. The colour conversion is the same either way.
  cinfo.input_components = job.pixelBytes;
  cinfo.in_color_space = job.pixelBytes == 4 ? JCS_EXT_BGRX : JCS_EXT_BGR;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, Quality, TRUE);
  // What the defaults already give, stated because the file depends on it.
  cinfo.comp_info[0].h_samp_factor = 2;
  cinfo.comp_info[0].v_samp_factor = 2;
  for (int c = 1; c < 3; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  cinfo.dct_method = JDCT_ISLOW;
  cinfo.optimize_coding = FALSE;
  cinfo.arith_code = FALSE;
  cinfo.smoothing_factor = 0;
  cinfo.restart_interval = 0;
  cinfo.restart_in_rows = 0;
  cinfo.write_JFIF_header = TRUE;
  cinfo.JFIF_major_version = 1;
  cinfo.JFIF_minor_version = 1;
  cinfo.density_unit = 0;
  cinfo.X_density = 1;
  cinfo.Y_density = 1;
  cinfo.write_Adobe_marker = FALSE;
}

// Rows from the top down: all in one call when they lie top-down with a
// step that is a multiple of 4 bytes, else one row per call.
void WriteRows(TCompressJob& job) {
  jpeg_compress_struct& cinfo = job.cinfo;
  const auto height = static_cast<JDIMENSION>(job.height);
  const bool together = job.rowStep > 0 && job.rowStep % 4 == 0;
  auto** rows = static_cast<JSAMPROW*>((*cinfo.mem->alloc_small)(
      reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, sizeof(JSAMPROW) * height));
  for (JDIMENSION r = 0; r < height; ++r)
    rows[r] = const_cast<JSAMPROW>(job.topRow + static_cast<std::ptrdiff_t>(r) * job.rowStep);
  while (cinfo.next_scanline < height) {
    const JDIMENSION next = cinfo.next_scanline;
    jpeg_write_scanlines(&cinfo, rows + next, together ? height - next : 1);
  }
}

// Creates the context and compresses the job's rows into its destination.
// Answers 0, or the message code of the fatal error that ended it. The
// caller destroys the context on every path.
int RunCompressor(TCompressJob& job) {
  if (setjmp(job.error.exit)) return job.error.pub.msg_code;
  jpeg_create_compress(&job.cinfo);
  job.cinfo.dest = &job.destination.pub;
  if (job.width == 0 || job.height == 0) return 0;
  SetParameters(job.cinfo, job);
  jpeg_start_compress(&job.cinfo, TRUE);
  WriteRows(job);
  jpeg_finish_compress(&job.cinfo);
  return 0;
}

// The job's context, destroyed when the compression ends however it ends.
class TContextGuard {
 public:
  explicit TContextGuard(TCompressJob& job) : job_(job) {}
  ~TContextGuard() { jpeg_destroy_compress(&job_.cinfo); }
  TContextGuard(const TContextGuard&) = delete;
  TContextGuard& operator=(const TContextGuard&) = delete;

 private:
  TCompressJob& job_;
};

std::unique_ptr<TCompressJob> NewJob(TStream& destination) {
  auto job = std::make_unique<TCompressJob>();  // zeroed: a context not yet created
  job->cinfo.err = jpeg_std_error(&job->error.pub);
  job->error.pub.error_exit = ErrorExit;
  job->error.pub.emit_message = EmitMessage;
  job->error.pub.output_message = OutputMessage;
  job->error.pub.format_message = FormatMessage;
  job->error.pub.reset_error_mgr = ResetErrorManager;
  job->destination.pub.init_destination = InitDestination;
  job->destination.pub.empty_output_buffer = EmptyOutputBuffer;
  job->destination.pub.term_destination = TermDestination;
  job->destination.stream = &destination;
  return job;
}

// Pixels of three or four bytes, blue, green, red first: what the
// compressor takes without conversion.
bool IsBlueFirst(const TDeviceFormat& format) {
  return (format.bitsPerPixel == 24 || format.bitsPerPixel == 32) && format.redMask == 0x00FF0000 &&
         format.greenMask == 0x0000FF00 && format.blueMask == 0x000000FF;
}

}  // namespace

void CompressJPEG(const TBitmap* bitmap, TStream& destination) {
  const std::unique_ptr<TCompressJob> job = NewJob(destination);
  const TContextGuard guard(*job);
  // The rows the compressor reads: the bitmap's own when they are 24-bit
  // or 32-bit blue-first, else a 24-bit copy that lives only while the
  // compressor runs and goes before the context does.
  TBitmap rows;
  if (bitmap && bitmap->Width() > 0 && bitmap->Height() > 0) {
    rows.Assign(const_cast<TBitmap*>(bitmap));  // Assign only reads its source
    if (!IsBlueFirst(rows.Image().Format())) rows.SetPixelFormat(TPixelFormat::pf24bit);
    job->width = rows.Width();
    job->height = rows.Height();
    job->pixelBytes = rows.Image().Format().bitsPerPixel / 8;
    const TBitmap& view = rows;
    job->topRow = view.ScanLine(0);
    job->rowStep = job->height > 1 ? view.ScanLine(1) - view.ScanLine(0)
                                   : static_cast<std::ptrdiff_t>(view.Image().Stride());
  }
  const int code = RunCompressor(*job);
  if (code != 0) throw EJPEG(code);
}

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::Assign(TPersistent* source) {
  if (auto* bitmap = dynamic_cast<TBitmap*>(source)) {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(bitmap);
    bitmap_ = std::move(copy);
    data_.reset();
    Changed();
  } else if (auto* jpeg = dynamic_cast<TJPEGImage*>(source)) {
    if (jpeg == this) return;
    std::unique_ptr<TBitmap> copy;
    if (jpeg->bitmap_) {
      copy = std::make_unique<TBitmap>();
      copy->Assign(jpeg->bitmap_.get());
    }
    std::unique_ptr<TMemoryStream> data;
    if (jpeg->data_) {
      data = std::make_unique<TMemoryStream>();
      data->WriteBuffer(jpeg->data_->Data().data(), jpeg->data_->Data().size());
    }
    bitmap_ = std::move(copy);
    data_ = std::move(data);
    Changed();
  } else {
    TGraphic::Assign(source);
  }
}

void TJPEGImage::Compress() {
  data_.reset();
  auto data = std::make_unique<TMemoryStream>();
  // Room for the uncompressed size: memory not written is never touched,
  // and the stream need not move as it grows.
  if (bitmap_)
    data->Reserve(3 * static_cast<std::size_t>(bitmap_->Width()) *
                      static_cast<std::size_t>(bitmap_->Height()) +
                  4096);
  CompressJPEG(bitmap_.get(), *data);
  data_ = std::move(data);
}

void TJPEGImage::SaveToStream(TStream& stream) {
  if (!data_) Compress();
  stream.WriteBuffer(data_->Data().data(), data_->Data().size());
}

void TJPEGImage::LoadFromStream(TStream&) {
  throw EInvalidGraphic("Reading JPEG images is not supported");
}

}  // namespace kapto
