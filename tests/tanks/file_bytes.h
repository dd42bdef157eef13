// Big-endian file bytes assembled by hand from the record tables, and the bytes of a file on
// disk. A record builder derives from TBigEndianBytes<itself> to chain its own records.
#pragma once

#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

template <class Derived>
struct TBigEndianBytes {
    std::string b;
    Derived& U8(int v) {
        b.push_back(static_cast<char>(v & 0xFF));
        return Self();
    }
    Derived& S16(int v) { return U8(v >> 8).U8(v); }
    Derived& U32(std::uint32_t v) { return U8(v >> 24).U8(v >> 16).U8(v >> 8).U8(v); }
    Derived& F(double v) { return U32(std::bit_cast<std::uint32_t>(static_cast<float>(v))); }
    Derived& Zeros(int n) {
        b.append(static_cast<std::size_t>(n), '\0');
        return Self();
    }
    // A text field: the length byte, the text cut to field - 1 bytes, zero padding.
    Derived& Text(const std::string& s, int field = 32) {
        const std::string kept = s.substr(0, static_cast<std::size_t>(field - 1));
        U8(static_cast<int>(kept.size()));
        b += kept;
        return Zeros(field - 1 - static_cast<int>(kept.size()));
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

struct TBytes : TBigEndianBytes<TBytes> {};

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void Store(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
