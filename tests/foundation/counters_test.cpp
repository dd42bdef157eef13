// The cyclic and the back-and-forth counters over closed ranges.
#include "foundation/counters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

template <class Counter> std::vector<int> Take(Counter counter, int n) {
    std::vector<int> values;
    for (int k = 0; k < n; ++k) {
        values.push_back(counter.Next());
    }
    return values;
}

TEST(Counters, CyclicStartsAgainAfterTheEnd) {
    EXPECT_EQ(Take(CyclicCounter(1, 3), 7), (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
    EXPECT_EQ(Take(CyclicCounter(1, 1), 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Take(CyclicCounter(-1, 0), 3), (std::vector<int>{-1, 0, -1}));
}

TEST(Counters, PingPongTurnsAtBothEnds) {
    EXPECT_EQ(Take(PingPongCounter(1, 3), 9), (std::vector<int>{1, 2, 3, 2, 1, 2, 3, 2, 1}));
    EXPECT_EQ(Take(PingPongCounter(1, 2), 5), (std::vector<int>{1, 2, 1, 2, 1}));
    EXPECT_EQ(Take(PingPongCounter(4, 4), 3), (std::vector<int>{4, 4, 4}));
}

} // namespace
