// The floating-point reset, read back from the SSE control and status register.
#include "framework/floating_point.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <xmmintrin.h>

namespace {

constexpr unsigned kExceptionMasks = 0x1F80; // bits 7..12: every exception masked
constexpr unsigned kRounding = 0x6000;       // bits 13..14: 00 is round to nearest
constexpr unsigned kFlushToZero = 0x8000;
constexpr unsigned kFlags = 0x003F; // raised exception flags

TEST(ResetFloatingPoint, RestoresMasksRoundingAndFlags) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_UPWARD);
    _mm_setcsr((_mm_getcsr() & ~kExceptionMasks) | kFlushToZero | 0x1); // unmask all, flag
    ASSERT_EQ(_mm_getcsr() & kExceptionMasks, 0u);

    ResetFloatingPoint();
    const unsigned csr = _mm_getcsr();
    EXPECT_EQ(csr & kExceptionMasks, kExceptionMasks);
    EXPECT_EQ(csr & kRounding, 0u);
    EXPECT_EQ(csr & kFlushToZero, 0u);
    EXPECT_EQ(csr & kFlags, 0u);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    // A division by zero now gives infinity instead of a trap.
    volatile double zero = 0.0;
    EXPECT_EQ(1.0 / zero, HUGE_VAL);
    std::feclearexcept(FE_ALL_EXCEPT);
}

} // namespace
