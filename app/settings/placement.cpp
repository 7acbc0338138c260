// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/placement.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "app/settings/screen_fit.h"
#include "app/text/int_text.h"

namespace kapto {
namespace {

// Closes the key on every way out of a block. Close() lets a failure to
// write through reach the caller; the destructor closes quietly after an
// earlier error.
class TOpenKey {
 public:
  explicit TOpenKey(TRegistry& registry) : registry_(registry) {}
  ~TOpenKey() {
    if (!open_) return;
    try {
      registry_.CloseKey();
    } catch (const std::exception&) {
      // An error is already on its way; this one would hide it.
    }
  }
  TOpenKey(const TOpenKey&) = delete;
  TOpenKey& operator=(const TOpenKey&) = delete;

  void Close() {
    open_ = false;
    registry_.CloseKey();
  }

 private:
  TRegistry& registry_;
  bool open_ = true;
};

// The stored integer `name`, or nothing when it is missing, of another type
// or not an integer.
std::optional<int> ReadInteger(TRegistry& registry, const char* name) {
  try {
    return StrToInt(registry.ReadString(name));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void LoadPlacement(TRegistry& registry, TPlacementWindow& window) {
  if (!registry.OpenKey(kPlacementKey, true)) return;
  TOpenKey key(registry);
  TOuterBounds wanted{window.Left(), window.Top(), window.Width(), window.Height()};
  // Where the window system places windows itself, Top and Left are not
  // stored; the size is read all the same.
  const std::pair<const char*, int*> values[] = {
      {"Top", &wanted.top},
      {"Left", &wanted.left},
      {"Height", &wanted.height},
      {"Width", &wanted.width},
  };
  bool found = false;
  for (const auto& [name, field] : values) {
    if (const auto value = ReadInteger(registry, name)) {
      *field = *value;
      found = true;
    }
  }
  wanted.width = std::max(wanted.width, window.MinimumWidth());
  wanted.height = std::max(wanted.height, window.MinimumHeight());
  try {
    key.Close();
  } catch (const std::exception&) {
    // Nothing was written; reading reports nothing.
  }
  // Nothing stored: the window keeps the bounds it was made with.
  if (!found) return;
  const TOuterBounds fitted = FitOnScreen(wanted, window.WorkAreas(), window.PositionKnown());
  window.SetTop(fitted.top);
  window.SetLeft(fitted.left);
  window.SetHeight(fitted.height);
  window.SetWidth(fitted.width);
}

void SavePlacement(TRegistry& registry, const TPlacementWindow& window) {
  if (window.Maximized()) return;
  if (!registry.OpenKey(kPlacementKey, true)) return;
  TOpenKey key(registry);
  if (window.PositionKnown()) {
    registry.WriteString("Top", IntToStr(window.Top()));
    registry.WriteString("Left", IntToStr(window.Left()));
  }
  registry.WriteString("Height", IntToStr(window.Height()));
  registry.WriteString("Width", IntToStr(window.Width()));
  key.Close();
}

}  // namespace kapto
