// Whether the program's windows are native Wayland surfaces. The compositor
// then places them and never tells the program where, and minimising them
// is the desktop's business, unseen by the program.
#pragma once

#include <QGuiApplication>

namespace kapto {

inline bool NativeWayland() {
  return QGuiApplication::platformName().startsWith("wayland");
}

}  // namespace kapto
