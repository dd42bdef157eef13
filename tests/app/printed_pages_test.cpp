// Printed pages of the program, read back by poppler: Page Setup through its menu command,
// a Results sheet printed to PDF at the chosen paper and margins as vector pages, the
// settings kept over a restart, and the dotted frame of the Graph window's preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "design/design_lifecycle.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "foundation/file.h"
#include "foundation/unit_sets.h"
#include "framework/framework_services.h"
#include "framework/kv_view.h"
#include "framework/main_frame.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "graphs/ondrel_graph_view.h"
#include "platform/answers.h"
#include "platform/printing.h"
#include "platform/settings.h"
#include "platform/state_probe.h"
#include "platform/window.h"
#include "printing/print_context.h"
#include "printing/printer_settings.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "results/document_results_reader.h"
#include "results/results_reader.h"
#include "results/results_tab_window.h"
#include "tests/app/program_session.h"
#include "tests/document/design_model.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/pixels.h"
#include "tests/printing/untitled_pages.h"

namespace {

using platform::PageSetupRecord;
using platform::Rect;

constexpr double kPointsPerMm = 72.0 / 25.4;

// The next page-setup dialog answered with OK after fill changed its record.
void QueuePageSetupOk(void (*fill)(PageSetupRecord* record)) {
    platform::ModalAnswer answer;
    answer.kind = "pagesetup";
    answer.button = 1;
    answer.fill = [fill](void* record) { fill(static_cast<PageSetupRecord*>(record)); };
    platform::QueueAnswer(std::move(answer));
}

// A5 (paper 11) in landscape, 20 mm margins.
void QueueA5Landscape() {
    QueuePageSetupOk([](PageSetupRecord* r) {
        r->paper = 11;
        r->orientation = 2;
        r->margins = {2000, 2000, 2000, 2000};
    });
}

// The program's application started as its run makes it, the Wigley sample calculated.
class PrintedPages : public testing::Test {
protected:
    void SetUp() override {
        platform::DeleteSettingsKey("");
        StartProgram();
        saved = platform::CurrentPageDescription();
        platform::SetUnexpectedModalHandler(
            [this](const std::string& kind, const std::string& text) {
                unexpected.push_back(kind + ": " + text);
            });
    }
    void TearDown() override {
        if (app != nullptr) {
            app->ExitInstance();
        }
        SetResultsReader(nullptr);
        reader.reset();
        app.reset();
        platform::SetUnexpectedModalHandler(nullptr);
        WindowList().Clear();
        ShutDownDesignModules();
        EmptyDesignModel();
        ShutDownProgram();
        platform::SetPageDescription(saved);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_TRUE(unexpected.empty()) << unexpected.front();
        platform::ClearAnswers();
        platform::DeleteSettingsKey("");
    }
    void Start() {
        app = std::make_unique<TOndrelApp>();
        reader = std::make_unique<TDocumentResultsReader>(app->Document());
        SetResultsReader(reader.get());
        ASSERT_TRUE(app->InitInstance({}));
    }
    void Calculate() {
        TOndrelDocument& document = app->Document();
        TFile file(WrittenWigley());
        ASSERT_TRUE(document.DoOpenFile(&file));
        document.SetRequestedSections(21);
        ASSERT_TRUE(GetMainFrame()->DoCommand(kCommandCalculateRAOs));
        ASSERT_TRUE(GetMainFrame()->DoCommand(kCommandCalculateSeakeeping));
        ASSERT_EQ(document.Flags().SpectraValid, 1);
        platform::ProcessWindowEvents();
    }

    platform::PageDescription saved;
    std::unique_ptr<TOndrelApp> app;
    std::unique_ptr<TDocumentResultsReader> reader;
    std::vector<std::string> unexpected;
};

TEST_F(PrintedPages, PageSetupThenTheSummarySheetPrintsAsVectorPagesInsideTheMargins) {
    ASSERT_NO_FATAL_FAILURE(Start());
    BuildUnitTables(); // a metric unit set in use
    SelectUnitSetBySystem(kMetricSystem);
    QueueA5Landscape();
    ASSERT_TRUE(GetMainFrame()->DoCommand(kCommandAppPageSetup));
    const TPrinterSettings& settings = PrinterSettings();
    EXPECT_EQ(settings.metric, 1);
    // 20 mm = 1133.9 twips; A5 landscape 210 x 148 mm = 11905.5 x 8390.6 twips.
    EXPECT_EQ(settings.margins, (Rect{1134, 1134, 1134, 1134}));
    EXPECT_EQ(settings.pageRect, (Rect{0, 0, 11906, 8391}));

    ASSERT_NO_FATAL_FAILURE(Calculate());
    auto* results = dynamic_cast<TOndrelResultsTabWnd*>(WindowList().FindById(kResultsWindowId));
    ASSERT_NE(results, nullptr);
    TTabGridLeaf* summary = results->GetSheet(1);
    ASSERT_NE(summary, nullptr);
    TBrowserWnd* grid = ResultSheetGrid(1);
    BrowserUpdateRows(0, grid);
    ASSERT_GT(BrowserVisibleRowCount(grid), 0);

    const std::string path = testing::TempDir() + "/summary.pdf";
    platform::PrintRequest offered;
    platform::ModalAnswer print; // Print with the range offered, to the file
    print.kind = "print";
    print.button = 1;
    print.text = path;
    print.fill = [&offered](void* request) {
        offered = *static_cast<platform::PrintRequest*>(request);
    };
    platform::QueueAnswer(print);
    ASSERT_TRUE(summary->DoCommand(kCommandPrint));

    testsupport::PdfInfo info;
    ASSERT_TRUE(testsupport::ReadPdfInfo(path, &info));
    EXPECT_NEAR(info.width, 210 * kPointsPerMm, 1.0); // 595 x 420 pt
    EXPECT_NEAR(info.height, 148 * kPointsPerMm, 1.0);
    EXPECT_GE(offered.maxPage, 1);
    EXPECT_EQ(info.pages, offered.maxPage);
    EXPECT_EQ(testsupport::PdfImageCount(path), 0); // lines and text, no picture of them

    // the first rows' cell texts, as the sheet shows them
    const std::string text = testsupport::PdfText(path);
    for (int row = 1; row <= std::min(3, BrowserVisibleRowCount(grid)); ++row) {
        for (int column = 1; column <= 3; ++column) {
            std::string cell;
            BrowserCellText(&cell, row, column, grid);
            if (!cell.empty()) {
                EXPECT_NE(text.find(cell), std::string::npos) << row << ", " << column << ": " << cell;
            }
        }
    }

    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
    ASSERT_FALSE(words.empty());
    const double margin = 20 * kPointsPerMm; // 56.7 pt
    double leftmost = info.width;
    for (const testsupport::PdfWord& w : words) {
        SCOPED_TRACE(w.text);
        EXPECT_GE(w.xMin, margin - 1.0);
        EXPECT_GE(w.yMin, margin - 1.0);
        EXPECT_LE(w.xMax, info.width - margin + 1.0);
        EXPECT_LE(w.yMax, info.height - margin + 1.0);
        leftmost = std::min(leftmost, w.xMin);
    }
    EXPECT_LT(leftmost, margin + 5 * kPointsPerMm);
}

// On a printer whose printable area starts 50 and 75 pixels into the paper, the sheet's
// table still starts at the margins measured from the paper's edge.
TEST_F(PrintedPages, ASheetOnAPrinterWithHardwareOffsetsKeepsItsMarginsFromThePaperEdge) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TPrinterSettings& settings = PrinterSettings();
    settings.stored = 1;
    settings.pageRect = {0, 0, 11904, 16836}; // A4, 1-inch margins
    settings.margins = {1440, 1440, 1440, 1440};
    platform::PageDescription a4;
    a4.paper = 9;
    a4.quality = -3; // 300 dots per inch: the margins are 300 pixels
    platform::SetPageDescription(a4);
    ASSERT_NO_FATAL_FAILURE(Calculate());
    auto* results = dynamic_cast<TOndrelResultsTabWnd*>(WindowList().FindById(kResultsWindowId));
    ASSERT_NE(results, nullptr);
    const auto printedBounds = [&](int offsetX, int offsetY) {
        platform::UseFakePrinterForTest(offsetX, offsetY);
        platform::QueuePrintAnswer(1, 1, "");
        EXPECT_TRUE(results->GetSheet(1)->DoCommand(kCommandPrint));
        const std::vector<platform::PixelImage> pages = platform::FakePrinterPagesForTest();
        platform::RemoveFakePrinterForTest();
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? Rect{}
                             : testsupport::ColourBounds(pages[0], testsupport::Rgb(0, 0, 0));
    };
    const Rect plain = printedBounds(0, 0);
    const Rect offset = printedBounds(50, 75);
    // the page titles and the table's first rules start at the left margin
    EXPECT_NEAR(offset.left, 300 - 50, 3);
    // everything lands where it lands without the offsets, measured from the paper's edge
    EXPECT_EQ(offset.left, plain.left - 50);
    EXPECT_EQ(offset.top, plain.top - 75);
    EXPECT_EQ(offset.right, plain.right - 50);
    EXPECT_GE(offset.top, 300 - 75 - 3);
}

TEST_F(PrintedPages, TheGraphPreviewShowsTheDottedMarginFrameAndThePrintedPageHasNone) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* view = dynamic_cast<TOndrelGraphView*>(GetViewWindow(kGraphWindowId));
    ASSERT_NE(view, nullptr);
    TPrinterSettings& settings = PrinterSettings();
    settings.stored = 1;
    settings.pageRect = {0, 0, 11904, 16836}; // A4, half-inch margins
    settings.margins = {720, 720, 720, 720};
    platform::PageDescription a4;
    a4.paper = 9;
    a4.orientation = 1;
    platform::SetPageDescription(a4);

    // The preview's page, as its pages are drawn.
    TPrintInfo preview;
    preview.preview = true;
    ASSERT_TRUE(view->OnPreparePrinting(&preview));
    const std::unique_ptr<platform::Dc> page = platform::NewPageDevice(true);
    view->PrintPageImage(&preview, 1, *page);
    const platform::PixelImage pixels = testsupport::PixelsOf(*page);
    // 720 twips at 150 dots per inch are 75 pixels; A4 is 1240 x 1753.75 pixels.
    const Rect frame{75, 75, 1240 - 75, 1754 - 75};
    const std::uint32_t black = testsupport::Rgb(0, 0, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int top = testsupport::CountColour(pixels, {frame.left, frame.top, frame.right,
                                                      frame.top + 1}, black);
    const int left = testsupport::CountColour(pixels, {frame.left, frame.top, frame.left + 1,
                                                       frame.bottom}, black);
    EXPECT_GT(top, width / 4); // dotted: about every other pixel
    EXPECT_LT(top, width * 3 / 4);
    EXPECT_GT(left, height / 4);
    EXPECT_LT(left, height * 3 / 4);
    // nothing outside it
    EXPECT_EQ(testsupport::CountColour(pixels, {0, 0, pixels.width, frame.top}, black), 0);
    EXPECT_EQ(testsupport::CountColour(pixels, {0, 0, frame.left, pixels.height}, black), 0);

    // Printed: the same page to a PDF, rendered at 150 dots per inch, has no frame. The
    // titles are off, so that no text at the margins is taken for one.
    const TUntitledPages untitled;
    const std::string path = testing::TempDir() + "/graph.pdf";
    platform::QueuePrintAnswer(1, 1, path);
    ASSERT_TRUE(view->DoCommand(kCommandPrint));
    EXPECT_EQ(testsupport::PdfImageCount(path), 0);
    platform::PixelImage printed;
    ASSERT_TRUE(testsupport::RenderPdfPage(path, 1, 150, &printed));
    const auto dark = [&](const Rect& r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                const std::uint32_t p = printed.At(x, y);
                n += ((p >> 16) & 0xFF) < 128 && ((p >> 8) & 0xFF) < 128 && (p & 0xFF) < 128;
            }
        }
        return n;
    };
    EXPECT_EQ(dark({frame.left - 1, frame.top - 1, frame.right + 1, frame.top + 2}), 0);
    EXPECT_EQ(dark({frame.left - 1, frame.top - 1, frame.left + 2, frame.bottom + 1}), 0);
}

// Page Setup in one run of the program; the next run reads the same settings back.
TEST(PrinterSettingsRestart, TheSettingsSurviveARestart) {
    platform::DeleteSettingsKey("");
    const platform::PageDescription saved = platform::CurrentPageDescription();
    TPrinterSettings chosen;
    const auto first = [&] {
        QueuePageSetupOk([](PageSetupRecord* r) {
            r->paper = 11;
            r->orientation = 2;
            r->copies = 3;
            r->quality = -2;
            r->colour = 1;
            r->margins = {1500, 2000, 2500, 3000};
        });
        EXPECT_TRUE(GetMainFrame()->DoCommand(kCommandAppPageSetup));
        chosen = PrinterSettings();
    };
    EXPECT_EQ(RunProgramSession({}, first), 0);
    EXPECT_FALSE(PrinterSettingsExist()); // the run ended with the program's shut-down
    // the printer as another run left it
    platform::SetPageDescription(platform::PageDescription{});

    TPrinterSettings read;
    platform::PageDescription page;
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    read = PrinterSettings();
                                    page = platform::CurrentPageDescription();
                                }),
              0);
    EXPECT_EQ(read.stored, 1);
    EXPECT_EQ(read.metric, chosen.metric);
    EXPECT_EQ(read.pageRect, chosen.pageRect);
    EXPECT_EQ(read.margins, chosen.margins);
    EXPECT_EQ(read.paper, 11);
    EXPECT_EQ(read.orientation, 2);
    EXPECT_EQ(read.copies, 3);
    EXPECT_EQ(read.quality, -2);
    EXPECT_EQ(read.colour, 1);
    EXPECT_EQ(read.font.pointSize, chosen.font.pointSize);
    // the stored set-up is the printer's again
    EXPECT_EQ(page.paper, 11);
    EXPECT_EQ(page.orientation, 2);
    EXPECT_EQ(page.copies, 3);
    EXPECT_EQ(page.quality, -2);
    EXPECT_EQ(page.colour, 1);
    platform::SetPageDescription(saved);
    platform::DeleteSettingsKey("");
}

} // namespace
