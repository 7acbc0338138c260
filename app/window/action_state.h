// SPDX-License-Identifier: GPL-3.0-or-later
// TControlState over a QAction: the menu items and tool buttons made from
// the action follow its enabled state.
#pragma once

#include <QAction>

#include "platform/control_state.h"

namespace kapto {

class TActionState final : public TControlState {
 public:
  explicit TActionState(QAction& action) : action_(action) {}
  bool Enabled() const override { return action_.isEnabled(); }
  void SetEnabled(bool value) override { action_.setEnabled(value); }

 private:
  QAction& action_;
};

}  // namespace kapto
