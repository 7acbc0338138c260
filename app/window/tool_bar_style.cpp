// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/tool_bar_style.h"

namespace kapto {

// The four listed metrics ignore option and widget, so they hold for anything drawn with this
// style. Unlisted ones go to QProxyStyle and follow the base style.
int TToolBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
  switch (metric) {
    case PM_ToolBarFrameWidth:
      return 1;
    case PM_ToolBarItemSpacing:
    case PM_ToolBarItemMargin:
    case PM_ToolBarHandleExtent:
      return 0;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

}  // namespace kapto
