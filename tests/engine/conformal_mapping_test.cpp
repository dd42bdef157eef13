// Lewis mappings against closed forms: the semicircle, Lewis forms mapped back onto their own
// breadth, draught and area, and the existence limits applied at 95 %.
#include "engine/conformal_mapping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine_status.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TSectionMap ThreeTerms(double m, double a1, double a3) {
    TSectionMap map;
    map.numTerms = 3;
    map.coefficients = {m, a1, a3};
    return map;
}

// Area of both sides enclosed by the mapped contour and the waterline, by the shoelace
// formula over many points of the contour (independent of any closed form).
double ContourArea(const TSectionMap& map) {
    const int steps = 20000;
    double twice = 0.0;
    double yPrev = 0.0, dPrev = 0.0;
    MappedPoint(map, 0.0, &yPrev, &dPrev);
    for (int k = 1; k <= steps; ++k) {
        double y = 0.0, d = 0.0;
        MappedPoint(map, kPi / 2.0 * k / steps, &y, &d);
        twice += yPrev * d - y * dPrev; // closed through the origin at the waterline centre
        yPrev = y;
        dPrev = d;
    }
    return std::fabs(twice); // both sides: twice the one-sided area
}

// The Lewis form's own breadth, draught and area: b = M (1 + a1 + a3), T = M (1 - a1 + a3),
// A = (pi / 2) M^2 (1 - a1^2 - 3 a3^2).
struct TLewisShape {
    double b, t, area;
};

TLewisShape ShapeOf(double m, double a1, double a3) {
    return {m * (1 + a1 + a3), m * (1 - a1 + a3), kPi / 2 * m * m * (1 - a1 * a1 - 3 * a3 * a3)};
}

void ExpectMapsOnto(const TSectionMap& map, double b, double t, double area, double tolerance) {
    double y = 0.0, d = 0.0;
    MappedPoint(map, kPi / 2.0, &y, &d);
    EXPECT_NEAR(y, b, tolerance);
    EXPECT_NEAR(d, 0.0, tolerance);
    MappedPoint(map, 0.0, &y, &d);
    EXPECT_NEAR(y, 0.0, tolerance);
    EXPECT_NEAR(d, t, tolerance);
    EXPECT_NEAR(ContourArea(map), area, 1e-6 * area);
}

TEST(LewisMapSection, SemicircleHasNoShapeCoefficients) {
    TSectionMap map = ThreeTerms(0, 0, 0);
    ASSERT_EQ(LewisMapSection(map, kPi / 2.0, 1.0, 1.0), kConfOk);
    EXPECT_NEAR(map.coefficients[0], 1.0, 1e-9);
    EXPECT_NEAR(map.coefficients[1], 0.0, 1e-9);
    EXPECT_NEAR(map.coefficients[2], 0.0, 1e-9);
    ExpectMapsOnto(map, 1.0, 1.0, kPi / 2.0, 1e-9);
}

TEST(LewisMapSection, ALewisFormMapsBackOntoItself) {
    struct Case {
        const char* name;
        double m, a1, a3;
    };
    const Case cases[] = {
        {"wide and full", 1.5, 0.3, -0.05},
        {"wide and fine", 2.0, 0.4, 0.1},
        {"narrow and deep", 1.0, -0.3, -0.1},
        {"nearly round", 3.0, 0.02, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TLewisShape shape = ShapeOf(c.m, c.a1, c.a3);
        // The closed-form area agrees with the contour itself.
        ASSERT_NEAR(ContourArea(ThreeTerms(c.m, c.a1, c.a3)), shape.area, 1e-6 * shape.area);
        TSectionMap map; // no terms yet: the mapping gives it three
        ASSERT_EQ(LewisMapSection(map, shape.area, shape.b, shape.t), kConfOk);
        ASSERT_EQ(map.numTerms, 3);
        ASSERT_EQ(map.coefficients.size(), 3u);
        EXPECT_NEAR(map.coefficients[0], c.m, 1e-9);
        EXPECT_NEAR(map.coefficients[1], c.a1, 1e-9);
        EXPECT_NEAR(map.coefficients[2], c.a3, 1e-9);
        ExpectMapsOnto(map, shape.b, shape.t, shape.area, 1e-9);
    }
}

TEST(LewisMapSection, WithinTheLimitsNothingChanges) {
    // b = 2, T = 1, A = 3: H = 2, sigma = 0.75.
    TSectionMap map = ThreeTerms(0, 0, 0);
    ASSERT_EQ(LewisMapSection(map, 3.0, 2.0, 1.0), kConfOk);
    ExpectMapsOnto(map, 2.0, 1.0, 3.0, 1e-9);
}

// Existence limits of Lewis forms on sigma = A / (2 b T), H = b / T:
// sigma < (pi/32)(10 + H + 1/H); sigma > (3 pi/32)(2 - H) for H <= 1 and
// sigma > (3 pi/32)(2 - 1/H) for H >= 1. Each is applied at 95 %.
double UpperSigma(double h) {
    return kPi / 32.0 * (10.0 + h + 1.0 / h);
}

TEST(LewisMapSection, TooFullAnAreaIsLoweredTo95PercentOfTheLimit) {
    const double b = 1.0, t = 1.0;
    const double area = 1.2 * 2.0 * b * t * UpperSigma(1.0);
    TSectionMap map = ThreeTerms(0, 0, 0);
    ASSERT_EQ(LewisMapSection(map, area, b, t), kConfOk);
    ExpectMapsOnto(map, b, t, 0.95 * UpperSigma(1.0) * 2.0 * b * t, 1e-9);
}

TEST(LewisMapSection, TooDeepAFineSectionHasItsDraftLowered) {
    // H <= 1: T must stay below b / 2 + 8 A / (3 pi b) (the lower sigma limit solved for T).
    const double b = 0.5, t = 2.0, area = 0.6;
    const double limit = 0.95 * (b / 2.0 + 8.0 * area / (3.0 * kPi * b));
    ASSERT_LT(limit, t);
    ASSERT_LT(area / (2.0 * b * limit), 0.95 * UpperSigma(b / limit)); // only this limit
    TSectionMap map = ThreeTerms(0, 0, 0);
    ASSERT_EQ(LewisMapSection(map, area, b, t), kConfOk);
    ExpectMapsOnto(map, b, limit, area, 1e-9);
}

TEST(LewisMapSection, TooWideAFineSectionHasItsBreadthLowered) {
    // H >= 1: b must stay below T / 2 + 8 A / (3 pi T).
    const double b = 2.0, t = 0.5, area = 0.6;
    const double limit = 0.95 * (t / 2.0 + 8.0 * area / (3.0 * kPi * t));
    ASSERT_LT(limit, b);
    ASSERT_GT(limit / t, 1.0);
    ASSERT_LT(area / (2.0 * limit * t), 0.95 * UpperSigma(limit / t));
    TSectionMap map = ThreeTerms(0, 0, 0);
    ASSERT_EQ(LewisMapSection(map, area, b, t), kConfOk);
    ExpectMapsOnto(map, limit, t, area, 1e-9);
}

TEST(LewisMapSection, LimitsKeepEveryShapeMappable) {
    // Any positive breadth, draught and area is brought to a Lewis form that keeps the
    // (limited) breadth and draught and finite coefficients.
    for (double h : {0.05, 0.3, 1.0, 3.0, 20.0}) {
        for (double sigma : {0.01, 0.3, 0.7, 1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << "H " << h << " sigma " << sigma);
            TSectionMap map;
            ASSERT_EQ(LewisMapSection(map, sigma * 2.0 * h, h, 1.0), kConfOk);
            for (double c : map.coefficients) {
                EXPECT_TRUE(std::isfinite(c));
            }
            double y = 0.0, d = 0.0;
            MappedPoint(map, kPi / 2.0, &y, &d);
            EXPECT_LE(y, h * (1.0 + 1e-9));
            MappedPoint(map, 0.0, &y, &d);
            EXPECT_LE(d, 1.0 + 1e-9);
        }
    }
}

TEST(MappedPointDerivative, MatchesFiniteDifferences) {
    TSectionMap map = ThreeTerms(1.5, 0.3, -0.05);
    map.numTerms = 4;
    map.coefficients.push_back(0.02);
    for (double theta : {0.1, 0.7, 1.3}) {
        double dy = 0.0, dd = 0.0, y1 = 0.0, d1 = 0.0, y2 = 0.0, d2 = 0.0;
        const double step = 1e-6;
        ASSERT_EQ(MappedPointDerivative(map, theta, &dy, &dd), kConfOk);
        MappedPoint(map, theta - step, &y1, &d1);
        MappedPoint(map, theta + step, &y2, &d2);
        EXPECT_NEAR(dy, (y2 - y1) / (2 * step), 1e-8);
        EXPECT_NEAR(dd, (d2 - d1) / (2 * step), 1e-8);
    }
    TSectionMap empty;
    double y = 1.0, d = 1.0;
    EXPECT_EQ(MappedPoint(empty, 0.5, &y, &d), kConfOk);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(d, 0.0);
}

TEST(MapAllSections, SkipsSmallSectionsAndRefusesLongerMaps) {
    THullRecord hull;
    hull.sectionCount = 3;
    hull.sections.resize(3);
    hull.maps.resize(3);
    hull.firstWetSection = 0;
    hull.lastWetSection = 2;
    for (THydroSection& s : hull.sections) {
        s.area = kPi / 2.0;
        s.halfBreadth = 1.0;
        s.draft = 1.0;
    }
    hull.sections[1].area = 0.9 * kMappedSectionFraction * kPi / 2.0; // beside the largest
    hull.maps[0].numTerms = 3;
    hull.maps[1].numTerms = 3; // section 2 keeps 0 terms and is given three
    ASSERT_EQ(MapAllSections(TUserOptions{}, hull), kConfOk);
    EXPECT_NEAR(hull.maps[0].coefficients[0], 1.0, 1e-9);
    EXPECT_EQ(hull.maps[1].coefficients, (std::vector<double>{0.0, 0.0, 0.0}));
    ASSERT_EQ(hull.maps[2].coefficients.size(), 3u);
    EXPECT_NEAR(hull.maps[2].coefficients[0], 1.0, 1e-9);

    hull.maps[2].numTerms = 4;
    EXPECT_EQ(MapAllSections(TUserOptions{}, hull), kConfMultiParameter);
    EXPECT_NEAR(hull.maps[0].coefficients[0], 1.0, 1e-9); // mapped before the refusal
}

} // namespace
