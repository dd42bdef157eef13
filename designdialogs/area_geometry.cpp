// Areas and centres of area of the visible surfaces on their cached meshes.
#include <cmath>
#include <utility>

#include "design/design_grid.h" // DWLHeight
#include "designdialogs/area_dialog.h"
#include "framework/busy_state.h" // ProgressTick
#include "geometry/surface.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_visibility.h"

namespace {

Point3D ToPoint(const TCurvePoint& p) { return Point3D{p.x, p.y, p.z}; }

// A mesh corner: its parameters, surface point and visibility.
struct TCorner {
    // Parameters run from 0 to 1 across the mesh, as i / n and j / n.
    double u = 0.0;
    double v = 0.0;
    Point3D point;
    bool visible = true;
};

// The fan of points around the first one that clips a triangle to the visible region.
class TFan {
public:
    TFan(int immersedCount, Point3D* centroidOut, TAreaSums& areaSums)
        : immersed(immersedCount), centroid(centroidOut), sums(areaSums) {}
    // Each point after the second closes a triangle with the first point and the one before it.
    // Five points P0 to P4 give P0P1P2, P0P2P3 and P0P3P4; fewer than three add nothing.
    void Add(const Point3D& p) {
        points[size++] = p;
        if (size == 3) {
            AccumulateTriangle(immersed, points[0], points[1], points[2], centroid, sums);
            points[1] = points[2];
            size = 2;
        }
    }

private:
    int immersed;
    Point3D* centroid;
    TAreaSums& sums;
    Point3D points[3];
    int size = 0;
};

// The triangle's visible part: its edges walked (c, a), (a, b), (b, c), each adding the
// crossing of the visible region's boundary and then its end corner when visible.
void AccumulateClipped(TSurfaceTrim* trim, int immersed, const TCorner& a, const TCorner& b,
                       const TCorner& c, Point3D* centroid, TAreaSums& sums) {
    // If only a is visible, the walk adds the crossing on (c, a), a itself and the crossing on (a,
    // b): one triangle. If only b is hidden, it adds a, two crossings and c: two triangles. The
    // points thus arrive in order round the outline, as the fan requires.
    TFan fan(immersed, centroid, sums);
    const TCorner* edges[3][2] = {{&c, &a}, {&a, &b}, {&b, &c}};
    for (const auto& edge : edges) {
        const TCorner& from = *edge[0];
        const TCorner& to = *edge[1];
        if (from.visible != to.visible && trim != nullptr) {
            double u = 0.0;
            double v = 0.0;
            Point3D crossing;
            if (ClipParamSegmentToTrim(*trim, from.u, from.v, to.u, to.v, from.point, to.point,
                                       &u, &v, &crossing) != 0) {
                fan.Add(crossing);
            }
        }
        if (to.visible) {
            fan.Add(to.point);
        }
    }
}

// Sums both triangles of every mesh cell. A null trim, from untrimmed counting or trimming
// switched off, makes each corner visible, so whole triangles are added. A missing or hidden
// surface skips the sums and ends with area 0 at the origin.
void SurfaceArea(int s, double* area, Point3D* centroid, int immersed, bool trimmed) {
    TAreaSums sums;
    *area = 0.0;
    TSurface* surface = GetSurface(s);
    if (surface != nullptr && surface->visible != 0) {
        const int n = SurfaceMeshResolution();
        TSurfaceTrim* trim =
            trimmed && SurfaceTrimmingMode() != kTrimmingOff ? surface->trim.get() : nullptr;
        const auto corner = [&](int i, int j) {
            TCorner c;
            // The cast is needed: integer division would give 0 for every i below n.
            c.u = static_cast<double>(i) / n;
            c.v = static_cast<double>(j) / n;
            TCurvePoint p;
            c.point = ToPoint(GetSurfacePoint(&p, s, i, j, n));
            c.visible = trim == nullptr || IsTrimParamVisible(*trim, c.u, c.v) != 0;
            return c;
        };
        // Row 0 only reports progress, as a cell needs the mesh line before it. With n = 10 there
        // are 11 ticks and 100 cells.
        for (int a = 0; a <= n; ++a) {
            ProgressTick();
            for (int b = 1; a > 0 && b <= n; ++b) {
                const TCorner c1 = corner(a, b);
                const TCorner c2 = corner(a - 1, b);
                const TCorner c3 = corner(a - 1, b - 1);
                const TCorner c4 = corner(a, b - 1);
                // The two triangles share the diagonal c1 to c3, so together they cover the cell
                // once.
                AccumulateClipped(trim, immersed, c1, c3, c4, centroid, sums);
                AccumulateClipped(trim, immersed, c1, c2, c3, centroid, sums);
            }
        }
        *area = sums.area;
    }
    *centroid = *area > 0.0 ? ScaledVector(sums.moments, 1.0 / *area) : Point3D{};
    // Doubling must wait until the moments have been divided by the area of the modelled half. A
    // half of area 12 centred at y 1.5 becomes area 24 at y 0, with x and z unchanged.
    if (surface != nullptr && surface->symmetrical != 0) {
        *area *= 2.0;
        centroid->y = 0.0;
    }
}

} // namespace

// Half the length of the cross product of two edges, hence never negative, and 0 when the points
// lie on one line.
double TriangleArea(const Point3D& p0, const Point3D& p1, const Point3D& p2) {
    return 0.5 * VectorLength(CrossProduct(VectorBetween(p0, p1), VectorBetween(p0, p2)));
}

Point3D TriangleCentroid(const Point3D& p0, const Point3D& p1, const Point3D& p2) {
    return ScaledVector(AddVectors(AddVectors(p0, p1), p2), 1.0 / 3.0);
}

// Reorders the caller's points in place. Heights 3, 2, 1 become 2, 3, 1, then 2, 1, 3, then 1, 2,
// 3.
void SortByHeight3(Point3D& p0, Point3D& p1, Point3D& p2) {
    const auto order = [](Point3D& a, Point3D& b) {
        if (a.z > b.z) {
            std::swap(a, b);
        }
    };
    order(p0, p1);
    order(p1, p2);
    order(p0, p1);
}

Point3D PointAtHeight(const Point3D& a, const Point3D& b, double h) {
    // The strict comparisons also keep the divisor below above zero.
    if (!(a.z < h && b.z > h)) {
        return a;
    }
    const double t = (h - a.z) / (b.z - a.z);
    // The height is set to h itself rather than interpolated, so rounding cannot leave the point
    // above the waterline and make AccumulateTriangle cut it again. With a.z 1, b.z 3 and h 2.5, t
    // is 0.75.
    return Point3D{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), h};
}

// Takes its points by value because it sorts them. After sorting, p0 is the highest point and p2
// the deepest, since z grows downward.
void AccumulateTriangle(int immersed, Point3D p0, Point3D p1, Point3D p2, Point3D* centroid,
                        TAreaSums& sums) {
    SortByHeight3(p0, p1, p2);
    const double d = DWLHeight();
    if (immersed != 0 && p0.z < d) {
        // Even the deepest point is not below the waterline, so nothing is immersed.
        if (p2.z <= d) {
            return;
        }
        const Point3D a = PointAtHeight(p0, p2, d);
        // With the waterline at 2, heights 1, 1.5 and 3 leave one triangle around p2. Heights 1,
        // 2.5 and 3 leave a quadrilateral, passed in order round its outline so that its two
        // halves do not overlap. The pieces have no point above the waterline, so the recursion
        // goes no deeper.
        if (p1.z <= d) {
            AccumulateTriangle(immersed, a, PointAtHeight(p1, p2, d), p2, centroid, sums);
        } else {
            AccumulateTwoTriangles(immersed, a, PointAtHeight(p0, p1, d), p1, p2, centroid,
                                   sums);
        }
        return;
    }
    const double t = std::fabs(TriangleArea(p0, p1, p2));
    const Point3D c = TriangleCentroid(p0, p1, p2);
    sums.area += t;
    // Each centre is weighted by its triangle's area; dividing the sum by the total area later
    // gives the centre of the whole.
    sums.moments = AddVectors(sums.moments, ScaledVector(c, t));
    *centroid = c;
}

void AccumulateTwoTriangles(int immersed, const Point3D& a, const Point3D& b, const Point3D& c,
                            const Point3D& d, Point3D* centroid, TAreaSums& sums) {
    AccumulateTriangle(immersed, a, b, c, centroid, sums);
    AccumulateTriangle(immersed, c, d, a, centroid, sums);
}

void SurfaceAreaAndCentroid(int s, double* area, Point3D* centroid, int immersed) {
    SurfaceArea(s, area, centroid, immersed, true);
}

void SurfaceAreaAndCentroidUntrimmed(int s, double* area, Point3D* centroid, int immersed) {
    SurfaceArea(s, area, centroid, immersed, false);
}

// The row passed in is the table's own last row, which the loop leaves out. Areas 10 and 30
// centred at x 2 and 6 give (20 + 180) / 40 = 5. With no area at all the centre is the origin,
// which avoids a division by zero.
void AreaTotals(TAreaRow& total) {
    TAreaTable& table = AreaTable();
    total.area = 0.0;
    Point3D moments;
    for (int i = 1; i <= table.count; ++i) {
        const TAreaRow& row = table.rows.At(i);
        total.area += row.area;
        moments = AddVectors(moments, ScaledVector(row.centroid, row.area));
    }
    total.centroid = total.area > 0.0 ? ScaledVector(moments, 1.0 / total.area) : Point3D{};
}

// One table for the whole program, made on the first call; refilling it changes what every holder
// of the reference sees.
TAreaTable& AreaTable() {
    static TAreaTable table;
    return table;
}
