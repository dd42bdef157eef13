// TBitArray: 1-based bits in 32-bit words, least significant first.
#include <gtest/gtest.h>

#include "framework/bit_array.h"

namespace {

TEST(TBitArray, GrowingAndShrinking) {
    TBitArray bits;
    ASSERT_TRUE(bits.SetSize(33, true));
    EXPECT_EQ(bits.Count(), 33);
    EXPECT_EQ(bits.WordCount(), 2);
    EXPECT_EQ(bits.Word(1), 0xFFFFFFFFu);
    EXPECT_EQ(bits.Word(2), 0x1u); // bit 33 set, 34..64 clear
    EXPECT_EQ(bits.CountSet(), 33);

    ASSERT_TRUE(bits.SetSize(10, false));
    EXPECT_EQ(bits.Count(), 10);
    EXPECT_EQ(bits.WordCount(), 1);
    EXPECT_EQ(bits.CountSet(), 10);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(bits.Get(i)) << i;
    }
    EXPECT_FALSE(bits.Get(11));

    ASSERT_TRUE(bits.SetSize(40, false)); // the bits added take the value given
    EXPECT_EQ(bits.CountSet(), 10);
    EXPECT_TRUE(bits.SetSize(-1, true)); // nothing changes
    EXPECT_EQ(bits.Count(), 40);
    EXPECT_EQ(bits.CountSet(), 10);
}

TEST(TBitArray, RangesStayInsideTheCount) {
    struct Case {
        const char* name;
        int first, last;
        int set;
    };
    const Case kCases[] = {{"inside", 3, 5, 3},
                           {"beyond the count", 60, 99, 0},
                           {"across the end", 48, 99, 3},
                           {"before the first bit", -5, 2, 2},
                           {"reversed", 9, 4, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TBitArray bits;
        bits.SetSize(50, false);
        bits.SetRange(c.first, c.last, true);
        EXPECT_EQ(bits.CountSet(), c.set);
        EXPECT_EQ(bits.WordCount(), 2);
    }
    TBitArray bits;
    bits.SetSize(50, false);
    bits.SetAll(true);
    EXPECT_EQ(bits.CountSet(), 50);
    bits.SetRange(1, 32, false);
    EXPECT_EQ(bits.Word(1), 0u);
    EXPECT_EQ(bits.CountSet(), 18);

    TBitArray copy;
    copy.Assign(bits);
    EXPECT_EQ(copy.Count(), 50);
    EXPECT_EQ(copy.CountSet(), 18);
    copy.Assign(copy);
    EXPECT_EQ(copy.Count(), 50);
}

} // namespace
