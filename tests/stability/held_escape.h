// Escape for a busy period's third progress tick: a window the keys go to, a clock a third of a
// second on at every reading (every tick takes a held key), and A, B and Escape held.
#pragma once

#include <gtest/gtest.h>

#include "framework/busy_state.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/foundation/function_clock.h"

class THeldEscape {
public:
    // Begins the busy period of the kind with the keys held.
    explicit THeldEscape(int busyKind) {
        platform::WindowCreation creation;
        creation.text = "Main";
        creation.rect = {0, 0, 300, 200};
        creation.style = platform::kWsVisible;
        main = platform::CreateWindowOfClass(creation);
        testsupport::UseClock(&testsupport::ThirdOfASecondPerReading);
        BeginBusy(busyKind);
        for (int key : {static_cast<int>('A'), static_cast<int>('B'),
                        static_cast<int>(platform::kKeyEscape)}) {
            EXPECT_TRUE(platform::PostKeyEvent(key, true));
        }
        platform::ProcessPendingEvents();
    }
    // Ends the busy period and gives the platform's clock back.
    ~THeldEscape() {
        EndBusy();
        testsupport::UseClock(nullptr);
        platform::ProcessPendingEvents();
        platform::DestroyWindow(main);
    }
    THeldEscape(const THeldEscape&) = delete;
    THeldEscape& operator=(const THeldEscape&) = delete;

private:
    platform::Window* main = nullptr;
};
