/*
 * Composes the 4x4 matrices that move points between the design position and a heeled, trimmed and
 * sunk one, and applies them to points and curves. LoadStageMatrices builds the five from
 * elementary translations and rotations and leaves them in one shared set, which StageMatrices
 * hands out by reference. The transform functions take their matrix as an argument, so a caller
 * loads the set, or returns it to the identity, before passing one on.
 */
#include "sections/stage_matrices.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace {

TStageMatrix Multiply(const TStageMatrix& a, const TStageMatrix& b) {
    TStageMatrix r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                sum += a.m[i][k] * b.m[k][j];
            }
            r.m[i][j] = sum;
        }
    }
    return r;
}

TStageMatrix Translation(double dx, double dy, double dz) {
    TStageMatrix t;
    t.m[3][0] = dx;
    t.m[3][1] = dy;
    t.m[3][2] = dz;
    return t;
}

// The design views' convention (y-direction flag 0).
TStageMatrix RotationX(double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    TStageMatrix r;
    r.m[1][1] = r.m[2][2] = std::cos(a);
    r.m[1][2] = -std::sin(a);
    r.m[2][1] = std::sin(a);
    return r;
}

TStageMatrix RotationY(double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    TStageMatrix r;
    r.m[0][0] = r.m[2][2] = std::cos(a);
    r.m[0][2] = std::sin(a);
    r.m[2][0] = -std::sin(a);
    return r;
}

// Row vectors meet the leftmost factor first, so the list is written in the order in which the
// steps act on a point.
TStageMatrix Chain(std::initializer_list<TStageMatrix> steps) {
    TStageMatrix r;
    for (const TStageMatrix& step : steps) {
        r = Multiply(r, step);
    }
    return r;
}

} // namespace

TStageMatrices& StageMatrices() {
    static TStageMatrices matrices;
    return matrices;
}

void SetStageMatricesToIdentity() {
    StageMatrices() = TStageMatrices();
}

void LoadStageMatrices(double heel, double trim, const Point3D& pivot, double sinkage) {
    const TStageMatrix toPivot = Translation(-pivot.x, -pivot.y, -pivot.z);
    const TStageMatrix back = Translation(pivot.x, pivot.y, pivot.z);
    // z runs downward, so adding the sinkage lowers the hull: with a sinkage of 2 the pivot itself
    // ends at pivot.z + 2, and toSunkPivot starts from there on the way back.
    const TStageMatrix backSunk = Translation(pivot.x, pivot.y, pivot.z + sinkage);
    const TStageMatrix toSunkPivot = Translation(-pivot.x, -pivot.y, -pivot.z - sinkage);
    TStageMatrices& s = StageMatrices();
    s.stage = Chain({toPivot, RotationX(heel), RotationY(trim), backSunk});
    s.inverse = Chain({toSunkPivot, RotationY(-trim), RotationX(-heel), back});
    s.unheel = Chain({toPivot, RotationX(-heel), back});
    s.trimSink = Chain({toPivot, RotationY(trim), backSunk});
    s.untrim = Chain({toSunkPivot, RotationY(-trim), back});
}

Point3D TransformByStageMatrix(const TStageMatrix& matrix, const Point3D& p) {
    const auto& m = matrix.m;
    return Point3D{p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
                   p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
                   p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

void TransformCurveByStageMatrix(const TStageMatrix& matrix, const TCurve& src, TCurve& dst) {
    // dst is cleared before src is read, so the two must be different curves.
    ClearCurveKeepFlags(dst);
    if (src.count <= 0) {
        return;
    }
    const std::uint8_t flags = dst.flags;
    SetupCurve(dst, src.count, 0, 0, 0);
    dst.flags = flags;
    for (int i = 1; i <= dst.count; ++i) {
        TCurvePoint& p = CurvePointAt(dst, i);
        p = CurvePointAt(src, i);
        const Point3D q = TransformByStageMatrix(matrix, Point3D{p.x, p.y, p.z});
        p.x = static_cast<float>(q.x);
        p.y = static_cast<float>(q.y);
        p.z = static_cast<float>(q.z);
    }
}

Point3D TransformedVertical(const TStageMatrix& matrix) {
    return Point3D{matrix.m[2][0], matrix.m[2][1], matrix.m[2][2]};
}

// Solves p.z + u v.z = height for u and returns the x there: p = (10, 0, 2), v = (0.5, 0, 1) and
// height 0 give u = -2 and x = 9.
double LineCrossingHeight(double height, const Point3D& p, const Point3D& v) {
    if (v.z == 0.0) {
        return 0.0;
    }
    return p.x + (height - p.z) / v.z * v.x;
}
