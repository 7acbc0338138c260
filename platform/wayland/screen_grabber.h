// The capture seam now lives in platform/screen_grabber.h, where every
// backend sees it; code written against this older place still builds.
#pragma once

#include "platform/screen_grabber.h"
