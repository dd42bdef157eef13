// Plane-cut tests on the evaluation mesh and the contour walk through the mesh cells.
#include "geometry/plane_cut.h"

#include <algorithm>
#include <vector>

#include "foundation/vectors.h"
#include "geometry/curve_ops.h" // CrossSegmentWithCut, CutPlanePoints

namespace {

int& DiagnosticSwitch() {
    static int value = 0;
    return value;
}

// The coordinate a kind 0/4, 1 or 2 cut holds; -1 for the other kinds.
int CutAxis(int kind) {
    switch (kind) {
    case 0:
    case 4:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    default:
        return -1;
    }
}

float Coordinate(const TCurvePoint& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

struct TGridPoint {
    int i = -1;
    int j = -1;
    bool Valid() const { return i >= 0; }
    bool operator==(const TGridPoint&) const = default;
};

// Boundary edges of the parameter square, keyed by side and the lower grid index along it.
enum TBoundarySide { kTop = 0, kRight = 1, kBottom = 2, kLeft = 3 };

struct TBoundaryKey {
    int side;
    int index;
    bool operator==(const TBoundaryKey&) const = default;
};

// Cell edges: 0 = c0-c1 (v = j+1), 1 = c0-c2 (u = i), 2 = c1-c3 (u = i+1), 3 = c2-c3 (v = j),
// with c0 = (i, j+1), c1 = (i+1, j+1), c2 = (i, j), c3 = (i+1, j). End A, then end B.
void EdgeEnds(int i, int j, int edge, TGridPoint* a, TGridPoint* b) {
    switch (edge) {
    case 0:
        *a = {i, j + 1};
        *b = {i + 1, j + 1};
        break;
    case 1:
        *a = {i, j + 1};
        *b = {i, j};
        break;
    case 2:
        *a = {i + 1, j + 1};
        *b = {i + 1, j};
        break;
    default:
        *a = {i, j};
        *b = {i + 1, j};
        break;
    }
}

class TMeshWalk {
public:
    TMeshWalk(TCutSource& source, const TCurvePoint& cutTemplate, double c0, double c1,
              TCurve& curve, int kind)
        : source(source), n(source.Resolution()), cutTemplate(cutTemplate), c0(c0), c1(c1),
          curve(curve), kind(kind) {}

    int Run();

private:
    enum class TExit { none, edge, corner };

    struct TPosition {
        int i = 0;
        int j = 0;
        int entryEdge = 4; // 0..3, or 4 when the walk came in through skipCorner
        TGridPoint skipCorner;
    };

    bool FindBoundaryStart(TPosition* start, TCurvePoint* point, TGridPoint* first, double* u,
                           double* v, bool consume);
    void WalkPiece(TPosition position, bool startsOnVertex, TGridPoint startVertex);
    TExit ExitCell(TPosition& position, TGridPoint* corner, bool* reachedBoundary);
    bool Append(const TCurvePoint& point, double u, double v, bool pieceStart);
    void MarkBoundaryCorner(TGridPoint corner);
    bool Visited(TBoundaryKey key) const {
        return std::find(visited.begin(), visited.end(), key) != visited.end();
    }
    void Visit(TBoundaryKey key) {
        if (!Visited(key)) {
            visited.push_back(key);
        }
    }
    bool InSquare(int i, int j) const { return i >= 0 && j >= 0 && i < n && j < n; }
    bool TooLong() const { return curve.count > 4 * n; }

    TCutSource& source;
    const int n;
    const TCurvePoint cutTemplate;
    const double c0;
    const double c1;
    TCurve& curve;
    const int kind;
    std::vector<TBoundaryKey> visited;
    std::vector<TGridPoint> pieceCorners; // corners the current piece passed through
    int status = cut_status::complete;
};

bool TMeshWalk::Append(const TCurvePoint& point, double u, double v, bool pieceStart) {
    TCurvePoint p = point;
    if (pieceStart) {
        SetCurvePointFlag(p, curve_flag::segment, false);
        SetCurvePointFlag(p, curve_flag::trimmed, false);
    }
    if (AppendCurvePointValue(p, curve) == 0) {
        status |= cut_status::piecesDropped;
        return false;
    }
    CurveParamAt(curve, curve.count) = TParamPair{static_cast<float>(u), static_cast<float>(v)};
    return true;
}

// The boundary edges in the order top (j = n), right (i = n), bottom (j = 0), left (i = 0);
// each runs from its lower grid index A to B. The first that crosses (A on the cut counts) and
// is not visited gives the start cell, its entry edge and the crossing.
bool TMeshWalk::FindBoundaryStart(TPosition* start, TCurvePoint* point, TGridPoint* first,
                                  double* u, double* v, bool consume) {
    for (int side = kTop; side <= kLeft; ++side) {
        for (int k = 0; k < n; ++k) {
            TGridPoint a, b;
            TPosition cell;
            switch (side) {
            case kTop:
                a = {k, n}, b = {k + 1, n}, cell = {k, n - 1, 0, {}};
                break;
            case kRight:
                a = {n, k}, b = {n, k + 1}, cell = {n - 1, k, 2, {}};
                break;
            case kBottom:
                a = {k, 0}, b = {k + 1, 0}, cell = {k, 0, 3, {}};
                break;
            default:
                a = {0, k}, b = {0, k + 1}, cell = {0, k, 1, {}};
                break;
            }
            const TBoundaryKey key{side, k};
            if (Visited(key)) {
                continue;
            }
            TCurvePoint cut = cutTemplate;
            double t = 0.0;
            if (MeshEdgeCrossing(source, a.i, a.j, b.i, b.j, cut, c0, c1, kind, 1, &t) == 0) {
                continue;
            }
            if (consume) {
                Visit(key);
                *start = cell;
                *point = cut;
                *first = a;
                *u = (a.i + (b.i - a.i) * t) / n;
                *v = (a.j + (b.j - a.j) * t) / n;
            }
            return true;
        }
    }
    return false;
}

void TMeshWalk::MarkBoundaryCorner(TGridPoint corner) {
    // A boundary grid point is the first point A of the boundary edges that start there.
    if (corner.j == n && corner.i < n) {
        Visit({kTop, corner.i});
    }
    if (corner.i == n && corner.j < n) {
        Visit({kRight, corner.j});
    }
    if (corner.j == 0 && corner.i < n) {
        Visit({kBottom, corner.i});
    }
    if (corner.i == 0 && corner.j < n) {
        Visit({kLeft, corner.j});
    }
}

// FindExitEdge, then FindExitCorner, in the cell of position. An edge exit appends its
// crossing and moves position into the neighbouring cell; a corner exit only reports it.
TMeshWalk::TExit TMeshWalk::ExitCell(TPosition& position, TGridPoint* corner,
                                     bool* reachedBoundary) {
    const int i = position.i;
    const int j = position.j;
    static constexpr int kEdgeOrder[4] = {2, 3, 1, 0};
    for (const int edge : kEdgeOrder) {
        if (edge == position.entryEdge) {
            continue;
        }
        TGridPoint a, b;
        EdgeEnds(i, j, edge, &a, &b);
        // An edge through the corner the walk came in by would only find that corner again.
        if (position.skipCorner.Valid() && (a == position.skipCorner || b == position.skipCorner)) {
            continue;
        }
        TCurvePoint cut = cutTemplate;
        double t = 0.0;
        if (MeshEdgeCrossing(source, a.i, a.j, b.i, b.j, cut, c0, c1, kind, 0, &t) == 0) {
            continue;
        }
        if (!Append(cut, (a.i + (b.i - a.i) * t) / n, (a.j + (b.j - a.j) * t) / n, false)) {
            return TExit::none; // the curve cannot grow: the piece ends here
        }
        switch (edge) {
        case 0:
            *reachedBoundary = j + 1 == n;
            if (*reachedBoundary) {
                Visit({kTop, i});
            }
            position = {i, j + 1, 3, {}};
            break;
        case 1:
            *reachedBoundary = i == 0;
            if (*reachedBoundary) {
                Visit({kLeft, j});
            }
            position = {i - 1, j, 2, {}};
            break;
        case 2:
            *reachedBoundary = i + 1 == n;
            if (*reachedBoundary) {
                Visit({kRight, j});
            }
            position = {i + 1, j, 1, {}};
            break;
        default:
            *reachedBoundary = j == 0;
            if (*reachedBoundary) {
                Visit({kBottom, i});
            }
            position = {i, j - 1, 0, {}};
            break;
        }
        return TExit::edge;
    }
    const TGridPoint corners[4] = {{i, j + 1}, {i + 1, j + 1}, {i + 1, j}, {i, j}}; // c0 c1 c3 c2
    for (const TGridPoint& c : corners) {
        if (c == position.skipCorner ||
            std::find(pieceCorners.begin(), pieceCorners.end(), c) != pieceCorners.end()) {
            continue;
        }
        TCurvePoint cut = cutTemplate;
        if (VertexOnPlane(source.MeshPoint(c.i, c.j), cut, c0, c1, kind) != 0) {
            *corner = c;
            return TExit::corner;
        }
    }
    return TExit::none;
}

void TMeshWalk::WalkPiece(TPosition position, bool startsOnVertex, TGridPoint startVertex) {
    pieceCorners.clear();
    bool reachedBoundary = false;
    TGridPoint corner;
    TExit exit = TExit::none;
    if (startsOnVertex) {
        position.skipCorner = startVertex;
        pieceCorners.push_back(startVertex);
        MarkBoundaryCorner(startVertex);
        exit = ExitCell(position, &corner, &reachedBoundary);
        if (exit == TExit::none) {
            // Nothing leaves the start cell: the cut goes on around the start vertex, which is
            // already the piece's first point.
            exit = TExit::corner;
            corner = startVertex;
        }
    } else {
        exit = ExitCell(position, &corner, &reachedBoundary);
    }
    bool cornerAppended = startsOnVertex && corner == startVertex;
    for (;;) {
        if (exit == TExit::none || TooLong()) {
            return;
        }
        if (exit == TExit::edge) {
            if (reachedBoundary) {
                return;
            }
            exit = ExitCell(position, &corner, &reachedBoundary);
            continue;
        }
        // Through a corner: append it unless it is the start vertex, then try the other cells
        // around it until one continues the walk.
        if (!cornerAppended) {
            const TCurvePoint p = source.MeshPoint(corner.i, corner.j);
            TCurvePoint cut = cutTemplate;
            VertexOnPlane(p, cut, c0, c1, kind);
            if (!Append(cut, static_cast<double>(corner.i) / n, static_cast<double>(corner.j) / n,
                        false)) {
                return;
            }
            MarkBoundaryCorner(corner);
            pieceCorners.push_back(corner);
        }
        cornerAppended = false;
        if (TooLong()) {
            return;
        }
        const int fromI = position.i;
        const int fromJ = position.j;
        const TGridPoint around[4] = {{corner.i, corner.j},
                                      {corner.i - 1, corner.j},
                                      {corner.i - 1, corner.j - 1},
                                      {corner.i, corner.j - 1}};
        exit = TExit::none;
        const TGridPoint pivot = corner;
        for (const TGridPoint& cell : around) {
            if ((cell.i == fromI && cell.j == fromJ) || !InSquare(cell.i, cell.j)) {
                continue;
            }
            TPosition next{cell.i, cell.j, 4, pivot};
            TGridPoint nextCorner;
            const TExit e = ExitCell(next, &nextCorner, &reachedBoundary);
            if (e != TExit::none) {
                position = next;
                if (e == TExit::corner) {
                    position.i = cell.i;
                    position.j = cell.j;
                    corner = nextCorner;
                }
                exit = e;
                break;
            }
        }
    }
}

int TMeshWalk::Run() {
    int pieces = 0;
    while (pieces < kMaxWalkPieces) {
        TPosition start;
        TCurvePoint point;
        TGridPoint first;
        double u = 0.0, v = 0.0;
        if (!FindBoundaryStart(&start, &point, &first, &u, &v, true)) {
            break;
        }
        ++pieces;
        if (!Append(point, u, v, true)) {
            break;
        }
        TCurvePoint onVertex = cutTemplate;
        const bool startsOnVertex =
            VertexOnPlane(source.MeshPoint(first.i, first.j), onVertex, c0, c1, kind) != 0;
        WalkPiece(start, startsOnVertex, first);
    }
    if (pieces >= kMaxWalkPieces) {
        TPosition start;
        TCurvePoint point;
        TGridPoint first;
        double u = 0.0, v = 0.0;
        if (FindBoundaryStart(&start, &point, &first, &u, &v, false)) {
            status |= cut_status::piecesDropped;
        }
    }
    if (curve.count > 0) {
        SetCurvePointFlag(CurvePointAt(curve, 1), curve_flag::segment, true);
    }
    return status;
}

// Whether every mesh point lies on the cut: a flat surface in the plane (an end cap at its
// station) has no cut of its own.
bool MeshInCutPlane(TCutSource& source, const TCurvePoint& cutTemplate, double c0, double c1,
                    int kind) {
    const int n = source.Resolution();
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            TCurvePoint on = cutTemplate;
            if (VertexOnPlane(source.MeshPoint(i, j), on, c0, c1, kind) == 0) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

void SetCutDiagnosticSwitch(int value) {
    DiagnosticSwitch() = value;
}

int GetCutDiagnosticSwitch() {
    return DiagnosticSwitch();
}

TCurvePoint MakeCutTemplate(int kind, double value) {
    TCurvePoint p;
    DefaultCurvePoint(&p);
    switch (CutAxis(kind)) {
    case 0:
        p.x = static_cast<float>(value);
        break;
    case 1:
        p.y = static_cast<float>(value);
        break;
    case 2:
        p.z = static_cast<float>(value);
        break;
    default:
        break;
    }
    return p;
}

int VertexOnPlane(const TCurvePoint& meshPoint, TCurvePoint& cut, double c0, double c1, int kind) {
    const int axis = CutAxis(kind);
    if (axis >= 0) {
        if (Coordinate(meshPoint, axis) != Coordinate(cut, axis)) {
            return 0;
        }
        cut = meshPoint;
        return 1;
    }
    if (kind == 3) {
        const float z = static_cast<float>(c0) + static_cast<float>(c1) * meshPoint.y;
        if (meshPoint.z != z) {
            return 0;
        }
        cut.x = meshPoint.x;
        cut.y = meshPoint.y;
        cut.z = meshPoint.z;
        return 1;
    }
    if (kind == 8) {
        const TCutPlane& plane = CutPlanePoints();
        double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
        PlaneThroughPoints(plane.p1, plane.p2, plane.p3, &a, &b, &c, &d);
        const double normal2 = a * a + b * b + c * c;
        if (normal2 < kGeometryTolerance) {
            return 0;
        }
        const double e = a * meshPoint.x + b * meshPoint.y + c * meshPoint.z + d;
        if (!(e * e / normal2 < kGeometryTolerance)) {
            return 0;
        }
        cut = meshPoint;
        return 1;
    }
    return 0;
}

int MeshEdgeCrossing(TCutSource& source, int ai, int aj, int bi, int bj, TCurvePoint& cut,
                     double c0, double c1, int kind, int vertexTest, double* t) {
    const TCurvePoint pa = source.MeshPoint(ai, aj);
    const TCurvePoint pb = source.MeshPoint(bi, bj);
    TCurvePoint crossing = cut;
    double s = 0.0;
    if (CrossSegmentWithCut(pa, pb, crossing, c0, c1, kind, &s) == 0) {
        if (vertexTest == 0 || VertexOnPlane(pa, crossing, c0, c1, kind) == 0) {
            return 0;
        }
        s = 0.0;
    }
    SetCurvePointFlag(crossing, curve_flag::inRegion,
                      HasCurvePointFlag(pa, curve_flag::inRegion) &&
                          HasCurvePointFlag(pb, curve_flag::inRegion));
    if (GetCutDiagnosticSwitch() == 1) {
        const int n = source.Resolution();
        const float u = static_cast<float>((ai + (bi - ai) * s) / n);
        const float v = static_cast<float>((aj + (bj - aj) * s) / n);
        if (kind == 1) {
            crossing.x = u;
            crossing.z = v;
        } else if (kind == 2) {
            crossing.x = u;
            crossing.y = v;
        } else {
            crossing.y = u;
            crossing.z = v;
        }
    }
    cut = crossing;
    *t = s;
    return 1;
}

int BoxStraddlesCut(const TCurvePoint& boxMin, const TCurvePoint& boxMax, const TCurvePoint& cut,
                    int kind) {
    if (kind == 3 || kind == 8) {
        return 1;
    }
    const int axis = CutAxis(kind);
    if (axis < 0) {
        return 0;
    }
    const float value = Coordinate(cut, axis);
    return value >= Coordinate(boxMin, axis) && value <= Coordinate(boxMax, axis) ? 1 : 0;
}

int CellStraddlesCut(TCutSource& source, int i, int j, const TCurvePoint& cut, int kind) {
    const TCurvePoint corners[4] = {source.MeshPoint(i - 1, j - 1), source.MeshPoint(i - 1, j),
                                    source.MeshPoint(i, j), source.MeshPoint(i, j - 1)};
    for (const TCurvePoint& p : corners) {
        if (!HasCurvePointFlag(p, curve_flag::inRegion)) {
            return 0;
        }
    }
    const int axis = CutAxis(kind);
    if (axis < 0) {
        return kind == 3 || kind == 8 ? 1 : 0;
    }
    float low = Coordinate(corners[0], axis);
    float high = low;
    for (const TCurvePoint& p : corners) {
        low = std::min(low, Coordinate(p, axis));
        high = std::max(high, Coordinate(p, axis));
    }
    const float value = Coordinate(cut, axis);
    return value >= low && value <= high ? 1 : 0;
}

int WalkMeshPieces(TCutSource& source, const TCurvePoint& cutTemplate, double c0, double c1,
                   TCurve& curve, int kind) {
    ClearCurveKeepFlags(curve);
    const std::uint8_t flags = curve.flags;
    SetupCurve(curve, 0, 1, 0, 1);
    curve.flags = flags;
    if (source.Resolution() < 1 || MeshInCutPlane(source, cutTemplate, c0, c1, kind)) {
        return cut_status::complete;
    }
    TMeshWalk walk(source, cutTemplate, c0, c1, curve, kind);
    return walk.Run();
}
