/*
 * Moves big-endian values between a byte buffer and typed variables. In the reader, typed reads
 * get their bytes through Take, which tests the remaining length before it advances the position;
 * Skip makes the same test for itself. Both share the failed latch, so a caller may run a series
 * of reads and ask Failed() once at the end, because a failed read leaves its output as it was.
 * The writer appends to its vector, and its Text lays out the same field that the reader's Text
 * expects.
 */
#include "design/byte_stream.h"

#include <algorithm>
#include <bit>
#include <cmath>

// When fewer than n bytes remain, nothing is consumed: the position stays where it was and the
// latch is set, so even a smaller read that would still fit is refused afterwards.
bool TByteReader::Take(std::size_t n, const std::uint8_t** bytes) {
    if (failed || n > Remaining()) {
        failed = true;
        return false;
    }
    *bytes = data + position;
    position += n;
    return true;
}

bool TByteReader::U8(std::uint8_t* value) {
    const std::uint8_t* b = nullptr;
    if (!Take(1, &b)) {
        return false;
    }
    *value = b[0];
    return true;
}

// The cast to int8_t has to come before the widening: byte 0xFF gives -1 here, where widening it
// directly would give 255.
bool TByteReader::I8(std::int32_t* value) {
    std::uint8_t b = 0;
    if (!U8(&b)) {
        return false;
    }
    *value = static_cast<std::int8_t>(b);
    return true;
}

bool TByteReader::Flag(std::int32_t* value) {
    std::uint8_t b = 0;
    if (!U8(&b)) {
        return false;
    }
    *value = b != 0 ? 1 : 0;
    return true;
}

bool TByteReader::U16(std::uint16_t* value) {
    const std::uint8_t* b = nullptr;
    if (!Take(2, &b)) {
        return false;
    }
    *value = static_cast<std::uint16_t>(b[0] << 8 | b[1]);
    return true;
}

bool TByteReader::I16(std::int16_t* value) {
    std::uint16_t v = 0;
    if (!U16(&v)) {
        return false;
    }
    *value = static_cast<std::int16_t>(v);
    return true;
}

bool TByteReader::U32(std::uint32_t* value) {
    const std::uint8_t* b = nullptr;
    if (!Take(4, &b)) {
        // The bytes are widened to 32 unsigned bits before the shift; a byte of 0x80 or more
        // shifted by 24 as a signed int would reach the sign bit.
        return false;
    }
    *value = static_cast<std::uint32_t>(b[0]) << 24 | static_cast<std::uint32_t>(b[1]) << 16 |
             static_cast<std::uint32_t>(b[2]) << 8 | b[3];
    return true;
}

bool TByteReader::I32(std::int32_t* value) {
    std::uint32_t v = 0;
    if (!U32(&v)) {
        return false;
    }
    *value = static_cast<std::int32_t>(v);
    return true;
}

bool TByteReader::F32(float* value) {
    std::uint32_t v = 0;
    if (!U32(&v)) {
        return false;
    }
    // The four bytes are already consumed when a NaN or infinity is refused, but the latch stops
    // later reads from going on behind it.
    const float f = std::bit_cast<float>(v);
    if (!std::isfinite(f)) {
        failed = true;
        return false;
    }
    *value = f;
    return true;
}

bool TByteReader::Text(int field, std::string* text) {
    const std::uint8_t* b = nullptr;
    if (field < 1 || !Take(static_cast<std::size_t>(field), &b)) {
        failed = true;
        return false;
    }
    // The whole field is consumed whatever the length byte says. In a field of 26 a length byte of
    // 40 is cut to 25, so the text cannot run into the next field.
    const int length = std::min<int>(b[0], field - 1);
    text->assign(reinterpret_cast<const char*>(b + 1), static_cast<std::size_t>(length));
    return true;
}

bool TByteReader::Skip(std::uint64_t n) {
    if (failed || !Has(n)) {
        failed = true;
        return false;
    }
    // The narrowing loses nothing, since Has showed that n is at most Remaining(), itself a
    // size_t.
    position += static_cast<std::size_t>(n);
    return true;
}

void TByteWriter::U8(std::uint8_t value) {
    bytes.push_back(value);
}

void TByteWriter::I16(std::int16_t value) {
    const auto v = static_cast<std::uint16_t>(value);
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    bytes.push_back(static_cast<std::uint8_t>(v));
}

void TByteWriter::I32(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

void TByteWriter::F32(float value) {
    U32(std::bit_cast<std::uint32_t>(value));
}

void TByteWriter::Text(int field, const std::string& text) {
    // Field must be at least 1, and at most 256 for the length to fit its byte. "AB" in a field of
    // 8 becomes the byte 2, the two letters and five zeros.
    const std::size_t length =
        std::min<std::size_t>(text.size(), static_cast<std::size_t>(field - 1));
    bytes.push_back(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    Zeros(static_cast<std::size_t>(field - 1) - length);
}

void TByteWriter::Zeros(std::size_t n) {
    bytes.insert(bytes.end(), n, 0);
}

void TByteWriter::PatchU32(std::size_t at, std::uint32_t value) {
    // The most significant byte goes first (k = 0 shifts by 24). The size test drops bytes beyond
    // the end, so a patch cannot lengthen the buffer.
    for (int k = 0; k < 4 && at + static_cast<std::size_t>(k) < bytes.size(); ++k) {
        bytes[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value >> (24 - 8 * k));
    }
}
