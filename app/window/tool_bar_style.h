// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar's own measures: a 1-pixel border and buttons side by side
// without spacing, whatever the desktop style says.
#pragma once

#include <QProxyStyle>

namespace kapto {

class TToolBarStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

}  // namespace kapto
