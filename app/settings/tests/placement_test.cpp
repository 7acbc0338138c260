// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/placement.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/memory/memory_registry.h"

namespace kapto {
namespace {

// The order is top, left, height, width, while TOuterBounds has left, top, width, height. Expected
// values are filled in by position, so {20, 10, 400, 500} is a window 400 high and 500 wide.
struct TBounds {
  int top, left, height, width;
  bool operator==(const TBounds&) const = default;
};

// Takes whatever bounds it is given without limiting them, so Bounds() shows exactly what the load
// asked for. A test sets the public fields before the load or save, in place of a real window
// system's answers.
class TMemoryWindow final : public TPlacementWindow {
 public:
  explicit TMemoryWindow(TBounds b) : b_(b) {}
  int Top() const override { return b_.top; }
  int Left() const override { return b_.left; }
  int Height() const override { return b_.height; }
  int Width() const override { return b_.width; }
  void SetTop(int v) override { b_.top = v; }
  void SetLeft(int v) override { b_.left = v; }
  void SetHeight(int v) override { b_.height = v; }
  void SetWidth(int v) override { b_.width = v; }
  bool Maximized() const override { return maximized; }
  bool PositionKnown() const override { return positionKnown; }
  std::vector<TRect> WorkAreas() const override { return areas; }
  int MinimumWidth() const override { return minimum; }
  int MinimumHeight() const override { return minimum; }
  TBounds Bounds() const { return b_; }
  bool maximized = false;
  bool positionKnown = true;
  std::vector<TRect> areas;
  int minimum = 1;  // the smallest width and height the window takes

 private:
  TBounds b_;
};

// The four numbers differ, so a value left alone or put in the wrong place shows up. The bounds
// lie whole on kOneScreen (right edge 369 + 483 = 852, bottom 463), so fitting does not move them.
constexpr TBounds kForm{123, 369, 340, 483};

// A 1920x1080 primary screen whose bottom 40 rows are a panel, and a
// 1280x1024 screen to its right.
const std::vector<TRect> kOneScreen{{0, 0, 1920, 1040}};
// The numbers are edges, not sizes: 3200 - 1920 gives the second screen's 1280 columns. The
// screens meet at x = 1920.
const std::vector<TRect> kTwoScreens{{0, 0, 1920, 1040}, {1920, 0, 3200, 1024}};

// `stored` is the registry's text before the load, and `nonString` names a value to be held under
// another type. A row that stops after `expected` has one screen, a known position and a smallest
// size of 1.
struct LoadCase {
  const char* name;
  std::map<std::string, std::string> stored;
  std::string nonString;
  TBounds expected;
  std::vector<TRect> areas = kOneScreen;
  bool positionKnown = true;
  int minimum = 1;
};

class LoadPlacementTest : public ::testing::TestWithParam<LoadCase> {};

// Values are read one by one, raised to the smallest size, then fitted. Past the bottom right, top
// 3000 becomes 1040 - 300 = 740 and left 5000 becomes 1920 - 480 = 1440. At left 1800 and width
// 500 the window covers 120 columns of the first screen and 380 of the second, so it moves to left
// 1920.
TEST_P(LoadPlacementTest, AppliesEachGoodValueOnAScreenThatExists) {
  TMemoryRegistry registry;
  // A row with nothing stored starts without the key, so the load itself has to create it.
  registry.keyExists = !GetParam().stored.empty();
  registry.values = GetParam().stored;
  registry.nonStringValue = GetParam().nonString;
  TMemoryWindow window(kForm);
  window.areas = GetParam().areas;
  window.positionKnown = GetParam().positionKnown;
  window.minimum = GetParam().minimum;

  LoadPlacement(registry, window);

  // When no screen is overlapped, the smaller gap decides, a gap being the larger of the distances
  // along the two axes. Top 1100 and left 2500 lie 76 rows below the second screen but 580 columns
  // right of the first, so the second is chosen and top becomes 1024 - 400 = 624.
  EXPECT_EQ(window.Bounds(), GetParam().expected);
  EXPECT_EQ(registry.openedKey, "Software\\Varnel\\kapto");
  EXPECT_TRUE(registry.keyExists) << "opening creates the key";
  EXPECT_FALSE(registry.open) << "the key is closed whatever happened";
  EXPECT_TRUE(registry.written.empty()) << "reading writes nothing back";
}

const std::map<std::string, std::string> kAll{
    {"Top", "20"}, {"Left", "10"}, {"Height", "400"}, {"Width", "500"}};
// Added to a left of 10 this overflows a 32-bit int, which is why the fit works out edges in 64
// bits. The size is cut to 1920 by 1040 first, and that leaves (0, 0) as the only corner possible.
const std::string kIntMax = "2147483647";

// {top, left, height, width}
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadPlacementTest,
    ::testing::Values(
        LoadCase{"NoKey", {}, "", kForm},
        // Nothing stored: the form's bounds, even partly off a small screen.
        LoadCase{"NoKeyOnASmallScreen", {}, "", kForm, {{0, 0, 800, 600}}},
        LoadCase{"AllValues", kAll, "", {20, 10, 400, 500}},
        // What a Wayland session stores: the size alone.
        LoadCase{
            "SizeWithoutPosition", {{"Height", "520"}, {"Width", "700"}}, "", {123, 369, 520, 700}},
        LoadCase{"SizeWithoutPositionWhereItIsUnknown",
                 {{"Height", "520"}, {"Width", "700"}},
                 "",
                 {123, 369, 520, 700},
                 kOneScreen,
                 false},
        LoadCase{"BadLeftKeepsItsOwnOnly",
                 {{"Top", "20"}, {"Left", "abc"}, {"Height", "400"}, {"Width", "500"}},
                 "",
                 {20, 369, 400, 500}},
        LoadCase{"MissingHeightKeepsItsOwnOnly",
                 {{"Top", "20"}, {"Left", "10"}, {"Width", "500"}},
                 "",
                 {20, 10, 340, 500}},
        LoadCase{"WrongTypeKeepsItsOwnOnly", kAll, "Height", {20, 10, 340, 500}},
        LoadCase{"TopNotAnInteger",
                 {{"Top", "12.5"}, {"Left", "10"}, {"Height", "400"}, {"Width", "500"}},
                 "",
                 {123, 10, 400, 500}},
        LoadCase{"GarbageEverywhere",
                 {{"Top", ""}, {"Left", "0x10"}, {"Height", "99999999999"}, {"Width", " 5"}},
                 "",
                 kForm},
        // Damaged or out of date: whole on a screen, at most its size.
        LoadCase{"PartlyOffTheTopLeft",
                 {{"Top", "-30"}, {"Left", "-250"}, {"Height", "300"}, {"Width", "480"}},
                 "",
                 {0, 0, 300, 480}},
        LoadCase{"FarOffTheTopLeft",
                 {{"Top", "-100000"}, {"Left", "-100000"}, {"Height", "300"}, {"Width", "480"}},
                 "",
                 {0, 0, 300, 480}},
        LoadCase{"PastTheBottomRight",
                 {{"Top", "3000"}, {"Left", "5000"}, {"Height", "300"}, {"Width", "480"}},
                 "",
                 {740, 1440, 300, 480}},
        LoadCase{"LargestSizeAnIntHolds",
                 {{"Top", "20"}, {"Left", "10"}, {"Height", kIntMax}, {"Width", kIntMax}},
                 "",
                 {0, 0, 1040, 1920}},
        LoadCase{"LargestCornerAnIntHolds",
                 {{"Top", kIntMax}, {"Left", kIntMax}, {"Height", kIntMax}, {"Width", kIntMax}},
                 "",
                 {0, 0, 1040, 1920}},
        LoadCase{"SmallestValuesAnIntHolds",
                 {{"Top", "-2147483648"},
                  {"Left", "-2147483648"},
                  {"Height", "-2147483648"},
                  {"Width", "0"}},
                 "",
                 {0, 0, 1, 1}},
        // A size below the window's smallest is taken as that, on the screen.
        LoadCase{"BelowTheSmallestSizeOffTheBottom",
                 {{"Top", "3000"}, {"Left", "60"}, {"Height", "0"}, {"Width", "-5"}},
                 "",
                 {960, 60, 80, 80},
                 kOneScreen,
                 true,
                 80},
        LoadCase{"HugeSizeWhereThePositionIsUnknown",
                 {{"Height", "100000"}, {"Width", "100000"}},
                 "",
                 {123, 369, 1040, 1920},
                 kOneScreen,
                 false},
        LoadCase{"OnTheSecondScreen",
                 {{"Top", "100"}, {"Left", "2000"}, {"Height", "400"}, {"Width", "500"}},
                 "",
                 {100, 2000, 400, 500},
                 kTwoScreens},
        LoadCase{"MostlyOnTheSecondScreen",
                 {{"Top", "100"}, {"Left", "1800"}, {"Height", "400"}, {"Width", "500"}},
                 "",
                 {100, 1920, 400, 500},
                 kTwoScreens},
        LoadCase{"BelowTheSecondScreenGoesToIt",
                 {{"Top", "1100"}, {"Left", "2500"}, {"Height", "400"}, {"Width", "500"}},
                 "",
                 {624, 2500, 400, 500},
                 kTwoScreens},
        LoadCase{"OnAScreenUnpluggedSince",
                 {{"Top", "100"}, {"Left", "2000"}, {"Height", "1000"}, {"Width", "1200"}},
                 "",
                 {40, 720, 1000, 1200}},
        LoadCase{"NoScreensKnownAppliesAsStored",
                 {{"Top", "-30"}, {"Left", "-250"}, {"Height", "300"}, {"Width", "480"}},
                 "",
                 {-30, -250, 300, 480},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadPlacement, KeyThatCannotBeOpenedChangesNothing) {
  TMemoryRegistry registry;
  // OpenKey reports this by returning false, and LoadPlacement leaves before it reads a value or
  // makes the guard that closes the key.
  registry.failOpen = true;
  TMemoryWindow window(kForm);
  LoadPlacement(registry, window);
  EXPECT_EQ(window.Bounds(), kForm);
}

// The list is compared in order, so the order of the writes is tested too. Left -10 is stored as
// it is, because fitting belongs to the load.
TEST(SavePlacement, WritesTopLeftHeightWidthAsDecimalText) {
  TMemoryRegistry registry;
  TMemoryWindow window({20, -10, 400, 500});
  SavePlacement(registry, window);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Top", "20"}, {"Left", "-10"}, {"Height", "400"}, {"Width", "500"}};
  EXPECT_EQ(registry.written, expected);
  EXPECT_FALSE(registry.open);
}

TEST(SavePlacement, WithoutAKnownPositionWritesTheSizeAndKeepsTopAndLeft) {
  TMemoryRegistry registry;
  registry.values = kAll;
  // These zeros stand for no real place; if written, they would replace the stored 20 and 10.
  TMemoryWindow window({0, 0, 300, 450});
  window.positionKnown = false;
  SavePlacement(registry, window);
  const std::vector<std::pair<std::string, std::string>> expected{{"Height", "300"},
                                                                  {"Width", "450"}};
  EXPECT_EQ(registry.written, expected);
  EXPECT_EQ(registry.values.at("Top"), "20");
  EXPECT_EQ(registry.values.at("Left"), "10");
}

// If written, the maximised size would become the normal window's size at the next start.
// SavePlacement returns before it opens the key, so the earlier values remain.
TEST(SavePlacement, WhileMaximisedWritesNothing) {
  TMemoryRegistry registry;
  registry.values = kAll;
  TMemoryWindow window({0, 0, 768, 1024});
  window.maximized = true;
  SavePlacement(registry, window);
  EXPECT_TRUE(registry.written.empty());
  EXPECT_EQ(registry.values, kAll);
}

// Values are written one at a time and nothing is undone: Top and Left are in when Height fails,
// and Width is not tried. The exception passes through TOpenKey, whose destructor closes the key.
TEST(SavePlacement, WriteErrorReachesTheCallerAndKeepsEarlierValues) {
  TMemoryRegistry registry;
  registry.failWriteOf = "Height";
  TMemoryWindow window({20, 10, 400, 500});
  EXPECT_THROW(SavePlacement(registry, window), ERegistryException);
  const std::vector<std::pair<std::string, std::string>> expected{{"Top", "20"}, {"Left", "10"}};
  EXPECT_EQ(registry.written, expected);
  EXPECT_FALSE(registry.open);
}

TEST(PlacementRoundTrip, SavedBoundsLoadBackUnchanged) {
  TMemoryRegistry registry;
  // These bounds lie whole on the second screen (1950 + 777 = 2727, short of 3200), so the fit
  // changes nothing. With kOneScreen alone, left would come back as 1920 - 777 = 1143.
  TMemoryWindow saved({20, 1950, 333, 777});
  TMemoryWindow loaded(kForm);
  loaded.areas = kTwoScreens;
  SavePlacement(registry, saved);
  LoadPlacement(registry, loaded);
  EXPECT_EQ(loaded.Bounds(), saved.Bounds());
}

TEST(PlacementRoundTrip, WhereThePositionIsUnknownTheSizeComesBack) {
  TMemoryRegistry registry;
  TMemoryWindow saved({0, 0, 520, 700});
  saved.positionKnown = false;
  SavePlacement(registry, saved);
  TMemoryWindow loaded(kForm);
  loaded.positionKnown = false;
  loaded.areas = kOneScreen;
  LoadPlacement(registry, loaded);
  // Top and Left were not saved, so they stay those of kForm and do not become the saved window's
  // zeros. The size is still fitted to the first screen, which has room for 700 by 520.
  EXPECT_EQ(loaded.Bounds(), (TBounds{kForm.top, kForm.left, 520, 700}));
}

}  // namespace
}  // namespace kapto
