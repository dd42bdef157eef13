// For targets whose code reaches a drawing port or a font: the offscreen windowing platform,
// set before the application starts, so a run needs no display.
#pragma once

#include <stdlib.h>

#include "platform/application.h"

// Qt's font database keeps fontconfig's patterns for the faces it was asked about until the
// process ends; they are caches, not leaks of the code under test.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform::EnsureApplication();
    return 0;
}
