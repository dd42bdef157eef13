// The view mapping: scale pairs, design points to pixels and back, snapping, the world
// rectangle of the Wigley sample, the dominant axis, and the layout and strip of a window.
#include "design/view_mapping.h"

#include <cmath>

#include <gtest/gtest.h>

#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "geometry/geometry_services.h"
#include "samples/sample_designs.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"

namespace {

// Takes the sides in the order of IntRect's braces. A failed check points into this helper, so
// calls in a loop need a SCOPED_TRACE to tell which case failed.
void ExpectRect(const IntRect& r, int left, int top, int right, int bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

class ViewMapping : public testing::Test {
protected:
    // The view tables and the zero point are global, so the model is reset before each test; the
    // tests can then change switches and modes without putting them back.
    void SetUp() override { design_fixtures::ResetDesignModel(); }
    // Origin of the kind at (ox, oy), the view centre at c.
    static void Place(int kind, int ox, int oy, Point3D c = Point3D{}) {
        ViewTables().viewOrigin[kind] = IntPoint{ox, oy};
        ZeroPointState().viewCentre = c;
    }
    TRecordingDesignServices services;
};

TEST_F(ViewMapping, ScaleFromTheWindowWidth) {
    SetDesignSize(20.0);
    const IntRect window{0, 0, 400, 300};
    // On screen the design takes up 98% of the width: 20 / 400 = 0.05 units per pixel on paper
    // becomes 0.05 / 0.98, about 0.051.
    const TViewScale screen = ViewScale(window, 3);
    // Stays on for the rest of the test, which is why the later expected scales have no 0.98 in
    // them.
    services.printing = true;
    const TViewScale paper = ViewScale(window, 3);
    EXPECT_DOUBLE_EQ(paper.sx, 20.0 / 400.0);
    EXPECT_DOUBLE_EQ(screen.sx, paper.sx / 0.98);
    // Width 0 counts as 100 pixels; the zoom divides, the aspect divides the vertical scale.
    EXPECT_DOUBLE_EQ(ViewScale(IntRect{50, 0, 50, 10}, 3).sx, 20.0 / 100.0);
    ViewTables().zoom[view_kind::plan] = 4.0;
    ViewTables().aspect[view_kind::plan] = 2.0;
    const TViewScale zoomed = ViewScale(window, 4);
    // 400 pixels times zoom 4 act as 1600, so sx is 0.0125 and aspect 2 halves sy to 0.00625.
    EXPECT_DOUBLE_EQ(zoomed.sx, 20.0 / 1600.0);
    EXPECT_DOUBLE_EQ(zoomed.sy, zoomed.sx / 2.0);
    // A printer page wider than 16 bits keeps its width.
    EXPECT_DOUBLE_EQ(ViewScale(IntRect{0, 0, 70000, 10}, 3).sx, 20.0 / 70000.0);
}

TEST_F(ViewMapping, PixelsAreClampedOnScreenAndKeptWhilePrinting) {
    Place(22, 100, 50);
    const TViewScale s{0.01, 0.01};
    // The limits are 16000 pixels either way on screen and 1000000 while printing. The page point
    // gives 189 / 0.01 + 100 = 19000, which the screen limit would cut. The last row reaches 1e11
    // pixels, beyond a 32-bit int, so the limit has to be applied before the conversion to int.
    const struct {
        const char* name;
        bool printing;
        double h, v;
        int px, py;
    } cases[] = {
        {"far right and below on screen", false, 1e6, 1e6, 16000, 16000},
        {"far left and above on screen", false, -1e6, -1e6, -16000, -16000},
        {"page point beyond the screen limit", true, 189.0, 189.5, 19000, 19000},
        {"far point while printing", true, 1e9, -1e9, 1000000, -1000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.printing = c.printing;
        const IntPoint p = DesignToViewPixels(c.h, c.v, s, 22);
        EXPECT_EQ(p.x, c.px);
        EXPECT_EQ(p.y, c.py);
    }
}

TEST_F(ViewMapping, RoundsHalvesAwayFromZeroAndIgnoresAZeroScale) {
    Place(22, 0, 0);
    // Adding 0.5 to 0.49999999999999994 gives exactly 1.0 in double arithmetic, so rounding by
    // floor(h + 0.5) would answer 1 instead of 0. The last row rounds up to exactly the screen
    // limit.
    const struct {
        double h;
        int px;
    } cases[] = {{2.5, 3},  {-2.5, -3}, {1.4999, 1}, {-1.5, -2}, {0.5, 1},
                 {0.49999999999999994, 0}, {-0.49999999999999994, 0}, {15999.5, 16000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        EXPECT_EQ(DesignToViewPixels(c.h, 0.0, TViewScale{1.0, 1.0}, 22).x, c.px);
    }
    Place(3, 120, 80, Point3D{5.0, 0.0, 1.0});
    // A zero horizontal scale adds no offset, so x stays at the origin 120 instead of dividing by
    // zero. The vertical scale still counts: (9 - 1) / 0.5 = 16.
    const IntPoint p = DesignToViewPixels(37.0, 9.0, TViewScale{0.0, 0.5}, 3);
    EXPECT_EQ(p.x, 120);
    EXPECT_EQ(p.y, 80 + 16);
}

TEST_F(ViewMapping, ProjectionSidesAndTheCentreByKind) {
    const Point3D centre{10.0, 0.0, 2.0};
    const TViewScale s{0.5, 0.25};
    for (int kind : {0, 2, 3, 4, 22}) {
        Place(kind, 200, 100, centre);
    }
    // Kinds 1 and 7 get origins of their own, so an answer taken from another kind's entry would
    // show.
    Place(1, 31, 17, centre);
    Place(7, 5, 6, centre);
    // Design point (14, 3, 5): x 4 and z 3 from the centre.
    const struct {
        const char* name;
        int kind;
        int mirror;
        bool otherSide;
        int px, py;
    } cases[] = {
        {"plan", 4, 0, false, 200 + 8, 100 + 12},
        {"plan other side", 4, 0, true, 200 + 8, 100 - 12},
        {"plan mirrored", 4, 1, false, 200 + 8, 100 - 12},
        {"key plan", 0, 0, false, 200 + 8, 100 + 12},
        {"body plan", 2, 0, false, 200 - 6, 100 + 12},
        {"body plan other side", 2, 0, true, 200 + 6, 100 + 12},
        {"body plan mirrored other side", 2, 1, true, 200 - 6, 100 + 12},
        {"plane view, not shifted", 22, 0, false, 200 - 6, 100 + 20},
        {"profile", 3, 0, false, 200 + 8, 100 + 12},
        {"perspective answers its origin", 1, 0, false, 31, 17},
        {"kind without a rule", 7, 0, false, 5, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Mirroring and the other side each flip the sign of y, and together they cancel: the body
        // plan has 3 / 0.5 = 6 pixels to the left, 6 to the right for the other side, and 6 to the
        // left again with both. The plane view ignores the centre, so its z gives 5 / 0.25 = 20,
        // not 12.
        ViewTables().MirrorTransverse = c.mirror;
        const IntPoint p = ProjectToView(14.0, 3.0, 5.0, c.kind, s, c.otherSide);
        EXPECT_EQ(p.x, c.px);
        EXPECT_EQ(p.y, c.py);
    }
}

TEST_F(ViewMapping, PixelsBackToDesignInvertTheMapping) {
    const Point3D centre{10.0, 0.0, 2.0};
    const TViewScale s{0.5, 0.25};
    for (int kind : {0, 2, 3, 4, 22}) {
        SCOPED_TRACE(kind);
        Place(kind, 200, 100, centre);
        // The values fall on whole pixels for each kind, for example (13 - 10) / 0.5 = 6 and (4.5
        // - 2) / 0.25 = 10 in the profile, so rounding loses nothing and the way back can be
        // compared exactly.
        const IntPoint p = DesignToViewPixels(13.0, 4.5, s, kind);
        double h = 0.0, v = 0.0;
        ViewPixelsToDesign(p.x, p.y, s, kind, false, &h, &v);
        EXPECT_DOUBLE_EQ(h, 13.0);
        EXPECT_DOUBLE_EQ(v, 4.5);
    }
}

TEST_F(ViewMapping, SnapsToTheGridThroughTheZeroPoint) {
    SetZeroPoint(10.0, 0.3, 2.0);
    const Point3D z = GetZeroPoint();
    // The snap size left by SetUp shows here as steps of 0.001 counted from the zero point:
    // 12.3456 steps become 12, and -12.6 become -13.
    double h = z.y + 0.0123456, v = z.z - 0.0126;
    SnapToGrid(h, v, 2);
    EXPECT_NEAR(h, z.y + 0.012, 1e-12);
    EXPECT_NEAR(v, z.z - 0.013, 1e-12);
    h = z.y - 0.0126;
    SnapToGrid(h, v, 22);
    EXPECT_NEAR(h, z.y - 0.013, 1e-12);

    // Exact halves of the snap size go away from the zero point; each kind has its axes.
    ZeroPointState().snapSize = 0.5;
    const struct {
        int kind;
        double h, v, snappedH, snappedV;
    } cases[] = {
        {3, 10.25, 1.75, 10.5, 1.5},   // x from 10, z from 2
        {4, 9.75, 0.55, 9.5, 0.8},     // x from 10, y from 0.3
        {2, 0.55, 2.25, 0.8, 2.5},     // y from 0.3, z from 2
        {1, 0.55, 2.25, 0.55, 2.25},   // perspective unchanged
        {0, 10.25, 0.55, 10.25, 0.55}, // key plan unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // SnapToGrid changes its arguments in place, so it works on copies of the row.
        double sh = c.h, sv = c.v;
        SnapToGrid(sh, sv, c.kind);
        EXPECT_NEAR(sh, c.snappedH, 1e-12);
        EXPECT_NEAR(sv, c.snappedV, 1e-12);
    }
    // Snapping when pixels are mapped back.
    Place(3, 0, 0, Point3D{});
    double ph = 0.0, pv = 0.0;
    // With origin and centre at zero, pixel 41 maps to 41 x 0.25 = 10.25 and pixel 7 to 1.75
    // before snapping.
    ViewPixelsToDesign(41, 7, TViewScale{0.25, 0.25}, 3, true, &ph, &pv);
    // (10.25, 1.75): a half step from the zero point's (10, 2) each way, away from it.
    EXPECT_NEAR(ph, 10.5, 1e-12);
    EXPECT_NEAR(pv, 1.5, 1e-12);
}

// The Wigley sample: x -50..50, y 0..5, z 0..6.25 about the view centre (0, 0, 3.125);
// its grid lies inside the hull. Design size 100.
TEST_F(ViewMapping, WorldRectOfTheWigleySample) {
    DoubleRect r;
    double factor = 0.0;
    // Before the sample is built, the answer is a small rectangle about zero with factor 1.
    DesignWorldRect(3, &r, 2.0, &factor);
    EXPECT_EQ(factor, 1.0);
    EXPECT_DOUBLE_EQ(r.left, -0.1);
    EXPECT_DOUBLE_EQ(r.bottom, 0.1);

    BuildWigleySample();
    ASSERT_EQ(DesignLoaded(), 1);
    // The expected margins and factors below are worked out from this size, so a different one
    // would make them meaningless.
    ASSERT_DOUBLE_EQ(DesignSize(), 100.0);
    // Here u multiplies the design's dimensions. The label margins are m1 = 200 / 40 = 5 on the
    // right and m2 = 200 / 60, about 3.33, at the bottom.
    const double u = 2.0, t = 100.0, m1 = t * u / 40.0, m2 = t * u / 60.0;
    const double hz = 6.25 / 2.0;
    // The factor compares u x size with the rectangle's width: the body plan is 20 wide, so 200 /
    // 20 = 10, and with labels 200 / 25 = 8. The split plan keeps only the label margin below the
    // centre line, so its bottom is 3.33 instead of 13.33.
    const struct {
        const char* name;
        int kind;
        bool labels;
        bool split;
        double top, left, bottom, right, factor;
    } cases[] = {
        {"body plan", 2, false, false, -u * hz, -u * 5, u * hz, u * 5, u * t / (2 * u * 5)},
        {"body plan, labels", 2, true, false, -u * hz, -u * 5, u * hz + m2, u * 5 + m1,
         u * t / (2 * u * 5 + m1)},
        {"profile", 3, false, false, -u * hz, -u * 50, u * hz, u * 50, 1.0},
        {"profile, labels", 3, true, false, -u * hz, -u * 50, u * hz + m2, u * 50 + m1,
         u * t / (u * t + m1)},
        {"plan", 4, false, false, -u * 5, -u * 50, u * 5, u * 50, 1.0},
        {"plan, labels", 4, true, false, -u * 5, -u * 50, u * 5 + m2, u * 50 + m1,
         u * t / (u * t + m1)},
        {"split plan, labels", 4, true, true, -u * 5, -u * 50, m2, u * 50 + m1,
         u * t / (u * t + m1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DisplaySwitches().ShowGridLabels = c.labels ? 1 : 0;
        DisplaySwitches().SplitDisplaySwitch = c.split ? 1 : 0;
        DesignWorldRect(c.kind, &r, u, &factor);
        EXPECT_NEAR(r.top, c.top, 1e-5);
        EXPECT_NEAR(r.left, c.left, 1e-5);
        EXPECT_NEAR(r.bottom, c.bottom, 1e-5);
        EXPECT_NEAR(r.right, c.right, 1e-5);
        EXPECT_NEAR(factor, c.factor, 1e-6);
    }
    // Labels need the grid shown.
    DisplaySwitches().ShowGridLabels = 1;
    DisplaySwitches().ShowGrid = 0;
    DesignWorldRect(3, &r, u, &factor);
    EXPECT_NEAR(r.right, u * 50, 1e-5);

    // The perspective seen end-on shows the half-breadth both sides and the draught; seen
    // from the side the length; no label margins.
    DisplaySwitches().ShowGrid = 1;
    ViewTables().pitch = ViewTables().roll = ViewTables().yaw = 0;
    DesignWorldRect(1, &r, u, &factor);
    EXPECT_NEAR(r.top, -u * hz, 1e-5);
    EXPECT_NEAR(r.bottom, u * hz, 1e-5);
    EXPECT_NEAR(r.left, -u * 5, 1e-5);
    EXPECT_NEAR(r.right, u * 5, 1e-5);
    // Half the scaled size over the half-breadth with a tenth to spare: 100 / (10 x 1.1), about
    // 9.09.
    EXPECT_NEAR(factor, (u * t / 2) / (u * 5 * 1.1), 1e-6);
    ViewTables().yaw = 90;
    DesignWorldRect(1, &r, u, &factor);
    EXPECT_NEAR(r.left, -u * t / 2, 1e-5);
    EXPECT_NEAR(r.right, u * t / 2, 1e-5);
    EXPECT_NEAR(factor, 1.0 / 1.1, 1e-6);

    // A kind without a rule must leave the caller's rectangle as it was.
    const DoubleRect before{1, 2, 3, 4};
    r = before;
    DesignWorldRect(7, &r, u, &factor);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.bottom, 4);
}

// A viewing transform that rotates the design so that one axis points at the viewer.
class TAxisTransform : public TGeometryServices {
public:
    // Installs itself as the global geometry services, and the destructor puts null there. Two of
    // these must not overlap, since the first to go would remove the other.
    explicit TAxisTransform(int axis) : axis_(axis) { SetGeometryServices(this); }
    ~TAxisTransform() override { SetGeometryServices(nullptr); }
    Point3D TransformPoint3D(double x, double y, double z) override {
        // The third coordinate returned is the one along the line of sight. Each case turns the
        // axes in a cycle, which is a true rotation and never a mirror image.
        switch (axis_) {
        case 1:
            return Point3D{y, z, x}; // looking along x
        case 2:
            return Point3D{z, x, y}; // looking along y
        default:
            return Point3D{x, y, z};
        }
    }

private:
    int axis_;
};

TEST_F(ViewMapping, DominantAxisOfTheViewingTransform) {
    for (int axis : {0, 1, 2}) {
        SCOPED_TRACE(axis);
        // Built inside the loop, so each axis is installed and removed before the next. The
        // answers are 0 for z, 1 for x and 2 for y.
        TAxisTransform transform(axis);
        EXPECT_EQ(DominantViewAxis(), axis);
    }
}

class ViewLayout : public ViewMapping {
protected:
    void SetUp() override {
        // The base reset has to come first, as it would undo the loaded design set on the next
        // line.
        ViewMapping::SetUp();
        SetDesignLoaded(1);
        // A window of 400 x 300 that does not start at (0, 0), so that mixing up window and local
        // coordinates shows in the results.
        services.portRect = IntRect{10, 20, 410, 320};
    }
    void Layout(int view) {
        // The port must belong to the view being laid out; for a view without a window the origin
        // is left unchanged.
        services.portView = view;
        LayoutView(view);
    }
};

TEST_F(ViewLayout, OriginFromTheFractionsRoundedAway) {
    services.portView = 3;
    ComputeViewOrigin(3);
    // Half of the 400 x 300 window, measured from the window's own corner: 200, not 210.
    EXPECT_EQ(ViewTables().viewOrigin[view_kind::profile].x, 200);
    EXPECT_EQ(ViewTables().viewOrigin[view_kind::profile].y, 150);
    services.portRect = IntRect{0, 0, 401, 303};
    ViewTables().originFractionY[view_kind::profile] = 0.25;
    ComputeViewOrigin(3);
    EXPECT_EQ(ViewTables().viewOrigin[view_kind::profile].x, 201); // 200.5
    EXPECT_EQ(ViewTables().viewOrigin[view_kind::profile].y, 76);  // 75.75
    ComputeViewOrigin(4);                         // no window: unchanged
    EXPECT_EQ(ViewTables().viewOrigin[view_kind::plan].x, 0);
}

TEST_F(ViewLayout, BodyPlanWithItsKeyPlan) {
    Layout(2);
    const TViewTables& t = ViewTables();
    // The bottom 15 pixels are kept free for the band, so the view ends at 320 - 15 = 305.
    ExpectRect(t.viewRect[view_kind::bodyPlan], 10, 20, 410, 305);
    ExpectRect(t.bottomBand[view_kind::bodyPlan], 10, 305, 410, 320);
    // k = round(400 x 0.27) = 108; height round(105 / 2) = 53.
    ExpectRect(t.keyPlanRect, 302, 23, 407, 73);
    ExpectRect(t.keyPlanBar, 302, 71, 407, 82);
    EXPECT_EQ(t.viewOrigin[view_kind::keyPlan].x, 302 + 52);
    EXPECT_EQ(t.viewOrigin[view_kind::keyPlan].y, 23 + 25 + 2);
    // The strip stops 16 pixels short of the window's right edge.
    ExpectRect(t.stripRect, 10, 305, 394, 320);
    // Fields count from 1, so element 0 is a filler. They start 30 pixels into the window, 85
    // apart and 65 wide.
    const int lefts[] = {0, 40, 125, 210, 295, 380};
    const int rights[] = {0, 105, 190, 275, 360, 380}; // field 5 cut at the strip, then emptied
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        ExpectRect(t.readoutField[i], lefts[i], 306, rights[i], 318);
    }
}

TEST_F(ViewLayout, PerspectiveWithItsSliders) {
    Layout(1);
    const TViewTables& t = ViewTables();
    // The side sliders take 15 pixels from each side of the view, and their rectangles reach one
    // pixel past the window's edge.
    ExpectRect(t.viewRect[view_kind::perspective], 25, 20, 395, 305);
    ExpectRect(t.slider[0], 9, 19, 25, 306);
    ExpectRect(t.slider[1], 395, 19, 411, 306);
    ExpectRect(t.slider[2], 25, 305, 396, 321);
    ExpectRect(t.readoutField[5], 30, 289, 298, 304);
    ExpectRect(t.readoutField[1], 40, 306, 105, 318);

    // Without a design the sliders take no room and the view gets the full width back.
    SetDesignLoaded(0);
    Layout(1);
    ExpectRect(t.viewRect[view_kind::perspective], 10, 20, 410, 305);
}

TEST_F(ViewLayout, PlaneViewFieldsShiftAndEmptyInANarrowWindow) {
    Layout(22);
    const TViewTables& t = ViewTables();
    // The fields sit 45 pixels further right than in the body plan. Field 4 would end at 405 and
    // is cut at the strip's end, 394; field 5 starts beyond it and is left with no width.
    ExpectRect(t.readoutField[1], 85, 306, 150, 318);
    ExpectRect(t.readoutField[4], 340, 306, 394, 318);
    ExpectRect(t.readoutField[5], 425, 306, 425, 318);

    for (int width : {90, 60}) {
        SCOPED_TRACE(width);
        services.portRect = IntRect{0, 0, width, 200};
        Layout(22);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(t.readoutField[i].right, t.readoutField[i].left) << i;
        }
    }
    // Field 1 starts 75 pixels in and the strip ends 16 before the right edge: 92 - 16 = 76 leaves
    // one pixel, while the 90 used above gives 74 and leaves none.
    services.portRect = IntRect{0, 0, 92, 200};
    Layout(22);
    EXPECT_EQ(t.readoutField[1].right - t.readoutField[1].left, 1);
}

TEST_F(ViewLayout, TableWindowsUseTheWholeWindow) {
    Layout(6);
    ExpectRect(ViewTables().viewRect[6], 10, 20, 410, 320);
    // View 6 runs to the bottom of the window, so its band shrinks to a 15 pixel square in the
    // corner; view 5 still ends above a band.
    ExpectRect(ViewTables().bottomBand[6], 395, 305, 410, 320);
    Layout(5);
    ExpectRect(ViewTables().viewRect[5], 10, 20, 410, 305);
}

TEST_F(ViewLayout, StripOfTheCurrentDesignViewWithItsIcons) {
    Layout(3);
    services.currentView = 3;
    // Cleared first, so that the 1 below can only come from the drawing.
    ViewTables().StripShown = 0;
    DrawViewControlStrip(3);
    EXPECT_EQ(ViewTables().StripShown, 1);
    ASSERT_EQ(services.erased.size(), 1u);
    ExpectRect(services.erased[0], 10, 305, 410, 320);
    EXPECT_TRUE(services.erasedInStripColours);
    // Stops the test on a wrong count, before the loop indexes the list.
    ASSERT_EQ(services.icons.size(), 4u);
    // Icon, x and y. The icons stand left of readout fields 1 to 4, the first 20 pixels before its
    // field and the others 16.
    const int expected[4][3] = {{38, 20, 305}, {39, 109, 305}, {41, 194, 306}, {43, 279, 305}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(services.icons[i].icon, expected[i][0]);
        EXPECT_EQ(services.icons[i].x, expected[i][1]);
        EXPECT_EQ(services.icons[i].y, expected[i][2]);
    }
    // The one save is matched by one restore, so drawing the strip leaves the port as it found it.
    EXPECT_EQ(services.portSaves, 1);
    EXPECT_EQ(services.portRestores, 1);

    const struct {
        const char* name;
        int view, current, loaded, shownBefore, shownAfter;
    } cases[] = {
        {"perspective gets no strip", 1, 1, 1, 1, 0},
        {"not the current view: unchanged", 4, 3, 1, 1, 1},
        {"no design", 3, 3, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder keeps adding to its list, so icons from the drawing above would hide that
        // these cases draw none.
        services.icons.clear();
        services.currentView = c.current;
        SetDesignLoaded(c.loaded);
        ViewTables().StripShown = c.shownBefore;
        DrawViewControlStrip(c.view);
        EXPECT_EQ(ViewTables().StripShown, c.shownAfter);
        EXPECT_TRUE(services.icons.empty());
    }
}

TEST_F(ViewLayout, StripTextAtTheBottomLeftClipped) {
    DrawStripText(IntRect{40, 306, 105, 318}, "3 m");
    ASSERT_EQ(services.texts.size(), 1u);
    EXPECT_EQ(services.texts[0].text, "3 m");
    // The text starts 2 pixels in from the field's left edge and 2 above its bottom: 40 + 2 and
    // 318 - 2.
    EXPECT_EQ(services.texts[0].x, 42);
    EXPECT_EQ(services.texts[0].y, 316);
    ExpectRect(services.texts[0].clip, 40, 306, 105, 318);
    ASSERT_EQ(services.erased.size(), 1u);
    EXPECT_TRUE(services.erasedInStripColours);
}

} // namespace
