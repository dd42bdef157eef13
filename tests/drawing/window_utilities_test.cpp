// Window utilities over the window list of a service double, label sectors, the current
// font, drawing state, and lines across a rectangle.
#include "drawing/window_utilities.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/fill_patterns.h"
#include "platform/font.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"

namespace {

// Two windows with ports, as the application's window list.
class TwoWindows final : public TDrawingServices {
public:
    TwoWindows() {
        for (int i = 0; i < 2; ++i) {
            windows.push_back(std::make_unique<platform::PlainSurfaceWindow>(30, 20));
            ports.push_back(std::make_unique<TGraphicsPort>(&windows.back()->Surface()));
        }
    }
    int WindowCount() override { return 2; }
    WindowRecord WindowRecordAt(int position) override {
        return position >= 1 && position <= 2 ? ports[static_cast<std::size_t>(position - 1)].get()
                                              : nullptr;
    }
    TGraphicsPort* WindowPort(WindowRecord record) override {
        return const_cast<TGraphicsPort*>(static_cast<const TGraphicsPort*>(record));
    }
    void InvalidateWindow(WindowRecord record) override {
        WindowPort(record)->Window()->Invalidate(nullptr, true);
    }
    std::vector<std::unique_ptr<platform::PlainSurfaceWindow>> windows;
    std::vector<std::unique_ptr<TGraphicsPort>> ports;
};

class WindowUtilitiesTest : public testing::Test {
protected:
    void SetUp() override { InitPatterns(); }
    void TearDown() override {
        SetDrawingServices(nullptr);
        SetCurrentPort(nullptr);
        FreePatterns();
    }
};

TEST_F(WindowUtilitiesTest, AllWindowsOfTheListAreInvalidatedAndValidated) {
    EXPECT_EQ(GetWindowCount(), 0); // the default list is empty
    InvalidateAllWindows();
    TwoWindows list;
    SetDrawingServices(&list);
    for (auto& w : list.windows) {
        w->Surface().Validate(nullptr);
    }
    InvalidateAllWindows();
    for (auto& w : list.windows) {
        EXPECT_TRUE(w->Surface().HasUpdate());
        EXPECT_TRUE(w->Surface().ErasePending());
    }
    ValidateAllWindows();
    for (auto& w : list.windows) {
        EXPECT_FALSE(w->Surface().HasUpdate());
    }
    EXPECT_EQ(GetWindowRecordAt(2), list.ports[1].get());
    EXPECT_EQ(GetWindowRecordAt(3), nullptr);

    TGraphicsPort* port = list.ports[0].get();
    platform::WindowSurface& surface = list.windows[0]->Surface();
    InvalidatePortContent(port);
    EXPECT_EQ(surface.UpdateBox(),
              (platform::Rect{0, 0, surface.Width() - 15, surface.Height() - 15}));
    InvalidatePortWindow(port);
    EXPECT_EQ(surface.UpdateBox(), (platform::Rect{0, 0, surface.Width(), surface.Height()}));
    ValidatePortWindow(port);
    EXPECT_FALSE(surface.HasUpdate());
    EXPECT_EQ(CurrentPort(), nullptr); // the guard put the previous port back
    SetCurrentPort(port);
    platform::Rect content;
    PortContentRect(&content);
    EXPECT_EQ(content, (platform::Rect{0, 0, surface.Width() - 15, surface.Height() - 15}));
}

TEST(LabelDirections, AnglesFallIntoSixteenSectorsFromStraightUp) {
    struct Case {
        std::int32_t angle;
        std::int32_t sector;
    };
    const Case cases[] = {{0, 1},    {11, 1},   {12, 2},  {90, 5}, {180, 9},
                          {270, 13}, {348, 16}, {349, 1}, {359, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(DirectionSector(c.angle), c.sector);
    }
    EXPECT_EQ(AngleBetweenPoints(5, 5, 15, 5), 90);  // to the right
    EXPECT_EQ(AngleBetweenPoints(5, 5, 5, 15), 180); // downward on the screen
}

TEST_F(WindowUtilitiesTest, FontStateAndLinesOnTheCurrentPort) {
    platform::ImageDevice device(30, 30);
    TGraphicsPort port;
    TPortGuard guard(&port, &device, PortGuardMode::kBeginDrawing);
    DefaultTextStyle();
    TTextStyle style;
    GetCurrentFontRecord(&style);
    EXPECT_EQ(std::string(style.logFont.faceName.data()), "Arial");
    EXPECT_EQ(style.pointSize, 12);
    EXPECT_TRUE(CurrentPortIsColour());

    DrawingState saved;
    GetDrawingState(&saved);
    port.SetPen(4, 2, 0);
    port.SetForeColourRef(platform::MakeColour(255, 0, 0));
    SetDrawingState(saved);
    EXPECT_EQ(port.Pattern(), 1);
    EXPECT_EQ(port.Pen().Width(), 1);
    EXPECT_EQ(ColourRefOf(port.ForeColour()), ColourRefOf(saved.fore));

    port.SetForeColourRef(platform::MakeColour(255, 0, 0));
    DrawHorizontalLineInRect({0, 5}, {2, 0, 12, 30});
    DrawVerticalLineInRect({20, 0}, {0, 3, 30, 9});
    const platform::PixelImage pixels = testsupport::PixelsOf(device);
    const std::uint32_t red = testsupport::Rgb(255, 0, 0);
    EXPECT_EQ(testsupport::ColourBounds(pixels, red), (platform::Rect{2, 3, 21, 8}));
    EXPECT_EQ(testsupport::CountColour(pixels, {0, 5, 20, 6}, red), 9);   // 2..10
    EXPECT_EQ(testsupport::CountColour(pixels, {20, 0, 21, 30}, red), 5); // 3..7
}

TEST_F(WindowUtilitiesTest, LabelsSitBesideTheirPointBySector) {
    platform::ImageDevice device(200, 100);
    platform::Brush grey(platform::MakeColour(128, 128, 128));
    TGraphicsPort port;
    TPortGuard guard(&port, &device, PortGuardMode::kBeginDrawing);
    port.SetBackColourRef(platform::MakeColour(255, 255, 255));
    port.SetForeColourRef(platform::MakeColour(0, 0, 255));
    const std::int32_t w = port.StringWidth("Label");
    platform::TextMetrics m;
    port.GetFontMetrics(&m);
    const std::int32_t a = m.ascent;
    struct Case {
        const char* name;
        std::int32_t sector;
        platform::Rect box; // the erased box, right and bottom included
    };
    const Case cases[] = {
        {"sector 5: right of the point, centred on it",
         5,
         {100, 50 - a / 2 - 1, 100 + w + 2, 50 - a / 2 + a}},
        {"sector 1: centred above, ending at the point",
         1,
         {100 - w / 2 - 1, 50 - a - 2, 100 - w / 2 - 1 + w + 2, 50}},
        {"sector 9: centred below", 9, {100 - w / 2 - 1, 50, 100 - w / 2 - 1 + w + 2, 50 + a + 2}},
        {"sector 13: left, centred", 13, {100 - w - 2, 50 - a / 2 - 1, 100, 50 - a / 2 + a}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.FillRect({0, 0, 200, 100}, grey.Get());
        DrawPointLabel(100, 50, c.sector, "Label");
        const platform::PixelImage pixels = testsupport::PixelsOf(device);
        const platform::Rect white =
            testsupport::ColourBounds(pixels, testsupport::Rgb(255, 255, 255));
        EXPECT_EQ(white,
                  (platform::Rect{c.box.left, c.box.top, c.box.right + 1, c.box.bottom + 1}));
        const platform::Rect ink = testsupport::ColourBounds(pixels, 0); // drawn in black
        EXPECT_GE(ink.left, c.box.left);
        EXPECT_LE(ink.right, c.box.right + 1);
        EXPECT_EQ(ColourRefOf(port.ForeColour()), platform::MakeColour(0, 0, 255)); // restored
    }
    device.FillRect({0, 0, 200, 100}, grey.Get());
    SetNTFamilyOverride(false);
    DrawPointLabel(100000, 50, 5, "Label");
    SetNTFamilyOverride(std::nullopt);
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(device), 0), 0);
}

TEST_F(WindowUtilitiesTest, TheZoomAnimationLeavesTheWindowAsItWas) {
    platform::PlainSurfaceWindow window(80, 60);
    platform::Dc& device = window.Surface().Device();
    for (int y = 0; y < device.Height(); ++y) {
        for (int x = 0; x < device.Width(); ++x) {
            device.SetPixel({x, y}, platform::MakeColour(x * 3, y * 4, 90));
        }
    }
    const platform::PixelImage before = testsupport::PixelsOf(device);
    TGraphicsPort port(&window.Surface());
    TPortGuard guard(&port, nullptr, PortGuardMode::kBeginDrawing);
    ZoomRectAnimation({10, 10, 20, 20}, {0, 0, 70, 50}, true);
    EXPECT_EQ(testsupport::DifferingPixels(testsupport::PixelsOf(device), before), 0);
    EXPECT_EQ(port.Pattern(), 1);
    EXPECT_EQ(device.RasterMode(), platform::kModeCopyPen);
}

TEST(DragConstraints, PointsSnapToAxesAndDirectionsAndRectanglesToRatios) {
    struct Case {
        const char* name;
        bool eight;
        platform::Point in;
        platform::Point out;
    };
    const Case cases[] = {
        {"axis: straight below keeps x", false, {0, 30}, {0, 30}},
        {"axis: 60 degrees keeps y", false, {17, -10}, {17, 0}},
        {"axis: 20 degrees keeps x", false, {3, -10}, {0, -10}},
        {"eight: 68 degrees snaps to the horizontal", true, {10, -4}, {10, 0}},
        {"eight: 51 degrees to the diagonal", true, {10, -8}, {8, -8}},
        {"eight: down and left", true, {-9, 10}, {-9, 9}},
        {"eight: straight up", true, {1, -20}, {0, -20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Point p = c.in;
        if (c.eight) {
            ConstrainToEightDirections(0, 0, &p);
        } else {
            ConstrainToAxis(0, 0, &p);
        }
        EXPECT_EQ(p, c.out);
    }
    platform::Rect r;
    ConstrainRectToRatio(20, 5, 0, 0, &r, 0.5); // slope 0.25 < 0.5: the height grows
    EXPECT_EQ(r, (platform::Rect{0, 0, 20, 10}));
    ConstrainRectToRatio(-5, 20, 0, 0, &r, 2.0); // slope 4 > 2: the width grows
    EXPECT_EQ(r, (platform::Rect{-10, 0, 0, 20}));
    ConstrainRectToRatio(3, 7, 3, 3, &r, 2.0); // dx = 0: as dragged
    EXPECT_EQ(r, (platform::Rect{3, 3, 3, 7}));
    ConstrainRectToRatio(9, 7, 3, 3, &r, 0.0);
    EXPECT_EQ(r, (platform::Rect{3, 3, 9, 7}));

    platform::Rect shape{0, 0, 20, 10}; // 2:1 into a square: full width, centred height
    FitRectToShape(&shape, 0, 0, 100, 100);
    EXPECT_EQ(shape, (platform::Rect{0, 25, 100, 75}));
    shape = {0, 0, 10, 20}; // 1:2 into a wide box: full height, centred width
    FitRectToShape(&shape, 0, 0, 100, 40);
    EXPECT_EQ(shape, (platform::Rect{40, 0, 60, 40}));
}

} // namespace
