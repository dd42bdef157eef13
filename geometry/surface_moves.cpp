// Incremental mesh updates, conic weights, mesh invalidation and the region flags.
#include "geometry/surface_moves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/cp_ref_list.h"
#include "geometry/surface.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"

namespace {

int MeshResolution() {
    return SurfaceMeshResolution();
}

// Every mesh point the surface holds, rows and columns 0..r.
template <class Visit> void ForEachMeshPoint(TSurface& s, Visit visit) {
    const int r = MeshResolution();
    for (int i = 0; i <= r && i < s.mesh.Count(); ++i) {
        CurvePointArray& row = MeshRow(s, i);
        for (int j = 0; j <= r && j < row.Count(); ++j) {
            visit(i, j, row.At(j + 1));
        }
    }
}

void ClearCurvatureKinds(TCurvePoint& p) {
    for (int e = mesh_flag::gaussianValue; e <= mesh_flag::convexityValue; ++e) {
        SetCurvePointFlag(p, e, false);
    }
}

// Adds the share g of the move to a point (non-zero components only; floats).
void AddShare(TCurvePoint& p, double g, double dx, double dy, double dz) {
    if (dx != 0.0) {
        p.x = static_cast<float>(p.x + dx * g);
    }
    if (dy != 0.0) {
        p.y = static_cast<float>(p.y + dy * g);
    }
    if (dz != 0.0) {
        p.z = static_cast<float>(p.z + dz * g);
    }
}

// The move update over the mesh rows under row a's support; rational weighs the share.
void MoveUpdate(int surface, int a, int b, double dx, double dy, double dz, bool rational) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return;
    }
    const int r = MeshResolution();
    const double weight =
        rational && a >= 0 && b >= 0 && a < s->net.Count() && b < NetRow(s->net, a).Count()
            ? NetPoint(s->net, a, b).w
            : 1.0;
    for (int i = 0; i <= r && i < s->mesh.Count(); ++i) {
        const double n = BasisValueAt(s->uOrder, a, s->maxRow, i, r, &s->uBasis);
        if (n == 0.0) {
            continue;
        }
        CurvePointArray& row = MeshRow(*s, i);
        for (int j = 0; j <= r && j < row.Count(); ++j) {
            TCurvePoint& p = row.At(j + 1);
            if (!HasCurvePointFlag(p, curve_flag::valid)) {
                continue;
            }
            const double m = BasisValueAt(s->vOrder, b, s->maxCol, j, r, &s->vBasis);
            if (m != 0.0) {
                double g = n * m;
                if (rational) {
                    double w = 0.0;
                    RationalDenominator(surface, i, j, r, &w);
                    g = std::fabs(w) < kGeometryTolerance ? 0.0 : g * weight / w;
                    if (g == 0.0) {
                        // No rational form here; the point is evaluated again when read.
                        SetCurvePointFlag(p, curve_flag::valid, false);
                    }
                }
                AddShare(p, g, dx, dy, dz);
            }
            if (!rational || HasCurvePointFlag(p, curve_flag::valid)) {
                ClearCurvatureKinds(p);
            }
        }
    }
    InvalidateSurface(surface);
}

// Middle weights of three-point spans, lines k = 0..last: weight(k) gets sin(theta / 2) (set
// when multiply is false, multiplied otherwise) or the marker when the span is degenerate; the
// markers are then filled from the nearest line without one, lower side first, and any left
// become 1.0.
template <class Point, class Weight>
void ConicSpanWeights(int last, Point point, Weight weight, bool multiply) {
    std::vector<bool> marked(static_cast<std::size_t>(last + 1), false);
    for (int k = 0; k <= last; ++k) {
        const Point3D mid = point(k, 1);
        const Point3D e1 = VectorBetween(mid, point(k, 0));
        const Point3D e2 = VectorBetween(mid, point(k, 2));
        if (IsZeroVector(e1) || IsZeroVector(e2)) {
            marked[k] = true;
            weight(k) = kConicWeightMarker;
            continue;
        }
        const double theta = SafeArcCos(std::clamp(CosAngleBetween(e1, e2), -1.0, 1.0));
        const double factor = std::sin(theta / 2.0);
        weight(k) = multiply ? weight(k) * factor : factor;
    }
    std::vector<double> filled(static_cast<std::size_t>(last + 1), 1.0);
    for (int k = 0; k <= last; ++k) {
        if (!marked[k]) {
            continue;
        }
        for (int d = 1; d <= last; ++d) {
            if (k - d >= 0 && !marked[k - d]) {
                filled[k] = weight(k - d);
                break;
            }
            if (k + d <= last && !marked[k + d]) {
                filled[k] = weight(k + d);
                break;
            }
        }
    }
    for (int k = 0; k <= last; ++k) {
        if (marked[k]) {
            weight(k) = filled[k];
        }
    }
}

Point3D NetVector(const TSurface& s, int i, int j) {
    const TControlPoint& p = NetPoint(s.net, i, j);
    return Point3D{p.x, p.y, p.z};
}

// The rows [first, last] of mesh positions where the basis of control index k (or of either of
// two) is non-zero; false when there is none.
bool SupportRange(int order, int k1, int k2, int maxIndex, TBasisTable** slot, int* first,
                  int* last) {
    const int r = MeshResolution();
    *first = r + 1;
    *last = -1;
    for (int i = 0; i <= r; ++i) {
        if (BasisValueAt(order, k1, maxIndex, i, r, slot) != 0.0 ||
            BasisValueAt(order, k2, maxIndex, i, r, slot) != 0.0) {
            *first = std::min(*first, i);
            *last = std::max(*last, i);
        }
    }
    return *last >= 0;
}

// Sets inRegion on the mesh rectangle rows i0..i1, columns j0..j1 widened by one step.
void FlagRectangle(TSurface& s, int i0, int i1, int j0, int j1) {
    const int r = MeshResolution();
    i0 = std::max(i0 - 1, 0);
    j0 = std::max(j0 - 1, 0);
    i1 = std::min(i1 + 1, r);
    j1 = std::min(j1 + 1, r);
    ForEachMeshPoint(s, [&](int i, int j, TCurvePoint& p) {
        if (i >= i0 && i <= i1 && j >= j0 && j <= j1) {
            SetCurvePointFlag(p, curve_flag::inRegion, true);
        }
    });
}

void SetRegionEverywhere(TSurface& s, bool on) {
    ForEachMeshPoint(
        s, [on](int, int, TCurvePoint& p) { SetCurvePointFlag(p, curve_flag::inRegion, on); });
}

// The region of one visible surface from its control points that are not hidden.
void MarkShownRegion(TSurface& s) {
    SetRegionEverywhere(s, false);
    int a0 = s.maxRow + 1, a1 = -1, b0 = s.maxCol + 1, b1 = -1;
    for (int i = 0; i <= s.maxRow && i < s.net.Count(); ++i) {
        const TControlPointRow& row = NetRow(s.net, i);
        for (int j = 0; j <= s.maxCol && j < row.Count(); ++j) {
            if (!HasControlPointFlag(row.At(j + 1), control_flag::hidden)) {
                a0 = std::min(a0, i);
                a1 = std::max(a1, i);
                b0 = std::min(b0, j);
                b1 = std::max(b1, j);
            }
        }
    }
    if (a1 < 0) {
        return;
    }
    const int r = MeshResolution();
    if (a0 == 0 && b0 == 0 && a1 == s.maxRow && b1 == s.maxCol) {
        FlagRectangle(s, 0, r, 0, r);
        return;
    }
    int i0, i1, j0, j1;
    if (SupportRange(s.uOrder, a0, a1, s.maxRow, &s.uBasis, &i0, &i1) &&
        SupportRange(s.vOrder, b0, b1, s.maxCol, &s.vBasis, &j0, &j1)) {
        FlagRectangle(s, i0, i1, j0, j1);
    }
}

} // namespace

void ApplyControlPointMove(int surface, int a, int b, double dx, double dy, double dz) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return;
    }
    if (s->type == surface_type::conic) {
        UpdateConicWeights(surface);
        InvalidateSurfaceMesh(surface);
    } else if (s->type == surface_type::nurb) {
        RationalMoveUpdate(surface, a, b, dx, dy, dz);
    } else {
        PolynomialMoveUpdate(surface, a, b, dx, dy, dz);
    }
    if (b == 0 || b == s->maxCol) {
        s->developableData.SetSize(0, -1);
    }
}

void PolynomialMoveUpdate(int surface, int a, int b, double dx, double dy, double dz) {
    MoveUpdate(surface, a, b, dx, dy, dz, false);
}

void RationalMoveUpdate(int surface, int a, int b, double dx, double dy, double dz) {
    MoveUpdate(surface, a, b, dx, dy, dz, true);
}

void UpdateConicWeights(int surface) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr || s->type != surface_type::conic ||
        !NetShapeUsable(s->net, SurfaceNetShape(*s))) {
        return;
    }
    for (int i = 0; i <= s->maxRow; ++i) {
        for (int j = 0; j <= s->maxCol; ++j) {
            NetPoint(s->net, i, j).w = 1.0;
        }
    }
    if (s->maxRow == 2) {
        ConicSpanWeights(
            s->maxCol, [&](int j, int i) { return NetVector(*s, i, j); },
            [&](int j) -> double& { return NetPoint(s->net, 1, j).w; }, false);
    }
    if (s->maxCol == 2) {
        ConicSpanWeights(
            s->maxRow, [&](int i, int j) { return NetVector(*s, i, j); },
            [&](int i) -> double& { return NetPoint(s->net, i, 1).w; }, true);
    }
}

namespace {

struct TMeshBatchState {
    int depth = 0;        // batches alive
    bool pending = false; // a mesh was invalidated inside them
};

TMeshBatchState& MeshBatch() {
    static TMeshBatchState state;
    return state;
}

// The part of an invalidation that concerns every surface.
void InvalidateEverySurface() {
    MarkShownRegions();
    for (int i = 1; i <= SurfaceCount(); ++i) {
        InvalidateSurface(i);
    }
}

} // namespace

TSurfaceMeshBatch::TSurfaceMeshBatch() {
    ++MeshBatch().depth;
}

TSurfaceMeshBatch::~TSurfaceMeshBatch() {
    TMeshBatchState& batch = MeshBatch();
    if (--batch.depth == 0 && batch.pending) {
        batch.pending = false;
        InvalidateEverySurface();
    }
}

void InvalidateSurfaceMesh(int surface) {
    TSurface* s = GetSurface(surface);
    if (s != nullptr) {
        ForEachMeshPoint(*s, [](int, int, TCurvePoint& p) { DefaultCurvePoint(&p); });
        s->developableData.SetSize(0, -1);
        InvalidateSurface(surface);
    }
    if (MeshBatch().depth > 0) {
        MeshBatch().pending = true;
    } else {
        InvalidateEverySurface();
    }
    if (s != nullptr) {
        UpdateConicWeights(surface);
    }
}

void InvalidateEverySurfaceMesh() {
    const TSurfaceMeshBatch batch;
    for (int i = 1; i <= SurfaceCount(); ++i) {
        InvalidateSurfaceMesh(i);
    }
}

void RefreshSurfaceMesh(int surface) {
    InvalidateSurfaceMesh(surface);
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return;
    }
    const int r = MeshResolution();
    TCurvePoint p;
    for (int i = 0; i <= r; ++i) {
        for (int j = 0; j <= r; ++j) {
            GetSurfacePoint(&p, surface, i, j, r);
        }
    }
    s->edgesDirty = 0;
}

void InvalidateMeshAroundPoint(int surface, int a, int b) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return;
    }
    const int r = MeshResolution();
    ForEachMeshPoint(*s, [&](int i, int j, TCurvePoint& p) {
        if (!HasCurvePointFlag(p, curve_flag::valid) ||
            BasisValueAt(s->uOrder, a, s->maxRow, i, r, &s->uBasis) == 0.0 ||
            BasisValueAt(s->vOrder, b, s->maxCol, j, r, &s->vBasis) == 0.0) {
            return;
        }
        SetCurvePointFlag(p, curve_flag::evaluated, true);
        SetCurvePointFlag(p, curve_flag::valid, false);
        ClearCurvatureKinds(p);
        SetCurvePointFlag(p, curve_flag::trimmed, false);
        SetCurvePointFlag(p, mesh_flag::element11, false);
    });
    InvalidateSurface(surface);
}

void RationalDenominator(int surface, int i, int j, int resolution, double* w) {
    *w = 0.0;
    TSurface* s = GetSurface(surface);
    if (s == nullptr || !NetShapeUsable(s->net, SurfaceNetShape(*s))) {
        return;
    }
    for (int r = 0; r <= s->maxRow; ++r) {
        const double n = BasisValueAt(s->uOrder, r, s->maxRow, i, resolution, &s->uBasis);
        if (n == 0.0) {
            continue;
        }
        for (int c = 0; c <= s->maxCol; ++c) {
            const double m = BasisValueAt(s->vOrder, c, s->maxCol, j, resolution, &s->vBasis);
            if (m != 0.0) {
                *w += n * m * NetPoint(s->net, r, c).w;
            }
        }
    }
}

void MarkShownRegions() {
    for (int k = 1; k <= SurfaceCount(); ++k) {
        TSurface* s = GetSurface(k);
        if (s->trim != nullptr && s->trim->rebuild != 0) {
            InvalidateSurface(k);
        }
        if (s->visible == 0) {
            SetRegionEverywhere(*s, true);
        } else {
            MarkShownRegion(*s);
        }
    }
}

void MarkPickedRegions(const TCPRefList& list) {
    std::vector<bool> seen(static_cast<std::size_t>(SurfaceCount() + 1), false);
    for (int k = 1; k <= list.count; ++k) {
        const TCPRef& e = list.entries.At(k);
        TSurface* s = GetSurface(e.surface);
        if (s == nullptr) {
            continue;
        }
        if (!seen[e.surface]) {
            seen[e.surface] = true;
            SetRegionEverywhere(*s, false);
        }
        InvalidateSurface(e.surface);
        int i0, i1, j0, j1;
        if (SupportRange(s->uOrder, e.row, e.row, s->maxRow, &s->uBasis, &i0, &i1) &&
            SupportRange(s->vOrder, e.column, e.column, s->maxCol, &s->vBasis, &j0, &j1)) {
            FlagRectangle(*s, i0, i1, j0, j1);
        }
    }
}
