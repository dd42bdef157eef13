// Key state from key events and test overrides, millisecond ticks and the beep count.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/application.h"
#include "platform/window_probe.h"
#include "platform/state_probe.h"

namespace {

// The key tests move keys down and up through sent events and through overrides, and read the
// result back with platform::IsKeyDown. Key state is not tied to a test, so both leave their keys
// up again for whatever runs next. The tick and beep tests compare with a reading taken first,
// since neither counter has a known starting value.
TEST(IsKeyDown, TracksKeysFromTheApplicationsKeyEvents) {
    platform::EnsureApplication();
    struct KeyCase {
        const char* name;
        int code;
    };
    const KeyCase cases[] = {{"F9", platform::kKeyF9},
                             {"F12", platform::kKeyF12},
                             {"Tab", platform::kKeyTab},
                             {"Escape", platform::kKeyEscape},
                             {"letter", 'Q'},
                             {"digit", '7'}};
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(platform::IsKeyDown(c.code)); // up before any event
        ASSERT_TRUE(platform::SendKeyEvent(c.code, true));
        EXPECT_TRUE(platform::IsKeyDown(c.code));
        ASSERT_TRUE(platform::SendKeyEvent(c.code, false, true)); // auto-repeat: still held
        EXPECT_TRUE(platform::IsKeyDown(c.code));
        ASSERT_TRUE(platform::SendKeyEvent(c.code, false));
        EXPECT_FALSE(platform::IsKeyDown(c.code));
    }
}

TEST(IsKeyDown, TestOverridesWinAndAreCleared) {
    EXPECT_FALSE(platform::IsKeyDown(platform::kKeyShift));
    platform::SetKeyDownForTest(platform::kKeyShift, true);
    platform::SetKeyDownForTest(platform::kKeyF9, true);
    EXPECT_TRUE(platform::IsKeyDown(platform::kKeyShift));
    EXPECT_TRUE(platform::IsKeyDown(platform::kKeyF9));
    EXPECT_FALSE(platform::IsKeyDown(platform::kKeyControl));
    // An override can hold a key up as well as down. Shift's override is still set here, so the
    // clear below has something to undo.
    platform::SetKeyDownForTest(platform::kKeyF9, false);
    EXPECT_FALSE(platform::IsKeyDown(platform::kKeyF9));
    platform::ClearKeysForTest();
    EXPECT_FALSE(platform::IsKeyDown(platform::kKeyShift));
}

TEST(MillisecondTicks, AdvanceWithTheClock) {
    const std::uint32_t before = platform::MillisecondTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // With before at 4294967290 and a later reading of 30, the difference is still 36.
    const std::uint32_t elapsed = platform::MillisecondTicks() - before; // wraps as unsigned
    EXPECT_GE(elapsed, 30u);
    // Loose enough for a busy machine, yet a counter in microseconds would read at least 30000 and
    // fail.
    EXPECT_LT(elapsed, 5000u);
}

TEST(Beep, IsCounted) {
    const int before = platform::BeepCount();
    platform::Beep();
    EXPECT_EQ(platform::BeepCount(), before + 1);
}

} // namespace
