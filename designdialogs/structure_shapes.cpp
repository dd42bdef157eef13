/*
 * Holds each shape as an outline plus three parallel cutout arrays (curve, id, name) with 1-based
 * indexes, and moves it to and from the library file. Write and WriteExtra put out the fields in
 * the order Read and ReadExtra take them, so a change of layout has to touch both sides. Shapes
 * and cutouts draw their ids from one process-wide mark, which reading raises as well. File
 * results pass through one status in which damage, once noted, stays.
 */
#include "designdialogs/structure_shapes.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "design/design_writer.h" // ReadCurvePoints, WriteCurvePoints
#include "drawing/graphics_port.h"
#include "foundation/file.h"
#include "foundation/string_list.h"
#include "foundation/toolbox.h"
#include "geometry/curve_ops.h"
#include "views/view3d.h"

namespace {

// The highest id handed out or noted so far, 0 for none; the id functions below share it.
std::uint32_t& LastStructureId() {
    static std::uint32_t last = 0;
    return last;
}

// Status of the last call, kept when a previous call found damage.
void Note(int* status, int result) {
    if (*status != kStructureDamaged) {
        *status = result;
    }
}

// Takes the curve by non-const reference because drawing also stores each point's pen position in
// it when withViewPos is set.
void DrawCurve(TCurve& curve) {
    for (int k = 1; k <= curve.count; ++k) {
        const TCurvePoint& p = CurvePointAt(curve, k);
        // A line needs the segment flag on this point and inRegion on the one before; otherwise
        // the pen jumps, so one curve can hold separate pieces. Testing k > 1 first keeps point 0
        // from being read.
        const bool joined = k > 1 && HasCurvePointFlag(p, curve_flag::segment) &&
                            HasCurvePointFlag(CurvePointAt(curve, k - 1), curve_flag::inRegion);
        if (joined) {
            LineTo3D(p.y, p.z, 0.0);
        } else {
            MoveTo3D(p.y, p.z, 0.0);
        }
        if (curve.withViewPos != 0) {
            platform::Point pen;
            GetPenPosition(&pen);
            CurveViewPosAAt(curve, k) = LongPair{pen.x, pen.y};
        }
    }
}

// A point count, its records and the curve; false (status damaged) for a count above the
// limit or beyond the bytes left.
bool ReadPoints(TFile& file, std::int32_t count, TCurve& curve, int* status) {
    // The tests run left to right, so no point is read until the count fits. A point takes 18
    // bytes: 9999 points need 179982 bytes left in the file.
    if (count < 0 || count > kMaxShapePoints ||
        static_cast<std::uint64_t>(count) * 18 > file.BytesLeft() ||
        ReadCurvePoints(file, curve, count, false) == 0) {
        *status = kStructureDamaged;
        return false;
    }
    return true;
}

void WritePoints(TFile& file, const TCurve& curve, int* status) {
    // The count goes out as 16 unsigned bits widened to a long, the width Read takes with
    // ReadLong.
    Note(status, file.WriteLong(static_cast<std::uint16_t>(curve.count)));
    if (WriteCurvePoints(file, curve, false) == 0) {
        SysBeep(1);
        Note(status, 1);
    }
}

} // namespace

std::int32_t& ShapeCounter() {
    static std::int32_t counter = 0;
    return counter;
}

std::uint32_t NewStructureId() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // Keeping 32 bits makes the clock value start over about every 49.7 days, so it can fall below
    // the last id. With last = 5000, a clock value of 4200 gives 5001; two calls in one
    // millisecond give consecutive ids.
    std::uint32_t id = static_cast<std::uint32_t>(ms);
    std::uint32_t& last = LastStructureId();
    if (id <= last) {
        id = last + 1;
    }
    // Reached only when last was 0xFFFFFFFF and adding one wrapped to 0.
    if (id == 0) {
        id = 1;
    }
    last = id;
    return id;
}

void NoteStructureId(std::uint32_t id) {
    // Taking the larger value keeps a low id read from a file from pulling the mark back.
    LastStructureId() = std::max(LastStructureId(), id);
}

void ResetStructureIds() {
    LastStructureId() = 0;
}

bool ReadStructureName(TFile& file, std::string* text, int* status) {
    std::uint8_t length = 0;
    Note(status, file.ReadByte(&length));
    if (*status != 0) {
        return false;
    }
    if (length > 31) {
        *status = kStructureDamaged;
        return false;
    }
    // Steps back over the length byte just tested, because ReadStr31 reads the field from its
    // length byte on.
    file.SetPosition(3, -1);
    Note(status, file.ReadStr31(text));
    return *status == 0;
}

// Runs also for a shape that Read fills afterwards: the name and id are then replaced, but the
// counter and the id mark stay raised. A copied shape skips this and shares its source's id.
Shape::Shape() : id(NewStructureId()) {
    ++ShapeCounter();
    name = GetIndString(5600, 6) + std::to_string(ShapeCounter());
    ClearCurve(outline);
}

void Shape::DrawOutline() {
    DrawCurve(outline);
}

void Shape::DrawCutout(int i) {
    DrawCurve(cutoutCurves.At(i));
}

void Shape::SetOutline(const TCurve& curve) {
    ClearCurveKeepFlags(outline);
    CopyCurve(outline, curve);
}

// The ids lie in an array of pointer-sized integers; the casts here and in SetCutoutId bring the
// 32 bits back unchanged.
std::uint32_t Shape::GetCutoutId(int i) const {
    return static_cast<std::uint32_t>(cutoutIds.At(i));
}

void Shape::SetCutoutId(int i, std::uint32_t value) {
    cutoutIds.At(i) = static_cast<std::intptr_t>(value);
}

void Shape::SetCutoutCurve(int i, const TCurve& curve) {
    ClearCurveKeepFlags(cutoutCurves.At(i));
    CopyCurve(cutoutCurves.At(i), curve);
}

// Grows the three arrays together, so one index always means one cutout. The number in the name is
// the position at the time of adding; RemoveCutout does not renumber.
int Shape::AddCutout() {
    const int n = ++cutoutCount;
    cutoutCurves.SetSize(n, 15);
    ClearCurve(cutoutCurves.At(n));
    cutoutIds.SetSize(n, 15);
    cutoutIds.At(n) = static_cast<std::intptr_t>(NewStructureId());
    cutoutNames.SetSize(n, 15);
    cutoutNames.At(n) = GetIndString(5600, 7) + std::to_string(n);
    return 1;
}

void Shape::RemoveCutout(int i) {
    ClearCurveKeepFlags(cutoutCurves.At(i));
    // Closes the gap before the arrays shrink: with 4 cutouts, removing 2 moves 3 to 2 and 4 to 3,
    // then drops entry 4. The loop needs the old count, so the decrement follows it.
    for (int j = i; j < cutoutCount; ++j) {
        AssignCurve(cutoutCurves.At(j), cutoutCurves.At(j + 1));
        cutoutIds.At(j) = cutoutIds.At(j + 1);
        cutoutNames.At(j) = cutoutNames.At(j + 1);
    }
    --cutoutCount;
    cutoutCurves.SetSize(cutoutCount);
    cutoutIds.SetSize(cutoutCount);
    cutoutNames.SetSize(cutoutCount);
}

void Shape::GetExtents(int i, double* ymax, double* ymin, double* zmax, double* zmin) const {
    if (outline.count == 0) {
        *ymax = 0.1;
        *ymin = -0.1;
        *zmax = 0.1;
        *zmin = -0.1;
        return;
    }
    // The last argument 1 starts the range from the outline and 0 widens it by the cutout. The
    // callee takes each minimum before its maximum, the reverse of this method's parameters.
    GetCurveYZRange(outline, ymin, ymax, zmin, zmax, 1);
    GetCurveYZRange(cutoutCurves.At(i), ymin, ymax, zmin, zmax, 0);
}

void Shape::Read(TFile& file, int* status) {
    *status = 0;
    std::int16_t n = 0;
    std::int32_t count = 0;
    if (!ReadStructureName(file, &name, status)) {
        return;
    }
    Note(status, file.ReadShort(&reserved));
    Note(status, file.ReadShort(&n));
    Note(status, file.ReadULong(&id));
    Note(status, file.ReadLong(&count));
    // Each cutout takes at least its 40-byte header.
    if (*status != 0 || n < 0 || static_cast<std::uint64_t>(n) * 40 > file.BytesLeft()) {
        *status = kStructureDamaged;
        return;
    }
    NoteStructureId(id);
    if (!ReadPoints(file, count, outline, status)) {
        return;
    }
    for (int k = 0; k < n; ++k) {
        // Appends, so cutoutCount and not k gives the index. The id and name set by AddCutout are
        // overwritten by those from the file.
        AddCutout();
        const int c = cutoutCount;
        std::uint32_t cutoutId = 0;
        Note(status, file.ReadLong(&count));
        Note(status, file.ReadULong(&cutoutId));
        // A failed read in a cutout's header counts as damage too, whatever the file result was.
        if (*status != 0 || !ReadStructureName(file, &cutoutNames.At(c), status)) {
            *status = kStructureDamaged;
            return;
        }
        SetCutoutId(c, cutoutId);
        NoteStructureId(cutoutId);
        if (!ReadPoints(file, count, cutoutCurves.At(c), status)) {
            return;
        }
    }
}

void Shape::ReadExtra(TFile& file, int* status) {
    *status = file.ReadULong(&materialId);
    if (*status != 0) {
        materialId = 0;
        return;
    }
    *status = file.SkipLongs(20);
}

void Shape::Write(TFile& file, int* status) const {
    *status = file.WriteStr31(name);
    Note(status, file.WriteShort(reserved));
    Note(status, file.WriteShort(cutoutCount));
    Note(status, file.WriteULong(id));
    WritePoints(file, outline, status);
    for (int c = 1; c <= cutoutCount; ++c) {
        // A cutout stores its id and name between the point count and the points, so WritePoints,
        // which puts the two together, does not fit here.
        Note(status, file.WriteLong(static_cast<std::uint16_t>(cutoutCurves.At(c).count)));
        Note(status, file.WriteULong(GetCutoutId(c)));
        Note(status, file.WriteStr31(cutoutNames.At(c)));
        if (WriteCurvePoints(file, cutoutCurves.At(c), false) == 0) {
            Note(status, 1);
        }
    }
}

void Shape::WriteExtra(TFile& file, int* status) const {
    *status = file.WriteULong(materialId);
    // Fills the 20 longs ReadExtra skips, which keeps the block at 84 bytes with the id.
    Note(status, file.WriteZeroLongs(20));
}

namespace {

double SegmentLength(const TCurve& curve, int k) {
    const TCurvePoint& a = CurvePointAt(curve, k);
    const TCurvePoint& b = CurvePointAt(curve, k + 1);
    return std::hypot(double{b.x} - a.x, double{b.y} - a.y, double{b.z} - a.z);
}

} // namespace

// Adds up each step between neighbouring points and ignores the flags, so gaps that DrawCurve
// leaves open count as well.
double CurveLength(const TCurve& curve) {
    double total = 0.0;
    for (int k = 1; k < curve.count; ++k) {
        total += SegmentLength(curve, k);
    }
    return total;
}

TCurvePoint CurveLengthCentroid(const TCurve& curve, double load) {
    TCurvePoint result;
    DefaultCurvePoint(&result);
    if (load <= 0.0) {
        return result;
    }
    double total = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    double sz = 0.0;
    for (int k = 1; k < curve.count; ++k) {
        const TCurvePoint& a = CurvePointAt(curve, k);
        const TCurvePoint& b = CurvePointAt(curve, k + 1);
        // Each segment counts at its midpoint, weighted by load times length. For (y, z) points
        // (0, 0), (4, 0), (4, 2) and load 1 the weights are 4 and 2, so y = (4 * 2 + 2 * 4) / 6 =
        // 2.67 and z = 2 / 6 = 0.33. A constant load cancels out in the division.
        const double m = load * SegmentLength(curve, k);
        total += m;
        sx += m * 0.5 * (double{a.x} + b.x);
        sy += m * 0.5 * (double{a.y} + b.y);
        sz += m * 0.5 * (double{a.z} + b.z);
    }
    if (total > 0.0) {
        result.x = static_cast<float>(sx / total);
        result.y = static_cast<float>(sy / total);
        result.z = static_cast<float>(sz / total);
    }
    return result;
}
