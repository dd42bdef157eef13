// Toolbox utilities over the platform's millisecond clock and beep.
#include "foundation/toolbox.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/keys.h"

namespace {

constexpr std::int32_t kTickMask = 0x0FFFFFFF; // a 32-bit millisecond count shifted by 4

} // namespace

std::uint32_t TMillisecondClock::Milliseconds() {
    return platform::MillisecondTicks();
}

TServiceSeam<TMillisecondClock>& MillisecondClock() {
    static TServiceSeam<TMillisecondClock> seam;
    return seam;
}

std::int32_t TickCount() {
    return static_cast<std::int32_t>(MillisecondClock()->Milliseconds() >> 4);
}

std::int32_t ElapsedTicks(std::int32_t start, std::int32_t now) {
    return static_cast<std::int32_t>(
        (static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(start)) & kTickMask);
}

void Delay(std::int32_t ticks, std::int32_t* finalTicks) {
    if (ticks > kTickMask) { // more than one turn of the counter cannot be measured
        ticks = kTickMask;
    }
    const std::int32_t start = TickCount();
    std::int32_t now = TickCount();
    while (ElapsedTicks(start, now) < ticks) {
        now = TickCount();
    }
    if (finalTicks != nullptr) {
        *finalTicks = now;
    }
}

void SysBeep(std::int16_t /*duration*/) {
    platform::Beep();
}

std::int16_t PointToAngle(std::int32_t dx, std::int32_t dy) {
    if (dx == 0) {
        return dy > 0 ? 180 : 0;
    }
    if (dx < 0 && dy == 0) {
        return 270;
    }
    const std::int32_t t = static_cast<std::int32_t>(
        std::atan2(-static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / std::numbers::pi);
    if (dx < 0 && dy < 0) {
        return static_cast<std::int16_t>(450 - t);
    }
    return static_cast<std::int16_t>(90 - t);
}

float Ratio(std::int32_t a, std::int32_t b) {
    if (b == 0) {
        return a > 0 ? 2147483648.0f : 134217728.0f;
    }
    return static_cast<float>(static_cast<double>(a) / static_cast<double>(b));
}

bool IsNaN(double value) {
    return std::isnan(value);
}

double MakeNaN() {
    return std::numeric_limits<double>::quiet_NaN();
}
