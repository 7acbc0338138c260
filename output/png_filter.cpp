// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/png_filter.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kapto::png {
namespace {

constexpr std::size_t Bpp = 3;

// Each filter writes n filtered bytes and answers the estimate: the sum of
// the filtered bytes read as signed, without their signs. The first pixel
// has no left neighbour (a and c are 0 there), so each filter treats its
// first 3 bytes apart; the rest goes 16 bytes at a time where SSE2 is
// there (every x86-64 processor), the remainder byte by byte.

std::uint32_t Magnitude(std::uint8_t v) {
  return v < 128 ? v : 256u - v;
}

std::uint8_t Mean(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>((a + b) >> 1);
}

std::uint8_t PaethPredictor(int a, int b, int c) {
  const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Byte i of each filter, from the row (x), its left neighbour (a), the byte
// above (b) and the one above-left (c).
struct TSub {
  static std::uint8_t Predict(std::uint8_t a, std::uint8_t, std::uint8_t) { return a; }
};
struct TUp {
  static std::uint8_t Predict(std::uint8_t, std::uint8_t b, std::uint8_t) { return b; }
};
struct TAverage {
  static std::uint8_t Predict(std::uint8_t a, std::uint8_t b, std::uint8_t) { return Mean(a, b); }
};
struct TPaeth {
  static std::uint8_t Predict(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    return PaethPredictor(a, b, c);
  }
};

#if defined(__SSE2__)
// The magnitudes of 16 signed bytes, summed into two 64-bit halves.
inline __m128i SumMagnitudes(__m128i v, __m128i sum) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i magnitude = _mm_min_epu8(v, _mm_sub_epi8(zero, v));
  return _mm_add_epi64(sum, _mm_sad_epu8(magnitude, zero));
}

inline std::uint32_t Total(__m128i sum) {
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(sum) +
                                    _mm_cvtsi128_si32(_mm_unpackhi_epi64(sum, sum)));
}

inline __m128i Load(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline __m128i Select(__m128i mask, __m128i ifSet, __m128i otherwise) {
  return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, otherwise));
}

// Paeth's prediction for 8 pixels' bytes widened to 16 bits.
inline __m128i PaethWide(__m128i a, __m128i b, __m128i c) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
  const __m128i sum = _mm_add_epi16(bc, ac);
  const __m128i pa = _mm_max_epi16(bc, _mm_sub_epi16(zero, bc));
  const __m128i pb = _mm_max_epi16(ac, _mm_sub_epi16(zero, ac));
  const __m128i pc = _mm_max_epi16(sum, _mm_sub_epi16(zero, sum));
  const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
  const __m128i bOrC = Select(_mm_cmpgt_epi16(pb, pc), c, b);
  return Select(notA, bOrC, a);
}

struct TSubVector {
  static __m128i Predict(__m128i a, __m128i, __m128i) { return a; }
};
struct TUpVector {
  static __m128i Predict(__m128i, __m128i b, __m128i) { return b; }
};
struct TAverageVector {
  // The rounded-up mean less the bit it rounded up.
  static __m128i Predict(__m128i a, __m128i b, __m128i) {
    return _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
  }
};
struct TPaethVector {
  static __m128i Predict(__m128i a, __m128i b, __m128i c) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = PaethWide(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero),
                                  _mm_unpacklo_epi8(c, zero));
    const __m128i high = PaethWide(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero),
                                   _mm_unpackhi_epi8(c, zero));
    return _mm_packus_epi16(low, high);
  }
};
#endif

// Filters a row with the scalar rule `F` (and its vector form `V`), answering the estimate.
template <class F, class V>
std::uint32_t Apply(const std::uint8_t* __restrict row, const std::uint8_t* __restrict above,
                    std::uint8_t* __restrict out, std::size_t n) {
  std::uint32_t sum = 0;
  std::size_t i = 0;
  for (; i < Bpp && i < n; ++i) {
    out[i] = static_cast<std::uint8_t>(row[i] - F::Predict(0, above[i], 0));
    sum += Magnitude(out[i]);
  }
#if defined(__SSE2__)
  __m128i vectorSum = _mm_setzero_si128();
  for (; i + 16 <= n; i += 16) {
    const __m128i x = Load(row + i);
    const __m128i filtered =
        _mm_sub_epi8(x, V::Predict(Load(row + i - Bpp), Load(above + i), Load(above + i - Bpp)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), filtered);
    vectorSum = SumMagnitudes(filtered, vectorSum);
  }
  sum += Total(vectorSum);
#endif
  for (; i < n; ++i) {
    out[i] = static_cast<std::uint8_t>(row[i] - F::Predict(row[i - Bpp], above[i], above[i - Bpp]));
    sum += Magnitude(out[i]);
  }
  return sum;
}

std::uint32_t Sum(const std::uint8_t* __restrict row, std::size_t n) {
  std::uint32_t sum = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  __m128i vectorSum = _mm_setzero_si128();
  for (; i + 16 <= n; i += 16) vectorSum = SumMagnitudes(Load(row + i), vectorSum);
  sum = Total(vectorSum);
#endif
  for (; i < n; ++i) sum += Magnitude(row[i]);
  return sum;
}

#if !defined(__SSE2__)
struct TSubVector {};
struct TUpVector {};
struct TAverageVector {};
struct TPaethVector {};
#endif

}  // namespace

TRowFilter::TRowFilter(std::size_t rowBytes)
    : rowBytes_(rowBytes), zeros_(rowBytes, 0), scratch_(4 * rowBytes) {}

void TRowFilter::Filter(TFilterType type, const std::uint8_t* row, const std::uint8_t* above,
                        std::uint8_t* out) {
  if (!above) above = zeros_.data();
  out[0] = type;
  std::uint8_t* filtered = out + 1;
  const std::size_t n = rowBytes_;
  switch (type) {
    case FilterNone:
      std::memcpy(filtered, row, n);
      break;
    case FilterSub:
      Apply<TSub, TSubVector>(row, above, filtered, n);
      break;
    case FilterUp:
      Apply<TUp, TUpVector>(row, above, filtered, n);
      break;
    case FilterAverage:
      Apply<TAverage, TAverageVector>(row, above, filtered, n);
      break;
    case FilterPaeth:
      Apply<TPaeth, TPaethVector>(row, above, filtered, n);
      break;
  }
}

void TRowFilter::Filter(const std::uint8_t* row, const std::uint8_t* above, std::uint8_t* out) {
  const std::size_t n = rowBytes_;
  std::uint8_t* sub = scratch_.data();
  std::uint8_t* average = sub + n;
  std::uint8_t* up = sub + 2 * n;
  std::uint8_t* paeth = sub + 3 * n;
  // Twice the sums of None, Sub and Average against three times those of
  // Up and Paeth: Up and Paeth must do a third better.
  std::uint64_t best = 2 * std::uint64_t{Sum(row, n)};
  const std::uint8_t* chosen = row;
  TFilterType type = FilterNone;
  auto consider = [&](TFilterType t, const std::uint8_t* filtered, std::uint64_t estimate) {
    if (estimate < best) {
      best = estimate;
      chosen = filtered;
      type = t;
    }
  };
  const std::uint8_t* over = above ? above : zeros_.data();
  consider(FilterSub, sub, 2 * std::uint64_t{Apply<TSub, TSubVector>(row, over, sub, n)});
  consider(FilterAverage, average,
           2 * std::uint64_t{Apply<TAverage, TAverageVector>(row, over, average, n)});
  // On the top row Up is None and Paeth is Sub.
  if (above) {
    consider(FilterUp, up, 3 * std::uint64_t{Apply<TUp, TUpVector>(row, above, up, n)});
    consider(FilterPaeth, paeth,
             3 * std::uint64_t{Apply<TPaeth, TPaethVector>(row, above, paeth, n)});
  }
  out[0] = type;
  std::memcpy(out + 1, chosen, n);
}

}  // namespace kapto::png
