// The floating-point reset through the C library's environment.
#include "framework/floating_point.h"

#include <cfenv>

void ResetFloatingPoint() {
    std::fesetenv(FE_DFL_ENV);
}
