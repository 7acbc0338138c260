// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_commands.h"

namespace kapto {

int ZoomLevel = 0;
bool SelectionComplete = false;

// Copies only the struct of references, so every control must outlive this object.
TPictureCommands::TPictureCommands(TPictureControls controls) : c_(controls) {}

}  // namespace kapto
