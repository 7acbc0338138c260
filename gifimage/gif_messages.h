// SPDX-License-Identifier: GPL-3.0-or-later
// The messages that the GIF classes raise and warn with.
#pragma once

namespace kapto::gif_messages {

// Holds the fixed texts that the GIF classes put into exceptions, warnings and progress reports.
// As inline constexpr arrays they have a single definition across all including files and live as
// long as the program.
inline constexpr const char kColorTableOverflow[] = "Color table overflow";
inline constexpr const char kUnsupportedVersion[] = "Unsupported GIF version";
inline constexpr const char kColorNotInTable[] = "Color not in color table";
// A warning, not a failure: DoSetBounds() widens the document's screen right after sending it.
inline constexpr const char kImageWidthTooSmall[] = "Image width too small for contained frames";
inline constexpr const char kImageHeightTooSmall[] = "Image height too small for contained frames";
// Sent once after the width warning, the height warning or both.
inline constexpr const char kImageExceedsScreen[] = "Image exceeds Logical Screen size";
inline constexpr const char kUnsupportedObject[] = "Object type not supported for operation";
inline constexpr const char kUnsupportedPixelFormat[] = "Unsupported PixelFormat";
inline constexpr const char kInvalidDimensions[] = "Invalid image dimensions";
inline constexpr const char kNoDIB[] = "Image has no DIB";
inline constexpr const char kFailedDIBMemory[] = "Failed to allocate memory for GIF DIB";
// Raised when a sub-block stream is asked to read, seek or tell its position or size.
inline constexpr const char kInvalidStreamOperation[] = "Invalid stream operation";
inline constexpr const char kUnsupportedReduction[] = "Color reduction method not supported";
inline constexpr const char kUnsupportedDither[] = "Dither mode not supported";
// Raised while saving if the document asks for anything but gcLZW.
inline constexpr const char kUnsupportedCompression[] = "Compression method not supported";
inline constexpr const char kReadingUnsupported[] = "Reading GIF files is not supported";
inline constexpr const char kConverting[] = "Converting...";
inline constexpr const char kSaving[] = "Saving...";
inline constexpr const char kCopying[] = "Copying...";

}  // namespace kapto::gif_messages
