// SPDX-License-Identifier: GPL-3.0-or-later
// ImageList1: the 16-pixel pictures of the tool bar and the menus, and the
// program's own icon. Each is drawn at 16 and 32 pixels so that it stays
// sharp at twice the scale.
#pragma once

#include <QIcon>

#include "app/window/image_index.h"

namespace kapto {

QIcon ImageListIcon(TImageIndex index);
// The program's icon: tray, about box, window.
QIcon ProgramIcon();

}  // namespace kapto
