// The program started headless: its "Results" child frame has the results tab window as its
// client, with the seven sheets in front of no results.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/startup.h"
#include "document/document_services.h"
#include "foundation/string_list.h"
#include "framework/child_frame.h"
#include "framework/main_frame.h"
#include "framework/window_list.h"
#include "platform/application.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "results/browser_functions.h"
#include "results/results_tab_window.h"

namespace {

// Checked while the program runs; a failure still lets the caller close the program.
void CheckResultsWindow() {
    auto* window = dynamic_cast<TOndrelResultsTabWnd*>(WindowList().FindById(57));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window, ResultsTabWindow());
    ASSERT_NE(window->GetFrame(), nullptr);
    EXPECT_EQ(window->GetFrame()->GetActiveView(), window);
    EXPECT_EQ(window->GetFrameWindow()->Text(), GetIndString(299, 7));
    EXPECT_EQ(window->SheetCount(), 7);
    for (int kind = 1; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(window->SheetName(kind), GetIndString(301, kind));
        BrowserUpdateRows(0, ResultSheetGrid(kind));
        EXPECT_EQ(BrowserVisibleRowCount(ResultSheetGrid(kind)), 0);
    }
    EXPECT_EQ(DocumentServices().CurrentSheetKind(), 1);
}

TEST(ProgramResultsWindow, TheResultsFrameHoldsTheTabWindowWithSevenEmptySheets) {
    char name[] = "corvalind";
    char* argv[] = {name, nullptr};
    bool checked = false;
    std::function<void()> checkWhenShown = [&] {
        if (GetMainFrame() == nullptr || !GetMainFrame()->GetSafeHwnd()->IsVisible()) {
            platform::RunOnEventLoop(checkWhenShown);
            return;
        }
        platform::ProcessPendingEvents();
        CheckResultsWindow();
        checked = true;
        platform::CloseProgramMainWindow();
    };
    platform::RunOnEventLoop(checkWhenShown);
    EXPECT_EQ(RunProgram(1, argv), 0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(ResultsTabWindow(), nullptr); // deleted at the end of the run
    EXPECT_EQ(ResultSheetGrid(1), nullptr);
}

} // namespace
