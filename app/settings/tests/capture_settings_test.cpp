// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/capture_settings.h"

#include <gtest/gtest.h>

#include "app/settings/placement.h"
#include "platform/memory/memory_registry.h"

namespace kapto {
namespace {

// A bad row spoils both values at once, so {0, false} shows each falling back to its own default.
// 60 is the last delay accepted, and 61 is refused rather than lowered to 60. A space beside the
// digit, as in " 7", is enough to refuse it.
TEST(CaptureSettingsTest, StoredValuesOutOfRangeOrMalformedReadAsTheDefaults) {
  struct TCase {
    const char* delay;
    const char* pointer;
    TCaptureSettings read;
  } cases[] = {
      {"5", "1", {5, true}},    {"0", "0", {0, false}}, {"60", "1", {60, true}},
      {"61", "2", {0, false}},  {"-1", "", {0, false}}, {"abc", "yes", {0, false}},
      {" 7", "1 ", {0, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.delay) + " / " + c.pointer);
    TMemoryRegistry registry;
    registry.values = {{"CaptureDelay", c.delay}, {"CapturePointer", c.pointer}};
    EXPECT_EQ(LoadCaptureSettings(registry), c.read);
    EXPECT_FALSE(registry.open);
  }
}

// Both kinds of settings share one key, so a save may replace its own two values and nothing else
// there.
TEST(CaptureSettingsTest, SavedBesideThePlacementAndReadBack) {
  TMemoryRegistry registry;
  registry.values = {{"Top", "10"}, {"Width", "500"}};
  SaveCaptureSettings(registry, {12, true});
  EXPECT_EQ(registry.openedKey, kPlacementKey);
  EXPECT_FALSE(registry.open);
  EXPECT_EQ(registry.values.at("Top"), "10");  // the placement untouched
  EXPECT_EQ(LoadCaptureSettings(registry), (TCaptureSettings{12, true}));
}

TEST(CaptureSettingsTest, AFailedWriteIsRaisedWithTheKeyClosed) {
  TMemoryRegistry registry;
  // The save must not swallow this error, and must close the key before it leaves.
  registry.failWriteOf = "CapturePointer";
  EXPECT_THROW(SaveCaptureSettings(registry, {1, true}), ERegistryException);
  EXPECT_FALSE(registry.open);
}

}  // namespace
}  // namespace kapto
