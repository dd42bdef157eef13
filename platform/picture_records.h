// For the layer's own sources: reading the records of a picture's checked bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/draw_types.h"
#include "platform/picture.h"

namespace platform::picture_io {

inline std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::int32_t ReadI32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(ReadU32(p));
}
inline std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// A payload read field by field; the reader has checked its size first.
class Fields {
public:
    Fields(const std::uint8_t* data, std::size_t size) : p(data), end(data + size) {}
    std::int32_t I() {
        const std::int32_t v = ReadI32(p);
        p += 4;
        return v;
    }
    std::uint32_t U() {
        const std::uint32_t v = ReadU32(p);
        p += 4;
        return v;
    }
    Rect R() {
        Rect r;
        r.left = I();
        r.top = I();
        r.right = I();
        r.bottom = I();
        return r;
    }
    Point P() {
        Point q;
        q.x = I();
        q.y = I();
        return q;
    }
    const std::uint8_t* Here() const { return p; }
    void Skip(std::size_t n) { p += n; }
    std::size_t Left() const { return static_cast<std::size_t>(end - p); }

private:
    const std::uint8_t* p;
    const std::uint8_t* end;
};

// The pen record: its exact width (kExactWidthUnits to the pixel) after the pattern; the
// first form, without it, is still read.
inline constexpr std::size_t kPenRecordSize = 32;
inline constexpr std::size_t kShortPenRecordSize = 28;
inline constexpr double kExactWidthUnits = 1024.0;

// The exact width of a pen record whose fields are read up to it; 0 for the first form or a
// width that is not above 0.
inline double ExactPenWidth(Fields& f) {
    if (f.Left() < 4) {
        return 0.0;
    }
    const std::int32_t units = f.I();
    return units > 0 ? units / kExactWidthUnits : 0.0;
}

// Walks the records of checked bytes.
template <typename Visit> void ForEachRecord(const std::vector<std::uint8_t>& bytes, Visit visit) {
    const std::size_t description = ReadU32(bytes.data() + 56);
    std::size_t at = kPictureHeaderSize + description;
    while (at + 8 <= bytes.size()) {
        const std::uint16_t type = ReadU16(bytes.data() + at);
        const std::size_t size = ReadU32(bytes.data() + at + 4);
        visit(type, bytes.data() + at + 8, size);
        at += 8 + size;
    }
}

} // namespace platform::picture_io
