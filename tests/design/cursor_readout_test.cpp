// The cursor read-out: the values from the zero point, heights upward, the angle and distance
// from the anchor, the conditions for drawing, snapping, the key plan, and the status pane.
#include "design/cursor_readout.h"

#include <cmath>

#include <gtest/gtest.h>

#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"

namespace {

// The profile (view 3) in a 400 x 300 drawing area with its origin at (200, 150), printing so
// that a pixel is exactly 0.25 m (design size 100); the zero point and the view centre at
// (10, 0, 2).
class CursorReadout : public testing::Test {
protected:
    // The design model, the view tables and the anchor live outside the fixture, so each test puts
    // them to known values here. The port is 315 pixels high for a 300 pixel drawing area; the 15
    // rows left below it hold the read-out strip. Show comes last because it lays the view out
    // from the port and design size set before it.
    void SetUp() override {
        design_fixtures::ResetDesignModel();
        SetDesignLoaded(1);
        SetLengthUnit(kLengthMetres);
        SetDefaultDecimals(3, 1);
        SetDesignSize(100.0);
        SetZeroPoint(10.0, 0.0, 2.0);
        ZeroPointState().viewCentre = Point3D{10.0, 0.0, 2.0};
        ReadoutAnchor() = TReadoutAnchor{};
        services.printing = true;
        services.portRect = IntRect{0, 0, 400, 315};
        Show(3);
    }
    // The port's view, the current view and the front window must agree, or the read-out draws
    // nothing. The origin is written after LayoutView so that the tests' pixel sums hold whatever
    // the layout put there.
    void Show(int view) {
        services.portView = view;
        services.currentView = view;
        services.frontWindow = view;
        LayoutView(view);
        ViewTables().viewOrigin[view] = IntPoint{200, 150};
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& t : services.texts) {
            out.push_back(t.text);
        }
        return out;
    }
    // Recordings pile up over the calls of one test, and start empty in the next because each test
    // gets a new fixture.
    TRecordingDesignServices services;
};

using Fields = std::vector<std::string>;

TEST_F(CursorReadout, PositionFromTheZeroPointHeightsUpward) {
    IntPoint p{212, 162}; // design x 13, z 5
    DrawCursorReadout(&p, false);
    // 12 pixels at 0.25 m are 3 m right of the zero point. Design z grows downward, so z 5 against
    // the zero point's 2 reads as height -3. The anchor still lies on the zero point: the angle of
    // (3, -3) is 315° and the distance the root of 18, 4.243.
    EXPECT_EQ(Texts(), (Fields{"3 m", "-3 m", " 315°", "4.243 m"}));
    // Each text in its field, on the field's baseline 2 pixels in.
    ASSERT_EQ(services.texts.size(), 4u);
    // The field table is read from index 1, the recorded texts from 0.
    for (int i = 1; i <= 4; ++i) {
        const IntRect& f = ViewTables().readoutField[i];
        EXPECT_EQ(services.texts[i - 1].x, f.left + 2);
        EXPECT_EQ(services.texts[i - 1].y, f.bottom - 2);
        EXPECT_EQ(services.texts[i - 1].clip.right, f.right);
    }
    // Plain standard font 2 at 12 pixels in points; the port put back.
    ASSERT_EQ(services.fonts.size(), 1u);
    EXPECT_EQ(services.fonts[0], "0,2,9.000000");
    EXPECT_EQ(services.portSaves, 1);
    EXPECT_EQ(services.portRestores, 1);
}

TEST_F(CursorReadout, AngleAndDistanceFromTheAnchor) {
    // The angle runs counter-clockwise from the right, with up as positive. For example {196, 154}
    // is 1 m left and 1 m below, giving 225° and 1.414 m. Successive cases need different pixels,
    // since a repeated pixel is not drawn again.
    const struct {
        const char* name;
        IntPoint pixel;
        std::string angle, distance;
    } cases[] = {
        {"straight above", {200, 146}, " 90°", "1 m"},
        {"straight below", {200, 158}, " 270°", "2 m"},
        {"the anchor itself", {200, 150}, " 0°", "0 m"},
        {"left and below", {196, 154}, " 225°", "1.414 m"},
        {"right, level", {208, 150}, " 0°", "2 m"},
        {"left, level", {192, 150}, " 180°", "2 m"},
        {"right and above, atan(1/3)", {200 + 4 * 3, 150 - 4 * 1}, " 18.4°", "3.162 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.texts.clear();
        IntPoint p = c.pixel;
        DrawCursorReadout(&p, false);
        ASSERT_EQ(services.texts.size(), 4u);
        EXPECT_EQ(services.texts[2].text, c.angle);
        EXPECT_EQ(services.texts[3].text, c.distance);
    }
    // An angle just below the horizontal must come out near 360, not as a small negative number.
    // Equal bounds in the last case demand exactly 45.
    const struct {
        double dH, dV, low, high;
    } quadrants[] = {{-1, -2, 180, 270}, {1, -1e-6, 359.9, 360}, {-3, 1, 90, 180}, {2, 2, 45, 45}};
    for (const auto& q : quadrants) {
        SCOPED_TRACE(q.low);
        const double a = ReadoutAngle(q.dH, q.dV);
        EXPECT_GE(a, q.low);
        EXPECT_LE(a, q.high);
    }
}

TEST_F(CursorReadout, AnchorFromAPixelOrADesignPoint) {
    SetReadoutAnchor(212, 162, 0, 0, 0, 3, true);
    EXPECT_DOUBLE_EQ(ReadoutAnchor().h, 3.0);
    EXPECT_DOUBLE_EQ(ReadoutAnchor().v, -3.0);
    // Moving the anchor changes the angle and distance only; the first two fields still count from
    // the zero point.
    IntPoint p{212, 162};
    DrawCursorReadout(&p, false);
    EXPECT_EQ(Texts(), (Fields{"3 m", "-3 m", " 0°", "0 m"}));

    // The order matters: kinds 1 and 0 must leave the anchor as kind 4 set it. Kinds 2 and 22 take
    // h from y (4 - 0), kind 3 from x (13 - 10), and all three take the height 2 - 5. Kind 4 takes
    // x and y, with y not negated.
    const struct {
        int kind;
        double h, v;
    } cases[] = {{2, 4.0 - 0.0, 2.0 - 5.0},     {22, 4.0, -3.0},
                 {3, 13.0 - 10.0, -3.0},        {4, 3.0, 4.0},
                 {1, 3.0, 4.0} /* unchanged */, {0, 3.0, 4.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SetReadoutAnchor(0, 0, 13.0, 4.0, 5.0, c.kind, false);
        EXPECT_DOUBLE_EQ(ReadoutAnchor().h, c.h);
        EXPECT_DOUBLE_EQ(ReadoutAnchor().v, c.v);
    }
}

TEST_F(CursorReadout, TheSamePixelDrawsOnce) {
    IntPoint p{212, 162};
    DrawCursorReadout(&p, false);
    DrawCursorReadout(&p, false);
    EXPECT_EQ(services.texts.size(), 4u);
    p.x += 1;
    DrawCursorReadout(&p, false);
    EXPECT_EQ(services.texts.size(), 8u);
}

TEST_F(CursorReadout, DrawsOnlyInTheFrontDesignViewWithItsStrip) {
    const struct {
        const char* name;
        int current, front, stripShown;
        IntPoint pixel;
    } cases[] = {
        {"in the strip, below the view rectangle", 3, 3, 1, {212, 305}},
        {"another window in front", 3, 4, 1, {212, 162}},
        {"no strip shown", 3, 3, 0, {212, 162}},
        {"perspective", 1, 1, 1, {212, 162}},
        {"no current view", 0, 0, 1, {212, 162}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.currentView = c.current;
        services.frontWindow = c.front;
        // Perspective borrows the profile's rectangle so that the pixel lies inside it, and the
        // kind of view alone stops the drawing.
        ViewTables().viewRect[view_kind::perspective] = ViewTables().viewRect[view_kind::profile];
        ViewTables().StripShown = c.stripShown;
        IntPoint p = c.pixel;
        DrawCursorReadout(&p, false);
        EXPECT_TRUE(services.texts.empty());
        // Saves and restores of the port must balance even when nothing is drawn.
        EXPECT_EQ(services.portSaves, services.portRestores);
    }
}

TEST_F(CursorReadout, SnappedPixelGoesBackToTheCaller) {
    ZeroPointState().snapSize = 1.0;
    IntPoint p{213, 163}; // x 13.25, z 5.25
    DrawCursorReadout(&p, true);
    // One pixel is a quarter of the snap size, so 13.25 and 5.25 go to 13 and 5, which is pixel
    // (212, 162).
    EXPECT_EQ(p.x, 212);
    EXPECT_EQ(p.y, 162);
    EXPECT_EQ(Texts(), (Fields{"3 m", "-3 m", " 315°", "4.243 m"}));
    IntPoint q{213, 163};
    // The snap size is still 1 here; the false argument alone leaves the pixel as it was.
    DrawCursorReadout(&q, false);
    EXPECT_EQ(q.x, 213);
}

TEST_F(CursorReadout, KeyPlanReadsTheLongitudinalPosition) {
    Show(2);
    const TViewTables& t = ViewTables();
    const IntPoint key = t.viewOrigin[view_kind::keyPlan];
    IntPoint p{key.x + 21, key.y + 3};
    ZeroPointState().readoutSwitch = 1;
    DrawCursorReadout(&p, false);
    // 21 pixels of the key plan's 105 showing the design size 100.
    ASSERT_EQ(t.keyPlanRect.right - t.keyPlanRect.left, 105);
    // 21 × 100 / 105 is 20 m, counted from the key plan's own origin and not from the zero point
    // at 10. The 3 pixels downward do not count, and the other fields stay at zero.
    EXPECT_EQ(Texts(), (Fields{"20 m", "0 m", " 0°", "0 m"}));

    // With the read-out switch off the body plan reads the point as usual.
    services.texts.clear();
    ZeroPointState().readoutSwitch = 0;
    // A new pixel is needed, as the same one would be skipped despite the changed switch.
    p.y += 1;
    DrawCursorReadout(&p, false);
    ASSERT_EQ(services.texts.size(), 4u);
    EXPECT_NE(services.texts[1].text, "0 m");
}

TEST_F(CursorReadout, StatusPaneTextsAndTheMarker) {
    // Markers recorded during set-up are dropped, so the list compared below holds this test's two
    // alone.
    services.markers.clear();
    ShowModifiedIndicator(1);
    SetDesignStatusText("Wigley hull");
    ClearDesignStatusText();
    ShowModifiedIndicator(0);
    EXPECT_EQ(services.markers, (std::vector<bool>{true, false}));
    EXPECT_EQ(services.calls, (std::vector<std::string>{"status Wigley hull", "status cleared"}));
}

} // namespace
