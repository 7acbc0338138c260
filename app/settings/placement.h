// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's position and size, kept between runs as the string
// values "Top", "Left", "Height" and "Width" (outer frame, screen pixels)
// under the program's registry key.
#pragma once

#include <vector>

#include "platform/graphics/types.h"
#include "platform/registry.h"

namespace kapto {

// The main window's outer bounds, as placement reads and sets them.
class TPlacementWindow {
 public:
  virtual ~TPlacementWindow() = default;
  virtual int Top() const = 0;
  virtual int Left() const = 0;
  virtual int Height() const = 0;
  virtual int Width() const = 0;
  virtual void SetTop(int value) = 0;
  virtual void SetLeft(int value) = 0;
  virtual void SetHeight(int value) = 0;
  virtual void SetWidth(int value) = 0;
  virtual bool Maximized() const = 0;
  // False where the window system places windows and never tells the
  // program where (Wayland): Top and Left then mean nothing.
  virtual bool PositionKnown() const { return true; }
  // The part of each screen that windows may cover, as it is now, the
  // primary screen first. None: the window system does not say, and the
  // stored bounds are applied as they are.
  virtual std::vector<TRect> WorkAreas() const { return {}; }
  // The smallest outer size the window takes: a smaller stored size is
  // taken as this, so that the window fitted on a screen stays on it.
  virtual int MinimumWidth() const { return 1; }
  virtual int MinimumHeight() const { return 1; }
};

inline constexpr const char* kPlacementKey = "Software\\Varnel\\kapto";

// Reads the stored values, each on its own: one that is missing, not text or
// not an integer leaves that edge or size as it is. The bounds they ask for
// are fitted onto a screen that exists now (FitOnScreen) and applied; with
// none stored the window keeps its bounds. Reports nothing.
void LoadPlacement(TRegistry& registry, TPlacementWindow& window);

// Writes the current bounds unless the window is maximised; where the
// position is not known, only the size, and the stored Top and Left stay as
// they were. Registry errors are raised to the caller.
void SavePlacement(TRegistry& registry, const TPlacementWindow& window);

}  // namespace kapto
