// TBitArray: a growable array of bits numbered from 1. Bit i is bit (i - 1) mod 32, least
// significant first, of word (i - 1) / 32. The word array's error code (0, or 8 after an
// allocation failure) is the bit array's error state.
#pragma once

#include <cstdint>

#include "foundation/dyn_array.h"

class TBitArray {
public:
    // n >= 0: ceil(n / 32) words; the count becomes n and new bits (old count + 1..n) take
    // value. True when the words' error code is 0. n < 0 changes nothing (true unless an
    // earlier failure is recorded).
    bool SetSize(std::int32_t n, bool value);
    // Sets or clears bits first..last that lie inside 1..count; others are left alone.
    void SetRange(std::int32_t first, std::int32_t last, bool value);
    void SetAll(bool value);
    std::int32_t CountSet() const;
    // The other's words and count (0 when the words could not be copied).
    void Assign(const TBitArray& other);

    bool Get(std::int32_t i) const; // false outside 1..count
    void Set(std::int32_t i, bool value) { SetRange(i, i, value); }
    std::int32_t Count() const { return count; }
    std::int32_t WordCount() const { return words.Count(); }
    std::uint32_t Word(std::int32_t w) const { return words.At(w); } // 1-based
    int Error() const { return words.Error(); }

private:
    std::int32_t count = 0;
    TDynArray<std::uint32_t> words;
};
