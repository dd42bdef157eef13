// The solid builders: the surfaces each choice of axis, mirroring, end caps and sides gives,
// their shapes against the closed forms (box faces on the box, shells on the ellipse, sphere
// halves on the sphere), the bonds of a full sphere and the zero point of an empty design.
#include "trimming/solid_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "geometry/surface_evaluation.h"
#include "tests/trimming/library_fixture.h"

namespace {

// The exact rational semicircle has weights 1/3 (edges) and 1/9 (inner); the builders store
// six decimals, off by at most 3.4e-7. A point C = sum(w B P) / sum(w B) moves by at most
// sum(B |P - C|) / sum(w B) per unit of weight change; with every weight at least 1/9 and
// |P - C| at most the control net's diameter, the surface stays within 9 diam 3.4e-7 of the
// exact shape.
double WeightErrorBound(double diameter) {
    return 9.0 * diameter * 3.4e-7;
}

struct TBuilt {
    std::string name;
    int normalPositive, symmetrical, type;
    std::uint16_t red;
};

std::vector<TBuilt> Built() {
    std::vector<TBuilt> out;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        const TSurface& t = *GetSurface(s);
        out.push_back({t.name, t.normalPositive, t.symmetrical, t.type, t.colour.red});
    }
    return out;
}

// Calls f on the surface's points at an 11 x 11 grid of (u, v).
void ForSurfacePoints(int surface, const std::function<void(const Point3D&)>& f) {
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) {
            f(SurfacePointAt(surface, i / 10.0, j / 10.0));
        }
    }
}

class SolidBuilders : public LibraryFixture {};

TEST_F(SolidBuilders, ChoicesGiveTheirSurfaces) {
    constexpr std::uint16_t face = 7936, boxEnd = 36352, shell = 61952, cap = 53760, sphere = 7680,
                            dome = 56064;
    struct Case {
        const char* name;
        std::function<void()> build;
        std::vector<TBuilt> expected;
    };
    const Case cases[] = {
        {"half box on x, mirrored, with ends",
         [] { AddBoxSolid(10, 4, 3, 0, 1, 1, 0); },
         {{"Box #1", 0, 1, 0, face},
          {"Box #2", 1, 1, 0, face},
          {"Box End #1", 1, 1, 0, boxEnd},
          {"Box End #2", 0, 1, 0, boxEnd}}},
        {"full box on x without mirroring",
         [] { AddBoxSolid(10, 4, 3, 0, 0, 1, 2); },
         {{"Box #1", 0, 0, 0, face},
          {"Box #2", 1, 0, 0, face},
          {"Box #3", 1, 0, 0, face},
          {"Box #4", 0, 0, 0, face},
          {"Box End #1", 1, 0, 0, boxEnd},
          {"Box End #2", 0, 0, 0, boxEnd}}},
        {"half box on y: no cap at y = -b",
         [] { AddBoxSolid(10, 4, 3, 1, 1, 1, 0); },
         {{"Box #1", 0, 1, 0, face},
          {"Box #2", 1, 1, 0, face},
          {"Box #3", 1, 1, 0, face},
          {"Box #4", 0, 1, 0, face},
          {"Box End #2", 0, 1, 0, boxEnd}}},
        {"full box on z without ends",
         [] { AddBoxSolid(10, 4, 3, 2, 0, 0, 2); },
         {{"Box #1", 0, 0, 0, face},
          {"Box #2", 1, 0, 0, face},
          {"Box #3", 1, 0, 0, face},
          {"Box #4", 0, 0, 0, face}}},
        {"half cylinder on x",
         [] { AddCylinderSolid(8, 3, 2, 0, 1, 1, 0); },
         {{"Cylinder#1", 0, 1, 1, shell},
          {"Cylinder End #1", 1, 1, 1, cap},
          {"Cylinder End #2", 0, 1, 1, cap}}},
        {"half cylinder on y: both shells, no second cap",
         [] { AddCylinderSolid(8, 3, 2, 1, 1, 1, 0); },
         {{"Cylinder#1", 0, 1, 1, shell},
          {"Cylinder#2", 0, 1, 1, shell},
          {"Cylinder End #1", 1, 1, 1, cap}}},
        {"full cylinder on z",
         [] { AddCylinderSolid(8, 3, 2, 2, 0, 1, 2); },
         {{"Cylinder#1", 0, 0, 1, shell},
          {"Cylinder#2", 1, 0, 1, shell},
          {"Cylinder End #1", 1, 0, 1, cap},
          {"Cylinder End #2", 0, 0, 1, cap}}},
        {"mirrored half sphere", [] { AddSphereSolid(5, 1, 0); }, {{"Sphere", 0, 1, 1, sphere}}},
        {"unmirrored half sphere",
         [] { AddSphereSolid(5, 0, 0); },
         {{"Sphere#1", 0, 0, 1, sphere}}},
        {"full sphere without mirroring",
         [] { AddSphereSolid(5, 0, 2); },
         {{"Sphere#1", 0, 0, 1, sphere}, {"Sphere#2", 0, 0, 1, sphere}}},
        {"full sphere, mirroring asked",
         [] { AddSphereSolid(5, 1, 2); },
         {{"Sphere", 0, 0, 1, sphere}, {"Sphere#2", 0, 0, 1, sphere}}},
        {"hemisphere on x with its cap",
         [] { AddHemisphereSolid(2, 0, 1, 1, 0); },
         {{"Hemisphere#1", 0, 1, 1, dome}, {"Hemisphere End", 1, 1, 1, cap}}},
        {"hemisphere on y",
         [] { AddHemisphereSolid(2, 1, 0, 1, 2); },
         {{"Hemisphere#1", 1, 0, 1, dome}, {"Hemisphere End", 0, 0, 1, cap}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitSurfaceModule();
        c.build();
        const std::vector<TBuilt> built = Built();
        ASSERT_EQ(built.size(), c.expected.size());
        for (std::size_t k = 0; k < built.size(); ++k) {
            SCOPED_TRACE(c.expected[k].name);
            EXPECT_EQ(built[k].name, c.expected[k].name);
            EXPECT_EQ(built[k].normalPositive, c.expected[k].normalPositive);
            EXPECT_EQ(built[k].symmetrical, c.expected[k].symmetrical);
            EXPECT_EQ(built[k].type, c.expected[k].type);
            EXPECT_EQ(built[k].red, c.expected[k].red);
            const TSurface& s = *GetSurface(static_cast<int>(k) + 1);
            EXPECT_EQ(s.transparency, 0);
            for (int i = 0; i <= s.maxRow; ++i) {
                for (int j = 0; j <= s.maxCol; ++j) {
                    const TControlPoint& p = SurfaceNetPoint(s, i, j);
                    EXPECT_EQ(p.flags[0] | p.flags[1] | p.linkGroup, 0);
                }
            }
        }
    }
}

// Every surface of a full box lies on the box |x| = a, |y| = b, |z| = c.
TEST_F(SolidBuilders, BoxFacesLieOnTheBox) {
    for (int axis = 0; axis <= 2; ++axis) {
        SCOPED_TRACE(axis);
        InitSurfaceModule();
        AddBoxSolid(10, 4, 3, axis, 0, 1, 2);
        ASSERT_EQ(SurfaceCount(), 6);
        for (int s = 1; s <= SurfaceCount(); ++s) {
            ForSurfacePoints(s, [](const Point3D& p) {
                const double m =
                    std::max({std::fabs(p.x) / 5.0, std::fabs(p.y) / 2.0, std::fabs(p.z) / 1.5});
                EXPECT_NEAR(m, 1.0, 1e-12);
            });
        }
    }
}

// A full cylinder: the shells on the ellipse with semi-axis B along the second and C along the
// first axis across the cylinder's, within the weights' error; the caps inside it at +-A/2.
TEST_F(SolidBuilders, CylinderShellsLieOnTheEllipse) {
    const double length = 8, b = 3, c = 2;
    const double tolerance = WeightErrorBound(std::hypot(2 * b, 2 * c)) / std::min(b, c);
    for (int axis = 0; axis <= 2; ++axis) {
        SCOPED_TRACE(axis);
        InitSurfaceModule();
        AddCylinderSolid(length, b, c, axis, 0, 1, 2);
        ASSERT_EQ(SurfaceCount(), 4);
        const auto across = [axis](const Point3D& p, double* first, double* second, double* along) {
            *first = axis == 0 ? p.y : p.x;
            *second = axis == 2 ? p.y : p.z;
            *along = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
        };
        for (int s = 1; s <= 4; ++s) {
            ForSurfacePoints(s, [&](const Point3D& p) {
                double first, second, along;
                across(p, &first, &second, &along);
                const double rho = std::hypot(first / c, second / b);
                if (s <= 2) {
                    EXPECT_NEAR(rho, 1.0, tolerance);
                    EXPECT_LE(std::fabs(along), length / 2 + 1e-12);
                } else {
                    EXPECT_LE(rho, 1.0 + tolerance);
                    EXPECT_NEAR(std::fabs(along), length / 2, 1e-12);
                }
            });
        }
    }
}

TEST_F(SolidBuilders, SphereHalvesLieOnTheSphereAndAreBondedOnEveryEdge) {
    const double r = 5;
    AddSphereSolid(r, 0, 2);
    ASSERT_EQ(SurfaceCount(), 2);
    const double tolerance = WeightErrorBound(6 * r);
    for (int s = 1; s <= 2; ++s) {
        double ySign = 0;
        ForSurfacePoints(s, [&](const Point3D& p) {
            EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), r, tolerance);
            ySign += p.y;
        });
        EXPECT_EQ(ySign > 0, s == 1); // the first half on y >= 0, the second below
        for (int e = 0; e < 4; ++e) {
            const TEdgeBond& bond = GetSurface(s)->bonds[e];
            EXPECT_EQ(bond.partner, 3 - s) << e;
            EXPECT_EQ(bond.partnerEdge, e) << e;
            EXPECT_EQ(bond.bondValue, 0) << e;
        }
    }
}

TEST_F(SolidBuilders, HemisphereDomeLiesOnItsSphere) {
    const double r = 2;
    const double tolerance = WeightErrorBound(6 * r); // the net spans 4R, 4R and 2R
    for (int axis = 0; axis <= 2; ++axis) {
        SCOPED_TRACE(axis);
        InitSurfaceModule();
        AddHemisphereSolid(r, axis, 0, 1, 0);
        ASSERT_EQ(SurfaceCount(), 2);
        ForSurfacePoints(1, [&](const Point3D& p) {
            EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), r, tolerance);
        });
    }
}

TEST_F(SolidBuilders, ZeroPointIsFixedOnlyForAnEmptyDesign) {
    AddSphereSolid(5, 1, 0);
    EXPECT_TRUE(IsZeroPointFixed());
    ReleaseZeroPointAxes(true, true, true);
    AddBoxSolid(10, 4, 3, 0, 1, 1, 0);
    EXPECT_FALSE(IsZeroPointFixed());
}

TEST_F(SolidBuilders, AFullSurfaceListLeavesTheRestOut) {
    while (SurfaceCount() < kMaxSurfaces - 2) {
        ASSERT_EQ(AddSurface(), 1);
    }
    AddBoxSolid(10, 4, 3, 0, 1, 1, 0);
    EXPECT_EQ(SurfaceCount(), kMaxSurfaces);
    EXPECT_EQ(GetSurface(kMaxSurfaces)->name, "Box #2");
    EXPECT_EQ(AddEndCap("Cap", 1, 0, 0, 1, 1, 0, 0), 0);
}

} // namespace
