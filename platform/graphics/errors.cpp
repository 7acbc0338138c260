#include "platform/graphics/errors.h"

namespace kapto {

EFCreateError::EFCreateError(const std::string& path)
    : EStreamError("Cannot create file " + path) {}

EFOpenError::EFOpenError(const std::string& path) : EStreamError("Cannot open file " + path) {}

EConvertError::EConvertError(const std::string& sourceClass, const std::string& targetClass)
    : EPlatformError("Cannot assign a " + sourceClass + " to a " + targetClass) {}

EZeroDivide::EZeroDivide() : EPlatformError("Floating point division by zero") {}

}  // namespace kapto
