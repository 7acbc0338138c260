// Copy: the whole current picture onto the clipboard.
#include "picture/picture_commands.h"

namespace kapto {

// No EraseSelection: a shown outline is copied with the picture and stays.
// Before the first capture the picture holds nothing, and the clipboard is
// left as it was.
void TPictureCommands::CopyItemClick() {
  auto* bitmap = dynamic_cast<TBitmap*>(c_.Image1.Picture().Graphic());
  if (bitmap == nullptr) return;
  c_.clipboard.AssignBitmap(*bitmap);
}

}  // namespace kapto
