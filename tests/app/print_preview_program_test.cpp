// Print Preview of the hull view in the program started on samples/wigley.tld (L 100 m, T 6.25 m)
// with stations every 10 m, on A4 with half-inch margins: a zoomed page scrolls with its bars,
// the wheel and the keys; closing the preview leaves the status bar as it was; the page shown
// holds the station lines that the printed PDF holds, read back with poppler at the same
// resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "document/ondrel_app.h"
#include "framework/main_frame.h"
#include "framework/status_bar.h"
#include "platform/frame.h"
#include "platform/printing.h"
#include "platform/settings.h"
#include "platform/window_surface.h"
#include "tests/app/printed_view.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "tests/printing/a4_pages.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/pixels.h"
#include "views/hull_view.h"

namespace {

constexpr int kStations = 11;
constexpr double kA4WidthInches = 210.0 / 25.4;
constexpr int kKeyPageDown = 0x22;
constexpr int kKeyHome = 0x24;
constexpr int kKeyRight = 0x27;
constexpr int kKeyDown = 0x28;

bool Dark(std::uint32_t pixel) {
    const double luminance = (0.2126 * ((pixel >> 16) & 0xff) + 0.7152 * ((pixel >> 8) & 0xff) +
                              0.0722 * (pixel & 0xff)) /
                             255.0;
    return luminance < 0.8;
}

// The vertical lines that cross the whole depth of the drawing's box: the box from the first
// to the last row holding a dark run of at least minRun pixels (keel and deck), a line a group
// of neighbouring columns dark on nine tenths of the rows between them.
int CrossingLines(const platform::PixelImage& image, int minRun) {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        int run = 0;
        int longest = 0;
        for (int x = 0; x < image.width; ++x) {
            run = Dark(image.At(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= minRun) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    if (top < 0 || bottom - top < 4) {
        return 0;
    }
    int lines = 0;
    bool inLine = false;
    for (int x = 0; x < image.width; ++x) {
        int dark = 0;
        for (int y = top + 2; y <= bottom - 2; ++y) {
            dark += Dark(image.At(x, y)) ? 1 : 0;
        }
        const bool crossing = dark * 10 >= (bottom - top - 3) * 9;
        lines += crossing && !inLine ? 1 : 0;
        inLine = crossing;
    }
    return lines;
}

class PrintPreviewProgram : public testing::Test {
protected:
    void SetUp() override {
        platform::DeleteSettingsKey("");
        saved = platform::CurrentPageDescription();
        sample = CopySample("wigley.tld", "print_preview_wigley.tld");
    }
    void TearDown() override {
        platform::SetPageDescription(saved);
        std::filesystem::remove(sample);
    }
    // The program on the sample, the stations every 10 m, the profile previewed at 1:1000.
    void Preview(const std::function<void(platform::PrintPreview&)>& session) {
        RunProgramSession({sample}, [&] {
            ASSERT_NE(FindHullView(), nullptr);
            UseA4HalfInchMargins();
            while (StationCount() > 0) {
                RemoveLastStation();
            }
            for (int i = 1; i <= kStations; ++i) {
                AddStationIfRoom(-50.0 + 10.0 * (i - 1));
            }
            ASSERT_EQ(StationCount(), kStations);
            SendFrameCommand(kCommandMenuProfile);
            QueueScaleAnswer("1000");
            SendFrameCommand(kCommandPrintPreview);
            TPreviewView* preview = CurrentPreview();
            ASSERT_NE(preview, nullptr);
            platform::ProcessWindowEvents();
            session(preview->Host());
        });
    }
    static platform::PixelImage Shown(platform::PrintPreview& host) {
        platform::ProcessWindowEvents();
        platform::PixelImage image;
        EXPECT_TRUE(platform::GrabShownPixels(host.PageWindow()->Surface(), &image));
        return image;
    }

    platform::PageDescription saved;
    std::string sample;
};

TEST_F(PrintPreviewProgram, AZoomedPageScrollsWithItsBarsTheWheelAndTheKeys) {
    Preview([](platform::PrintPreview& host) {
        // the whole page fits: nothing to scroll
        EXPECT_FALSE(host.ScrollBarShown(false));
        EXPECT_FALSE(host.ScrollBarShown(true));
        EXPECT_EQ(host.ScrollLimit(), (platform::Point{0, 0}));

        host.ZoomIn();
        host.ZoomIn(); // four times the fitted page: larger than the window both ways
        ASSERT_TRUE(host.ScrollBarShown(true));
        ASSERT_TRUE(host.ScrollBarShown(false));
        const platform::Point limit = host.ScrollLimit();
        const platform::WindowRect area = host.PageWindow()->ClientRect();
        const platform::Rect page = host.PageRect(1);
        // the bars reach exactly as far as the page and its margins stand out of the window
        EXPECT_NEAR(limit.y, (page.bottom - page.top) + 16 - area.Height(), 1);
        EXPECT_NEAR(limit.x, (page.right - page.left) + 16 - area.Width(), 1);
        EXPECT_EQ(host.ScrollPosition(), (platform::Point{0, 0}));

        // the wheel turned towards the user moves the page up; what was shown moves with it
        const platform::PixelImage before = Shown(host);
        ASSERT_TRUE(platform::PostWheelEvent(host.PageWindow(), area.Width() / 2,
                                             area.Height() / 2, -120));
        const platform::PixelImage after = Shown(host);
        const int moved = host.ScrollPosition().y;
        ASSERT_GT(moved, 0);
        ASSERT_LT(moved, area.Height() / 2);
        EXPECT_EQ(testsupport::DifferingPixels(
                      testsupport::Cropped(before, {0, moved, before.width, before.height}),
                      testsupport::Cropped(after, {0, 0, after.width, after.height - moved})),
                  0);

        // the keys go to the pages: down a line, a screenful, right, back home
        const auto press = [](int key) {
            ASSERT_TRUE(platform::PostKeyEvent(key, true));
            ASSERT_TRUE(platform::PostKeyEvent(key, false));
            platform::ProcessWindowEvents();
        };
        press(kKeyDown);
        const int line = host.ScrollPosition().y - moved;
        EXPECT_GT(line, 0);
        press(kKeyPageDown);
        EXPECT_GT(host.ScrollPosition().y - moved - line, area.Height() / 2);
        press(kKeyRight);
        EXPECT_GT(host.ScrollPosition().x, 0);
        for (int i = 0; i < 200; ++i) { // never beyond the end
            press(kKeyPageDown);
        }
        EXPECT_EQ(host.ScrollPosition().y, limit.y);
        press(kKeyHome);
        EXPECT_EQ(host.ScrollPosition(), (platform::Point{0, 0}));

        // a button pressed on the bar leaves the keys with the pages
        ASSERT_TRUE(platform::ClickControl(host.Bar(), kPreviewZoomOut));
        platform::ProcessWindowEvents();
        ASSERT_TRUE(host.ScrollBarShown(true));
        const int before2 = host.ScrollPosition().y;
        press(kKeyDown);
        EXPECT_GT(host.ScrollPosition().y, before2);

        host.ZoomOut();
        EXPECT_FALSE(host.ScrollBarShown(true));
        EXPECT_EQ(host.ScrollPosition(), (platform::Point{0, 0}));
    });
}

TEST_F(PrintPreviewProgram, ClosingThePreviewLeavesTheStatusBarShownWithItsText) {
    Preview([](platform::PrintPreview& host) {
        TStatusBar& status = GetMainFrame()->GetStatusBar();
        ASSERT_TRUE(platform::ClickControl(host.Bar(), kPreviewClose));
        platform::ProcessWindowEvents();
        EXPECT_EQ(CurrentPreview(), nullptr);
        platform::Window* bar = status.GetSafeHwnd();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->IsVisible());
        EXPECT_GT(bar->ClientRect().Height(), 0);
        EXPECT_EQ(status.GetPaneText(0), "Ready");
        // below the windows' area, inside the frame
        platform::Window* frame = GetMainFrame()->GetSafeHwnd();
        const platform::WindowRect shown = bar->ScreenRect();
        const platform::WindowRect area = platform::MdiClient(frame)->ScreenRect();
        const platform::WindowRect whole = frame->ScreenRect();
        EXPECT_GE(shown.top, area.bottom);
        EXPECT_LE(shown.bottom, whole.bottom);
        EXPECT_GE(shown.left, whole.left);
        // and its text on the screen
        platform::PixelImage pixels;
        ASSERT_TRUE(platform::GrabShownPixels(bar->Surface(), &pixels));
        EXPECT_GT(std::count_if(pixels.pixels.begin(), pixels.pixels.end(), Dark), 0);
    });
}

TEST_F(PrintPreviewProgram, EscapeClosesThePreviewAsItsCloseButtonDoes) {
    Preview([](platform::PrintPreview& host) {
        ASSERT_TRUE(platform::ClickControl(host.Bar(), kPreviewZoomIn)); // the keys: the pages'
        platform::ProcessWindowEvents();
        ASSERT_NE(CurrentPreview(), nullptr);
        ASSERT_TRUE(platform::PostKeyEvent(0x1B, true));
        ASSERT_TRUE(platform::PostKeyEvent(0x1B, false));
        platform::ProcessWindowEvents();
        EXPECT_EQ(CurrentPreview(), nullptr);
        EXPECT_NE(GetMainFrame()->GetMenu(), 0u); // the menu back
    });
}

TEST_F(PrintPreviewProgram, ThePageShownHoldsEveryStationLineOfThePrintedPage) {
    const std::string path = testing::TempDir() + "print_preview_profile.pdf";
    std::filesystem::remove(path);
    platform::PixelImage shown;
    Preview([&](platform::PrintPreview& host) {
        const platform::Rect r = host.PageRect(1);
        shown = testsupport::Cropped(Shown(host), r);
        QueuePrintToFile(path);
        ASSERT_TRUE(platform::ClickControl(host.Bar(), kPreviewPrint));
        platform::ProcessWindowEvents();
    });
    ASSERT_GT(shown.width, 0);
    // the PDF at the resolution of the page on the screen
    const int dpi = static_cast<int>(shown.width / kA4WidthInches + 0.5);
    platform::PixelImage printed;
    ASSERT_TRUE(testsupport::RenderPdfPage(path, 1, dpi, &printed));
    // the hull, 100 mm long at 1:1000, its keel and deck at least 80 mm long on either
    const int run = static_cast<int>(80.0 / 25.4 * dpi);
    const int inPrint = CrossingLines(printed, run);
    EXPECT_GE(inPrint, kStations); // a line at each station, the perpendiculars on the ends
    EXPECT_EQ(CrossingLines(shown, run), inPrint);
    std::filesystem::remove(path);
}

} // namespace
