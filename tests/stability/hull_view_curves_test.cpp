// The curve layers of the hull views on an image port: one curve in an element's colour at the
// pixels the view mapping gives its points, the edge lists filled once per shared edge, and the
// section layer in the design or the stage position.
#include "stability/hull_view_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "design/design_state.h"
#include "design/zero_point.h"
#include "framework/busy_state.h"
#include "geometry/bond_groups.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/keys.h"
#include "platform/state_probe.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "sections/hull_section_set.h"
#include "stability/analysis_state.h"
#include "stability/stability_modules.h"
#include "tanks/stability_tables.h"
#include "tests/foundation/function_clock.h"
#include "tests/render/view_fixture.h"
#include "tests/stability/held_escape.h"
#include "tests/views/point_nets.h"

namespace {

// The tests draw curves into an image port and look for an element's colour at pixels computed
// with the same view mapping as the drawing. The fixtures build on each other: HullViewCurves
// supplies the probes for single curves, and HydroSections adds two hull sections and a shown
// stage for the section layer. The edge-list tests draw nothing and only count what is collected
// from surfaces. Keys, drawing switches and colours are state outside the fixtures, so they are
// put back after use, and the image is erased between drawings that are compared.
constexpr int kBodyPlan = 2;
constexpr int kProfile = 3;
constexpr int kSectionsKind = 28;
constexpr int kImmersedKind = 29;

// Points given as three numbers have their segment flag set, so only a test about the flag needs
// to name it.
struct TPoint {
    double x, y, z;
    bool segment = true;
};

TCurve CurveOf(const std::vector<TPoint>& points) {
    TCurve curve;
    for (const TPoint& p : points) {
        TCurvePoint q;
        MakeCurvePoint(&q, p.x, p.y, p.z);
        // The flag belongs to the segment that ends at this point, so clearing it on the third
        // point hides the stretch from the second to the third.
        SetCurvePointFlag(q, curve_flag::segment, p.segment);
        AppendCurvePointValue(q, curve);
    }
    return curve;
}

class HullViewCurves : public DesignViewFixture {
protected:
    void SetUp() override {
        DesignViewFixture::SetUp();
        SetDesignSize(40.0);
        for (int kind : {kBodyPlan, kProfile}) {
            // With the origin at the image's centre, the body plan's centre line falls at kWidth /
            // 2, which the mirror test uses to tell the sides apart.
            ViewTables().viewOrigin[kind] = IntPoint{kWidth / 2, kHeight / 2};
        }
    }
    void TearDown() override {
        // Held keys outlive a fixture. A key left down would change what later tests draw, since
        // F12 overrides the segment flags and Shift selects the design sections.
        platform::SetKeyDownForTest(platform::kKeyF12, false);
        platform::SetKeyDownForTest(platform::kKeyShift, false);
        StabilityDrawing() = StabilityDrawingSwitches{};
        DesignViewFixture::TearDown();
    }
    std::uint32_t ElementRgb(int kind) const {
        const RGBColour16 c = ElementColour(kind);
        // Element colours have 16 bits per channel and the image is compared in 8, so the high
        // byte is kept: 0xFFFF becomes 0xFF.
        return testsupport::Rgb(c.red >> 8, c.green >> 8, c.blue >> 8);
    }
    platform::Point At(int kind, double x, double y, double z, int mirror) const {
        const IntPoint p = ProjectToView(x, y, z, kind, ViewScale(rect, kind), mirror != 0);
        return {p.x, p.y};
    }
    // The middle of the segment between two design points in the colour.
    bool SegmentDrawn(int kind, const TPoint& a, const TPoint& b, int mirror,
                      std::uint32_t colour) const {
        // The midpoint is probed because an end point is shared with the neighbouring segment,
        // whose pixels could pass for a segment that was not drawn.
        return Near(At(kind, (a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, mirror), colour);
    }
    void ExpectPenReset() const {
        PenState pen;
        port.GetPenState(&pen);
        const PenState reset;
        EXPECT_EQ(pen.sizeH, reset.sizeH);
        EXPECT_EQ(pen.mode, reset.mode);
        EXPECT_EQ(pen.pattern, reset.pattern);
    }
};

// A three-point profile curve whose segments are drawn by the flags of their end points.
TEST_F(HullViewCurves, ACurveIsDrawnWhereItsSegmentFlagsAreSetOrEverywhereWithF12) {
    const TPoint a{-10, 0, 1}, b{0, 0, 1}, c{5, 0, 6};
    const struct {
        bool cSegment;
        bool f12;
        bool secondDrawn;
    } cases[] = {{true, false, true}, {false, false, false}, {false, true, true}};
    const std::uint32_t colour = ElementRgb(kSectionsKind);
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.cSegment) + " " + std::to_string(k.f12));
        // Without erasing, the second segment from the first case would still be in the image when
        // the next case expects it to be absent.
        Erase();
        platform::SetKeyDownForTest(platform::kKeyF12, k.f12);
        TCurve curve = CurveOf({a, b, {c.x, c.y, c.z, k.cSegment}});
        DrawCurveInView(rect, kProfile, ViewScale(rect, kProfile), 1, curve, kSectionsKind);
        EXPECT_TRUE(SegmentDrawn(kProfile, a, b, 1, colour));
        // The first segment appears in every case, while the second needs either its flag or F12.
        EXPECT_EQ(SegmentDrawn(kProfile, b, c, 1, colour), k.secondDrawn);
        ExpectPenReset();
    }
}

TEST_F(HullViewCurves, AOnePointCurveDrawsNothingAndResetsThePen) {
    TCurve curve = CurveOf({{0, 0, 1}});
    // The pen is made 3 by 3 beforehand so that the reset can be seen even though the curve has no
    // segment to draw.
    port.SetPenSize(3, 3);
    DrawCurveInView(rect, kProfile, ViewScale(rect, kProfile), 1, curve, kSectionsKind);
    EXPECT_EQ(Count(ElementRgb(kSectionsKind)), 0);
    ExpectPenReset();
}

// A body-plan curve at y = 4 lies on one side of the centre line with mirror 1 and on the
// other with mirror 0.
TEST_F(HullViewCurves, TheMirrorFlagPutsABodyPlanCurveOnEitherSide) {
    const TPoint a{0, 4, 1}, b{0, 4, 6};
    const std::uint32_t colour = ElementRgb(kSectionsKind);
    for (int mirror : {0, 1}) {
        SCOPED_TRACE(mirror);
        Erase();
        TCurve curve = CurveOf({a, b});
        DrawCurveInView(rect, kBodyPlan, ViewScale(rect, kBodyPlan), mirror, curve,
                        kSectionsKind);
        EXPECT_TRUE(SegmentDrawn(kBodyPlan, a, b, mirror, colour));
        EXPECT_FALSE(SegmentDrawn(kBodyPlan, a, b, 1 - mirror, colour));
        // This checks the mapping itself: the same point projected with the two flags must fall on
        // opposite sides of the centre line.
        const platform::Point p = At(kBodyPlan, 0, 4, 3, mirror);
        EXPECT_NE(p.x < kWidth / 2, At(kBodyPlan, 0, 4, 3, 1 - mirror).x < kWidth / 2);
    }
}

class SurfaceEdgeLists : public testing::Test {
protected:
    void SetUp() override {
        ResetPickedDesign();
        ResetStabilityModules();
    }
    void TearDown() override {
        ResetStabilityModules();
        ResetPickedDesign();
    }
    // Makes a flat plate one unit wide in x and one high in z, starting at x0. Plates at 0 and 1
    // therefore meet along x = 1, and the one at 5 touches neither.
    static int Plate(double x0) {
        return AddPointNet(1, 1, [x0](int i, int j) { return Point3D{x0 + i, 0.0, 1.0 * j}; },
                           2);
    }
};

// Surface 1's last column joins surface 2's first: that edge comes once, from surface 2.
TEST_F(SurfaceEdgeLists, ABondedEdgeIsTakenOnceFromTheHigherSurfaceAndUnbondedEdgesAlways) {
    const int a = Plate(0.0);
    const int b = Plate(1.0);
    BondSurfaceEdges(a, b, edge_code::top, edge_code::bottom, 0);
    EXPECT_EQ(EdgeTakenFromSurface(edge_code::top, a), 0);
    EXPECT_EQ(EdgeTakenFromSurface(edge_code::bottom, b), 1);
    EXPECT_EQ(EdgeTakenFromSurface(edge_code::left, a), 1);
    // An edge code of none has no bond to look up, so it is answered like an unbonded edge.
    EXPECT_EQ(EdgeTakenFromSurface(edge_code::none, a), 1);
    const int structure = Plate(5.0);
    // The use value sorts the surface into the structure list. It is set before collecting,
    // because the lists are filled by the two calls that follow.
    GetSurface(structure)->use = 1;
    CollectSurfaceEdges(0);
    CollectSurfaceEdges(1);
    // Two plates have 8 edges, and the shared one is counted once, which leaves 7. The design and
    // staged curves must keep the same count, as they hold the same edges in two positions.
    EXPECT_EQ(HullEdges().count, 7);
    EXPECT_EQ(HullEdges().design.Count(), 7);
    EXPECT_EQ(HullEdges().staged.Count(), 7);
    EXPECT_EQ(StructureEdges().count, 4);
    GetSurface(b)->visible = 0;
    // The list is cleared before it is collected again, so that the count reflects the hidden
    // surface alone and not the earlier pass.
    ClearSurfaceEdges(0);
    CollectSurfaceEdges(0);
    EXPECT_EQ(HullEdges().count, 3); // surface 1 alone, its bonded edge left to surface 2
    ClearSurfaceEdges(0);
    EXPECT_EQ(HullEdges().count, 0);
    EXPECT_EQ(HullEdges().staged.Count(), 0);
    // Clearing the hull edges twice has left the structure's four untouched, so the lists are
    // independent.
    EXPECT_EQ(StructureEdges().count, 4);
}

// Two box sections of half-breadth 3 from z = 0 to z = 4 at x = -5 and 5, their immersed parts
// below z = 2 heeled 20 degrees about the x axis as the stage refresh leaves them.
class HydroSections : public HullViewCurves {
protected:
    void SetUp() override {
        HullViewCurves::SetUp();
        SetUpHullSectionSet();
        THullSectionSet& set = HullSectionSet();
        SetHullSectionCountBucket(2);
        const double heel = 20.0 * M_PI / 180.0;
        for (int t = 1; t <= 2; ++t) {
            const double x = t == 1 ? -5.0 : 5.0;
            // The outline runs from the keel at z 4 out to the side and up to the deck at z 0, as
            // z grows downward.
            set.sectionCurves.At(t) = CurveOf({{x, 0, 4}, {x, 3, 4}, {x, 3, 0}, {x, 0, 0}});
            std::vector<TPoint> immersed;
            for (const TPoint& p : {TPoint{x, 0, 4}, TPoint{x, 3, 4}, TPoint{x, 3, 2}}) {
                // The heel turns y and z while x stays. For the corner (3, 4) it gives y = 2.819 -
                // 1.368 = 1.451 and z = 1.026 + 3.759 = 4.785.
                immersed.push_back({p.x, p.y * std::cos(heel) - p.z * std::sin(heel),
                                    p.y * std::sin(heel) + p.z * std::cos(heel)});
            }
            // The heeled points are kept so that the tests can probe the very segments stored in
            // the set. Sections are counted from 1, this array from 0.
            heeled[t - 1] = immersed;
            set.stageImmersedCurves.At(t) = CurveOf(immersed);
        }
        // Pure red and pure blue keep the two layers apart, so a count of zero in one colour shows
        // that its layer was not drawn.
        SetElementTableColour(kSectionsKind, RGBColour16{0xFFFF, 0, 0});
        SetElementTableColour(kImmersedKind, RGBColour16{0, 0, 0xFFFF});
        SetAnalysisKind(2);
        // A shown stage other than 0 in the current analysis selects the stage position. Tests
        // that want the design sections set it back to 0 first.
        StageRunStateOf(2).shownStage = 1;
        StabilityDrawing().hydroSections = 1;
    }
    void TearDown() override {
        StageRunStateOf(2).shownStage = 0;
        SetUpHullSectionSet();
        ResetElementColours();
        HullViewCurves::TearDown();
    }
    std::vector<TPoint> heeled[2];
};

TEST_F(HydroSections, AShownStageDrawsTheImmersedPartsAndShiftTheDesignSections) {
    DrawHydroSections(rect, kBodyPlan);
    EXPECT_TRUE(SegmentDrawn(kBodyPlan, heeled[0][0], heeled[0][1], 1, ElementRgb(kImmersedKind)));
    EXPECT_TRUE(SegmentDrawn(kBodyPlan, heeled[0][1], heeled[0][2], 1, ElementRgb(kImmersedKind)));
    EXPECT_EQ(Count(ElementRgb(kSectionsKind)), 0);
    Erase();
    platform::SetKeyDownForTest(platform::kKeyShift, true);
    DrawHydroSections(rect, kBodyPlan);
    // The body plan looks along x, so the probe's x of 0 does not matter, and the two sections at
    // -5 and 5 fall on the same line.
    EXPECT_TRUE(SegmentDrawn(kBodyPlan, {0, 3, 4}, {0, 3, 0}, 1, ElementRgb(kSectionsKind)));
    EXPECT_EQ(Count(ElementRgb(kImmersedKind)), 0);
    Erase();
    platform::SetKeyDownForTest(platform::kKeyShift, false);
    // The stage is still shown and Shift is released, so only the switch can account for the empty
    // image.
    StabilityDrawing().hydroSections = 0;
    DrawHydroSections(rect, kBodyPlan);
    EXPECT_EQ(Count(ElementRgb(kImmersedKind)), 0);
}

// Split at x = 0, the body plan draws the aft section on the other side.
TEST_F(HydroSections, TheSplitBodyPlanDrawsTheSectionsAftOfTheSplitUnmirrored) {
    StageRunStateOf(2).shownStage = 0;
    DisplaySwitches().SplitDisplaySwitch = 1;
    // The forward section is narrowed to a half-breadth of 2. With both at 3 they would be mirror
    // images, and a pixel could not tell which section had been drawn on which side.
    HullSectionSet().sectionCurves.At(2) = CurveOf({{5, 0, 4}, {5, 2, 4}, {5, 2, 0}});
    // The split must lie between the two sections, or both would be drawn on the same side and the
    // checks below would mean nothing.
    ASSERT_LT(BodyPlanSplitPosition(), 5.0);
    ASSERT_GT(BodyPlanSplitPosition(), -5.0);
    DrawHydroSections(rect, kBodyPlan);
    const std::uint32_t colour = ElementRgb(kSectionsKind);
    EXPECT_TRUE(SegmentDrawn(kBodyPlan, {-5, 3, 4}, {-5, 3, 0}, 0, colour));
    EXPECT_FALSE(SegmentDrawn(kBodyPlan, {-5, 3, 4}, {-5, 3, 0}, 1, colour));
    EXPECT_TRUE(SegmentDrawn(kBodyPlan, {5, 2, 4}, {5, 2, 0}, 1, colour));
    DisplaySwitches().SplitDisplaySwitch = 0;
}

// Escape during the redraw: the key is taken at the third progress tick, after the first
// section, so the second is not drawn.
TEST_F(HydroSections, AnAbortStopsBetweenSections) {
    StageRunStateOf(2).shownStage = 0;
    // One held key is taken per tick in the order A, B, Escape, which puts the abort at the third.
    // The object lives to the end of the test, so the busy period is still open when the abort is
    // checked and is over before TearDown.
    const THeldEscape escape(1);
    DrawHydroSections(rect, kBodyPlan);
    EXPECT_TRUE(ProgressAborted());
    const std::uint32_t colour = ElementRgb(kSectionsKind);
    EXPECT_TRUE(SegmentDrawn(kBodyPlan, {-5, 3, 4}, {-5, 3, 0}, 1, colour));
    EXPECT_FALSE(SegmentDrawn(kBodyPlan, {5, 3, 4}, {5, 3, 0}, 0, colour));
}

} // namespace
