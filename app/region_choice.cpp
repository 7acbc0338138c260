#include "app/region_choice.h"

#include "platform/graphics/errors.h"

namespace kapto {

std::optional<TRect> ChooseRegion(const TBitmapImage&, const std::vector<TScreenArea>&) {
  // The selection on the frozen picture (SelectRegion, app/region_selection.h)
  // is called here once it is built.
  throw EPlatformError("Interactive region selection is not available.");
}

}  // namespace kapto
