// Window utilities over the window list of a service double, label sectors, the current
// font, drawing state, and lines across a rectangle.
#include "drawing/window_utilities.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/fill_patterns.h"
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
    TPortGuard guard(&port, &device, true, false);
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

} // namespace
