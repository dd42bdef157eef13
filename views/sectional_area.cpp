// The sectional-area stations, their computation from the hull and their graph.
#include "views/sectional_area.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "design/design_grid.h" // FrameOfReference
#include "design/design_prefs.h"
#include "design/design_state.h" // DesignLoaded
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "foundation/check.h"
#include "foundation/display_units.h"
#include "foundation/dyn_array.h"
#include "foundation/string_list.h"
#include "foundation/units_module.h" // GetCursorForKind
#include "framework/busy_state.h"
#include "framework/debug_trace.h"
#include "framework/utilities.h" // SortByKey
#include "geometry/surface_edges.h"
#include "geometry/surface_list.h"
#include "graphs/graph.h"
#include "sections/hull_section_cut.h" // SectionAreaAt

namespace {

constexpr int kQuantityNames = 140;
constexpr int kCurveNames = 143;
constexpr int kMarkCurves = 3; // AP, midships, FP: curves 2..4

// Entry i of positions and entry i of areas describe the same station, so whatever moves one must
// move the other. The graph is a raw pointer which DeleteSACGraph disposes of, and it is handed a
// raw pointer to source, so source has to outlive it. The range is kept in design x, not in shown
// units.
struct TSACModule {
    RealArray positions;
    RealArray areas;
    TGraph* graph = nullptr;
    std::unique_ptr<TSACGraphSource> source;
    double rangeAft = 0.0;
    double rangeForward = 0.0;
};

TSACModule& SectionalAreaModule() {
    static TSACModule module;
    return module;
}

// The arrays follow the preference, which the preferences' reader may have set directly.
TSACModule& Stations() {
    TSACModule& m = SectionalAreaModule();
    const int n = GetSACStationCount();
    if (m.positions.Count() != n) {
        m.positions.SetSize(n);
    }
    if (m.areas.Count() != n) {
        m.areas.SetSize(n);
    }
    return m;
}

// Design x as the graph shows it: the zero point is taken off before the unit conversion, the same
// order ComputeSectionalArea uses for the stored positions, so marks and stations share one scale.
double Shown(double x) {
    return LengthToUnit(x - GetZeroPoint().x, GetLengthUnit());
}

// The proportion of the way aft of station i of n with m = n - 3 whole spacings.
double StationProportion(int i, int n, int m) {
    // With n = 7 and m = 4 the stations lie at 0, 0.125, 0.25, 0.5, 0.75, 0.875 and 1. m must be
    // above 0, which ComputeSectionalArea ensures by asking for at least 4 stations.
    if (i == 1) {
        return 0.0;
    }
    if (i == 2) {
        return 1.0 / (2.0 * m);
    }
    if (i == n - 1) {
        return (2.0 * m - 1.0) / (2.0 * m);
    }
    if (i == n) {
        return 1.0;
    }
    return (i - 2.0) / m;
}

// Simpson's weight of station i with the half stations next to the ends.
double SimpsonWeight(int i, int n) {
    // For n = 7 the weights are 0.5, 2, 1.5, 4, 1.5, 2, 0.5. Stations 3 and n - 2 join a
    // half-spacing panel to a whole-spacing one, hence 0.5 + 1. The weights add up to 12, and 12 /
    // 3 spacings is the 4 spacings of the full length.
    if (i == 1 || i == n) {
        return 0.5;
    }
    if (i == 3 || i == n - 2) {
        return 1.5;
    }
    if (i % 2 == 1 || i == 2 || i == n - 1) {
        return 2.0;
    }
    return 4.0;
}

// Divides the areas in place, so it must run once on freshly computed areas; a second run would
// divide them again. It needs n of at least 4 because the spacing is the length over n - 3. The
// plain area, like an unknown quantity, leaves the areas as they are.
void Normalise(int quantity, double xmin, double xmax) {
    TSACModule& m = Stations();
    const int n = m.areas.Count();
    double divisor = 1.0;
    if (quantity == sac_quantity::areaPerMaxArea) {
        double largest = 0.0;
        for (int i = 1; i <= n; ++i) {
            if (m.areas.At(i) > largest) {
                largest = m.areas.At(i);
            }
        }
        // A hull without any immersed area keeps its zeros instead of being divided by zero.
        divisor = largest == 0.0 ? 1.0 : largest;
    } else if (quantity == sac_quantity::areaPerVolume) {
        const double h = LengthToCurrentUnit(xmax - xmin) / (n - 3);
        double s = 0.0;
        for (int i = 1; i <= n; ++i) {
            s += SimpsonWeight(i, n) * m.areas.At(i);
        }
        // The power 2/3 brings a volume down to the dimension of an area, which makes the quotient
        // a plain ratio.
        const double v = std::pow(s * h / 300.0, 2.0 / 3.0);
        // Written as a negated comparison so that a NaN, which pow gives for a negative sum, is
        // caught along with zero.
        if (!(v > 0.0) || !std::isfinite(v)) {
            return; // no volume: the areas stay
        }
        divisor = v;
    } else {
        return;
    }
    for (int i = 1; i <= n; ++i) {
        m.areas.At(i) /= divisor;
    }
}

class TSACSortKey final : public TSortKey {
public:
    double KeyOf(std::int16_t i) override { return SACStationPosition(i); }
};

class TSACSortSwap final : public TSortSwap {
public:
    // Both arrays are swapped together, which keeps each area with its position while the sort
    // looks at positions alone.
    void SwapItems(std::int16_t i, std::int16_t j) override {
        TSACModule& m = Stations();
        std::swap(m.positions.At(i), m.positions.At(j));
        std::swap(m.areas.At(i), m.areas.At(j));
    }
};

} // namespace

int GetSACStationCount() {
    return DesignPrefValues().sacStationCount;
}

void SetSACStationCount(int n) {
    // The count is limited before it is compared, so asking for 500 when 200 are set counts as no
    // change.
    n = std::clamp(n, 0, kMaxSACStations);
    if (n == GetSACStationCount()) {
        return;
    }
    DesignPrefValues().sacStationCount = n;
    Stations();
    DrawSectionalArea();
    SetSACOutOfDate();
}

int GetSACQuantity() {
    return DesignPrefValues().sacQuantity;
}

void SetSACQuantity(int q) {
    DesignPrefValues().sacQuantity = q;
    // Without a graph the quantity is still stored and the curve still goes out of date; only the
    // axis names and the curve type are left out.
    if (TGraph* graph = SectionalAreaModule().graph) {
        SetGraphAxisNames(1, SACHorizontalAxisName(1), SACVerticalAxisName(q), graph);
        SetGraphCurveType(DesignPrefValues().graphCurveType, 1, graph);
    }
    SetSACOutOfDate();
}

void SetSACStationPosition(int i, double value) {
    TSACModule& m = Stations();
    if (i >= 1 && i <= m.positions.Count()) {
        m.positions.At(i) = value;
    }
}

void SetSACStationArea(int i, double value) {
    TSACModule& m = Stations();
    if (i >= 1 && i <= m.areas.Count()) {
        m.areas.At(i) = value;
    }
}

double SACStationPosition(int i) {
    const TSACModule& m = Stations();
    CORVALIND_CHECK(i >= 1 && i <= m.positions.Count(), "station index outside 1..n");
    return m.positions.At(i);
}

double SACStationArea(int i) {
    const TSACModule& m = Stations();
    CORVALIND_CHECK(i >= 1 && i <= m.areas.Count(), "station index outside 1..n");
    return m.areas.At(i);
}

double MaxSACArea() {
    const TSACModule& m = Stations();
    const int n = m.areas.Count();
    if (n == 0) {
        return 0.0;
    }
    // The search starts from station 1 rather than from 0, so the result is a value that really
    // occurs even if all areas are negative. The return above keeps At(1) from being read on an
    // empty array.
    double largest = m.areas.At(1);
    for (int i = 2; i <= n; ++i) {
        if (m.areas.At(i) > largest) {
            largest = m.areas.At(i);
        }
    }
    return largest;
}

bool SACOutOfDate() {
    return ZeroPointState().SectionalAreaStale != 0;
}

void SetSACOutOfDate() {
    ZeroPointState().SectionalAreaStale = 1;
}

void ResetSACStations() {
    TSACModule& m = Stations();
    const int n = m.positions.Count();
    for (int i = 1; i <= n; ++i) {
        // Five stations get 0, 2.5, 5, 7.5 and 10. A single station is set to 0 apart, since n - 1
        // would be a zero divisor.
        m.positions.At(i) = n > 1 ? (i - 1.0) / (n - 1.0) * 10.0 : 0.0;
        m.areas.At(i) = 0.0;
    }
}

// The busy state is opened at the top and closed at the bottom with no return between, and a new
// early exit would have to close it too. Without a design the stations are reset on every call and
// the out-of-date flag is left alone; with one, an up-to-date curve is not computed again. The
// graph's curves are reset in all cases.
void ComputeSectionalArea() {
    BeginBusy(0);
    TSACModule& m = Stations();
    const int n = m.positions.Count();
    if (DesignLoaded() == 0) {
        ResetSACStations();
    } else if (SACOutOfDate()) {
        // Cleared before the work starts, so a mark set while the stations are being computed
        // would survive and bring about another computation.
        ZeroPointState().SectionalAreaStale = 0;
        ResetSACStations();
        if (n >= 4) {
            for (int s = 1; s <= SurfaceCount(); ++s) {
                // The edges of every surface are updated before the waterline extents and the
                // section areas are asked for.
                UpdateSurfaceEdges(s);
            }
            const Point3D zero = GetZeroPoint();
            double xmin = 0.0, xmax = 0.0;
            DWLLengthExtents(&xmin, &xmax);
            const std::int32_t unit = GetLengthUnit();
            const int spacings = n - 3;
            for (int i = 1; i <= n; ++i) {
                ProgressTick();
                const double p = StationProportion(i, n, spacings);
                // Stations run from the forward end aft. With xmin = 0, xmax = 80 and n = 7 they
                // fall at 80, 70, 60, 40, 20, 10 and 0. The hull is cut at this design x; the zero
                // point is taken off only for the stored position.
                const double x = xmax - (xmax - xmin) * p;
                m.positions.At(i) = LengthToUnit(x - zero.x, unit);
                m.areas.At(i) = AreaToUnit(SectionAreaAt(x, 1), unit);
                DebugTrace("i=%d; Prop=%f; pos=%f; pos=%f; SA=%f", i, p, x - zero.x,
                           m.positions.At(i), m.areas.At(i));
            }
            if (m.graph != nullptr) {
                SetGraphXRange(1, 1, 0.0, 0.0, m.graph);
            }
            // Comes after the loop because both divisors depend on the areas of all stations.
            Normalise(GetSACQuantity(), xmin, xmax);
        }
    }
    if (m.graph != nullptr) {
        for (int c = 1; c <= GraphCurveCount(m.graph); ++c) {
            ResetGraphCurve(c, m.graph);
        }
    }
    EndBusy();
    SetPortCursor(GetCursorForKind(), false);
}

void DrawSectionalArea() {
    TSACModule& m = Stations();
    TGraph* graph = m.graph;
    if (graph == nullptr) {
        return;
    }
    // Curves and axes go from the last to the first, so a deletion cannot renumber one still to be
    // deleted. Axis 1 stays and is set up afresh below.
    for (int c = GraphCurveCount(graph); c >= 1; --c) {
        DeleteGraphCurve(c, graph);
    }
    for (int a = GraphAxisCount(graph); a >= 2; --a) {
        DeleteGraphAxis(a, graph);
    }
    double xmin = 0.0, xmax = 0.0;
    DWLLengthExtents(&xmin, &xmax);
    SetGraphXRange(1, 0, Shown(xmin), Shown(xmax), graph);
    SetGraphAxisNames(1, SACHorizontalAxisName(1), "", graph);
    SetGraphAxisUnits(1, LengthUnitName(GetLengthUnit()), "", graph);
    // Curves are numbered in the order they are added, and TSACGraphSource picks its data by that
    // number: the stations must come first, then the three marks.
    AddGraphCurve(m.positions.Count(), 1, 1, GetIndString(kCurveNames, 7), graph);
    SetGraphCurveType(DesignPrefValues().graphCurveType, 1, graph);
    // Curve c takes its name from item 6 + c, so the marks 2, 3 and 4 use items 8, 9 and 10. Each
    // has 3 points: up from the axis and back down.
    for (int c = 2; c <= 1 + kMarkCurves; ++c) {
        const std::string name = GetIndString(kCurveNames, 6 + c);
        AddGraphCurve(3, 1, 1, name, graph);
        SetGraphCurveLabel(name, c, graph);
        SetGraphCurveLabelMode(1, c, graph);
        SetGraphCurveFlag(1, c, graph);
    }
}

void CreateSACGraph(TGraphicsPort* port) {
    CORVALIND_CHECK(port != nullptr, "the sectional-area graph needs a drawing port");
    // The old graph goes first, since replacing source below would destroy the object it still
    // points to.
    DeleteSACGraph();
    TSACModule& m = SectionalAreaModule();
    // The source must exist before NewGraph receives its address, and m.graph must be set before
    // DrawSectionalArea, which does nothing while it is null.
    m.source = std::make_unique<TSACGraphSource>();
    platform::Rect r;
    port->GetPortRect(&r);
    m.graph = NewGraph(port, r.left, r.top, r.right, r.bottom, kGraphCartesian, m.source.get());
    DrawSectionalArea();
}

void DeleteSACGraph() {
    TSACModule& m = SectionalAreaModule();
    if (m.graph != nullptr) {
        // The graph is disposed of before its source is released, as it holds a pointer to it.
        DisposeGraph(&m.graph);
    }
    m.graph = nullptr;
    m.source.reset();
}

void ResetSACModule() {
    DeleteSACGraph();
    // Assigning a fresh module only overwrites the raw graph pointer, so the graph has to be
    // deleted beforehand. The arrays regain the preference's size at the next call of Stations.
    SectionalAreaModule() = TSACModule{};
}

TGraph* SACGraph() {
    return SectionalAreaModule().graph;
}

void SetSACRange(double aftEnd, double forwardEnd) {
    TSACModule& m = SectionalAreaModule();
    m.rangeAft = aftEnd;
    m.rangeForward = forwardEnd;
    if (m.graph != nullptr) {
        SetGraphXRange(1, 0, Shown(aftEnd), Shown(forwardEnd), m.graph);
    }
}

void GetSACRange(double* aftEnd, double* forwardEnd) {
    *aftEnd = SectionalAreaModule().rangeAft;
    *forwardEnd = SectionalAreaModule().rangeForward;
}

void SortSACStations() {
    TSACSortKey key;
    TSACSortSwap swap;
    // The narrow index is enough for the 200 stations that SetSACStationCount allows. After
    // ComputeSectionalArea the positions run downwards, so this sort turns them round.
    SortByKey(1, static_cast<std::int16_t>(GetSACStationCount()), true, key, swap);
    if (TGraph* graph = SectionalAreaModule().graph) {
        InvalidateGraph(graph);
    }
}

void SACUnitsChanged() {
    if (TGraph* graph = SectionalAreaModule().graph) {
        SetGraphAxisUnits(1, LengthUnitName(GetLengthUnit()), "", graph);
    }
    // The stored numbers belong to the former unit; they are dropped rather than converted, and
    // the next ComputeSectionalArea fills them again.
    SetSACOutOfDate();
    ResetSACStations();
}

std::string SACHorizontalAxisName(int kind) {
    return GetIndString(kQuantityNames, kind == 2 ? 4 : 5);
}

std::string SACVerticalAxisName(int q) {
    // The limit matters because items 4 and 5 of the same list name the horizontal axis: a q of 3
    // would otherwise read one of them.
    return q >= 0 && q <= 2 ? GetIndString(kQuantityNames, q + 1) : std::string();
}

std::string SACVerticalUnitText(int q) {
    return q == 0 ? AreaUnitName(GetLengthUnit()) : std::string();
}

void TSACGraphSource::GetCurvePoint(std::int32_t curve, std::int32_t point, double* x, double* y) {
    if (curve == 1) {
        const TSACModule& m = Stations();
        *x = m.positions.At(point);
        *y = m.areas.At(point);
        return;
    }
    // For a curve outside 1..4 neither *x nor *y is written.
    if (curve < 2 || curve > 1 + kMarkCurves) {
        return;
    }
    // The marks are held in design x and pass through Shown, while the station positions above are
    // already stored in shown units.
    const TFrameOfReference frame = FrameOfReference();
    const double marks[kMarkCurves] = {frame.aftPerpendicular, frame.midships,
                                       frame.forwardPerpendicular};
    *x = Shown(marks[curve - 2]);
    *y = point == 2 ? MaxSACArea() : 0.0;
}

void TSACSectionServices::SetSACStation(int i, double position, double value) {
    // Both values are stored as given, without conversion, and the curve is not marked out of
    // date.
    SetSACStationPosition(i, position);
    SetSACStationArea(i, value);
}
