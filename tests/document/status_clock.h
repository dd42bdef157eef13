// Shared by the tests of the engine's progress: a busy-state clock that stands still, records
// the status text at every reading, and jumps past the tick throttle once the text is the one
// given; and the engine's progress going through the document's hooks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/engine_progress_hooks.h"
#include "engine/engine_services.h"
#include "framework/busy_state.h"
#include "framework/status_bar.h"
#include "tests/foundation/function_clock.h"
#include "tests/framework/status_window.h"
#include "tests/support/scoped_services.h"

struct TRecordingClock {
    std::uint32_t ms = 50000;
    std::string jumpAt;
    std::vector<std::string> texts;
};

inline TRecordingClock gClock;

inline std::uint32_t ReadClock() {
    const std::string text = GetStatusText();
    if (gClock.texts.empty() || gClock.texts.back() != text) {
        gClock.texts.push_back(text);
    }
    if (!gClock.jumpAt.empty() && text == gClock.jumpAt) {
        gClock.ms += 400;
        gClock.jumpAt.clear();
    }
    return gClock.ms;
}

struct THookedEngine : ScopedServices<TEngineServices, SetEngineServices> {
    TEngineProgress& EngineProgress() override { return ::EngineProgress(); }
};

// The clock read by the busy state, over a main window whose status bar shows "Ready"; the
// engine's progress goes through the hooks.
struct TClockedStatusWindow {
    void SetUp() {
        gClock = TRecordingClock{};
        testsupport::UseClock(&ReadClock);
        ASSERT_NO_FATAL_FAILURE(window.Create(""));
        SetStatusText("Ready");
    }
    void TearDown() {
        ResetBusyState();
        window.Destroy();
        testsupport::UseClock(nullptr);
    }
    TStatusWindow window;
    THookedEngine hooked;
};
