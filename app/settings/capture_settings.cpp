// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/capture_settings.h"

#include <exception>

#include "app/settings/placement.h"
#include "app/text/int_text.h"

namespace kapto {

namespace {

// A number outside `low` to `high` is not clamped but replaced by `otherwise`: a stored
// CapturePointer of 2 reads as 0, so false.
int ReadInt(TRegistry& registry, const char* name, int low, int high, int otherwise) {
  try {
    const int value = StrToInt(registry.ReadString(name));
    return value >= low && value <= high ? value : otherwise;
  } catch (const std::exception&) {
    // Caught per value, so one unreadable entry does not stop the next from being read.
    return otherwise;
  }
}

}  // namespace

TCaptureSettings LoadCaptureSettings(TRegistry& registry) {
  TCaptureSettings settings;
  try {
    if (!registry.OpenKey(kPlacementKey, true)) return settings;
    settings.delaySeconds = ReadInt(registry, "CaptureDelay", 0, MaxCaptureDelaySeconds, 0);
    settings.pointer = ReadInt(registry, "CapturePointer", 0, 1, 0) == 1;
    // If this throws, the handler below swallows it and the values already read are still
    // returned.
    registry.CloseKey();
  } catch (const std::exception&) {
    // Unreadable settings are the defaults.
  }
  return settings;
}

void SaveCaptureSettings(TRegistry& registry, const TCaptureSettings& settings) {
  if (!registry.OpenKey(kPlacementKey, true)) return;
  try {
    registry.WriteString("CaptureDelay", IntToStr(settings.delaySeconds));
    registry.WriteString("CapturePointer", settings.pointer ? "1" : "0");
  } catch (...) {
    try {
      registry.CloseKey();
    } catch (const std::exception&) {
      // The first error is the one to report.
    }
    throw;
  }
  // Outside the try, so an error in closing reaches the caller and CloseKey is not called twice.
  registry.CloseKey();
}

}  // namespace kapto
