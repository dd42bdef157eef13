// Key state of the user-interface thread, ticks and the beep.
#pragma once

#include <cstdint>

namespace platform {

// Key codes the system's code passes; the numbers are the classic virtual-key codes.
enum KeyCode {
    kKeyTab = 0x09,
    kKeyReturn = 0x0D,
    kKeyShift = 0x10,
    kKeyControl = 0x11,
    kKeyAlt = 0x12,
    kKeyEscape = 0x1B,
    kKeyF1 = 0x70,
    kKeyF9 = 0x78,
    kKeyF12 = 0x7B
};

// Shift, Control and Alt are asked of the windowing system; the other keys (Tab, Escape,
// Return, Space, Backspace, letters, digits, F1..F24) are tracked from the key events the
// application receives and read as up before any event arrived, or with no application.
bool IsKeyDown(int keyCode);                    // true while held; untracked keys read as up
std::uint32_t MillisecondTicks();               // milliseconds since start, wraps at 2^32
void Beep();                                    // the default beep; silent without an application
int BeepCount();                                // beeps since start (tests check that one happened)

} // namespace platform
