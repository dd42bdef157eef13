// The table of drawing objects and the stock objects.
#include "platform/draw_objects.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/bitmap.h"
#include "platform/object_table.h"

namespace platform {
namespace {

// Keeps the drawing objects in one table that maps handles to records and is shared by all the
// functions here. The Create functions check their arguments, fill in a record and pass it to
// AddObject, which gives out the handle; the FindObject functions lead back from handle to record.
// Stock objects are entered when the table is first used and sit at low handles, while created
// ones start at 0x100. DeleteObject removes a created object once no selection is counted on it,
// which ends the life of pointers to its record.
struct Table {
    std::unordered_map<ObjectHandle, ObjectRecord> records;
    ObjectHandle next = 0x100; // handles below are stock objects
};

ObjectRecord MakeStockBrush(BrushRecord::Kind kind, Colour colour) {
    ObjectRecord r;
    r.kind = ObjectKind::kBrush;
    r.stock = true;
    r.brush.kind = kind;
    r.brush.colour = colour;
    return r;
}

// The width is left at the record's default.
ObjectRecord MakeStockPen(std::int32_t style, Colour colour) {
    ObjectRecord r;
    r.kind = ObjectKind::kPen;
    r.stock = true;
    r.pen.style = style;
    r.pen.colour = colour;
    return r;
}

ObjectRecord MakeStockFont(const char* face, std::int32_t height, std::uint8_t pitchAndFamily) {
    ObjectRecord r;
    r.kind = ObjectKind::kFont;
    r.stock = true;
    r.font.height = height;
    r.font.weight = 400;
    r.font.pitchAndFamily = pitchAndFamily;
    // Stops one short of the array's size, so a long face name is cut and the last element is not
    // overwritten.
    for (std::size_t i = 0; face[i] != '\0' && i + 1 < r.font.faceName.size(); ++i) {
        r.font.faceName[i] = face[i];
    }
    return r;
}

// Stock handles are the stock number plus one.
ObjectHandle StockHandle(std::int32_t stock) {
    // The shift by one keeps handle 0 free to mean no object: stock number 0 has handle 1, and
    // number 17 has handle 18.
    return static_cast<ObjectHandle>(stock + 1);
}

Table& TheTable() {
    // Built on the first call, so other static objects may use the table during start-up whatever
    // the order of initialisation.
    static Table table = [] {
        Table t;
        t.records[StockHandle(kStockWhiteBrush)] =
            MakeStockBrush(BrushRecord::kSolid, MakeColour(255, 255, 255));
        t.records[StockHandle(kStockLightGreyBrush)] =
            MakeStockBrush(BrushRecord::kSolid, MakeColour(192, 192, 192));
        t.records[StockHandle(kStockGreyBrush)] =
            MakeStockBrush(BrushRecord::kSolid, MakeColour(128, 128, 128));
        t.records[StockHandle(kStockDarkGreyBrush)] =
            MakeStockBrush(BrushRecord::kSolid, MakeColour(64, 64, 64));
        t.records[StockHandle(kStockBlackBrush)] = MakeStockBrush(BrushRecord::kSolid, 0);
        t.records[StockHandle(kStockHollowBrush)] = MakeStockBrush(BrushRecord::kHollow, 0);
        t.records[StockHandle(kStockWhitePen)] = MakeStockPen(kPenSolid, MakeColour(255, 255, 255));
        t.records[StockHandle(kStockBlackPen)] = MakeStockPen(kPenSolid, 0);
        t.records[StockHandle(kStockNullPen)] = MakeStockPen(kPenNull, 0);
        // Heights are character heights in pixels at 96 dots per inch.
        t.records[StockHandle(kStockFixedAnsiFont)] = MakeStockFont("Courier New", -13, 0x31);
        t.records[StockHandle(kStockVariableAnsiFont)] = MakeStockFont("Arial", -13, 0x22);
        t.records[StockHandle(kStockSystemFont)] = MakeStockFont("System", -16, 0x22);
        t.records[StockHandle(kStockDefaultGuiFont)] = MakeStockFont("Arial", -11, 0x22);
        ObjectRecord pixel;
        pixel.kind = ObjectKind::kBitmap;
        pixel.stock = true;
        // One white pixel, monochrome, with bit count 0 and no colour table, so IsDibSection is
        // false for it.
        pixel.bitmap = {1, 1, true, {0xFFFFFFFFu}, 0, {}};
        t.records[StockHandle(kStockDefaultBitmap)] = std::move(pixel);
        return t;
    }();
    return table;
}

Pattern HatchPattern(std::int32_t hatch) {
    Pattern p{};
    for (int i = 0; i < 8; ++i) {
        // Just the top row is filled, so tiling the pattern gives one line every 8 pixels; the
        // vertical line likewise takes the leftmost bit of each row.
        const std::uint8_t horizontal = i == 0 ? 0xFF : 0x00;
        const std::uint8_t vertical = 0x80;
        // The set bit moves one pixel right per row, from 0x80 in row 0 to 0x01 in row 7. The
        // backward diagonal is its mirror image.
        const std::uint8_t forward = static_cast<std::uint8_t>(0x80 >> i);
        const std::uint8_t backward = static_cast<std::uint8_t>(0x01 << i);
        switch (hatch) {
        case kHatchHorizontal:
            p[i] = horizontal;
            break;
        case kHatchVertical:
            p[i] = vertical;
            break;
        case kHatchForwardDiagonal:
            p[i] = forward;
            break;
        case kHatchBackwardDiagonal:
            p[i] = backward;
            break;
        case kHatchCross:
            p[i] = horizontal | vertical;
            break;
        default:
            // Serves the diagonal cross; CreateHatchBrush lets no unknown hatch get this far. Row
            // 3 is 0x10 | 0x08 = 0x18.
            p[i] = forward | backward;
            break;
        }
    }
    return p;
}

} // namespace

// The pointer survives the adding of other objects, since unordered_map does not move its
// elements, but ends with the erase in DeleteObject.
ObjectRecord* FindObject(ObjectHandle object) {
    Table& t = TheTable();
    auto it = t.records.find(object);
    return it == t.records.end() ? nullptr : &it->second;
}

// Treats an object of another kind as unknown, so a pen's handle passed where a bitmap is wanted
// gives null.
ObjectRecord* FindObject(ObjectHandle object, ObjectKind kind) {
    ObjectRecord* r = FindObject(object);
    return r != nullptr && r->kind == kind ? r : nullptr;
}

ObjectHandle AddObject(ObjectRecord record) {
    Table& t = TheTable();
    // Handles count upwards and are not reused at once after a delete. When the counter wraps
    // round to 0 it restarts at 0x100, past the stock handles, and steps over those still in use.
    while (t.next == 0 || t.records.count(t.next) != 0) {
        t.next = t.next < 0x100 ? 0x100 : t.next + 1;
    }
    const ObjectHandle h = t.next++;
    // Cleared whatever the passed record says, so a record copied from a stock or selected object
    // still becomes one that can be deleted.
    record.stock = false;
    record.selections = 0;
    t.records.emplace(h, std::move(record));
    return h;
}

// Undoes StockHandle. The answer is -1 for a created object as well as for an unknown handle.
std::int32_t StockNumberOf(ObjectHandle object) {
    const ObjectRecord* r = FindObject(object);
    return r != nullptr && r->stock ? static_cast<std::int32_t>(object) - 1 : -1;
}

ObjectHandle CreatePen(std::int32_t style, std::int32_t width, Colour colour) {
    if ((style != kPenSolid && style != kPenDash && style != kPenDot && style != kPenNull) ||
        width < 0) {
        return 0;
    }
    ObjectRecord r;
    r.kind = ObjectKind::kPen;
    r.pen.style = style;
    // Just the solid style keeps its width: solid with 0 becomes 1, and a dashed pen asked for at
    // 5 is stored as 1.
    r.pen.width = (style == kPenSolid) ? std::max(width, 1) : 1;
    r.pen.colour = colour;
    return AddObject(std::move(r));
}

ObjectHandle CreateExactPen(double width, Colour colour) {
    // The second test is written as a negation so that it would refuse a NaN by itself; isfinite
    // also rules out infinity.
    if (!std::isfinite(width) || !(width > 0.0)) {
        return 0;
    }
    // The cap keeps the rounded width well inside 32 bits.
    width = std::min(width, 1e6);
    ObjectRecord r;
    r.kind = ObjectKind::kPen;
    r.pen.style = kPenSolid;
    // A width of 2.4 is stored as 2 with 2.4 beside it; 0.3 rounds to 0 and is raised to 1.
    r.pen.width = std::max(1, static_cast<std::int32_t>(std::lround(width)));
    r.pen.exactWidth = width;
    r.pen.colour = colour;
    return AddObject(std::move(r));
}

ObjectHandle CreateGeometricPen(std::int32_t width, bool insideFrame, const Pattern* pattern,
                                Colour colour) {
    if (width < 1) {
        return 0;
    }
    ObjectRecord r;
    r.kind = ObjectKind::kPen;
    r.pen.style = kPenSolid;
    r.pen.width = width;
    r.pen.colour = colour;
    r.pen.geometric = true;
    r.pen.insideFrame = insideFrame;
    if (pattern != nullptr) {
        r.pen.patterned = true;
        // The pattern is copied, so the caller's need not outlive the call.
        r.pen.pattern = *pattern;
    }
    return AddObject(std::move(r));
}

ObjectHandle CreateSolidBrush(Colour colour) {
    ObjectRecord r;
    r.kind = ObjectKind::kBrush;
    r.brush.kind = BrushRecord::kSolid;
    r.brush.colour = colour;
    return AddObject(std::move(r));
}

ObjectHandle CreateHatchBrush(std::int32_t hatch, Colour colour) {
    // The two ends suffice as a test because the hatch values run from 0 to 5 without a gap.
    if (hatch < kHatchHorizontal || hatch > kHatchDiagonalCross) {
        return 0;
    }
    ObjectRecord r;
    r.kind = ObjectKind::kBrush;
    r.brush.kind = BrushRecord::kHatch;
    r.brush.colour = colour;
    r.brush.pattern = HatchPattern(hatch);
    return AddObject(std::move(r));
}

ObjectHandle CreatePatternBrush(const Pattern& pattern) {
    ObjectRecord r;
    r.kind = ObjectKind::kBrush;
    r.brush.kind = BrushRecord::kPattern;
    r.brush.pattern = pattern;
    return AddObject(std::move(r));
}

ObjectHandle GetStockObject(std::int32_t stock) {
    const ObjectHandle h = StockHandle(stock);
    // The sign is tested before the table is searched, and a number with no record gives 0.
    return stock >= 0 && FindObject(h) != nullptr ? h : 0;
}

bool DeleteObject(ObjectHandle object) {
    ObjectRecord* r = FindObject(object);
    if (r == nullptr) {
        return false;
    }
    // Tested before the selection count, so deleting a stock object answers true even while a
    // device has it selected.
    if (r->stock) {
        return true;
    }
    // The record must stay while a selection is counted on it, so the caller has to deselect the
    // object first and then delete it.
    if (r->selections > 0) {
        return false;
    }
    // Pointers obtained from FindObject for this handle are invalid from here on.
    TheTable().records.erase(object);
    return true;
}

ObjectKind KindOfObject(ObjectHandle object) {
    const ObjectRecord* r = FindObject(object);
    return r == nullptr ? ObjectKind::kNone : r->kind;
}

} // namespace platform
