// Curves drawn on a 96-dpi offscreen port: filled areas, marker boxes, stacked markers,
// polylines through points that are not finite, a print that stops at an abort, the
// cross-hair mark, and curve labels that never overlap, in colours readable on the background.
#include "graphs/curve_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "framework/busy_state.h"
#include "framework/print_context.h"
#include "graphs/axis_scales.h"
#include "graphs/cross_hair.h"
#include "graphs/graph.h"
#include "graphs/graph_plot.h"
#include "graphs/graph_port.h"
#include "platform/dc.h"
#include "tests/graphs/synthetic_sources.h"
#include "tests/support/pixels.h"

namespace {

class CurveDrawingTest : public ::testing::Test {
protected:
    void TearDown() override {
        DisposeGraph(&graph);
        port.EndDrawing();
        SetCurrentPort(nullptr);
    }
    void Make(platform::Dc* dc, TListSource::Points points, int type) {
        source = TListSource({points});
        ASSERT_TRUE(port.BeginDrawing(dc, false));
        graph = NewGraph(&port, 0, 0, 400, 300, 0, &source);
        AddGraphCurve(static_cast<int>(points.size()), 1, 1, "c", graph);
        SetGraphCurveType(type, 1, graph);
        SetCurrentPort(&port);
    }
    // The box of pixels that are not white in the device.
    IntRect Ink() const {
        IntRect box{10000, 10000, -1, -1};
        for (int x = 0; x < 100; ++x) {
            for (int y = 0; y < 100; ++y) {
                if (device.GetPixel({x, y}) != platform::MakeColour(255, 255, 255)) {
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                           std::max(box.bottom, y)};
                }
            }
        }
        return box;
    }
    platform::ImageDevice device{400, 300};
    TGraphicsPort port;
    TListSource source;
    TGraph* graph = nullptr;
};

TEST_F(CurveDrawingTest, FilledAreaReachesTheOriginLineOfItsAxisSystem) {
    struct Case {
        const char* name;
        double yMin, yMax;
        double base; // the origin line: 0 when the range holds it, else its lower end
    };
    const platform::Colour red = platform::MakeColour(255, 0, 0);
    for (const Case& c : {Case{"-1..4", -1, 4, 0}, Case{"2..10", 2, 10, 2}}) {
        SCOPED_TRACE(c.name);
        DisposeGraph(&graph);
        port.EndDrawing();
        Make(&device, {{0, 3}, {10, 3}}, 0);
        SetGraphColours(1, {0, 0, 0, 0, 0}, {0xFFFF, 0, 0, 0, 0}, graph);
        SetGraphReadoutShown(0, graph);
        SetGraphXRange(1, 0, 0, 10, graph);
        SetGraphYRange(1, 0, c.yMin, c.yMax, graph);
        SetGraphXTicks(1, 0, 3, 3, graph);
        SetGraphYTicks(1, 0, 7, 7, graph);
        PlotGraph(graph);
        const int x = XToPixel(5, 1, graph);
        const int top = YToPixel(3, 1, graph);
        const int base = YToPixel(c.base, 1, graph);
        EXPECT_EQ(device.GetPixel({x, top}), platform::MakeColour(0, 0, 0)); // the outline
        for (int y = top + 1; y < base; ++y) {
            ASSERT_EQ(device.GetPixel({x, y}), red) << y;
        }
        EXPECT_NE(device.GetPixel({x, top - 2}), red);
        EXPECT_NE(device.GetPixel({x, base + 2}), red);
    }
}

TEST_F(CurveDrawingTest, CrossHairMarkComesOffLeavingThePixelsAsTheyWere) {
    Make(&device, {{0, 0}, {10, 10}}, 1);
    SetGraphXRange(1, 0, 0, 10, graph);
    SetGraphYRange(1, 0, 0, 10, graph);
    SetGraphXTicks(1, 0, 3, 3, graph);
    SetGraphYTicks(1, 0, 3, 3, graph);
    SetGraphReadoutCurve(-1, graph); // laid out alike, no line and no mark
    PlotGraph(graph);
    const IntRect plot = graph->plotRect;
    std::vector<platform::Colour> plain;
    for (int px = plot.left; px < plot.right; ++px) {
        for (int py = plot.top; py < plot.bottom; ++py) {
            plain.push_back(device.GetPixel({px, py}));
        }
    }
    SetGraphReadoutCurve(1, graph);
    graph->readoutX = 20; // outside the range: moves to its middle
    PlotGraph(graph);
    ASSERT_EQ(graph->plotRect.left, plot.left);
    ASSERT_EQ(graph->plotRect.bottom, plot.bottom);
    const int x = graph->crossX;
    const int y = graph->crossY;
    EXPECT_EQ(x, XToPixel(5, 1, graph));
    EXPECT_EQ(device.GetPixel({x, y}), platform::MakeColour(0, 0, 0));
    DrawCrossHair(graph);
    std::size_t k = 0;
    for (int px = plot.left; px < plot.right; ++px) {
        for (int py = plot.top; py < plot.bottom; ++py) {
            ASSERT_EQ(device.GetPixel({px, py}), plain[k++]) << px << "," << py;
        }
    }
}

TEST_F(CurveDrawingTest, MarkerBoxesAtNinetySixDpi) {
    struct Case {
        int kind;
        int width, height;
    };
    // d = 2 points = 3 px: the box x - 4 .. x + 3, its pixels l..r - 1: 7 x 7. The cross's
    // lines run x - 3 .. x + 3 and stop before their ends: columns x - 3 .. x + 2, while the
    // rising line starts on row y + 3: 6 x 7.
    const Case cases[] = {{2, 7, 7}, {3, 7, 7}, {4, 7, 7}, {5, 5, 4}, {6, 6, 7}};
    Make(&device, {{0, 0}, {1, 1}}, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        port.EraseRect({0, 0, 100, 100});
        DrawCurveMarker(c.kind, 50, 50, graph);
        const IntRect ink = Ink();
        EXPECT_EQ(ink.right - ink.left + 1, c.width);
        EXPECT_EQ(ink.bottom - ink.top + 1, c.height);
    }
}

TEST_F(CurveDrawingTest, StackedMarkersShowTheRoundedCount) {
    struct Case {
        double value;
        int circles;
    };
    for (const Case& c : {Case{2.5, 3}, Case{0.0, 0}, Case{-2.0, 0}}) {
        SCOPED_TRACE(c.value);
        DisposeGraph(&graph);
        port.EndDrawing();
        Make(&device, {{5, c.value}}, 7);
        SetGraphXRange(1, 0, 0, 10, graph);
        SetGraphYRange(1, 0, 0, 5, graph);
        SetGraphXTicks(1, 0, 3, 3, graph); // no grid line through x = 5
        SetGraphYTicks(1, 0, 1, 1, graph);
        PlotGraph(graph);
        const int x = XToPixel(5, 1, graph);
        int shown = 0;
        for (int m = 1; m <= 4; ++m) {
            // A circle's outline crosses the column 3 px above its centre.
            const int y = YToPixel(m, 1, graph) - 4;
            shown += device.GetPixel({x, y}) == platform::MakeColour(0, 0, 0) ? 1 : 0;
        }
        EXPECT_EQ(shown, c.circles);
    }
}

TEST_F(CurveDrawingTest, PolylinePassesOverPointsThatAreNotFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Make(&device, {{0, 0}, {5, nan}, {10, 10}}, 1);
    SetGraphXRange(1, 0, 0, 10, graph);
    SetGraphYRange(1, 0, 0, 10, graph);
    SetGraphXTicks(1, 0, 5, 5, graph);
    SetGraphYTicks(1, 0, 5, 5, graph);
    PlotGraph(graph);
    // The line from the first to the last point passes through the middle.
    const int x = XToPixel(2.5, 1, graph);
    const int y = YToPixel(2.5, 1, graph);
    bool black = false;
    for (int dy = -1; dy <= 1; ++dy) {
        black = black || device.GetPixel({x, y + dy}) == platform::MakeColour(0, 0, 0);
    }
    EXPECT_TRUE(black);
}

TEST_F(CurveDrawingTest, PrintStopsAskingForPointsOnceAborted) {
    platform::PrinterImageDevice printer(800, 600, 96);
    TListSource::Points points;
    for (int k = 0; k < 10000; ++k) {
        points.emplace_back(k, k % 7);
    }
    Make(&printer, points, 1);
    BeginBusy(0);
    SetProgressAborted(1);
    source.requests = 0;
    DrawGraphCurves(graph);
    EndBusy();
    EXPECT_LT(source.requests, 10);
    DisposeGraph(&graph);
    port.EndDrawing(); // before the printer's device goes
}

// A printed page with the abort flag raised draws no names and ends the job; without it the
// names are drawn and the job goes on.
TEST_F(CurveDrawingTest, AnAbortedPageLeavesOutTheNamesAndEndsThePrintJob) {
    TListSource::Points points;
    for (int k = 0; k < 10000; ++k) {
        points.emplace_back(k, k % 7);
    }
    for (const bool aborted : {false, true}) {
        SCOPED_TRACE(aborted ? "aborted" : "not aborted");
        platform::PixelImage pages[2];
        for (const bool named : {false, true}) {
            platform::PrinterImageDevice printer(800, 600, 96);
            Make(&printer, points, 1);
            if (named) {
                SetGraphAxisNames(1, "Wave frequency", "Heave amplitude", graph);
            }
            BeginBusy(0);
            SetProgressAborted(aborted ? 1 : 0);
            TPrintInfo info;
            info.drawRect = {20, 20, 780, 580};
            TPrintContext context{&info, &printer};
            source.requests = 0;
            PrintGraphPage(&context, graph);
            EndBusy();
            EXPECT_EQ(info.continuePrinting, !aborted);
            if (aborted) {
                EXPECT_LT(source.requests, 100); // the layout's few, not the curve's 10000
            } else {
                EXPECT_GE(source.requests, 10000);
            }
            pages[named ? 1 : 0] = testsupport::PixelsOf(printer);
            DisposeGraph(&graph);
            port.EndDrawing();
        }
        ASSERT_GT(pages[0].width, 0);
        EXPECT_EQ(testsupport::DifferingPixels(pages[0], pages[1]) > 0, !aborted);
    }
}

// The texts the chart draws, with their rectangles, over the real port operations.
class TTextRecorder final : public TGraphPortAccess {
public:
    void TextDrawn(const std::string& text, const IntRect& rect) override {
        texts.push_back({text, rect});
    }
    std::vector<std::pair<std::string, IntRect>> texts;
};

// Curves that peak at one spot label there: each label moves off the ones drawn before it,
// stays inside the plot, and a curve with all its points on one spot gets no label.
TEST_F(CurveDrawingTest, CurveLabelsNeverOverlap) {
    TTextRecorder recorder;
    SetGraphPortAccess(&recorder);
    const TListSource::Points peak = {{0, 0}, {5, 10}, {10, 0}};
    source = TListSource({peak, peak, peak, {{0, 0}, {0, 0}}, peak});
    ASSERT_TRUE(port.BeginDrawing(&device, false));
    SetCurrentPort(&port);
    graph = NewGraph(&port, 0, 0, 400, 300, 0, &source);
    const char* names[] = {"Heave RAO", "Roll RAO", "Pitch RAO", "Nothing yet", "Added resistance"};
    for (int i = 1; i <= 5; ++i) {
        AddGraphCurve(i == 4 ? 2 : 3, 1, 1, names[i - 1], graph);
        SetGraphCurveLabel(names[i - 1], i, graph);
        SetGraphCurveLabelMode(1, i, graph); // at the peak
        SetGraphCurveFlag(1, i, graph);     // labels shown
    }
    SetGraphXRange(1, 0, 0, 10, graph);
    SetGraphYRange(1, 0, 0, 12, graph);
    PlotGraph(graph);
    std::vector<std::pair<std::string, IntRect>> labels;
    for (const auto& text : recorder.texts) {
        if (std::find(std::begin(names), std::end(names), text.first) != std::end(names)) {
            labels.push_back(text);
        }
    }
    SetGraphPortAccess(nullptr);
    ASSERT_EQ(labels.size(), 4u) << "no label for the curve without extent";
    const IntRect& plot = graph->plotRect;
    for (std::size_t a = 0; a < labels.size(); ++a) {
        SCOPED_TRACE(labels[a].first);
        EXPECT_NE(labels[a].first, "Nothing yet");
        const IntRect& r = labels[a].second;
        EXPECT_GE(r.left, plot.left);
        EXPECT_LE(r.right, plot.right);
        EXPECT_GE(r.top, plot.top);
        EXPECT_LE(r.bottom, plot.bottom);
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
            const IntRect& o = labels[b].second;
            const bool apart = r.right <= o.left || o.right <= r.left || r.bottom <= o.top ||
                               o.bottom <= r.top;
            EXPECT_TRUE(apart) << "overlaps " << labels[b].first;
        }
    }
}

TEST(FreeLabelRect, MovesByWholeHeightsInsideThePlot) {
    const IntRect plot{0, 0, 200, 100};
    const IntRect wanted{50, 40, 90, 51};
    EXPECT_EQ(FreeLabelRect(wanted, {}, plot).top, 40) << "nothing in the way";
    EXPECT_EQ(FreeLabelRect(wanted, {{100, 40, 140, 51}}, plot).top, 40) << "beside is free";
    EXPECT_EQ(FreeLabelRect(wanted, {{60, 45, 80, 50}}, plot).top, 51) << "one height down";
    EXPECT_EQ(FreeLabelRect(wanted, {{60, 45, 80, 50}, {60, 52, 80, 60}}, plot).top, 29)
        << "then up";
    const IntRect bottom{50, 89, 90, 100};
    EXPECT_EQ(FreeLabelRect(bottom, {{50, 89, 90, 100}}, plot).top, 78) << "the plot's edge";
}

// The contrast ratio of two colours as the web's accessibility guidelines define it.
double ContrastRatio(const RGBColour16& a, const RGBColour16& b) {
    const auto linear = [](std::uint16_t v) {
        const double s = v / 65535.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](const RGBColour16& c) {
        return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ReadableLabelColour, LightColoursDarkenOnALightBackground) {
    const RGBColour16 grey{0xC000, 0xC000, 0xC000, 0, 0};
    const RGBColour16 yellow{0xFFFF, 0xFFFF, 0, 0, 0};
    ASSERT_LT(ContrastRatio(yellow, grey), 2.0) << "unreadable as it is";
    const RGBColour16 shown = ReadableLabelColour(yellow, grey);
    EXPECT_GE(ContrastRatio(shown, grey), 3.0);
    EXPECT_EQ(shown.red, shown.green) << "the same hue";
    EXPECT_EQ(shown.blue, 0);
    const RGBColour16 navy{0, 0, 0x8000, 0, 0};
    const RGBColour16 kept = ReadableLabelColour(navy, grey);
    EXPECT_EQ(kept.blue, navy.blue) << "a readable colour stays";
    const RGBColour16 black{0, 0, 0, 0, 0};
    const RGBColour16 blue{0, 0, 0x6000, 0, 0};
    EXPECT_GE(ContrastRatio(ReadableLabelColour(blue, black), black), 3.0) << "lightened";
}

} // namespace

namespace {

// Hue in degrees and chroma of a device pixel 0x00RRGGBB; luminance as on paper (the
// components' weighted sum, 0..1).
struct PixelTone {
    double hue = 0.0;
    double chroma = 0.0;
    double luminance = 0.0;
};

PixelTone ToneOf(std::uint32_t pixel) {
    const double r = ((pixel >> 16) & 0xFF) / 255.0;
    const double g = ((pixel >> 8) & 0xFF) / 255.0;
    const double b = (pixel & 0xFF) / 255.0;
    const double max = std::max({r, g, b});
    PixelTone t;
    t.chroma = max - std::min({r, g, b});
    t.luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    if (t.chroma > 0.0) {
        double h = max == r ? std::fmod((g - b) / t.chroma, 6.0)
                   : max == g ? (b - r) / t.chroma + 2.0
                              : (r - g) / t.chroma + 4.0;
        t.hue = h < 0.0 ? h * 60.0 + 360.0 : h * 60.0;
    }
    return t;
}

double HueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360.0 - d);
}

} // namespace

// Six level curves (as many as the remote spectra graph shows) in red, light yellow, green,
// cyan-green, blue and magenta printed at 300 dots per inch: on the page every coloured pixel
// has a luminance of at most 0.6, each curve keeps its hue and a line at least 0.25 mm (3
// pixels) thick, and in grey the curves are still told apart: the first bare, each of the
// others with marks of a shape of its own off the line.
TEST_F(CurveDrawingTest, PrintedCurvesReadOnWhiteAndInGrey) {
    constexpr int kDpi = 300;
    platform::PrinterImageDevice printer(1200, 900, kDpi);
    ASSERT_TRUE(port.BeginDrawing(&printer, false));
    const std::vector<double> levels = {1.0, 2.6, 4.2, 5.8, 7.4, 9.0};
    std::vector<TListSource::Points> curves;
    for (const double y : levels) {
        TListSource::Points points;
        for (int k = 0; k <= 40; ++k) {
            points.emplace_back(0.25 * k, y);
        }
        curves.push_back(points);
    }
    source = TListSource(curves);
    graph = NewGraph(&port, 0, 0, 1200, 900, 0, &source);
    const RGBColour16 colours[] = {
        {0xFFFF, 0x0000, 0x0000, 0, 0}, {0xFFFF, 0xFFFF, 0x6D60, 0, 0},
        {0x0000, 0xFFFF, 0x0000, 0, 0}, {0x0000, 0xFFFF, 0x9999, 0, 0},
        {0x0000, 0x6666, 0xFFFF, 0, 0}, {0xFFFF, 0x0000, 0xFFFF, 0, 0}};
    const double hues[] = {0.0, 60.0, 120.0, 156.0, 216.0, 300.0};
    constexpr int kCurves = 6;
    for (int i = 1; i <= kCurves; ++i) {
        AddGraphCurve(41, 1, 1, "c", graph);
        SetGraphCurveType(1, i, graph);
        SetGraphColours(i, colours[i - 1], colours[i - 1], graph);
        graph->curves.At(i).showLabels = 0;
    }
    SetGraphReadoutShown(0, graph);
    SetGraphXRange(1, 0, 0, 10, graph);
    SetGraphYRange(1, 0, 0, 10, graph);
    SetCurrentPort(&port);
    PlotGraph(graph);
    const platform::PixelImage page = testsupport::PixelsOf(printer);

    // Pixels of each curve's hue by row.
    std::vector<std::vector<int>> rows(kCurves, std::vector<int>(page.height, 0));
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const PixelTone t = ToneOf(page.At(x, y));
            if (t.chroma < 0.15) {
                continue; // black, white and the plot's grey
            }
            EXPECT_LE(t.luminance, 0.6 + 1e-9) << x << ", " << y;
            for (int c = 0; c < kCurves; ++c) {
                if (HueDistance(t.hue, hues[c]) < 15.0) {
                    ++rows[c][y];
                }
            }
        }
    }
    const int plotWidth = graph->plotRect.right - graph->plotRect.left;
    // The marks' ink off the line, row by row from the line's first row: a profile that
    // tells the shapes apart (a triangle's flat top and point from a circle's round ends).
    std::vector<std::vector<int>> offLine(kCurves);
    for (int c = 0; c < kCurves; ++c) {
        SCOPED_TRACE(c + 1);
        int lineRows = 0;
        int firstLineRow = -1;
        for (int y = 0; y < page.height; ++y) {
            if (rows[c][y] > plotWidth / 2) {
                ++lineRows; // the line itself, across the plot
                firstLineRow = firstLineRow < 0 ? y : firstLineRow;
            }
        }
        EXPECT_GE(lineRows, 3);
        ASSERT_GE(firstLineRow, 0);
        for (int y = 0; y < page.height; ++y) {
            if (rows[c][y] > 0 && rows[c][y] <= plotWidth / 2) {
                const std::size_t at = static_cast<std::size_t>(y - firstLineRow + 100);
                offLine[c].resize(std::max(offLine[c].size(), at + 1), 0);
                offLine[c][at] += rows[c][y];
            }
        }
    }
    EXPECT_TRUE(offLine[0].empty()) << "the first curve bare";
    for (int c = 1; c < kCurves; ++c) {
        EXPECT_FALSE(offLine[c].empty()) << "curve " << c + 1 << " bare";
        for (int o = 1; o < c; ++o) { // marks of one size, each shape its own
            EXPECT_NE(offLine[c], offLine[o]) << "curves " << o + 1 << " and " << c + 1;
        }
    }
    DisposeGraph(&graph);
    port.EndDrawing();
}
