// Typing into a grid window's cell as a person does: a double-click on the cell, the old text
// deleted, the new text typed and Return.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "results/browser_wnd.h"

inline void TypeIntoGridCell(TBrowserWnd* grid, int row, int column, const std::string& text) {
    constexpr int kDeleteKey = 0x2E;
    platform::GridWindow& g = grid->Grid();
    const platform::ProbeRect cell = platform::GridCellRect(g, row, column);
    ASSERT_LT(cell.left, cell.right);
    platform::SendGridMouse(g, platform::ProbeMouse::kDoubleClick, platform::ProbeButton::kLeft,
                            (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    ASSERT_EQ(platform::GridOpenEditor(g).kind, "edit");
    platform::SendGridKey(g, kDeleteKey);
    platform::SendGridText(g, text);
    platform::SendGridKey(g, platform::kKeyReturn);
    platform::ProcessWindowEvents();
}

// Types a text the cell refuses: the message shown for it ("" when none was), no beep expected.
inline std::string TypeRefusedIntoGridCell(TBrowserWnd* grid, int row, int column,
                                           const std::string& text) {
    const int beeps = platform::BeepCount();
    platform::QueueMessageAnswer(platform::kAnswerOk);
    TypeIntoGridCell(grid, row, column, text);
    EXPECT_EQ(platform::BeepCount(), beeps) << "the message, not a beep";
    if (platform::PendingAnswerCount() != 0) {
        platform::ClearAnswers();
        return std::string();
    }
    return platform::LastModalText();
}
