// The cross-hair dragged by posted mouse input in a test view: where a press starts a drag,
// the mark held on the read-out curve and inside the plot, the curve pick, the read-out
// cursors as the windowing system gets them, and the pixels the drag leaves behind.
#include "graphs/graph_tracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "drawing/graphics_port.h"
#include "graphs/axis_scales.h"
#include "graphs/cross_hair.h"
#include "graphs/curve_drawing.h"
#include "graphs/graph.h"
#include "graphs/graph_plot.h"
#include "platform/cursor.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/graphs/synthetic_sources.h"
#include "tests/support/pixels.h"
#include "tests/support/press_view.h"

namespace {

using platform::ProbeButton;
using platform::ProbeMouse;

// Far from the real tick count, so that posted input is never merged with timer messages.
constexpr std::uint32_t kBaseTime = 3000000000u;

// A 400 x 300 view inside a larger window (so points beyond it still arrive), a graph filling it.
// Curve 1 runs y = 2x over 0..10, curve 2 is y = 15, curve 3 (hidden) y = 5; axes fixed to 0..10,
// 0..20.
class GraphTrackerTest : public testing::Test {
protected:
    // The paint handler goes in before any graph exists, so it tests for null: a paint that
    // arrives before Make has nothing to plot. Once Make has run, any repaint during a test
    // redraws the graph through the same Plot the tests call.
    void SetUp() override {
        frame = testsupport::CreatePressViewFrame("Graph", {100, 100, 700, 600}, {50, 50, 450, 350},
                                                  &view);
        port = std::make_unique<TGraphicsPort>(&view->Surface());
        testsupport::PaintHandler() = [this] {
            if (graph != nullptr) {
                Plot();
            }
        };
    }
    // The order matters. The handlers capture this fixture and go first, so no late paint or press
    // can reach a graph being disposed. The graph was made on the port and the port on the view's
    // surface, so they are released in that order, ahead of the window.
    void TearDown() override {
        testsupport::PressHandler() = nullptr;
        testsupport::PaintHandler() = nullptr;
        DisposeGraph(&graph);
        port.reset();
        platform::DestroyWindow(frame);
    }
    // Builds the graph on the two-point curves of source. A polar graph gets no horizontal range
    // or ticks, because there the horizontal read-out is an angle.
    void Make(int kind, double readout) {
        graph = NewGraph(port.get(), 0, 0, 400, 300, kind, &source);
        for (int i = 1; i <= 3; ++i) {
            AddGraphCurve(2, 1, 1, "c" + std::to_string(i), graph);
            SetGraphCurveType(1, i, graph);
        }
        SetGraphCurveVisible(0, 3, graph);
        SetGraphYRange(1, 0, 0, 20, graph);
        SetGraphYTicks(1, 0, 5, 5, graph);
        if (kind != kGraphPolar) {
            SetGraphXRange(1, 0, 0, 10, graph);
            SetGraphXTicks(1, 0, 1, 1, graph);
        }
        // Both coordinates get the same number because the kind decides which one leads. With 5.0
        // a Cartesian graph reads x = 5 and curve 1 gives y = 10; with 10.0 a graph along y reads
        // y = 10 and curve 1 gives x = 5. Both put the mark at mid-plot.
        graph->readoutX = readout;
        graph->readoutY = readout;
        Plot();
        // Drains what building the graph left in the queue, so that the test's own input starts
        // from a settled view.
        platform::ProcessPendingEvents();
    }
    void Plot() {
        // The guard lasts for this one call, so drawing has ended by the time a caller reads
        // pixels.
        const TPortGuard guard(port.get(), nullptr, PortGuardMode::kBeginDrawing);
        PlotGraph(graph);
    }
    void Post(ProbeMouse action, int x, int y) {
        // Each event is 100 later than the one before, which keeps posted input in order. The
        // first carries 3000000100, which fits an unsigned 32-bit count but not a signed one.
        time += 100;
        ASSERT_TRUE(platform::PostMouseEvent(view, action, ProbeButton::kLeft, x, y, time));
    }
    // A press at (x, y) handled by run (GraphMouseDown unless given), then the input posted.
    void Press(int x, int y, const std::function<void()>& input,
               std::function<void(int, int)> run = nullptr) {
        if (!run) {
            run = [this](int px, int py) { GraphMouseDown(px, py, graph); };
        }
        // The handler is installed before the press is posted, and the press and all further input
        // are queued before any event is dispatched. A drag started by the handler therefore finds
        // its moves and release waiting.
        testsupport::PressHandler() = std::move(run);
        Post(ProbeMouse::kPress, x, y);
        input();
        platform::ProcessPendingEvents();
        // A null handler is the sign that the press was delivered; one still in place would mean
        // that the test exercised nothing.
        EXPECT_EQ(testsupport::PressHandler(), nullptr) << "the press never came";
        platform::ProcessPendingEvents();
    }
    // The release repeats the move's point, so the drag ends exactly where the move took it.
    void DragTo(int x, int y, int toX, int toY) {
        Press(x, y, [&] {
            Post(ProbeMouse::kMove, toX, toY);
            Post(ProbeMouse::kRelease, toX, toY);
        });
    }
    // The view's pixels inside the plot rectangle.
    platform::PixelImage PlotPixels() const {
        const IntRect& plot = graph->plotRect;
        const platform::PixelImage all = testsupport::PixelsOf(view->Surface().Device());
        platform::PixelImage part;
        part.width = plot.right - plot.left;
        part.height = plot.bottom - plot.top;
        // The rectangle's right and bottom edges are exclusive. The image is stored row by row: in
        // one 400 wide, pixel (10, 2) is at 2 * 400 + 10 = 810.
        for (int y = plot.top; y < plot.bottom; ++y) {
            for (int x = plot.left; x < plot.right; ++x) {
                part.pixels.push_back(all.pixels[std::size_t(y) * all.width + x]);
            }
        }
        return part;
    }
    std::string Shape() const { return platform::WindowCursorOf(view->Surface().Cursor()).shape; }
    // The pixel row of value y, from the plot's own extent.
    int RowOf(double y) const {
        const IntRect& p = graph->plotRect;
        // Rows grow downwards, so the scaled height is rounded and then taken from the bottom. In
        // a plot 250 high, y = 15 is 187.5 pixels up, rounded to 188. The 20 is the range set in
        // Make, and y = 0 gives the bottom edge itself, one row below the last plot row.
        return p.bottom - static_cast<int>(std::lround(y / 20.0 * (p.bottom - p.top)));
    }
    double ValueAtColumn(int x) const {
        const IntRect& p = graph->plotRect;
        // The unrounded inverse for columns, over the 0..10 range of Make. The last column, right
        // - 1, stays just short of 10: in a plot 300 wide it is 10 * 299 / 300, about 9.967.
        return 10.0 * (x - p.left) / (p.right - p.left);
    }

    platform::Window* frame = nullptr;
    platform::Window* view = nullptr;
    std::unique_ptr<TGraphicsPort> port;
    TListSource source{{{{0, 0}, {10, 20}}, {{0, 15}, {10, 15}}, {{0, 5}, {10, 5}}}};
    TGraph* graph = nullptr;
    std::uint32_t time = kBaseTime;
};

TEST_F(GraphTrackerTest, PressNearTheCrossHairOrAVisibleCurveStartsADrag) {
    Make(kGraphCartesian, 5.0);
    const int cx = graph->crossX;
    const int far = RowOf(1.0); // no curve within 4 pixels in the plot's middle columns
    // Four pixels to the side is just out of the cross-hair's reach, so a press here can start a
    // drag only by being on curve 1, whose row at that column comes from y = 2x.
    const int onCurve1 = RowOf(2.0 * ValueAtColumn(cx + 4));
    const struct {
        const char* name;
        int x, y;
        bool starts;
        int curve;
    } cases[] = {
        {"3 pixels off the line", cx + 3, far, true, 1},
        {"4 pixels off, no curve near", cx + 4, far, false, 1},
        {"4 pixels off, on curve 1", cx + 4, onCurve1, true, 1},
        {"near curve 2", cx + 40, RowOf(15.0), true, 2},
        {"near the hidden curve only", cx + 40, RowOf(5.0), false, 1},
        {"outside the plot", cx, graph->plotRect.bottom + 2, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have moved the mark and picked another curve. Both are put back, and
        // Plot works out crossX again from readoutX; the assertion stops the test if that did not
        // return the mark to its start.
        graph->readoutCurve = 1;
        graph->readoutX = 5.0;
        Plot();
        ASSERT_EQ(graph->crossX, cx);
        const int before = cx;
        DragTo(c.x, c.y, c.x + 20, c.y);
        EXPECT_EQ(graph->crossX != before, c.starts);
        EXPECT_EQ(graph->readoutCurve, c.curve);
        if (c.starts) {
            // The mark goes to the pointer's column and keeps no offset from the press: pressed at
            // cx + 3 and dragged by 20, it ends at cx + 23, not cx + 20.
            EXPECT_EQ(graph->crossX, c.x + 20);
        }
        // Holds for refused presses as well as for finished drags: neither may leave the mouse
        // captured.
        EXPECT_EQ(platform::CaptureWindow(), nullptr);
    }
}

TEST_F(GraphTrackerTest, TheMarkStaysOnTheCurveAndInsideThePlot) {
    Make(kGraphCartesian, 5.0);
    const IntRect plot = graph->plotRect;
    const struct {
        const char* name;
        int toX, toY;
        // The column where the mark must end. The pointer may leave the plot but the mark is held
        // between left and right - 1, the last column inside the exclusive right edge.
        int column;
    } cases[] = {
        {"inside", plot.left + 100, plot.top + 5, plot.left + 100},
        {"beyond the right edge", plot.right + 60, plot.bottom + 30, plot.right - 1},
        {"beyond the left edge", plot.left - 60, plot.top, plot.left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each drag starts from where the previous case left the mark, so the cases depend on
        // their order. The row dragged to has no effect, since the mark's height comes from the
        // curve.
        DragTo(graph->crossX, graph->crossY, c.toX, c.toY);
        EXPECT_EQ(graph->crossX, c.column);
        const double x = ValueAtColumn(c.column);
        EXPECT_NEAR(graph->readoutX, x, 1e-9);
        EXPECT_NEAR(graph->readoutY, 2.0 * x, 1e-9); // on y = 2x
        EXPECT_EQ(graph->crossY, RowOf(2.0 * x));
    }
}

TEST_F(GraphTrackerTest, KindOneFollowsTheVerticalValue) {
    Make(kGraphAlongY, 10.0);
    const IntRect plot = graph->plotRect;
    const int row = plot.top + 50;
    // The 70 pixels sideways must count for nothing: in this kind the pointer's row gives y, and x
    // is read off the curve.
    DragTo(graph->crossX, graph->crossY, graph->crossX + 70, row);
    EXPECT_EQ(graph->crossY, row);
    // In a plot 250 high, a row 50 below the top is y = 20 * 200 / 250 = 16, so x = 8 on y = 2x
    // and the mark stands at 0.8 of the plot's width. That is why y / 20 also serves as the
    // horizontal fraction below.
    const double y = 20.0 * (plot.bottom - row) / (plot.bottom - plot.top);
    EXPECT_NEAR(graph->readoutY, y, 1e-9);
    EXPECT_NEAR(graph->readoutX, y / 2.0, 1e-9);
    EXPECT_EQ(graph->crossX,
              plot.left + static_cast<int>(std::lround(y / 20.0 * (plot.right - plot.left))));
}

// Taking the cross-hair off after a drag leaves the plot as it was drawn without one.
TEST_F(GraphTrackerTest, ADragLeavesNoTrail) {
    Make(kGraphCartesian, 5.0);
    const IntRect p = graph->plotRect;
    {
        const TPortGuard guard(port.get(), nullptr, PortGuardMode::kBeginDrawing);
        // Make has already plotted the cross-hair, and it is drawn by inversion, so drawing it a
        // second time removes it and leaves the bare plot as the reference.
        DrawCrossHair(graph);
    }
    const platform::PixelImage clean = PlotPixels();
    {
        const TPortGuard guard(port.get(), nullptr, PortGuardMode::kBeginDrawing);
        DrawTrackerMark(graph);
    }
    // Shows that the mark does change pixels. Without this, the comparison at the end would also
    // pass if nothing were ever drawn.
    EXPECT_GT(testsupport::DifferingPixels(clean, PlotPixels()), 0);
    Press(graph->crossX, graph->crossY, [&] {
        // The offsets are worked out while posting, before the drag begins, so all three count
        // from the starting column. Row 0 does no harm, because the mark's height follows the
        // curve.
        Post(ProbeMouse::kMove, graph->crossX + 40, 0);
        Post(ProbeMouse::kMove, graph->crossX - 70, 0);
        Post(ProbeMouse::kRelease, graph->crossX - 90, 0);
    });
    EXPECT_NE(graph->crossX, (p.left + p.right) / 2);
    {
        const TPortGuard guard(port.get(), nullptr, PortGuardMode::kBeginDrawing);
        // Removes the mark at its final place. A line left behind at any stop of the drag, or
        // removed at the wrong column, would show up as differing pixels.
        DrawCrossHair(graph);
    }
    EXPECT_EQ(testsupport::DifferingPixels(clean, PlotPixels()), 0);
}

// A read-out curve of one point has no cross-hair on the screen: the drag inverts nothing.
TEST_F(GraphTrackerTest, WithoutACrossHairShownTheDragDrawsNoLine) {
    Make(kGraphCartesian, 5.0);
    SetGraphCurvePointCount(1, 1, graph);
    Plot();
    platform::ProcessPendingEvents();
    const platform::PixelImage before = PlotPixels();
    const int x = graph->crossX;
    Press(x, graph->crossY, [&] {
        Post(ProbeMouse::kMove, x + 40, 0);
        Post(ProbeMouse::kMove, x + 60, 0);
        Post(ProbeMouse::kRelease, x + 60, 0);
    });
    // The drag is still followed: the read-out position moves to the pointer although no line is
    // shown for it.
    EXPECT_EQ(graph->crossX, x + 60);
    EXPECT_EQ(testsupport::DifferingPixels(before, PlotPixels()), 0);
}

TEST_F(GraphTrackerTest, ACurveIndexAboveTheCountComesBackOnTheFirstDrag) {
    Make(kGraphCartesian, 5.0);
    graph->readoutCurve = 7; // curves were deleted
    Plot();
    DragTo(graph->crossX, graph->crossY, graph->crossX + 30, 0);
    // An index of 7 among three curves is brought down to the last one, even though curve 3 is
    // hidden.
    EXPECT_EQ(graph->readoutCurve, 3);
}

TEST_F(GraphTrackerTest, NoDragWithTheReadoutHiddenOrInTheCornerBox) {
    Make(kGraphCartesian, 5.0);
    const int before = graph->crossX;
    SetGraphReadoutShown(0, graph);
    DragTo(before, graph->crossY, before + 30, graph->crossY);
    EXPECT_EQ(graph->crossX, before);

    // The box is 14 pixels square and ends 2 pixels short of the view's right and bottom edges:
    // 400 - 2 = 398 and 398 - 14 = 384, likewise 298 and 284. Its right and bottom are exclusive,
    // so 397 is inside and 398 is not. A null graph gives an empty box that contains no point.
    const IntRect box = GraphCornerBox(graph);
    EXPECT_EQ(box.left, 384);
    EXPECT_EQ(box.top, 284);
    EXPECT_EQ(box.right, 398);
    EXPECT_EQ(box.bottom, 298);
    EXPECT_TRUE(InGraphCornerBox(graph, 384, 284));
    EXPECT_TRUE(InGraphCornerBox(graph, 397, 297));
    EXPECT_FALSE(InGraphCornerBox(graph, 398, 290));
    EXPECT_FALSE(InGraphCornerBox(nullptr, 390, 290));
    const IntRect none = GraphCornerBox(nullptr);
    EXPECT_EQ(none.right - none.left, 0);
}

TEST_F(GraphTrackerTest, ReadoutCursorByKindAndSector) {
    Make(kGraphCartesian, 5.0);
    // Kinds 0, 1 and 3 have a fixed shape; kind 2 chooses by the angle, rounded to whole degrees.
    // That is why 29.4 still counts as 29 and 29.5 as 30, where the next sector begins, and why
    // 179.5 becomes 180 and falls outside the sectors.
    const struct {
        double angle;
        int kind;
        const char* shape;
    } cases[] = {
        {0, 0, "left-right"},    {0, 1, "up-down"},        {0, 3, "cross"},
        {-20, 2, "left-right"},  {-40, 2, "cross"},        {185, 2, "cross"},
        {29.4, 2, "left-right"}, {29.5, 2, "nw-se"},       {59.4, 2, "nw-se"},
        {60, 2, "up-down"},      {119, 2, "up-down"},      {120, 2, "ne-sw"},
        {150, 2, "left-right"},  {179.4, 2, "left-right"}, {179.5, 2, "cross"},
    };
    // The cursor calls name no port, so the port has to be current throughout the loop.
    const TPortGuard guard(port.get(), nullptr, PortGuardMode::kMakeCurrent);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + " kind " + std::to_string(c.kind));
        SetPortCursor(LoadPortCursor(2), true); // the cross
        SetReadoutCursor(c.angle, c.kind);
        EXPECT_EQ(Shape(), c.shape);
    }
}

TEST_F(GraphTrackerTest, HoverShowsTheDoubleArrowOnlyNearTheCrossHair) {
    Make(kGraphAlongY, 10.0);
    const int cy = graph->crossY;
    const int x = (graph->plotRect.left + graph->plotRect.right) / 2;
    const struct {
        const char* name;
        int x, y;
        const char* shape;
    } cases[] = {
        {"3 pixels above", x, cy - 3, "up-down"},
        {"3 pixels below", x, cy + 3, "up-down"},
        {"4 pixels below", x, cy + 4, "arrow"},
        {"outside the widened plot", graph->plotRect.right + 1, cy, "arrow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from the cross means that an arrow or double arrow seen afterwards was set by
        // this update and is not left over from the case before.
        SetPortCursor(LoadPortCursor(2), true);
        // UpdateGraphCursor is given only the graph, so the pointer itself has to be moved to the
        // place under test.
        ASSERT_TRUE(platform::SetPointerPosition(view, c.x, c.y));
        UpdateGraphCursor(graph);
        EXPECT_EQ(Shape(), c.shape);
    }
    SetGraphReadoutShown(0, graph);
    ASSERT_TRUE(platform::SetPointerPosition(view, x, cy));
    UpdateGraphCursor(graph);
    EXPECT_EQ(Shape(), "arrow");
}

// Records the cursor after each step of a polar drag.
class TCursorSamplingTracker : public TCrossHairTracker {
public:
    TCursorSamplingTracker(TGraph* graph, platform::Window* view)
        : TCrossHairTracker(graph), view(view) {}
    // The base class runs first so that the shape recorded belongs to this step and not to the one
    // before.
    void DrawFeedback() override {
        TCrossHairTracker::DrawFeedback();
        shapes.push_back(platform::WindowCursorOf(view->Surface().Cursor()).shape);
    }
    platform::Window* view;
    std::vector<std::string> shapes;
};

TEST_F(GraphTrackerTest, APolarDragTurnsTheCursorPastTwentyNineAndAHalfDegrees) {
    // Assigned before Make, which hands the graph the address of source. The radius is 8 at every
    // angle, so the read-out's value must not change during the drag.
    source = TListSource({{{0, 8}, {180, 8}}});
    Make(kGraphPolar, 20.0);
    const IntPoint centre = graph->polarFrom;
    // Pointer positions at 100 pixels from the centre; the angle each makes, 0 up and 90 right.
    std::vector<platform::Point> points;
    std::vector<double> angles;
    for (double a : {22.0, 27.0, 29.2, 29.8, 34.0, 40.0}) {
        const double r = a * std::numbers::pi / 180.0;
        const platform::Point p{centre.x + static_cast<int>(std::lround(100 * std::sin(r))),
                                centre.y - static_cast<int>(std::lround(100 * std::cos(r)))};
        points.push_back(p);
        // The pointer sits on whole pixels, so the expected angle is taken from the rounded point
        // and not from a: 29.2 lands on (49, 87) and becomes about 29.39, 29.8 on (50, 87) and
        // becomes about 29.89. The sideways distance goes first in atan2, which makes 0 point up
        // and 90 right.
        angles.push_back(std::atan2(p.x - centre.x, centre.y - p.y) * 180.0 / std::numbers::pi);
    }
    TCursorSamplingTracker tracker(graph, view);
    const IntRect plot = graph->plotRect;
    Press(
        graph->crossX, graph->crossY,
        [&] {
            for (const platform::Point& p : points) {
                Post(ProbeMouse::kMove, p.x, p.y);
            }
            Post(ProbeMouse::kRelease, points.back().x, points.back().y);
        },
        [&](int x, int y) {
            // These limits are inclusive, hence the last column and row inside the plot rather
            // than its exclusive edges.
            tracker.SetLimits(plot.left, plot.top, plot.right - 1, plot.bottom - 1);
            tracker.Track(port.get(), graph->crossX, graph->crossY, x, y, 1, 0, true);
        });
    // One sample for each move: neither the press nor the release at the last point adds a step.
    // The assertion also keeps the index below within shapes.
    ASSERT_EQ(tracker.shapes.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        SCOPED_TRACE(angles[k]);
        EXPECT_EQ(tracker.shapes[k], std::lround(angles[k]) < 30 ? "left-right" : "nw-se");
    }
    EXPECT_NEAR(graph->readoutX, angles.back(), 1e-9);
    EXPECT_DOUBLE_EQ(graph->readoutY, 8.0);
    EXPECT_EQ(Shape(), "arrow"); // the drag's end
}

TEST(PolarReadout, TakesTheAngleByQuadrant) {
    TListSource source({{{0, 2}, {180, 20}}});
    TGraph* graph = NewGraph(nullptr, 0, 0, 400, 300, kGraphPolar, &source);
    AddGraphCurve(2, 1, 1, "c", graph);
    // No plot is made here, so the centre is set by hand.
    graph->polarFrom = {100, 100};
    const struct {
        const char* name;
        int x, y;
        double angle;
    } cases[] = {
        {"right", 150, 100, 90.0},          {"up right", 150, 50, 45.0},
        {"down right", 150, 150, 135.0},    {"straight up", 100, 40, 0.0},
        {"straight down", 100, 160, 180.0}, {"the centre", 100, 100, 90.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Neither -1 is a possible answer, so both results must have been written by the call. The
        // value follows 2 + angle / 10: up right is 45 degrees and reads 6.5. At the centre, where
        // no direction exists, the angle is 90.
        double angle = -1.0;
        double value = -1.0;
        PolarReadout(c.x, c.y, 1, &angle, &value, graph);
        EXPECT_NEAR(angle, c.angle, 1e-12);
        EXPECT_NEAR(value, 2.0 + c.angle / 10.0, 1e-12); // the line from 2 to 20
    }
    double angle = -1.0;
    double value = -1.0;
    // The graph has only one curve, so index 2 must overwrite both results with zero.
    PolarReadout(150, 50, 2, &angle, &value, graph);
    EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(value, 0.0);
    DisposeGraph(&graph);
}

} // namespace
