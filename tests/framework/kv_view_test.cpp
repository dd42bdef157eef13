// The view base: events reach the record with its port current, keys, painting while busy or
// painting, tool tips and the view's text style.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "framework/busy_state.h"
#include "framework/tool_tip.h"
#include "platform/keys.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"
#include "view_host.h"
#include "platform/state_probe.h"

namespace {

using platform::ProbeButton;
using platform::ProbeMouse;
using testsupport::CountColour;
using testsupport::PixelsOf;
using testsupport::Rgb;

using Log = std::vector<std::string>;

const RGBColour16 kRed{0xFFFF, 0, 0};

// Adds paint helpers to the host fixture. The tests put a known colour on a view's surface, cause
// one event, and then compare the view's log and its pixels with what that event should have left.
class KvTView : public ViewHostFixture {
protected:
    platform::PixelImage Pixels(TLogView* view) {
        return PixelsOf(view->GetSafeHwnd()->Surface().Device());
    }
    // Fills the whole port red through the view's draw hook. Invalidate only marks the area;
    // UpdateNow runs the paint before returning, so the hook can be removed straight after. Later
    // paints then still log "draw" but add no red of their own.
    void PaintRed(TLogView* view) {
        view->onDraw = [view] {
            platform::Rect all;
            CurrentPort()->GetPortRect(&all);
            CurrentPort()->FillRectColour(all, kRed);
        };
        view->Invalidate();
        view->GetSafeHwnd()->UpdateNow();
        view->onDraw = nullptr;
    }
    // The client area in pixels. A colour count equal to this means that not one pixel has another
    // colour.
    int ClientPixels(TLogView* view) {
        const platform::WindowRect r = view->GetSafeHwnd()->ClientRect();
        return r.Width() * r.Height();
    }
};

TEST_F(KvTView, MouseAndCursorEventsReachTheRecordWithItsPortCurrent) {
    TLogView* view = AddView(1);
    TGraphicsPort other;
    // Another port is made current first, so that the check at the end can tell a restored port
    // from one that was merely left alone or cleared.
    SetCurrentPort(&other);
    platform::Window* window = view->GetSafeHwnd();

    platform::PostMouseEvent(window, ProbeMouse::kDoubleClick, ProbeButton::kLeft, 12, 34);
    platform::PostMouseEvent(window, ProbeMouse::kDoubleClick, ProbeButton::kRight, 5, 6);
    platform::ProcessWindowEvents();
    // Each posted double click gives two entries that differ only in the last number, 0 for the
    // first press and 1 for the second.
    EXPECT_EQ(view->log,
              (Log{"down 12,34 1 0", "down 12,34 1 1", "right 5,6 2 0", "right 5,6 2 1"}));

    view->log.clear();
    platform::PostMouseEvent(window, ProbeMouse::kMove, ProbeButton::kLeft, 20, 21);
    platform::ProcessWindowEvents();
    EXPECT_EQ(view->log, (Log{"cursor", "cursor"})); // the set-cursor message, then the move

    EXPECT_EQ(view->portNotCurrent, 0);
    EXPECT_EQ(CurrentPort(), &other); // each guard gave the earlier port back
    // `other` is a local, so it must not stay the current port once the test returns.
    SetCurrentPort(nullptr);
}

TEST_F(KvTView, KeysReachKeyDownExceptShiftControlAndAltAlone) {
    TLogView* view = AddView(1);
    platform::Window* window = view->GetSafeHwnd();
    // Each modifier is sent as a key of its own, and the log must stay empty. The next part shows
    // that Shift still counts as state when another key arrives.
    for (int modifier : {platform::kKeyShift, platform::kKeyControl, platform::kKeyAlt}) {
        platform::SendMessageTo(window, platform::kWmKeyDown, modifier);
    }
    EXPECT_TRUE(view->log.empty());

    platform::SetKeyDownForTest(platform::kKeyShift, true);
    // 0x141 & 0xFF is 0x41, which is 65 or 'A', so both messages log key 65. Only the Shift state
    // set around the first one differs, giving the final 1 and then 0.
    platform::SendMessageTo(window, platform::kWmKeyDown, 0x141); // only the low byte counts
    platform::SetKeyDownForTest(platform::kKeyShift, false);
    platform::SendMessageTo(window, platform::kWmKeyDown, 'A');
    EXPECT_EQ(view->log, (Log{"key 65 1", "key 65 0"}));
    EXPECT_EQ(view->portNotCurrent, 0);
}

TEST_F(KvTView, EscapeDuringABusyPeriodAbortsAndStillReachesKeyDown) {
    TLogView* view = AddView(1);
    BeginBusy(0);
    platform::SendMessageTo(view->GetSafeHwnd(), platform::kWmKeyDown, platform::kKeyEscape);
    // Read before EndBusy, while the period that Escape aborted is still open. The log is checked
    // as well, because aborting must not swallow the key.
    EXPECT_TRUE(ProgressAborted());
    EndBusy();
    EXPECT_EQ(view->log, (Log{"key 27 0"}));
}

// The view class redraws the whole window after a size change.
TEST_F(KvTView, ResizeReachesOnlyAnOpenedRecord) {
    // The third argument leaves this record unopened. It gets the same move as the second view, so
    // the missing "resize" entry can come only from that difference.
    TLogView* closed = AddView(1, "", false);
    closed->GetSafeHwnd()->Move({0, 0, 120, 80});
    platform::ProcessWindowEvents();
    EXPECT_EQ(closed->log, (Log{"draw"}));

    TLogView* opened = AddView(2);
    opened->GetSafeHwnd()->Move({0, 0, 120, 80});
    platform::ProcessWindowEvents();
    EXPECT_EQ(opened->log, (Log{"resize 120x80", "draw"}));
    // The redraw after the resize has already been carried out by the event loop, so no invalid
    // area is left waiting.
    EXPECT_FALSE(opened->GetSafeHwnd()->Surface().HasUpdate());
    EXPECT_EQ(opened->portNotCurrent, 0);
}

TEST_F(KvTView, PaintDrawsWithThePortCurrent) {
    TLogView* view = AddView(1);
    PaintRed(view);
    EXPECT_EQ(view->log, (Log{"draw"}));
    EXPECT_EQ(view->portNotCurrent, 0);
    EXPECT_EQ(CountColour(Pixels(view), Rgb(255, 0, 0)), ClientPixels(view));
    EXPECT_FALSE(view->GetSafeHwnd()->Surface().HasUpdate());
}

TEST_F(KvTView, PaintDuringABusyPeriodOnlyFillsTheBackground) {
    TLogView* view = AddView(1);
    // Red has to be on the surface beforehand. Without it, finding no red after the busy paint
    // would not show that the background had been filled over old content.
    PaintRed(view);
    view->log.clear();
    BeginBusy(0);
    view->Invalidate();
    view->GetSafeHwnd()->UpdateNow();
    EndBusy();
    // An empty log shows that the view's draw was skipped, while the pixel counts show that the
    // paint still covered the whole client area in white.
    EXPECT_TRUE(view->log.empty());
    const platform::PixelImage pixels = Pixels(view);
    EXPECT_EQ(CountColour(pixels, Rgb(255, 0, 0)), 0);
    EXPECT_EQ(CountColour(pixels, Rgb(255, 255, 255)), ClientPixels(view));
}

TEST_F(KvTView, PaintWhilePaintingOnlyFillsTheBackground) {
    TLogView* view = AddView(1);
    // Starts as 0, which is not white, so the test also fails if the hook never runs.
    std::uint32_t centreDuringNestedPaint = 0;
    view->onDraw = [view, &centreDuringNestedPaint] {
        platform::Rect all;
        CurrentPort()->GetPortRect(&all);
        CurrentPort()->FillRectColour(all, kRed);
        view->Invalidate();
        // UpdateNow paints before it returns, so this second paint starts while the first is still
        // inside the hook. If it called the view's draw again, the hook would call itself without
        // end; the single "draw" in the log shows that it does not.
        view->GetSafeHwnd()->UpdateNow(); // a paint dispatched inside this one
        const platform::PixelImage pixels = PixelsOf(view->GetSafeHwnd()->Surface().Device());
        // Row 40, column 50, read inside the hook right after the nested paint. The red fill came
        // just before, so white here can only come from the nested paint's background fill.
        centreDuringNestedPaint = pixels.pixels[std::size_t(pixels.width) * 40 + 50];
    };
    view->Invalidate();
    view->GetSafeHwnd()->UpdateNow();
    EXPECT_EQ(view->log, (Log{"draw"}));
    EXPECT_EQ(centreDuringNestedPaint, Rgb(255, 255, 255));
}

TEST_F(KvTView, ToolTipTextComesFromTheViewAfterAMoveAndIsForgottenOnResize) {
    TLogView* view = AddView(1);
    ASSERT_TRUE(view->EnableToolTips());
    ASSERT_NE(view->GetToolTip(), nullptr);
    platform::PostMouseEvent(view->GetSafeHwnd(), ProbeMouse::kMove, ProbeButton::kLeft, 7, 9);
    platform::ProcessWindowEvents();
    EXPECT_EQ(view->GetToolTip()->TipText(), "at 7,9");

    // The tip text belonged to a position in the old layout, so a size change empties it until the
    // next mouse move asks the view again.
    view->GetSafeHwnd()->Move({0, 0, 150, 100});
    platform::ProcessWindowEvents();
    EXPECT_EQ(view->GetToolTip()->TipText(), "");

    EXPECT_TRUE(view->DisableToolTips());
    EXPECT_FALSE(view->ToolTipsEnabled());
    // The resize has already emptied the text. If tips were still on, this move would bring a new
    // one, as the move to 7,9 did.
    platform::PostMouseEvent(view->GetSafeHwnd(), ProbeMouse::kMove, ProbeButton::kLeft, 3, 4);
    platform::ProcessWindowEvents();
    EXPECT_EQ(view->GetToolTip()->TipText(), ""); // off: no text asked for
}

// A record that is not a view, as the grid sheets are.
class TSheetRecord : public TWindowRecord {
public:
    // The null view is what makes the style and tool tip calls on this record return false.
    TWindowObject* GetView() const override { return nullptr; }
};

TEST_F(KvTView, TextStyleBelongsToViewsOnly) {
    TLogView* view = AddView(1);
    const TTextStyle bold(1, 14, 1);
    EXPECT_TRUE(view->SetTextStyle(bold));
    TTextStyle read;
    EXPECT_TRUE(view->GetTextStyle(&read));
    EXPECT_EQ(read.pointSize, 14);
    EXPECT_EQ(read.logFont.weight, bold.logFont.weight);

    // Never created and never given a frame, so the calls below also show that such a record can
    // be asked for its title and state without a window behind it.
    TSheetRecord sheet;
    EXPECT_FALSE(sheet.SetTextStyle(bold));
    EXPECT_FALSE(sheet.GetTextStyle(&read));
    EXPECT_FALSE(sheet.EnableToolTips());
    EXPECT_EQ(sheet.GetFrame(), nullptr); // frame operations do nothing without a frame
    sheet.SetTitle("ignored");
    EXPECT_FALSE(sheet.IsMinimized());
}

// A view with a palette of its own.
class TPaletteView : public TLogView {
public:
    // The palette is made in the constructor, so GetPalette already has something to hand out when
    // OnInitialUpdate asks for it.
    TPaletteView() { CreatePaletteFromList(&palette, PaletteColourList{}); }
    // Hands out the address of a member, so the pointer is good only as long as the view lives.
    const TPaletteObject* GetPalette() const override { return &palette; }
    TPaletteObject palette;
};

TEST_F(KvTView, TheInitialUpdateAttachesThePaletteHandlerOfAViewWithAPalette) {
    TPaletteView view;
    // Created by hand, since AddView makes a plain TLogView. OnInitialUpdate is therefore called
    // here too, and it must follow Create because the handler attaches to the view's window.
    ASSERT_TRUE(view.Create(main, {0, 0, 60, 40}, platform::kWsChild | platform::kWsVisible, 3));
    view.OnInitialUpdate();
    EXPECT_EQ(view.PaletteHandler().Window(), view.GetSafeHwnd());
    TLogView* plain = AddView(1);
    EXPECT_EQ(plain->PaletteHandler().Window(), nullptr);
}

TEST_F(KvTView, TheViewFollowsItsFramesActivation) {
    TLogView* a = AddView(1);
    TLogView* b = AddView(2, "", true, {220, 10, 420, 160});
    // The frames are activated in turn, first a and then b. Whichever was active after the set-up,
    // at least the second call is a real change, and the list's current id must follow it.
    platform::ActivateChildFrame(FrameOf(a)->GetSafeHwnd());
    EXPECT_EQ(WindowList().CurrentId(), 1);
    platform::ActivateChildFrame(FrameOf(b)->GetSafeHwnd());
    EXPECT_EQ(WindowList().CurrentId(), 2);
    EXPECT_EQ(CurrentPort(), b->GetPort());
    EXPECT_EQ(platform::ActiveChildFrame(main), FrameOf(b)->GetSafeHwnd());
}

} // namespace
