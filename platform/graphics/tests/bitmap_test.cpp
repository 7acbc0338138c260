#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"

namespace kapto {
TEST(Bitmap, StartsEmpty) { EXPECT_TRUE(TBitmap().Empty()); }
}  // namespace kapto
