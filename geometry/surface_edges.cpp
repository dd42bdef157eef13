// Surface edges, feature lines and stringers.
#include "geometry/surface_edges.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/foundation_services.h" // TickProgress
#include "foundation/vectors.h"
#include "geometry/curve_ops.h" // CrossSegmentWithCut
#include "geometry/plane_cut.h" // VertexOnPlane
#include "geometry/surface.h"
#include "geometry/surface_cut.h"         // TraceSurfaceEdge
#include "geometry/surface_derivatives.h" // EvaluateSurfaceDerivatives
#include "geometry/surface_evaluation.h"  // BasisValueAt, GetSurfacePoint
#include "geometry/surface_list.h"

namespace {

constexpr int kKnuckleSteps = 20;
constexpr double kKnuckleStepLimit = 0.00025;
constexpr int kStringerNewtonSteps = 10;
constexpr double kStringerTolerance = 1e-5;
constexpr double kLabelDistance = 0.1;

bool PointsCoincide(const TSurface& s, int ra, int ca, int rb, int cb) {
    if (ra < 0 || rb < 0 || ca < 0 || cb < 0 || ra > s.maxRow || rb > s.maxRow || ca > s.maxCol ||
        cb > s.maxCol) {
        return false;
    }
    const double tolerance = SurfaceSettings().featureLineTolerance;
    const TControlPoint& a = SurfaceNetPoint(s, ra, ca);
    const TControlPoint& b = SurfaceNetPoint(s, rb, cb);
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance &&
           std::fabs(a.z - b.z) < tolerance;
}

// The knuckle parameter with the basis of one direction held in slot.
double Knuckle(int first, int last, int order, int resolution, TBasisTable** slot) {
    const int r = resolution;
    const auto sampledSum = [&](int g) {
        double sum = 0.0;
        for (int j = 0; j <= order - 2; ++j) {
            sum += BasisValueAt(order, first + j, last, g, r, slot);
        }
        return sum;
    };
    const auto exactSum = [&](double t) {
        double sum = 0.0;
        for (int j = 0; j <= order - 2; ++j) {
            sum += BasisFunction(static_cast<std::int16_t>(order),
                                 static_cast<std::int16_t>(first + j),
                                 static_cast<std::int16_t>(last), t);
        }
        return sum;
    };
    int bestSample = 0;
    double best = sampledSum(0);
    for (int g = 1; g <= r; ++g) {
        const double sum = sampledSum(g);
        if (sum > best) {
            best = sum;
            bestSample = g;
        }
    }
    double h = 1.0 / r;
    double t = static_cast<double>(bestSample) / r + h;
    double direction = 1.0;
    double previous = best;
    for (int step = 0; step < kKnuckleSteps && h > kKnuckleStepLimit; ++step) {
        const double sum = exactSum(t);
        if (sum > best) {
            best = sum;
        } else if (sum < previous) {
            direction = -direction;
            h /= 2.0;
        }
        previous = sum;
        t += direction * h;
        if (t > 1.0) {
            t = 1.0;
            direction = -1.0;
        } else if (t < 0.0) {
            t = 0.0;
            direction = 1.0;
        }
    }
    return t;
}

// One direction of knuckle lines: lines at index d = 1..last - order + 1 across which the
// control lines d .. d + order - 2 coincide, tested along the other direction's lines
// 0..otherLast. alongColumns: the lines are columns (constant v), otherwise rows (constant u).
class TKnuckleScan {
public:
    TKnuckleScan(TSurface& s, bool alongColumns, int resolution)
        : s(s), alongColumns(alongColumns), r(resolution), last(alongColumns ? s.maxCol : s.maxRow),
          otherLast(alongColumns ? s.maxRow : s.maxCol),
          order(ClampSplineOrder(static_cast<std::int16_t>(last),
                                 static_cast<std::int16_t>(alongColumns ? s.vOrder : s.uOrder))),
          otherOrder(alongColumns ? s.uOrder : s.vOrder) {}

    // Adds the records of this direction; false when the table could not grow.
    bool Run();

private:
    bool Coincide(int other, int a, int b) const {
        return alongColumns ? PointsCoincide(s, other, a, other, b)
                            : PointsCoincide(s, a, other, b, other);
    }
    // Line `other` of the other direction meets the coincidence test at line d.
    bool LineQualifies(int other, int d) const {
        for (int g = 1; g <= order - 2; ++g) {
            if (!Coincide(other, d, d + g)) {
                return false;
            }
        }
        return true;
    }
    bool OtherCoincide(int d, int a, int b) const {
        return alongColumns ? PointsCoincide(s, a, d, b, d) : PointsCoincide(s, d, a, d, b);
    }
    // An edge line qualifies only when the lines collapsed onto it qualify too.
    bool EdgeQualifies(int edge, int d) const;
    double OtherBasis(int k, int g) {
        return BasisValueAt(otherOrder, k, otherLast, g, r, alongColumns ? &s.uBasis : &s.vBasis);
    }
    void Flag(int g, int c) {
        TCurvePoint& p = alongColumns ? MeshPoint(s, g, c) : MeshPoint(s, c, g);
        SetCurvePointFlag(p, alongColumns ? curve_flag::knuckleV : curve_flag::knuckleU, true);
    }

    TSurface& s;
    const bool alongColumns;
    const int r;
    const int last;
    const int otherLast;
    const int order;
    const int otherOrder;
};

bool TKnuckleScan::EdgeQualifies(int edge, int d) const {
    if (!LineQualifies(edge, d)) {
        return false;
    }
    const int step = edge == 0 ? 1 : -1;
    for (int p = edge + step; p >= 0 && p <= otherLast; p += step) {
        if (!LineQualifies(p, d)) {
            return false;
        }
        const bool goesOn = OtherCoincide(d, edge, p) && (edge == 0 ? p < otherLast : p > 0);
        if (!goesOn) {
            break;
        }
    }
    return true;
}

bool TKnuckleScan::Run() {
    std::vector<bool> qualifies(static_cast<std::size_t>(otherLast + 1));
    for (int d = 1; d <= last - order + 1; ++d) {
        bool any = false;
        for (int e = 0; e <= otherLast; ++e) {
            const bool edge = e == 0 || e == otherLast;
            qualifies[e] = edge ? EdgeQualifies(e, d) : LineQualifies(e, d);
            any = any || qualifies[e];
        }
        if (!any) {
            continue;
        }
        const double t = Knuckle(d, last, order, r, alongColumns ? &s.vBasis : &s.uBasis);
        const int count = s.featureLineCount + 1;
        if (s.featureLineRecords.Count() < count && s.featureLineRecords.SetCount(count) == 0) {
            return false;
        }
        TFeatureLineRecord& record = s.featureLineRecords.At(count);
        record = TFeatureLineRecord{};
        using namespace feature_line;
        record.values[alongColumns ? vStart : uStart] = t;
        record.values[alongColumns ? vEnd : uEnd] = t;
        record.values[alongColumns ? uStart : vStart] = 0.0;
        record.values[alongColumns ? uEnd : vEnd] = 1.0;
        s.featureLineCount = count;
        const int c = static_cast<int>(std::lround(t * r));
        for (int e = 0; e <= otherLast; ++e) {
            if (!qualifies[e]) {
                continue;
            }
            for (int g = 0; g <= r; ++g) {
                const double b = OtherBasis(e, g);
                if (b == 0.0) {
                    continue;
                }
                if ((e < otherLast && OtherBasis(e + 1, g) > b) ||
                    (e > 0 && OtherBasis(e - 1, g) > b)) {
                    continue;
                }
                Flag(g, c);
            }
        }
    }
    return true;
}

// The first continuous run of flagged mesh points along the record's line.
void FindExtent(int surface, int r, TFeatureLineRecord& record) {
    using namespace feature_line;
    double* v = record.values;
    v[xStart] = v[xEnd] = 0.0;
    const bool constantU = v[vStart] != v[vEnd];
    const int flag = constantU ? curve_flag::knuckleU : curve_flag::knuckleV;
    const int c = static_cast<int>(std::lround((constantU ? v[uStart] : v[vStart]) * r));
    const auto at = [&](int g) {
        TCurvePoint p;
        return constantU ? GetSurfacePoint(&p, surface, c, g, r)
                         : GetSurfacePoint(&p, surface, g, c, r);
    };
    bool started = false;
    TCurvePoint previous = at(0);
    for (int g = 1; g <= r; ++g) {
        const TCurvePoint current = at(g);
        const bool pair = HasCurvePointFlag(previous, flag) && HasCurvePointFlag(current, flag);
        if (pair) {
            if (!started) {
                started = true;
                v[constantU ? vStart : uStart] = static_cast<double>(g - 1) / r;
                v[xStart] = previous.x;
            }
            v[constantU ? vEnd : uEnd] = static_cast<double>(g) / r;
            v[xEnd] = current.x;
        } else if (started) {
            break;
        }
        previous = current;
    }
}

// Edge firstEdge for line 0, lastEdge for line `last`, else 4 (also for last < 0: no net).
int EdgeOfLine(int line, int last, int firstEdge, int lastEdge, int* edge) {
    *edge = last < 0 ? 4 : line == 0 ? firstEdge : line == last ? lastEdge : 4;
    return *edge == 4 ? 0 : 1;
}

} // namespace

void UpdateSurfaceEdges(int surface) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr || s->edgesDirty == 0) {
        return;
    }
    for (int e = 0; e <= 3; ++e) {
        TCurve& curve = SurfaceCurveSlotAtPosition(s->edges, e);
        ClearCurveKeepFlags(curve);
        TraceSurfaceEdge(surface, e, curve);
    }
    s->edgesDirty = 0;
}

int EdgeOfColumn(int surface, int /*ignored*/, int column, int* edge) {
    const TSurface* s = GetSurface(surface);
    return EdgeOfLine(column, s != nullptr ? s->maxCol : -1, 3, 0, edge);
}

int EdgeOfRow(int surface, int row, int /*ignored*/, int* edge) {
    const TSurface* s = GetSurface(surface);
    return EdgeOfLine(row, s != nullptr ? s->maxRow : -1, 1, 2, edge);
}

int IsOnSurfaceEdge(int surface, int row, int column) {
    int edge = 4;
    return EdgeOfRow(surface, row, 0, &edge) != 0 || EdgeOfColumn(surface, 0, column, &edge) != 0
               ? 1
               : 0;
}

int GetControlNetCorner(int surface, int row, int column, int* corner) {
    const TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return 0;
    }
    const bool firstRow = row == 0;
    const bool lastRow = row == s->maxRow;
    const bool firstColumn = column == 0;
    const bool lastColumn = column == s->maxCol;
    if (firstRow && lastColumn) {
        *corner = 0;
    } else if (lastRow && lastColumn) {
        *corner = 1;
    } else if (lastRow && firstColumn) {
        *corner = 2;
    } else if (firstRow && firstColumn) {
        *corner = 3;
    } else {
        return 0;
    }
    return 1;
}

int ControlPointsCoincide(int surface, int rowA, int columnA, int rowB, int columnB) {
    const TSurface* s = GetSurface(surface);
    return s != nullptr && PointsCoincide(*s, rowA, columnA, rowB, columnB) ? 1 : 0;
}

double KnucklePosition(int surface, int first, int last, int order) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr || order < 2) {
        return 0.0;
    }
    const bool columns = last == s->maxCol && order == s->vOrder;
    return Knuckle(first, last, order, SurfaceMeshResolution(), columns ? &s->vBasis : &s->uBasis);
}

int ComputeFeatureLines(int surface) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return 0;
    }
    InvalidateSurfaceContours(surface, contour_kind::featureLines);
    for (int k = 1; k <= s->featureLines.Count(); ++k) {
        ClearCurveKeepFlags(s->featureLines.At(k));
    }
    s->featureLineCount = 0;
    const int r = SurfaceMeshResolution();
    for (int i = 0; i <= r; ++i) {
        for (int j = 0; j <= r; ++j) {
            TCurvePoint& p = MeshPoint(*s, i, j);
            SetCurvePointFlag(p, curve_flag::knuckleV, false);
            SetCurvePointFlag(p, curve_flag::knuckleU, false);
        }
    }
    bool complete = TKnuckleScan(*s, true, r).Run();
    complete = complete && TKnuckleScan(*s, false, r).Run();
    for (int k = 1; k <= s->featureLineCount; ++k) {
        FindExtent(surface, r, s->featureLineRecords.At(k));
    }
    // A curve for every record, for the drawing to fill.
    if (s->featureLines.Count() < s->featureLineCount &&
        s->featureLines.SetCount(s->featureLineCount) == 0) {
        complete = false;
    }
    return complete ? 1 : 0;
}

PlanarPoint StringerParamPoint(int surface, int k, double s, PlanarPoint* first,
                               PlanarPoint* second) {
    *first = PlanarPoint{};
    *second = PlanarPoint{};
    const TSurface* surf = GetSurface(surface);
    if (surf == nullptr || k < 1 || k > surf->stringerCount) {
        return PlanarPoint{};
    }
    const TRowPairRecord& d = surf->stringerDefs.At(k);
    const int n = std::min(d.lastIndex, d.paramRow.Count() - 1);
    if (n <= 0) {
        return PlanarPoint{};
    }
    const int order = std::max<int>(d.order, 1);
    const auto size = static_cast<std::size_t>(n + order + 10);
    std::vector<double> values(size), d1(size), d2(size);
    EvaluateBasisDerivatives(static_cast<std::int16_t>(n), static_cast<std::int16_t>(order), s,
                             values.data(), d1.data(), d2.data());
    PlanarPoint point;
    for (int i = 0; i <= n; ++i) {
        const TControlPoint& c = d.paramRow.At(i + 1);
        point.x += values[i] * c.x;
        point.y += values[i] * c.y;
        first->x += d1[i] * c.x;
        first->y += d1[i] * c.y;
        second->x += d2[i] * c.x;
        second->y += d2[i] * c.y;
    }
    return point;
}

void ComputeStringerCurve(int surface, int k, TCurve& curve) {
    const int r = SurfaceMeshResolution();
    if (curve.withParams) {
        if (ResizeCurve(curve, r + 1) == 0) {
            return;
        }
    } else {
        SetupCurve(curve, r + 1, 1, 0, 1);
        if (curve.count != r + 1) {
            return;
        }
    }
    for (int i = 0; i <= r; ++i) {
        TickProgress();
        PlanarPoint first, second;
        const PlanarPoint uv =
            StringerParamPoint(surface, k, static_cast<double>(i) / r, &first, &second);
        CurveParamAt(curve, i + 1) = TParamPair{static_cast<float>(uv.x), static_cast<float>(uv.y)};
        double u = uv.x;
        double v = uv.y;
        u = std::clamp(u, 0.0, 1.0);
        v = std::clamp(v, 0.0, 1.0);
        TSurfaceDerivatives d;
        EvaluateSurfaceDerivatives(surface, u, v, &d);
        MakeCurvePoint(&CurvePointAt(curve, i + 1), d.s.x, d.s.y, d.s.z);
    }
}

int CrossStringerWithCut(int surface, int k, TCurvePoint* point, TCurvePoint* label, int kind) {
    const TSurface* s = GetSurface(surface);
    if (s == nullptr || k < 1 || k > s->stringers.Count()) {
        return 0;
    }
    const TCurve& curve = s->stringers.At(k);
    const int segments = curve.count - 1;
    const double c0 = SurfaceSettings().cutConstants[0];
    const double c1 = SurfaceSettings().cutConstants[1];
    double param = -1.0;
    for (int j = 0; j < segments && param < 0.0; ++j) {
        const TCurvePoint& p = CurvePointAt(curve, j + 1);
        const TCurvePoint& q = CurvePointAt(curve, j + 2);
        TCurvePoint cut = *point;
        double t = 0.0;
        bool found = CrossSegmentWithCut(p, q, cut, c0, c1, kind, &t) != 0;
        if (!found) {
            TCurvePoint probe = *point;
            if (VertexOnPlane(p, probe, c0, c1, kind) != 0) {
                found = true;
                t = 0.0;
            } else if (j == segments - 1 && VertexOnPlane(q, probe, c0, c1, kind) != 0) {
                found = true;
                t = 1.0;
            }
        }
        if (found) {
            SetCurvePointFlag(*point, curve_flag::inRegion,
                              HasCurvePointFlag(p, curve_flag::inRegion) &&
                                  HasCurvePointFlag(q, curve_flag::inRegion));
            param = (j + t) / segments;
        }
    }
    if (param < 0.0) {
        return 0;
    }
    bool converged = false;
    TSurfaceDerivatives d;
    for (int step = 0; step <= kStringerNewtonSteps; ++step) {
        PlanarPoint first, second;
        const PlanarPoint uv = StringerParamPoint(surface, k, param, &first, &second);
        EvaluateSurfaceDerivatives(surface, std::clamp(uv.x, 0.0, 1.0), std::clamp(uv.y, 0.0, 1.0),
                                   &d);
        const double dx = point->x - d.s.x;
        if (std::fabs(dx) < kStringerTolerance) {
            converged = true;
            break;
        }
        if (step == kStringerNewtonSteps) {
            break;
        }
        const double a = first.x * d.su.x;
        const double b = first.y * d.sv.x;
        const double slope = std::fabs(a) >= std::fabs(b) ? a : b;
        if (slope == 0.0 || !std::isfinite(slope)) {
            break;
        }
        param = std::clamp(param + dx / slope, 0.0, 1.0);
    }
    point->x = static_cast<float>(d.s.x);
    point->y = static_cast<float>(d.s.y);
    point->z = static_cast<float>(d.s.z);
    Point3D normal = UnitNormal(d.su, d.sv);
    ScaleVector(normal, s->normalPositive != 0 ? kLabelDistance : -kLabelDistance);
    const Point3D at = AddVectors(d.s, normal);
    MakeCurvePoint(label, at.x, at.y, at.z);
    return converged ? 1 : 0;
}

TCurvePoint DefaultSurfacePoint() {
    TCurvePoint p;
    return DefaultCurvePoint(&p);
}
