// The grid window's printing: the framework's print area for the grid and the pages in it.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/framework_services.h"
#include "framework/print_context.h"
#include "framework/window_record.h"
#include "platform/dc.h"
#include "tests/results/browser_fixture.h"

namespace {

constexpr int kDpi = 300;
constexpr int kPageWidth = 2480;
constexpr int kPageHeight = 3508;
const platform::Rect kDrawRect{150, 150, kPageWidth - 150, kPageHeight - 150};

// Titles that take 400 px above and below the drawing rectangle.
class TitleServices : public TFrameworkServices {
public:
    TPrintLayout* titles = nullptr;
    platform::GridWindow* grid = nullptr;
    int calls = 0;
    platform::Rect LayoutGridPrintArea(TPrintLayout* t, platform::GridWindow* g,
                                       TPrintContext* context) override {
        ++calls;
        titles = t;
        grid = g;
        platform::Rect area = GetPrintDrawRect(*context);
        area.top += 400;
        area.bottom -= 400;
        return area;
    }
};

bool Dark(std::uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 200;
}

// Rows of the printed page holding dark pixels: the first and the last, -1 for none.
void InkRows(platform::Dc& page, int* first, int* last) {
    *first = -1;
    *last = -1;
    platform::PixelImage image;
    ASSERT_TRUE(page.ReadPixels(&image));
    for (int y = 0; y < kPageHeight; ++y) {
        for (int x = 0; x < kPageWidth; x += 3) {
            if (Dark(image.At(x, y))) {
                *first = *first < 0 ? y : *first;
                *last = y;
                break;
            }
        }
    }
}

class BrowserPrintTest : public BrowserTest {
protected:
    TPrintInfo info;
    TPrintLayout titles;
    platform::PrinterImageDevice page{kPageWidth, kPageHeight, kDpi};
    TPrintContext context{&info, &page};

    void SetUp() override {
        BrowserTest::SetUp();
        info.drawRect = kDrawRect;
    }
    void TearDown() override {
        SetFrameworkServices(nullptr);
        BrowserTest::TearDown();
    }
    // Pages for an area of the given height: rows per page from the printed row heights.
    int ExpectedPages(int height) {
        const double scale = kDpi / 96.0;
        const int header = int(std::lround(Grid().HeaderRowHeight() * scale));
        const int row = int(std::lround(Grid().DataRowHeight() * scale));
        const int perPage = (height - header) / row;
        return (source.rows + perPage - 1) / perPage;
    }
};

TEST_F(BrowserPrintTest, WithoutServicesTheGridFillsTheDrawingRectangle) {
    EXPECT_EQ(browser->PrintPageCount(&titles, &context),
              ExpectedPages(kDrawRect.bottom - kDrawRect.top));
    ASSERT_TRUE(browser->PrintPage(&titles, &context));
    EXPECT_EQ(info.drawRect, kDrawRect);
    int first = 0;
    int last = 0;
    InkRows(page, &first, &last);
    EXPECT_EQ(first, kDrawRect.top);
    EXPECT_LT(last, kDrawRect.bottom);
}

TEST_F(BrowserPrintTest, TheGridPrintsBetweenTheTitlesAndStoresItsArea) {
    TitleServices services;
    SetFrameworkServices(&services);
    const int pages = browser->PrintPageCount(&titles, &context);
    EXPECT_EQ(pages, ExpectedPages(kDrawRect.bottom - kDrawRect.top - 800));
    EXPECT_GT(pages, 1);
    EXPECT_EQ(services.titles, &titles);
    EXPECT_EQ(services.grid, &Grid());

    info.drawRect = kDrawRect;
    info.currentPage = pages;
    ASSERT_TRUE(browser->PrintPage(&titles, &context));
    const platform::Rect area{kDrawRect.left, kDrawRect.top + 400, kDrawRect.right,
                              kDrawRect.bottom - 400};
    EXPECT_EQ(info.drawRect, area);
    int first = 0;
    int last = 0;
    InkRows(page, &first, &last);
    EXPECT_EQ(first, area.top) << "the last page starts under the top title";
    EXPECT_LT(last, area.bottom);

    info.currentPage = pages + 1;
    EXPECT_FALSE(browser->PrintPage(&titles, &context));
}

TEST_F(BrowserPrintTest, NothingPrintsWithoutInfoOrDevice) {
    TitleServices services;
    SetFrameworkServices(&services);
    TPrintContext preparing{&info, nullptr};
    TPrintContext bare{nullptr, &page};
    EXPECT_EQ(browser->PrintPageCount(&titles, &preparing), 0);
    EXPECT_FALSE(browser->PrintPage(&titles, &preparing));
    EXPECT_FALSE(browser->PrintPage(&titles, &bare));
    EXPECT_FALSE(browser->PrintPage(&titles, nullptr));
    EXPECT_EQ(services.calls, 0);
    EXPECT_EQ(info.drawRect, kDrawRect);
}

} // namespace
