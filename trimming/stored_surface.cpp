// The stored-surface library over the registry.
#include "trimming/stored_surface.h"

#include <algorithm>
#include <cstring>

#include "design/design_state.h" // UpdateControlPointVisibility
#include "design/zero_point.h"
#include "foundation/alerts.h"
#include "foundation/registry.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/keys.h" // Beep

namespace {

// Keeps surfaces in numbered registry slots and moves them between the slots and the design. A
// StoredSurface record is the go-between: adding fills one from a design surface and stores it,
// inserting loads one and writes it onto a new surface, and deleting loads and stores records to
// shift slots down. A slot's name doubles as its in-use mark, an empty one meaning free, and
// counting relies on used slots running from 1 without gaps.
constexpr int kPointBytes = 40;

// Shifting instead of copying memory fixes the byte order whatever the machine: 0x0102 in two
// bytes becomes 02 01. Signed callers first cast to the unsigned type of the same width.
void PutLE(std::uint8_t* out, std::uint64_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) {
        out[k] = static_cast<std::uint8_t>(value >> (8 * k));
    }
}

std::uint64_t GetLE(const std::uint8_t* in, int bytes) {
    std::uint64_t value = 0;
    for (int k = 0; k < bytes; ++k) {
        // Widened before the shift, since shifting a 32-bit int by 32 or more is undefined.
        value |= static_cast<std::uint64_t>(in[k]) << (8 * k);
    }
    return value;
}

void PutDouble(std::uint8_t* out, double d) {
    std::uint64_t bits = 0;
    // Copies the bit pattern, so the value comes back exactly; a pointer cast would break the
    // aliasing rules.
    std::memcpy(&bits, &d, sizeof bits);
    PutLE(out, bits, 8);
}

double GetDouble(const std::uint8_t* in) {
    const std::uint64_t bits = GetLE(in, 8);
    double d = 0.0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Two 32-bit little-endian signed integers.
bool PutPair(const TRegistry& r, const char* name, std::int32_t a, std::int32_t b) {
    std::uint8_t bytes[8];
    PutLE(bytes, static_cast<std::uint32_t>(a), 4);
    PutLE(bytes + 4, static_cast<std::uint32_t>(b), 4);
    return r.PutBinary(name, bytes, 8) != 0;
}

bool GetPair(const TRegistry& r, const char* name, std::int32_t* a, std::int32_t* b) {
    std::uint8_t bytes[8];
    // On failure the outputs keep whatever the caller put in them.
    if (r.GetBinary(name, bytes, 8) == 0) {
        return false;
    }
    *a = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLE(bytes, 4)));
    *b = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLE(bytes + 4, 4)));
    return true;
}

// Both indices start at 0, so the last point of a 2 x 4 net is "1,3".
std::string PointName(int row, int column) {
    return std::to_string(row) + "," + std::to_string(column);
}

// Layout: x, y, z and w at 0, 8, 16 and 24, the two flag bytes at 32 and 33, the link group at 34.
// Bytes 36 to 39 stay zero from the memset. DecodePoint must use the same offsets.
void EncodePoint(const TControlPoint& p, std::uint8_t out[kPointBytes]) {
    std::memset(out, 0, kPointBytes);
    PutDouble(out, p.x);
    PutDouble(out + 8, p.y);
    PutDouble(out + 16, p.z);
    PutDouble(out + 24, p.w);
    out[32] = p.flags[0];
    out[33] = p.flags[1];
    PutLE(out + 34, static_cast<std::uint16_t>(p.linkGroup), 2);
}

void DecodePoint(const std::uint8_t in[kPointBytes], TControlPoint* p) {
    p->x = GetDouble(in);
    p->y = GetDouble(in + 8);
    p->z = GetDouble(in + 16);
    p->w = GetDouble(in + 24);
    p->flags[0] = in[32];
    p->flags[1] = in[33];
    p->linkGroup = static_cast<std::int16_t>(static_cast<std::uint16_t>(GetLE(in + 34, 2)));
}

// The net limits every surface of the kernel keeps to.
bool NetFits(std::int32_t lastRow, std::int32_t lastCol) {
    // The bounds are tested first, so the product is formed only from small, non-negative indices,
    // and in 64 bits.
    return lastRow >= 0 && lastCol >= 0 && lastRow <= kMaxControlIndex &&
           lastCol <= kMaxControlIndex &&
           (static_cast<long long>(lastRow) + 1) * (lastCol + 1) <= kMaxNetPoints;
}

void FillFromSurface(const TSurface& s, StoredSurface* record) {
    record->name = s.name;
    TControlRowArrayAssign(record->rows, s.net);
    record->lastRow = s.maxRow;
    record->lastCol = s.maxCol;
    record->uOrder = s.uOrder;
    record->vOrder = s.vOrder;
    record->symmetrical = s.symmetrical;
    record->normalPositive = s.normalPositive;
    record->colour = RGBColour16{s.colour.red, s.colour.green, s.colour.blue, 0, 0};
    record->transparency = s.transparency;
    record->surfaceType = s.type;
}

} // namespace

std::string LibrarySlotSection(int slot) {
    return "StoredSurfaces\\" + std::to_string(slot);
}

std::string LibraryPointsSection(int slot) {
    return LibrarySlotSection(slot) + "\\ControlPoints";
}

bool StoreLibrarySurface(int slot, StoredSurface& record) {
    const TRegistry r(LibrarySlotSection(slot));
    // An empty name would leave the slot looking free, so a substitute goes in. The caller's
    // record is changed too, which is why it is not const.
    if (record.name.empty()) {
        record.name = "Unnamed";
    }
    bool ok = r.PutString("SurfName", record.name) != 0;
    // `&& ok` stands last so that the write happens even after an earlier one failed; put first,
    // it would skip the rest.
    ok = PutPair(r, "PtLimit", record.lastRow, record.lastCol) && ok;
    ok = PutPair(r, "KVal", record.uOrder, record.vOrder) && ok;
    ok = r.PutInt("Symmetrical", static_cast<std::int16_t>(record.symmetrical)) != 0 && ok;
    ok = r.PutInt("NormalPositive", static_cast<std::int16_t>(record.normalPositive)) != 0 && ok;
    std::uint8_t colour[8] = {};
    PutLE(colour, record.colour.red, 2);
    PutLE(colour + 2, record.colour.green, 2);
    PutLE(colour + 4, record.colour.blue, 2);
    colour[6] = record.colour.mode;
    colour[7] = record.colour.pad;
    ok = r.PutBinary("SurfColor", colour, 8) != 0 && ok;
    ok = r.PutLong("Transparency", record.transparency) != 0 && ok;
    std::uint8_t type[4];
    PutLE(type, static_cast<std::uint32_t>(record.surfaceType), 4);
    ok = r.PutBinary("SurfType", type, 4) != 0 && ok;

    const TRegistry points(LibraryPointsSection(slot));
    // lastRow and lastCol are inclusive. Points left by a larger earlier net are not removed here;
    // loading ignores them because it reads only as far as PtLimit.
    for (int i = 0; i <= record.lastRow; ++i) {
        for (int j = 0; j <= record.lastCol; ++j) {
            std::uint8_t bytes[kPointBytes];
            EncodePoint(NetPoint(record.rows, i, j), bytes);
            ok = points.PutBinary(PointName(i, j), bytes, kPointBytes) != 0 && ok;
        }
    }
    return ok;
}

bool GetLibrarySurfaceName(int slot, std::string* name) {
    *name = TRegistry(LibrarySlotSection(slot)).GetString("SurfName", "");
    return !name->empty();
}

bool LoadLibrarySurface(int slot, StoredSurface* record) {
    const TRegistry r(LibrarySlotSection(slot));
    std::int32_t lastRow = 0, lastCol = 0, uOrder = 0, vOrder = 0;
    std::uint8_t colour[8], type[4];
    const bool haveLimit = GetPair(r, "PtLimit", &lastRow, &lastCol);
    const bool haveOrders = GetPair(r, "KVal", &uOrder, &vOrder);
    const bool haveColour = r.GetBinary("SurfColor", colour, 8) != 0;
    const bool haveType = r.GetBinary("SurfType", type, 4) != 0;
    const auto surfaceType = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLE(type, 4)));
    // Rejects an impossible net or type before the record is touched. Later failures can leave the
    // record partly filled, so a caller should use it only after true.
    if ((haveLimit && !NetFits(lastRow, lastCol)) ||
        (haveType && (surfaceType < surface_type::bSpline || surfaceType > surface_type::conic))) {
        return false;
    }
    record->name = r.GetString("SurfName", "");
    record->symmetrical = r.GetShort("Symmetrical", 1);
    record->normalPositive = r.GetShort("NormalPositive", 0);
    record->transparency = r.GetLong("Transparency", 0);
    // A value missing from the registry leaves the record's own field as it was, though the load
    // as a whole then reports failure below.
    if (haveLimit) {
        record->lastRow = lastRow;
        record->lastCol = lastCol;
    }
    if (haveOrders) {
        record->uOrder = uOrder;
        record->vOrder = vOrder;
    }
    if (haveColour) {
        record->colour =
            RGBColour16{static_cast<std::uint16_t>(GetLE(colour, 2)),
                        static_cast<std::uint16_t>(GetLE(colour + 2, 2)),
                        static_cast<std::uint16_t>(GetLE(colour + 4, 2)), colour[6], colour[7]};
    }
    if (haveType) {
        record->surfaceType = surfaceType;
    }
    if (!(haveLimit && haveOrders && haveColour && haveType)) {
        return false;
    }
    // An order cannot exceed the number of points in its direction: order 4 with lastRow 1 becomes
    // 2. NetFits has ensured lastRow and lastCol are at least 0, so the clamp range is valid.
    record->uOrder = std::clamp(record->uOrder, 1, record->lastRow + 1);
    record->vOrder = std::clamp(record->vOrder, 1, record->lastCol + 1);
    if (SizeControlRowArray(record->rows, lastRow, lastCol) == 0) {
        return false;
    }
    const TRegistry points(LibraryPointsSection(slot));
    bool ok = true;
    for (int i = 0; i <= lastRow; ++i) {
        for (int j = 0; j <= lastCol; ++j) {
            std::uint8_t bytes[kPointBytes];
            // A missing point makes the result false, but the remaining points are still read.
            if (points.GetBinary(PointName(i, j), bytes, kPointBytes) == 0) {
                ok = false;
                continue;
            }
            DecodePoint(bytes, &NetPoint(record->rows, i, j));
        }
    }
    return ok;
}

int CountLibrarySurfaces() {
    int count = 0;
    std::string name;
    // Stops at the first free slot: with 1, 2 and 4 in use the count is 2.
    while (GetLibrarySurfaceName(count + 1, &name)) {
        ++count;
    }
    return count;
}

int AddSurfaceToLibrary(int surface) {
    const TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return 0;
    }
    int chosen = 0;
    // Slots are searched upward until one is free or its name matches. Answering No to overwriting
    // moves on to the next slot, and a further match asks again; an answer other than Yes or No
    // gives up with nothing stored.
    for (int slot = 1; slot <= kMaxAddedLibrarySlot && chosen == 0; ++slot) {
        std::string name;
        if (!GetLibrarySurfaceName(slot, &name)) {
            chosen = slot;
        } else if (name == s->name) {
            const int answer = AlertFromListWithParams(145, kOverwriteLibraryItem, s->name, "", "",
                                                       "", kAlertYesNoCancel, kAlertQuestion);
            if (answer == kAlertAnswerYes) {
                chosen = slot;
            } else if (answer != kAlertAnswerNo) {
                return 0;
            }
        }
    }
    // Reached when every slot up to the limit is in use and none was chosen for overwriting.
    if (chosen == 0) {
        platform::Beep();
        return 0;
    }
    StoredSurface record;
    FillFromSurface(*s, &record);
    StoreLibrarySurface(chosen, record);
    return 1;
}

bool CopyLibrarySlot(int from, int to) {
    StoredSurface record;
    // The store runs only after a complete load, so an unreadable source leaves the target as it
    // was.
    return LoadLibrarySurface(from, &record) && StoreLibrarySurface(to, record);
}

void DeleteLibrarySurface(int slot) {
    const int count = CountLibrarySurfaces();
    if (slot < 1 || slot > count) {
        return;
    }
    // Going upward, a slot is read before the next step overwrites it. With 5 in use, deleting 2
    // copies 3 to 2, 4 to 3 and 5 to 4.
    for (int c = slot + 1; c <= count; ++c) {
        CopyLibrarySlot(c, c - 1);
    }
    // Clearing the name is enough to free the last slot; its other values stay behind until the
    // slot is stored again.
    TRegistry(LibrarySlotSection(count)).PutString("SurfName", "");
}

bool RenameLibrarySurface(int slot, const std::string& name) {
    // An empty name would free the slot and hide the ones after it from the count.
    if (slot < 1 || slot > CountLibrarySurfaces() || name.empty()) {
        return false;
    }
    return TRegistry(LibrarySlotSection(slot)).PutString("SurfName", name) != 0;
}

bool ApplyLibrarySurface(int slot, int surface) {
    TSurface* s = GetSurface(surface);
    StoredSurface record;
    // The load comes before the resize, so a slot that cannot be read leaves the surface
    // unchanged.
    if (s == nullptr || !LoadLibrarySurface(slot, &record) ||
        SetControlNetSize(*s, record.lastRow, record.lastCol) == 0) {
        return false;
    }
    for (int i = 0; i <= record.lastRow; ++i) {
        for (int j = 0; j <= record.lastCol; ++j) {
            SurfaceNetPoint(*s, i, j) = NetPoint(record.rows, i, j);
        }
    }
    s->name = record.name;
    s->uOrder = record.uOrder;
    s->vOrder = record.vOrder;
    s->symmetrical = record.symmetrical;
    s->normalPositive = record.normalPositive;
    // The record's mode and pad bytes have no place in the surface colour and are dropped.
    s->colour = TSurfaceColour{record.colour.red, record.colour.green, record.colour.blue, 0};
    s->transparency = record.transparency;
    s->type = record.surfaceType;
    return true;
}

int InsertLibrarySurface(int slot) {
    if (AddSurface() == 0) {
        return 0;
    }
    const int surface = GetCurrentSurface();
    // The surface had to exist before the slot could be applied to it, so a failed load or resize
    // removes it again.
    if (!ApplyLibrarySurface(slot, surface)) {
        DeleteSurface(surface);
        return 0;
    }
    UpdateControlPointVisibility(surface);
    // A count of 1 means the design was empty before this insert, so the new surface sets the zero
    // point; later inserts leave it alone.
    if (SurfaceCount() == 1) {
        ReleaseZeroPointAxes(true, true, true);
        RecomputeZeroPoint();
        const Point3D zero = GetZeroPoint();
        SetZeroPoint(zero.x, zero.y, zero.z);
    }
    return 1;
}
