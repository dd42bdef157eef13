// The caption strip: measured only with the caption switch, painted in button face with the
// black line and the text from x = 10, repainted only when the text changes.
#include <gtest/gtest.h>

#include <memory>

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "platform/dc.h"
#include "platform/font.h"
#include "platform/window.h"
#include "platform/window_surface.h"
#include "results/browser_wnd.h"
#include "tests/results/fake_grid_source.h"

namespace {

class CaptionTest : public ::testing::Test {
protected:
    fake::FakeGridSource source;
    platform::Window* parent = nullptr;
    std::unique_ptr<TBrowserWnd> browser;

    void SetUp() override {
        platform::WindowCreation creation;
        creation.style = platform::kWsVisible;
        creation.rect = {0, 0, 400, 300};
        parent = platform::CreateWindowOfClass(creation);
        browser = std::make_unique<TBrowserWnd>(parent, platform::WindowRect{0, 0, 400, 300}, 7);
        for (const BrowserColumn& column : fake::Columns()) {
            browser->AddColumn(column);
        }
    }
    void TearDown() override {
        browser.reset();
        platform::DestroyWindow(parent);
    }

    platform::Dc& Device() { return browser->GetSafeHwnd()->Surface().Device(); }
    // The caption's bold 10 pt line on this window, measured here.
    int CaptionLineHeight() {
        TGraphicsPort port(&browser->GetSafeHwnd()->Surface());
        port.BeginDrawing(nullptr, false);
        TTextStyle style(browser->Grid().StandardFont());
        style.SetBold(true);
        style.logFont.height = 0;
        style.pointSize = 10;
        port.Font().SetTextStyle(style);
        platform::TextMetrics metrics;
        port.GetFontMetrics(&metrics);
        port.EndDrawing();
        return metrics.height;
    }
    platform::Colour Pixel(int x, int y) { return Device().GetPixel({x, y}) & 0xFFFFFFu; }
    // Whether any pixel of the strip's text band left of (or from) x = 10 is black.
    bool Ink(int fromX, int toX) {
        const BrowserCaption& strip = browser->CaptionStrip();
        for (int y = strip.top; y < strip.bottom - 2; ++y) {
            for (int x = fromX; x < toX; ++x) {
                if (Pixel(x, y) == 0) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(CaptionTest, WithoutTheSwitchThereIsNoStrip) {
    EXPECT_EQ(browser->AttachSource(&source, 0), 1);
    browser->SetCaption("Heave");
    EXPECT_EQ(browser->CaptionStrip().shown, 0);
    EXPECT_EQ(browser->Caption(), "Heave");
}

TEST_F(CaptionTest, StripIsMeasuredLaidOutAndPainted) {
    platform::TextMetrics metrics;
    Device().GetTextMetrics(&metrics);
    ASSERT_EQ(browser->AttachSource(&source, 1), 1);
    const BrowserCaption& strip = browser->CaptionStrip();
    EXPECT_EQ(strip.shown, 1);
    EXPECT_EQ(strip.top, 0);
    // Tall enough for the window's text and the caption's bold 10 pt line, with its padding.
    EXPECT_GE(strip.bottom, metrics.height + metrics.externalLeading + 6);
    EXPECT_GE(strip.bottom - 2 - strip.top, CaptionLineHeight()) << "the text is not cut";
    EXPECT_EQ(strip.right, 400);

    browser->SetCaption("Heave RAO");
    const platform::Colour face = platform::SystemColour(platform::kColourButtonFace) & 0xFFFFFFu;
    EXPECT_EQ(Pixel(2, 1), face);
    EXPECT_EQ(Pixel(399, strip.bottom - 1), face);
    EXPECT_EQ(Pixel(0, strip.bottom - 2), 0u);
    EXPECT_EQ(Pixel(399, strip.bottom - 2), 0u);
    EXPECT_FALSE(Ink(0, 10));
    EXPECT_TRUE(Ink(10, 200));

    browser->GetSafeHwnd()->Move({0, 0, 250, 300});
    EXPECT_EQ(browser->CaptionStrip().right, 250);
}

TEST_F(CaptionTest, SameCaptionTwiceRepaintsOnce) {
    browser->AttachSource(&source, 1);
    browser->SetCaption("Pitch");
    const platform::Colour face = platform::SystemColour(platform::kColourButtonFace) & 0xFFFFFFu;
    Device().SetPixel({3, 1}, 0x0000FFu);
    browser->SetCaption("Pitch");
    EXPECT_EQ(Pixel(3, 1), 0x0000FFu);
    browser->SetCaption("Roll");
    EXPECT_EQ(Pixel(3, 1), face);
}

// A grid laid out while its window is hidden (a sheet behind another, a frame not shown yet)
// paints its strip when the window is shown.
TEST_F(CaptionTest, AHiddenStripIsPaintedWhenItsWindowIsShown) {
    parent->Show(platform::kSwHide);
    browser->AttachSource(&source, 1);
    browser->SetCaption("Surge");
    parent->Show(platform::kSwShow);
    platform::ProcessPendingEvents();
    const platform::Colour face = platform::SystemColour(platform::kColourButtonFace) & 0xFFFFFFu;
    EXPECT_EQ(Pixel(2, 1), face);
    EXPECT_EQ(Pixel(0, browser->CaptionStrip().bottom - 2), 0u);
    EXPECT_TRUE(Ink(10, 200));
}

} // namespace
