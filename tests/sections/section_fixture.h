// The fixture of the section engine tests: the global comparison tolerance, a set-up piece
// list, the default design size (20) and the section tolerance a cut would set; and builders
// of section curves in the y-z plane.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "design/zero_point.h"
#include "foundation/tolerance.h"
#include "geometry/curve.h"
#include "geometry/curve_ops.h"
#include "sections/section_modules.h"
#include "sections/section_pieces.h"

class SectionFixture : public ::testing::Test {
protected:
    static constexpr double kDesignSize = 20.0; // no design loaded

    void SetUp() override {
        SetEqualityTolerance(1e-6);
        SetDesignSize(kDesignSize);
        ResetSectionModules();
        ASSERT_EQ(SectionEngine().pieces.Count(), kMaxSectionPieces);
        SectionEngine().tolerance = kDesignSize / 5000.0;
    }
    void TearDown() override {
        SetDesignSize(kClearedDesignSize);
        ResetSectionModules();
    }
};

// A polyline through (y, z) pairs at x, every point drawn.
inline TCurve Polyline(std::initializer_list<std::pair<double, double>> yz, double x = 0.0) {
    TCurve c;
    SetupCurve(c, 0, 0, 0, 0);
    for (const auto& [y, z] : yz) {
        TCurvePoint p;
        MakeCurvePoint(&p, x, y, z);
        AppendCurvePointValue(p, c);
    }
    return c;
}

// A circle of n distinct points (not closed) about (yc, zc), starting at angle start and
// running towards growing angle.
inline TCurve Circle(double yc, double zc, double r, int n, double start = 0.0) {
    TCurve c;
    SetupCurve(c, 0, 0, 0, 0);
    for (int i = 0; i < n; ++i) {
        const double a = start + 2.0 * std::numbers::pi * i / n;
        TCurvePoint p;
        MakeCurvePoint(&p, 0.0, yc + r * std::cos(a), zc + r * std::sin(a));
        AppendCurvePointValue(p, c);
    }
    return c;
}

// Shoelace area of the (y, z) polygon of the curve, closed implicitly; the test's own.
inline double PolygonArea(const TCurve& c) {
    double sum = 0.0;
    for (int i = 1; i <= c.count; ++i) {
        const TCurvePoint& p = CurvePointAt(c, i);
        const TCurvePoint& q = CurvePointAt(c, i == c.count ? 1 : i + 1);
        sum += double(p.y) * q.z - double(q.y) * p.z;
    }
    return std::fabs(sum) / 2.0;
}

inline bool Drawn(const TCurve& c, int i) {
    return HasCurvePointFlag(CurvePointAt(c, i), section_flag::segment);
}
