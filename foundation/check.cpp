// The always-on check for programmer errors.
#include "foundation/check.h"

#include <cstdio>
#include <cstdlib>

namespace foundation {

void CheckFailed(const char* file, int line, const char* function, const char* condition,
                 const char* why) {
    std::fprintf(stderr, "%s:%d: %s: check failed: %s (%s)\n", file, line, function, condition,
                 why);
    std::fflush(stderr);
    std::abort();
}

} // namespace foundation
