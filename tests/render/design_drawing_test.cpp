// The design-drawing entry on an image port: nothing drawn without a design and the export
// flag off on every path, other kinds drawing nothing, the abort by Escape or a click, the
// order of the contour families in each pass (seen through the export layers they name), the
// rendered picture's sizing and the renderer-failure rule, and the Wigley hull's contours in
// the body plan, profile, plan and perspective at the pixels of its closed form
// y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2), in the families' default colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "framework/busy_state.h"
#include "framework/window_list.h"
#include "geometry/curve.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/dc.h"
#include "platform/input_queue.h"
#include "platform/keys.h"
#include "platform/state_probe.h"
#include "platform/window_probe.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/renderer.h"
#include "render/view_point.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"
#include "tests/foundation/function_clock.h"
#include "tests/framework/status_window.h"
#include "tests/render/render_doubles.h"
#include "tests/render/perspective_fit.h"
#include "tests/support/pixels.h"
#include "trimming/trim_operations.h"
#include "views/view_tool_state.h"

namespace {

using testsupport::CountColour;
using testsupport::PixelsOf;

// The canvas is 1200 by 800, and Draw puts the view's origin at its middle, so the centre of the
// view lands on pixel (600, 400) and every expected position below is counted from there.
constexpr int kWidth = 1200;
constexpr int kHeight = 800;
// Each family is recognised by counting pixels of its exact colour, so the checks depend on these
// four values being distinct and equal to what ResetElementColours leaves in place.
constexpr std::uint32_t kSectionColour = testsupport::Rgb(63, 255, 63);
constexpr std::uint32_t kButtockColour = testsupport::Rgb(255, 91, 255);
constexpr std::uint32_t kWaterlineColour = testsupport::Rgb(255, 127, 127);
constexpr std::uint32_t kDatumColour = testsupport::Rgb(255, 255, 0);

// Breadth falls off as a parabola both along the hull and down it. With x = 25 and z = 3.125 both
// ratios are 0.5, so the result is 5 * 0.75 * 0.75 = 2.8125; at the ends (x = ±50) and at the keel
// (z = 6.25) it is 0.
double WigleyHalfBreadth(double x, double z) {
    using namespace design_fixtures;
    const double a = 2.0 * x / kLength;
    const double b = z / kDraft;
    return kBeam / 2.0 * (1.0 - a * a) * (1.0 - b * b);
}

// Tests build a model, call Draw for a view kind and then judge the result in one of two ways: by
// the pixels left in the image device, or by the calls the recording services collected.
class DesignDrawing : public testing::Test {
protected:
    // The model, view tables, switches and current port are global and outlive a test, so they are
    // set to known defaults here and put back in TearDown.
    void SetUp() override {
        design_fixtures::ResetDesignModel();
        InitViewTables();
        ResetElementColours();
        DisplaySwitches() = TDisplaySwitches{};
        SetSurfaceTrimmingMode(1);
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        port.EraseRect({0, 0, kWidth, kHeight});
        WindowList().SetCurrent(0);
        InitViewTransform(0, &DesignViewTransform());
        SetCurrentTransform(&DesignViewTransform());
    }
    // The transform and port are withdrawn as current before the port is closed, so nothing global
    // still points at members of a fixture about to be destroyed.
    void TearDown() override {
        SetCurrentTransform(nullptr);
        SetViewTool(TViewTool::pick);
        DesignDrawingSettings() = TDesignDrawingSettings{};
        SetCurrentPort(nullptr);
        port.EndDrawing();
        DisplaySwitches() = TDisplaySwitches{};
        design_fixtures::ResetDesignModel();
        InitViewTables();
    }
    // The three flags make the next draw cut these families afresh. Diagonals are not flagged
    // here, so a test that adds one has to set diagonalsDirty itself.
    void BuildSample() {
        design_fixtures::BuildWigleyDesign();
        for (double x : {-25.0, 0.0, 25.0}) {
            AddStationIfRoom(x);
        }
        GetSurface(1)->sectionsDirty = 1;
        GetSurface(1)->buttocksDirty = 1;
        GetSurface(1)->waterlinesDirty = 1;
    }
    // Setting the origin on each call is what makes the pixel formulas of the tests hold. The
    // result is 1 for a pass that ran to its end, including one with nothing to draw, and 0 for an
    // aborted one.
    int Draw(int kind) {
        ViewTables().viewOrigin[kind] = IntPoint{kWidth / 2, kHeight / 2};
        return DrawDesignView(rect, kind);
    }
    // Pixels of the colour left and right of the centre column (2 px kept clear).
    std::pair<int, int> InkBesideCentre(std::uint32_t colour) const {
        // Right edges are exclusive, so the two rectangles cover columns 0 to 597 and 603 to 1199;
        // ink on the centre line at 600 counts for neither side.
        const platform::PixelImage image = PixelsOf(device);
        return {CountColour(image, {0, 0, kWidth / 2 - 2, kHeight}, colour),
                CountColour(image, {kWidth / 2 + 3, 0, kWidth, kHeight}, colour)};
    }
    // Every grid line named after its family and number ("S1", "B1", "W1", "D1").
    static void NameGridLines() {
        // Grid lines are numbered from 1, so the loops run up to and including the count.
        for (int i = 1; i <= StationCount(); ++i) {
            SetStationName(i, "S" + std::to_string(i));
        }
        for (int i = 1; i <= ButtockCount(); ++i) {
            SetButtockName(i, "B" + std::to_string(i));
        }
        for (int i = 1; i <= WaterlineCount(); ++i) {
            SetWaterlineName(i, "W" + std::to_string(i));
        }
        for (int i = 1; i <= DiagonalCount(); ++i) {
            SetDiagonalName(i, "D" + std::to_string(i));
        }
    }
    // The layers the contour families named while exporting, each run of one name kept once
    // (the grid's own layer and those of the surfaces' own lines left out).
    std::vector<std::string> Layers() const {
        const std::vector<std::string> others = {"layer Grid", "layer Parametrics",
                                                 "layer Features", "layer Edges",
                                                 "layer Stringers"};
        std::vector<std::string> layers;
        for (const std::string& call : services.calls) {
            // rfind with position 0 matches at the start of the string alone, which makes it a
            // prefix test. Calls for S1, S1, S2, S1 give S1, S2, S1: a layer that comes back after
            // another is listed again, so interleaved families would show up.
            if (call.rfind("layer ", 0) == 0 &&
                std::find(others.begin(), others.end(), call) == others.end() &&
                (layers.empty() || layers.back() != call)) {
                layers.push_back(call);
            }
        }
        return layers;
    }
    // The colour within one pixel of (x, y).
    bool Near(double x, double y, std::uint32_t colour) const {
        // A square of three by three pixels is searched, which absorbs the rounding of a curve
        // drawn as straight pieces. A check with Near therefore can't tell positions one pixel
        // apart.
        const platform::PixelImage image = PixelsOf(device);
        const int px = static_cast<int>(std::lround(x));
        const int py = static_cast<int>(std::lround(y));
        return CountColour(image, {px - 1, py - 1, px + 2, py + 2}, colour) > 0;
    }

    RecordingRenderServices services;
    platform::ImageDevice device{kWidth, kHeight};
    TGraphicsPort port;
    IntRect rect{0, 0, kWidth, kHeight};
};

TEST_F(DesignDrawing, NoDesignDrawsNothingAndLeavesTheExportFlagOff) {
    // With an export active the pass has cause to raise the export flag, so finding it at 0
    // afterwards covers the early way out as well.
    services.exportActive = 1;
    const platform::PixelImage before = PixelsOf(device);
    for (int kind : {1, 2, 3, 4}) {
        EXPECT_EQ(Draw(kind), 1);
        EXPECT_EQ(ExportDrawingFlag(), 0);
    }
    EXPECT_EQ(testsupport::DifferingPixels(before, PixelsOf(device)), 0);
}

TEST_F(DesignDrawing, KindsOutsideTheViewsDrawNothing) {
    BuildSample();
    DisplaySwitches().ShowSections = 1;
    DisplaySwitches().ShowButtocks = 1;
    DisplaySwitches().ShowWaterlines = 1;
    const platform::PixelImage before = PixelsOf(device);
    // These are the values just below and just above the four view kinds. The families are
    // switched on, so an unchanged picture can't be put down to having nothing to show.
    for (int kind : {0, 5}) {
        EXPECT_EQ(Draw(kind), 1);
        EXPECT_EQ(ExportDrawingFlag(), 0);
    }
    EXPECT_EQ(testsupport::DifferingPixels(before, PixelsOf(device)), 0);
}

TEST_F(DesignDrawing, BodyPlanSectionLiesOnTheClosedForm) {
    BuildSample();
    DisplaySwitches().ShowSections = 1;
    ViewTables().zoom[view_kind::bodyPlan] = 1.0;
    ASSERT_EQ(Draw(2), 1);
    const TViewScale s = ViewScale(rect, 2);
    // ViewScale is in design units per pixel, hence the divisions. The view is centred on half the
    // draught, so z = 3.125 falls on row 400, and since z grows downward a larger z is a lower
    // row.
    const double ox = kWidth / 2.0, oy = kHeight / 2.0, zc = design_fixtures::kDraft / 2.0;
    // At z = 0 the midship section has its full half breadth of 5, looked for on both sides of the
    // centre line; at the keel the two sides meet.
    EXPECT_TRUE(Near(ox + 5.0 / s.sx, oy + (0.0 - zc) / s.sy, kSectionColour));
    EXPECT_TRUE(Near(ox - 5.0 / s.sx, oy + (0.0 - zc) / s.sy, kSectionColour));
    EXPECT_TRUE(Near(ox, oy + (6.25 - zc) / s.sy, kSectionColour));
    // Halfway down the x = 0 section.
    const double y = WigleyHalfBreadth(0.0, 3.125);
    // The half breadth here is 5 * (1 - 0.25) = 3.75, on row oy because z equals the view centre.
    // The next check, half a unit further out, must find no ink, so a filled or smeared picture
    // would not pass.
    EXPECT_TRUE(Near(ox + y / s.sx, oy, kSectionColour));
    EXPECT_FALSE(Near(ox + (y + 0.5) / s.sx, oy, kSectionColour));
    EXPECT_EQ(GetSurface(1)->sectionsDirty, 0);
    EXPECT_EQ(ExportDrawingFlag(), 0);
}

TEST_F(DesignDrawing, ProfileButtockAndPlanWaterlinesOnTheClosedForm) {
    BuildSample();
    AddButtockIfRoom(2.5);
    AddWaterlineIfRoom(3.125);
    DisplaySwitches().ShowButtocks = 1;
    DisplaySwitches().ShowWaterlines = 1;
    DisplaySwitches().ShowDatumWaterline = 1;
    ASSERT_EQ(Draw(3), 1);
    TViewScale s = ViewScale(rect, 3);
    const double ox = kWidth / 2.0, oy = kHeight / 2.0, zc = design_fixtures::kDraft / 2.0;
    // y = 2.5 at x = 0: 1 - (z/T)^2 = 1/2.
    const double zb = design_fixtures::kDraft * std::sqrt(0.5);
    EXPECT_NEAR(zb, 4.419, 1e-3);
    EXPECT_TRUE(Near(ox, oy + (zb - zc) / s.sy, kButtockColour));

    // The port keeps what was drawn before, so the profile has to be wiped or its ink could
    // satisfy the plan's checks.
    port.EraseRect({0, 0, kWidth, kHeight});
    ASSERT_EQ(Draw(4), 1);
    // Scales belong to a view kind; the one read for the profile must not be reused for the plan.
    s = ViewScale(rect, 4);
    for (double x : {0.0, 25.0, -25.0}) {
        const double y = WigleyHalfBreadth(x, 3.125);
        // Either side of the centre line is accepted, so this pins the distance from it (3.75 at
        // midships, 2.8125 at x = ±25) but not the side.
        EXPECT_TRUE(Near(ox + x / s.sx, oy + y / s.sy, kWaterlineColour) ||
                    Near(ox + x / s.sx, oy - y / s.sy, kWaterlineColour))
            << "x " << x;
    }
    EXPECT_NEAR(WigleyHalfBreadth(25.0, 3.125), 2.8125, 1e-12);
    EXPECT_GT(CountColour(PixelsOf(device), kDatumColour), 0);
}

// Exporting, each family names its grid lines' layers: the families of each kind, in the
// pass's order, show as the order of the layers.
TEST_F(DesignDrawing, EachPassDrawsItsFamiliesInOrder) {
    BuildSample();
    AddButtockIfRoom(2.5);
    AddWaterlineIfRoom(3.125);
    AddDiagonalIfRoom(2.0, 45.0);
    // BuildSample leaves this flag alone, and without it the new diagonal would not be marked for
    // cutting.
    GetSurface(1)->diagonalsDirty = 1;
    NameGridLines();
    TDisplaySwitches& show = DisplaySwitches();
    show.ShowSections = show.ShowButtocks = show.ShowWaterlines = show.ShowDiagonals = 1;
    show.ShowDatumWaterline = show.ShowIntersections = 1;
    services.exportActive = 1;
    services.exportFormat = TExportFormat::dxf2D;
    const std::vector<std::string> sections = {"layer S1", "layer S2", "layer S3"};
    const std::string buttock = "layer B1";
    const std::string dwl = "layer DWL";
    const std::string waterline = "layer W1";
    const std::string diagonal = "layer D1";
    struct Case {
        int kind;
        std::vector<std::string> layers;
    };
    // The perspective is the one kind here that runs all the families; the lists below show which
    // of them each flat view leaves out although every switch is on.
    std::vector<std::string> perspective = sections;
    perspective.insert(perspective.end(),
                       {dwl, waterline, buttock, diagonal, "layer Intersections"});
    const Case cases[] = {
        {1, perspective},
        {2, {"layer S1", "layer S2", "layer S3", "layer Intersections"}},
        {3, {buttock, diagonal, "layer Intersections"}},
        {4, {dwl, waterline, diagonal, "layer Intersections"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The recorder keeps adding to its list, so it is emptied before each pass to let Layers
        // see that pass alone.
        services.calls.clear();
        EXPECT_EQ(Draw(c.kind), 1);
        EXPECT_EQ(Layers(), c.layers);
    }
    // Without surfaces shown no family runs, in either pass.
    DesignDrawingSettings().ShowSurfaces = 0;
    for (int kind : {1, 2, 3, 4}) {
        services.calls.clear();
        EXPECT_EQ(Draw(kind), 1);
        EXPECT_TRUE(Layers().empty()) << "kind " << kind;
    }
}

TEST_F(DesignDrawing, ExportedSectionsLandOnTheirStationsLayers) {
    BuildSample();
    NameGridLines();
    DisplaySwitches().ShowSections = 1;
    // Lines of the surface's edges would be exported on a layer that matches no station and would
    // fail the lookup below.
    DisplaySwitches().ShowEdges = 0;
    services.exportActive = 1;
    services.exportFormat = TExportFormat::dxf2D;
    ASSERT_EQ(Draw(2), 1);
    // Exported positions are measured from the zero point, so its x is taken off the station's
    // position before comparing.
    const double zx = GetZeroPoint().x;
    // A layer stays in force until the next one is named, so the walk remembers the last name and
    // assigns each following line to it.
    std::string layer;
    int lines = 0;
    for (const std::string& call : services.calls) {
        if (call.rfind("layer ", 0) == 0) {
            layer = call.substr(6);
            continue;
        }
        double along = 0, up = 0, across = 0;
        // Calls that don't scan into all three coordinates are not exported lines and are passed
        // over, as is anything drawn on the grid's layer.
        if (layer == "Grid" ||
            std::sscanf(call.c_str(), "export line (%lf, %lf, %lf)", &along, &up, &across) != 3) {
            continue;
        }
        ++lines;
        // Stations count from 1, which leaves 0 free to mean that no station has this name.
        int station = 0;
        for (int i = 1; i <= StationCount(); ++i) {
            if (GetStationName(i) == layer) {
                station = i;
            }
        }
        ASSERT_NE(station, 0) << "a line on layer '" << layer << "'";
        EXPECT_NEAR(along, StationPosition(station) - zx, 1e-3) << call;
    }
    // Without a lower bound an export with no lines would pass, since the loop would check
    // nothing. The bound is three stations, two sides and four pieces, so more than 24 lines.
    EXPECT_GT(lines, 3 * 2 * 4);
}

TEST_F(DesignDrawing, AWaterlineNotDrawnStillNamesItsLayer) {
    BuildSample();
    AddWaterlineIfRoom(3.125);
    NameGridLines();
    DisplaySwitches().ShowDatumWaterline = 1; // the waterlines themselves switched off
    services.exportActive = 1;
    services.exportFormat = TExportFormat::dxf2D;
    ASSERT_EQ(Draw(4), 1);
    const auto w1 = std::find(services.calls.begin(), services.calls.end(), "layer W1");
    ASSERT_NE(w1, services.calls.end());
    // A layer name followed directly by another name, or by the end of the list, has nothing drawn
    // on it. The test for the end comes first so that w1[1] is not read past the list.
    EXPECT_TRUE(w1 + 1 == services.calls.end() || w1[1].rfind("layer ", 0) == 0)
        << "nothing drawn on the layer of waterline 1";
    EXPECT_GT(std::count(services.calls.begin(), services.calls.end(), "begin polyline"), 0)
        << "the DWL is drawn";
}

TEST_F(DesignDrawing, FamiliesWithoutLinesClearTheirOutOfDateFlags) {
    // The design is built without BuildSample so that no stations are added: the families are
    // switched on and flagged but have no lines to cut.
    design_fixtures::BuildWigleyDesign();
    TSurface& s = *GetSurface(1);
    s.sectionsDirty = s.buttocksDirty = s.diagonalsDirty = 1;
    DisplaySwitches().ShowSections = DisplaySwitches().ShowButtocks = 1;
    DisplaySwitches().ShowDiagonals = 1;
    SetContoursChangedFlag();
    ASSERT_EQ(Draw(2), 1);
    EXPECT_EQ(ContoursChangedFlag(), 0) << "a family loop ran";
    // Two views are needed because no flat view runs all three families: the body plan handles
    // sections, the profile buttocks and diagonals. A flag left set would mark the surface as out
    // of date at every later draw.
    ASSERT_EQ(Draw(3), 1);
    EXPECT_EQ(s.sectionsDirty, 0);
    EXPECT_EQ(s.buttocksDirty, 0);
    EXPECT_EQ(s.diagonalsDirty, 0);
}

TEST_F(DesignDrawing, OnlyTheSectionsTheRuleShowsAreRecomputed) {
    BuildSample();
    // With the family switched off and the current section on, station 2 is the one line the
    // display rule lets through.
    DisplaySwitches().ShowSections = 0;
    DisplaySwitches().ShowCurrentSection = 1;
    SetCurrentStation(2);
    ASSERT_EQ(Draw(2), 1);
    const TSurface& s = *GetSurface(1);
    // A count of 0 means the curve was not cut at all. The out-of-date flag belongs to the whole
    // surface and is cleared even though just one of its three sections was computed.
    EXPECT_EQ(s.sections.At(1).count, 0);
    EXPECT_GT(s.sections.At(2).count, 2);
    EXPECT_EQ(s.sections.At(3).count, 0);
    EXPECT_EQ(s.sectionsDirty, 0);
}

TEST_F(DesignDrawing, TrimmingOffLeavesTheRebuildMarks) {
    BuildSample();
    TSurfaceTrim& trim = *GetSurface(1)->trim;
    // The mark must come back from each kind with the value set here, neither cleared nor altered,
    // so that it is still there for a later rebuild.
    trim.rebuild = 5;
    for (int kind : {1, 2, 3, 4}) {
        ASSERT_EQ(Draw(kind), 1);
        EXPECT_EQ(trim.rebuild, 5u);
    }
}

TEST_F(DesignDrawing, OnlyTheCurrentKindClearsTheContourMarks) {
    BuildSample();
    TCurve& section = SurfaceCurveSlot(GetSurface(1)->sections, 1);
    // The stamp is planted by hand on one contour. Drawing the profile must leave it while the
    // body plan is the current window, and reset it to 0 once the profile itself is current.
    section.viewStamp = 2;
    WindowList().SetCurrent(view_kind::bodyPlan);
    ASSERT_EQ(Draw(3), 1);
    EXPECT_EQ(section.viewStamp, 2);
    WindowList().SetCurrent(view_kind::profile);
    ASSERT_EQ(Draw(3), 1);
    EXPECT_EQ(section.viewStamp, 0);
}

TEST_F(DesignDrawing, TheTrimToolWithoutItsSurfaceChangesNothing) {
    BuildSample();
    DisplaySwitches().ShowButtocks = 1;
    AddButtockIfRoom(2.5);
    WindowList().SetCurrent(view_kind::profile);
    ASSERT_EQ(Draw(3), 1);
    // This picture, drawn with the ordinary tool, is the reference: the same view drawn again with
    // the trim tool but no surface being edited has to match it pixel for pixel.
    const platform::PixelImage plain = PixelsOf(device);
    port.EraseRect({0, 0, kWidth, kHeight});
    SetViewTool(TViewTool::trim);
    ASSERT_EQ(TrimEditSurface(), 0);
    // Cleared just before the draw and the click in the region, so a modified level above 0 could
    // come only from those two.
    ClearDesignModified();
    ASSERT_EQ(Draw(3), 1);
    ToggleTrimRegionAtPoint(kWidth / 2, kHeight / 2);
    EXPECT_EQ(testsupport::DifferingPixels(plain, PixelsOf(device)), 0);
    EXPECT_EQ(ModifiedLevel(), 0);
    EXPECT_EQ(ExportDrawingFlag(), 0);
}

TEST_F(DesignDrawing, TheSplitBodyPlanDrawsAftSectionsLeftAndForwardOnesRight) {
    struct Case {
        double x;
        bool left;
    };
    for (const Case c : {Case{-25.0, true}, Case{25.0, false}}) {
        SCOPED_TRACE(c.x);
        // The second case needs a fresh model; the station left by the first would put ink on the
        // left side too.
        design_fixtures::ResetDesignModel();
        design_fixtures::BuildWigleyDesign();
        AddStationIfRoom(c.x);
        DisplaySwitches().ShowSections = 1;
        DisplaySwitches().SplitDisplaySwitch = 1;
        ViewTables().zoom[view_kind::bodyPlan] = 1.0;
        // Both the display switch and the surface's own setting are turned on for the split.
        GetSurface(1)->splitDisplay = 1;
        GetSurface(1)->sectionsDirty = 1;
        ZeroPointState().splitPosition = 0.0;
        port.EraseRect({0, 0, kWidth, kHeight});
        ASSERT_EQ(Draw(2), 1);
        const auto [left, right] = InkBesideCentre(kSectionColour);
        // Comparing for equality checks both halves at once: ink on the expected side and none on
        // the other.
        EXPECT_EQ(left > 0, c.left);
        EXPECT_EQ(right > 0, !c.left);
    }
}

// The kernel's printing switch answers 1 only inside a drawing on a printing port.
TEST_F(DesignDrawing, PrintingIsActiveOnlyWhileDrawingOnAPrinter) {
    // The printing state can't be observed from outside a draw, so the probe samples it whenever
    // the drawing asks whether it works to scale. Answering 0 keeps the drawing on the ordinary
    // path.
    struct TPrintingProbe : RecordingRenderServices {
        int WorldDrawingActive() override {
            seen.push_back(DesignViewPrinting());
            return 0;
        }
        std::vector<int> seen;
    } probe;
    BuildSample();
    ASSERT_EQ(Draw(3), 1);
    SetPrintingFlag(true);
    ASSERT_EQ(Draw(3), 1);
    SetPrintingFlag(false);
    // This has to be fatal, since front and back on an empty list are undefined. The first sample
    // comes from the screen draw and the last from the printing one.
    ASSERT_GE(probe.seen.size(), 2u);
    EXPECT_EQ(probe.seen.front(), 0);
    EXPECT_EQ(probe.seen.back(), 1);
    EXPECT_EQ(DesignViewPrinting(), 0);
}

// A kind-0 pass (the body plan's panels) draws the whole display and puts HalfDisplay back.
TEST_F(DesignDrawing, AKindZeroPassLeavesHalfDisplayAsItWas) {
    BuildSample();
    DesignDrawingSettings().HalfDisplay = 1;
    // DrawOrthographicView is called directly because DrawDesignView draws nothing for kind 0.
    DrawOrthographicView(rect, 0);
    EXPECT_EQ(DesignDrawingSettings().HalfDisplay, 1);
}

// On screen the perspective fits the hull to the view (its home view); printing keeps the
// plain projection at the view's zoom. The datum waterline's ends lie at their projections.
TEST_F(DesignDrawing, PerspectiveBowLiesAtItsProjectedPixel) {
    BuildSample();
    DisplaySwitches().ShowWaterlines = DisplaySwitches().ShowDatumWaterline = 1;
    ViewTables().roll = 12;
    ViewTables().pitch = -10;
    ViewTables().yaw = 40;
    ViewTables().zoom[view_kind::perspective] = 0.8;
    // The camera works out the expected pixels independently, so its angles must be the same as
    // the roll, pitch and yaw put into the view tables above.
    const testsupport::TPerspectiveCamera camera{ViewCentre(), DesignSize(), 12, -10, 40};
    const IntPoint middle{kWidth / 2, kHeight / 2};
    for (const bool printing : {false, true}) {
        SCOPED_TRACE(printing ? "printing" : "on screen");
        port.EraseRect({0, 0, kWidth, kHeight});
        SetPrintingFlag(printing);
        ASSERT_EQ(Draw(1), 1);
        // The flag is dropped right after the draw, while the projection that draw set up stays in
        // force and is what the checks below read.
        SetPrintingFlag(false);
        const testsupport::TPerspectiveMapping view =
            printing ? testsupport::PlainPerspective(kWidth, 0.8, middle)
                     : testsupport::FittedPerspective(camera, design_fixtures::WigleyHullPoints(),
                                                      rect, middle, 0.8, middle);
        // At x = ±50 the hull's breadth is 0, so the datum waterline's ends lie on the centre line
        // and y can be given as 0.
        for (double x : {50.0, -50.0}) {
            SCOPED_TRACE(x);
            double px = 0.0;
            double py = 0.0;
            view.Place(camera, Point3D{x, 0.0, 0.0}, &px, &py);
            double h = 0.0;
            double v = 0.0;
            ProjectPoint3DExact(0.0, 0.0, x, &h, &v); // the drawing's axes (y, z, x)
            EXPECT_NEAR(h, px, 1e-6);
            EXPECT_NEAR(v, py, 1e-6);
            if (!printing) { // a printer's pens are not the screen's colours
                EXPECT_TRUE(Near(px, py, kDatumColour)) << px << ", " << py;
            }
        }

        // The stored inverse is multiplied by the matrix the drawing used, row by column with 16
        // numbers held row after row. Anything but the identity would mean that the two no longer
        // belong to the same view.
        double drawing[16];
        GetTransformMatrix(drawing);
        const TViewMatrix& inverse = InverseViewMatrix();
        for (int r = 0; r < 4; ++r) {
            for (int k = 0; k < 4; ++k) {
                double sum = 0.0;
                for (int j = 0; j < 4; ++j) {
                    sum += inverse.m[r][j] * drawing[j * 4 + k];
                }
                EXPECT_NEAR(sum, r == k ? 1.0 : 0.0, 1e-12) << r << ", " << k;
            }
        }
        // One pixel is one unit at the picture plane.
        EXPECT_NEAR(PicturePlaneDepth(), camera.Eye() - std::round(view.Scale()), 1e-9);
    }
}

// Sizing: a symmetrical surface counted on both sides, a strip of n points 2n vertices and
// n - 1 quads, the mesh rectangle of the flagged points widened by a cell on each side.
TEST_F(DesignDrawing, RenderedPictureSizeCountsStripsAndCoveredCells) {
    design_fixtures::BuildWigleyDesign();
    AddStationIfRoom(0.0);
    TSurface& s = *GetSurface(1);
    ASSERT_EQ(s.symmetrical, 1);
    for (int e = 0; e <= 3; ++e) {
        // With these switched off the edges add no strips, so the expected totals hold one strip,
        // that of the section set to 5 points below.
        SurfaceCurveSlotAtPosition(s.edges, e).withSecondary = 0;
    }
    SetupCurve(SurfaceCurveSlot(s.sections, 1), 5, 0, 1, 0);
    const int n = SurfaceMeshResolution();
    // A mesh of n cells has n + 1 points each way, so the loops include n. Each point is written,
    // flagged or not, so no earlier flag survives.
    for (int r = 0; r <= n; ++r) {
        for (int k = 0; k <= n; ++k) {
            const bool inside = r >= 3 && r <= 5 && k >= 10 && k <= 20;
            SetCurvePointFlag(MeshPoint(s, r, k), curve_flag::inRegion, inside);
        }
    }
    // Rows 3 to 5 widen to 2 to 6, which is 4 cells, and columns 10 to 20 widen to 9 to 21, which
    // is 12. One side then has 10 + 6 * 5 * 13 = 400 vertices and 4 + 3 * 4 * 12 = 148 quads; both
    // sides make 800 and 296.
    const int rows = (5 + 1) - (3 - 1), columns = (20 + 1) - (10 - 1);
    const int v = 2 * (2 * 5 + 6 * (rows + 1) * (columns + 1));
    const int q = 2 * (4 + 3 * rows * columns);
    // Indexed by surface number from 1, hence the extra element; the rectangle of the single
    // surface is in rects[1].
    static TMeshIndexRect rects[kMaxSurfaces + 1];
    int vertices = 0, quads = 0;
    SizeRenderedPicture(&vertices, &quads, rects);
    EXPECT_EQ(vertices, v);
    EXPECT_EQ(quads, q);
    EXPECT_EQ(rects[1].firstRow, 2);
    EXPECT_EQ(rects[1].lastColumn, 21);

    // Half display counts one side, so 400 vertices and 148 quads. The setting stays on for the
    // single-row case below, which is why that one expects 10 and 4 and not twice as many.
    DesignDrawingSettings().HalfDisplay = 1;
    SizeRenderedPicture(&vertices, &quads, rects);
    EXPECT_EQ(vertices, v / 2);
    EXPECT_EQ(quads, q / 2);

    // Flagged points in a single row give no cells, only the strips.
    for (int k = 0; k <= n; ++k) {
        for (int r = 0; r <= n; ++r) {
            SetCurvePointFlag(MeshPoint(s, r, k), curve_flag::inRegion, r == 4);
        }
    }
    SizeRenderedPicture(&vertices, &quads, rects);
    EXPECT_EQ(vertices, 10);
    EXPECT_EQ(quads, 4);
}

TEST_F(DesignDrawing, WithoutARendererTheViewFallsBackToTheWireframe) {
    BuildSample();
    TRecordingDesignServices design;
    DisplaySwitches().HiddenSurfaceElimination = 1;
    // The renderer's memory runs out: its message, then the wireframe next time.
    TDynArray<TRendererVertex>::FailNextAllocation();
    platform::QueueMessageAnswer(1);
    // Running out of memory is not an abort, so the result is still 1. The switch for hidden
    // surfaces goes off and one invalidation is recorded, so the next paint takes the wireframe
    // path.
    EXPECT_EQ(Draw(1), 1);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_NE(platform::LastModalText().find("Not enough memory for hidden lines display"),
              std::string::npos);
    EXPECT_EQ(DisplaySwitches().HiddenSurfaceElimination, 0);
    EXPECT_EQ(design.invalidated, std::vector<int>{-1});
    EXPECT_EQ(SurfaceSettings().curvatureShadingOn, 0);
}

// The busy clock moves on 50 ms at every reading; at reading gPostAt the input of gPost is
// posted, as a key press or click arrives while the drawing runs.
std::uint32_t gClockMs = 0;
int gReadings = 0;
int gPostAt = -1;
std::function<void()> gPost;
std::uint32_t AdvancingClock() {
    // Equality with a counter that keeps rising fires the input once. A gPostAt of -1 is never
    // reached, because readings count up from 0.
    if (++gReadings == gPostAt && gPost) {
        gPost();
    }
    gClockMs += 50;
    return gClockMs;
}

// Aborting needs a draw long enough to read the clock several times, so this fixture uses six
// patches, a fine mesh and all the line families, together with a real window for the input to
// arrive at.
class DesignDrawingAbort : public DesignDrawing {
protected:
    void SetUp() override {
        DesignDrawing::SetUp();
        testsupport::UseClock(&AdvancingClock);
        // Create can fail fatally inside its own function, which would not stop this one; the
        // wrapper ends SetUp in that case.
        ASSERT_NO_FATAL_FAILURE(window.Create(""));
        SetSurfacePrecision(3);
        ASSERT_EQ(SurfaceMeshResolution(), 64);
        design_fixtures::BuildWigleySixPatchDesign();
        // Steps of 10 from -45 are exact in a double, so 45 is reached and ten stations result.
        for (double x = -45.0; x <= 45.0; x += 10.0) {
            AddStationIfRoom(x);
        }
        AddButtockIfRoom(2.5);
        AddWaterlineIfRoom(3.125);
        AddDiagonalIfRoom(2.0, 45.0);
        TDisplaySwitches& show = DisplaySwitches();
        show.ShowSections = show.ShowButtocks = show.ShowWaterlines = show.ShowDiagonals = 1;
        show.ShowDatumWaterline = 1;
        WindowList().SetCurrent(view_kind::perspective);
    }
    void TearDown() override {
        // The order matters: the callback goes first so that later clock readings post nothing,
        // leftover input is drained while the window still exists, and the base fixture is torn
        // down last.
        gPost = nullptr;
        ResetBusyState();
        platform::ProcessPendingEvents();
        platform::ClearKeysForTest();
        window.Destroy();
        testsupport::UseClock(nullptr);
        SetSurfacePrecision(1);
        DesignDrawing::TearDown();
    }
    // The input arrives a few clock readings into the next drawing.
    static void PostDuringDraw(std::function<void()> post) {
        // Restarting the count arms the input for the fifth reading from now. Later draws carry on
        // counting past 5, so they run undisturbed until this is called again.
        gReadings = 0;
        gPostAt = 5;
        gPost = std::move(post);
    }
    // Some family of some patch still waits for its cut.
    static bool AnyFamilyLeftOutOfDate() {
        for (int i = 1; i <= SurfaceCount(); ++i) {
            const TSurface& s = *GetSurface(i);
            if (s.sectionsDirty + s.buttocksDirty + s.waterlinesDirty + s.diagonalsDirty != 0) {
                return true;
            }
        }
        return false;
    }
    TStatusWindow window;
};

TEST_F(DesignDrawingAbort, EscapeDuringALongDrawAbortsIt) {
    PostDuringDraw([] { platform::PostKeyEvent(platform::kKeyEscape, true); });
    EXPECT_EQ(Draw(1), 0);
    // The abort leaves the families not yet reached flagged as out of date, which is how the next
    // draw knows what remains. The second call gets no input, finishes with 1 and clears them.
    EXPECT_TRUE(AnyFamilyLeftOutOfDate());
    EXPECT_EQ(ExportDrawingFlag(), 0);
    // The abort must not stay in force after the drawing returns, or the following draw would stop
    // as well.
    EXPECT_FALSE(ProgressAborted());
    EXPECT_EQ(Draw(1), 1);
    EXPECT_FALSE(AnyFamilyLeftOutOfDate());
}

TEST_F(DesignDrawingAbort, AClickAbortsOnlyOnScreen) {
    const auto click = [this] {
        platform::PostMouseEvent(window.target, platform::ProbeMouse::kClick,
                                 platform::ProbeButton::kLeft, 5, 5);
    };
    services.worldDrawing = 1;
    PostDuringDraw(click);
    EXPECT_EQ(Draw(3), 1) << "printing to scale: only Escape aborts";
    // The click that was ignored is still waiting in the queue; it is taken out here so that the
    // next draw meets just the one posted for it.
    platform::ProcessPendingEvents();
    services.worldDrawing = 0;
    PostDuringDraw(click);
    EXPECT_EQ(Draw(3), 0);
    platform::ProcessPendingEvents();
    // With the queue drained and no new input armed, the same view now runs to its end.
    EXPECT_EQ(Draw(3), 1);
}

} // namespace
