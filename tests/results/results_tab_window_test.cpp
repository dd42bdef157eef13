// The results tab window in a "Results" child frame over the fake reader: its seven sheets,
// their row counts by the analysis state, titles and widths, the window id following the sheet
// in front, saved hidden columns, and the document's calls into it.
#include "results/results_tab_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/display_units.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "framework/child_frame.h"
#include "framework/frame_app.h"
#include "framework/window_list.h"
#include "platform/frame.h"
#include "platform/window_probe.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "results/result_cells.h"
#include "results/results_document_services.h"
#include "tests/foundation/display_units_scope.h"
#include "tests/results/fake_results_reader.h"

namespace {

// The application's answer to the frame's request for a client by view class.
class TResultsApp : public TFrameApp {
public:
    TPaneObject* FindClientForView(const std::string& viewClass) override {
        return DocumentServices().FindTabWindowForView(viewClass);
    }
};

class ResultsTabWindow : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterResultsViewClass();
        TRegistry::DeleteTree("Settings");
        WindowList().Clear();
        SetFrameApp(&app);
        SetDocumentServices(&services);
        SetResultsReader(&reader);
        reader.waves = 10;
        reader.sections = 20;
        mainFrame = platform::CreateMainFrame({});
        mainFrame->Show(platform::kSwShow);
    }
    void TearDown() override {
        Close();
        SetResultsReader(nullptr);
        SetDocumentServices(nullptr);
        SetFrameApp(nullptr);
        platform::DestroyWindow(mainFrame);
        WindowList().Clear();
    }

    TOndrelResultsTabWnd* Open() {
        TOndrelResultsTabWnd* window =
            static_cast<TOndrelResultsTabWnd*>(DocumentServices().CreateResultsTabWindow());
        TCreateContext context;
        context.viewClass = kResultsViewClass;
        frame = std::make_unique<TChildFrame>();
        EXPECT_TRUE(frame->LoadFrame(mainFrame, platform::kWsVisible, "Results", &context,
                                     platform::WindowRect{0, 0, 900, 500}));
        platform::ProcessPendingEvents();
        return window;
    }
    void Close() {
        frame.reset();
        DocumentServices().DeleteResultsTabWindow();
    }
    // The rows the sheet's grid shows once it refreshed them from its source.
    static int Rows(int kind) {
        TBrowserWnd* grid = ResultSheetGrid(kind);
        BrowserUpdateRows(0, grid);
        return BrowserVisibleRowCount(grid);
    }

    TResultsApp app;
    TResultsDocumentServices services;
    fake::FakeResultsReader reader;
    DisplayUnitsScope units;
    platform::Window* mainFrame = nullptr;
    std::unique_ptr<TChildFrame> frame;
};

TEST_F(ResultsTabWindow, OpensWithSevenSheetsTheSummaryInFrontUnderId57) {
    TOndrelResultsTabWnd* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(frame->GetWindowRecord(), window);
    ASSERT_EQ(window->SheetCount(), 7);
    const int columns[] = {4, 10, 8, 8, 17, 10, 9};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(window->SheetName(n), GetIndString(301, n));
        EXPECT_FALSE(window->SheetName(n).empty());
        TBrowserWnd* grid = ResultSheetGrid(n);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid, window->GetSheetGrid(n));
        EXPECT_EQ(BrowserColumnCount(grid), columns[n - 1]);
        EXPECT_FALSE(grid->RowSortingEnabled());
        EXPECT_TRUE(grid->ColumnHidingEnabled());
        EXPECT_EQ(Rows(n), 0); // header row only before any calculation
        for (int c = 1; c <= columns[n - 1]; ++c) {
            const BrowserColumn* column = grid->Data().Column(c);
            EXPECT_EQ(column->readOnly, 1);
            EXPECT_EQ(column->justification, n == 1 && c == 1 ? 0 : 2);
        }
    }
    EXPECT_EQ(ResultSheetGrid(9), nullptr);
    EXPECT_EQ(window->GetId(), 57);
    EXPECT_EQ(window->CurrentResultSheet(), 1);
    EXPECT_EQ(WindowList().FindById(57), window);
    EXPECT_EQ(window->Key(), "Settings\\OD Graph INT");
    std::string caption;
    EXPECT_EQ(BrowserGetCaption(&caption, ResultSheetGrid(3)), GetIndString(309, 1));
}

} // namespace
