#include "app/placement.h"

#include <exception>
#include <functional>

#include "app/int_text.h"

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

}  // namespace

void LoadPlacement(TRegistry& registry, TPlacementWindow& window) {
  if (!registry.OpenKey(kPlacementKey, true)) return;
  TOpenKey key(registry);
  const std::pair<const char*, std::function<void(int)>> values[] = {
      {"Top", [&](int v) { window.SetTop(v); }},
      {"Left", [&](int v) { window.SetLeft(v); }},
      {"Height", [&](int v) { window.SetHeight(v); }},
      {"Width", [&](int v) { window.SetWidth(v); }},
  };
  try {
    for (const auto& [name, apply] : values) apply(StrToInt(registry.ReadString(name)));
    key.Close();
  } catch (const std::exception&) {
    // A missing or unreadable value ends the reading; what was applied stays.
  }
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
