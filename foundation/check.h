// The always-on check for programmer errors (never for bad input or bad files).
#pragma once

namespace foundation {
[[noreturn]] void CheckFailed(const char* file, int line, const char* function,
                              const char* condition, const char* why);
}

// Aborts with the place, the function and the reason when cond is false, in release builds
// too: "file:line: Function: check failed: cond (why)".
#define CORVALIND_CHECK(cond, why)                                                                 \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            ::foundation::CheckFailed(__FILE__, __LINE__, __func__, #cond, why);                   \
        }                                                                                          \
    } while (false)
