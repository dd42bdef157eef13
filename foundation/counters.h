// Counters that step through a closed range of integers: cyclic (from..to, from..to, ...) and
// back and forth (from..to..from, ...). The first Next gives from.
#pragma once

#include <cstdint>

class CyclicCounter {
public:
    CyclicCounter(std::int32_t from, std::int32_t to) : first(from), last(to) {}
    std::int32_t Next() {
        value = started && value < last ? value + 1 : first;
        started = true;
        return value;
    }

private:
    std::int32_t first, last;
    std::int32_t value = 0;
    bool started = false;
};

class PingPongCounter {
public:
    PingPongCounter(std::int32_t from, std::int32_t to) : first(from), last(to) {}
    std::int32_t Next() {
        if (!started || first >= last) {
            started = true;
            value = first;
            return value;
        }
        if ((step > 0 && value >= last) || (step < 0 && value <= first)) {
            step = -step;
        }
        value += step;
        return value;
    }

private:
    std::int32_t first, last;
    std::int32_t value = 0;
    std::int32_t step = 1;
    bool started = false;
};
