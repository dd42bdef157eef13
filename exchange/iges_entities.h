// Entities of an IGES file as the import reads them: the rational B-spline surface (type 128).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"
#include "foundation/vectors.h" // Point3D

inline constexpr int kIgesRationalSurfaceType = 128;

// A rational B-spline surface: the upper indices K1, K2 of the control points, the degrees M1,
// M2, the knot sequences S and T, the weights and control points row by row (design
// coordinates once imported), and the parameter ranges U0..U1, V0..V1.
struct IgesRationalSurfaceEntity {
    std::string typeName = "Rational B-Spline Surface";
    std::int32_t typeNumber = kIgesRationalSurfaceType;
    std::int32_t K1 = 0;
    std::int32_t K2 = 0;
    std::int32_t M1 = 0;
    std::int32_t M2 = 0;
    TDynArray<double> S;
    TDynArray<double> T;
    TDynArray<double> weights;
    TDynArray<Point3D> controlPoints;
    double U0 = 0.0;
    double U1 = 0.0;
    double V0 = 0.0;
    double V1 = 0.0;
};
