// SPDX-License-Identifier: GPL-3.0-or-later
// The enabled state of a menu item or tool button, as handlers see it.
#pragma once

namespace kapto {

class TControlState {
 public:
  virtual ~TControlState() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool value) = 0;
};

// A plain flag, for controls that exist only in tests.
class TControlFlag final : public TControlState {
 public:
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool value) override { enabled_ = value; }

 private:
  bool enabled_ = true;
};

}  // namespace kapto
