// Foundation's millisecond clock read from a function, for a test:
//   testsupport::UseClock(&Read) ... testsupport::UseClock(nullptr);   // the platform's again
#pragma once

#include <cstdint>

#include "foundation/toolbox.h"

namespace testsupport {

using ClockReading = std::uint32_t (*)();

class TFunctionClock final : public TMillisecondClock {
public:
    std::uint32_t Milliseconds() override { return read(); }
    ClockReading read = nullptr;
};

// Installs the reading as the clock; nullptr restores the platform's.
inline void UseClock(ClockReading read) {
    static TFunctionClock clock;
    clock.read = read;
    MillisecondClock().Install(read != nullptr ? &clock : nullptr);
}

// A clock one tick (16 ms) further on at every reading, so that a wait of n ticks ends after
// n readings; the readings are counted.
inline int& TickClockReadings() {
    static int readings = 0;
    return readings;
}
inline std::uint32_t TickPerReading() {
    static std::uint32_t milliseconds = 0;
    ++TickClockReadings();
    milliseconds += 16;
    return milliseconds;
}

// A clock a third of a second further on at every reading, so that every progress tick of a
// busy period takes held input.
inline std::uint32_t ThirdOfASecondPerReading() {
    static std::uint32_t milliseconds = 0;
    milliseconds += 400;
    return milliseconds;
}

} // namespace testsupport
