// User controls: Init once, Draw on paint with the control's own port current, the press
// rule, the focused-control query, the port's life and DrawPortString.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "framework/user_control.h"
#include "framework_fixture.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"

namespace {

// Exercises user controls hosted by a dialog or created directly, and the port holder by itself.
// The swatch control appends its Init, Draw, cursor and click calls to one static log, and the
// dialog adds its commands to the same log, so a single comparison checks both the calls and their
// order. What the log cannot hold, such as the pen position and the port drawn on, stays in the
// swatch's fields and is read after pending events are processed. The log outlives a test, so the
// tests that use it clear it before the step they check.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

const RGBColour16 kRed{0xFFFF, 0, 0};
// Channels are 16 bits wide. 0xC8C8 is the byte 0xC8 twice, so it shows as 200 in an 8-bit
// channel, the value the pixel check searches for.
const RGBColour16 kBlue{0, 0, 0xC8C8};
constexpr const char* kLabel = "Hull";

// Paints its port red and writes a label in blue at the pen, recording what it drew on.
class TSwatch : public TUserControl {
public:
    void Init() override { Events().push_back("init"); }
    void Draw() override {
        TGraphicsPort* port = CurrentPort();
        // The null test comes first because the later terms dereference the port. A depth of 1
        // means that exactly one drawing bracket is open around Draw.
        drewOnOwnPort = port != nullptr && port == GetPort() &&
                        port->Window() == &GetSafeHwnd()->Surface() && port->DrawingDepth() == 1;
        if (port == nullptr) {
            return;
        }
        platform::Rect all;
        port->GetPortRect(&all);
        // The fill has to come before the text, or it would paint over the label.
        port->FillRectColour(all, kRed);
        port->SetForeColour(kBlue);
        port->MoveTo(labelStart.x, labelStart.y);
        DrawPortString(kLabel);
        port->GetPenPosition(&penAfter);
        // Measured on the same port with the font unchanged since the label was drawn, so the test
        // can compare start plus width with the pen.
        labelWidth = port->StringWidth(kLabel);
        Events().push_back("draw");
    }
    bool CursorAt(int x, int y) override {
        Events().push_back("cursor " + std::to_string(x) + "," + std::to_string(y));
        return true;
    }
    bool Click(int x, int y, bool shift) override {
        Events().push_back("click " + std::to_string(x) + "," + std::to_string(y) +
                           (shift ? " shift" : ""));
        return true;
    }

    // y is the baseline, not the top of the text: the glyphs stand above row 24.
    platform::Point labelStart{4, 24};
    bool drewOnOwnPort = false;
    platform::Point penAfter{};
    int labelWidth = 0;
};

class TSwatchDialog : public TDialog {
public:
    TSwatchDialog() : TDialog(2405, nullptr) {}
    // Runs when the dialog opens and again on OK, so the same swatch is bound to item 501 twice;
    // Init must still happen once.
    void DoDataExchange(TDataExchange* dx) override { ExchangeControl(dx, 501, &swatch); }
    bool OnCommand(std::uintptr_t wParam, std::intptr_t) override {
        // The low word of wParam carries the id of the control that sent the command.
        Events().push_back("command " + std::to_string(platform::LowWord(wParam)));
        return false;
    }
    TSwatch swatch;
};

using UserControlTest = MainWindowFixture;

TEST_F(UserControlTest, DrawsOnItsOwnPortAndSendsTheCommandBeforeClick) {
    Events().clear();
    TSwatchDialog dialog;
    // The answer has to be queued before DoModal, which runs this function while the dialog is
    // open. A failed ASSERT inside it leaves only the function, so the checks after DoModal still
    // run.
    QueueDialogAnswer(
        2405,
        [&](platform::Window* w) {
            platform::Window* control = platform::DialogItem(w, 501);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->ClassName(), "UserControl");
            EXPECT_EQ(dialog.swatch.Marker(), 0x77777777);
            EXPECT_TRUE(dialog.swatch.Initialised());
            ASSERT_NE(dialog.swatch.GetPort(), nullptr);
            EXPECT_EQ(dialog.swatch.GetPort()->Window(), &control->Surface());

            // Invalidate only marks the control for painting; Draw runs when the pending events
            // are processed.
            control->Invalidate(false);
            platform::ProcessPendingEvents();
            EXPECT_TRUE(dialog.swatch.drewOnOwnPort);
            EXPECT_EQ(CurrentPort(), nullptr); // the guard put the previous port back
            EXPECT_EQ(dialog.swatch.GetPort()->DrawingDepth(), 0);
            // DrawPortString moved the pen along the baseline by the label's width.
            EXPECT_GT(dialog.swatch.labelWidth, 0);
            EXPECT_EQ(dialog.swatch.penAfter.x,
                      dialog.swatch.labelStart.x + dialog.swatch.labelWidth);
            EXPECT_EQ(dialog.swatch.penAfter.y, dialog.swatch.labelStart.y);

            platform::PixelImage shown;
            ASSERT_TRUE(platform::GrabShownPixels(control->Surface(), &shown));
            const std::uint32_t blue = testsupport::Rgb(0, 0, 200);
            const platform::Rect ink = testsupport::ColourBounds(shown, blue);
            EXPECT_GT(testsupport::CountColour(shown, blue), 0);
            EXPECT_GE(ink.left, dialog.swatch.labelStart.x);
            EXPECT_LE(ink.right, dialog.swatch.penAfter.x + 1);
            EXPECT_LE(ink.bottom, dialog.swatch.labelStart.y + 1); // above the baseline
            // Glyph edges may blend the two colours, so only the area outside the ink's box has to
            // be pure red. In a 60 by 40 control with ink of 30 by 10, that is at least 2400 - 300
            // = 2100 red pixels.
            const int inkArea = (ink.right - ink.left) * (ink.bottom - ink.top);
            EXPECT_GE(testsupport::CountColour(shown, testsupport::Rgb(255, 0, 0)),
                      shown.width * shown.height - inkArea);

            // Focus is moved away first, so that the focus found after the click can only have
            // come from the click.
            platform::DialogItem(w, 1)->SetFocus();
            EXPECT_FALSE(IsFocusedUserControlWindow(&control->Surface()));
            Events().clear();
            platform::ClickControl(w, 501);
            const platform::WindowRect r = control->ClientRect();
            // The command is logged before the click. The click lands at the centre of the client
            // rectangle, halved with integer division.
            EXPECT_EQ(Events(), (std::vector<std::string>{"command 501",
                                                          "click " + std::to_string(r.right / 2) +
                                                              "," + std::to_string(r.bottom / 2)}));
            EXPECT_TRUE(control->HasFocus());
            EXPECT_TRUE(IsFocusedUserControlWindow(&control->Surface()));
            EXPECT_FALSE(IsFocusedUserControlWindow(&platform::DialogItem(w, 1)->Surface()));
            EXPECT_FALSE(IsFocusedUserControlWindow(nullptr));

            Events().clear();
            platform::MoveMouseOver(w, 501, 7, 9);
            EXPECT_EQ(Events(), std::vector<std::string>{"cursor 7,9"});
        },
        platform::kIdOk);
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    // Counts the entries instead of expecting an empty log, because the cursor entry above is
    // still in it.
    int inits = 0;
    for (const std::string& e : Events()) {
        inits += e == "init" ? 1 : 0;
    }
    EXPECT_EQ(inits, 0); // OK exchanged the data again: no second Init
    // The dialog's window is gone; the port is still there, bound to no window.
    ASSERT_NE(dialog.swatch.GetPort(), nullptr);
    EXPECT_EQ(dialog.swatch.GetPort()->Window(), nullptr);
    // A port without a window has to accept this call; returning from it is the whole check.
    dialog.swatch.GetPort()->InvalidateArea(nullptr, true);
}

TEST_F(UserControlTest, CreatedControlGetsItsPortUntilDestroy) {
    Events().clear();
    TSwatch swatch;
    ASSERT_NE(swatch.GetPort(), nullptr); // from construction
    EXPECT_FALSE(swatch.Initialised());
    ASSERT_TRUE(swatch.Create(main, {10, 10, 70, 50}, platform::kWsVisible, 77));
    EXPECT_EQ(swatch.GetPort()->Window(), &swatch.GetSafeHwnd()->Surface());
    EXPECT_TRUE(swatch.Initialised());
    EXPECT_EQ(Events(), std::vector<std::string>{"init"});

    // Destroy takes the port away together with the window, whereas closing the dialog above left
    // the port in place without one.
    swatch.Destroy();
    EXPECT_EQ(swatch.GetPort(), nullptr);
    EXPECT_FALSE(swatch.Initialised());
    EXPECT_EQ(main->ChildById(77), nullptr);

    // Without a port the control's own operations are not called: no second Init, no Draw.
    Events().clear();
    // The window can be created again, but the port came with construction and went with Destroy,
    // so the control stays without one.
    ASSERT_TRUE(swatch.Create(main, {10, 10, 70, 50}, platform::kWsVisible, 77));
    swatch.GetSafeHwnd()->Invalidate(false);
    platform::ProcessPendingEvents();
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(swatch.Initialised());
}

TEST(PortHolder, KeepsItsFlagOnlyWithAPortAndLeavesNoCurrentPortWhenDeleted) {
    TPortHolder holder;
    holder.MarkInitialised();
    EXPECT_FALSE(holder.Initialised()); // no port yet
    // A null window is accepted: the holder still gets a port.
    holder.Create(nullptr);
    ASSERT_NE(holder.GetPort(), nullptr);
    holder.MarkInitialised();
    EXPECT_TRUE(holder.Initialised());

    // Made current so that the next Create has to replace a port in use. If the current port did
    // not follow, it would still point at the port that was replaced.
    SetCurrentPort(holder.GetPort());
    holder.Create(nullptr); // a new port in place of the current one stays current
    EXPECT_EQ(CurrentPort(), holder.GetPort());
    EXPECT_TRUE(holder.Initialised());
    // Deleting the port also clears the flag and the current port, so nothing refers to the
    // deleted one.
    holder.Delete();
    EXPECT_EQ(holder.GetPort(), nullptr);
    EXPECT_FALSE(holder.Initialised());
    EXPECT_EQ(CurrentPort(), nullptr);
    DrawPortString("nothing to draw on"); // no current port: nothing happens
}

} // namespace
