// Geometric operations on curves.
#include "geometry/curve_ops.h"

#include <algorithm>
#include <cmath>

#include "foundation/foundation_services.h" // TickProgress
#include "foundation/tolerance.h"           // EqualWithinTolerance
#include "geometry/geometry_services.h"

namespace {

constexpr double kCoarseTolerance = 0.0005;    // per coordinate, duplicate removal
constexpr double kOffsetNearness = 0.0001;     // y-z nearness inside the offset
constexpr double kLoopEndNearness = 0.001;     // start/end nearness of the loop search
constexpr double kOffsetCloseTolerance = 0.01; // closing the offset result (forced)
// The offset points are floats: a miter counts as longer than the corner limit only beyond
// this relative slack, so that a right angle (miter exactly the distance) keeps its corner.
constexpr double kMiterSlack = 1e-5;

bool Segment(const TCurvePoint& p) {
    return HasCurvePointFlag(p, curve_flag::segment);
}

bool Trimmed(const TCurvePoint& p) {
    return HasCurvePointFlag(p, curve_flag::trimmed);
}

TCurvePoint WithSegment(TCurvePoint p, bool on) {
    SetCurvePointFlag(p, curve_flag::segment, on);
    return p;
}

// Both y and z within tolerance of each other.
bool NearYZ(const TCurvePoint& p, const TCurvePoint& q, double tolerance) {
    return std::fabs(double(p.y) - q.y) < tolerance && std::fabs(double(p.z) - q.z) < tolerance;
}

// y or z farther apart than tolerance.
bool ApartYZ(const TCurvePoint& p, const TCurvePoint& q, double tolerance) {
    return std::fabs(double(p.y) - q.y) > tolerance || std::fabs(double(p.z) - q.z) > tolerance;
}

double DistanceYZ(const TCurvePoint& p, const TCurvePoint& q) {
    return Distance2D(p.y, p.z, q.y, q.z);
}

bool StrictlyBetween(double v, double e1, double e2) {
    return (e1 < v && v < e2) || (e2 < v && v < e1);
}

// The coordinates (a, b) of point i of curve in a plane of CurveSignedArea.
bool PlaneCoordinates(const TCurve& curve, int plane, int i, double* a, double* b) {
    const TCurvePoint& p = CurvePointAt(curve, i);
    switch (plane) {
    case 0:
        if (!curve.withParams) {
            return false;
        }
        *a = CurveParamAt(curve, i).u;
        *b = CurveParamAt(curve, i).v;
        return true;
    case 1:
        *a = p.x;
        *b = p.y;
        return true;
    case 2:
        *a = p.x;
        *b = p.z;
        return true;
    case 3:
        *a = p.y;
        *b = p.z;
        return true;
    default:
        return false;
    }
}

// Crossing of p -> q with the plane where coordinate `axis` equals the cut's: a strict sign
// change; the other two coordinates interpolated into cut.
int CrossAxisPlane(const TCurvePoint& p, const TCurvePoint& q, TCurvePoint& cut, int axis,
                   double* t) {
    const double level = GetPointCoord(cut, static_cast<std::int16_t>(axis));
    const double e1 = GetPointCoord(p, static_cast<std::int16_t>(axis));
    const double e2 = GetPointCoord(q, static_cast<std::int16_t>(axis));
    if (!((e1 < level && e2 > level) || (e1 > level && e2 < level))) {
        return 0;
    }
    const double s = (level - e1) / (e2 - e1);
    for (std::int16_t other = 0; other < 3; ++other) {
        if (other != axis) {
            const double a = GetPointCoord(p, other);
            const double b = GetPointCoord(q, other);
            SetPointCoord(cut, other, static_cast<float>(a + s * (b - a)));
        }
    }
    *t = s;
    return 1;
}

// The crossing of p -> q with the diagonal z = c0 + c1 y (at every x).
int CrossDiagonal(const TCurvePoint& p, const TCurvePoint& q, TCurvePoint& cut, double c0,
                  double c1, double* t) {
    const double x1 = p.x, y1 = p.y, z1 = p.z;
    const double x2 = q.x, y2 = q.y, z2 = q.z;
    double x = 0.0, y = 0.0, z = 0.0;
    if (y1 != y2) {
        const double slope = (z2 - z1) / (y2 - y1);
        if (c1 == slope) {
            return 0;
        }
        y = (z1 - c0 - y1 * slope) / (c1 - slope);
        z = c0 + c1 * y;
        x = x1 + (y - y1) / (y2 - y1) * (x2 - x1);
    } else if (z1 != z2) {
        y = y1;
        z = c0 + c1 * y1;
        x = x1 + (z - z1) / (z2 - z1) * (x2 - x1);
    } else {
        return 0;
    }
    if (!StrictlyBetween(x, x1, x2) && !StrictlyBetween(y, y1, y2) && !StrictlyBetween(z, z1, z2)) {
        return 0;
    }
    cut.x = static_cast<float>(x);
    cut.y = static_cast<float>(y);
    cut.z = static_cast<float>(z);
    if (x1 != x2) {
        *t = (x - x1) / (x2 - x1);
    } else if (y1 != y2) {
        *t = (y - y1) / (y2 - y1);
    } else {
        *t = (z - z1) / (z2 - z1);
    }
    return 1;
}

// The offset distance of one segment end in modes other than 0.
double PointOffset(const TCurvePoint& p, int side, int mode) {
    const double w = std::fabs(double(p.w));
    if (side != 0) {
        return (HasCurvePointFlag(p, curve_flag::offsetSide1) || mode == 4) ? w : 0.0;
    }
    return (HasCurvePointFlag(p, curve_flag::offsetSide0) || mode == 4) ? -w : 0.0;
}

// The record p with y and z moved to (y, z).
TCurvePoint MovedYZ(TCurvePoint p, double y, double z) {
    p.y = static_cast<float>(y);
    p.z = static_cast<float>(z);
    return p;
}

// from moved by length towards target in the y-z plane (x kept).
TCurvePoint StepTowards(const TCurvePoint& from, const Point3D& target, double length) {
    const Point3D dir = NormaliseVector(Point3D{0.0, target.y - from.y, target.z - from.z});
    return MovedYZ(from, from.y + length * dir.y, from.z + length * dir.z);
}

// Pass 1 join of offset segment a with the next one (b): appended to result.
void JoinNextSegment(const TCurvePoint& aa, const TCurvePoint& ba, const TCurvePoint& ab,
                     const TCurvePoint& bb, double o, double limit, TCurve& result) {
    const bool j = Segment(ba);
    if (NearYZ(ba, ab, kOffsetNearness)) {
        AppendCurvePointValue(WithSegment(ba, j), result);
        return;
    }
    double t1 = 0.0, t2 = 0.0;
    Point3D x;
    if (IntersectLinesYZ(CurvePointVector(aa), CurvePointVector(ba), CurvePointVector(ab),
                         CurvePointVector(bb), &t1, &t2, &x) &&
        t1 >= 0.0 && t2 <= 1.0) {
        const TCurvePoint k = WithSegment(MovedYZ(ba, x.y, x.z), j);
        if (t1 > 1.0 && t2 < 0.0 &&
            CurvePointDistance(k, ba) > limit + kMiterSlack * std::fabs(limit) &&
            std::fabs(o) > 0.0 && j && Segment(bb)) {
            // Outer corner: the miter is cut off at the offset distance.
            AppendCurvePointValue(StepTowards(WithSegment(ba, j), x, std::fabs(o)), result);
            AppendCurvePointValue(StepTowards(WithSegment(ab, j), x, std::fabs(o)), result);
            return;
        }
        const bool take = (t1 < 1.0 && t2 > 0.0) || (t1 > 1.0 && t2 < 0.0) ||
                          (t1 > 1.0 && t2 >= 0.0 && t2 < 1.0 && DistanceYZ(k, ba) < limit) ||
                          (t1 > 0.0 && t1 <= 1.0 && t2 < 0.0 && DistanceYZ(k, ab) < limit);
        if (take) {
            AppendCurvePointValue(k, result);
            return;
        }
    }
    AppendCurvePointValue(ba, result);
    AppendCurvePointValue(WithSegment(ab, true), result);
}

} // namespace

bool NearlyEqualCoarse(double a, double b) {
    return std::fabs(a - b) < kCoarseTolerance;
}

bool CurvePointsNear(const TCurvePoint& p, const TCurvePoint& q) {
    return NearlyEqualCoarse(p.x, q.x) && NearlyEqualCoarse(p.y, q.y) &&
           NearlyEqualCoarse(p.z, q.z);
}

bool CurvePointsCoincide(const TCurvePoint& p, const TCurvePoint& q) {
    return EqualWithinTolerance(p.x, q.x) && EqualWithinTolerance(p.y, q.y) &&
           EqualWithinTolerance(p.z, q.z);
}

bool CurvePointsEqual(const TCurvePoint& p, const TCurvePoint& q) {
    return p.x == q.x && p.y == q.y && p.z == q.z;
}

bool IsCurveClosed(const TCurve& curve) {
    return curve.count >= 2 &&
           CurvePointsCoincide(CurvePointAt(curve, 1), CurvePointAt(curve, curve.count));
}

bool CurveEndsEqual(const TCurve& curve) {
    return curve.count >= 2 &&
           CurvePointsEqual(CurvePointAt(curve, 1), CurvePointAt(curve, curve.count));
}

bool CurvesIdentical(const TCurve& a, const TCurve& b) {
    if (a.count != b.count || a.count <= 0) {
        return false;
    }
    for (int i = 1; i <= a.count; ++i) {
        if (!CurvePointsEqual(CurvePointAt(a, i), CurvePointAt(b, i))) {
            return false;
        }
    }
    return true;
}

double CurvePointDistance(const TCurvePoint& p, const TCurvePoint& q) {
    const double dx = double(p.x) - q.x;
    const double dy = double(p.y) - q.y;
    const double dz = double(p.z) - q.z;
    const int differing = (dx != 0.0) + (dy != 0.0) + (dz != 0.0);
    if (differing == 0) {
        return 0.0;
    }
    if (differing == 1) {
        return std::fabs(dx + dy + dz);
    }
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double PointDistanceSquared(const TCurvePoint& p, const TCurvePoint& q) {
    const double d = CurvePointDistance(p, q);
    return d * d;
}

double Distance2D(double a0, double b0, double a1, double b1) {
    return std::sqrt((a1 - a0) * (a1 - a0) + (b1 - b0) * (b1 - b0));
}

double PointLineDistance(double* t, const TCurvePoint& point, const TCurvePoint& a,
                         const TCurvePoint& b) {
    return DistancePointToLine(t, CurvePointVector(point), CurvePointVector(a),
                               CurvePointVector(b));
}

double DirectionAngle(double a0, double b0, double a1, double b1) {
    const double da = a1 - a0;
    const double db = b1 - b0;
    const double sum = std::fabs(da) + std::fabs(db);
    double q = sum == 0.0 ? 0.0 : db / sum;
    if (da < 0.0) {
        q = 2.0 - q;
    } else if (db < 0.0) {
        q = q + 4.0;
    }
    return 90.0 * q;
}

void CurveTurning(const TCurve& curve, int first, int last, double* total, double* max,
                  double* mean) {
    *total = 0.0;
    *max = 0.0;
    *mean = 0.0;
    first = std::max(first, 1);
    last = std::min(last, static_cast<int>(curve.count));
    if (last - first < 2) {
        return;
    }
    for (int i = first + 1; i < last; ++i) {
        const Point3D p0 = CurvePointVector(CurvePointAt(curve, i - 1));
        const Point3D p1 = CurvePointVector(CurvePointAt(curve, i));
        const Point3D p2 = CurvePointVector(CurvePointAt(curve, i + 1));
        const double angle =
            SafeArcCos(CosAngleBetween(VectorBetween(p0, p1), VectorBetween(p1, p2)));
        *total += std::fabs(angle);
        *max = std::max(*max, angle);
    }
    *mean = *total / (last - first - 1);
}

TCurve& RemoveDuplicateCurvePoints(TCurve& curve) {
    int i = 2;
    while (i <= curve.count) {
        const TCurvePoint& prev = CurvePointAt(curve, i - 1);
        const TCurvePoint& cur = CurvePointAt(curve, i);
        const bool duplicate = CurvePointsNear(prev, cur) && Segment(prev) == Segment(cur) &&
                               Trimmed(prev) == Trimmed(cur) && prev.w == cur.w;
        if (!duplicate || DeleteCurvePoint(curve, i == curve.count ? i - 1 : i) == 0) {
            ++i;
        }
    }
    return curve;
}

void CloseCurve(TCurve& curve, double tolerance, int force, int clearSegment) {
    if (curve.count < 2 || IsCurveClosed(curve)) {
        return;
    }
    const double d = CurvePointDistance(CurvePointAt(curve, 1), CurvePointAt(curve, curve.count));
    if (force == 0 && d >= tolerance) {
        return;
    }
    if (ResizeCurve(curve, curve.count + 1) == 0) {
        return;
    }
    TCurvePoint& last = CurvePointAt(curve, curve.count);
    last = CurvePointAt(curve, 1);
    if (clearSegment != 0) {
        SetCurvePointFlag(last, curve_flag::segment, false);
    }
}

int KeepCurvePoint(double tolerance, const TCurvePoint& prev, const TCurvePoint& cur,
                   const TCurvePoint& next) {
    double t = 0.0;
    const double d = PointLineDistance(&t, cur, prev, next);
    return (t < 0.0 || t > 1.0 || d > tolerance) ? 1 : 0;
}

void ThinCurve(double tolerance, double minDistance, int checkDistance, TCurve& curve) {
    TCurve kept;
    SetupCurve(kept, 0, curve.withViewPos, curve.withSecondary, curve.withParams);
    kept.surfaceId = curve.surfaceId;
    TickProgress();
    const auto keep = [&](int i) {
        if (AppendCurvePoint(kept) != 0) {
            CopyCurvePointFrom(kept, curve, kept.count, i);
        }
    };
    const int n = curve.count;
    if (n > 0) {
        const double d2 = minDistance * minDistance;
        keep(1);
        for (int i = 2; i <= n - 1; ++i) {
            const TCurvePoint& prev = CurvePointAt(curve, i - 1);
            const TCurvePoint& cur = CurvePointAt(curve, i);
            const TCurvePoint& next = CurvePointAt(curve, i + 1);
            const bool flagsChange = Trimmed(cur) != Trimmed(prev) ||
                                     Trimmed(cur) != Trimmed(next) ||
                                     Segment(cur) != Segment(prev) || Segment(cur) != Segment(next);
            const bool deviates = KeepCurvePoint(tolerance, prev, cur, next) != 0 &&
                                  (checkDistance == 0 || (PointDistanceSquared(prev, cur) > d2 &&
                                                          PointDistanceSquared(cur, next) > d2));
            if (i % 2 == 1 || flagsChange || deviates) {
                keep(i);
            }
        }
        keep(n);
    }
    ClearCurveKeepFlags(curve);
    AssignCurve(curve, kept);
}

void ReverseCurve(TCurve& curve) {
    ReversePointRecord(curve);
}

void MarkUntrimmedSegments(TCurve& curve) {
    for (int i = 1; i <= curve.count; ++i) {
        TCurvePoint& p = CurvePointAt(curve, i);
        SetCurvePointFlag(p, curve_flag::segment, Segment(p) || !Trimmed(p));
    }
}

int TransformCurve(const TCurve& src, TCurve& dst) {
    ClearCurveKeepFlags(dst);
    SetupCurve(dst, src.count, 0, 0, 0);
    if (dst.count != src.count) {
        return 0;
    }
    for (int i = 1; i <= src.count; ++i) {
        TCurvePoint& p = CurvePointAt(dst, i);
        p = CurvePointAt(src, i);
        const Point3D moved = GeometryServices().TransformPoint3D(p.x, p.y, p.z);
        p.x = static_cast<float>(moved.x);
        p.y = static_cast<float>(moved.y);
        p.z = static_cast<float>(moved.z);
    }
    return 1;
}

void TranslateCurve(TCurve& curve, double dx, double dy, double dz) {
    for (int i = 1; i <= curve.count; ++i) {
        TCurvePoint& p = CurvePointAt(curve, i);
        p.x = static_cast<float>(p.x + dx);
        p.y = static_cast<float>(p.y + dy);
        p.z = static_cast<float>(p.z + dz);
    }
}

namespace {

// Extents of two coordinates of the points (see GetCurveYZRange).
template <class Get1, class Get2>
void CurveRange(const TCurve& curve, Get1 first, Get2 second, double* min1, double* max1,
                double* min2, double* max2, int fromFirst) {
    if (curve.count < 1) {
        return;
    }
    if (fromFirst != 0) {
        *min1 = *max1 = first(CurvePointAt(curve, 1));
        *min2 = *max2 = second(CurvePointAt(curve, 1));
    }
    for (int i = 1; i <= curve.count; ++i) {
        const double a = first(CurvePointAt(curve, i));
        const double b = second(CurvePointAt(curve, i));
        if (!(a >= *min1)) {
            *min1 = a;
        }
        if (a > *max1) {
            *max1 = a;
        }
        if (!(b >= *min2)) {
            *min2 = b;
        }
        if (b > *max2) {
            *max2 = b;
        }
    }
}

} // namespace

void GetCurveYZRange(const TCurve& curve, double* ymin, double* ymax, double* zmin, double* zmax,
                     int fromFirst) {
    CurveRange(
        curve, [](const TCurvePoint& p) { return double(p.y); },
        [](const TCurvePoint& p) { return double(p.z); }, ymin, ymax, zmin, zmax, fromFirst);
}

void GetCurveXYRange(const TCurve& curve, double* xmin, double* xmax, double* ymin, double* ymax,
                     int fromFirst) {
    if (!CurveHasPointStorage(curve)) {
        return;
    }
    CurveRange(
        curve, [](const TCurvePoint& p) { return double(p.x); },
        [](const TCurvePoint& p) { return double(p.y); }, xmin, xmax, ymin, ymax, fromFirst);
}

double CurveSignedArea(const TCurve& curve, int plane) {
    double sum = 0.0;
    for (int i = 1; i < curve.count; ++i) {
        double a0 = 0.0, b0 = 0.0, a1 = 0.0, b1 = 0.0;
        if (!PlaneCoordinates(curve, plane, i, &a0, &b0) ||
            !PlaneCoordinates(curve, plane, i + 1, &a1, &b1)) {
            return 0.0;
        }
        sum += a1 * b0 - a0 * b1;
    }
    return sum / 2.0;
}

int PointInCurveYZ(const Point3D& point, const TCurve& curve) {
    TCrossingCounter counter;
    CrossingCounterStart(counter, point.y, point.z);
    for (int i = 1; i <= curve.count; ++i) {
        const TCurvePoint& p = CurvePointAt(curve, i);
        CrossingCounterAdd(counter, p.y, p.z);
    }
    return CrossingCounterInside(counter);
}

void ClearCrossingCounter(TCrossingCounter& counter) {
    counter = TCrossingCounter();
}

void CrossingCounterStart(TCrossingCounter& counter, double a, double b) {
    counter.count = 0;
    counter.firstVertex = true;
    counter.testA = a;
    counter.testB = b;
}

void CrossingCounterAdd(TCrossingCounter& counter, double a, double b) {
    const bool aboveA = a > counter.testA;
    const bool aboveB = b > counter.testB;
    if (counter.firstVertex) {
        counter.firstA = counter.curA = a;
        counter.firstB = counter.curB = b;
        counter.curAboveA = aboveA;
        counter.curAboveB = aboveB;
        counter.firstVertex = false;
        return;
    }
    counter.prevA = counter.curA;
    counter.prevB = counter.curB;
    counter.prevAboveA = counter.curAboveA;
    counter.prevAboveB = counter.curAboveB;
    counter.curA = a;
    counter.curB = b;
    counter.curAboveA = aboveA;
    counter.curAboveB = aboveB;
    if (counter.prevAboveB == counter.curAboveB) {
        return; // the edge does not cross the line b = test b
    }
    if (!counter.prevAboveA && !counter.curAboveA) {
        return; // the edge lies on the near side
    }
    const double crossA = counter.prevA + (counter.testB - counter.prevB) *
                                              (counter.curA - counter.prevA) /
                                              (counter.curB - counter.prevB);
    if (counter.testA < crossA) {
        ++counter.count;
    }
}

int CrossingCounterInside(TCrossingCounter& counter) {
    if (counter.firstVertex) {
        return 0;
    }
    if (counter.curA != counter.firstA || counter.curB != counter.firstB) {
        CrossingCounterAdd(counter, counter.firstA, counter.firstB);
    }
    return counter.count % 2 == 1 ? 1 : 0;
}

TCutPlane& CutPlanePoints() {
    static TCutPlane plane;
    return plane;
}

int CrossSegmentWithCut(const TCurvePoint& p, const TCurvePoint& q, TCurvePoint& cut, double c0,
                        double c1, int mode, double* t) {
    switch (mode) {
    case curve_kind::constantX:
    case curve_kind::hullSection:
        return CrossAxisPlane(p, q, cut, 0, t);
    case curve_kind::constantY:
        return CrossAxisPlane(p, q, cut, 1, t);
    case curve_kind::constantZ:
        return CrossAxisPlane(p, q, cut, 2, t);
    case curve_kind::diagonal:
        return CrossDiagonal(p, q, cut, c0, c1, t);
    case curve_kind::threePointPlane: {
        const TCutPlane& plane = CutPlanePoints();
        Point3D point;
        bool crosses = false;
        bool oneSide = false;
        double s = 0.0;
        IntersectLinePlane(plane.p1, plane.p2, plane.p3, CurvePointVector(p), CurvePointVector(q),
                           &point, &crosses, &oneSide, &s);
        if (!crosses) {
            return 0;
        }
        MakeCurvePoint(&cut, point.x, point.y, point.z);
        *t = s;
        return 1;
    }
    default:
        return 0;
    }
}

int CyclicIndex(int i, int n) {
    if (n == 1) {
        return 1;
    }
    if (i >= n) {
        return i - n + 1;
    }
    return i;
}

void OffsetCurve(double distance, TCurve& curve, int closed, int side, int mode) {
    if (distance == 0.0 && mode == 0) {
        return;
    }
    OffsetCurvePass(distance, curve, closed, side, 1, mode);
    OffsetCurvePass(0.0, curve, closed, side, 2, 0);
}

void OffsetCurvePass(double distance, TCurve& curve, int closed, int side, int pass, int mode) {
    const double o = side != 0 ? std::fabs(distance) : -std::fabs(distance);
    RemoveDuplicateCurvePoints(curve);
    const int n = curve.count;
    TCurve starts, ends, result;
    SetupCurve(starts, 0, 0, 0, 0);
    SetupCurve(ends, 0, 0, 0, 0);
    SetupCurve(result, 0, 0, 0, 0);

    // The segments, offset where flagged; limit is the corner limit of the last one offset.
    double limit = 0.0;
    const int m = closed != 0 ? n : n - 1;
    for (int k = 1; k <= m; ++k) {
        const TCurvePoint& pk = CurvePointAt(curve, k);
        const TCurvePoint& pj = CurvePointAt(curve, CyclicIndex(k + 1, n));
        if ((o != 0.0 || mode != 0) && Segment(pj)) {
            if (NearYZ(pk, pj, kOffsetNearness)) {
                continue;
            }
            const Point3D normal = UnitNormal(
                Point3D{-1.0, 0.0, 0.0}, VectorBetween(CurvePointVector(pk), CurvePointVector(pj)));
            double dk = o, dj = o;
            if (mode == 0) {
                limit = o;
            } else {
                dk = PointOffset(pk, side, mode);
                dj = PointOffset(pj, side, mode);
                limit = std::max(std::fabs(dk), std::fabs(dj));
            }
            const Point3D a = AddVectors(CurvePointVector(pk), ScaledVector(normal, dk));
            const Point3D b = AddVectors(CurvePointVector(pj), ScaledVector(normal, dj));
            TCurvePoint start, end;
            MakeCurvePoint(&start, a.x, a.y, a.z);
            MakeCurvePoint(&end, b.x, b.y, b.z);
            AppendCurvePointValue(WithSegment(start, Segment(pk)), starts);
            AppendCurvePointValue(WithSegment(end, Segment(pj)), ends);
        } else {
            AppendCurvePointValue(pk, starts);
            AppendCurvePointValue(pj, ends);
        }
    }

    // The joins. In pass 2 nothing is emitted before the first cut; after it the loop runs on
    // past the end by firstCut positions, so the segments before the first cut come last.
    const int segments = starts.count;
    const auto inList = [segments](int index) { return index >= 1 && index <= segments; };
    bool cutSeen = false;
    int firstCut = 0;
    for (int k = 1; k <= segments - 1 + firstCut; ++k) {
        const int a = CyclicIndex(k, n);
        if (!inList(a)) {
            continue;
        }
        const TCurvePoint aa = CurvePointAt(starts, a);
        const TCurvePoint ba = CurvePointAt(ends, a);
        const bool j = Segment(ba);
        TickProgress();
        if (pass == 1) {
            const int b = CyclicIndex(a + 1, n);
            if (inList(b)) {
                JoinNextSegment(aa, ba, CurvePointAt(starts, b), CurvePointAt(ends, b), o, limit,
                                result);
            }
            continue;
        }
        int window = std::max(std::min(n, 3), n / 2);
        if (closed == 0) {
            window = std::min(window, n - k);
        }
        bool crossed = false;
        for (int s = 2; s <= window && !crossed; ++s) {
            const int b = CyclicIndex(a + s, n);
            if (!inList(b)) {
                continue;
            }
            const TCurvePoint& ab = CurvePointAt(starts, b);
            const TCurvePoint& bb = CurvePointAt(ends, b);
            Point3D x;
            if (j && Segment(bb) && (ba.y != ab.y || ba.z != ab.z) &&
                ApartYZ(aa, bb, kLoopEndNearness) &&
                SegmentsMeetYZ(CurvePointVector(aa), CurvePointVector(ba), CurvePointVector(ab),
                               CurvePointVector(bb), &x)) {
                AppendCurvePointValue(WithSegment(MovedYZ(ba, x.y, x.z), j), result);
                if (!cutSeen) {
                    cutSeen = true;
                    firstCut = a;
                }
                k += s - 1;
                crossed = true;
            }
        }
        if (!crossed && cutSeen) {
            AppendCurvePointValue(WithSegment(ba, j), result);
            const int next = CyclicIndex(a + 1, n);
            if (inList(next) && !NearYZ(ba, CurvePointAt(starts, next), kOffsetNearness)) {
                AppendCurvePointValue(CurvePointAt(starts, next), result);
            }
        }
    }

    if (result.count < 2) {
        return; // the curve keeps its points as after duplicate removal
    }
    ClearCurveKeepFlags(curve);
    if (closed != 0) {
        CloseCurve(result, kOffsetCloseTolerance, 1, 0);
    }
    AssignCurve(curve, result);
}
