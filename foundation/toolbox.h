// Toolbox utilities: the 16 ms tick clock and its delay, the beep, compass angles, a ratio that
// never divides by zero, and the NaN value with its test.
#pragma once

#include <cstdint>

#include "foundation/service_seam.h"

// Ticks of 16 ms: the millisecond clock shifted right by 4. The count wraps from 0x0FFFFFFF
// to 0 (every 2^28 ticks, about 49.7 days); use ElapsedTicks for differences.
std::int32_t TickCount();

// Ticks from start to now, correct across one wrap of the counter (0 .. 0x0FFFFFFF).
std::int32_t ElapsedTicks(std::int32_t start, std::int32_t now);

// Waits busily, processing no messages, until at least ticks have passed since the call;
// *finalTicks receives the last reading of TickCount.
void Delay(std::int32_t ticks, std::int32_t* finalTicks);

// The system's default beep; the duration is ignored.
void SysBeep(std::int16_t duration);

// Compass angle in whole degrees of the offset (dx, dy) in window coordinates, where y grows
// downward: 0 up, 90 right, 180 down, 270 left; 0 for (0, 0).
std::int16_t PointToAngle(std::int32_t dx, std::int32_t dy);

// a / b rounded to float; for b = 0: 2147483648.0 when a > 0, else 134217728.0.
float Ratio(std::int32_t a, std::int32_t b);

bool IsNaN(double value);
double MakeNaN(); // a quiet NaN

// The one millisecond clock, behind TickCount and the busy state's ticks. Its default reads the
// platform's; a test installs its own (to step over a wrap, or to pace a run).
class TMillisecondClock {
public:
    virtual ~TMillisecondClock() = default;
    virtual std::uint32_t Milliseconds();
};
TServiceSeam<TMillisecondClock>& MillisecondClock();
