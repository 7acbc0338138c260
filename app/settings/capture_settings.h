// SPDX-License-Identifier: GPL-3.0-or-later
// The capture settings kept between runs beside the window's placement: the
// delay before a capture ("CaptureDelay", whole seconds 0 to 60) and whether
// the pointer is in the pictures ("CapturePointer", 0 or 1).
#pragma once

#include "platform/registry.h"

namespace kapto {

struct TCaptureSettings {
  int delaySeconds = 0;
  bool pointer = false;
  bool operator==(const TCaptureSettings&) const = default;
};

constexpr int MaxCaptureDelaySeconds = 60;

// The stored settings; a value missing, malformed or out of range reads as
// its default. Reports nothing.
TCaptureSettings LoadCaptureSettings(TRegistry& registry);

// Registry errors are raised to the caller.
void SaveCaptureSettings(TRegistry& registry, const TCaptureSettings& settings);

}  // namespace kapto
