// The axes drawn into a 400 x 300 offscreen port at 96 dpi, read back pixel by pixel: the
// plot's background, grid lines, axis line, tick-label ink and the zero line.
#include "graphs/graph_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "drawing/graphics_port.h"
#include "graphs/axis_scales.h"
#include "graphs/cross_hair.h"
#include "graphs/graph.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/picture.h"
#include "platform/window_surface.h"
#include "tests/graphs/synthetic_sources.h"

namespace {

// Draws whole graphs into an in-memory image and judges them by counting pixels that differ from
// the plot's background. The usual path is Plot, which fills the point source, opens the port on
// the image, builds a graph with one curve, makes the port current and calls PlotGraph; tests that
// need another kind, rectangle or curve count go through the same steps themselves. Each test then
// takes plotRect and the axis values from the graph, so its pixel positions follow the layout.
// TearDown undoes the setup, including the global current port.
class PlotTest : public ::testing::Test {
protected:
    // The source is filled before NewGraph receives its address, and the port is already drawing
    // when it becomes current, because PlotGraph is called with nothing but the graph.
    void Plot(TListSource::Points points) {
        source = TListSource({points});
        ASSERT_TRUE(port.BeginDrawing(&device, false));
        graph = NewGraph(&port, 0, 0, 400, 300, 0, &source);
        AddGraphCurve(static_cast<int>(points.size()), 1, 1, "c", graph);
        SetCurrentPort(&port);
        PlotGraph(graph);
    }
    // The graph goes first, while the port it was created with is still open. The current port is
    // global and would otherwise keep pointing at a fixture member after the test object is gone.
    void TearDown() override {
        DisposeGraph(&graph);
        port.EndDrawing();
        SetCurrentPort(nullptr);
    }
    platform::Colour At(int x, int y) const { return device.GetPixel({x, y}); }
    // 223 is 0xDF, the high byte of the default background component 0xDFFF, so this tells
    // untouched plot ground from anything drawn over it.
    static bool Grey223(platform::Colour c) { return c == platform::MakeColour(223, 223, 223); }
    // Declared before the port, so it is destroyed after the port that draws into it.
    platform::ImageDevice device{400, 300};
    TGraphicsPort port;
    TListSource source;
    TGraph* graph = nullptr;
};

// The values run from -4 to 6, so zero lies inside the range and becomes the origin of the y axis.
TEST_F(PlotTest, ZeroLineOnlyWhenTheRangeHoldsZero) {
    Plot({{0, -4}, {10, 6}});
    const GraphAxis& axis = graph->axes.At(1);
    const IntRect& plot = graph->plotRect;
    EXPECT_EQ(axis.yOrigin, 0.0);
    const int zero = YToPixel(0.0, 1, graph);
    int dark = 0;
    // Two pixels are left out at each end, which keeps the axis column out of the count. A solid
    // line therefore gives exactly the width minus 4.
    for (int x = plot.left + 2; x < plot.right - 2; ++x) {
        dark += Grey223(At(x, zero)) ? 0 : 1;
    }
    EXPECT_EQ(dark, plot.right - plot.left - 4); // solid across the plot
    // Inside the plot away from lines: the graph's background.
    EXPECT_TRUE(Grey223(At(plot.left + 3, zero + 3)));
    // The axis column is solid, the tick labels leave ink left of it.
    int column = 0;
    // The loop takes top and leaves out bottom, so a column without gaps counts bottom - top
    // pixels.
    for (int y = plot.top; y < plot.bottom; ++y) {
        column += Grey223(At(plot.left, y)) ? 0 : 1;
    }
    EXPECT_EQ(column, plot.bottom - plot.top);
    int ink = 0;
    // The corner pixel serves as the ground colour outside the plot. The scan stops four pixels
    // short of the axis column, so marks right beside the axis cannot pass for label ink.
    for (int x = 0; x < plot.left - 4; ++x) {
        for (int y = plot.top; y < plot.bottom; ++y) {
            ink += At(x, y) != At(0, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 0);
}

// With values from 2 to 10 the automatic range stays above zero, and the origin falls back to the
// lower limit yMin.
TEST_F(PlotTest, NoZeroLineAboveZero) {
    Plot({{0, 2}, {10, 10}});
    const GraphAxis& axis = graph->axes.At(1);
    EXPECT_GT(axis.yMin, 0.0);
    EXPECT_EQ(axis.yOrigin, axis.yMin);
}

TEST_F(PlotTest, GridLinesAreHalfDark) {
    Plot({{0, -4}, {10, 6}});
    const GraphAxis& axis = graph->axes.At(1);
    const IntRect& plot = graph->plotRect;
    // One step past the first tick gives a row that carries a grid line.
    const int row = YToPixel(axis.yFirstTick + axis.yTickStep, 1, graph);
    // The zero line is solid and would make all 100 samples dark, so the chosen row must be a
    // different one.
    ASSERT_NE(row, YToPixel(0.0, 1, graph));
    int dark = 0;
    const int n = 100;
    // Starting 20 pixels in keeps the axis column out of the sample. The bounds below accept 26 to
    // 74 dark pixels of 100, which rejects both a solid line and a missing one.
    for (int x = plot.left + 20; x < plot.left + 20 + n; ++x) {
        dark += Grey223(At(x, row)) ? 0 : 1;
    }
    EXPECT_GT(dark, n / 4);
    EXPECT_LT(dark, 3 * n / 4);
}

} // namespace

namespace {

// The graph is built here and not through Plot, because Plot always adds a curve.
TEST_F(PlotTest, WithoutCurvesOnlyTheMidHeightAndLeftLines) {
    ASSERT_TRUE(port.BeginDrawing(&device, false));
    graph = NewGraph(&port, 0, 0, 400, 300, 0, &source);
    SetCurrentPort(&port);
    PlotGraph(graph);
    const IntRect& plot = graph->plotRect;
    const int mid = (plot.top + plot.bottom) / 2;
    int dark = 0;
    // Every pixel of the plot is visited once, so the crossing of the two lines counts once. A
    // plot 300 wide and 200 high would give 299 + 199 - 1 = 497 dark pixels.
    for (int x = plot.left; x < plot.right; ++x) {
        for (int y = plot.top; y < plot.bottom; ++y) {
            if (!Grey223(At(x, y))) {
                ++dark;
                EXPECT_TRUE(y == mid || x == plot.left) << x << ", " << y;
            }
        }
    }
    // Lines end one pixel before their end points; the two share the corner pixel.
    EXPECT_EQ(dark, (plot.right - plot.left - 1) + (plot.bottom - plot.top - 1) - 1);
}

TEST_F(PlotTest, UnusableStepsDrawInBoundedTime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Two of the four points have a coordinate that is not finite. The finite ones still spread x
    // from 0 to a million, which makes a tiny step expensive.
    Plot({{0, 0}, {0.5, nan}, {std::numeric_limits<double>::infinity(), 2}, {1e6, 1}});
    // A step of 0 or -1 never reaches the upper limit, and 1e-12 over a million would need about
    // 1e18 ticks. The drawing has to end in each case, and the tick counts stay within
    // kMaxAxisTicks.
    for (double step : {0.0, -1.0, 1e-12}) {
        SCOPED_TRACE(step);
        SetGraphXTicks(1, 0, step, 0.0, graph); // a minor step of 0 too
        SetGraphYTicks(1, 0, step, step, graph);
        const auto start = std::chrono::steady_clock::now();
        PlotGraph(graph);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_LE(graph->axes.At(1).xTickCount, kMaxAxisTicks);
        EXPECT_LE(graph->axes.At(1).yTickCount, kMaxAxisTicks);
    }
}

TEST_F(PlotTest, PrintRectangleIsDrawnAndTheFrameComesBack) {
    source = TListSource({{{0, -4}, {10, 6}}});
    ASSERT_TRUE(port.BeginDrawing(&device, false));
    graph = NewGraph(&port, 0, 0, 400, 300, 0, &source);
    AddGraphCurve(2, 1, 1, "c", graph);
    SetCurrentPort(&port);
    // The target is the lower right quarter of the image, while the graph's own frame covers all
    // of it. Afterwards the frame and the readout strip at its bottom must be those of the full
    // frame again.
    DrawGraphInRect(200, 150, 400, 300, graph);
    EXPECT_FALSE(GraphPrintFlag());
    EXPECT_EQ(graph->frameRect.left, 0);
    EXPECT_EQ(graph->frameRect.top, 0);
    EXPECT_EQ(graph->readoutArea.top, 300 - graph->lineHeight - 4);
    int inside = 0;
    int outside = 0;
    // Every second pixel in both directions is sampled, so the quarter holds 100 * 75 = 7500
    // samples. More than 2500 must be background, which leaves room for lines and labels, and none
    // may lie outside.
    for (int x = 0; x < 400; x += 2) {
        for (int y = 0; y < 300; y += 2) {
            if (Grey223(At(x, y))) {
                (x >= 200 && y >= 150 ? inside : outside) += 1;
            }
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 100 * 75 / 3);
}

} // namespace

namespace {

TEST_F(PlotTest, PolarRaysEndAtTheirAngles) {
    source = TListSource({{{0, 5}, {180, 5}}});
    ASSERT_TRUE(port.BeginDrawing(&device, false));
    graph = NewGraph(&port, 0, 0, 400, 300, kGraphPolar, &source);
    AddGraphCurve(2, 1, 1, "c", graph);
    const RGBColour16 white{0xFFFF, 0xFFFF, 0xFFFF, 0, 0};
    // Index 0 sets the background. With white ground, Grey223 no longer finds the background but
    // the grid.
    SetGraphColours(0, white, white, graph); // only the grid is light grey
    SetCurrentPort(&port);
    PlotGraph(graph);
    const IntRect& plot = graph->plotRect;
    // The angles run from 0 to 180 degrees, so the centre sits on the left edge at mid height and
    // the rays fan out to the right.
    const int cx = plot.left;
    const int cy = (plot.top + plot.bottom) / 2;
    // Between two radius circles, each ray is light grey at its angle and the disc is white
    // 15 degrees beside it.
    const double radius = 0.45 * (plot.right - plot.left);
    // Angles count clockwise from straight up, hence sine for x and a subtracted cosine for y.
    // With a plot 200 wide the radius is 90, and 30 degrees lands 45 pixels right of the centre
    // and 78 above it.
    const auto greyNear = [&](double degrees) {
        const double r = degrees * 3.14159265358979323846 / 180.0;
        const int x = cx + static_cast<int>(std::lround(std::sin(r) * radius));
        const int y = cy - static_cast<int>(std::lround(std::cos(r) * radius));
        bool grey = false;
        // The 3 x 3 neighbourhood absorbs a rounding difference of one pixel between this position
        // and the drawn ray.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                grey = grey || Grey223(At(x + dx, y + dy));
            }
        }
        return grey;
    };
    // The rays are 30 degrees apart, so 15 degrees further on is midway between two of them.
    for (double a : {30.0, 60.0, 120.0, 150.0}) {
        SCOPED_TRACE(a);
        EXPECT_TRUE(greyNear(a));
        EXPECT_FALSE(greyNear(a + 15.0));
    }
    // The vertical axis through the centre is drawn in the fore colour.
    EXPECT_FALSE(Grey223(At(cx, cy - 10)));
    EXPECT_FALSE(Grey223(At(cx, cy + 10)));
}

} // namespace

namespace {

TEST_F(PlotTest, CrossHairLineDrawnTwiceRestoresThePixels) {
    Plot({{0, -4}, {10, 6}});
    std::vector<platform::Colour> before;
    // Pixels are stored column after column, so (x, y) is found at x * 300 + y; (2, 5) is entry
    // 605.
    for (int x = 0; x < 400; ++x) {
        for (int y = 0; y < 300; ++y) {
            before.push_back(At(x, y));
        }
    }
    const int column = graph->crossX;
    DrawTrackerLine(graph);
    int changed = 0;
    for (int y = graph->plotRect.top; y < graph->plotRect.bottom; ++y) {
        // At least one pixel of the column must change first, or a line that draws nothing would
        // pass the comparison after the second call.
        changed += At(column, y) != before[column * 300 + y] ? 1 : 0;
    }
    EXPECT_GT(changed, 0);
    DrawTrackerLine(graph);
    int differ = 0;
    for (int x = 0; x < 400; ++x) {
        for (int y = 0; y < 300; ++y) {
            differ += At(x, y) != before[x * 300 + y] ? 1 : 0;
        }
    }
    EXPECT_EQ(differ, 0);
}

// The ink the axis names add: the x name centred under the plot and wider than high, the
// y name turned to run upwards left of the plot and centred on its height.
TEST_F(PlotTest, AxisNamesCentredUnderThePlotAndTurnedLeftOfIt) {
    Plot({{0, -4}, {10, 6}});
    SetGraphReadoutShown(0, graph); // its strip names the axes too
    // Hiding the readout can change the layout, so the graph is plotted again before the reference
    // is taken. The names are then the only difference between the two images.
    PlotGraph(graph);
    std::vector<platform::Colour> before;
    for (int x = 0; x < 400; ++x) {
        for (int y = 0; y < 300; ++y) {
            before.push_back(At(x, y));
        }
    }
    SetGraphAxisNames(1, "Wave frequency", "Heave amplitude", graph);
    PlotGraph(graph);
    const IntRect& plot = graph->plotRect;
    // An empty box: the minima start beyond the image and the maxima at -1, so the first pixel
    // sets all four sides. A right side still at -1 means that no ink was found.
    IntRect under{400, 300, -1, -1};
    IntRect left{400, 300, -1, -1};
    const auto grow = [](IntRect& box, int x, int y) {
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
    };
    for (int x = 0; x < 400; ++x) {
        for (int y = 0; y < 300; ++y) {
            if (At(x, y) == before[x * 300 + y]) {
                continue;
            }
            // The row is tested first, so ink below the plot belongs to the x name even where it
            // lies left of the plot.
            if (y > plot.bottom) {
                grow(under, x, y);
            } else if (x < plot.left) {
                grow(left, x, y);
            } else {
                ADD_FAILURE() << "name ink inside the plot at " << x << "," << y;
            }
        }
    }
    ASSERT_GE(under.right, 0);
    ASSERT_GE(left.right, 0);
    EXPECT_NEAR((under.left + under.right) / 2.0, (plot.left + plot.right) / 2.0, 2.0);
    // The box sides are inclusive pixel positions. Ink from 100 to 199 across and 280 to 289 down
    // gives 99 > 27, while upright text left of the plot would fail the mirrored check below.
    EXPECT_GT(under.right - under.left, 3 * (under.bottom - under.top));
    EXPECT_NEAR((left.top + left.bottom) / 2.0, (plot.top + plot.bottom) / 2.0, 2.0);
    EXPECT_GT(left.bottom - left.top, 3 * (left.right - left.left));
}

// The copy records the graph drawn for export on a window's port; the picture played back
// shows the plot's background and the solid axis column.
TEST(CopyGraphToClipboard, ThePicturePlayedBackShowsTheAxes) {
    platform::PlainSurfaceWindow window(400, 300);
    TGraphicsPort port(&window.Surface());
    TListSource source({{{0, -4}, {10, 6}}});
    TGraph* graph = NewGraph(&port, 0, 0, 400, 300, 0, &source);
    AddGraphCurve(2, 1, 1, "c", graph);
    // The copy starts with a clipboard that already holds text and has to leave a picture on it.
    ASSERT_EQ(platform::SetClipboardText("before"), platform::kClipboardOk);
    CopyGraphToClipboard(graph);
    EXPECT_FALSE(port.IsExportDrawing());
    EXPECT_EQ(CurrentPort(), nullptr);

    platform::Picture picture;
    ASSERT_TRUE(platform::GetClipboardPicture(&picture));
    const platform::Rect bounds = picture.Bounds();
    EXPECT_LE(bounds.left, 0);
    EXPECT_LE(bounds.top, 0);
    EXPECT_GE(bounds.right, 400);
    EXPECT_GE(bounds.bottom, 300);
    // The bounds begin at or before 0 and reach the full frame, so a device sized by right and
    // bottom covers the graph, and plotRect can index the played pixels directly.
    platform::ImageDevice device(bounds.right, bounds.bottom);
    ASSERT_TRUE(platform::PlayPicture(picture, device, bounds));
    const IntRect& plot = graph->plotRect;
    ASSERT_LT(plot.left + 3, plot.right);
    const platform::Colour grey = platform::MakeColour(223, 223, 223);
    EXPECT_EQ(device.GetPixel({plot.left + 3, plot.top + 3}), grey);
    int column = 0;
    for (int y = plot.top; y < plot.bottom; ++y) {
        column += device.GetPixel({plot.left, y}) != grey ? 1 : 0;
    }
    EXPECT_EQ(column, plot.bottom - plot.top);
    // Disposed by hand because this test has no fixture, and before the source and port it was
    // created with leave scope.
    DisposeGraph(&graph);
}

} // namespace
