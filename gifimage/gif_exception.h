// SPDX-License-Identifier: GPL-3.0-or-later
// GIFException: the one exception class that the GIF classes raise.
#pragma once

#include <string>

#include "platform/graphics/errors.h"

namespace kapto {

class GIFException : public EInvalidGraphic {
 public:
  explicit GIFException(const std::string& message) : EInvalidGraphic(message) {}
};

}  // namespace kapto
