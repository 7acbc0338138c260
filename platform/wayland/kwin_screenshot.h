// SPDX-License-Identifier: GPL-3.0-or-later
// One call of KWin's screenshot interface (org.kde.KWin.ScreenShot2): KWin
// writes the raw picture into a pipe the caller hands over and describes
// it (size, row stride, pixel format) in its reply.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/graphics/errors.h"
#include "platform/wayland/argb_picture.h"

namespace kapto {

// KWin's answer when there is no window to capture.
class EKWinNoWindow : public EPlatformError {
 public:
  EKWinNoWindow() : EPlatformError("KWin has no window to capture.") {}
};

struct TKWinPicture {
  std::vector<std::uint8_t> bytes;  // the rows as KWin wrote them
  TArgbRows rows;                   // their layout, over `bytes`
};

// Calls `method` with `arguments`, then `options` and the pipe's write end,
// and reads the picture. `expectedBytes` is a guess of its size, to hold
// it in one piece. Raises EPlatformError with KWin's refusal in words, or
// when KWin does not answer within `timeout`.
TKWinPicture CallKWinScreenShot(const QDBusConnection& bus, const QString& method,
                                const QVariantList& arguments, const QVariantMap& options,
                                std::chrono::milliseconds timeout, std::size_t expectedBytes);

}  // namespace kapto
