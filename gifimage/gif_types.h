// SPDX-License-Identifier: GPL-3.0-or-later
// The enumerations of the GIF encoder and the warning hook's type.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kapto {

enum TGIFVersion : std::uint8_t { gvUnknown, gv87a, gv89a };

enum TGIFSeverity : std::uint8_t { gsInfo, gsWarning, gsError };

enum TGIFCompression : std::uint8_t { gcLZW, gcRLE };

enum TColorReduction : std::uint8_t {
  rmNone,
  rmWindows20,
  rmWindows256,
  rmWindowsGray,
  rmMonochrome,
  rmGrayScale,
  rmNetscape,
  rmQuantize,
  rmQuantizeWindows,
  rmPalette
};

enum TDitherMode : std::uint8_t {
  dmNearest,
  dmFloydSteinberg,
  dmStucki,
  dmSierra,
  dmJaJuNI,
  dmSteveArche,
  dmBurkes
};

enum TGIFDrawOption : std::uint8_t {
  goAsync,
  goTransparent,
  goAnimate,
  goLoop,
  goLoopContinously,
  goValidateCanvas,
  goDirectDraw,
  goClearOnLoop,
  goTile,
  goDither,
  goAutoDither
};

// A set of TGIFDrawOption: bit n stands for the option of ordinal n.
using TGIFDrawOptions = std::uint16_t;

constexpr TGIFDrawOptions DrawOptionBit(TGIFDrawOption option) {
  return static_cast<TGIFDrawOptions>(1u << option);
}

// The document's warning hook: sender, severity, message.
using TGIFWarning = std::function<void(const void* sender, TGIFSeverity, const std::string&)>;

// The version texts written after "GIF", indexed by TGIFVersion.
inline constexpr const char* GIFVersions[] = {"", "87a", "89a"};

}  // namespace kapto
