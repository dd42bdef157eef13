/*
 * Holds one GZ table for the whole process and answers the stability questions asked of it.
 * BuildGZCurve fills the table from the heel stages; the routines for the curve's area, maximum,
 * equilibrium, vanishing angle, range and arm crossings then read it through Point and
 * GZPointCount, so they answer for whatever was built last. They walk neighbouring points and cut
 * or interpolate inside the segment that holds the wanted heel or sign change. The down-flooding,
 * upright GM, margin-line and windage routines leave the table alone and work from section, stage
 * and down-flooding data.
 */
#include "stability/gz_curve.h"

#include <algorithm>
#include <cmath>

#include "design/design_grid.h" // DWLHeight, FrameOfReference
#include "foundation/check.h"
#include "foundation/segments.h"
#include "geometry/curve.h"
#include "geometry/spline_fit.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/stage_hydrostatics.h" // stage_result
#include "tanks/heel_stages.h"           // UprightStageIndex
#include "tanks/stability_tables.h"      // HeightDatumOffset

namespace {

constexpr double kSmoothingGap = 10.0; // degrees between stages beyond which no smoothing
constexpr int kSmoothingSteps = 5;     // table points per stage when smoothed

struct TGZCurve {
    TSplineFit fit;
    std::int32_t smoothed = 0;
};

// A function-local static, made at the first call and shared by the routines that build or read
// the curve, so a rebuild changes what later queries return.
TGZCurve& GZCurve() {
    static TGZCurve curve;
    return curve;
}

double StageHeel(const THydroStage& s) {
    return s.T[stage_value::heel];
}

double StageGZ(const THydroStage& s) {
    return s.T[stage_result::rightingLever];
}

const PlanarPoint& Point(int i) {
    return FitSplineAt(GZCurve().fit, i);
}

// x of the line through (x0, y0) and (x1, y1) at y = 0.
double ZeroCrossing(double x0, double y0, double x1, double y1) {
    // Callers test for a sign change first, so y1 - y0 is not zero. From (10, -0.1) to (20, 0.3)
    // the result is 20 - 10 * 0.3 / 0.4 = 12.5.
    return x1 - (x1 - x0) * y1 / (y1 - y0);
}

// The trapezoidal area over a polyline of `count` points from one abscissa to another.
template <typename PointAt>
double PolylineArea(int count, PointAt pointAt, double from, double to) {
    // Negated so that a NaN limit also gives 0.
    if (!(to > from)) {
        return 0.0;
    }
    double sum = 0.0;
    bool started = false;
    for (int i = 1; i < count; ++i) {
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
        pointAt(i - 1, &x0, &y0);
        pointAt(i, &x1, &y1);
        // The segment holding `from` is cut there, and only from then on do segments count. For
        // (0, 0), (10, 1), (20, 2) from 5 to 15, y0 becomes 1 - 1 * 5 / 10 = 0.5 and the piece
        // adds (0.5 + 1) * 5 / 2 = 3.75. A `from` ahead of the first point never starts the sum.
        if (x0 <= from && from < x1) {
            y0 = y1 - (y1 - y0) * (x1 - from) / (x1 - x0);
            x0 = from;
            started = true;
        }
        // Tested after the cut at `from`, so both limits may lie in one segment. In the same
        // example the second segment ends at y1 = 1.5 and adds 6.25, 10 in all. A segment with x0
        // = x1 meets neither test, so neither division sees a zero.
        const bool ends = x0 < to && to <= x1;
        if (ends) {
            y1 = y0 + (y1 - y0) * (to - x0) / (x1 - x0);
            x1 = to;
        }
        if (started) {
            sum += (y0 + y1) * (x1 - x0) / 2.0;
        }
        if (ends) {
            break;
        }
    }
    return sum;
}

// Fits the table to the point callback of PolylineArea; HeelingArmArea passes a lambda for its own
// array.
void TablePointAt(int i, double* x, double* y) {
    const PlanarPoint& p = Point(i);
    *x = p.x;
    *y = p.y;
}

// Interpolated y at x of the segment (x0, y0)-(x1, y1).
double Interpolate(double x0, double y0, double x1, double y1, double x) {
    return x1 == x0 ? y1 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

} // namespace

std::int32_t GZPointCount() {
    const TSplineFit& fit = GZCurve().fit;
    // The smaller count keeps indexes inside the list when it is shorter than the resolution
    // implies, as after a build without stages, where this gives 0.
    return std::min(fit.SplineRes + 1, fit.thespline.Count());
}

double GZPointHeel(int i) {
    CORVALIND_CHECK(i >= 0 && i < GZPointCount(), "a GZ point is in the range 0..N");
    return Point(i).x;
}

double GZPointValue(int i) {
    CORVALIND_CHECK(i >= 0 && i < GZPointCount(), "a GZ point is in the range 0..N");
    return Point(i).y;
}

std::vector<TGraphPoint> GZCurvePoints() {
    std::vector<TGraphPoint> points;
    for (int i = 0; i < GZPointCount(); ++i) {
        points.push_back(TGraphPoint{Point(i).x, Point(i).y});
    }
    return points;
}

std::int32_t& GZCurveSmoothed() {
    return GZCurve().smoothed;
}

void InitGZCurveFit(std::int32_t resolution) {
    // The smoothed flag keeps its value here; BuildGZCurve and ResetGZCurve set it.
    InitSplineFit(GZCurve().fit, resolution, 0);
}

void ResetGZCurve() {
    FreeSplineFit(GZCurve().fit);
    ClearSplineFit(GZCurve().fit);
    GZCurve().smoothed = 0;
}

void BuildGZCurve(const THydroStageArray& stages, const StageRunState& run) {
    const int n = std::max(run.reachedStage, 0);
    // Heels 0, 10, 20 and 30 of a finished run pass with gaps of 10 and give 5 * 4 + 1 = 21
    // points; 0, 10 and 25 fail on the gap of 15 and stay three points.
    bool smooth = n > 2 && run.status == run_status::finished;
    for (int i = 2; smooth && i <= n; ++i) {
        smooth = std::fabs(StageHeel(stages.At(i)) - StageHeel(stages.At(i - 1))) <= kSmoothingGap;
    }
    TGZCurve& c = GZCurve();
    c.smoothed = smooth ? 1 : 0;
    FreeSplineFit(c.fit);
    if (!smooth) {
        // Resolution n - 1 makes n points, so stage i lands in slot i - 1. With n = 0 the
        // resolution is held at 0, which still makes one point, removed again below.
        InitSplineFit(c.fit, std::max(n - 1, 0), 0);
        for (int i = 1; i <= n; ++i) {
            FitSplineAt(c.fit, i - 1) = PlanarPoint{StageHeel(stages.At(i)), StageGZ(stages.At(i))};
        }
        if (n == 0) {
            c.fit.thespline.SetCount(0, true); // no stage: no point
        }
        return;
    }
    InitSplineFit(c.fit, kSmoothingSteps * n, 0);
    c.fit.DAPtCount = n;
    ResetSplineFitControls(c.fit);
    for (int i = 1; i <= n; ++i) {
        // Data points are numbered from 1 like the stages, while the sampled table starts at 0.
        FitDataAt(c.fit, i) = PlanarPoint{StageHeel(stages.At(i)), StageGZ(stages.At(i))};
    }
    c.fit.EqualiseAspect = 1;
    // The spline is fitted to the data points before it is sampled into the table that the queries
    // read.
    DoBestFit(c.fit);
    EvaluateSplineFit(c.fit);
}

double GZArea(const THydroStageArray& stages, const StageRunState& run, double from, double to) {
    // The count comes first, so no stage is looked up in an empty run. With stages from 0 to 60
    // degrees, a request for 30 to 70 gives 0, not the part up to 60 that PolylineArea alone would
    // return.
    if (run.stageCount < 1 || StageHeel(stages.At(run.stageCount)) < to ||
        StageHeel(stages.At(1)) > from) {
        return 0.0;
    }
    return PolylineArea(GZPointCount(), TablePointAt, from, to);
}

double HeelingArmArea(const HeelingArmCurve& arm, double from, double to) {
    return PolylineArea(
        kHeelingArmPoints,
        [&arm](int i, double* x, double* y) {
            *x = arm[i].angle;
            *y = arm[i].lever;
        },
        from, to);
}

// Interpolating at theta matters on a falling branch. With (20, 0.5), (30, 0.9), (40, 0.7), theta
// 35 gives 0.8, though the only table point beyond it has 0.7; theta 25 gives 0.9 from the point
// at 30.
double MaxGZFrom(double theta) {
    double result = 0.0;
    const int count = GZPointCount();
    for (int i = 1; i < count; ++i) {
        const PlanarPoint& a = Point(i - 1);
        const PlanarPoint& b = Point(i);
        if (a.x <= theta && theta <= b.x) {
            result = Interpolate(a.x, a.y, b.x, b.y, theta);
        }
    }
    for (int i = 0; i < count; ++i) {
        if (Point(i).x > theta) {
            result = std::max(result, Point(i).y);
        }
    }
    return result;
}

double GZAt(double theta) {
    double result = 0.0;
    for (int i = 1; i < GZPointCount(); ++i) {
        const PlanarPoint& a = Point(i - 1);
        const PlanarPoint& b = Point(i);
        // Accepts a segment running either way in heel, where MaxGZFrom takes only those of rising
        // heel.
        if ((a.x <= theta && theta <= b.x) || (b.x <= theta && theta <= a.x)) {
            result = Interpolate(a.x, a.y, b.x, b.y, theta);
        }
    }
    return result;
}

double AngleOfMaxGZ() {
    double largest = -1000.0, largestHeel = 0.0;
    double smallest = 1000.0, smallestHeel = 0.0;
    for (int i = 0; i < GZPointCount(); ++i) {
        const PlanarPoint& p = Point(i);
        if (p.x >= 0.0 && p.y > largest) {
            largest = p.y;
            largestHeel = p.x;
        } else if (p.x < 0.0 && p.y < smallest) {
            smallest = p.y;
            smallestHeel = p.x;
        }
    }
    // A largest lever of 0.6 at 40 degrees against a smallest of -0.8 at -35 returns -35. The
    // start values of -1000 and 1000 tie on an empty table, which therefore gives 0.
    return -smallest > largest ? smallestHeel : largestHeel;
}

double EquilibriumAngle() {
    const int count = GZPointCount();
    // The count is tested before Point(0) is read, so an empty table also ends here.
    if (count < 1 || std::fabs(Point(0).y) < 0.001) {
        return 0.0;
    }
    for (int i = 1; i < count; ++i) {
        const PlanarPoint& a = Point(i - 1);
        const PlanarPoint& b = Point(i);
        // A lever of exactly 0 belongs to the side before the turn: (0, -0.1), (5, 0), (10, 0.2)
        // turns in its second segment and gives 5.
        if (a.y <= 0.0 && 0.0 < b.y) {
            return ZeroCrossing(a.x, a.y, b.x, b.y);
        }
    }
    return 0.0;
}

double VanishingAngle() {
    const int count = GZPointCount();
    double result = count > 1 ? Point(count - 1).x : 180.0; // no segment: 180
    for (int i = 1; i < count; ++i) {
        const PlanarPoint& a = Point(i - 1);
        const PlanarPoint& b = Point(i);
        if (a.y > 0.0 && 0.0 >= b.y) {
            return ZeroCrossing(a.x, a.y, b.x, b.y);
        }
    }
    return result;
}

int RangeOfPositiveStability(double* range, double required) {
    const double e = EquilibriumAngle();
    double found = 0.0;
    bool crossing = false;
    for (int i = 1; i < GZPointCount() && !crossing; ++i) {
        const PlanarPoint& a = Point(i - 1);
        const PlanarPoint& b = Point(i);
        // Passes over segments that start at or before equilibrium, including the one that holds
        // it.
        if (!(a.x > e)) {
            continue;
        }
        if (a.y > 0.0 && 0.0 >= b.y) {
            found = ZeroCrossing(a.x, a.y, b.x, b.y) - e;
            crossing = true;
        } else if (b.y > 0.0) {
            found = b.x - e;
        }
    }
    // `required` matters only when no crossing was found. With equilibrium at 0 and a curve still
    // positive at its end of 60 degrees, required 50 gives 1 and a range of 60, while required 70
    // gives 0.
    if (!crossing && !(found > required)) {
        return 0;
    }
    *range = found;
    return 1;
}

int FirstArmCrossing(double* angle, const HeelingArmCurve& arm) {
    TArmCrossing first;
    // `first` keeps its default heel of 0 when nothing is found, and that is what the caller
    // receives.
    const int found = ArmCrossings(arm, 1, &first);
    *angle = first.heel;
    return found;
}

// Tests each curve segment against the arm's segments until `wanted` crossings are stored, so
// `crossings` needs room for that many entries.
int ArmCrossings(const HeelingArmCurve& arm, int wanted, TArmCrossing* crossings) {
    int found = 0;
    for (int i = 1; i < GZPointCount() && found < wanted; ++i) {
        // Lever as the vertical coordinate, heel as the horizontal one.
        const DoublePoint p1{Point(i - 1).y, Point(i - 1).x};
        const DoublePoint p2{Point(i).y, Point(i).x};
        for (int k = 1; k < kHeelingArmPoints && found < wanted; ++k) {
            const DoublePoint p3{arm[k - 1].lever, arm[k - 1].angle};
            const DoublePoint p4{arm[k].lever, arm[k].angle};
            DoublePoint crossing;
            if (SegmentsCross(p1, p2, p3, p4, &crossing)) {
                // The points were built lever first, so h is the heel and v the lever.
                crossings[found++] = TArmCrossing{crossing.h, crossing.v};
            }
        }
    }
    return found;
}

int MinDownFloodingAngle(double* angle, std::string* name) {
    *angle = kNoDownFloodingAngle;
    int result = 0;
    for (int k = 1; k <= DownFloodingPointCount(); ++k) {
        DownFloodRecord& record = DownFloodRecordAt(k - 1);
        double first = 0.0, second = 0.0;
        if (FindImmersionAngles(record, &first, &second) >= 1) {
            // Strictly smaller, so of two points with equal angles the earlier keeps its name. The
            // second immersion angle plays no part.
            if (first >= 0.0 && first < *angle) {
                *angle = first;
                *name = record.name;
                result = 1;
            }
        }
    }
    return result;
}

double UprightGM(const THydroStageArray& stages) {
    return stages.At(UprightStageIndex()).T[stage_result::gmt];
}

int MarginLineImmersed(const TCurve& curve) {
    const double dwl = DWLHeight();
    for (int i = 1; i <= curve.count; ++i) {
        // A larger z is lower; a point exactly on the DWL does not count.
        if (CurvePointAt(curve, i).z > dwl) {
            return 1;
        }
    }
    return 0;
}

TWindage WindageAreas(double draft) {
    TWindage w;
    // z grows downward, so the draft is subtracted: baseline 10 and draft 4 put the waterline at z
    // 6. A section from z 1 to 10 then has top -5 and bottom 4.
    const double waterline = FrameOfReference().baseline - draft;
    w.vcg = StageModule().conditionCentreOfGravity.z;
    const int count = HullSectionCount();
    // Top and bottom of each section relative to the waterline; sections of < 2 points have
    // none.
    double top[kMaxHullSections + 1] = {}, bottom[kMaxHullSections + 1] = {};
    bool usable[kMaxHullSections + 1] = {};
    for (int i = 1; i <= count; ++i) {
        const TCurve& c = HullSectionCurve(i);
        if (c.count < 2) {
            continue;
        }
        double zMin = CurvePointAt(c, 1).z, zMax = zMin;
        for (int k = 2; k <= c.count; ++k) {
            zMin = std::min<double>(zMin, CurvePointAt(c, k).z);
            zMax = std::max<double>(zMax, CurvePointAt(c, k).z);
        }
        top[i] = zMin - waterline;
        bottom[i] = zMax - waterline;
        usable[i] = true;
    }
    double momentAbove = 0.0, momentBelow = 0.0;
    // Strip of the trapezoid with side heights a and b: area and first moment about the
    // waterline, (a^2 + ab + b^2) / 3 (x2 - x1) / 2.
    const auto strip = [](double a, double b, double x1, double x2, double* area, double* moment) {
        const double s = (x2 - x1) * (a + b) / 2.0;
        *area += s;
        // Keeps the division from meeting a zero sum, as when both heights are 0.
        if (a + b != 0.0) {
            *moment += s * (a * a + a * b + b * b) / (3.0 * (a + b));
        }
    };
    for (int i = 1; i < count; ++i) {
        // An unusable section drops the strips on both its sides; its neighbours are not joined
        // across the gap.
        if (!usable[i] || !usable[i + 1]) {
            continue;
        }
        const double x1 = HullSectionPosition(i), x2 = HullSectionPosition(i + 1);
        strip(top[i], top[i + 1], x1, x2, &w.areaAbove, &momentAbove);
        strip(bottom[i], bottom[i + 1], x1, x2, &w.areaBelow, &momentBelow);
    }
    // Divide before the signs are removed below. Two tops of -5 over a length of 10 give area -50
    // and moment 125, so zAbove is -2.5, above the waterline; with the area already made positive
    // it would come out below.
    w.zAbove = w.areaAbove != 0.0 ? momentAbove / w.areaAbove : 0.0;
    w.zBelow = w.areaBelow != 0.0 ? momentBelow / w.areaBelow : 0.0;
    w.areaAbove = std::fabs(w.areaAbove);
    w.areaBelow = std::fabs(w.areaBelow);
    return w;
}

double DraftAboveDatum(double draft) {
    return draft + HeightDatumOffset();
}
