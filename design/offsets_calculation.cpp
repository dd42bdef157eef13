/*
 * Computes where each contour row (buttock, waterline, diagonal, free edge or feature line)
 * crosses each station, keeps the pairs in the shared offsets storage and serves them as table
 * text. CalculateOffsets drives the work: it discards the old values, prepares each station's
 * record, then has ComputeOffsetPoint find and store each crossing. The OffsetsValid switch is
 * raised only after a run that was not aborted, and while it is down the readers give zeros or
 * empty text. Stations, rows and surfaces count from 1. The rest measures section girths, searches
 * for the station with a given girth, and empties the grid and the markers.
 */
#include "design/offsets_calculation.h"

#include <algorithm>
#include <cmath>

#include "design/design_grid.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/offsets_rows.h"
#include "design/position_text.h"
#include "design/zero_point.h"
#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "foundation/foundation_services.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "geometry/curve.h"
#include "geometry/net_evaluation.h"
#include "geometry/surface.h"
#include "geometry/surface_cut.h"
#include "geometry/surface_derivatives.h"
#include "geometry/surface_edges.h"
#include "geometry/surface_list.h"
#include "geometry/surface_search.h"

namespace {

// Set by CalculateOffsets and read by ComputeOffsetPoint, so a direct call of the latter follows
// the choice of the last run.
bool MakeOffsetMarkers = false;

bool Visible(int s) {
    const TSurface* surface = GetSurface(s);
    return surface != nullptr && surface->visible != 0;
}

// A crossing found on a surface at (u, v).
struct TFound {
    TCurvePoint point;
    double u = 0.0;
    double v = 0.0;
};

// Trimming mode 1 accepts a crossing anywhere on the surface; in other modes its (u, v) must lie
// on a part that trimming leaves visible.
bool Counted(int surface, const TFound& f) {
    TDesignSeams& services = DesignServices();
    return services.trimming->SurfaceTrimmingMode() == 1 ||
           services.trimming->IsTrimParamVisible(surface, f.u, f.v);
}

// The grid-line crossing of a buttock, waterline or diagonal on one surface.
bool GridLineCrossing(int surface, int kind, int index, double x, double d, TFound* f) {
    // The point goes into the search holding the coordinates known beforehand, x and the grid
    // position, and is read afterwards as the crossing.
    MakeCurvePoint(&f->point, 0.0, 0.0, 0.0);
    double c = 0.0;
    double angle = 0.0;
    int lineKind = grid_line::buttock;
    if (kind == offsets_row::buttock) {
        MakeCurvePoint(&f->point, x, ButtockPosition(index), 0.0);
    } else if (kind == offsets_row::waterline) {
        MakeCurvePoint(&f->point, x, 0.0, WaterlinePosition(index));
        lineKind = grid_line::waterline;
    } else {
        // Only a diagonal has an angle; its height goes in both as c and as the point's z. The
        // other two kinds pass zero for c and angle.
        c = DiagonalPosition(index);
        angle = DiagonalAngle(index);
        MakeCurvePoint(&f->point, x, 0.0, c);
        lineKind = grid_line::diagonal;
    }
    return FindGridLinePoint(surface, c, angle, 0, lineKind, &f->point, d, &f->u, &f->v, 0) != 0;
}

// The crossing of free edge n with the station.
bool FreeEdgeCrossing(int n, double x, bool thickness, int* surface, TFound* f) {
    int edge = 0;
    if (!FindFreeEdge(n, surface, &edge)) {
        return false;
    }
    // The offset depends on the owning surface, which is known only once FindFreeEdge has filled
    // it in.
    const double d = SurfaceThicknessOffset(*surface, thickness);
    MakeCurvePoint(&f->point, x, 0.0, 0.0);
    // An edge fixes one parameter and the search runs along the other: left and right hold u at 0
    // or 1, top and bottom hold v at 1 or 0.
    if (edge == edge_code::left || edge == edge_code::right) {
        f->u = edge == edge_code::left ? 0.0 : 1.0;
        return FindStationAlongV(*surface, f->u, &f->v, &f->point, 0, d) != 0;
    }
    f->v = edge == edge_code::top ? 1.0 : 0.0;
    return FindStationAlongU(*surface, &f->u, f->v, &f->point, 0, d) != 0;
}

// The crossing of feature line j of the surface with the station, mitred for the skin.
bool FeatureLineCrossing(int surface, int j, double x, bool thickness, TFound* f) {
    const TSurface* s = GetSurface(surface);
    if (s == nullptr || j < 1 || j > s->featureLineRecords.Count()) {
        return false;
    }
    const double* r = s->featureLineRecords.At(j).values;
    const double x0 = std::min(r[feature_line::xStart], r[feature_line::xEnd]);
    const double x1 = std::max(r[feature_line::xStart], r[feature_line::xEnd]);
    // Both ends are excluded: a line from x = 2 to x = 8 gives nothing at a station on 8. The
    // negated form also turns away a NaN.
    if (!(x > x0 && x < x1)) {
        return false;
    }
    MakeCurvePoint(&f->point, x, 0.0, 0.0);
    // The line is followed at its starting v, and first without thickness; the mitre below then
    // moves the point out to the skin.
    f->v = r[feature_line::vStart];
    if (FindStationAlongU(surface, &f->u, f->v, &f->point, 0, 0.0) == 0) {
        return false;
    }
    return MitreFeatureLinePoint(surface, &f->point, f->u, f->v,
                                 SurfaceThicknessOffset(surface, thickness)) != 0;
}

// An index out of range is ignored silently, so a station whose arrays have not been sized yet
// keeps nothing. Values are narrowed to float here.
void Store(int station, int contour, double y, double z) {
    TDynArray<TOffsetsRecord>& storage = OffsetsStorage();
    if (station < 1 || station > storage.Count()) {
        return;
    }
    TOffsetsRecord& r = storage.At(station);
    if (contour >= 1 && contour <= r.y.Count() && contour <= r.z.Count()) {
        r.y.At(contour) = static_cast<float>(y);
        r.z.At(contour) = static_cast<float>(z);
    }
}

// The contour is not checked here, so it must already be a row of the station's record.
double Stored(int station, int contour, bool height) {
    if (DisplaySwitches().OffsetsValid == 0) {
        return 0.0;
    }
    const TDynArray<TOffsetsRecord>& storage = OffsetsStorage();
    if (station < 1 || station > storage.Count()) {
        return 0.0;
    }
    const TOffsetsRecord& r = storage.At(station);
    return height ? r.z.At(contour) : r.y.At(contour);
}

// The pair (0, 0) stands for "no crossing", because ComputeOffsetPoint stores it before searching;
// columns 3 and 4 then show dashes. A column outside 1 to 4 leaves the text empty.
void CellText(int station, int contour, int column, std::string* text) {
    *text = "";
    if (DisplaySwitches().OffsetsValid == 0) {
        return;
    }
    const double y = OffsetValue(station, contour);
    const double z = OffsetHeightValue(station, contour);
    const bool missed = y == 0.0 && z == 0.0;
    if (column == 1) {
        *text = OffsetsTitle(contour);
    } else if (column == 2) {
        *text = DesignPointCellText(0, StationPosition(station), 0.0, 0.0);
    } else if (column == 3 || column == 4) {
        *text = missed ? "----" : DesignPointCellText(column == 3 ? 1 : 2, 0.0, y, z);
    }
}

// The length in the y-z plane of the section polyline of one surface at x.
double SectionLength(int surface, double x) {
    TCurve cut;
    CutSurfaceAtSection(surface, x, cut);
    double length = 0.0;
    // Starts at the second point because each step joins a point to the one before it; a cut of no
    // points or one point has length 0.
    for (int i = 2; i <= cut.count; ++i) {
        const TCurvePoint& a = CurvePointAt(cut, i - 1);
        const TCurvePoint& b = CurvePointAt(cut, i);
        length += std::hypot(static_cast<double>(b.y) - a.y, static_cast<double>(b.z) - a.z);
    }
    return length;
}

std::string Text(int item) {
    return GetIndString(kOffsetsTextList, item);
}

} // namespace

double SurfaceThicknessOffset(int surface, bool includeThickness) {
    const TSurface* s = GetSurface(surface);
    if (!includeThickness || s == nullptr) {
        return 0.0;
    }
    // The sign tells the side of the surface. A thickness of 0.01 gives 0.01 for direction 0,
    // -0.005 for direction 1 and -0.01 for the others.
    switch (s->direction) {
    case 0:
        return s->thickness;
    case 1:
        return -s->thickness / 2.0;
    default:
        return -s->thickness;
    }
}

// Arrays are sized only while empty, so a repeated call keeps the values already stored. The
// result is 1 even for a station out of range.
int PrepareOffsetsStation(int station) {
    TDynArray<TOffsetsRecord>& storage = OffsetsStorage();
    if (station >= 1 && station <= storage.Count()) {
        TOffsetsRecord& r = storage.At(station);
        const int n = OffsetsRowCount();
        if (r.y.Count() == 0) {
            r.y.SetSize(n);
        }
        if (r.z.Count() == 0) {
            r.z.SetSize(n);
        }
    }
    DesignServices().results->BrowserUpdateRows(TableWindow::offsets);
    return 1;
}

void ComputeOffsetPoint(int contour, int station, bool includeThickness) {
    // Clearing first means that each early return below leaves the pair that reads as "no
    // crossing".
    Store(station, contour, 0.0, 0.0);
    int owner = 0;
    int index = 0;
    int kind = 0;
    if (!OffsetsRowContour(contour, &owner, &index, &kind)) {
        return;
    }
    const double x = StationPosition(station);
    TFound f;
    int surface = 0;
    bool found = false;
    if (kind == offsets_row::buttock || kind == offsets_row::waterline ||
        kind == offsets_row::diagonal) {
        // The first surface in list order with an accepted crossing wins. A crossing that trimming
        // rejects does not end the search; the next surface is tried.
        for (int s = 1; s <= SurfaceCount() && !found; ++s) {
            if (Visible(s) &&
                GridLineCrossing(s, kind, index, x, SurfaceThicknessOffset(s, includeThickness),
                                 &f) &&
                Counted(s, f)) {
                surface = s;
                found = true;
            }
        }
    } else if (kind == offsets_row::edge) {
        // The order matters: FreeEdgeCrossing fills in the surface and (u, v) that Counted then
        // examines.
        found = FreeEdgeCrossing(index, x, includeThickness, &surface, &f) && Counted(surface, f);
    } else if (kind == offsets_row::featureLine) {
        surface = owner;
        found = FeatureLineCrossing(owner, index, x, includeThickness, &f) && Counted(owner, f);
    }
    if (!found) {
        return;
    }
    double y = f.point.y;
    double z = f.point.z;
    // A diagonal is stored as the distance from the centreline point at its height p to the
    // crossing, with p as the height. With p = 6 and a crossing at y = 3, z = 2 the distance is
    // hypot(3, -4) = 5, so (5, 6) is stored.
    if (kind == offsets_row::diagonal) {
        const double p = DiagonalPosition(index);
        y = std::hypot(y, z - p);
        z = p;
    }
    Store(station, contour, y, z);
    // The marker takes the crossing itself, not the converted distance and height of a diagonal.
    if (MakeOffsetMarkers) {
        TMarker m;
        m.x = f.point.x;
        m.y = f.point.y;
        m.z = f.point.z;
        m.station = static_cast<std::int16_t>(station);
        m.screenX = m.screenY = 32000;
        InsertMarker(m, MarkerCount());
    }
}

// Offsets the surface by t on both sides of the line and takes the meeting point of the two offset
// lines in the y-z plane, so that the skins join at a knuckle. The point's y and z change only on
// success; x is never touched.
int MitreFeatureLinePoint(int surface, TCurvePoint* point, double u, double v, double t) {
    if (t == 0.0) {
        return 1;
    }
    const Point3D p = CurvePointVector(*point);
    // Sampling goes no further from the line than needed: t = -0.002 gives a reach of 0.002, while
    // t = 0.02 is capped at 0.005.
    const double reach = std::min(std::fabs(t), 0.005);
    Point3D lines[2][2];
    for (int side = 0; side < 2; ++side) {
        const double step = side == 0 ? 0.005 : -0.005;
        double w = v;
        // Walks away from the line in v until the sample is beyond the reach. At most 21 steps of
        // 0.005 cover 0.105 of v; at the border w stays at 0 or 1, and the last w is used even if
        // the reach was not passed.
        for (int k = 0; k < 21; ++k) {
            w = std::clamp(w + step, 0.0, 1.0);
            TSurfaceDerivatives e;
            EvaluateSurfaceDerivatives(surface, u, w, &e);
            if (std::hypot(e.s.y - p.y, e.s.z - p.z) > reach) {
                break;
            }
        }
        TCurvePoint a, b;
        MakeCurvePoint(&a, p.x, 0.0, 0.0);
        MakeCurvePoint(&b, p.x, 0.0, 0.0);
        double ua = u;
        double ub = u;
        // Both searches work at the same w, one on the bare surface and one at offset t, so their
        // difference is the local shift of the skin.
        if (FindStationAlongU(surface, &ua, w, &a, 0, 0.0) == 0 ||
            FindStationAlongU(surface, &ub, w, &b, 0, t) == 0) {
            return 0;
        }
        const Point3D pa = CurvePointVector(a);
        const Point3D pb = CurvePointVector(b);
        // The shift found beside the line is applied to the point on the line; together with pb
        // this gives the offset line of that side.
        lines[side][0] = AddVectors(p, VectorBetween(pa, pb));
        lines[side][1] = pb;
    }
    double s1 = 0.0, s2 = 0.0;
    Point3D crossing;
    if (!IntersectLinesYZ(lines[0][0], lines[0][1], lines[1][0], lines[1][1], &s1, &s2,
                          &crossing)) {
        return 0;
    }
    point->y = static_cast<float>(crossing.y);
    point->z = static_cast<float>(crossing.z);
    return 1;
}

// The old values go before the check, so a call without stations or a loaded design still leaves
// the table empty.
void CalculateOffsets(bool includeThickness, bool makeMarkers) {
    DiscardOffsets();
    MakeOffsetMarkers = makeMarkers;
    if (StationCount() < 1 || DesignLoaded() == 0) {
        return;
    }
    TDesignSeams& services = DesignServices();
    services.framework->BeginBusy(0);
    const int steps = StationCount() * OffsetsRowCount() + SurfaceCount() + 6;
    services.framework->OpenProgress(Text(2), Text(3), steps);
    // The precision is changed for the whole program during the run; both the finished and the
    // aborted path come down to the restore near the end.
    const int precision = GetSurfacePrecision();
    SetSurfacePrecision(2);
    services.framework->AdvanceProgress(1);
    for (int s = 1; s <= SurfaceCount(); ++s) {
        // Done ahead of the titles, the row count and the crossings, since FeatureLineCrossing
        // reads the surfaces' feature line records.
        ComputeFeatureLines(s);
        services.framework->AdvanceProgress(1);
    }
    BuildOffsetsTitles();
    services.framework->AdvanceProgress(2);
    bool aborted = false;
    const int contours = OffsetsRowCount();
    if (OffsetsStorage().Count() > 0) {
        for (int s = 1; s <= StationCount() && !aborted; ++s) {
            std::string message = Text(4);
            ParamSubstitute(&message, std::to_string(s), "", "", "");
            services.framework->SetProgressMessage(message);
            PrepareOffsetsStation(s);
            for (int k = 1; k <= contours && !aborted; ++k) {
                ComputeOffsetPoint(k, s, includeThickness);
                // Asked after each cell; the flag ends both loops, so a long run stops within one
                // crossing.
                aborted = services.framework->ProgressAborted();
                services.framework->AdvanceProgress(1);
            }
        }
    }
    if (!aborted) {
        services.framework->SetProgressMessage(Text(5));
        SetOffsetsColumnTitles();
        services.framework->AdvanceProgress(2);
        // Must come before the browser is refreshed, because OffsetsStationRowCount and the cell
        // texts give nothing while the switch is down.
        DisplaySwitches().OffsetsValid = 1;
        SetOffsetsStation(StationCount());
        services.results->BrowserUpdateRows(TableWindow::offsets);
        services.results->BrowserInvalidate(TableWindow::offsets);
        services.framework->AdvanceProgress(2);
    } else {
        // A partly filled table is not kept.
        DiscardOffsets();
    }
    services.framework->CloseProgress();
    SetSurfacePrecision(precision);
    services.framework->EndBusy();
    services.framework->InvalidateFrontWindow();
}

double OffsetValue(int station, int contour) {
    return Stored(station, contour, false);
}

double OffsetHeightValue(int station, int contour) {
    return Stored(station, contour, true);
}

int OffsetsStationRowCount() {
    if (DisplaySwitches().OffsetsValid == 0) {
        return 0;
    }
    const int s = OffsetsStation();
    return s >= 1 && s <= OffsetsStorage().Count() ? OffsetsStorage().At(s).y.Count() : 0;
}

void OffsetsStationCellText(int row, int column, std::string* text) {
    CellText(OffsetsStation(), row, column, text);
}

// Only the title can be edited. It belongs to the contour, so the change shows at all stations.
void SetOffsetsStationCell(int row, int column, const std::string& text) {
    if (column == 1) {
        SetOffsetsTitle(row, text);
    }
}

int OffsetsTableRowCount() {
    return OffsetsRowCount() * StationCount();
}

void OffsetsTableCellText(int row, int column, std::string* text) {
    const int c = OffsetsRowCount();
    if (row < 1) {
        *text = "";
        return;
    }
    // The table runs through all contours of station 1, then station 2 and so on. With 12
    // contours, row 30 gives 29 / 12 + 1 = 3 and 29 % 12 + 1 = 6: station 3, contour 6.
    CellText((row - 1) / c + 1, (row - 1) % c + 1, column, text);
}

void SetOffsetsColumnTitles() {
    const int s = OffsetsStation();
    if (OffsetsRowCount() < 1 || s < 1 || s > StationCount()) {
        return;
    }
    TDesignSeams& services = DesignServices();
    const std::string unit = LengthUnitName(GetLengthUnit());
    // The first column holds contour titles and so gets a blank in place of the length unit.
    for (int k = 1; k <= 4; ++k) {
        services.results->BrowserSetColumnTitles(
            TableWindow::offsets, GetIndString(kOffsetsColumnList, k), k == 1 ? " " : unit, k);
    }
}

double TotalGirthAt(double x) {
    double girth = 0.0;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        if (Visible(s)) {
            girth += SectionLength(s, x);
        }
    }
    return girth;
}

double GirthBetweenHeights(int surface, double z1, double z2, double x) {
    if (z2 < z1) {
        std::swap(z1, z2);
    }
    if (z1 == z2) {
        return 0.0;
    }
    TCurve cut;
    CutSurfaceAtSection(surface, x, cut);
    // Curve points are floats, so the limits are narrowed too; a clipped end then equals its limit
    // exactly and passes the range test below.
    const float lo = static_cast<float>(z1);
    const float hi = static_cast<float>(z2);
    double girth = 0.0;
    for (int i = 2; i <= cut.count; ++i) {
        TickProgress();
        TCurvePoint a = CurvePointAt(cut, i - 1);
        TCurvePoint b = CurvePointAt(cut, i);
        if (a.z > b.z) {
            std::swap(a, b);
        }
        const auto moveTo = [](TCurvePoint& p, const TCurvePoint& q0, const TCurvePoint& q1,
                               float z) {
            // The strict tests before each call guarantee q1.z > q0.z, so the divisor is not zero.
            const float t = (z - q0.z) / (q1.z - q0.z);
            p.y = q0.y + t * (q1.y - q0.y);
            p.z = z;
        };
        // Both clips interpolate on the unclipped segment. From (y 0, z 1) to (y 4, z 5) with
        // limits 2 and 4, the ends become (1, 2) and (3, 4), adding about 2.83.
        const TCurvePoint a0 = a;
        const TCurvePoint b0 = b;
        if (a0.z < lo && lo < b0.z) {
            moveTo(a, a0, b0, lo);
        }
        if (a0.z < hi && hi < b0.z) {
            moveTo(b, a0, b0, hi);
        }
        // A segment wholly outside was not clipped and drops out here; a level segment lying on a
        // limit counts in full.
        if (a.z >= lo && a.z <= hi && b.z >= lo && b.z <= hi) {
            girth += std::hypot(b.y - a.y, b.z - a.z);
        }
    }
    return girth;
}

void FindGirthStation(double target, double* x, bool forwardStart, int* found) {
    const double size = DesignSize();
    // Two tolerances scaled by the design size: the fine one ends the search, the coarse one only
    // qualifies a fallback. For a size of 20 they are 0.0002 and 0.002.
    const double fine = size / 100000.0;
    const double coarse = size / 10000.0;
    TCurvePoint max, min;
    VisibleMeshExtents(&max, &min);
    *x = forwardStart ? max.x : min.x;
    // Into the hull (aft from the bow) while the girth stays on the side of the target it
    // started on; back out, with the step halved, each time it crosses the target.
    const double inward = forwardStart ? -1.0 : 1.0;
    // The divisor of the step: the first step is a tenth of the design size, and doubling q halves
    // it. For a size of 20 the steps are 2, then 1 after the first crossing of the target.
    double q = 10.0;
    double best = std::fabs(target);
    bool haveBest = false;
    double bestX = *x;
    bool startAbove = false;
    bool lastIn = true;
    *found = 0;
    // Bounds the search to 23 girth evaluations, each of which cuts all visible surfaces.
    for (int k = 0; k < 23; ++k) {
        const double g = TotalGirthAt(*x);
        const double d = std::fabs(g - target);
        if (d < fine) {
            *found = 1;
            return;
        }
        if (d < coarse && d < best) {
            best = d;
            bestX = *x;
            haveBest = true;
        }
        const bool above = g > target;
        if (k == 0) {
            startAbove = above;
        }
        // True while the girth is on the side where it began. The first pass is always true and
        // matches lastIn, so the first step is not halved.
        const bool in = above == startAbove;
        if (in != lastIn) {
            q *= 2.0;
        }
        *x += (in ? inward : -inward) * size / q;
        lastIn = in;
    }
    // Without an exact hit the closest station within the coarse tolerance is taken. Failing that,
    // found stays 0 and x holds merely the last trial position, so callers must test found first.
    if (haveBest) {
        *x = bestX;
        *found = 1;
    }
}

void RemoveAllStations() {
    // The count is read once, and each pass removes one station from the end.
    for (int n = StationCount(); n >= 1; --n) {
        RemoveLastStation();
    }
}

void RemoveAllButtocks() {
    for (int n = ButtockCount(); n >= 1; --n) {
        RemoveLastButtock();
    }
}

void RemoveAllWaterlines() {
    for (int n = WaterlineCount(); n >= 1; --n) {
        RemoveLastWaterline();
    }
}

void RemoveAllDiagonals() {
    for (int n = DiagonalCount(); n >= 1; --n) {
        RemoveLastDiagonal();
    }
}

void RemoveAllMarkers() {
    // Deleting from the highest number down keeps the numbers of the markers still to be deleted
    // unchanged.
    for (int n = MarkerCount(); n >= 1; --n) {
        DeleteMarker(n);
    }
}
