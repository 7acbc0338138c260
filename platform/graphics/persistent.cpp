// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/persistent.h"

#include "platform/graphics/errors.h"

namespace kapto {

// Works by double dispatch: the target hands itself to the source's AssignTo, whose base version
// raises EConvertError naming both classes.
void TPersistent::Assign(TPersistent* source) {
  if (source == nullptr) throw EConvertError("nil", ClassName());
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) {
  throw EConvertError(ClassName(), dest->ClassName());
}

}  // namespace kapto
