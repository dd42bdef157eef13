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

} // namespace testsupport
