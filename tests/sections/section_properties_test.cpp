/*
 * Compares SectionProperties and the strip formulas with results known in closed form. Sections
 * are built as closed polylines with z growing downwards, given a positive direction, in one case
 * cut at a y limit, then clipped at a waterline and measured last. The strip formulas need no
 * section and are compared with Simpson integrals over the same straight segments.
 */
#include "sections/section_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "sections/section_clipping.h"
#include "tests/sections/section_fixture.h"

namespace {

using SectionPropertiesTest = SectionFixture;

constexpr double kB = 4.0;
constexpr double kT = 1.5;

// The B x T box rising 1 above the surface z = 0, closed and positively oriented.
TCurve Box() {
    // Spans z = -1 to 1.5, so clipping at 0 leaves the 4 x 1.5 part under water.
    TCurve c = Polyline({{-kB / 2, -1}, {kB / 2, -1}, {kB / 2, kT}, {-kB / 2, kT}});
    CloseCurve(c, 0.0, 1, 0);
    OrientCurvePositive(c);
    return c;
}

// Clips c in place. The two crossing points and the crossing result are outputs the call needs but
// these tests do not use.
void ClipAt(float h, TCurve& c) {
    TCurvePoint inner{}, outer{};
    std::int32_t crossed = 0;
    ClipSectionBelowWaterline(h, c, &inner, &outer, &crossed);
}

TEST_F(SectionPropertiesTest, BoxClippedAtTheWaterline) {
    TCurve c = Box();
    ClipAt(0.0f, c);
    const TSectionProperties p = SectionProperties(c, true);
    EXPECT_NEAR(p.area, kB * kT, 1e-9);
    EXPECT_NEAR(p.centroidY, 0.0, 1e-9);
    EXPECT_NEAR(p.centroidZ, kT / 2, 1e-9);
    // Bottom and two sides, 4 + 2 x 1.5 = 7; the cut along the surface does not count.
    EXPECT_NEAR(p.girth, kB + 2 * kT, 1e-9);
    EXPECT_NEAR(p.waterlineWidth, kB, 1e-9);
    EXPECT_NEAR(p.waterlineMoment, kB * kB * kB / 12, 1e-9);
    EXPECT_NEAR(p.waterlineExtent, kB, 1e-9);
    EXPECT_NEAR(p.waterlineCentre, 0.0, 1e-9);
    EXPECT_NEAR(p.depth, kT, 1e-9);
    EXPECT_EQ(p.strips, 1);

    const TSectionProperties noGirth = SectionProperties(c, false);
    EXPECT_EQ(noGirth.girth, 0.0);
    EXPECT_EQ(noGirth.area, p.area);
}

TEST_F(SectionPropertiesTest, StarboardHalfHasOneStripFromTheCentreline) {
    TCurve c = Box();
    TSectionLimits limits;
    // Switches on the lower y limit and leaves its value at the default; the half breadth of 2
    // expected below puts that limit at y = 0.
    limits.useYLow = true;
    ClipCurveToLimits(c, limits);
    ClipAt(0.0f, c);
    const TSectionProperties p = SectionProperties(c, true);
    EXPECT_EQ(p.strips, 1);
    EXPECT_NEAR(p.area, kB / 2 * kT, 1e-9);
    EXPECT_NEAR(p.centroidY, kB / 4, 1e-9);
    EXPECT_NEAR(p.centroidZ, kT / 2, 1e-9);
    EXPECT_NEAR(p.waterlineWidth, kB / 2, 1e-9);
    EXPECT_NEAR(p.waterlineExtent, kB / 2, 1e-9);
    EXPECT_NEAR(p.waterlineCentre, kB / 4, 1e-9);
    // About y = 0: the half-width's own moment plus its parallel-axis share.
    const double w = kB / 2;
    // With w = 2: 8/12 for the strip itself plus 2 x 1 x 1 for its centre at y = 1, together 8/3.
    EXPECT_NEAR(p.waterlineMoment, w * w * w / 3, 1e-9);
    // Wetted: the bottom half-width and the side; the centreline run is not in the water.
    EXPECT_NEAR(p.girth, kB / 2 + kT + kT, 1e-9);
}

TEST_F(SectionPropertiesTest, EmptyAndSubmergedSections) {
    const TSectionProperties empty = SectionProperties(TCurve{}, true);
    for (double v :
         {empty.waterlineCentre, empty.waterlineMoment, empty.waterlineWidth, empty.waterlineExtent,
          empty.depth, empty.area, empty.girth, empty.centroidY, empty.centroidZ}) {
        EXPECT_EQ(v, 0.0);
    }

    // A triangle (0, 1), (3, 1), (0, 4) wholly below z = 0: area 4.5, centroid (1, 2).
    TCurve c = Polyline({{0, 1}, {3, 1}, {0, 4}});
    CloseCurve(c, 0.0, 1, 0);
    OrientCurvePositive(c);
    ClipAt(0.0f, c);
    TCurve reversed = c;
    ReverseCurve(reversed);
    // Reversing turns the sign of the area but must not move the centroid, since the moments
    // change sign with it.
    for (const TCurve* section : {&c, &reversed}) {
        const TSectionProperties p = SectionProperties(*section, true);
        EXPECT_NEAR(std::fabs(p.area), 4.5, 1e-9);
        EXPECT_NEAR(p.centroidY, 1.0, 1e-9);
        EXPECT_NEAR(p.centroidZ, 2.0, 1e-9);
        EXPECT_EQ(p.waterlineWidth, 0.0);
        EXPECT_EQ(p.waterlineExtent, 0.0);
        // The section's own height, from z = 1 to 4, not the 4 down from the surface.
        EXPECT_NEAR(p.depth, 3.0, 1e-9);
    }
    EXPECT_EQ(SectionProperties(c, true).strips, 0);
    EXPECT_NEAR(SectionProperties(c, true).girth, 3 + 3 + 3 * std::sqrt(2.0), 1e-6);
}

// A bar at z = 0 with teeth of the given y ranges hanging to z = 3, clipped at z = 2.
TCurve Comb(const std::vector<std::pair<double, double>>& teeth, double right) {
    // Each tooth is drawn down one side and up the other, so the y ranges must ascend or the
    // outline would cross itself. Clipping at z = 2 removes the bar and leaves separate tips from
    // z = 2 to 3, each 1 deep.
    TCurve comb = Polyline({{0, 0}});
    TCurvePoint p;
    for (const auto& [y0, y1] : teeth) {
        for (auto [py, pz] : {std::pair{y0, 1.0}, {y0, 3.0}, {y1, 3.0}, {y1, 1.0}}) {
            AppendCurvePointValue(MakeCurvePoint(&p, 0, py, pz), comb);
        }
    }
    AppendCurvePointValue(MakeCurvePoint(&p, 0, right, 0), comb);
    AppendCurvePointValue(MakeCurvePoint(&p, 0, 0, 0), comb);
    OrientCurvePositive(comb);
    ClipAt(2.0f, comb);
    return comb;
}

TEST_F(SectionPropertiesTest, CombCountsEveryStrip) {
    std::vector<std::pair<double, double>> teeth;
    double moment = 0.0;
    for (int k = 0; k < 12; ++k) {
        teeth.emplace_back(2.0 * k + 1, 2.0 * k + 2);
        const double m = 2.0 * k + 1.5;
        // Each tip is 1 wide, so its moment about y = 0 is 1/12 plus its centre squared; the
        // first, centred at 1.5, gives 1/12 + 2.25.
        moment += 1.0 / 12 + m * m;
    }
    const TSectionProperties p = SectionProperties(Comb(teeth, 25), false);
    EXPECT_EQ(p.strips, 12);
    EXPECT_NEAR(p.waterlineWidth, 12.0, 1e-9);
    // The extent counts from y = 0 to the last tooth's edge at 24; from the first tooth's edge at
    // 1 it would be 23.
    EXPECT_NEAR(p.waterlineExtent, 24.0, 1e-9);
    EXPECT_NEAR(p.waterlineMoment, moment, 1e-9);
    EXPECT_NEAR(p.waterlineCentre, 12.5, 1e-9);
    EXPECT_NEAR(p.area, 12.0, 1e-9);
}

TEST_F(SectionPropertiesTest, NarrowStripAddsToWidthButNotToExtent) {
    const float narrow0 = 5.0f;
    const float narrow1 = 5.0005f;
    // Taken from the float values, because 5.0005 has no exact float and the rounding, up to about
    // 2.4e-7, would exceed the 1e-9 tolerance.
    const double w = double(narrow1) - double(narrow0);
    const TSectionProperties p = SectionProperties(Comb({{1, 2}, {narrow0, narrow1}}, 6), false);
    EXPECT_EQ(p.strips, 2);
    EXPECT_NEAR(p.waterlineWidth, 1.0 + w, 1e-9);
    // The strip 0.0005 wide is left out here: the extent stops at 2 instead of reaching 5.0005.
    EXPECT_NEAR(p.waterlineExtent, 2.0, 1e-9);
    const double m = (double(narrow0) + double(narrow1)) / 2;
    EXPECT_NEAR(p.waterlineMoment, 1.0 / 12 + 1.5 * 1.5 + w * w * w / 12 + m * m * w, 1e-9);
}

// Simpson's rule with 2n panels: exact for the cubics below.
double Simpson(const std::function<double(double)>& f, double a, double b, int n = 50) {
    // h is negative when b < a, which gives the integral its sign for the reversed span.
    const double h = (b - a) / (2 * n);
    double s = f(a) + f(b);
    for (int i = 1; i < 2 * n; ++i) {
        s += (i % 2 == 1 ? 4 : 2) * f(a + i * h);
    }
    return s * h / 3;
}

TEST(StripFormulas, AgainstTheirIntegrals) {
    struct Case {
        const char* name;
        double a, b, c, d;
    };
    const Case cases[] = {{"rising", 1.0, 3.0, 0.5, 2.0},
                          {"falling", 4.0, 0.5, -1.0, 3.0},
                          {"reversed span", 2.0, 1.0, 3.0, 1.0},
                          {"equal ordinates", 2.0, 2.0, 1.0, 4.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Along the segment (y = a, z = c) to (y = b, z = d), parameter t in [0, 1].
        auto y = [&](double t) { return k.a + (k.b - k.a) * t; };
        auto z = [&](double t) { return k.c + (k.d - k.c) * t; };
        // Carries the direction of travel. In the rising case it is 1.5, and the y moment is 1.5 x
        // 26/12 = 3.25.
        const double dz = k.d - k.c;
        EXPECT_NEAR(StripYMoment(k.a, k.b, k.c, k.d),
                    Simpson([&](double t) { return y(t) * y(t) / 2 * dz; }, 0, 1), 1e-12);
        EXPECT_NEAR(StripZMoment(k.a, k.b, k.c, k.d),
                    Simpson([&](double t) { return y(t) * z(t) * dz; }, 0, 1), 1e-12);
        EXPECT_NEAR(StripCubicMoment(k.a, k.b, k.c, k.d),
                    Simpson([&](double t) { return y(t) * y(t) * y(t) / 3 * dz; }, 0, 1), 1e-12);

        // The trapezoid under the ordinate f from position c to d.
        auto f = [&](double x) { return k.a + (k.b - k.a) * (x - k.c) / (k.d - k.c); };
        const double area = Simpson(f, k.c, k.d);
        // Takes the sum of the ordinates, not their mean: the rising case gives (1 + 3) / 2 x 1.5
        // = 3.
        EXPECT_NEAR(TrapezoidStrip(k.a + k.b, k.c, k.d), area, 1e-12);
        double cy = 0, cz = 0;
        TrapezoidCentroid(k.a, k.b, k.c, k.d, &cy, &cz);
        EXPECT_NEAR(cz, Simpson([&](double x) { return x * f(x); }, k.c, k.d) / area, 1e-12);
        EXPECT_NEAR(cy, Simpson([&](double x) { return f(x) * f(x) / 2; }, k.c, k.d) / area, 1e-12);
        EXPECT_NEAR(StripSecondMoment(k.a, k.b, k.c, k.d, area),
                    Simpson([&](double x) { return x * x * f(x); }, k.c, k.d), 1e-10);
    }
    // Ordinates summing to 0: no division by that sum.
    double cy = 1, cz = 1;
    // Both outputs start at 1, so the zeros below show that they are written even when the area is
    // 0.
    TrapezoidCentroid(1.0, -1.0, 0.0, 2.0, &cy, &cz);
    EXPECT_EQ(cy, 0.0);
    EXPECT_EQ(cz, 0.0);
    EXPECT_EQ(StripSecondMoment(1.0, -1.0, 0.0, 2.0, 0.0), 0.0);
}

} // namespace
