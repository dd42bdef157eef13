// The five stage matrices that place the hull in a loading stage (heeled, trimmed and sunk
// about a pivot point), and their application to points and curves. 4x4 doubles, row-major,
// points as row vectors (x, y, z, 1) multiplied on the left, translation in the fourth row;
// the rotations turn as those of the design views' transform (positive heel takes +z towards
// +y, positive trim takes +x towards +z).
#pragma once

#include "foundation/vectors.h" // Point3D
#include "geometry/curve.h"

struct TStageMatrix {
    double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

struct TStageMatrices {
    TStageMatrix stage;    // design position to stage position
    TStageMatrix inverse;  // stage position back to design position
    TStageMatrix unheel;   // removes the heel
    TStageMatrix trimSink; // trim and sinkage without heel
    TStageMatrix untrim;   // removes trim and sinkage
};

// The one set of stage matrices.
TStageMatrices& StageMatrices();

// All five the identity.
void SetStageMatricesToIdentity();
// Builds the five from heel phi (about x) and trim theta (about y) in degrees, pivot P and
// sinkage s (down, along z): stage T(-P) Rx(phi) Ry(theta) T(P + (0, 0, s)), inverse
// T(-P - (0, 0, s)) Ry(-theta) Rx(-phi) T(P), unheel T(-P) Rx(-phi) T(P), trimSink T(-P)
// Ry(theta) T(P + (0, 0, s)), untrim T(-P - (0, 0, s)) Ry(-theta) T(P) (applied left to right).
void LoadStageMatrices(double heel, double trim, const Point3D& pivot, double sinkage);

Point3D TransformByStageMatrix(const TStageMatrix& matrix, const Point3D& p);
// dst (flag byte kept) becomes src with every point turned; weights and flags copied, the
// coordinates stored as floats.
void TransformCurveByStageMatrix(const TStageMatrix& matrix, const TCurve& src, TCurve& dst);
// The image of the unit z vector (a direction: the translation left out).
Point3D TransformedVertical(const TStageMatrix& matrix);
// The x where the line p + u v reaches z = height; 0 when v has no z component.
double LineCrossingHeight(double height, const Point3D& p, const Point3D& v);
