// SPDX-License-Identifier: GPL-3.0-or-later
// One call of the desktop portal's Screenshot method
// (org.freedesktop.portal.Screenshot), followed to the Request's Response.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <chrono>

namespace kapto {

enum class TPortalOutcome {
  Taken,      // response 0: `uri` names the picture file
  Cancelled,  // response 1: the user cancelled
  Ended,      // response 2: refused, or ended some other way
  NoAnswer,   // no Response within the timeout (GNOME's unanswered permission dialog)
  Gone,       // the portal left the bus before it answered
};

struct TPortalAnswer {
  TPortalOutcome outcome = TPortalOutcome::NoAnswer;
  QString uri;
};

// Asks the portal on `bus` for a screenshot; `interactive` lets the desktop
// show its own picker. Waits for the answer at most `timeout`, handling
// only non-user events meanwhile; a request left unanswered is closed. A
// portal that leaves the bus will never answer: the wait ends then.
// Raises EPlatformError when no portal on the bus offers screenshots.
TPortalAnswer AskPortalForScreenshot(const QDBusConnection& bus, bool interactive,
                                     std::chrono::milliseconds timeout);

}  // namespace kapto
