// The start-up window's status line read from its pixels, its closing click and its missing
// picture, and the About box with its link and System Information.
#include "framework/startup_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/string_list.h"
#include "framework_fixture.h"
#include "platform/dc.h"
#include "platform/draw_objects.h"
#include "platform/font.h"
#include "platform/frame_probe.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"

namespace {

using StartupWindowTest = MainWindowFixture;

// The picture pane's pixels (the dialog's own surface is not shown).
platform::PixelImage Shown(const TStartupHost& host) {
    // UpdateNow carries out a pending paint before the pixels are read. Without it, a change that
    // had merely marked the pane for repainting could be compared in its old state.
    platform::Window* pane = host.startupWindow->PicturePane();
    pane->UpdateNow();
    return testsupport::PixelsOf(pane->Surface().Device());
}

// The box holding every pixel that differs; empty when none does.
platform::Rect Changed(const platform::PixelImage& a, const platform::PixelImage& b) {
    // The box starts inside out, with left and top at the image's size and right and bottom at 0,
    // so the first differing pixel sets all four edges. A single difference at (185, 100) gives
    // {185, 100, 186, 101}: right and bottom lie one past the last differing pixel.
    platform::Rect box{a.width, a.height, 0, 0};
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            // Both images are indexed with the width of a, so they must have the same size.
            const std::size_t i = std::size_t(y) * a.width + x;
            if (a.pixels[i] != b.pixels[i]) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    // When nothing differs, right is still 0 and the inverted box must not reach the caller, so an
    // all-zero one is returned instead.
    return box.right > box.left ? box : platform::Rect{};
}

TEST_F(StartupWindowTest, TheBaseRecordShowsNoStatusLine) {
    TStartupHost host;
    StartupInfo info;
    // The record is filled by the host first; tests that need something else change single fields
    // afterwards, before the window is created from it.
    host.GetStartupInfo(&info);
    EXPECT_EQ(info.pictureId, 666);
    EXPECT_EQ(info.versionText, "Version 1.02");
    EXPECT_EQ(info.statusFlag, 0);
    ASSERT_TRUE(CreateStartupWindow(&host, info));
    platform::Window* w = host.startupWindow->GetSafeHwnd();
    EXPECT_EQ(w->ClientRect(), (platform::WindowRect{0, 0, 400, 240})); // the picture's size
    EXPECT_FALSE(platform::AsksForWindowFrame(w)) << "a borderless window";
    // The pane is read before the status call, as the comparison needs the untouched picture. With
    // statusFlag at 0 the call must not alter a single pixel.
    const platform::PixelImage before = Shown(host);
    ShowStartupStatus(&host, "Initialising Application");
    EXPECT_EQ(testsupport::DifferingPixels(before, Shown(host)), 0);
    // The host's pointer is null after this call, so whatever is read through startupWindow has to
    // come earlier.
    CloseStartupWindow(&host);
    EXPECT_EQ(host.startupWindow, nullptr);
}

TEST_F(StartupWindowTest, AStatusTextChangesOnlyTheStatusRectangle) {
    TStartupHost host;
    StartupInfo info;
    host.GetStartupInfo(&info);
    info.titleText = "Corvalind";
    // This turns the status line on; with the 0 of the base record the same call leaves the
    // picture as it was.
    info.statusFlag = 1;
    ASSERT_TRUE(CreateStartupWindow(&host, info));
    const platform::PixelImage before = Shown(host);
    ShowStartupStatus(&host, "Initialising Application");
    // The painter's record holds the text with " ..." appended, not the text as it was passed.
    EXPECT_EQ(host.startupWindow->Painter().Record().statusText, "Initialising Application ...");
    const platform::PixelImage after = Shown(host);
    // The checks below confine the change to x from 185 up to 400 and y from 100 up to 115, the
    // upper ends exclusive, so the last pixel that may differ is (399, 114).
    const platform::Rect changed = Changed(before, after);
    EXPECT_GT(changed.right - changed.left, 20); // the text appeared
    EXPECT_GE(changed.left, 185);
    EXPECT_GE(changed.top, 100);
    EXPECT_LE(changed.right, 400);
    EXPECT_LE(changed.bottom, 115);
    ShowStartupStatus(&host, ""); // keeps the previous text
    // The comparison is with the image that has the text, not with the bare picture, so an erased
    // line would count as a difference.
    EXPECT_EQ(testsupport::DifferingPixels(after, Shown(host)), 0);
    // The status line redrawn alone shows what a paint of the whole picture shows.
    host.startupWindow->PicturePane()->Invalidate(true);
    // Invalidate merely marks the pane; the full paint runs inside Shown, through UpdateNow.
    EXPECT_EQ(testsupport::DifferingPixels(after, Shown(host)), 0);
    CloseStartupWindow(&host);
}

TEST_F(StartupWindowTest, AClickClosesTheWindowAndLaterTextsAreIgnored) {
    TStartupHost host;
    StartupInfo info;
    host.GetStartupInfo(&info);
    info.statusFlag = 1;
    ASSERT_TRUE(CreateStartupWindow(&host, info));
    platform::Window* w = host.startupWindow->GetSafeHwnd();
    platform::SendMessageTo(w, platform::kWmSetCursor, reinterpret_cast<std::uintptr_t>(w), 1);
    EXPECT_EQ(w->Surface().Cursor(), platform::LoadCursor(32650));
    // on the picture, which covers the window
    platform::PostMouseEvent(host.startupWindow->PicturePane(), platform::ProbeMouse::kClick,
                             platform::ProbeButton::kLeft, 20, 20);
    // The click is only posted above, so the window is still running until the queue is processed
    // here. The click ends the run but leaves the host's window object in place, which is why it
    // can still be queried below.
    platform::ProcessPendingEvents();
    EXPECT_FALSE(host.startupWindow->Running());
    ShowStartupStatus(&host, "Creating windows");
    // The flag is 1, so the text stays empty because the window no longer runs, not because the
    // status line is off.
    EXPECT_EQ(host.startupWindow->Painter().Record().statusText, "");
    CloseStartupWindow(&host);
    EXPECT_TRUE(main->IsEnabled());
}

TEST_F(StartupWindowTest, AMissingPictureFailsTheCreationQuietly) {
    TStartupHost host;
    StartupInfo info;
    host.GetStartupInfo(&info);
    // With no picture under this id, creation must leave the host without a window and the main
    // window enabled, so the test has nothing to close.
    info.pictureId = 9999;
    EXPECT_FALSE(CreateStartupWindow(&host, info));
    EXPECT_EQ(host.startupWindow, nullptr);
    EXPECT_TRUE(main->IsEnabled());
}

TEST_F(StartupWindowTest, TheTitleFitsItsRectangleInTheFaceItIsDrawnIn) {
    TStartupHost host;
    StartupInfo info;
    host.GetStartupInfo(&info);
    for (const std::string title : {"Corvalind", "Corvalind Seakeeping"}) {
        SCOPED_TRACE(title);
        info.titleText = title;
        // The picture takes the record at construction, so a new one is built for each title.
        TStartupPicture picture(info);
        ASSERT_TRUE(picture.Load());
        // The font height is chosen and the text measured on this same device, so both results are
        // in the same pixels.
        platform::ImageDevice dc(picture.Width(), picture.Height());
        const std::int32_t height = picture.TitleFontHeight(dc);
        EXPECT_LE(height, 50);
        EXPECT_GT(height, 0);
        // The font is declared after the device and is therefore destroyed before it. Selecting
        // the previous font back below keeps the device from holding a font that is already gone.
        const platform::OwnedObject font(platform::CreateFontObject(StartupTitleFont(height)));
        const platform::ObjectHandle previous = dc.SelectObject(font.Get());
        int width = 0;
        int lineHeight = 0;
        ASSERT_TRUE(dc.GetTextExtent(title, &width, &lineHeight));
        dc.SelectObject(previous);
        const platform::Rect r = picture.TitleRect();
        EXPECT_LE(width, r.right - r.left); // not cut at the picture's right edge
    }
}

TEST_F(StartupWindowTest, TheAboutBoxLinksToTheMakerAndOpensSystemInformation) {
    TStartupHost host;
    std::string caption;
    std::string notice;
    std::string report;
    // The answer is queued before ShowAboutBox because that call is modal: the function runs while
    // the box is open, and kIdOk then closes it. The captured strings carry out what can be read
    // only while the controls exist.
    QueueDialogAnswer(
        5051,
        [&](platform::Window* w) {
            caption = w->Text();
            EXPECT_TRUE(platform::AsksForWindowFrame(w)) << "a dialog with its title bar";
            // the picture at the top left: its sky is (200 - 90 y / 150, 225 - 70 y / 150,
            // 245 - 30 y / 150) at height y
            platform::Window* pane = platform::DialogItem(w, 0);
            ASSERT_NE(pane, nullptr);
            pane->UpdateNow();
            const platform::PixelImage picture = testsupport::PixelsOf(pane->Surface().Device());
            ASSERT_EQ(picture.width, 400);
            // Row 5, column 5, which relies on the width of 400 checked above. At height 5 the
            // formula gives 200 - 3 = 197, 225 - 2.33 = 222.67 and 245 - 1 = 244; the fraction is
            // dropped, hence 222.
            EXPECT_EQ(picture.pixels[5 * 400 + 5], testsupport::Rgb(197, 222, 244));
            notice = platform::ProbeControl(w, 5052).text;
            platform::ModalAnswer opened;
            opened.kind = "open-link";
            opened.button = 1;
            // The answer has to be waiting before the click, since the click itself brings up the
            // request to open the link.
            platform::QueueAnswer(opened);
            platform::ClickControl(w, 5052);
            EXPECT_EQ(platform::LastModalText(), "https://quennmark.example/corvalind");
            // System Information opens on top of the About box, so its answer is queued from
            // inside the first one and used by the click that follows.
            QueueDialogAnswer(
                704,
                [&](platform::Window* info) { report = platform::ProbeControl(info, 707).text; },
                platform::kIdOk);
            platform::ClickControl(w, 5054);
        },
        platform::kIdOk);
    ShowAboutBox(&host);
    EXPECT_EQ(caption, "About Corvalind");
    EXPECT_EQ(notice, "Quennmark on the web");
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // report's first line.
    EXPECT_EQ(report.rfind("Program : Corvalind\r\n", 0), 0u);
    const std::size_t last = report.rfind("\r\nAvail. Virtual memory = ");
    ASSERT_NE(last, std::string::npos);
    // Adding 2 skips the line break that leads the memory line, so the search finds the break that
    // ends it. That break must be the report's last two characters.
    EXPECT_EQ(report.find("\r\n", last + 2), report.size() - 2); // then one empty line
}

} // namespace
