// Station hull sections and grid-plane sections of the Wigley hull
// y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2) on a 1200 x 800 image port: the midship section at the
// pixels of its closed form in the body plan at zoom 8, the halves of a split body plan, no
// section in the profile or plan, and the plane sections cut once and drawn on their sides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "framework/busy_state.h"
#include "framework/window_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dc.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/section_drawing.h"
#include "sections/hull_section_cut.h"
#include "tests/design/design_fixtures.h"
#include "tests/render/render_doubles.h"
#include "tests/support/pixels.h"
#include "tests/trimming/trimmed_design_fixture.h"

namespace {

using testsupport::CountColour;
using testsupport::PixelsOf;

// Draws hull sections into an in-memory image and judges them by the colour of pixels near points
// computed from the hull formula. The fixture builds the design, the stations and the view state
// before it takes the scale and centre, because the expected pixel positions are derived from
// those two values. Tests then set display switches, call the drawing code and look for ink, or
// count the polylines recorded by the render services double. Switches, view tables and the design
// model are shared globals, so teardown resets them for the next test.
constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr int kBodyPlan = 2;
// Ink is recognised by exact colour, so these two values must stay equal to the element colours
// that ResetElementColours installs.
constexpr std::uint32_t kStationColour = testsupport::Rgb(95, 95, 255);
constexpr std::uint32_t kPlaneColour = testsupport::Rgb(255, 111, 255);
constexpr double kHalfBeam = design_fixtures::kBeam / 2.0;
// Heights grow downward from the deck at z = 0, so the keel lies at positive z.
constexpr double kKeel = design_fixtures::kDraft;

// Holds for |x| up to L/2 and z from 0 to T. At midship and half draught a = 0 and b = 0.5, giving
// 5 * 1 * 0.75 = 3.75.
double WigleyHalfBreadth(double x, double z) {
    using namespace design_fixtures;
    const double a = 2.0 * x / kLength;
    const double b = z / kDraft;
    return kBeam / 2.0 * (1.0 - a * a) * (1.0 - b * b);
}

TCurvePoint Point(double x, double y, double z) {
    TCurvePoint p;
    MakeCurvePoint(&p, x, y, z);
    return p;
}

class SectionDrawing : public testing::Test {
protected:
    void SetUp() override {
        InitViewTables();
        ResetElementColours();
        InitSectionEngine();
        design_fixtures::BuildWigleyDesign();
        // Three stations cut the hull, which ends at x = 50; the one at 60 lies beyond it and has
        // no section.
        for (double x : {-25.0, 0.0, 25.0, 60.0}) {
            AddStationIfRoom(x);
        }
        DisplaySwitches() = TDisplaySwitches{};
        // The split lies exactly on the midship station, which makes that station the boundary
        // case of the split display.
        ZeroPointState().splitPosition = 0.0;
        for (int kind : {2, 3, 4}) {
            ViewTables().viewOrigin[kind] = IntPoint{kWidth / 2, kHeight / 2};
        }
        ViewTables().zoom[kBodyPlan] = 1.0;
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        SetPortColours(RGBColour16{}, RGBColour16{0xFFFF, 0xFFFF, 0xFFFF, 0, 0});
        Erase();
        WindowList().SetCurrent(0);
        // Taken last, since the scale depends on the zoom and the design set above. Code that
        // changes either must take it again.
        scale = ViewScale(rect, kBodyPlan);
        centre = ViewCentre();
    }
    void TearDown() override {
        // The port is detached before its drawing ends, so the current port never refers to one
        // that has finished.
        SetCurrentPort(nullptr);
        port.EndDrawing();
        DisplaySwitches() = TDisplaySwitches{};
        design_fixtures::ResetDesignModel();
        InitViewTables();
    }
    void Erase() { port.EraseRect({0, 0, kWidth, kHeight}); }
    // Gives the station's 1-based number, or 0 if there is none. The exact comparison works
    // because the positions used here are binary fractions that need no rounding.
    static int StationAt(double x) {
        for (int i = 1; i <= StationCount(); ++i) {
            if (StationPosition(i) == x) {
                return i;
            }
        }
        return 0;
    }
    // The body plan's pixel of half-breadth y (pass 1, +y to the right) and height z.
    double Column(double y) const { return kWidth / 2.0 + y / scale.sx; }
    // The scale is in design units per pixel, hence the division. Rows grow with z, which puts the
    // keel below the deck.
    double Row(double z) const { return kHeight / 2.0 + (z - centre.z) / scale.sy; }
    // Searches the 3 x 3 pixels around the rounded position, as the far bounds are exclusive; this
    // allows one pixel of rounding in each direction.
    bool Near(double y, double z, std::uint32_t colour) const {
        const int px = static_cast<int>(std::lround(Column(y)));
        const int py = static_cast<int>(std::lround(Row(z)));
        return CountColour(PixelsOf(device), {px - 1, py - 1, px + 2, py + 2}, colour) > 0;
    }
    // Ink of the colour left and right of the centre line (its own three columns left out).
    int Left(std::uint32_t colour) const {
        // The keel point lies on the centre line whichever half is drawn, so counting its columns
        // would show ink on both sides.
        const int c = static_cast<int>(std::lround(Column(0.0)));
        return CountColour(PixelsOf(device), {0, 0, c - 1, kHeight}, colour);
    }
    int Right(std::uint32_t colour) const {
        const int c = static_cast<int>(std::lround(Column(0.0)));
        return CountColour(PixelsOf(device), {c + 2, 0, kWidth, kHeight}, colour);
    }
    // Counts since the recorded calls were last cleared, so a test that draws several times must
    // clear them in between.
    int Polylines() const {
        int n = 0;
        for (const std::string& call : services.calls) {
            n += call == "begin polyline" ? 1 : 0;
        }
        return n;
    }
    void DrawPlanes(int kind) {
        // The scale is computed for the requested view, because the fixture's own scale holds for
        // the body plan only.
        DrawSurfacePlaneSections(rect, kind, 1, 0, ViewScale(rect, kind));
    }

    trimmed_design::TTrimmedDesignSetUp startUp;
    RecordingRenderServices services;
    // Declared before the port that draws on it, so it is destroyed after it.
    platform::ImageDevice device{kWidth, kHeight};
    TGraphicsPort port;
    IntRect rect{0, 0, kWidth, kHeight};
    TViewScale scale;
    Point3D centre;
};

TEST_F(SectionDrawing, MidshipStationSectionOnItsClosedForm) {
    DisplaySwitches().ShowSections = 1;
    DisplaySwitches().ShowStationSections = 1;
    DrawStationSection(rect, kBodyPlan, StationAt(0.0), 0, scale);
    EXPECT_TRUE(Near(kHalfBeam, 0.0, kStationColour));
    EXPECT_TRUE(Near(-kHalfBeam, 0.0, kStationColour));
    EXPECT_TRUE(Near(0.0, kKeel, kStationColour));
    const double y = WigleyHalfBreadth(0.0, kKeel / 2);
    EXPECT_NEAR(y, 3.75, 1e-12);
    EXPECT_TRUE(Near(y, kKeel / 2, kStationColour));
    EXPECT_TRUE(Near(-y, kKeel / 2, kStationColour));
    // Half a unit outside the curve there must be no ink, which shows that the hits above come
    // from a line and not from a filled area.
    EXPECT_FALSE(Near(y + 0.5, kKeel / 2, kStationColour));

    // The body plan's pass draws them.
    Erase();
    // The image was erased first, so ink found now can come only from the full view's pass.
    ASSERT_EQ(DrawDesignView(rect, kBodyPlan), 1);
    EXPECT_TRUE(Near(-kHalfBeam, 0.0, kStationColour));
    EXPECT_TRUE(Near(0.0, kKeel, kStationColour));
}

TEST_F(SectionDrawing, SplitBodyPlanKeepsEachStationsOwnHalf) {
    DisplaySwitches().ShowSections = 1;
    DisplaySwitches().SplitDisplaySwitch = 1;
    // The cases assume that surface 1 takes part in the split display.
    ASSERT_NE(GetSurface(1)->splitDisplay, 0);
    struct Case {
        const char* name;
        double x;
        bool right;
    };
    // A station at the split position counts as forward and goes right. At x = -25 and 25 the deck
    // half-breadth is 5 * (1 - 0.25) = 3.75, expected at -3.75 and +3.75.
    const Case cases[] = {{"aft", -25.0, false}, {"at the split", 0.0, true}, {"forward", 25.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Erase();
        DrawStationSection(rect, kBodyPlan, StationAt(c.x), 0, scale);
        EXPECT_EQ(Left(kStationColour) > 0, !c.right);
        EXPECT_EQ(Right(kStationColour) > 0, c.right);
        const double y = WigleyHalfBreadth(c.x, 0.0);
        EXPECT_TRUE(Near(c.right ? y : -y, 0.0, kStationColour));
    }
}

TEST_F(SectionDrawing, ProfilePlanAndStationsBeyondTheHullDrawNone) {
    DisplaySwitches().ShowSections = 1;
    DisplaySwitches().ShowStationSections = 1;
    for (int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        DrawStationSections(rect, kind, 0, ViewScale(rect, kind));
        EXPECT_EQ(CountColour(PixelsOf(device), kStationColour), 0);
    }
    // The polyline count also catches a section drawn in another colour or outside the image,
    // which the pixel count would miss.
    EXPECT_EQ(Polylines(), 0);
    // An arbitrary pen colour, set so that a change left behind by a draw without a section would
    // show.
    const RGBColour16 pen{0x1234, 0x5678, 0x9ABC, 0, 0};
    SetPortForeColour(pen);
    DrawStationSection(rect, kBodyPlan, StationAt(60.0), 0, scale);
    RGBColour16 after;
    GetPortForeColour(&after);
    EXPECT_EQ(ColourRefOf(after), ColourRefOf(pen));
    EXPECT_EQ(Polylines(), 0);
    // Switched off, not even the midship station is drawn.
    DisplaySwitches().ShowStationSections = 0;
    DrawStationSections(rect, kBodyPlan, 0, scale);
    EXPECT_EQ(CountColour(PixelsOf(device), kStationColour), 0);
}

// The plane x = 0 cuts the midship section: drawn on both sides of the body plan where the
// station section lies, on one side in a split display and in the profile.
TEST_F(SectionDrawing, MidshipPlaneSectionLiesOnTheStationSection) {
    DisplaySwitches().ShowSections = 1;
    DisplaySwitches().ShowInclinedSections = 1;
    AddGridPlane(Point(0, 0, 0), Point(0, 1, 0), Point(0, 0, 1));
    ASSERT_EQ(PlaneCount(), 1);
    DrawStationSection(rect, kBodyPlan, StationAt(0.0), 0, scale);
    const platform::PixelImage station = PixelsOf(device);
    Erase();
    DrawPlanes(kBodyPlan);
    const platform::PixelImage plane = PixelsOf(device);
    // Each image reduced to its section's ink below the deck, where the closed station section
    // runs across.
    const int deck = static_cast<int>(std::lround(Row(0.0))) + 1;
    // Takes the image by value, so the caller's copy stays as it was. Both sections become 1 on 0,
    // which makes them comparable although their colours differ.
    const auto ink = [deck](platform::PixelImage image, std::uint32_t colour) {
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                std::uint32_t& p = image.pixels[static_cast<std::size_t>(y * image.width + x)];
                p = p == colour && y > deck ? 1u : 0u;
            }
        }
        return image;
    };
    // Two blank images would also compare equal, so the plane must have left ink first.
    ASSERT_GT(CountColour(plane, kPlaneColour), 0);
    EXPECT_TRUE(testsupport::EqualWithinDistance(ink(station, kStationColour),
                                                 ink(plane, kPlaneColour), 1));

    struct Case {
        const char* name;
        int kind;
        int split;
        int draws;
    };
    // The unsplit body plan draws the section and its mirror image. The split one keeps the right
    // half, as x = 0 counts as forward, and in the profile one curve serves for both sides.
    const Case cases[] = {{"body plan", 2, 0, 2}, {"split body plan", 2, 1, 1}, {"profile", 3, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Erase();
        // Drops the polylines recorded by the draws above and by the previous case.
        services.calls.clear();
        DisplaySwitches().SplitDisplaySwitch = c.split;
        DrawPlanes(c.kind);
        EXPECT_EQ(Polylines(), c.draws);
        if (c.kind == kBodyPlan) {
            EXPECT_GT(Right(kPlaneColour), 0);
            EXPECT_EQ(Left(kPlaneColour) > 0, c.draws == 2);
        }
    }
}

TEST_F(SectionDrawing, PlaneSectionsAreCutOnceUnlessTheDrawingIsAborted) {
    DisplaySwitches().ShowInclinedSections = 1;
    AddGridPlane(Point(0, 0, 0), Point(0, 1, 0), Point(0, 0, 1));
    // A reference, so each later check reads the flag as the latest draw left it.
    TSurface& s = *GetSurface(1);
    ASSERT_EQ(s.inclinedDirty, 1);
    BeginBusy(1);
    SetProgressAborted(1);
    DrawPlanes(kBodyPlan);
    EndBusy();
    // An aborted draw must leave the flag set; otherwise the next draw would take the missing
    // section for a finished one.
    EXPECT_EQ(s.inclinedDirty, 1);
    EXPECT_EQ(CountColour(PixelsOf(device), kPlaneColour), 0);

    DrawPlanes(kBodyPlan);
    EXPECT_EQ(s.inclinedDirty, 0);
    // The plane moves to x = 25, but the section stays the one cut at x = 0.
    SetPlanePoints(1, Point(25, 0, 0), Point(25, 1, 0), Point(25, 0, 1));
    Erase();
    DrawPlanes(kBodyPlan);
    // The kept section meets the deck at half-breadth 5, while a new cut at x = 25 would meet it
    // at 3.75. The plane section has no line across the deck, so ink at 3.75 would mean a new cut.
    EXPECT_TRUE(Near(kHalfBeam, 0.0, kPlaneColour));
    EXPECT_FALSE(Near(WigleyHalfBreadth(25.0, 0.0), 0.0, kPlaneColour));
}

} // namespace
