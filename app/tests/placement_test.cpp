/*
 * Checks the loading and saving of a window's bounds with a registry and a window both held in
 * memory. The parameterised test loads stored text into a window that starts at kForm, and expects
 * values to be applied in the order Top, Left, Height, Width up to the first one that cannot be
 * read. The plain tests cover a key that does not open, what a save writes or leaves alone, and a
 * save followed by a load. Each test makes its own registry and windows, so no state passes
 * between them.
 */
#include "app/placement.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/tests/memory_registry.h"

namespace kapto {
namespace {

// Filled in by position with height before width, so {20, 10, 400, 500} is 500 wide.
struct TBounds {
  int top, left, height, width;
  bool operator==(const TBounds&) const = default;
};

// Setters store each value at once and unchanged, so a load that stops halfway leaves the fields
// it reached visible in Bounds().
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
  TBounds Bounds() const { return b_; }
  bool maximized = false;
  bool positionKnown = true;

 private:
  TBounds b_;
};

constexpr TBounds kForm{123, 369, 340, 483};

struct LoadCase {
  const char* name;
  std::map<std::string, std::string> stored;
  std::string nonString;
  TBounds expected;
};

class LoadPlacementTest : public ::testing::TestWithParam<LoadCase> {};

// With Left "abc", Top 20 is applied and the load ends there: 369, 340 and 483 remain although
// Height and Width are good. A missing value ends it the same way, so without Height the stored
// Width 500 is not used.
TEST_P(LoadPlacementTest, AppliesValuesInOrderUntilOneFails) {
  TMemoryRegistry registry;
  registry.keyExists = !GetParam().stored.empty();
  registry.values = GetParam().stored;
  // Makes one value fail by its type, even where `stored` gives it good text.
  registry.nonStringValue = GetParam().nonString;
  TMemoryWindow window(kForm);

  LoadPlacement(registry, window);

  EXPECT_EQ(window.Bounds(), GetParam().expected);
  EXPECT_EQ(registry.openedKey, "Software\\Varnel\\kapto");
  EXPECT_TRUE(registry.keyExists) << "opening creates the key";
  EXPECT_FALSE(registry.open) << "the key is closed whatever happened";
}

const std::map<std::string, std::string> kAll{
    {"Top", "20"}, {"Left", "10"}, {"Height", "400"}, {"Width", "500"}};

// Negative corners are expected back exactly as stored. The last argument names each case, and
// GoogleTest needs those names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadPlacementTest,
    ::testing::Values(
        LoadCase{"NoKey", {}, "", kForm}, LoadCase{"AllValues", kAll, "", {20, 10, 400, 500}},
        LoadCase{"NegativeValues",
                 {{"Top", "-30"}, {"Left", "-250"}, {"Height", "300"}, {"Width", "480"}},
                 "",
                 {-30, -250, 300, 480}},
        LoadCase{"BadLeftKeepsTopOnly",
                 {{"Top", "20"}, {"Left", "abc"}, {"Height", "400"}, {"Width", "500"}},
                 "",
                 {20, 369, 340, 483}},
        LoadCase{"MissingHeightKeepsTopAndLeft",
                 {{"Top", "20"}, {"Left", "10"}, {"Width", "500"}},
                 "",
                 {20, 10, 340, 483}},
        LoadCase{"WrongTypeStopsThere", kAll, "Height", {20, 10, 340, 483}},
        LoadCase{"TopNotAnInteger",
                 {{"Top", "12.5"}, {"Left", "10"}, {"Height", "400"}, {"Width", "500"}},
                 "",
                 kForm}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadPlacement, KeyThatCannotBeOpenedChangesNothing) {
  TMemoryRegistry registry;
  registry.failOpen = true;
  TMemoryWindow window(kForm);
  LoadPlacement(registry, window);
  EXPECT_EQ(window.Bounds(), kForm);
}

// The expected list fixes the order of the writes as well as their text, minus sign included.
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
  // The corner differs from the stored 20 and 10, so writing it by mistake would show.
  TMemoryWindow window({0, 0, 300, 450});
  window.positionKnown = false;
  SavePlacement(registry, window);
  const std::vector<std::pair<std::string, std::string>> expected{{"Height", "300"},
                                                                  {"Width", "450"}};
  EXPECT_EQ(registry.written, expected);
  EXPECT_EQ(registry.values.at("Top"), "20");
  EXPECT_EQ(registry.values.at("Left"), "10");
}

TEST(SavePlacement, WhileMaximisedWritesNothing) {
  TMemoryRegistry registry;
  registry.values = kAll;
  TMemoryWindow window({0, 0, 768, 1024});
  window.maximized = true;
  SavePlacement(registry, window);
  EXPECT_TRUE(registry.written.empty());
  EXPECT_EQ(registry.values, kAll);
}

// Failing on the third value shows that a save is not all or nothing: the two before it stay
// written, and Width is not attempted.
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
  // A corner left of and above the origin must survive the trip through text with its sign.
  TMemoryWindow saved({-5, -1200, 333, 777});
  SavePlacement(registry, saved);
  TMemoryWindow loaded(kForm);
  LoadPlacement(registry, loaded);
  EXPECT_EQ(loaded.Bounds(), saved.Bounds());
}

}  // namespace
}  // namespace kapto
