// The imported geometry store, its chaining of lines into polylines and its drawing.
#include "exchange/imported_geometry.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "exchange/import_options_dialog.h"
#include "foundation/check.h"
#include "foundation/utilities.h"
#include "views/view3d.h"

namespace {

// The automatic step of the lists that only shrink here.
constexpr int kGrowBy = 0;
constexpr int kImportMessages = 3500;
constexpr int kNotEnoughMemory = 2;  // ^0 the file
constexpr int kMemoryNoFile = 22;    // no file being read
constexpr int kTooManyPoints = 23;   // ^0 the file, ^1 the limit
// Compared with mapped coordinates, one axis at a time, so it is an absolute distance and does not
// scale with the drawing.
constexpr float kMatchTolerance = 0.0001f;

// Points gather in buffer until a Finish function turns them into one entity and empties it.
// storedPoints counts 2 for each line or circle and pointCount for each polyline; buffered points
// are not in it, so the limit test adds them. A nonzero stopFlag turns away further points and
// entities until the next reset.
struct TImportStore {
    std::vector<std::unique_ptr<IgesRationalSurfaceEntity>> surfaces;
    TDynArray<ImportedLine> lines;
    TDynArray<ImportedCircle> circles;
    TDynArray<ImportedPolyline> polylines;
    TDynArray<FloatPoint3> buffer;
    std::int32_t stopFlag = 0;
    bool bufferFinite = true; // every buffered point is finite
    int storedPoints = 0;     // of the lines, circles and polylines
    int leftOutNotFinite = 0; // entities dropped for a point not finite
    std::string fileName;     // the file being read, for the alerts; empty between imports
};


TImportStore& Store() {
    static TImportStore store;
    return store;
}

// The store emptied and stopped after the alert of list 3500's item (^0 the file, ^1 the
// point limit).
void StopImport(int item) {
    // The reference stays good through the reset below, which leaves fileName alone.
    const std::string& name = Store().fileName;
    // Without a file name there is nothing to put into the message, so item is ignored and the
    // text for no file is used.
    if (name.empty()) {
        ErrorAlertFromList(0, kImportMessages, kMemoryNoFile);
    } else {
        ErrorAlertFromListParams(0, kImportMessages, item, name,
                                 std::to_string(kMaxImportedPoints), "", "");
    }
    ResetImportedGeometry();
    // Must follow the reset, which clears the flag; in the other order the import would carry on
    // into the emptied store.
    Store().stopFlag = 1;
}

bool IsFinite(const FloatPoint3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The buffer emptied; its points taken or dropped.
void ClearBuffer() {
    TImportStore& s = Store();
    s.buffer.SetSize(0, kGrowBy);
    s.bufferFinite = true;
}

// Grows a list by one, its storage by half its count when full, so that a large file reads
// in time linear in its size; false (with the memory failure reported) when it cannot.
template <class T> bool Grow(TDynArray<T>* list) {
    // The step is at least 16: a list of 10 grows by 16, one of 100 by 50.
    const int step = std::max(16, list->Count() / 2);
    if (list->SetSize(list->Count() + 1, step) == 0) {
        // This empties the whole store, so after a false result the caller must not use elements
        // it had reached before.
        ImportMemoryFailure();
        return false;
    }
    return true;
}

// Whether the buffer may become an entity of `points` points: no stop, all finite, within
// the point budget. Otherwise the buffer is dropped.
bool BufferUsable(int points) {
    TImportStore& s = Store();
    // points is a minimum. A buffer that is too short is dropped without being counted, whereas
    // one with a point that is not finite adds to leftOutNotFinite.
    if (s.stopFlag != 0 || !s.bufferFinite || s.buffer.Count() < points) {
        if (s.stopFlag == 0 && !s.bufferFinite) {
            ++s.leftOutNotFinite;
        }
        ClearBuffer();
        return false;
    }
    return true;
}

void PushBuffer(const FloatPoint3& p) {
    TImportStore& s = Store();
    if (s.stopFlag != 0) {
        return;
    }
    // The sum is formed in 64 bits so that it cannot overflow. Testing before the point is added
    // keeps stored and buffered points together at or below the limit.
    if (static_cast<std::int64_t>(s.storedPoints) + s.buffer.Count() >= kMaxImportedPoints) {
        StopImport(kTooManyPoints);
        return;
    }
    if (!Grow(&s.buffer)) {
        return;
    }
    s.buffer.At(s.buffer.Count()) = p;
    // Once false, the flag stays false until the buffer is cleared, so one bad point rejects the
    // whole entity. The test sees the narrowed floats, so a double such as 1e39, which becomes
    // infinite as an IEEE float, is caught too.
    s.bufferFinite = s.bufferFinite && IsFinite(p);
}

FloatPoint3 ToFloat(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

void Widen(const FloatPoint3& p, double* x, double* y, double* z) {
    *x = p.x;
    *y = p.y;
    *z = p.z;
}

Point3D Widened(const FloatPoint3& p) {
    return Point3D{p.x, p.y, p.z};
}

// All three differences must be strictly below the tolerance; a difference that is not a number
// matches nothing.
bool PointsMatch(const FloatPoint3& a, const FloatPoint3& b) {
    return std::fabs(a.x - b.x) < kMatchTolerance && std::fabs(a.y - b.y) < kMatchTolerance &&
           std::fabs(a.z - b.z) < kMatchTolerance;
}

// Which end of the line meets which end of the polyline: end 1 (start) or 2, at 1 or at the
// point count; false for none.
bool FindLineJoin(const ImportedLine& line, const ImportedPolyline& polyline, int* end, int* at) {
    if (polyline.pointCount < 1) {
        return false;
    }
    const FloatPoint3& first = polyline.points.At(1);
    const FloatPoint3& last = polyline.points.At(polyline.pointCount);
    const struct {
        const FloatPoint3& lineEnd;
        const FloatPoint3& polylineEnd;
        int end;
        int at;
    } tests[] = {{line.start, first, 1, 1},
                 {line.start, last, 1, polyline.pointCount},
                 {line.end, first, 2, 1},
                 {line.end, last, 2, polyline.pointCount}};
    // The first match wins, with the line's start tried before its end and the polyline's first
    // point before its last. end and at are left untouched when nothing matches.
    for (const auto& t : tests) {
        if (PointsMatch(t.lineEnd, t.polylineEnd)) {
            *end = t.end;
            *at = t.at;
            return true;
        }
    }
    return false;
}

// Extends the polyline by the line's far end, as the matching end is already there. With polyline
// A, B and line C-A, end is 2 and at is 1, so C goes in at position 1 and gives C, A, B.
bool JoinLineToPolyline(const ImportedLine& line, ImportedPolyline* polyline, int end, int at) {
    const FloatPoint3 point = end == 1 ? line.end : line.start;
    // A match at the front inserts before the first point. A single point is both first and last,
    // and the new point is then appended.
    const int position = at == 1 && polyline->pointCount > 1 ? 1 : polyline->pointCount + 1;
    if (polyline->points.InsertAt(position, point) == 0) {
        ImportMemoryFailure();
        return false;
    }
    ++polyline->pointCount;
    // One point more, not two, because the shared point is not stored again.
    ++Store().storedPoints;
    return true;
}

// The bounds are strict: a point lying on a face of the box counts as outside.
bool InsideDepthBox(const TDepthLimits& box, const Point3D& p) {
    return p.x > box.xLow && p.x < box.xHigh && p.y > box.yLow && p.y < box.yHigh &&
           p.z > box.zLow && p.z < box.zHigh;
}

// The result points into the store, so it must not be kept across a call that grows or empties the
// list.
const ImportedLine* LineAt(int n) {
    const TDynArray<ImportedLine>& lines = Store().lines;
    return n >= 1 && n <= lines.Count() ? &lines.At(n) : nullptr;
}

ImportedPolyline* PolylineAt(int n) {
    TDynArray<ImportedPolyline>& polylines = Store().polylines;
    return n >= 1 && n <= polylines.Count() ? &polylines.At(n) : nullptr;
}

} // namespace

// Hands out the flag itself, so a caller can stop an import by setting it as well as test it.
std::int32_t& ImportStopFlag() {
    return Store().stopFlag;
}

// Surfaces --------------------------------------------------------------------------------------

void StoreImportedSurface(const IgesRationalSurfaceEntity& entity) {
    // Entities of another type, and those beyond the surface limit, are left out without an alert.
    // Surfaces do not count towards storedPoints.
    TImportStore& s = Store();
    if (static_cast<int>(s.surfaces.size()) < kMaxImportedSurfaces &&
        entity.typeNumber == kIgesRationalSurfaceType) {
        // Each copy has its own heap block, so a reference from GetStoredSurface survives later
        // additions and ends with the reset.
        s.surfaces.push_back(std::make_unique<IgesRationalSurfaceEntity>(entity));
    }
}

std::int16_t CountSurfacesOfType(std::int32_t typeNumber) {
    std::int16_t count = 0;
    for (const auto& surface : Store().surfaces) {
        if (surface->typeNumber == typeNumber) {
            ++count;
        }
    }
    return count;
}

int CountImportedSurfaces() {
    return CountSurfacesOfType(kIgesRationalSurfaceType);
}

void GetImportedSurface(int n, IgesRationalSurfaceEntity* entity) {
    int seen = 0;
    for (const auto& surface : Store().surfaces) {
        // seen rises only for surfaces of the wanted type, so n is a number among those and not a
        // position in the store. An n that is never reached gives a default entity.
        if (surface->typeNumber == kIgesRationalSurfaceType && ++seen == n) {
            *entity = *surface;
            return;
        }
    }
    *entity = IgesRationalSurfaceEntity{};
}

const IgesRationalSurfaceEntity& GetStoredSurface(int n) {
    const auto& surfaces = Store().surfaces;
    // Unlike GetImportedSurface, this one requires a valid number and has no default to fall back
    // on.
    CORVALIND_CHECK(n >= 1 && n <= static_cast<int>(surfaces.size()),
                    "surface number in 1 .. stored count");
    return *surfaces[static_cast<std::size_t>(n - 1)];
}

// Adding -----------------------------------------------------------------------------------------

void AddImportPoint(double x, double y, double z) {
    if (Store().stopFlag != 0) {
        return;
    }
    TImportOptionsDialog& options = ImportOptions();
    // Points are mapped as they arrive, so a later change of units or axes does not alter what is
    // already buffered or stored.
    PushBuffer(ToFloat(options.MapImportX(x, y, z, false), options.MapImportY(x, y, z, false),
                       options.MapImportZ(x, y, z, false)));
}

void FinishImportedLine() {
    TImportStore& s = Store();
    // The order matters: the list grows only for a usable buffer, so a rejected one leaves no
    // empty slot behind.
    if (!BufferUsable(2) || !Grow(&s.lines)) {
        ClearBuffer();
        return;
    }
    // Only the first two points are used; further ones are dropped with the buffer.
    s.lines.At(s.lines.Count()) = {s.buffer.At(1), s.buffer.At(2)};
    s.storedPoints += 2;
    ClearBuffer();
}

void FinishImportedCircle() {
    TImportStore& s = Store();
    if (!BufferUsable(2) || !Grow(&s.circles)) {
        ClearBuffer();
        return;
    }
    // The second buffered point fills the radius member, of which GetImportedCircle reads only x.
    s.circles.At(s.circles.Count()) = {s.buffer.At(1), s.buffer.At(2)};
    s.storedPoints += 2;
    ClearBuffer();
}

void FinishImportedPolyline(std::int32_t closed) {
    TImportStore& s = Store();
    if (!BufferUsable(2) || !Grow(&s.polylines)) {
        ClearBuffer();
        return;
    }
    ImportedPolyline& polyline = s.polylines.At(s.polylines.Count());
    polyline.points = s.buffer;
    // The copied count shows whether the array copy succeeded. If it did not, the new slot is
    // removed before the failure is reported, which then empties the store.
    if (polyline.points.Count() != s.buffer.Count()) {
        s.polylines.SetSize(s.polylines.Count() - 1, kGrowBy);
        ImportMemoryFailure();
        return;
    }
    polyline.pointCount = s.buffer.Count();
    polyline.closed = closed;
    // The points move from the buffer's share of the limit to the stored share, so the total is
    // unchanged once the buffer is cleared.
    s.storedPoints += polyline.pointCount;
    ClearBuffer();
}

int EntitiesLeftOutNotFinite() {
    return Store().leftOutNotFinite;
}

void SetImportFileName(const std::string& path) {
    Store().fileName = path;
}

void ImportMemoryFailure() {
    StopImport(kNotEnoughMemory);
}

// Empties the entities, counters and buffer and lets the next import start. fileName is kept, so
// it has to be set separately.
void ResetImportedGeometry() {
    TImportStore& s = Store();
    s.surfaces.clear();
    s.lines.SetSize(0, kGrowBy);
    s.circles.SetSize(0, kGrowBy);
    s.polylines.SetSize(0, kGrowBy);
    s.storedPoints = 0;
    s.leftOutNotFinite = 0;
    ClearBuffer();
    s.stopFlag = 0;
}

// Joins lines that share end points into open polylines and then discards the lines. Each line not
// yet used starts a polyline, which grows for as long as some unused line meets one of its ends. A
// line that closes a ring just adds its far end: A, B, C with C-A becomes A, B, C, A, and closed
// stays 0.
void ChainImportedLines() {
    TImportStore& s = Store();
    const int lineCount = s.lines.Count();
    // marks[n] holds the polyline that took line n, or 0 while it is free; the extra element
    // allows numbering from 1.
    std::vector<int> marks(static_cast<std::size_t>(lineCount) + 1, 0);
    for (int start = 1; start <= lineCount && s.stopFlag == 0; ++start) {
        if (marks[start] != 0) {
            continue;
        }
        // Points left over from an unfinished entity would otherwise become the start of this
        // polyline.
        ClearBuffer();
        PushBuffer(s.lines.At(start).start);
        PushBuffer(s.lines.At(start).end);
        const int before = s.polylines.Count();
        FinishImportedPolyline(0);
        if (s.polylines.Count() == before) {
            return; // the store failed and was emptied
        }
        marks[start] = s.polylines.Count();
        for (int p = 1; p <= lineCount && s.stopFlag == 0; ++p) {
            if (marks[p] != 0) {
                continue;
            }
            // Every stored polyline is tried, including those that were there before chaining
            // began.
            for (int j = 1; j <= s.polylines.Count(); ++j) {
                int end = 0;
                int at = 0;
                if (FindLineJoin(s.lines.At(p), s.polylines.At(j), &end, &at)) {
                    if (!JoinLineToPolyline(s.lines.At(p), &s.polylines.At(j), end, at)) {
                        return;
                    }
                    marks[p] = j;
                    p = 0; // the scan starts again
                    break;
                }
            }
        }
    }
    // Until here the lines were counted along with the polylines made from them. Three lines
    // chained into one polyline count 6 + 4, and taking off 6 leaves 4.
    s.storedPoints -= 2 * s.lines.Count();
    s.lines.SetSize(0, kGrowBy);
}

// Accessors -------------------------------------------------------------------------------------

void GetImportedCounts(int* lines, int* circles, int* polylines, int* points, int* segments) {
    const TImportStore& s = Store();
    *lines = s.lines.Count();
    *circles = s.circles.Count();
    *polylines = s.polylines.Count();
    *points = 2 * *lines;
    *segments = *lines;
    // A closed polyline has one more segment, back to its start: 4 points give 4 segments when
    // closed and 3 when open. Circles add nothing to either total.
    for (int n = 1; n <= *polylines; ++n) {
        const ImportedPolyline& p = s.polylines.At(n);
        *points += p.pointCount;
        *segments += p.closed != 0 ? p.pointCount : p.pointCount - 1;
    }
}

int BufferedImportPointCount() {
    return Store().buffer.Count();
}

void ResetImportedPointBuffer() {
    ClearBuffer();
}

void GetImportedLine(int n, double* x1, double* y1, double* z1, double* x2, double* y2,
                     double* z2) {
    const ImportedLine* line = LineAt(n);
    // A number outside the list yields the coordinates of a default line.
    const ImportedLine none;
    Widen(line != nullptr ? line->start : none.start, x1, y1, z1);
    Widen(line != nullptr ? line->end : none.end, x2, y2, z2);
}

void GetImportedPolylineInfo(int n, int* pointCount, int* closed) {
    const ImportedPolyline* polyline = PolylineAt(n);
    *pointCount = polyline != nullptr ? polyline->pointCount : 0;
    *closed = polyline != nullptr ? polyline->closed : 0;
}

void GetImportedPolylinePoint(int n, int k, double* x, double* y, double* z) {
    const ImportedPolyline* polyline = PolylineAt(n);
    // Points are numbered from 1; a polyline or point number out of range gives 0, 0, 0.
    if (polyline == nullptr || k < 1 || k > polyline->pointCount) {
        *x = *y = *z = 0.0;
        return;
    }
    Widen(polyline->points.At(k), x, y, z);
}

void GetImportedCircle(int n, double* cx, double* cy, double* radius) {
    const TDynArray<ImportedCircle>& circles = Store().circles;
    const ImportedCircle circle = n >= 1 && n <= circles.Count() ? circles.At(n) : ImportedCircle{};
    *cx = circle.centre.x;
    *cy = circle.centre.y;
    *radius = circle.radius.x;
}

void SetImportedLine(int n, double x1, double y1, double z1, double x2, double y2, double z2) {
    TDynArray<ImportedLine>& lines = Store().lines;
    if (n >= 1 && n <= lines.Count()) {
        lines.At(n) = {ToFloat(x1, y1, z1), ToFloat(x2, y2, z2)};
    }
}

void SetImportedCircle(int n, double cx, double cy, double radius) {
    TDynArray<ImportedCircle>& circles = Store().circles;
    if (n >= 1 && n <= circles.Count()) {
        // Only the centre's x and y and the radius in x are replaced; the other coordinates keep
        // their values.
        circles.At(n).centre.x = static_cast<float>(cx);
        circles.At(n).centre.y = static_cast<float>(cy);
        circles.At(n).radius.x = static_cast<float>(radius);
    }
}

void SetImportedPolylinePoint(int n, int k, double x, double y, double z) {
    ImportedPolyline* polyline = PolylineAt(n);
    if (polyline != nullptr && k >= 1 && k <= polyline->pointCount) {
        polyline->points.At(k) = ToFloat(x, y, z);
    }
}

// Drawing ---------------------------------------------------------------------------------------

void DrawImportedSegment(const Point3D& start, const Point3D& end) {
    const TView3D* view = GetCurrentView3D();
    CORVALIND_CHECK(view != nullptr, "a current 3-D view");
    switch (view->depthMode) {
    case 1:
        break;
    case 2: {
        // Only the end points are tested, so a segment that crosses the box with both ends outside
        // counts as outside.
        const bool inside = InsideDepthBox(view->depth, start) && InsideDepthBox(view->depth, end);
        RGBColour16 colour;
        // Mode 2 hides nothing: a segment with either end outside is drawn in grey, the others in
        // the default colour.
        if (!inside) {
            colour.red = colour.green = colour.blue = 0xBFFF;
        }
        SetPortForeColour(colour);
        break;
    }
    case 3:
        // Mode 3 draws a segment only when both of its ends are inside the box.
        if (!InsideDepthBox(view->depth, start) || !InsideDepthBox(view->depth, end)) {
            return;
        }
        break;
    default:
        return;
    }
    LineTo3D(end.x, end.y, end.z);
}

void DrawImportedGeometry() {
    TGraphicsPort* port = CurrentPort();
    CORVALIND_CHECK(port != nullptr, "a current port");
    PenState pen;
    // The pen and colours are saved because segment drawing can change the foreground colour; both
    // are restored at the end.
    port->GetPenState(&pen);
    RGBColour16 fore;
    RGBColour16 back;
    GetPortColours(&fore, &back);
    const TImportStore& s = Store();
    for (int n = 1; n <= s.lines.Count(); ++n) {
        const Point3D a = Widened(s.lines.At(n).start);
        MoveTo3D(a.x, a.y, a.z);
        DrawImportedSegment(a, Widened(s.lines.At(n).end));
    }
    for (int n = 1; n <= s.circles.Count(); ++n) {
        double cx = 0.0;
        double cy = 0.0;
        double r = 0.0;
        GetImportedCircle(n, &cx, &cy, &r);
        // A circle is drawn as eight chords of 45 degrees in the plane z = 0. k = 8 returns to the
        // starting angle and closes the figure; for radius 1, k = 1 lies about 0.707 from the
        // centre in both x and y.
        for (int k = 0; k <= 8; ++k) {
            const double a = k * std::numbers::pi / 4.0;
            const double x = cx + r * std::cos(a);
            const double y = cy + r * std::sin(a);
            if (k == 0) {
                MoveTo3D(x, y, 0.0);
            } else {
                LineTo3D(x, y, 0.0);
            }
        }
    }
    for (int n = 1; n <= s.polylines.Count(); ++n) {
        const ImportedPolyline& p = s.polylines.At(n);
        // Point 1 exists because FinishImportedPolyline accepts no fewer than two points and
        // joining only adds more.
        const Point3D first = Widened(p.points.At(1));
        MoveTo3D(first.x, first.y, first.z);
        Point3D from = first;
        for (int k = 2; k <= p.pointCount; ++k) {
            const Point3D to = Widened(p.points.At(k));
            DrawImportedSegment(from, to);
            from = to;
        }
        // The stored points do not repeat the first one for a closed polyline, so the closing
        // segment is drawn separately.
        if (p.closed != 0) {
            DrawImportedSegment(from, first);
        }
    }
    SetPortColours(fore, back);
    port->SetPenState(pen);
}
