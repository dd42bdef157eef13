// The print context: page ranges of the print dialog, the margin rectangle and the mapping on
// a printer with hardware offsets and on PDF pages, the preview's dotted frame.
#include "printing/print_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/window_record.h"
#include "platform/draw_objects.h"
#include "platform/printing.h"
#include "platform/state_probe.h"
#include "printing/printer_settings.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/pixels.h"

namespace {

using platform::Rect;

constexpr std::uint32_t kBlack = testsupport::Rgb(0, 0, 0);

// Printer settings stored as A4 with the default half-inch margins.
class PrintContext : public ::testing::Test {
protected:
    // The current page description is copied into saved before the A4 one replaces it, since
    // TearDown has nothing else to restore from. Page rectangle and margins are in twips, 1440 to
    // the inch, so each margin of 720 is half an inch at whatever resolution a test's device has.
    void SetUp() override {
        CreatePrinterSettings();
        TPrinterSettings& settings = PrinterSettings();
        settings.stored = 1;
        settings.metric = 1;
        settings.pageRect = {0, 0, 11904, 16836};
        settings.margins = {720, 720, 720, 720};
        saved = platform::CurrentPageDescription();
        platform::PageDescription a4;
        a4.paper = 9;
        a4.quality = -4; // 600 dots per inch
        platform::SetPageDescription(a4);
    }
    // Runs after each test, including those that never installed a fake printer, so the removal
    // has to work when there is none. The page description is state outside the fixture and would
    // leak into later tests if it were not put back.
    void TearDown() override {
        platform::RemoveFakePrinterForTest();
        platform::SetPageDescription(saved);
        DestroyPrinterSettings();
    }
    platform::PageDescription saved;
};

// The fields preview, pageCount and multiPage are inputs; the others are expected results. The
// value of maxPage is checked against toPage as well, and countAfter is the layout's own page
// count after the call, because SetPrintPageRange may rewrite it.
struct RangeCase {
    const char* name;
    bool preview;
    int pageCount;
    int multiPage;
    int minPage, maxPage;
    bool pageNumbers;
    bool previewOnePage;
    int countAfter;
};

// A count of 0 gives the range 1..1 but stays 0 in the layout. In the preview a count of 4 is
// rewritten to 1 with or without multiPage; that flag only turns pageNumbers on and previewOnePage
// off, even though the range is 1..1 both times.
const RangeCase kRanges[] = {
    {"no count reads as one page", false, 0, 0, 1, 1, false, true, 0},
    {"one page", false, 1, 0, 1, 1, false, true, 1},
    {"several pages offer a range", false, 4, 0, 1, 4, true, false, 4},
    {"the preview forces one page", true, 4, 0, 1, 1, false, true, 1},
    {"a multi-page preview", true, 4, 1, 1, 1, true, false, 1},
};

TEST_F(PrintContext, PageRangeFromTheLayout) {
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(c.name);
        TPrintInfo info;
        info.preview = c.preview;
        // The stale limits 7 and 9 match no expected value in the table, so a limit that the call
        // forgets to write fails in every row.
        info.minPage = 7; // what an earlier job left
        info.maxPage = 9;
        TPrintLayout layout;
        layout.pageCount = c.pageCount;
        layout.previewMultiPage = c.multiPage;
        TPrintContext context;
        // No device is given: the page range comes from the info and the layout alone.
        InitPrintContext(&context, &info, nullptr, 1);
        EXPECT_EQ(SetPrintPageRange(&context, &layout), 1);
        EXPECT_EQ(info.minPage, c.minPage);
        EXPECT_EQ(info.maxPage, c.maxPage);
        EXPECT_EQ(info.toPage, c.maxPage);
        EXPECT_EQ(info.pageNumbers, c.pageNumbers);
        EXPECT_EQ(info.previewOnePage, c.previewOnePage);
        EXPECT_EQ(layout.pageCount, c.countAfter);
    }
}

TEST_F(PrintContext, PageLimitsOutOfOrderChangeNothing) {
    TPrintInfo info;
    TPrintContext context;
    InitPrintContext(&context, &info, nullptr, 1);
    SetPrintPageLimits(&context, 2, 5);
    // After the valid limits 2..5, each pair must be refused whole. The pair 3, 2 is reversed; 0,
    // 5 is in order but starts below page 1; 2, 0 has no valid end. A half-applied pair would show
    // as a changed minPage or maxPage.
    for (const auto& [minimum, maximum] : {std::pair{3, 2}, {0, 5}, {2, 0}}) {
        SetPrintPageLimits(&context, minimum, maximum);
        EXPECT_EQ(info.minPage, 2);
        EXPECT_EQ(info.maxPage, 5);
    }
}

// Both pointers in the context are null, so each function has to check before it reads. The
// getters give zero, false or an empty rectangle, while SetPrintPageRange still returns 1, as it
// does with an info present.
TEST_F(PrintContext, WithoutInfoOrDeviceTheResultsAreNeutral) {
    TPrintContext context;
    InitPrintContext(&context, nullptr, nullptr, 0);
    EXPECT_EQ(GetPrintMode(context), 0);
    EXPECT_EQ(GetPrintDrawRect(context), Rect{});
    EXPECT_EQ(GetMarginRect(context), Rect{});
    EXPECT_EQ(GetPhysicalPageRect(context), Rect{});
    EXPECT_FALSE(IsPrintPreview(context));
    EXPECT_EQ(GetPrintCurrentPage(context), 0);
    TPrintLayout layout;
    EXPECT_EQ(SetPrintPageRange(&context, &layout), 1);
    EXPECT_EQ(ApplyPageMargins(&context), Rect{});
    // These two calls return nothing; the check is that they come back without touching the null
    // device.
    SetPrintMapping(&context);
    DrawPreviewFrame(&context);
    EXPECT_EQ(GetPrintPageCount(layout), 1);
    // A negative count reads as one page, so a loop over the pages runs at least once.
    layout.pageCount = -3;
    EXPECT_EQ(GetPrintPageCount(layout), 1);
}

TEST_F(PrintContext, ScreenAndImageDevicesStayUnmapped) {
    platform::ImageDevice screenLike(200, 100);
    TPrintInfo info;
    TPrintContext context;
    InitPrintContext(&context, &info, &screenLike, 1);
    // SetPrintMapping has to leave this device alone: origin 0, 0 and extent 1, 1 mean that one
    // unit is still one pixel. The printable area is then the whole 200 x 100 image.
    SetPrintMapping(&context);
    EXPECT_EQ(screenLike.ViewportOrigin(), (platform::Point{0, 0}));
    EXPECT_EQ(screenLike.WindowExtent(), (platform::Point{1, 1}));
    EXPECT_EQ(GetPrintableAreaRect(context), (Rect{0, 0, 200, 100}));
}

// 600 dots per inch: 720 twips are 300 pixels; A4's 11904 x 16836 twips are 4960 x 7015.
TEST_F(PrintContext, MarginsLandFromThePaperEdgeOnAPrinterWithOffsets) {
    // The two offsets differ, so swapping the horizontal and vertical one would change the
    // expected numbers.
    platform::UseFakePrinterForTest(50, 75);
    Rect margins;
    Rect shifted;
    platform::Point offset;
    bool printing = false;
    const platform::PrintRequest request{1, 1, 1, 1, ""};
    // The page device is used only inside the callback, so results are copied to the outer
    // variables and checked once PrintPages has returned its count of one page.
    ASSERT_EQ(platform::PrintPages(request,
                                   [&](int, platform::Dc& page) {
                                       TPrintInfo info;
                                       TPrintContext context;
                                       InitPrintContext(&context, &info, &page, 1);
                                       printing = page.IsPrinting();
                                       offset = page.PhysicalOffset();
                                       // The mapping is set before the line is drawn, so that
                                       // coordinates measured from the paper's edge land correctly
                                       // on an image that starts at the printable area.
                                       SetPrintMapping(&context);
                                       margins = ApplyPageMargins(&context);
                                       shifted = ShiftDrawRectToPaper(&context);
                                       // The line uses the unshifted margins on purpose: x = 300
                                       // on the paper has to reach image column 300 - 50 = 250
                                       // through the mapping alone.
                                       page.MoveTo({margins.left, margins.top});
                                       page.LineTo({margins.left, margins.bottom});
                                       return true;
                                   }),
              1);
    EXPECT_TRUE(printing);
    EXPECT_EQ(offset, (platform::Point{50, 75}));
    // Measured from the paper's edge: 4960 - 300 = 4660 on the right and 7015 - 300 = 6715 at the
    // bottom. The shifted rectangle is the same one less 50 across and 75 down.
    EXPECT_EQ(margins, (Rect{300, 300, 4660, 6715}));
    EXPECT_EQ(shifted, (Rect{250, 225, 4610, 6640}));
    const std::vector<platform::PixelImage> pages = platform::FakePrinterPagesForTest();
    ASSERT_EQ(pages.size(), 1u);
    const platform::PixelImage& image = pages[0];
    // LineTo leaves out its end point, so the line covers rows 225 to 6639, which is 6640 - 225 =
    // 6415 pixels.
    const int rows = (6715 - 75) - (300 - 75);
    EXPECT_EQ(testsupport::CountColour(image, {250, 0, 251, image.height}, kBlack), rows);
    // The first check counts ink in column 250 only; the bounds over the whole image show that
    // nothing was drawn elsewhere.
    EXPECT_EQ(testsupport::ColourBounds(image, kBlack), (Rect{250, 225, 251, 225 + rows}));
}

TEST_F(PrintContext, PdfPagesHaveNoOffsets) {
    const std::string path = testing::TempDir() + "/offsets.pdf";
    // Starts at -1, -1 so that the zeros checked below must have come from the page.
    platform::Point offset{-1, -1};
    Rect paper;
    Rect printable;
    const platform::PrintRequest request{1, 1, 1, 1, path};
    ASSERT_EQ(platform::PrintPages(request,
                                   [&](int, platform::Dc& page) {
                                       offset = page.PhysicalOffset();
                                       paper = page.PhysicalPage();
                                       printable = page.PrintableArea();
                                       return true;
                                   }),
              1);
    EXPECT_EQ(offset, (platform::Point{0, 0}));
    EXPECT_EQ(paper, printable);
    // A4 at 600 dots per inch: 210 mm and 297 mm, within a tenth of a millimetre or so.
    EXPECT_NEAR(paper.right, 210 / 25.4 * 600, 3);
    // The 600 dots per inch come from the quality set in SetUp. The height is about 7015.7 pixels,
    // so the tolerance of 3 covers rounding but not a wrong resolution or paper.
    EXPECT_NEAR(paper.bottom, 297 / 25.4 * 600, 3);
    EXPECT_EQ(testsupport::PdfPageCount(path), 1);
}

TEST_F(PrintContext, EachMarginIsTakenFromItsOwnEdge) {
    // Half an inch, one, one and a half and two inches: 75, 150, 225 and 300 pixels at 150
    // dots per inch.
    PrinterSettings().margins = {720, 1440, 2160, 2880};
    // Four different margins on a page of unequal sides make any mix-up of edges visible. The
    // order in the settings is left, top, right, bottom, and the last two are subtracted from the
    // page size: 1240 - 225 = 1015 and 1754 - 300 = 1454.
    platform::PrinterImageDevice page(1240, 1754, 150);
    TPrintInfo info;
    TPrintContext context;
    InitPrintContext(&context, &info, &page, 1);
    EXPECT_EQ(ApplyPageMargins(&context), (Rect{75, 150, 1240 - 225, 1754 - 300}));
}

TEST_F(PrintContext, TheDottedFrameShowsInThePreviewOnly) {
    for (const bool preview : {true, false}) {
        SCOPED_TRACE(preview);
        platform::PrinterImageDevice page(1240, 1754, 150);
        TPrintInfo info;
        info.preview = preview;
        TPrintContext context;
        InitPrintContext(&context, &info, &page, 1);
        const Rect margins = ApplyPageMargins(&context);
        // At 150 dots per inch 720 twips are 75 pixels, 11904 are 1240 and 16836 are 1753.75.
        EXPECT_EQ(margins, (Rect{75, 75, 1240 - 75, 1754 - 75}));
        DrawPreviewFrame(&context);
        const platform::PixelImage pixels = testsupport::PixelsOf(page);
        if (!preview) {
            // Outside the preview not one black pixel may appear, or the frame would end up on the
            // printed sheet.
            EXPECT_EQ(testsupport::CountColour(pixels, kBlack), 0);
            continue;
        }
        // A dotted line need not have a dot exactly at a corner, so the bounds of the ink may miss
        // the margins by up to 2 pixels.
        const Rect frame = testsupport::ColourBounds(pixels, kBlack);
        EXPECT_NEAR(frame.left, margins.left, 2);
        EXPECT_NEAR(frame.top, margins.top, 2);
        EXPECT_NEAR(frame.right, margins.right, 2);
        EXPECT_NEAR(frame.bottom, margins.bottom, 2);
        // dotted: along the top edge some pixels are drawn and some are not
        const int width = margins.right - margins.left;
        // Counts a strip one pixel high. The width is 1165 - 75 = 1090, so between 273 and 816
        // pixels must be drawn: a solid line would give too many, a missing edge none.
        const int drawn = testsupport::CountColour(
            pixels, {margins.left, margins.top, margins.right, margins.top + 1}, kBlack);
        EXPECT_GT(drawn, width / 4);
        EXPECT_LT(drawn, width * 3 / 4);
        // the pen and the position are as they were
        EXPECT_EQ(page.CurrentObject(platform::ObjectKind::kPen),
                  platform::GetStockObject(platform::kStockBlackPen));
        EXPECT_EQ(page.CurrentPosition(), (platform::Point{0, 0}));
    }
}

} // namespace
