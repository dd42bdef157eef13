// Curves drawn in a view on an image port: nothing for one point, gaps and trimmed segments,
// the body-plan split joined at its crossing, pixels cached only in the current view, the
// porcupine's label at its smallest value; the pieces a curve is fitted in and the NURBS
// points an export receives, against the curve's own closed-form ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "foundation/display_units.h"
#include "foundation/value_text.h"
#include "framework/window_list.h"
#include "geometry/curve.h"
#include "geometry/spline_fit.h"
#include "platform/dc.h"
#include "render/curve_drawing.h"
#include "render/element_pens.h"
#include "tests/render/render_doubles.h"
#include "tests/support/pixels.h"
#include "trimming/trim_operations.h"

namespace {

using testsupport::CountColour;
using testsupport::PixelsOf;
constexpr std::uint32_t kRed = testsupport::Rgb(255, 0, 0);

struct P {
    double x, y, z;
};

// Builds the curve point by point through the geometry calls, so points are numbered from 1 in the
// order given. A refused append is reported with EXPECT, since the ASSERT macros can only return
// from a void function.
TCurve CurveOf(const std::vector<P>& points, int kind = curve_kind::constantY) {
    TCurve c;
    SetupCurve(c, 0, 1, 0, 0);
    c.kind = kind;
    for (const P& p : points) {
        TCurvePoint point;
        MakeCurvePoint(&point, p.x, p.y, p.z);
        EXPECT_EQ(AppendCurvePointValue(point, c), 1);
    }
    return c;
}

class CurveDrawing : public testing::Test {
protected:
    // Puts the shared state into a known form before every test: tables, switches, trimming mode,
    // current port and current view are all global, so TearDown has to undo what is set here.
    void SetUp() override {
        InitZeroPointModule();
        InitViewTables();
        DisplaySwitches() = TDisplaySwitches{};
        SetSurfaceTrimmingMode(1);
        // The three kinds share one origin, so the same arithmetic serves them all: with ten
        // pixels a metre, a profile point at x = 1, z = 1 lands on pixel (110, 70).
        for (int kind : {2, 3, 4}) {
            ViewTables().viewOrigin[kind] = IntPoint{100, 60};
        }
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        SetPortColours(RGBColour16{0xFFFF, 0, 0, 0, 0}, RGBColour16{});
        // No view is current unless a test chooses one, so drawing leaves the curve's cached
        // pixels alone by default.
        WindowList().SetCurrent(0);
    }
    void TearDown() override {
        SetSurfaceTrimmingMode(1);
        // The current-port pointer is cleared first, because the port is a member and is destroyed
        // with the fixture.
        SetCurrentPort(nullptr);
        port.EndDrawing();
        WindowList().SetCurrent(0);
        DisplaySwitches() = TDisplaySwitches{};
        InitZeroPointModule();
        InitViewTables();
    }
    // Takes the curve by non-const reference because drawing in the current view writes the view
    // stamp and pixel positions into it.
    void Draw(TCurve& c, int kind, int pass, int forward = 1, int split = 0) {
        DrawCurveInView(IntRect{0, 0, 200, 200}, kind, scale, pass, c, forward, split, 0);
    }
    void Clear() { port.EraseRect({0, 0, 200, 200}); }
    static platform::Point Pen() {
        platform::Point p;
        GetPenPosition(&p);
        return p;
    }

    RecordingRenderServices services;
    // Declared before the port that draws on it, so it is destroyed after the port.
    platform::ImageDevice device{200, 200};
    TGraphicsPort port;
    TViewScale scale{0.1, 0.1}; // ten pixels a metre
};

// Profile: pixel (100 + 10 x, 60 + 10 z).
TEST_F(CurveDrawing, OnePointDrawsNothingAndOpensNoPolyline) {
    TCurve c = CurveOf({{1.0, 0.0, 1.0}});
    // Parks the pen at a spot the curve does not touch, so a stray move would show as well as a
    // stray line.
    PortMoveTo(3, 4);
    Draw(c, 3, 1);
    EXPECT_TRUE(services.calls.empty());
    EXPECT_EQ(CountColour(PixelsOf(device), kRed), 0);
    EXPECT_EQ(Pen(), (platform::Point{3, 4}));
    TCurve two = CurveOf({{1.0, 0.0, 1.0}, {5.0, 0.0, 1.0}});
    Draw(two, 3, 1);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"begin polyline", "end polyline"}));
    // x = 1 to 5 maps to pixels 110 to 150 on row 70. The last pixel of a line is not painted and
    // the rectangle excludes its right edge, so 40 red pixels means the strip is filled
    // completely.
    EXPECT_EQ(CountColour(PixelsOf(device), {110, 70, 150, 71}, kRed), 40);
}

TEST_F(CurveDrawing, GapsAndTrimmedSegmentsAreSkipped) {
    struct Case {
        const char* name;
        int trimming;
        int element; // flag element changed on point 3
        bool on;
        int secondSegmentPixels;
    };
    const Case cases[] = {
        {"a trimmed segment with trimming on", 3, curve_flag::trimmed, true, 0},
        {"a trimmed segment with trimming off", 1, curve_flag::trimmed, true, 40},
        {"a gap", 1, curve_flag::segment, false, 0},
        {"an end outside the region", 1, curve_flag::inRegion, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        SetSurfaceTrimmingMode(c.trimming);
        TCurve curve = CurveOf({{0.0, 0.0, 1.0}, {4.0, 0.0, 1.0}, {8.0, 0.0, 1.0}});
        // The flags on a point describe the segment that arrives at it, so changing point 3
        // affects only the stretch from x = 4 to 8, pixels 140 to 179.
        SetCurvePointFlag(CurvePointAt(curve, 3), c.element, c.on);
        Draw(curve, 3, 1);
        const platform::PixelImage image = PixelsOf(device);
        EXPECT_EQ(CountColour(image, {100, 70, 140, 71}, kRed), 40);
        EXPECT_EQ(CountColour(image, {140, 70, 180, 71}, kRed), c.secondSegmentPixels);
        // This holds for skipped segments too: they must still move the pen, or whatever is drawn
        // next would start from the wrong place.
        EXPECT_EQ(Pen(), (platform::Point{180, 70})); // the pen ends at the last point
    }
}

TEST_F(CurveDrawing, BackwardStepsReadTheFlagsOfTheSegmentTheyDraw) {
    TCurve curve = CurveOf({{0.0, 0.0, 1.0}, {4.0, 0.0, 1.0}, {8.0, 0.0, 1.0}});
    SetCurvePointFlag(CurvePointAt(curve, 3), curve_flag::segment, false); // gap 2..3
    // With forward 0 the walk runs 3, 2, 1. The step from 3 to 2 must obey the flag on point 3,
    // the point it leaves; reading the flag of the point it reaches would draw across the gap.
    Draw(curve, 3, 1, 0);
    const platform::PixelImage image = PixelsOf(device);
    EXPECT_EQ(CountColour(image, {142, 70, 180, 71}, kRed), 0);
    EXPECT_EQ(CountColour(image, {100, 70, 141, 71}, kRed), 40); // 140 down to 101
    EXPECT_EQ(Pen(), (platform::Point{100, 70}));
}

// Body plan: pass 1 pixel (100 + 10 y, 60 + 10 z), pass 0 (100 - 10 y, 60 + 10 z). A
// diagonal from x = 5 to 15 crosses the split at x = 10 where y = 0 and z = 2.
TEST_F(CurveDrawing, TheSplitBodyPlanJoinsBothHalvesAtTheCrossing) {
    ZeroPointState().splitPosition = 10.001; // the split at x = 10
    DisplaySwitches().SplitDisplaySwitch = 1;
    TCurve curve = CurveOf({{5.0, -2.0, 1.0}, {15.0, 2.0, 3.0}}, curve_kind::diagonal);
    const platform::Point crossing{100, 80};
    // Pass 0 with the split draws the half from x = 5: y = -2, z = 1 gives (120, 70), running to
    // the crossing. Rows from 81 down belong to the other half and must stay empty.
    Draw(curve, 2, 0, 1, 1);
    EXPECT_EQ(Pen(), crossing); // a line ends short of its last pixel
    platform::PixelImage image = PixelsOf(device);
    EXPECT_GT(CountColour(image, {100, 78, 104, 81}, kRed), 0);
    EXPECT_EQ(image.At(120, 70), kRed); // from x = 5
    EXPECT_EQ(CountColour(image, {0, 81, 200, 200}, kRed), 0);
    Clear();
    Draw(curve, 2, 1, 1, 1);
    EXPECT_EQ(Pen(), (platform::Point{120, 90})); // to x = 15
    image = PixelsOf(device);
    // Pass 0 stops one pixel short of the crossing, and this half starts on it and paints it, so
    // the two halves meet without a hole.
    EXPECT_EQ(image.At(crossing.x, crossing.y), kRed);
    EXPECT_EQ(CountColour(image, {0, 0, 200, 80}, kRed), 0);
    Clear();
    Draw(curve, 2, 1, 1, 0); // no split asked: the whole diagonal
    // Unsplit, pass 1 also draws the part before the crossing: its start y = -2, z = 1 is now at
    // 100 - 20 = 80, row 70.
    EXPECT_EQ(PixelsOf(device).At(80, 70), kRed);
}

TEST_F(CurveDrawing, PixelsAreCachedOnlyInTheCurrentViewsKind) {
    TCurve curve = CurveOf({{1.0, 0.0, 1.0}, {5.0, 0.0, 2.0}});
    WindowList().SetCurrent(view_kind::profile);
    // Kind 4 is drawn while the profile, kind 3, is current, so the stamp and the positions must
    // keep their starting zeros.
    Draw(curve, 4, 1);
    EXPECT_EQ(curve.viewStamp, 0);
    EXPECT_EQ(CurveViewPosAAt(curve, 2).first, 0);
    Draw(curve, 3, 1);
    Draw(curve, 3, 0);
    EXPECT_EQ(curve.viewStamp, 3);
    EXPECT_EQ(CurveViewPosAAt(curve, 1).first, 110);
    EXPECT_EQ(CurveViewPosAAt(curve, 2).first, 150);
    EXPECT_EQ(CurveViewPosAAt(curve, 2).second, 80);
    EXPECT_EQ(CurveViewPosBAt(curve, 2).second, 80);
}

// Profile bristles: curve points at z = 8 (pixel row 140) with tips at z = 4 (row 100).
TEST_F(CurveDrawing, APorcupineIsLabelledAtItsSmallestValueBelowAHundred) {
    struct Case {
        const char* name;
        float w1, w2, w3;
        bool labelled;
    };
    const Case cases[] = {
        {"smallest 0.7", 5.0f, -0.7f, 3.0f, true},
        {"every value a hundred or more", 100.0f, 250.0f, 100.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        TCurve curve = CurveOf({{-5.0, 0.0, 8.0}, {0.0, 0.0, 8.0}, {5.0, 0.0, 8.0}});
        curve.withSecondary = 1;
        // The count stays at 3; the resize follows the setting of withSecondary and comes before
        // the first use of the secondary points.
        ASSERT_EQ(ResizeCurve(curve, 3), 1);
        const float w[] = {c.w1, c.w2, c.w3};
        for (int i = 1; i <= 3; ++i) {
            TCurvePoint tip;
            // Each tip keeps the x of its curve point, so the bristles are vertical in the
            // profile, at columns 50, 100 and 150.
            MakeCurvePoint(&tip, CurvePointAt(curve, i).x, 0.0, 4.0);
            tip.w = w[i - 1];
            CurveSecondaryAt(curve, i) = tip;
        }
        Draw(curve, 3, 1);
        const platform::PixelImage image = PixelsOf(device);
        // The bristle spans rows 100 to 140 in column 50.
        EXPECT_GT(CountColour(image, {50, 100, 51, 141}, kRed), 30); // the first bristle
        // The label of point 2 ends left of the pen after the outline, the first tip (50,
        // 100), its baseline 3 pixels above it.
        const int labelPixels = CountColour(image, {0, 0, 49, 98}, kRed);
        // Bristles begin at column 50 and the outline of the tips lies on row 100, so red inside
        // this rectangle can only come from the label.
        EXPECT_EQ(labelPixels > 0, c.labelled);
        if (c.labelled) {
            const std::string text =
                LengthToString(0.7, GetLengthUnit(), 3, true, true, false);
            EXPECT_NE(text.find("0.7"), std::string::npos);
            const int width = port.StringWidth(text); // the text starts at 50 - width
            // One pixel of slack is left before the computed start of the text; a longer label,
            // such as one with a minus sign, would spill into this area.
            EXPECT_EQ(CountColour(image, {0, 0, 50 - width - 1, 98}, kRed), 0);
            EXPECT_GT(CountColour(image, {50 - width, 80, 50, 98}, kRed), 0);
        }
        EXPECT_EQ(Pen(), (platform::Point{150, 140})); // back on the last point
    }
}

TEST_F(CurveDrawing, CornersAndGapsSplitACurveIntoFittedPieces) {
    std::vector<P> corner;
    for (int i = 0; i <= 10; ++i) {
        corner.push_back({7.0, 0.5 * i, 0.0});
    }
    const double c60 = std::cos(std::acos(-1.0) / 3.0);
    const double s60 = std::sin(std::acos(-1.0) / 3.0);
    // Starts at 1 because the corner (y = 5, z = 0) is already the last point of the first leg.
    // The second leg leaves it at 60 degrees.
    for (int i = 1; i <= 10; ++i) {
        corner.push_back({7.0, 5.0 + 0.5 * i * c60, 0.5 * i * s60});
    }
    std::vector<TSplineFit> fits(kMaxCurvePieces);
    // Starts at a value no call should return, so the checks show that the count is written.
    int count = -1;
    EXPECT_EQ(FitCurvePieces(CurveOf(corner, curve_kind::constantX), fits.data(), 32, &count), 1);
    EXPECT_EQ(count, 2);

    std::vector<P> runs;
    // Eleven runs of three points, each run 2 further along x.
    for (int r = 0; r < 11; ++r) {
        for (int i = 0; i < 3; ++i) {
            runs.push_back({2.0 * r + 0.5 * i, 0.2 * i, 1.0});
        }
    }
    TCurve gapped = CurveOf(runs, curve_kind::constantZ);
    for (int r = 1; r < 11; ++r) {
        // Point 3r + 1 is the first of a run, for example point 4 for r = 1, so the segment from
        // point 3 to 4 becomes a gap.
        SetCurvePointFlag(CurvePointAt(gapped, 3 * r + 1), curve_flag::segment, false);
    }
    EXPECT_EQ(FitCurvePieces(gapped, fits.data(), 32, &count), 1);
    // Eleven runs yield ten pieces, and the call still returns 1.
    EXPECT_EQ(count, 10);
    EXPECT_EQ(FitCurvePieces(CurveOf(corner, curve_kind::diagonal), fits.data(), 32, &count), 0);
    // A diagonal is not fitted at all, and the count of 10 left by the previous call is reset to
    // 0.
    EXPECT_EQ(count, 0);
    for (TSplineFit& fit : fits) {
        FreeSplineFit(fit);
    }
}

// A straight section at x = 7 from (y, z) = (0, 0) to (4, -2), zero point (1, 0.5, -1): the
// fitted ends are the curve's ends, at (6, -+0.5, -1) and (6, -+3.5, 1).
TEST_F(CurveDrawing, AnExactContourExportWritesNurbsPointsRelativeToTheZeroPoint) {
    SetZeroPoint(1.0, 0.5, -1.0);
    services.exportActive = 1;
    DisplaySwitches().ExactContourSwitch = 1;
    std::vector<P> line;
    for (int i = 0; i <= 8; ++i) {
        line.push_back({7.0, 0.5 * i, -0.25 * i});
    }
    for (int pass : {0, 1}) {
        SCOPED_TRACE(pass);
        services.calls.clear();
        TCurve section = CurveOf(line, curve_kind::constantX);
        Draw(section, 2, pass);
        // A begin, at least two points and an end; this also keeps the index of the last point
        // below within the list.
        ASSERT_GE(services.calls.size(), 4u);
        EXPECT_EQ(services.calls.front().rfind("begin nurbs", 0), 0u);
        // The zero point is subtracted, then z is negated, and y as well in pass 0. The far end
        // (7, 4, -2) becomes (6, 3.5, -1), written as (6, 3.5, 1) in pass 1 and (6, -3.5, 1) in
        // pass 0.
        const char* first = pass == 0 ? "nurbs point (6, 0.5, -1, 1)" : "nurbs point (6, -0.5, -1, 1)";
        const char* last = pass == 0 ? "nurbs point (6, -3.5, 1, 1)" : "nurbs point (6, 3.5, 1, 1)";
        EXPECT_EQ(services.calls[1], first);
        EXPECT_EQ(services.calls[services.calls.size() - 2], last);
        EXPECT_EQ(services.calls.back(), "end nurbs");
    }
    services.calls.clear();
    TCurve other = CurveOf(line, 11);
    Draw(other, 4, 1);
    EXPECT_TRUE(services.calls.empty()); // no constant coordinate to map back
    // The image is not erased during this test, so this covers the two section passes too: an
    // exact export paints nothing on the port.
    EXPECT_EQ(CountColour(PixelsOf(device), kRed), 0);
}

} // namespace
