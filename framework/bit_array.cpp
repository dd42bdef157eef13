// TBitArray.
#include "framework/bit_array.h"

#include <bit>

namespace {

std::int32_t WordsFor(std::int32_t bits) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(bits) + 31) / 32);
}

} // namespace

bool TBitArray::SetSize(std::int32_t n, bool value) {
    if (n < 0) {
        return words.Error() == 0;
    }
    if (!words.SetSize(WordsFor(n))) {
        return false;
    }
    const std::int32_t old = count;
    count = n;
    if (n > old) {
        SetRange(old + 1, n, value);
    }
    // bits beyond the count stay clear, so CountSet and a later growth never see them
    if (n % 32 != 0 && words.Count() > 0) {
        words.At(words.Count()) &= (1u << (n % 32)) - 1u;
    }
    return words.Error() == 0;
}

void TBitArray::SetRange(std::int32_t first, std::int32_t last, bool value) {
    if (first < 1) {
        first = 1;
    }
    if (last > count) {
        last = count;
    }
    for (std::int32_t i = first; i <= last; ++i) {
        std::uint32_t& word = words.At((i - 1) / 32 + 1);
        const std::uint32_t bit = 1u << ((i - 1) % 32);
        word = value ? (word | bit) : (word & ~bit);
    }
}

void TBitArray::SetAll(bool value) {
    if (count > 0) {
        SetRange(1, count, value);
    }
}

std::int32_t TBitArray::CountSet() const {
    std::int32_t set = 0;
    for (int w = 1; w <= words.Count(); ++w) {
        set += std::popcount(words.At(w));
    }
    return set;
}

void TBitArray::Assign(const TBitArray& other) {
    if (&other == this) {
        return;
    }
    words = other.words;
    count = words.Count() == other.words.Count() ? other.count : 0;
}

bool TBitArray::Get(std::int32_t i) const {
    if (i < 1 || i > count) {
        return false;
    }
    return (words.At((i - 1) / 32 + 1) >> ((i - 1) % 32)) & 1u;
}
