// The window's tool tip: text changes, repaints of the owner and the tip shown on a move.
#include "framework/tool_tip.h"

#include <gtest/gtest.h>

#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/state_probe.h"

namespace {

// The tool tip's owner in these tests; it counts its paints, which makes unneeded repaints
// visible.
class TPaintCounter : public TWindowObject {
public:
    void OnPaint() override {
        ++paints;
        // A window that is not validated stays due for painting and would be painted again, which
        // would spoil the count.
        GetSafeHwnd()->Validate();
    }
    int paints = 0;
};

TEST(ToolTip, ShowsTheTextOnAMoveAndRepaintsTheOwnerOnlyOnAChange) {
    platform::WindowCreation creation;
    creation.rect = {0, 0, 200, 100};
    creation.style = platform::kWsVisible;
    platform::Window* window = platform::CreateWindowOfClass(creation);
    // The new window's first paint is dealt with before the owner is attached, so it is not
    // counted.
    platform::ProcessPendingEvents();
    TPaintCounter owner;
    ASSERT_TRUE(owner.Attach(window));
    TToolTip tip(&owner);
    ASSERT_TRUE(tip.Create(0));
    EXPECT_EQ(tip.Control()->Delay(), 1000);
    EXPECT_FALSE(tip.Control()->Active());

    tip.SetTipText("Station 3");
    EXPECT_TRUE(tip.Control()->Active());
    // No events are processed in between, so the repaint has to happen within SetTipText itself.
    EXPECT_EQ(owner.paints, 1);
    tip.SetTipText("Station 3");
    EXPECT_EQ(owner.paints, 1) << "the same text: no repaint";

    // Without the delay of 1000 the tip can appear while the pending events are processed.
    tip.SetDelay(0);
    // The count is compared with its value before the move, so tips shown earlier do not matter.
    const int shown = platform::ToolTipShowCount();
    platform::Message move;
    move.code = platform::kWmMouseMove;
    move.lParam = platform::MakeLParam(20, 30);
    tip.RelayEvent(move);
    platform::ProcessPendingEvents();
    EXPECT_EQ(platform::ToolTipShowCount(), shown + 1);
    EXPECT_EQ(platform::LastShownToolTip(), "Station 3");

    tip.SetTipText("");
    EXPECT_FALSE(tip.Control()->Active());
    EXPECT_EQ(tip.TipText(), "");
    tip.RelayEvent(move);
    platform::ProcessPendingEvents();
    EXPECT_EQ(platform::ToolTipShowCount(), shown + 1) << "off: no tip";
    // The owner is detached while the window still exists, so it does not hold on to a destroyed
    // one.
    owner.Detach();
    platform::DestroyWindow(window);
}

TEST(ToolTip, CreateNeedsTheOwnersWindow) {
    TPaintCounter owner;
    TToolTip tip(&owner);
    EXPECT_FALSE(tip.Create(0));
    tip.SetTipText("x"); // no control: only the text is kept
    EXPECT_EQ(tip.TipText(), "x");
}

} // namespace
