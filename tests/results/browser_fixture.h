// A grid window on the fake row source inside a shown top-level window, with the fixture's
// five columns added and the source attached.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"
#include "platform/window_probe.h"
#include "results/browser_wnd.h"
#include "tests/results/fake_grid_source.h"

class BrowserTest : public ::testing::Test {
protected:
    fake::FakeGridSource source;
    platform::Window* parent = nullptr;
    std::unique_ptr<TBrowserWnd> browser;

    void SetUp() override {
        platform::SetGridLocale("en_GB");
        platform::WindowCreation creation;
        creation.style = platform::kWsVisible;
        creation.rect = {0, 0, 900, 1300};
        parent = platform::CreateWindowOfClass(creation);
        Install(std::make_unique<TBrowserWnd>(parent, platform::WindowRect{0, 0, 900, 1300}, 7));
    }
    // The grid made in the parent at (0, 0, 900, 1300) with id 7, given the columns and source.
    void Install(std::unique_ptr<TBrowserWnd> made) {
        browser = std::move(made);
        for (const BrowserColumn& column : fake::Columns()) {
            browser->AddColumn(column);
        }
        browser->AttachSource(&source, 0);
        browser->Data().RefreshRows(true);
        platform::ProcessWindowEvents();
    }

    void TearDown() override {
        browser.reset();
        platform::DestroyWindow(parent);
    }

    platform::GridWindow& Grid() { return browser->Grid(); }
    TBrowserData& Data() { return browser->Data(); }

    // What the grid shows at a displayed cell; row or column 0 the headers.
    std::string Shown(int row, int column) {
        return platform::GridShownText(browser->Grid(), row, column);
    }
    // The shown texts of a displayed column, top to bottom.
    std::vector<std::string> ShownColumn(int column) {
        std::vector<std::string> texts;
        for (int row = 1; row <= Data().DisplayedRows(); ++row) {
            texts.push_back(Shown(row, column));
        }
        return texts;
    }
    // A redraw request and the paint that follows it.
    void Paint() {
        browser->RedrawWindow();
        platform::ProcessWindowEvents();
    }
    // The source's GetCell calls made by processing pending events: 0 when nothing repainted.
    int CellReadsOnNextEvents() {
        const int before = source.getCellCount;
        platform::ProcessWindowEvents();
        return source.getCellCount - before;
    }
};
