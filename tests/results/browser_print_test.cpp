// The grid window's printing: the framework's print area for the grid and the pages in it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "framework/framework_services.h"
#include "framework/print_context.h"
#include "framework/window_record.h"
#include "platform/dc.h"
#include "platform/font.h"
#include "tests/results/browser_fixture.h"
#include "tests/support/pixels.h"

namespace {

constexpr int kDpi = 300;
constexpr int kPageWidth = 2480;
constexpr int kPageHeight = 3508;
constexpr int kMargin = 150;

platform::Rect PageLessMargins(int pageHeight) {
    return {kMargin, kMargin, kPageWidth - kMargin, pageHeight - kMargin};
}

// A font of the given size at a resolution.
platform::LogicalFont FontRecord(const char* face, int pointSize, int dotsPerInch) {
    platform::LogicalFont f;
    f.height = -std::lround(pointSize * dotsPerInch / 72.0);
    std::strncpy(f.faceName.data(), face, f.faceName.size() - 1);
    return f;
}

// Title lines of 9-point "Arial" above and below the grid, laid out round the page rectangle.
class TitleServices : public TFrameworkServices {
public:
    explicit TitleServices(int linesEach = 5) : lines(linesEach) {}
    TPrintLayout* titles = nullptr;
    platform::GridWindow* grid = nullptr;
    int calls = 0;
    int lines;
    platform::Rect LayoutGridPrintArea(TPrintLayout* t, platform::GridWindow* g,
                                       TPrintContext* context) override {
        ++calls;
        titles = t;
        grid = g;
        platform::Rect area = GetPrintPageRect(*context);
        area.top += lines * LineHeight(*context->dc);
        area.bottom -= lines * LineHeight(*context->dc);
        return area;
    }
    // One title line on the device, from the pinned face's metrics.
    static int LineHeight(platform::Dc& device) {
        const platform::Font font(FontRecord("Arial", 9, kDpi));
        const platform::ObjectHandle old = device.SelectObject(font.Get());
        platform::TextMetrics metrics;
        EXPECT_TRUE(device.GetTextMetrics(&metrics));
        device.SelectObject(old);
        EXPECT_GT(metrics.height, 0);
        return metrics.height + metrics.externalLeading;
    }
};

bool Dark(std::uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 200;
}

// Rows of the printed page holding dark pixels: the first and the last, -1 for none.
void InkRows(const platform::PixelImage& image, int* first, int* last) {
    *first = -1;
    *last = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; x += 3) {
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

    void TearDown() override {
        SetFrameworkServices(nullptr);
        BrowserTest::TearDown();
    }
    // A page as ApplyPageMargins leaves it: the page less the margins set as both rectangles.
    TPrintContext NewPage(platform::Dc* page, int pageHeight) {
        TPrintContext context{&info, page};
        SetPrintPageRect(&context, PageLessMargins(pageHeight));
        return context;
    }
    // Pages for an area of the given height: the data rows that fit under the header row, at
    // the screen's row heights scaled to the printer's resolution, each row's lower edge at
    // its whole offset from the table's top scaled and rounded.
    int ExpectedPages(int height) {
        const double scale = kDpi / 96.0;
        const auto bottom = [&](int rows) {
            return std::lround((Grid().HeaderRowHeight() + rows * Grid().DataRowHeight()) * scale);
        };
        int perPage = 0;
        while (bottom(perPage + 1) <= height) {
            ++perPage;
        }
        return perPage > 0 ? (source.rows + perPage - 1) / perPage : 0;
    }
};

TEST_F(BrowserPrintTest, WithoutServicesTheGridFillsThePageRectangle) {
    platform::PrinterImageDevice page(kPageWidth, kPageHeight, kDpi);
    TPrintContext context = NewPage(&page, kPageHeight);
    const platform::Rect area = PageLessMargins(kPageHeight);
    EXPECT_EQ(browser->PrintPageCount(&titles, &context), ExpectedPages(area.bottom - area.top));
    ASSERT_TRUE(browser->PrintPage(&titles, &context));
    EXPECT_EQ(info.drawRect, area);
    int first = 0;
    int last = 0;
    InkRows(testsupport::PixelsOf(page), &first, &last);
    EXPECT_EQ(first, area.top);
    EXPECT_LT(last, area.bottom);
}

// Each page call lays out from the page rectangle it is given: the count, a page printed twice
// and the page past the last agree whatever the titles, the page and the grid's font.
TEST_F(BrowserPrintTest, PagesFollowTheTitlesAndPrintTheSameTwice) {
    struct Case {
        const char* name;
        int titleLines; // above and below
        int pageHeight;
        const char* face; // the grid's standard font, 12-point on screen; nullptr: as it starts
    };
    const Case cases[] = {
        {"no titles, A4", 0, kPageHeight, nullptr},
        {"one line, A4", 1, kPageHeight, nullptr},
        {"three lines, A4", 3, kPageHeight, nullptr},
        {"no titles, short page", 0, 1400, nullptr},
        {"one line, short page", 1, 1400, nullptr},
        {"three lines, short page", 3, 1400, nullptr},
        {"three lines, A4, mono", 3, kPageHeight, "Courier New"},
        {"one line, short page, mono", 1, 1400, "Courier New"},
    };
    source.rows = 120;
    Data().RefreshRows(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.face != nullptr) {
            Grid().SetStandardFont(FontRecord(c.face, 12, 96));
        }
        TitleServices services(c.titleLines);
        SetFrameworkServices(&services);
        platform::PrinterImageDevice page(kPageWidth, c.pageHeight, kDpi);
        TPrintContext context = NewPage(&page, c.pageHeight);
        const int titleHeight = c.titleLines * TitleServices::LineHeight(page);
        const platform::Rect pageRect = PageLessMargins(c.pageHeight);
        const platform::Rect area{pageRect.left, pageRect.top + titleHeight, pageRect.right,
                                  pageRect.bottom - titleHeight};

        const int pages = browser->PrintPageCount(&titles, &context);
        EXPECT_EQ(pages, ExpectedPages(area.bottom - area.top));
        EXPECT_GT(pages, 1);
        EXPECT_EQ(info.drawRect, area);
        EXPECT_EQ(browser->PrintPageCount(&titles, &context), pages); // asked again

        info.currentPage = pages;
        ASSERT_TRUE(browser->PrintPage(&titles, &context));
        EXPECT_EQ(info.drawRect, area);
        const platform::PixelImage once = testsupport::PixelsOf(page);
        int first = 0;
        int last = 0;
        InkRows(once, &first, &last);
        EXPECT_EQ(first, area.top) << "the last page starts under the top title";
        EXPECT_LT(last, area.bottom);

        platform::PrinterImageDevice again(kPageWidth, c.pageHeight, kDpi);
        context.dc = &again;
        ASSERT_TRUE(browser->PrintPage(&titles, &context));
        EXPECT_EQ(info.drawRect, area);
        EXPECT_EQ(testsupport::DifferingPixels(once, testsupport::PixelsOf(again)), 0);

        info.currentPage = pages + 1;
        EXPECT_FALSE(browser->PrintPage(&titles, &context));
        EXPECT_EQ(services.titles, &titles);
        EXPECT_EQ(services.grid, &Grid());
        SetFrameworkServices(nullptr);
    }
}

TEST_F(BrowserPrintTest, NothingPrintsWithoutInfoOrDevice) {
    TitleServices services;
    SetFrameworkServices(&services);
    platform::PrinterImageDevice page(kPageWidth, kPageHeight, kDpi);
    const TPrintContext context = NewPage(&page, kPageHeight);
    TPrintContext preparing{&info, nullptr};
    TPrintContext bare{nullptr, &page};
    EXPECT_EQ(browser->PrintPageCount(&titles, &preparing), 0);
    EXPECT_FALSE(browser->PrintPage(&titles, &preparing));
    EXPECT_FALSE(browser->PrintPage(&titles, &bare));
    EXPECT_FALSE(browser->PrintPage(&titles, nullptr));
    EXPECT_EQ(services.calls, 0);
    EXPECT_EQ(info.drawRect, GetPrintPageRect(context));
}

} // namespace
