// For the layer's own sources: the records behind drawing-object handles.
#pragma once

#include "platform/draw_objects.h"
#include "platform/logical_font.h"
#include "platform/spans.h"

#include <vector>

namespace platform {

struct PenRecord {
    std::int32_t style = kPenSolid;
    std::int32_t width = 1;
    double exactWidth = 0.0; // the width with its fraction, pixels; 0: width
    Colour colour = 0;
    bool geometric = false;
    bool insideFrame = false;
    bool patterned = false; // drawn in pattern, not colour
    Pattern pattern{};
};

struct BrushRecord {
    enum Kind { kSolid, kHollow, kHatch, kPattern } kind = kSolid;
    Colour colour = 0;
    Pattern pattern{}; // kPattern: the pattern; kHatch: 1 bits are hatch lines
};

// Pixels as 0xFFRRGGBB words, rows top-down; a monochrome bitmap holds black and white only.
// A device-independent bitmap also keeps the bit count of its image (0 for other bitmaps) and
// its colour table (0x00RRGGBB words) when that has up to 8 bits.
struct BitmapRecord {
    int width = 0;
    int height = 0;
    bool monochrome = false;
    std::vector<std::uint32_t> pixels;
    int dibBitCount = 0;
    std::vector<std::uint32_t> colourTable;
};

struct ObjectRecord {
    ObjectKind kind = ObjectKind::kNone;
    bool stock = false;
    int selections = 0; // devices that have it selected
    PenRecord pen;
    BrushRecord brush;
    LogicalFont font;
    SpanSet region;
    BitmapRecord bitmap;
    std::vector<std::uint32_t> palette; // entries 0xFFBBGGRR: flags on top
};

ObjectRecord* FindObject(ObjectHandle object); // null for an unknown or deleted handle
ObjectRecord* FindObject(ObjectHandle object, ObjectKind kind); // null for another kind too
ObjectHandle AddObject(ObjectRecord record);
// The stock number of a stock object's handle, -1 for any other handle.
std::int32_t StockNumberOf(ObjectHandle object);

} // namespace platform
