// Picking and highlighting contour curves of 3 surfaces and 12 stations on the view pixels the
// drawing cached with them: hits within 3 pixels of a drawn segment, which surface and family
// a click takes, Ctrl toggling, the rubber band, the split body plan, the contours switch, the
// hover names in the status bar and the highlight drawn into the port.
#include "views/contour_pick.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "framework/status_bar.h"
#include "framework/window_list.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/keys.h"
#include "platform/state_probe.h"
#include "platform/window_surface.h"
#include "tests/views/selection_design.h"
#include "tests/support/pixels.h"
#include "tests/support/scoped_services.h"
#include "views/selection_highlight.h"
#include "views/selection_sets.h"
#include "views/station_picks.h"
#include "views/views_services.h"

namespace {

using testsupport::Rgb;

constexpr int kBodyPlan = 2;
constexpr int kWidth = 200;
constexpr int kHeight = 150;

// Colours the double's pens give the element kinds that matter here.
constexpr std::uint32_t kHighlighting = Rgb(255, 0, 255);
constexpr std::uint32_t kSectionColour = Rgb(0, 0, 255);
constexpr std::uint32_t kEdgeColour = Rgb(0, 160, 0);
constexpr std::uint32_t kBondedEdgeColour = Rgb(255, 128, 0);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);

RGBColour16 Colour16(std::uint32_t rgb) {
    auto c = [](std::uint32_t v) { return std::uint16_t(v * 257); };
    return RGBColour16{c((rgb >> 16) & 0xFF), c((rgb >> 8) & 0xFF), c(rgb & 0xFF)};
}

// The drawing's rules for a plain case: side 1 of every visible surface, side 0 of a
// symmetrical one; the split applies to every surface while the split switch is on.
struct TRules : ScopedServices<TViewsServices, SetViewsServices> {
    int IsSurfaceShown(int surface, int /*kind*/, int pass) override {
        return pass == 1 || GetSurface(surface)->symmetrical != 0;
    }
    int IsSurfaceShownInMode(int /*kind*/, int /*surface*/) override {
        return DisplaySwitches().SplitDisplaySwitch;
    }
    int IsContourDrawn(ContourFamily /*family*/, int /*j*/, int surface, int kind,
                       int pass) override {
        return IsSurfaceShown(surface, kind, pass);
    }
    void SetElementPen(int /*mode*/, int element, bool foreground, int /*surface*/) override {
        const std::uint32_t rgb = element == 26  ? kHighlighting
                                  : element == 6 ? kSectionColour
                                  : element == 4 ? kEdgeColour
                                  : element == 5 ? kBondedEdgeColour
                                                 : kWhite;
        if (foreground) {
            CurrentPort()->SetForeColour(Colour16(rgb));
        } else {
            CurrentPort()->SetBackColour(Colour16(rgb));
        }
    }
};

// The curve drawn through the pixels on side 1 (and side 0 when given) in the body plan, at
// design x; every segment drawn.
void Cached(TCurve& curve, const std::vector<IntPoint>& side1, const std::vector<IntPoint>& side0,
            const std::vector<float>& xs = {}) {
    const int n = int(side1.size());
    SetupCurve(curve, n, 1, 0, 0);
    for (int i = 1; i <= n; ++i) {
        MakeCurvePoint(&CurvePointAt(curve, i), xs.empty() ? 1.0 : xs[std::size_t(i - 1)], 0, 0);
        const IntPoint a = side1[std::size_t(i - 1)];
        CurveViewPosAAt(curve, i) = LongPair{a.x, a.y};
        const IntPoint b = side0.empty() ? IntPoint{-100, -100} : side0[std::size_t(i - 1)];
        CurveViewPosBAt(curve, i) = LongPair{b.x, b.y};
    }
    curve.viewStamp = kBodyPlan;
}

const std::vector<IntPoint> kAcross = {{20, 50}, {70, 50}, {120, 50}};
const std::vector<IntPoint> kLower = {{20, 100}, {70, 100}, {120, 100}};

class ContourPick : public selectiontest::SelectionDesign {
protected:
    void SetUp() override {
        SelectionDesign::SetUp();
        for (int s = 1; s <= 3; ++s) {
            GetSurface(s)->symmetrical = 0;
        }
        SetDesignLoaded(1);
        TDisplaySwitches& d = DisplaySwitches();
        d.ShowContours = 1;
        d.ShowSections = 1;
        d.ShowWaterlines = 1;
        d.ShowEdges = 1;
        d.ShowIntersections = 1;
        d.SplitDisplaySwitch = 0;
        WindowList().SetCurrent(kBodyPlan);
        ViewTables().viewRect[kBodyPlan] = IntRect{0, 0, kWidth, kHeight};
        LastRubberBandRect() = IntRect{};
        SetMainStatusBar(&bar);
        port.SetBackColour(Colour16(kWhite));
        port.EraseRect(platform::Rect{0, 0, kWidth, kHeight});
    }
    void TearDown() override {
        SetMainStatusBar(nullptr);
        platform::SetKeyDownForTest(platform::kKeyControl, false);
        WindowList().SetCurrent(0);
        SetDesignLoaded(0);
        ResetDisplayFlags();
        SelectionDesign::TearDown();
    }
    static TCurve& Section(int s, int k) { return SurfaceCurveSlot(GetSurface(s)->sections, k); }
    static std::int32_t SectionItem(int s, int k) { return SectionSet().ItemOf(k, std::int16_t(s)); }
    platform::PixelImage Pixels() { return testsupport::PixelsOf(window.Surface().Device()); }

    TRules rules;
    TStatusBar bar;
    platform::PlainSurfaceWindow window{kWidth, kHeight};
    TGraphicsPort port{&window.Surface()};
    TPortGuard guard{&port, nullptr, PortGuardMode::kBeginDrawing};
};

TEST_F(ContourPick, AClickWithinThreePixelsOfADrawnSegmentSelectsIt) {
    Cached(Section(1, 2), kAcross, {});
    struct Case {
        int y;
        bool segmentFlag;
        std::int16_t stamp;
        bool hit;
    };
    for (const Case c : {Case{47, true, kBodyPlan, true}, Case{46, true, kBodyPlan, false},
                         Case{50, false, kBodyPlan, false}, Case{50, true, 3, false}}) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " flag " << c.segmentFlag);
        TCurve& curve = Section(1, 2);
        SetCurvePointFlag(CurvePointAt(curve, 2), curve_flag::segment, c.segmentFlag);
        SetCurvePointFlag(CurvePointAt(curve, 3), curve_flag::segment, c.segmentFlag);
        curve.viewStamp = c.stamp;
        EXPECT_EQ(SelectAt(60, c.y, false), c.hit);
        EXPECT_EQ(SectionSet().IsSelected(SectionItem(1, 2)), c.hit);
        EXPECT_EQ(SelectedElementCount(), c.hit ? 1 : 0) << "a plain click starts afresh";
    }
    // Without the trimming the segment's trimmed mark does not hide it.
    Section(1, 2).viewStamp = kBodyPlan;
    SetCurvePointFlag(CurvePointAt(Section(1, 2), 2), curve_flag::trimmed, true);
    EXPECT_TRUE(HitCurveAt(40, 50, 1, Section(1, 2), false));
    EXPECT_FALSE(HitCurveAt(40, 50, 0, Section(1, 2), false)) << "side 0 has other pixels";
}

TEST_F(ContourPick, WhichSurfaceAndFamilyAClickTakes) {
    // Sections: the later surface; a waterline under the same point loses to the section.
    Cached(Section(1, 3), kAcross, {});
    Cached(Section(2, 3), kAcross, {});
    Cached(SurfaceCurveSlotAtPosition(GetSurface(3)->waterlines, 1), kAcross, {});
    EXPECT_TRUE(SelectAt(60, 50, false));
    EXPECT_EQ(SectionSet().FirstSelected(), SectionItem(2, 3));
    EXPECT_EQ(SelectedElementCount(), 1);
    EXPECT_EQ(GetCurrentSurface(), 2) << "the picked surface is current";
    // Edges and intersections: the earlier surface.
    for (int s : {2, 3}) {
        Cached(SurfaceCurveSlotAtPosition(GetSurface(s)->edges, 1), kLower, {}); // left edge
        GetSurface(s)->intersectionCount = 1;
        GetSurface(s)->intersections.SetSize(1);
        Cached(GetSurface(s)->intersections.At(1), {{20, 130}, {120, 130}}, {});
    }
    EXPECT_TRUE(SelectAt(60, 100, false));
    EXPECT_EQ(EdgeSet().FirstSelected(), EdgeSet().ItemOf(EdgeItemIndex(1), 2));
    EXPECT_EQ(EdgeSet().ItemName(EdgeSet().FirstSelected()), "Left");
    EXPECT_TRUE(SelectAt(60, 130, false));
    EXPECT_EQ(IntersectionSet().FirstSelected(), IntersectionSet().ItemOf(1, 2));
    EXPECT_EQ(SelectedElementCount(), 1);
    // The waterline is taken where it lies alone; a hidden surface's curves are not.
    Cached(Section(2, 3), kLower, {});
    Cached(Section(1, 3), kLower, {});
    EXPECT_TRUE(SelectAt(60, 50, false));
    EXPECT_EQ(WaterlineSet().FirstSelected(), WaterlineSet().ItemOf(2, 3));
    GetSurface(3)->visible = 0;
    EXPECT_FALSE(SelectAt(60, 50, false));
}

TEST_F(ContourPick, CtrlClicksToggleAndTheBandTakesAMirroredSectionOnce) {
    GetSurface(1)->symmetrical = 1;
    Cached(Section(1, 5), kAcross, kLower);
    const std::int32_t item = SectionItem(1, 5);
    EXPECT_TRUE(SelectAt(60, 100, false)) << "side 0 of a symmetrical surface";
    platform::SetKeyDownForTest(platform::kKeyControl, true);
    EXPECT_TRUE(SelectAt(60, 50, false));
    EXPECT_FALSE(SectionSet().IsSelected(item));
    EXPECT_TRUE(SelectAt(60, 50, false));
    EXPECT_TRUE(SectionSet().IsSelected(item));
    platform::SetKeyDownForTest(platform::kKeyControl, false);

    // Both sides inside the band: selected once, toggled once.
    LastRubberBandRect() = IntRect{10, 40, 130, 110};
    EXPECT_TRUE(SelectAt(5, 5, false));
    EXPECT_EQ(SectionSet().SelectedCount(), 1);
    EXPECT_TRUE(SelectAt(5, 5, true));
    EXPECT_EQ(SectionSet().SelectedCount(), 0);
    // A band holding only part of the curve takes nothing; the click then picks.
    LastRubberBandRect() = IntRect{10, 40, 120, 110}; // right edge excluded
    EXPECT_TRUE(SelectAt(60, 50, false));
    EXPECT_EQ(SectionSet().FirstSelected(), item);
    EXPECT_FALSE(PickElementsInRect(10, 40, 120, 110));
}

TEST_F(ContourPick, TheSplitBodyPlan) {
    DisplaySwitches().SplitDisplaySwitch = 1;
    GetSurface(1)->symmetrical = 1; // side 0 shown too
    ZeroPointState().splitPosition = 0.001; // the split at x = 0
    ASSERT_EQ(BodyPlanSplitPosition(), 0.0);
    // A u line crossing the split from x -1 to 1: that segment is never hit, on either side.
    DisplaySwitches().ShowParametrics = 1;
    TCurve& cut = SurfaceCurveSlotAtPosition(GetSurface(1)->uLines, 1);
    Cached(cut, {{20, 50}, {70, 50}, {120, 50}}, {{20, 100}, {70, 100}, {120, 100}},
           {-1.0f, 1.0f, 2.0f});
    EXPECT_FALSE(HitCurveAt(40, 50, 1, cut, true));
    EXPECT_FALSE(HitCurveAt(40, 100, 0, cut, true));
    EXPECT_TRUE(HitCurveAt(100, 50, 1, cut, true)) << "forward of the split: side 1";
    EXPECT_FALSE(HitCurveAt(100, 100, 0, cut, true));
    EXPECT_TRUE(HitCurveAt(40, 50, 1, cut, false)) << "without the split every point counts";
    EXPECT_FALSE(SelectAt(40, 50, false));
    EXPECT_TRUE(SelectAt(100, 50, false));
    EXPECT_EQ(UParametricSet().FirstSelected(), UParametricSet().ItemOf(2, 1));
    // A station whose first point lies on the split is picked on side 1 only.
    Cached(Section(1, 4), {{20, 120}, {70, 120}, {120, 120}}, {{20, 140}, {70, 140}, {120, 140}},
           {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(SelectAt(60, 140, false));
    EXPECT_TRUE(SelectAt(60, 120, false));
    EXPECT_EQ(SectionSet().FirstSelected(), SectionItem(1, 4));
}

TEST_F(ContourPick, WithTheContoursOffNothingIsPickedButAPlainClickStillClears) {
    Cached(Section(1, 2), kAcross, {});
    ASSERT_TRUE(SelectAt(60, 50, false));
    DisplaySwitches().ShowContours = 0;
    EXPECT_FALSE(SelectAt(60, 50, true));
    EXPECT_EQ(SelectedElementCount(), 1) << "a toggling click keeps the selection";
    EXPECT_FALSE(SelectAt(60, 50, false));
    EXPECT_EQ(SelectedElementCount(), 0);
}

TEST_F(ContourPick, HoverNamesTheElementOnceAndNeverSelects) {
    Cached(Section(1, 2), kAcross, {});
    GetSurface(1)->name = "Hull";
    GetSurface(2)->name = "Deck";
    HoverAt(60, 50);
    EXPECT_EQ(GetStatusText(), "Hull " + GetStationName(2));
    EXPECT_EQ(SelectedElementCount(), 0);
    SetStatusText("elsewhere");
    HoverAt(60, 50);
    EXPECT_EQ(GetStatusText(), "elsewhere") << "the same point is not named again";
    HoverAt(60, 20);
    EXPECT_EQ(GetStatusText(), "") << "off every element";

    GetSurface(1)->intersectionCount = 1;
    GetSurface(1)->intersections.SetSize(1);
    TCurve& seam = GetSurface(1)->intersections.At(1);
    Cached(seam, kLower, {});
    seam.surfaceId = 2;
    HoverAt(60, 100);
    EXPECT_EQ(GetStatusText(), "Hull / Deck");

    // Ctrl held: a selected element stays selected and is named.
    ASSERT_TRUE(SelectAt(60, 50, false));
    platform::SetKeyDownForTest(platform::kKeyControl, true);
    HoverAt(61, 50);
    EXPECT_TRUE(SectionSet().IsSelected(SectionItem(1, 2)));
    EXPECT_EQ(GetStatusText(), "Hull " + GetStationName(2));
    HoverAt(60, 100);
    EXPECT_EQ(IntersectionSet().SelectedCount(), 0);
}

TEST_F(ContourPick, HighlightIsTwoPixelsInTheHighlightingColourAndUnhighlightRestores) {
    Cached(Section(1, 2), kAcross, {});
    const std::int32_t item = SectionItem(1, 2);
    const platform::Rect column{60, 0, 61, kHeight};
    ASSERT_TRUE(SelectAt(60, 50, false));
    platform::PixelImage image = Pixels();
    EXPECT_EQ(testsupport::CountColour(image, column, kHighlighting), 2);
    const platform::Rect ink = testsupport::ColourBounds(image, kHighlighting);
    EXPECT_EQ(ink.bottom - ink.top, 2);
    EXPECT_LE(ink.left, 20);
    EXPECT_GE(ink.right, 120);

    SectionSet().Unhighlight(item);
    image = Pixels();
    EXPECT_EQ(testsupport::CountColour(image, kHighlighting), 0);
    EXPECT_EQ(testsupport::CountColour(image, column, kSectionColour), 1);
    EXPECT_EQ(testsupport::CountColour(image, column, kWhite), kHeight - 1);

    // A bonded edge comes back in the bonded edges' colour.
    TSurface& f = *GetSurface(1);
    Cached(SurfaceCurveSlotAtPosition(f.edges, 2), kLower, {}); // right edge
    f.bonds[2].bondValue = 1;
    const std::int32_t right = EdgeSet().ItemOf(EdgeItemIndex(2), 1);
    EdgeSet().Highlight(right);
    EdgeSet().Unhighlight(right);
    image = Pixels();
    EXPECT_EQ(testsupport::CountColour(image, platform::Rect{60, 90, 61, 110}, kBondedEdgeColour), 1);
    f.bonds[2].bondValue = 0;
    EdgeSet().Unhighlight(right);
    EXPECT_EQ(testsupport::CountColour(Pixels(), platform::Rect{60, 90, 61, 110}, kEdgeColour), 1);

    // A family switched off is not drawn.
    DisplaySwitches().ShowSections = 0;
    DisplaySwitches().ShowCurrentSection = 0;
    SectionSet().Highlight(item);
    EXPECT_EQ(testsupport::CountColour(Pixels(), kHighlighting), 0);
}

} // namespace
