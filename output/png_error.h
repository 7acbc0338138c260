// SPDX-License-Identifier: GPL-3.0-or-later
// EPNG: a failure of PNG compression ("PNG error: %s", the encoder's own
// text in place of the placeholder).
#pragma once

#include <string>

#include "platform/graphics/errors.h"

namespace kapto {

class EPNG : public EInvalidGraphic {
 public:
  explicit EPNG(const std::string& libraryMessage)
      : EInvalidGraphic("PNG error: " + libraryMessage) {}
};

}  // namespace kapto
