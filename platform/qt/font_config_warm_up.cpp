// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace kapto {

// FcInit is safe to race: of two configurations built at once the library
// keeps the first and frees the other. A failure here is left for Qt to
// meet and report when it loads the fonts itself.
TFontConfigWarmUp::TFontConfigWarmUp() : thread_([] { FcInit(); }) {}

TFontConfigWarmUp::~TFontConfigWarmUp() {
  thread_.join();
}

}  // namespace kapto
