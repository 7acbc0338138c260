/*
 * Answers each request with no rectangle, the same result as a cancel.
 */
#include "app/region_selection.h"

namespace kapto {

std::optional<TRect> SelectRegion(const TBitmapImage& /*desktop*/,
                                  const std::vector<TScreenArea>& /*screens*/) {
  return std::nullopt;
}

}  // namespace kapto
