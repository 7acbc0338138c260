// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG encoder. The picture's rows are cut into bands of about half a
// megabyte; each band is read (RGB or indices), filtered and compressed on
// its own, by as many threads as there are processors, and the calling
// thread writes the bands in order as they come, one IDAT chunk each:
//
//   signature, IHDR, [PLTE], IDAT (zlib header, band 0), IDAT (band 1), ...,
//   IDAT (band n-1, final empty block, Adler-32), IEND
//
// A band ends with its deflate blocks byte-aligned and none final
// (png_deflate.h), so the bands read as one zlib stream; their Adler-32
// checksums are combined. Bands are compressed at most a few ahead of the
// one written next, so memory stays a few bands beyond the picture.
#include "output/png_image.h"

#include <libdeflate.h>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "output/png_deflate.h"
#include "output/png_error.h"
#include "output/png_filter.h"
#include "platform/graphics/errors.h"
#include "platform/graphics/pixel_rows.h"

namespace kapto {
namespace {

constexpr std::uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Deflate with a 32 KiB window, no dictionary, the default level's flag.
constexpr std::uint8_t ZlibHeader[2] = {0x78, 0x9C};
constexpr std::size_t BandBytes = std::size_t{1} << 19;
// A band whose bytes as Huffman-coded literals take at least this many bits
// each (noise, photographs) goes by literals: LZ77 finds nothing there to
// pay for its time. Screen content takes far fewer.
constexpr std::uint64_t LiteralRoadBitsPerByte = 4;
// Bands compressed ahead of the one written next, per thread.
constexpr int BandsAheadPerThread = 2;

enum class TPixels { Indexed, BlueGreenRed, BlueGreenRedUnused, Other };

// Pixels of 3 or 4 bytes (`Step`), blue first, as red, green, blue.
template <int Step>
void SwapToRgb(const std::uint8_t* source, std::uint8_t* out, int width) {
  for (int x = 0; x < width; ++x, source += Step, out += 3) {
    out[0] = source[2];
    out[1] = source[1];
    out[2] = source[0];
  }
}

#if defined(__x86_64__) || defined(__i386__)
// The same, 16 bytes at a time with SSSE3's byte shuffle (where the
// processor has it: nearly every x86-64 one). Each step stores 16 bytes of
// which the next step overwrites the last 4 (or 1), so it stops while 16
// bytes still fit in the row.
template <int Step>
__attribute__((target("ssse3"))) void SwapToRgbShuffled(const std::uint8_t* source,
                                                        std::uint8_t* out, int width) {
  constexpr int Pixels = Step == 4 ? 4 : 5;
  const __m128i order = Step == 4
                            ? _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1)
                            : _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, -1);
  int x = 0;
  for (; x + Pixels + 2 <= width; x += Pixels, source += Pixels * Step, out += 3 * Pixels) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(pixels, order));
  }
  SwapToRgb<Step>(source, out, width - x);
}

template <int Step>
void ToRgb(const std::uint8_t* source, std::uint8_t* out, int width) {
  static const bool shuffle = __builtin_cpu_supports("ssse3");
  if (shuffle) {
    SwapToRgbShuffled<Step>(source, out, width);
  } else {
    SwapToRgb<Step>(source, out, width);
  }
}
#else
template <int Step>
void ToRgb(const std::uint8_t* source, std::uint8_t* out, int width) {
  SwapToRgb<Step>(source, out, width);
}
#endif

// What the file holds and how its rows come from the image.
struct TLayout {
  int width = 0;
  int height = 0;
  int bitDepth = 8;
  int colorType = 2;         // 2 truecolour, 3 indexed
  std::size_t rowBytes = 0;  // a PNG row, without its filter byte
  TPixels pixels = TPixels::Other;
  std::vector<std::uint8_t> palette;  // red, green, blue per entry
};

TLayout LayoutOf(const TBitmapImage& image) {
  const TDeviceFormat& format = image.Format();
  TLayout layout;
  layout.width = image.Width();
  layout.height = image.Height();
  const int bits = format.bitsPerPixel;
  if (bits == 1 || bits == 4 || bits == 8) {
    // An indexed PNG of the image's own depth, with a colour table of every
    // index the depth can hold (missing entries black).
    layout.pixels = TPixels::Indexed;
    layout.colorType = 3;
    layout.bitDepth = bits;
    layout.rowBytes = (static_cast<std::size_t>(layout.width) * bits + 7) / 8;
    layout.palette.assign(3 * (std::size_t{1} << bits), 0);
    const std::size_t known = std::min(format.colormap.size(), std::size_t{1} << bits);
    for (std::size_t i = 0; i < known; ++i) {
      layout.palette[3 * i] = format.colormap[i].peRed;
      layout.palette[3 * i + 1] = format.colormap[i].peGreen;
      layout.palette[3 * i + 2] = format.colormap[i].peBlue;
    }
    return layout;
  }
  layout.rowBytes = 3 * static_cast<std::size_t>(layout.width);
  const bool blueFirst = format.redMask == 0x00FF0000 && format.greenMask == 0x0000FF00 &&
                         format.blueMask == 0x000000FF;
  if (blueFirst && bits == 24)
    layout.pixels = TPixels::BlueGreenRed;
  else if (blueFirst && bits == 32)
    layout.pixels = TPixels::BlueGreenRedUnused;
  return layout;
}

// Gives the image's rows as PNG rows: red, green, blue, or the indices with
// the bits past the last pixel cleared. One per thread.
class TRowReader {
 public:
  TRowReader(const TBitmapImage& image, const TLayout& layout)
      : image_(image), layout_(layout), target_(TDeviceFormat::DIB(24)) {
    if (layout.pixels == TPixels::Other)
      converter_ = std::make_unique<TRowConverter>(image.Format(), target_);
    if (layout.pixels == TPixels::Other) converted_.resize(RowBytes(layout.width, 24));
  }

  // Row `y`, in `buffer` (rowBytes) or the image's own memory.
  const std::uint8_t* Row(int y, std::uint8_t* buffer) {
    const std::uint8_t* source = image_.Row(y);
    const int width = layout_.width;
    switch (layout_.pixels) {
      case TPixels::Indexed: {
        const int spare = static_cast<int>(8 * layout_.rowBytes) - width * layout_.bitDepth;
        if (spare == 0) return source;
        std::memcpy(buffer, source, layout_.rowBytes);
        buffer[layout_.rowBytes - 1] &= static_cast<std::uint8_t>(0xFF << spare);
        return buffer;
      }
      case TPixels::BlueGreenRedUnused:
        ToRgb<4>(source, buffer, width);
        return buffer;
      case TPixels::Other:
        converter_->Convert(source, converted_.data(), width);
        source = converted_.data();
        [[fallthrough]];
      case TPixels::BlueGreenRed:
        ToRgb<3>(source, buffer, width);
        return buffer;
    }
    return source;
  }

 private:
  const TBitmapImage& image_;
  const TLayout& layout_;
  const TDeviceFormat target_;
  std::unique_ptr<TRowConverter> converter_;
  std::vector<std::uint8_t> converted_;
};

struct TCompressorFree {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// A compressed band: its deflate blocks (not final, byte-aligned) and the
// Adler-32 of its filtered rows.
struct TBand {
  png::TBytes data;
  std::uint32_t adler = 1;
  std::size_t filteredBytes = 0;
  bool done = false;
  std::exception_ptr error;
};

// What one thread needs to compress bands: its reader, filter, compressor
// and buffers, kept from band to band.
class TBandCompressor {
 public:
  TBandCompressor(const TBitmapImage& image, const TLayout& layout, int bandRows)
      : layout_(layout),
        reader_(image, layout),
        filter_(layout.colorType == 2 ? layout.rowBytes : 0),
        rows_{std::vector<std::uint8_t>(layout.rowBytes),
              std::vector<std::uint8_t>(layout.rowBytes)},
        bandRows_(bandRows) {}

  void Compress(int index, TBand& band) {
    const int first = index * bandRows_;
    const int last = std::min(layout_.height, first + bandRows_);
    const std::size_t line = layout_.rowBytes + 1;
    filtered_.resize(static_cast<std::size_t>(last - first) * line);
    // Each row is read into the buffer that the row above the last one held.
    const std::uint8_t* above = first > 0 ? reader_.Row(first - 1, rows_[1].data()) : nullptr;
    for (int y = first; y < last; ++y) {
      std::uint8_t* out = filtered_.data() + static_cast<std::size_t>(y - first) * line;
      const std::uint8_t* row = reader_.Row(y, rows_[(y - first) & 1].data());
      if (layout_.colorType == 2) {
        filter_.Filter(row, above, out);
      } else {
        // Index rows compress best as they are.
        out[0] = png::FilterNone;
        std::memcpy(out + 1, row, layout_.rowBytes);
      }
      above = row;
    }
    band.filteredBytes = filtered_.size();
    band.adler = libdeflate_adler32(1, filtered_.data(), filtered_.size());
    if (ByLiterals()) {
      png::DeflateLiterals(filtered_, band.data);
    } else {
      Deflate(band.data);
    }
  }

 private:
  // Whether the band's bytes would take so many bits as literals that LZ77
  // has nothing to gain: judged on every fourth row.
  bool ByLiterals() const {
    const std::size_t line = layout_.rowBytes + 1;
    const std::size_t rows = filtered_.size() / line;
    png::THistogram counts = {};
    std::size_t sampled = 0;
    for (std::size_t r = 0; r < rows; r += 4) {
      png::THistogram rowCounts;
      png::CountBytes({filtered_.data() + r * line, line}, rowCounts);
      for (int v = 0; v < 256; ++v) counts[v] += rowCounts[v];
      sampled += line;
    }
    return png::LiteralBits(counts) >= LiteralRoadBitsPerByte * sampled;
  }

  void Deflate(png::TBytes& out) {
    if (!compressor_) {
      compressor_.reset(libdeflate_alloc_compressor(PNGCompressionLevel));
      if (!compressor_) throw EPNG("Out of memory");
    }
    out.resize(libdeflate_deflate_compress_bound(compressor_.get(), filtered_.size()) +
               png::ContinueSlack);
    const std::size_t size = libdeflate_deflate_compress(compressor_.get(), filtered_.data(),
                                                         filtered_.size(), out.data(), out.size());
    const std::size_t joined = size ? png::ContinueDeflateStream(out, size) : 0;
    if (!joined) throw EPNG("deflate stream unreadable");
    out.resize(joined);
  }

  const TLayout& layout_;
  TRowReader reader_;
  png::TRowFilter filter_;
  std::vector<std::uint8_t> rows_[2];  // this row and the one above, read
  png::TBytes filtered_;
  std::unique_ptr<libdeflate_compressor, TCompressorFree> compressor_;
  int bandRows_;
};

void PutBigEndian(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value >> 24);
  at[1] = static_cast<std::uint8_t>(value >> 16);
  at[2] = static_cast<std::uint8_t>(value >> 8);
  at[3] = static_cast<std::uint8_t>(value);
}

// Writes one chunk whose data is the pieces one after the other.
void WriteChunk(TStream& out, const char (&type)[5],
                std::initializer_list<std::span<const std::uint8_t>> data) {
  std::uint8_t head[8];
  std::size_t length = 0;
  for (const auto& piece : data) length += piece.size();
  PutBigEndian(head, static_cast<std::uint32_t>(length));
  std::memcpy(head + 4, type, 4);
  std::uint32_t crc = libdeflate_crc32(0, head + 4, 4);
  // (libdeflate answers a null buffer with the initial value: skip empty pieces.)
  for (const auto& piece : data)
    if (!piece.empty()) crc = libdeflate_crc32(crc, piece.data(), piece.size());
  std::uint8_t tail[4];
  PutBigEndian(tail, crc);
  std::vector<std::span<const std::uint8_t>> pieces;
  pieces.reserve(data.size() + 2);
  pieces.emplace_back(head, 8);
  for (const auto& piece : data)
    if (!piece.empty()) pieces.push_back(piece);
  pieces.emplace_back(tail, 4);
  out.WriteGatherBuffer(pieces);
}

void WriteHeader(TStream& out, const TLayout& layout) {
  out.WriteBuffer(Signature, sizeof Signature);
  std::uint8_t header[13];
  PutBigEndian(header, static_cast<std::uint32_t>(layout.width));
  PutBigEndian(header + 4, static_cast<std::uint32_t>(layout.height));
  header[8] = static_cast<std::uint8_t>(layout.bitDepth);
  header[9] = static_cast<std::uint8_t>(layout.colorType);
  header[10] = header[11] = header[12] = 0;  // deflate, adaptive filters, not interlaced
  WriteChunk(out, "IHDR", {std::span<const std::uint8_t>(header)});
  if (!layout.palette.empty()) WriteChunk(out, "PLTE", {layout.palette});
}

// The bands of one picture, compressed by a pool of threads and the calling
// thread, handed out for writing in order.
class TBandPool {
 public:
  TBandPool(const TBitmapImage& image, const TLayout& layout, int bandRows, int bandCount,
            int threads)
      : image_(image),
        layout_(layout),
        bandRows_(bandRows),
        bands_(static_cast<std::size_t>(bandCount)),
        ahead_(BandsAheadPerThread * threads) {
    workers_.reserve(static_cast<std::size_t>(threads - 1));
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { Work(); });
  }
  // Stops the workers (at the end of their band) and waits for them.
  ~TBandPool() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : workers_) t.join();
  }
  TBandPool(const TBandPool&) = delete;
  TBandPool& operator=(const TBandPool&) = delete;

  // Band `index`, the one after the last taken, once it is compressed; the
  // calling thread compresses bands meanwhile. Raises what compressing it
  // raised.
  TBand Take(int index) {
    std::unique_lock lock(mutex_);
    while (!bands_[static_cast<std::size_t>(index)].done) {
      if (MayStart()) {
        CompressNext(lock, own_);
      } else {
        changed_.wait(lock);
      }
    }
    TBand band = std::move(bands_[static_cast<std::size_t>(index)]);
    ++taken_;
    lock.unlock();
    changed_.notify_all();
    if (band.error) std::rethrow_exception(band.error);
    return band;
  }

  // Gives a band's buffer, written out, back for the bands still to come:
  // its memory is already mapped, new memory would first be faulted in.
  void Recycle(png::TBytes&& buffer) {
    const std::lock_guard lock(mutex_);
    spare_.push_back(std::move(buffer));
  }

 private:
  bool MayStart() const {
    return !stop_ && next_ < static_cast<int>(bands_.size()) && next_ < taken_ + ahead_;
  }

  // Compresses the next band with `compressor`, unlocking meanwhile.
  void CompressNext(std::unique_lock<std::mutex>& lock,
                    std::unique_ptr<TBandCompressor>& compressor) {
    const int index = next_++;
    TBand band;
    if (!spare_.empty()) {
      band.data = std::move(spare_.back());
      spare_.pop_back();
      band.data.clear();
    }
    lock.unlock();
    try {
      if (!compressor) compressor = std::make_unique<TBandCompressor>(image_, layout_, bandRows_);
      compressor->Compress(index, band);
    } catch (...) {
      band.error = std::current_exception();
    }
    band.done = true;
    lock.lock();
    bands_[static_cast<std::size_t>(index)] = std::move(band);
    changed_.notify_all();
  }

  void Work() {
    std::unique_ptr<TBandCompressor> compressor;
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(
          lock, [this] { return stop_ || next_ >= static_cast<int>(bands_.size()) || MayStart(); });
      if (!MayStart()) return;
      CompressNext(lock, compressor);
    }
  }

  const TBitmapImage& image_;
  const TLayout& layout_;
  const int bandRows_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<TBand> bands_;
  int next_ = 0;   // the next band to compress
  int taken_ = 0;  // bands handed out
  const int ahead_;
  bool stop_ = false;
  std::vector<png::TBytes> spare_;        // buffers of bands written
  std::unique_ptr<TBandCompressor> own_;  // the calling thread's
  std::vector<std::thread> workers_;
};

}  // namespace

void CompressPNG(const TBitmapImage& image, TStream& destination, const TPNGOptions& options) {
  if (image.Width() <= 0 || image.Height() <= 0) return;
  const TLayout layout = LayoutOf(image);
  const std::size_t line = layout.rowBytes + 1;
  const int bandRows =
      options.bandRows > 0
          ? options.bandRows
          : static_cast<int>(std::clamp<std::size_t>(BandBytes / line, 1, 1 << 20));
  const int bandCount = (layout.height + bandRows - 1) / bandRows;
  const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int threads = std::clamp(options.threads > 0 ? options.threads : processors, 1, bandCount);

  WriteHeader(destination, layout);
  TBandPool pool(image, layout, bandRows, bandCount, threads);
  std::uint32_t adler = 1;
  for (int i = 0; i < bandCount; ++i) {
    TBand band = pool.Take(i);
    adler = png::Adler32Combine(adler, band.adler, band.filteredBytes);
    std::span<const std::uint8_t> start, end;
    std::uint8_t trailer[2 + 4];
    if (i == 0) start = ZlibHeader;
    if (i == bandCount - 1) {
      std::memcpy(trailer, png::FinalEmptyBlock, 2);
      PutBigEndian(trailer + 2, adler);
      end = trailer;
    }
    WriteChunk(destination, "IDAT", {start, band.data, end});
    pool.Recycle(std::move(band.data));
  }
  WriteChunk(destination, "IEND", {});
}

std::vector<std::uint8_t> EncodePNG(const TBitmapImage& image, const TPNGOptions& options) {
  TMemoryStream out;
  CompressPNG(image, out, options);
  return out.Data();
}

void CompressPNG(const TBitmap* bitmap, TStream& destination) {
  if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0) return;
  CompressPNG(bitmap->Image(), destination);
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
