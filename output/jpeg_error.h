// SPDX-License-Identifier: GPL-3.0-or-later
// EJPEG: a failure of JPEG compression ("JPEG error #%d", libjpeg's message
// code in place of the number).
#pragma once

#include <string>

#include "platform/graphics/errors.h"

namespace kapto {

class EJPEG : public EInvalidGraphic {
 public:
  explicit EJPEG(int messageCode)
      : EInvalidGraphic("JPEG error #" + std::to_string(messageCode)), code_(messageCode) {}
  int MessageCode() const { return code_; }

 private:
  int code_;
};

}  // namespace kapto
