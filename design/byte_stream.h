// Big-endian reading from a byte buffer that refuses to run past its end, and big-endian
// writing into a growing buffer: the layer under the design file's parser and writer. Floats
// are IEEE singles in the byte order of a long; the reader refuses one that is not finite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TByteReader {
public:
    TByteReader(const std::uint8_t* bytes, std::size_t byteCount) : data(bytes), size(byteCount) {}

    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return size - position; }
    // At least n more bytes (n may be any 64-bit count).
    bool Has(std::uint64_t n) const { return n <= Remaining(); }
    // Once a read failed, every later read fails too.
    bool Failed() const { return failed; }
    void Fail() { failed = true; }

    bool U8(std::uint8_t* value);
    bool I8(std::int32_t* value);   // a signed char, widened
    bool Flag(std::int32_t* value); // 1 for any non-zero byte
    bool I16(std::int16_t* value);
    bool U16(std::uint16_t* value);
    bool I32(std::int32_t* value);
    bool U32(std::uint32_t* value);
    bool F32(float* value); // false for NaN and infinity
    // A text field of `field` bytes: a length byte clamped to field - 1, then field - 1 bytes.
    bool Text(int field, std::string* text);
    bool Skip(std::uint64_t n);

private:
    bool Take(std::size_t n, const std::uint8_t** bytes);

    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
    bool failed = false;
};

class TByteWriter {
public:
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::size_t Position() const { return bytes.size(); }

    void U8(std::uint8_t value);
    void I16(std::int16_t value);
    void U16(std::uint16_t value) { I16(static_cast<std::int16_t>(value)); }
    void I32(std::int32_t value);
    void U32(std::uint32_t value) { I32(static_cast<std::int32_t>(value)); }
    void F32(float value);
    // A length byte (the text cut to field - 1 bytes), the text, zero padding.
    void Text(int field, const std::string& text);
    void Zeros(std::size_t n);
    // Overwrites the 4 bytes at `at` (written before) with value.
    void PatchU32(std::size_t at, std::uint32_t value);

private:
    std::vector<std::uint8_t> bytes;
};
