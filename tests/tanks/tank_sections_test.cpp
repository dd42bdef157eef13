/*
 * Checks how a tank item's box limits become cross-sections, corner lines and section limits
 * against the barge or the Wigley hull. The tests share one path: AddBox enters the limits,
 * SetTankSpecification may alter them through a copy, EnsureTankSections builds, and the results
 * are read back through TankAt. Items, design surfaces and section modules are global state, which
 * the fixture rebuilds around each test, so anything that affects a build must be set before
 * EnsureTankSections is called. Section, curve and item numbers count from 1, while the station
 * array sectionX counts from 0.
 */
#include "tanks/tank_sections.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry/curve_ops.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "tests/tanks/tank_section_fixture.h"
#include "trimming/trim_operations.h"

namespace {

// The stations as fractions of the tank length: 1/2 (1 + sin(pi/2 (j - 5.5) / 5.5)).
constexpr std::array<double, 12> kStationFractions = {
    0.0, 0.020254, 0.079373, 0.17257, 0.292292, 0.428843,
    0.571157, 0.707708, 0.82743, 0.920627, 0.979746, 1.0};

// Bounding box of a section in its own plane. z grows downward here, so zMin is the top and zMax
// the bottom.
struct TExtents {
    double yMin, yMax, zMin, zMax;
};

TExtents ExtentsOf(const TCurve& c) {
    TExtents e{};
    GetCurveYZRange(c, &e.yMin, &e.yMax, &e.zMin, &e.zMax, 1);
    return e;
}

// Matching extents alone would also pass a triangle or a section with a notch, so the area must
// equal that of the bounding box too: y -2..3 by z 1..4 gives 15. The sign of the area depends on
// the direction of the curve and is dropped. An error in one coordinate is multiplied by the
// length of a side, hence the wider tolerance for the area.
void ExpectRectangle(const TCurve& c, const TExtents& want, double tolerance) {
    const TExtents e = ExtentsOf(c);
    EXPECT_NEAR(e.yMin, want.yMin, tolerance);
    EXPECT_NEAR(e.yMax, want.yMax, tolerance);
    EXPECT_NEAR(e.zMin, want.zMin, tolerance);
    EXPECT_NEAR(e.zMax, want.zMax, tolerance);
    EXPECT_NEAR(std::fabs(SignedSectionArea(c)),
                (want.yMax - want.yMin) * (want.zMax - want.zMin), tolerance * 10.0);
}

// Copies the station positions, so that a test can check their number before it indexes them.
std::vector<double> Stations(int i) {
    std::vector<double> x;
    for (int k = 1; k <= TankAt(i).sectionCount; ++k) {
        x.push_back(TankAt(i).sectionX[k - 1]);
    }
    return x;
}

TEST_F(TankSectionsTest, BoxTankGetsTwelveRectanglesAtSineSpacedStations) {
    // This box lies wholly inside the barge (y -5..5, z 0..5), so the hull cuts nothing off and
    // each section must be the plain box rectangle.
    const int i = AddBox("Box", 5.0, 15.0, -2.0, 3.0, 1.0, 4.0);
    ASSERT_EQ(EnsureTankSections(i), 1);
    const TTank& t = TankAt(i);
    ASSERT_EQ(t.sectionCount, 12);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(t.sectionX[k - 1], 5.0 + 10.0 * kStationFractions[k - 1], 1e-5);
        // Until a stage is applied the stage stations equal the built ones exactly, and the filled
        // and stage curves have the same number of points as the built curves.
        EXPECT_EQ(t.stageSectionX[k - 1], t.sectionX[k - 1]);
        ExpectRectangle(t.builtSections.At(k), {-2.0, 3.0, 1.0, 4.0}, 1e-5);
        EXPECT_EQ(t.filledSections.At(k).count, t.builtSections.At(k).count);
        EXPECT_EQ(t.stageSections.At(k).count, t.builtSections.At(k).count);
    }
    // The end stations must hit the box ends exactly; the inner ones are allowed rounding, for
    // example 5 + 10 x 0.020254 = 5.20254 for the second.
    EXPECT_EQ(t.sectionX[0], 5.0);
    EXPECT_EQ(t.sectionX[11], 15.0);
    // 5 wide by 3 high by 10 long. The trapezoid rule is exact for a constant section, so only
    // rounding is tolerated.
    EXPECT_NEAR(BuiltVolume(i), 150.0, 150.0 * 1e-9);
    // Order of the limits: greatest x, least x, then the y range and the z range, given twice.
    // Both ends of this box are alike, so the test doesn't tell the two groups of four apart.
    const std::array<double, 10> limits = {15, 5, -2, 3, 1, 4, -2, 3, 1, 4};
    for (int n = 0; n < 10; ++n) {
        EXPECT_NEAR(t.sectionLimits[n], limits[n], 1e-5) << n;
    }
    double zMin = 0.0, zMax = 0.0;
    EXPECT_TRUE(TankBuiltZRange(i, &zMin, &zMax));
    EXPECT_NEAR(zMin, 1.0, 1e-6);
    EXPECT_NEAR(zMax, 4.0, 1e-6);
}

// With a constant section every inner even section adds nothing; a removal needs both
// neighbours nearer than half the height (1.5), so after the first pass (4, 6, 8, 10 gone) the
// stations have spread too far apart for another.
TEST_F(TankSectionsTest, RedundantSectionsOfAConstantSectionGoEvenOnesOnly) {
    // The switch acts during the build, so it has to be on before EnsureTankSections.
    DeleteRedundantSections() = 1;
    const int i = AddBox("Box", 5.0, 15.0, -2.0, 3.0, 1.0, 4.0);
    ASSERT_EQ(EnsureTankSections(i), 1);
    const std::vector<double> x = Stations(i);
    ASSERT_EQ(x.size(), 8u);
    // Numbers, from 1, of the original twelve stations that survive. Stations 6 and 7 start 1.42
    // apart, which is under 1.5, but once 6 is gone 5 and 7 are 2.79 apart, so no further one can
    // go.
    const int kept[8] = {1, 2, 3, 5, 7, 9, 11, 12};
    for (int n = 0; n < 8; ++n) {
        EXPECT_NEAR(x[n], 5.0 + 10.0 * kStationFractions[kept[n] - 1], 1e-5) << n;
        ExpectRectangle(TankAt(i).builtSections.At(n + 1), {-2.0, 3.0, 1.0, 4.0}, 1e-5);
    }
    // Dropping stations of a constant section must not change the volume.
    EXPECT_NEAR(BuiltVolume(i), 150.0, 150.0 * 1e-9);
}

TEST_F(TankSectionsTest, TaperedBoxCarriesTheInterpolatedLimits) {
    const int i = AddBox("Taper", 5.0, 15.0, -2.0, 3.0, 1.0, 4.0);
    // Limits are changed on a copy and handed back through SetTankSpecification before the first
    // build, so the sections are made from the tapered box.
    TTank box;
    GetTankCopy(&box, i);
    box.forePortY = -1.0; // the fore end half as wide
    box.foreStarboardY = 1.5;
    SetTankSpecification(i, box);
    ASSERT_EQ(EnsureTankSections(i), 1);
    const TTank& t = TankAt(i);
    ASSERT_EQ(t.sectionCount, 12);
    double sum = 0.0, previous = 0.0;
    for (int k = 1; k <= 12; ++k) {
        const double x = t.sectionX[k - 1];
        // Fraction of the length from the aft end. At x 10, f is 0.5: port -1.5, starboard 2.25,
        // width 3.75 and area 11.25.
        const double f = (x - 5.0) / 10.0;
        const double port = -2.0 + f, starboard = 3.0 - 1.5 * f;
        const TTankLimits l = TankLimitsAtX(x, t);
        // The interpolated limits are compared in double precision, so they are held far tighter
        // than the section points below.
        EXPECT_NEAR(l.portY, port, 1e-12);
        EXPECT_NEAR(l.starboardY, starboard, 1e-12);
        ExpectRectangle(t.builtSections.At(k), {port, starboard, 1.0, 4.0}, 1e-5);
        const double area = 3.0 * (starboard - port);
        if (k >= 2) {
            sum += (x - t.sectionX[k - 2]) * 0.5 * (area + previous);
        }
        previous = area;
    }
    // Section points are single precision: the volume holds to their rounding.
    EXPECT_NEAR(BuiltVolume(i), sum, sum * 1e-6);
    // The mean of the end widths 5 and 2.5, times height and length: 112.5. The area is linear in
    // x, so the trapezoid sum should agree much more closely than the one percent allowed.
    const double exact = 10.0 * 3.0 * (5.0 + 2.5) / 2.0;
    EXPECT_NEAR(BuiltVolume(i), exact, exact * 0.01);
}

TEST_F(TankSectionsTest, BoxWiderThanTheWigleyHullTakesTheHullSectionBetweenItsLevels) {
    using namespace design_fixtures;
    // Replaces the barge of the fixture; the design must be in place before the item is built,
    // because the hull bounds its sections.
    BuildWigleyDesign();
    SetSurfacePrecision(4);
    const int i = AddBox("Wide", -20.0, 20.0, -6.0, 6.0, 1.0, 4.0);
    ASSERT_EQ(EnsureTankSections(i), 1);
    const TTank& t = TankAt(i);
    ASSERT_EQ(t.sectionCount, 12);
    // The full breadth B (1 - (2x/L)^2)(1 - (z/T)^2) integrated over z 1..4.
    const auto area = [](double x) {
        const double f = 1.0 - (2.0 * x / kLength) * (2.0 * x / kLength);
        // Antiderivative of 1 - (z/T)^2, so g(4) - g(1) integrates the breadth between the top and
        // bottom of the box.
        const auto g = [](double z) { return z - z * z * z / (3.0 * kDraft * kDraft); };
        return kBeam * f * (g(4.0) - g(1.0));
    };
    double sum = 0.0;
    for (int k = 1; k <= 12; ++k) {
        const double x = t.sectionX[k - 1];
        SCOPED_TRACE(x);
        const TCurve& s = t.builtSections.At(k);
        EXPECT_NEAR(std::fabs(SignedSectionArea(s)), area(x), area(x) * 1e-3);
        const TExtents e = ExtentsOf(s);
        EXPECT_NEAR(e.zMin, 1.0, 1e-5);
        EXPECT_NEAR(e.zMax, 4.0, 1e-5);
        if (k >= 2) {
            // Uses the same stations and the same rule as BuiltVolume, so the error of the
            // trapezoid rule cancels and only the section areas are compared.
            sum += TrapezoidStrip(area(x) + area(t.sectionX[k - 2]), t.sectionX[k - 2], x);
        }
    }
    EXPECT_NEAR(BuiltVolume(i), sum, sum * 1e-3);
}

TEST_F(TankSectionsTest, BoundarySurfacesClampTheRangeAndBoundTheSections) {
    // The box reaches beyond the trunk on every side (trunk x -10..10, y 1..3, z 1..4), so any
    // limit found inside it must come from the boundary surfaces.
    const int i = AddBox("Trunk", -15.0, 15.0, -5.0, 5.0, 0.0, 5.0);
    TTank box;
    GetTankCopy(&box, i);
    for (int s = 3; s <= 6; ++s) {
        // Slots hold surface ids, not positions in the surface list; surfaces 3..6 are the trunk's
        // plates.
        box.boundarySurfaces[s - 3] = GetSurface(s)->id;
    }
    SetTankSpecification(i, box);
    ASSERT_EQ(EnsureTankSections(i), 1);
    const TTank& t = TankAt(i);
    // The build writes the clamped range back to the item: the plates end at x 10 and the range
    // stops 0.0005 short of that at each end.
    EXPECT_DOUBLE_EQ(t.foreX, 9.9995);
    EXPECT_DOUBLE_EQ(t.aftX, -9.9995);
    ASSERT_EQ(t.sectionCount, 12);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(t.sectionX[k - 1], -9.9995 + 19.999 * kStationFractions[k - 1], 1e-5);
        ExpectRectangle(t.builtSections.At(k), {1.0, 3.0, 1.0, 4.0}, 1e-5);
    }
    // Trunk section 2 x 3 = 6 over the clamped length of 19.999, not over 20 or the original 30.
    EXPECT_NEAR(BuiltVolume(i), 6.0 * 19.999, 6.0 * 19.999 * 1e-6);

    // A slot naming no surface of the design: the range stays, every cut is empty.
    const int lost = AddBox("Lost", -15.0, 15.0, -5.0, 5.0, 0.0, 5.0);
    GetTankCopy(&box, lost);
    box.boundarySurfaces[7] = 30000;
    SetTankSpecification(lost, box);
    // The build counts as done although it yields no sections, unlike a failure, which returns 0.
    EXPECT_EQ(EnsureTankSections(lost), 1);
    EXPECT_EQ(TankAt(lost).sectionCount, 0);
    EXPECT_EQ(TankAt(lost).foreX, 15.0);
    EXPECT_EQ(TankAt(lost).aftX, -15.0);
}

TEST_F(TankSectionsTest, ABoxWithoutLengthOrADesignWithoutSurfacesStaysUnbuilt) {
    // Both ends lie at x 5, so there is no length to place stations along.
    const int i = AddBox("Flat", 5.0, 5.0, -2.0, 3.0, 1.0, 4.0);
    SetSurfaceTrimmingMode(kTrimmingOn);
    SetDesignTrimmingInUse(1);
    EXPECT_EQ(EnsureTankSections(i), 0);
    // A second call must fail in the same way: the first may not leave the item marked as built.
    EXPECT_EQ(EnsureTankSections(i), 0);
    // Trimming was switched on above; the mode is off after the calls even though no sections were
    // made.
    EXPECT_EQ(SurfaceTrimmingMode(), kTrimmingOff);
    EXPECT_EQ(TankAt(i).sectionsBuilt, 0);
    SetDesignTrimmingInUse(0);

    design_fixtures::ResetDesignModel();
    // With no surfaces in the design even a good box can't be built, yet the failure isn't final,
    // as the same item succeeds once the barge is back.
    const int box = AddBox("Box", 5.0, 15.0, -2.0, 3.0, 1.0, 4.0);
    EXPECT_EQ(EnsureTankSections(box), 0);
    tank_sections_fixture::BuildBargeWithTrunk(); // a later call builds it
    EXPECT_EQ(EnsureTankSections(box), 1);
    EXPECT_EQ(TankAt(box).sectionCount, 12);
}

TEST_F(TankSectionsTest, BoxLimitsAreOrderedBeforeTheBuild) {
    const int i = AddBox("Reversed", 15.0, 5.0, 3.0, -2.0, 4.0, 1.0);
    TTank box;
    GetTankCopy(&box, i);
    box.aftPortY = 2.0; // the aft end (at x 15 until ordered) narrower
    SetTankSpecification(i, box);
    // Swaps the ends so that aft has the smaller x, then orders each end's pairs. The end at x 15,
    // entered with port 2 and starboard -2, becomes the fore end with -2 and 2; the one at x 5
    // becomes the aft end with -2 and 3.
    NormaliseTankBox(i);
    const TTank& t = TankAt(i);
    EXPECT_EQ(t.aftX, 5.0);
    EXPECT_EQ(t.foreX, 15.0);
    EXPECT_EQ(t.forePortY, -2.0);
    EXPECT_EQ(t.foreStarboardY, 2.0);
    EXPECT_EQ(t.aftPortY, -2.0);
    EXPECT_EQ(t.aftStarboardY, 3.0);
    EXPECT_EQ(t.aftTopZ, 1.0);
    EXPECT_EQ(t.foreBottomZ, 4.0);
    EXPECT_EQ(t.sameEnds, 0);
    EXPECT_EQ(TankLimitsAtX(4.0, t).bottomZ, 0.0); // outside the box
    // A point 1e-7 before the aft end still gets that end's limits, whereas x 4 above gives zero.
    EXPECT_EQ(TankLimitsAtX(5.0 - 1e-7, t).bottomZ, 4.0);
}

TEST_F(TankSectionsTest, LinkedTanksAreBuiltWithTheirOwner) {
    const int owner = AddBox("Owner", 5.0, 10.0, -2.0, 3.0, 1.0, 4.0);
    const int part = AddBox("Part", 10.0, 15.0, -2.0, 3.0, 1.0, 4.0);
    TankAt(part).kind = tank_kind::linkedTank;
    TankAt(part).parentId = TankAt(owner).id;
    // A linked tank can't be built on its own account; the call on its owner builds both, after
    // which the same query on the part reports success.
    EXPECT_EQ(EnsureTankSections(part), 0);
    EXPECT_EQ(TankAt(part).sectionsBuilt, 0);
    EXPECT_EQ(EnsureTankSections(owner), 1);
    EXPECT_EQ(TankAt(part).sectionCount, 12);
    EXPECT_EQ(EnsureTankSections(part), 1);
}

// Surface cuts beyond the section engine's 100 pieces lose geometry: nothing is stored.
TEST_F(TankSectionsTest, ACutThatLostGeometryLeavesTheItemUnbuilt) {
    // Each chip is mirrored, so a station between x 6 and 8 meets 102 chip cuts, more than 100.
    // The fourth (6.73) and fifth (7.92) stations fall there. The chips lie at z 0.5..0.6, above
    // the box, so only their number can make the build fail.
    for (int n = 0; n < 51; ++n) {
        tank_sections_fixture::AddFlatPatch(6.0, 8.0, 0.1 + 0.05 * n, 0.5, 0.12 + 0.05 * n, 0.6,
                                            0, 1, "Chip");
    }
    // The fixture finished the design before the chips were added, so the ids, bonds and frame
    // have to be settled again.
    tank_sections_fixture::FinishBarge();
    const int i = AddBox("Box", 5.0, 15.0, -2.0, 3.0, 1.0, 4.0);
    EXPECT_EQ(EnsureTankSections(i), 0);
    EXPECT_EQ(TankAt(i).sectionsBuilt, 0);
    EXPECT_EQ(TankAt(i).sectionCount, 0);
}

// Corner lines ----------------------------------------------------------------------------

TEST_F(TankSectionsTest, RectangleTankKeepsItsDiagonalAndLevelCornerLines) {
    const int i = AddBox("Box", 5.0, 15.0, -2.0, 3.0, 1.0, 4.0);
    ASSERT_EQ(EnsureTankSections(i), 1);
    const TTank& t = TankAt(i);
    // Curves 5..12 in order: the corner each diagonal direction reaches.
    const double corners[8][2] = {{-2, 1}, {-2, 4}, {3, 1}, {3, 4},
                                  {-2, 1}, {-2, 4}, {3, 1}, {3, 4}};
    for (int p = 5; p <= 12; ++p) {
        SCOPED_TRACE(p);
        const TCurve& line = t.lengthwiseCurves.At(p);
        ASSERT_GE(line.count, 2);
        EXPECT_NEAR(CurvePointAt(line, 1).x, 5.0, 1e-5);
        EXPECT_NEAR(CurvePointAt(line, line.count).x, 15.0, 1e-5);
        for (int s = 1; s <= line.count; ++s) {
            // Exact comparison is possible because these whole numbers have exact single-precision
            // values.
            EXPECT_EQ(CurvePointAt(line, s).y, corners[p - 5][0]);
            EXPECT_EQ(CurvePointAt(line, s).z, corners[p - 5][1]);
        }
        EXPECT_EQ(t.stageLengthwiseCurves.At(p).count, line.count);
    }
    EXPECT_EQ(t.lengthwiseCurves.At(1).count, 0); // flat sides: no definite extreme
    EXPECT_EQ(t.lengthwiseCurves.At(2).count, 0);
    // Curves 3 and 4 follow the top and bottom. A flat top has a definite level but no single
    // highest point, so only z is checked, not y.
    for (int p : {3, 4}) {
        const TCurve& line = t.lengthwiseCurves.At(p);
        ASSERT_GE(line.count, 2) << p;
        for (int s = 1; s <= line.count; ++s) {
            EXPECT_EQ(CurvePointAt(line, s).z, p == 3 ? 1.0f : 4.0f);
        }
    }
}

TEST_F(TankSectionsTest, ExtremePointsOfASectionTellCornersFromFlatRuns) {
    // A diamond: every vertex a unique extreme, every turn 90 degrees.
    TCurve diamond;
    // Five points for four corners: the last repeats the first to close the curve.
    SetupCurve(diamond, 5, 0, 0, 0);
    const float yz[5][2] = {{0, 1}, {-1, 2}, {0, 3}, {1, 2}, {0, 1}};
    for (int n = 0; n < 5; ++n) {
        CurvePointAt(diamond, n + 1).y = yz[n][0];
        CurvePointAt(diamond, n + 1).z = yz[n][1];
    }
    TSectionExtremePoints r;
    FindSectionExtremePoints(diamond, &r);
    // Least y, greatest y, least z, greatest z, then the eight diagonal entries. An edge of the
    // diamond ties along a diagonal: (0, 1) and (-1, 2) both have y + z = 1. Entries 5..8 expect
    // the side vertex of such a tie and 9..12 the top or bottom one, a difference a rectangle
    // can't show.
    const float want[12][2] = {{-1, 2}, {1, 2}, {0, 1}, {0, 3}, {-1, 2}, {-1, 2},
                               {1, 2},  {1, 2}, {0, 1}, {0, 3}, {0, 1},  {0, 3}};
    for (int p = 0; p < 12; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(r[p].found, 1);
        EXPECT_EQ(r[p].definite, 1);
        EXPECT_EQ(r[p].y, want[p][0]);
        EXPECT_EQ(r[p].z, want[p][1]);
    }
    TCurve empty;
    // r still holds the diamond's results, so a cleared flag shows that an empty curve resets it.
    FindSectionExtremePoints(empty, &r);
    EXPECT_EQ(r[2].found, 0);
}

TEST_F(TankSectionsTest, InstallationCompactsEmptySectionsAndZeroSectionsStillCountAsBuilt) {
    const int i = AddBox("Box", 5.0, 15.0, -2.0, 3.0, 1.0, 4.0);
    ASSERT_EQ(EnsureTankSections(i), 1);
    TTank builder;
    GetTankCopy(&builder, i);
    // Keeps the original twelve stations for comparison, since the installed item is renumbered.
    const TTank built = builder;
    for (int k : {2, 5, 9}) {
        ClearCurveKeepFlags(builder.builtSections.At(k));
    }
    ClearTankSections(i);
    // Installing closes the gaps: with 2, 5 and 9 empty, old section 3 becomes 2 and old 12
    // becomes 9. Stations and curves must move together, which the x of each curve's first point
    // confirms.
    InstallTankSections(i, builder);
    const TTank& t = TankAt(i);
    EXPECT_EQ(t.sectionsBuilt, 1);
    ASSERT_EQ(t.sectionCount, 9);
    const int survivors[9] = {1, 3, 4, 6, 7, 8, 10, 11, 12};
    for (int n = 0; n < 9; ++n) {
        EXPECT_EQ(t.sectionX[n], built.sectionX[survivors[n] - 1]) << n;
        EXPECT_NEAR(CurvePointAt(t.builtSections.At(n + 1), 1).x,
                    built.sectionX[survivors[n] - 1], 1e-5);
    }

    TTank none;
    GetTankCopy(&none, i);
    // Runs to 12 although the item now has nine sections, so that no curve is left over.
    for (int k = 1; k <= 12; ++k) {
        ClearCurveKeepFlags(none.builtSections.At(k));
    }
    InstallTankSections(i, none);
    EXPECT_EQ(TankAt(i).sectionsBuilt, 1);
    EXPECT_EQ(TankAt(i).sectionCount, 0);
    for (int p = 1; p <= 12; ++p) {
        EXPECT_EQ(TankAt(i).lengthwiseCurves.At(p).count, 0) << p;
    }
    // Starts from 1 so that the 0 checked below proves the output is written even when the
    // function returns false.
    double zMin = 1.0, zMax = 1.0;
    EXPECT_FALSE(TankBuiltZRange(i, &zMin, &zMax));
    EXPECT_EQ(zMin, 0.0);
}

} // namespace
