// SPDX-License-Identifier: GPL-3.0-or-later
// One fuzz case for TGIFImage::SaveToStream: the input bytes describe a
// document (sizes, maps, pixels, interlace flags, and maybe an image
// converted from an 8-bit bitmap), which is saved and, when
// saving succeeds, read back with giflib. Shared by the fuzzer and the unit
// test that replays its findings.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kapto::fuzz {

// Returns normally when the document saves, or fails with GIFException, and
// what was saved decodes to the same pixels. Anything else (another
// exception, different pixels) escapes as an exception.
void RunSaveCase(const std::uint8_t* data, std::size_t size);

}  // namespace kapto::fuzz
