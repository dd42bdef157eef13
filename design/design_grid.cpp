/*
 * Keeps one process-wide record of the grid lines, planes, markers, frame of reference and current
 * station, and gives index-based access to it. Public calls pass through shared helpers that test
 * the 1-based index before an array element is touched. Positions arrive as double and are stored
 * as float. Adding or removing a grid line or plane discards the offsets, while changing one in
 * place leaves them. Diagonals and their angles are two lists that must be added to and removed
 * from together.
 */
#include "design/design_grid.h"

#include <algorithm>
#include <cmath>

#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/extent_corners.h"
#include "design/offsets_rows.h"
#include "design/view_tables.h"
#include "foundation/string_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"

namespace {

struct TGridState {
    NamedItemArray lists[5];
    TDynArray<TGridPlane> planes;
    TDynArray<TMarker> markers;
    TFrameOfReference frame;
    int currentStation = 0;
};

TGridState& Grid() {
    static TGridState state;
    return state;
}

// The enumerator is the array index: stations is 0 and diagonalAngles 4, which fills the five
// lists. A new enumerator needs a larger lists array, or the index runs past its end.
NamedItemArray& List(GridList list) {
    return Grid().lists[static_cast<int>(list)];
}

bool InList(GridList list, int i) {
    return i >= 1 && i <= List(list).Count();
}

double Position(GridList list, int i) {
    return InList(list, i) ? static_cast<double>(List(list).At(i).position) : 0.0;
}

void SetPosition(GridList list, int i, double value) {
    if (InList(list, i)) {
        List(list).At(i).position = static_cast<float>(value);
    }
}

// A lone asterisk asks for a generated name: prefix "wl" with index 12 gives "wl12". The cut to 15
// characters comes last, so it holds for given and generated names alike.
std::string StoredName(const std::string& name, const char* prefix, int i) {
    const std::string text = name == "*" ? prefix + std::to_string(i) : name;
    return text.substr(0, kGridNameLength);
}

void SetName(GridList list, const char* prefix, int i, const std::string& name) {
    if (InList(list, i)) {
        List(list).At(i).name = StoredName(name, prefix, i);
    }
}

std::string Name(GridList list, int i) {
    return InList(list, i) ? List(list).At(i).name : std::string();
}

// The limit is tested here and not in AppendGridLine, which can grow a list past it when called
// directly. With 349 stations one more is added, making 350; at 350 nothing happens and the
// offsets stay.
void AddIfRoom(GridList list, int limit, double value) {
    if (List(list).Count() < limit) {
        AppendGridLine(value, list);
    }
}

bool ValidPlane(int i) {
    return i >= 1 && i <= Grid().planes.Count();
}

bool ValidMarker(int i) {
    return i >= 1 && i <= Grid().markers.Count();
}

TCurvePoint DefaultPoint() {
    TCurvePoint p;
    return DefaultCurvePoint(&p);
}

// The quotient of c - 1 by 3 picks the point and the remainder picks x, y or z. For c = 6, 5 / 3 =
// 1 and 5 % 3 = 2, so the result is the second point's z. Callers must test for null, the answer
// outside 1 to 9.
float* PlaneField(TGridPlane& plane, int c) {
    if (c < 1 || c > 9) {
        return nullptr;
    }
    TCurvePoint& p = plane.points[(c - 1) / 3];
    switch ((c - 1) % 3) {
    case 0:
        return &p.x;
    case 1:
        return &p.y;
    default:
        return &p.z;
    }
}

bool EqualWithin(double a, double b, double tolerance) {
    return std::fabs(a - b) < tolerance;
}

} // namespace

// Resizes the arrays directly instead of using the removal functions, so the offsets are not
// discarded here. It also writes two preference values, replacing what was loaded before the call.
void InitDesignGrid() {
    TGridState& g = Grid();
    for (NamedItemArray& list : g.lists) {
        list.SetSize(0, 15);
    }
    g.planes.SetSize(0, 15);
    g.markers.SetSize(0, 15);
    g.frame = TFrameOfReference{};
    g.currentStation = 0;
    ResetDisplayFlags();
    InitViewTables();
    DesignPrefValues().animationFrames = 20;
    DesignPrefValues().cpSize = 3;
}

int StationCount() {
    return List(GridList::stations).Count();
}
int ButtockCount() {
    return List(GridList::buttocks).Count();
}
int WaterlineCount() {
    return List(GridList::waterlines).Count();
}
int DiagonalCount() {
    return List(GridList::diagonals).Count();
}
int PlaneCount() {
    return Grid().planes.Count();
}
int GridListCount(GridList list) {
    return List(list).Count();
}

double StationPosition(int i) {
    return Position(GridList::stations, i);
}
double ButtockPosition(int i) {
    return Position(GridList::buttocks, i);
}
// Index 0 is the datum waterline, whose height belongs to the frame of reference and not to the
// list. SetWaterlinePosition ignores 0; that height changes through SetFrameOfReference.
double WaterlinePosition(int i) {
    return i == 0 ? DWLHeight() : Position(GridList::waterlines, i);
}
double DiagonalAngle(int i) {
    return Position(GridList::diagonalAngles, i);
}
double DiagonalPosition(int i) {
    return Position(GridList::diagonals, i);
}
void SetStationPosition(int i, double x) {
    SetPosition(GridList::stations, i, x);
}
void SetButtockPosition(int i, double y) {
    SetPosition(GridList::buttocks, i, y);
}
void SetWaterlinePosition(int i, double z) {
    SetPosition(GridList::waterlines, i, z);
}
void SetDiagonalAngle(int i, double angle) {
    SetPosition(GridList::diagonalAngles, i, angle);
}
void SetDiagonalPosition(int i, double position) {
    SetPosition(GridList::diagonals, i, position);
}

void AppendGridLine(double value, GridList list) {
    NamedItemArray& items = List(list);
    const int n = items.Count() + 1;
    // Slot n lies one past the old count, so it may be used only once SetSize has succeeded.
    // Clearing the name keeps the new line from depending on what the slot held.
    if (items.SetSize(n, 15) != 0) {
        items.At(n).position = static_cast<float>(value);
        items.At(n).name.clear();
    }
    DiscardOffsets();
}

void AddStationIfRoom(double x) {
    AddIfRoom(GridList::stations, kMaxStations, x);
}
void AddButtockIfRoom(double y) {
    AddIfRoom(GridList::buttocks, kMaxButtocks, y);
}
void AddWaterlineIfRoom(double z) {
    AddIfRoom(GridList::waterlines, kMaxWaterlines, z);
}
void AddDiagonalIfRoom(double position, double angle) {
    // Counting the position list is enough, because the pair is appended together and the same
    // index then finds a diagonal's position and its angle.
    if (DiagonalCount() < kMaxDiagonals) {
        AppendGridLine(position, GridList::diagonals);
        AppendGridLine(angle, GridList::diagonalAngles);
    }
}

void RemoveLastGridLine(GridList list) {
    NamedItemArray& items = List(list);
    if (items.Count() > 0) {
        items.SetSize(items.Count() - 1);
    }
    DiscardOffsets();
}

void RemoveLastStation() {
    // With no station nothing is called, so the offsets stay. The buttock, waterline, diagonal and
    // plane removals below discard them even when there was nothing to remove.
    if (StationCount() > 0) {
        RemoveLastGridLine(GridList::stations);
    }
}
void RemoveLastButtock() {
    RemoveLastGridLine(GridList::buttocks);
}
void RemoveLastWaterline() {
    RemoveLastGridLine(GridList::waterlines);
}
void RemoveLastDiagonal() {
    RemoveLastGridLine(GridList::diagonals);
    RemoveLastGridLine(GridList::diagonalAngles);
}
void RemoveLastPlane() {
    TDynArray<TGridPlane>& planes = Grid().planes;
    if (planes.Count() > 0) {
        planes.SetSize(planes.Count() - 1);
    }
    DiscardOffsets();
}

// With all the lists already empty no removal runs and the offsets are left alone. The angles need
// no loop of their own, as RemoveLastDiagonal shortens both lists.
void RemoveAllGridLines() {
    while (StationCount() > 0) {
        RemoveLastStation();
    }
    while (WaterlineCount() > 0) {
        RemoveLastWaterline();
    }
    while (ButtockCount() > 0) {
        RemoveLastButtock();
    }
    while (DiagonalCount() > 0) {
        RemoveLastDiagonal();
    }
}

void SetStationName(int i, const std::string& name) {
    SetName(GridList::stations, "st", i, name);
}
void SetButtockName(int i, const std::string& name) {
    SetName(GridList::buttocks, "b", i, name);
}
void SetWaterlineName(int i, const std::string& name) {
    SetName(GridList::waterlines, "wl", i, name);
}
void SetDiagonalName(int i, const std::string& name) {
    SetName(GridList::diagonals, "d", i, name);
}
void SetPlaneName(int i, const std::string& name) {
    if (ValidPlane(i)) {
        Grid().planes.At(i).name = StoredName(name, "i", i);
    }
}
std::string GetStationName(int i) {
    return Name(GridList::stations, i);
}
std::string GetButtockName(int i) {
    return Name(GridList::buttocks, i);
}
std::string GetWaterlineName(int i) {
    return i == 0 ? GetIndString(kDesignNameList, kDwlNameItem) : Name(GridList::waterlines, i);
}
std::string GetDiagonalName(int i) {
    return Name(GridList::diagonals, i);
}
std::string GetPlaneName(int i) {
    return ValidPlane(i) ? Grid().planes.At(i).name : std::string();
}

void AddGridPlane(const TCurvePoint& p1, const TCurvePoint& p2, const TCurvePoint& p3) {
    TDynArray<TGridPlane>& planes = Grid().planes;
    if (planes.Count() >= kMaxGridPlanes) {
        return;
    }
    const int n = planes.Count() + 1;
    if (planes.SetSize(n, 15) != 0) {
        // SetPlaneName checks the index against the count, so it works only after SetSize has made
        // plane n valid. For the third plane the asterisk gives "i3".
        SetPlaneName(n, "*");
        TGridPlane& plane = planes.At(n);
        plane.kind = 1;
        plane.points[0] = p1;
        plane.points[1] = p2;
        plane.points[2] = p3;
    }
    DiscardOffsets();
}

void SetPlanePoints(int i, const TCurvePoint& p1, const TCurvePoint& p2, const TCurvePoint& p3) {
    if (ValidPlane(i)) {
        TGridPlane& plane = Grid().planes.At(i);
        plane.points[0] = p1;
        plane.points[1] = p2;
        plane.points[2] = p3;
    }
}

void GetPlanePoints(int i, TCurvePoint* p1, TCurvePoint* p2, TCurvePoint* p3) {
    if (ValidPlane(i)) {
        const TGridPlane& plane = Grid().planes.At(i);
        *p1 = plane.points[0];
        *p2 = plane.points[1];
        *p3 = plane.points[2];
    } else {
        *p1 = *p2 = *p3 = DefaultPoint();
    }
}

void SetPlaneCoordinate(int i, int c, double value) {
    if (ValidPlane(i)) {
        if (float* field = PlaneField(Grid().planes.At(i), c)) {
            *field = static_cast<float>(value);
        }
    }
}

double PlaneCoordinate(int i, int c) {
    if (!ValidPlane(i)) {
        return 0.0;
    }
    const float* field = PlaneField(Grid().planes.At(i), c);
    return field != nullptr ? static_cast<double>(*field) : 0.0;
}

void SetPlaneKind(int i, std::int16_t kind) {
    if (ValidPlane(i)) {
        Grid().planes.At(i).kind = kind;
    }
}

std::int16_t PlaneKind(int i) {
    return ValidPlane(i) ? Grid().planes.At(i).kind : std::int16_t{0};
}

TGridPlane GetGridPlane(int i) {
    return ValidPlane(i) ? Grid().planes.At(i) : TGridPlane{};
}

// Replaces the plane whole, name and kind included. The name does not pass through StoredName, so
// an asterisk is not expanded and a long name is not cut.
void SetGridPlane(int i, const TGridPlane& plane) {
    if (ValidPlane(i)) {
        Grid().planes.At(i) = plane;
    }
}

int MarkerCount() {
    return Grid().markers.Count();
}

void InsertMarker(const TMarker& marker, int n) {
    TDynArray<TMarker>& markers = Grid().markers;
    const int count = markers.Count();
    if (count >= kMaxMarkers) {
        return;
    }
    // n is the number of markers that stay in front: 0 puts the new one first, and count or more
    // puts it last.
    n = std::clamp(n, 0, count);
    // Copied before the array is resized, so the argument may refer to a marker inside this same
    // array.
    TMarker copy = marker;
    copy.hidden = 0;
    copy.tag = 0;
    if (markers.SetSize(count + 1, 15) == 0) {
        return;
    }
    // Runs from the top down so that a marker is moved before its slot is overwritten. With 5
    // markers and n = 2, markers 5, 4 and 3 go to 6, 5 and 4, which frees slot 3 for the new one.
    for (int k = count; k >= n + 1; --k) {
        markers.At(k + 1) = markers.At(k);
    }
    markers.At(n + 1) = copy;
}

void DeleteMarker(int i) {
    TDynArray<TMarker>& markers = Grid().markers;
    if (ValidMarker(i)) {
        markers.RemoveAt(i);
        markers.SetSize(markers.Count());
    }
}

TMarker GetMarker(int i) {
    return ValidMarker(i) ? Grid().markers.At(i) : TMarker{};
}

void SetMarker(int i, double x, double y, double z, int hidden, int station, std::int32_t screenX,
               std::int32_t screenY, std::int32_t tag) {
    if (ValidMarker(i)) {
        TMarker& m = Grid().markers.At(i);
        m.x = static_cast<float>(x);
        m.y = static_cast<float>(y);
        m.z = static_cast<float>(z);
        m.hidden = static_cast<std::int16_t>(hidden);
        m.station = static_cast<std::int16_t>(station);
        m.screenX = screenX;
        m.screenY = screenY;
        m.tag = tag;
    }
}

void SetMarkerTag(int i, std::int32_t value) {
    if (ValidMarker(i)) {
        Grid().markers.At(i).tag = value;
    }
}

void MarkerScreenPoint(int i, std::int32_t* x, std::int32_t* y) {
    if (ValidMarker(i)) {
        *x = Grid().markers.At(i).screenX;
        *y = Grid().markers.At(i).screenY;
    } else {
        *x = 32000;
        *y = 32000;
    }
}

void SetMarkerScreenPoint(int i, std::int32_t x, std::int32_t y) {
    if (ValidMarker(i)) {
        Grid().markers.At(i).screenX = x;
        Grid().markers.At(i).screenY = y;
    }
}

bool NearPixel(int px, int py, int cx, int cy) {
    // Held as long long so that the bounds are worked out in 64 bits and cannot overflow near the
    // ends of int. A size of 3 around x = 100 accepts 97 to 103.
    const long long s = DesignPrefValues().cpSize;
    return px >= cx - s && px < cx + s + 1 && py >= cy - s && py < cy + s + 1;
}

bool MarkerHit(int px, int py, int i) {
    if (!ValidMarker(i)) {
        return false;
    }
    const TMarker& m = Grid().markers.At(i);
    const int mode = DisplaySwitches().MarkersMode;
    // In mode 1 this is more than a query: GetCurrentStation may store a corrected station index
    // while answering.
    const bool candidate = mode == 2 || (mode == 1 && m.station == GetCurrentStation());
    return candidate && NearPixel(px, py, m.screenX, m.screenY);
}

void RemoveDuplicateMarkers() {
    for (int i = 1; i <= MarkerCount(); ++i) {
        int j = i + 1;
        // j stays put after a deletion because the next marker has moved into that slot, and
        // stepping on would skip it. The earlier marker of a pair survives: x values 0, 0.0008 and
        // 0.0016, otherwise equal, leave the first and the third.
        while (j <= MarkerCount()) {
            const TMarker a = GetMarker(i);
            const TMarker b = GetMarker(j);
            if (EqualWithin(a.x, b.x, 0.001) && EqualWithin(a.y, b.y, 0.001) &&
                EqualWithin(a.z, b.z, 0.001)) {
                DeleteMarker(j);
            } else {
                ++j;
            }
        }
    }
}

// The box is gathered first, then hidden is rewritten for all markers. When no visible surface has
// a point in the region, the two corners stay equal, nothing lies strictly between them and all
// markers become hidden.
void UpdateMarkerHiding(bool restrict) {
    TCurvePoint lo{};
    TCurvePoint hi{};
    if (restrict) {
        bool first = true;
        const int n = SurfaceMeshResolution();
        for (int s = 1; s <= SurfaceCount(); ++s) {
            const TSurface& surface = *GetSurface(s);
            if (surface.visible == 0) {
                continue;
            }
            for (int i = 0; i <= n; ++i) {
                for (int j = 0; j <= n; ++j) {
                    const TCurvePoint& p = MeshPoint(surface, i, j);
                    if (!HasCurvePointFlag(p, curve_flag::inRegion)) {
                        continue;
                    }
                    // The first point found sets both corners. Widening from the initial values
                    // instead would stretch the box to reach them even when the region lies
                    // elsewhere.
                    if (first) {
                        lo = hi = p;
                        first = false;
                    }
                    WidenCorners(hi, lo, p);
                }
            }
        }
    }
    for (int k = 1; k <= MarkerCount(); ++k) {
        const TMarker m = GetMarker(k);
        int hidden = 0;
        if (restrict) {
            const bool inside =
                lo.x < m.x && m.x < hi.x && lo.y < m.y && m.y < hi.y && lo.z < m.z && m.z < hi.z;
            hidden = inside ? 0 : 1;
        }
        SetMarker(k, m.x, m.y, m.z, hidden, m.station, m.screenX, m.screenY, m.tag);
    }
}

TFrameOfReference FrameOfReference() {
    return Grid().frame;
}

void SetFrameOfReference(double aftPerpendicular, double midships, double dwl,
                         double forwardPerpendicular, double baseline) {
    TFrameOfReference& f = Grid().frame;
    f.aftPerpendicular = aftPerpendicular;
    f.midships = midships;
    f.dwl = dwl;
    f.forwardPerpendicular = forwardPerpendicular;
    f.baseline = baseline;
    // Replaces the passed value stored above: perpendiculars at 0 and 120 give 60.
    f.midships = (aftPerpendicular + forwardPerpendicular) / 2.0;
}

double DWLHeight() {
    return Grid().frame.dwl;
}

int GetCurrentStation() {
    if (DesignLoaded() == 0) {
        return 0;
    }
    // Taken by reference so that a corrected index is written back. With 7 stations a stored 9
    // becomes 4, and with none it becomes 0. A stored 0 is in range and is returned unchanged.
    int& stored = Grid().currentStation;
    if (stored >= 0 && stored <= StationCount()) {
        return stored;
    }
    stored = (StationCount() + 1) / 2;
    return stored;
}

void SetCurrentStation(int n) {
    Grid().currentStation = n;
}

void DesignMarkerForKernel(int index, Point3D* position, std::int32_t* tag) {
    const TMarker m = GetMarker(index);
    *position = Point3D{m.x, m.y, m.z};
    *tag = m.tag;
}
