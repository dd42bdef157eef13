// Drawing objects: pens, brushes, fonts and regions as handles into the layer's table, the
// stock objects, and owning wrappers. Only standard types cross this header.
//
// A handle stays valid until deleted. Deleting an object that a device has selected is
// refused; an unknown or deleted handle is refused by every call, never dereferenced.
// Stock objects are never deleted (deleting one answers true and keeps it).
#pragma once

#include <array>
#include <cstdint>

#include "platform/draw_types.h"

namespace platform {

// 8x8 one-bit pattern: eight rows, top first, the most significant bit the leftmost pixel.
// Drawn with the device's text colour for 0 bits and its back colour for 1 bits, both taken
// at the moment of drawing, anchored at the device origin (moved by the brush origin).
using Pattern = std::array<std::uint8_t, 8>;

enum class ObjectKind { kNone, kPen, kBrush, kFont, kRegion, kBitmap, kPalette };

// Cosmetic pen styles. At width 1 a dash is 5 pixels on and 3 off, a dot 1 on and 1 off;
// gaps take the back colour when the background mode is opaque.
enum PenStyle : std::int32_t {
    kPenSolid = 0,
    kPenDash = 1,
    kPenDot = 2,
    kPenNull = 5,
};

enum HatchStyle : std::int32_t {
    kHatchHorizontal = 0,
    kHatchVertical = 1,
    kHatchForwardDiagonal = 2, // top left to bottom right
    kHatchBackwardDiagonal = 3,
    kHatchCross = 4,
    kHatchDiagonalCross = 5,
};

enum StockObject : std::int32_t {
    kStockWhiteBrush = 0,
    kStockLightGreyBrush = 1,
    kStockGreyBrush = 2,
    kStockDarkGreyBrush = 3,
    kStockBlackBrush = 4,
    kStockHollowBrush = 5,
    kStockWhitePen = 6,
    kStockBlackPen = 7,
    kStockNullPen = 8,
    kStockFixedAnsiFont = 11,
    kStockVariableAnsiFont = 12,
    kStockSystemFont = 13,
    kStockDefaultGuiFont = 17,
};

// A cosmetic pen; its colour is fixed here. Width 0 or 1 is one pixel; a solid pen wider than
// 1 is centred on the figure's outline with round ends and joins, and a dashed or dotted pen
// is always one pixel wide. 0 for an unknown style or a negative width.
ObjectHandle CreatePen(std::int32_t style, std::int32_t width, Colour colour);
// A solid pen width pixels wide, its fraction kept for the outputs that draw one (a picture's
// vectors: SVG, PDF) and its whole pixels, at least 1, for the rest; 0 for a width that is not
// a finite number above 0.
ObjectHandle CreateExactPen(double width, Colour colour);
// A geometric pen: mitre joins, square ends, inside-frame (closed figures stay inside their
// rectangle), drawn in the colour or, given a pattern, in the pattern. 0 for width < 1.
ObjectHandle CreateGeometricPen(std::int32_t width, bool insideFrame, const Pattern* pattern,
                                Colour colour);
ObjectHandle CreateSolidBrush(Colour colour);
// Hatch lines in the colour; between them the back colour when the background is opaque.
// 0 for an unknown hatch.
ObjectHandle CreateHatchBrush(std::int32_t hatch, Colour colour);
ObjectHandle CreatePatternBrush(const Pattern& pattern);
ObjectHandle GetStockObject(std::int32_t stock); // 0 for an unknown number

// False for an unknown, deleted or selected object.
bool DeleteObject(ObjectHandle object);
ObjectKind KindOfObject(ObjectHandle object); // kNone for an unknown or deleted handle

// Owns one object and deletes it when destroyed (a refused delete leaves it in the table).
class OwnedObject {
public:
    OwnedObject() = default;
    explicit OwnedObject(ObjectHandle object) : handle(object) {}
    ~OwnedObject() { Reset(); }
    OwnedObject(OwnedObject&& other) noexcept : handle(other.Release()) {}
    OwnedObject& operator=(OwnedObject&& other) noexcept {
        if (this != &other) {
            Reset(other.Release());
        }
        return *this;
    }
    OwnedObject(const OwnedObject&) = delete;
    OwnedObject& operator=(const OwnedObject&) = delete;

    ObjectHandle Get() const { return handle; }
    explicit operator bool() const { return handle != 0; }
    ObjectHandle Release() {
        const ObjectHandle h = handle;
        handle = 0;
        return h;
    }
    void Reset(ObjectHandle object = 0) {
        if (handle != 0) {
            DeleteObject(handle);
        }
        handle = object;
    }

private:
    ObjectHandle handle = 0;
};

struct Pen : OwnedObject {
    Pen(std::int32_t style, std::int32_t width, Colour colour)
        : OwnedObject(CreatePen(style, width, colour)) {}
};

struct Brush : OwnedObject {
    explicit Brush(Colour colour) : OwnedObject(CreateSolidBrush(colour)) {}
    explicit Brush(const Pattern& pattern) : OwnedObject(CreatePatternBrush(pattern)) {}
};

} // namespace platform
