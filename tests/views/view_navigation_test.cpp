// Zoom, shrink, pan and home view in design views driven as a person does: the commands, then
// a press and a drag posted to the view. Where a line of the design lands is predicted from
// the mapping's own definition: a pixel p shown before a zoom to the rectangle R lands at
// (p - R.left) x (view-area width / R's width).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "design/design_prefs.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/registry.h"
#include "platform/keys.h"
#include "platform/state_probe.h"
#include "tests/views/design_view_fixture.h"
#include "views/view_navigation.h"

namespace {

using namespace designviewtest;
using testsupport::Rgb;

// Checks that the zoom, shrink, pan and home view commands change the stored mapping in
// ViewTables() and the drawn pixels in step. A typical test opens a view, arms a tool with
// DoCommand, sends a press, moves and a release through Drag, then compares zoom and origin
// fractions or finds the green stem in a grabbed image. The tables, the active view tool and the
// key state are shared by the whole program, so the fixture resets tables and keys around every
// test. Origin fractions are parts of the view area, with 0.5 at its middle, so halving or
// shifting them can be predicted without knowing the window's size.
constexpr std::uint32_t kGreen = Rgb(0, 255, 0);
constexpr double kStemX = 6.0; // design units ahead of the view centre
// Larger than 2147483647, so the time stamps need the unsigned type.
constexpr std::uint32_t kBaseTime = 3000000000u;

// A copied snapshot of one view kind's mapping, so a later change to the shared tables cannot
// alter the value a test compares against.
struct TMapping {
    double zoom, fractionX, fractionY;
};

// Holds the helpers that open a view, post input and read the result. SetUp draws the stem through
// services.drawMore, and StemPixel later finds it by its colour.
class ViewNavigationTest : public DesignViewTest {
protected:
    // The order matters: InitViewTables gives the tables their start values, and
    // CentreViewOnDesign then works on them with the design marked as loaded. Calling
    // InitViewTables last would discard the centring.
    void SetUp() override {
        DesignViewTest::SetUp();
        InitViewTables();
        SetDesignLoaded(1);
        CentreViewOnDesign(); // as opening a design does
        // The stem: a green vertical line at design x = kStemX across the view.
        services.drawMore = [](TGraphicsPort& port, const IntRect& rect, int kind) {
            // The line goes through the same DesignToViewPixels and ViewScale mapping that is
            // under test, so its column follows each zoom and pan. It spans the full height of the
            // rectangle, so a vertical move leaves its column alone.
            const IntPoint p =
                DesignToViewPixels(kStemX, 0.0, ViewScale(rect, kind), kind);
            port.FillRectColour({p.x, rect.top, p.x + 1, rect.bottom}, RGBColour16{0, 0xFFFF, 0});
        };
    }
    // Key state set by a test, such as the Shift key held in the home view test, would otherwise
    // leak into the next one.
    void TearDown() override {
        platform::ClearKeysForTest();
        InitViewTables();
        DesignViewTest::TearDown();
    }
    // Selecting the view makes it the current one, which SetHomeView depends on because it takes
    // no view kind. The events are processed here so that the queue holds nothing old when a test
    // posts its own input.
    template <class View> View* OpenCurrent() {
        View* view = Open<View>({0, 0, 820, 650});
        view->Select();
        platform::ProcessWindowEvents();
        return view;
    }
    // Each event is stamped 100 later than the one before, so time never repeats within a test. A
    // failed ASSERT_TRUE leaves only this helper; the calling test goes on and fails later as
    // well.
    void Post(TLView* view, ProbeMouse action, int x, int y) {
        time += 100;
        ASSERT_TRUE(platform::PostMouseEvent(Window(view), action, ProbeButton::kLeft, x, y, time));
    }
    // A press at (x, y) and a drag by (dx, dy); key, when given, pressed before the release.
    void Drag(TLView* view, int x, int y, int dx, int dy, int key = 0) {
        // The pointer is put at the press point first, so its position agrees with the press that
        // follows.
        platform::SetPointerPosition(Window(view), x, y);
        Post(view, ProbeMouse::kPress, x, y);
        // The halves are integer divisions: a drag of 11 passes through 5 before it reaches 11.
        // Events are only queued here, and the whole sequence is processed after the release has
        // been posted.
        Post(view, ProbeMouse::kMove, x + dx / 2, y + dy / 2);
        Post(view, ProbeMouse::kMove, x + dx, y + dy);
        if (key != 0) {
            ASSERT_TRUE(platform::PostKeyEvent(key, true));
        }
        Post(view, ProbeMouse::kRelease, x + dx, y + dy);
        platform::ProcessWindowEvents();
    }
    // The stem must be visible and one pixel wide for its left edge to mean anything. The width
    // check is not fatal, so a bad value is still returned and usually shows up in the caller's
    // comparison too.
    static int StemPixel(TLView* view) {
        const platform::PixelImage shown = Grab(view);
        const platform::Rect stem = testsupport::ColourBounds(shown, kGreen);
        EXPECT_EQ(stem.right - stem.left, 1) << "one stem line";
        return stem.left;
    }
    static TMapping Mapping(int kind) {
        const TViewTables& t = ViewTables();
        return TMapping{t.zoom[kind], t.originFractionX[kind], t.originFractionY[kind]};
    }
    // Compares to within a few units in the last place, so a view that must stay put cannot drift
    // by even a small fraction of a pixel.
    static void ExpectMapping(int kind, const TMapping& m) {
        EXPECT_DOUBLE_EQ(ViewTables().zoom[kind], m.zoom);
        EXPECT_DOUBLE_EQ(ViewTables().originFractionX[kind], m.fractionX);
        EXPECT_DOUBLE_EQ(ViewTables().originFractionY[kind], m.fractionY);
    }
    static IntRect Area(int kind) { return ViewTables().viewRect[kind]; }

    std::uint32_t time = kBaseTime;
};

// Tests the limit from both sides. A rectangle 10 wide counts as a click: the mapping stays, the
// zoom tool stays armed and the cross hair moves to the press point. Just above the limit the view
// zooms, the tool falls back to pick and the cross hair is gone.
TEST_F(ViewNavigationTest, AZoomRectangleWiderAndHigherThanTenPixelsZooms) {
    TLView3* view = OpenCurrent<TLView3>();
    Grab(view);
    const double aspect = static_cast<double>(Area(3).bottom - Area(3).top) /
                          (Area(3).right - Area(3).left);
    ASSERT_LT(aspect, 1.0); // wider than high: a square drag gets its width lengthened
    // (+10, +7) stays 10 wide; (+11, +11) is 11 high and wider.
    ASSERT_LE(std::lround(10 * aspect), 10);
    const TMapping start = Mapping(3);
    EXPECT_TRUE(view->DoCommand(kCommandZoom));
    Drag(view, 100, 100, 10, 7);
    ExpectMapping(3, start);
    EXPECT_EQ(GetViewTool(), TViewTool::zoom);
    ASSERT_NE(ZoomCrossHair(), nullptr); // re-armed at the click
    EXPECT_EQ(ZoomCrossHair()->GetPoint().x, 100);
    EXPECT_EQ(ZoomCrossHair()->GetPoint().y, 100);
    // With an aspect of 0.75, for example, a height of 11 lengthens the width to about 15, so both
    // sides pass 10.
    Drag(view, 100, 100, 11, 11);
    EXPECT_GT(ViewTables().zoom[view_kind::profile], start.zoom);
    EXPECT_EQ(GetViewTool(), TViewTool::pick);
    EXPECT_EQ(ZoomCrossHair(), nullptr);
}

TEST_F(ViewNavigationTest, TheZoomedRectangleStartsAtTheWindowsEdgeAndHomeViewUndoesIt) {
    const struct {
        const char* name;
        bool perspective;
        // Where the zoomed rectangle's left side lands, in window pixels: 0 for the profile and 16
        // for the perspective view.
        int edge;
    } cases[] = {{"profile", false, 0}, {"perspective", true, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InitViewTables();
        TLView* view = c.perspective ? static_cast<TLView*>(OpenCurrent<TLView1>())
                                     : static_cast<TLView*>(OpenCurrent<TLView3>());
        const int kind = view->GetId();
        const platform::PixelImage first = Grab(view);
        const int stem = StemPixel(view);
        const IntRect area = Area(kind);
        // A wide drag starting 40 pixels before the stem: 200 wide, its height from the aspect.
        const int left = stem - 40;
        EXPECT_TRUE(view->DoCommand(kCommandZoom));
        Drag(view, left, 120, 200, 20);
        // With an area 800 wide, t is 4: the stem, 40 pixels into the rectangle, lands at 160 in
        // the profile and 176 in the perspective view, give or take 3.
        const double t = static_cast<double>(area.right - area.left) / 200.0;
        EXPECT_NEAR(ViewTables().zoom[kind], t, 1e-12);
        // Exact up to the rounding of the stem's first pixel, which the zoom scales by t.
        EXPECT_NEAR(StemPixel(view), c.edge + (stem - left) * t, t / 2.0 + 1.0);
        EXPECT_TRUE(view->DoCommand(kCommandHomeView));
        // The home values are untouched since InitViewTables, so going home must reproduce the
        // first image pixel for pixel, not just roughly.
        EXPECT_EQ(testsupport::DifferingPixels(first, Grab(view)), 0);
        EXPECT_EQ(GetViewTool(), TViewTool::pick);
        // Drops this case's view and frame so that the next case opens its own.
        views.clear();
        frames.clear();
    }
}

// Each fraction moves halfway to 0.5: 0.9 becomes 0.5 + 0.4 / 2 = 0.7, then 0.6, while 0.2 becomes
// 0.35, then 0.425. The zoom goes from 2 to 1 to 0.5. Shrink acts at once, without a drag, so the
// tool is pick afterwards.
TEST_F(ViewNavigationTest, ShrinkHalvesTheZoomAndHalvesTheOriginsDistanceFromTheMiddle) {
    TLView3* view = OpenCurrent<TLView3>();
    ViewTables().originFractionX[view_kind::profile] = 0.9;
    ViewTables().originFractionY[view_kind::profile] = 0.2;
    ViewTables().zoom[view_kind::profile] = 2.0;
    EXPECT_TRUE(view->DoCommand(kCommandShrink));
    EXPECT_DOUBLE_EQ(ViewTables().originFractionX[view_kind::profile], 0.7);
    EXPECT_DOUBLE_EQ(ViewTables().originFractionY[view_kind::profile], 0.35);
    EXPECT_TRUE(view->DoCommand(kCommandShrink));
    EXPECT_DOUBLE_EQ(ViewTables().originFractionX[view_kind::profile], 0.6);
    EXPECT_DOUBLE_EQ(ViewTables().originFractionY[view_kind::profile], 0.425);
    EXPECT_DOUBLE_EQ(ViewTables().zoom[view_kind::profile], 0.5);
    ViewTables().originFractionY[view_kind::profile] = 0.5;
    EXPECT_EQ(GetViewTool(), TViewTool::pick);
    // The stem keeps its distance from the middle halved again.
    const platform::Rect port = [&] {
        platform::Rect r;
        view->GetPortRect(&r);
        return r;
    }();
    const int stem = StemPixel(view);
    EXPECT_TRUE(view->DoCommand(kCommandShrink));
    const double middle = 0.5 * (port.right - port.left);
    // Both parts of the stem's distance from the middle halve: the origin's offset and the stem's
    // scaled design distance. One pixel is allowed because each position is rounded on its own.
    EXPECT_NEAR(StemPixel(view) - middle, (stem - middle) / 2.0, 1.0);
}

TEST_F(ViewNavigationTest, TheShrinkAnimationLeavesNoPixelChanged) {
    TLView3* view = OpenCurrent<TLView3>();
    const platform::PixelImage before = Grab(view);
    {
        // The inner scope ends the guard, and with it the drawing, before the pixels are read
        // back.
        const TPortGuard guard(view->GetPort(), nullptr, PortGuardMode::kBeginDrawing);
        const IntRect a = Area(3);
        AnimateZoomRects({a.left + 100, a.top + 80, a.right - 100, a.bottom - 80}, a, 0);
    }
    EXPECT_EQ(testsupport::DifferingPixels(before, Shown(view)), 0);
}

// Step k of 8 moves each edge k/8 of the way from the first rectangle to the second. At step 1 the
// left edge is 266 / 8 = 33.25, drawn at 33, and the right edge is 800 - 33.25 = 766.75, drawn at
// 767. Step 4 has the ties: 97.5 goes to 98 and 502.5 to 503, which rounding half to even would
// turn into 502.
TEST_F(ViewNavigationTest, TheAnimationRectanglesStepEvenlyRoundedHalfAwayFromZero) {
    const IntRect from{0, 0, 800, 600};
    const IntRect to{266, 195, 534, 405};
    const struct {
        int step;
        IntRect rect;
    } cases[] = {
        {1, {33, 24, 767, 576}},  // 33.25, 24.375, 766.75, 575.625
        {4, {133, 98, 667, 503}}, // 133, 97.5, 667, 502.5
        {8, {266, 195, 534, 405}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const IntRect r = ZoomAnimationRect(from, to, c.step);
        EXPECT_EQ(r.left, c.rect.left);
        EXPECT_EQ(r.top, c.rect.top);
        EXPECT_EQ(r.right, c.rect.right);
        EXPECT_EQ(r.bottom, c.rect.bottom);
    }
}

// A drag too short to count leaves the pan tool armed, so the second drag needs no new command.
// Only the drag that really pans ends the tool.
TEST_F(ViewNavigationTest, APanMovesTheStemByTheDragAndEndsThePanTool) {
    TLView3* view = OpenCurrent<TLView3>();
    const int stem = StemPixel(view);
    const TMapping start = Mapping(3);
    EXPECT_TRUE(view->DoCommand(kCommandPan));
    EXPECT_EQ(GetViewTool(), TViewTool::pan);
    Drag(view, 200, 150, 1, 1); // below the start of a drag
    ExpectMapping(3, start);
    EXPECT_EQ(GetViewTool(), TViewTool::pan);
    Drag(view, 200, 150, 40, 25);
    EXPECT_EQ(StemPixel(view), stem + 40);
    // The origin began at the middle of the port, so its expected row is half the port's height,
    // rounded, plus the 25 pixels dragged.
    EXPECT_EQ(ViewTables().viewOrigin[view_kind::profile].y, [&] {
        platform::Rect r;
        view->GetPortRect(&r);
        return static_cast<int>(std::lround(0.5 * (r.bottom - r.top))) + 25;
    }());
    EXPECT_EQ(GetViewTool(), TViewTool::pick);
}

// What counts is the offset at the release, not how far the pointer went on the way. Up to one
// pixel on both axes, as in (1, -1), keeps the view; two pixels on either axis pan it.
TEST_F(ViewNavigationTest, APanDraggedBackToOnePixelAwayKeepsTheView) {
    TLView3* view = OpenCurrent<TLView3>();
    Grab(view);
    const TMapping start = Mapping(3);
    const struct {
        int dx, dy;
        bool pans;
    } cases[] = {{1, 0, false}, {0, 1, false}, {1, -1, false}, {2, 0, true}, {0, -2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        ExpectMapping(3, start);
        EXPECT_TRUE(view->DoCommand(kCommandPan));
        // Well past the start of a drag, then back to the offset before the release.
        platform::SetPointerPosition(Window(view), 200, 150);
        Post(view, ProbeMouse::kPress, 200, 150);
        Post(view, ProbeMouse::kMove, 260, 200);
        Post(view, ProbeMouse::kMove, 200 + c.dx, 150 + c.dy);
        Post(view, ProbeMouse::kRelease, 200 + c.dx, 150 + c.dy);
        platform::ProcessWindowEvents();
        const bool panned = ViewTables().originFractionX[view_kind::profile] != start.fractionX ||
                            ViewTables().originFractionY[view_kind::profile] != start.fractionY;
        EXPECT_EQ(panned, c.pans);
        // Restores the origin by hand so that each case starts from the same mapping. The tool is
        // reset too, because a drag that does not pan leaves it armed.
        ViewTables().originFractionX[view_kind::profile] = start.fractionX;
        ViewTables().originFractionY[view_kind::profile] = start.fractionY;
        ResetViewTool();
        InvalidateView(-1);
        platform::ProcessWindowEvents();
    }
}

// The key is posted after the moves and before the release, so it arrives while the drag is
// running. The release that follows must not apply the zoom or pan, and the tool stays armed for
// another try.
TEST_F(ViewNavigationTest, EscapeEndsAZoomOrPanDragWithoutChangingTheView) {
    TLView3* view = OpenCurrent<TLView3>();
    Grab(view);
    const TMapping start = Mapping(3);
    for (const int command : {kCommandZoom, kCommandPan}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(view->DoCommand(command));
        const TViewTool armed = GetViewTool();
        Drag(view, 100, 100, 150, 90, platform::kKeyEscape);
        ExpectMapping(3, start);
        EXPECT_EQ(GetViewTool(), armed);
        // Since Escape leaves the tool armed, it and any cross hair are cleared before the next
        // command is tried.
        ResetViewTool();
        DeleteCrossHairs();
    }
}

// Each 20 by 20 drag is widened to the aspect, so it magnifies by about the area's height over 20,
// or 30 for a height of 600. Twelve of these would pass any sensible bound, so the zoom must end
// exactly on kMaxViewZoom.
TEST_F(ViewNavigationTest, RepeatedZoomsStopAtTheBoundWithFinitePixels) {
    TLView3* view = OpenCurrent<TLView3>();
    Grab(view);
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(view->DoCommand(kCommandZoom));
        Drag(view, 300, 200, 20, 20);
    }
    EXPECT_DOUBLE_EQ(ViewTables().zoom[view_kind::profile], kMaxViewZoom);
    EXPECT_TRUE(std::isfinite(ViewTables().originFractionX[view_kind::profile]));
    ComputeViewOrigin(3);
    // The origin is an int, and it lies far outside the window at high zoom. Staying under
    // 2000000000 keeps it below the int limit of 2147483647.
    EXPECT_LT(std::abs(ViewTables().viewOrigin[view_kind::profile].x), 2000000000);
    // Shrinking stops at the lower bound.
    ViewTables().zoom[view_kind::profile] = 0.004;
    for (int i = 0; i < 3; ++i) {
        ShrinkView(3);
    }
    EXPECT_DOUBLE_EQ(ViewTables().zoom[view_kind::profile], kMinViewZoom);
}

// Plain SetHomeView stores the current mapping as home and returns the view's kind. With Shift
// held it ignores the current mapping and stores zoom 1 with both fractions at 0.5.
TEST_F(ViewNavigationTest, SetHomeViewCopiesTheCurrentKindOrWithShiftResetsIt) {
    TLView3* view = OpenCurrent<TLView3>();
    TViewTables& t = ViewTables();
    t.zoom[view_kind::profile] = 4.0;
    t.originFractionX[view_kind::profile] = 0.25;
    t.originFractionY[view_kind::profile] = 0.75;
    // A value unlike the default, so that a reset reaching beyond the current kind would show.
    t.homeZoom[view_kind::plan] = 3.0;
    EXPECT_EQ(SetHomeView(), 3);
    EXPECT_DOUBLE_EQ(t.homeZoom[view_kind::profile], 4.0);
    EXPECT_DOUBLE_EQ(t.homeCentre[view_kind::profile], 0.25);
    EXPECT_DOUBLE_EQ(t.homeHorizon[view_kind::profile], 0.75);
    const TMapping zoomed = Mapping(3);
    EXPECT_TRUE(view->DoCommand(kCommandHomeView));
    ExpectMapping(3, zoomed); // an immediate Home View changes nothing
    platform::SetKeyDownForTest(platform::kKeyShift, true);
    EXPECT_EQ(SetHomeView(), 3);
    EXPECT_DOUBLE_EQ(t.homeZoom[view_kind::profile], 1.0);
    EXPECT_DOUBLE_EQ(t.homeCentre[view_kind::profile], 0.5);
    EXPECT_DOUBLE_EQ(t.homeHorizon[view_kind::profile], 0.5);
    EXPECT_DOUBLE_EQ(t.homeZoom[view_kind::plan], 3.0); // another kind's home view stays
}

// The fractions lie outside 0 to 1 on purpose: a zoomed view can have its origin far off the
// window, and such values must survive the round trip unclamped, as must a zoom exactly at the
// bound.
TEST_F(ViewNavigationTest, HomeViewsAreWrittenAtShutDownAndReadBackAtTheBound) {
    OpenCurrent<TLView3>();
    TViewTables& t = ViewTables();
    t.zoom[view_kind::profile] = kMaxViewZoom;
    t.originFractionX[view_kind::profile] = -2.5;
    t.originFractionY[view_kind::profile] = 3.25;
    SetHomeView();
    SaveDesignPrefs();
    // Wipes the home values from memory, so the ones checked below can only have come from the
    // saved settings.
    InitViewTables();
    LoadDesignPrefs();
    EXPECT_DOUBLE_EQ(t.homeZoom[view_kind::profile], kMaxViewZoom);
    EXPECT_DOUBLE_EQ(t.homeCentre[view_kind::profile], -2.5);
    EXPECT_DOUBLE_EQ(t.homeHorizon[view_kind::profile], 3.25);
    // The saved settings outlive the tables, so they are deleted here to keep them from later
    // tests.
    TRegistry::DeleteTree("Settings");
}

TEST_F(ViewNavigationTest, ShrinkAndHomeViewWithoutAWindowOfTheKindDoNothing) {
    const TMapping start = Mapping(4);
    // Differs from the current zoom, so that going home by mistake would change the mapping.
    ViewTables().homeZoom[view_kind::plan] = 5.0;
    ShrinkView(4);
    EXPECT_EQ(GoHomeView(4), 0);
    ExpectMapping(4, start);
}

} // namespace
