// Printed pages of the program, read back by poppler: Page Setup through its menu command,
// a Results sheet printed to PDF at the chosen paper and margins as vector pages, its columns
// across the pages as the screen shows them and the preview's pages the printed ones, the
// settings kept over a restart, and the dotted frame of the Graph window's preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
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
#include "framework/preview_view.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "graphs/ondrel_graph_view.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/frame_probe.h"
#include "platform/printing.h"
#include "platform/settings.h"
#include "platform/state_probe.h"
#include "platform/tab_window.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "printing/print_context.h"
#include "printing/printer_settings.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "results/document_results_reader.h"
#include "results/results_reader.h"
#include "results/results_tab_window.h"
#include "tests/app/program_app.h"
#include "tests/app/program_session.h"
#include "tests/document/design_model.h"
#include "tests/document/dialog_fixture.h"
#include "tests/printing/a4_pages.h"
#include "tests/printing/untitled_pages.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/pixels.h"

namespace {

using platform::PageSetupRecord;
using platform::Rect;

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr int kFrequencyRangeDialog = 201;
constexpr int kModalFactorField = 1104;
constexpr int kStepsField = 1084;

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
class PrintedPages : public ProgramAppTest {
protected:
    void SetUp() override {
        StartLibraries();
        saved = platform::CurrentPageDescription();
    }
    void TearDown() override {
        EndProgram();
        platform::SetPageDescription(saved);
        ExpectNothingLeftOver();
    }
    void Start() { ASSERT_TRUE(StartApplication()); }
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

// ---- page titles chosen in the print preview ----

// An empty word of the page.
testsupport::PdfWord PageWord(int page) {
    testsupport::PdfWord word;
    word.page = page;
    return word;
}

// The words of one page on the line of the anchor (the same top within a point), left to right.
std::vector<testsupport::PdfWord> LineOf(const std::vector<testsupport::PdfWord>& words,
                                         const testsupport::PdfWord& anchor) {
    std::vector<testsupport::PdfWord> line;
    for (const testsupport::PdfWord& w : words) {
        if (w.page == anchor.page && std::abs(w.yMin - anchor.yMin) < 1.0) {
            line.push_back(w);
        }
    }
    std::sort(line.begin(), line.end(),
              [](const auto& a, const auto& b) { return a.xMin < b.xMin; });
    return line;
}

std::string Joined(const std::vector<testsupport::PdfWord>& words) {
    std::string text;
    for (const testsupport::PdfWord& w : words) {
        text += (text.empty() ? "" : " ") + w.text;
    }
    return text;
}

// Every page of the PDF carries the titles the preview's dialog chose: "Wigley study"
// centred above header line 1, the date at its left margin and "Page k of n" ending at its
// right margin, "Corvalind Version 1.02" at the left of line 2 and the footer centred in the
// last line of the margin rectangle (margin points all round); the body lies between.
void ExpectChosenTitles(const std::string& path, const std::string& footer, double margin) {
    testsupport::PdfInfo info;
    ASSERT_TRUE(testsupport::ReadPdfInfo(path, &info));
    ASSERT_GE(info.pages, 1);
    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
    const std::time_t now = std::time(nullptr);
    const std::string year = std::to_string(std::localtime(&now)->tm_year + 1900);
    const double middle = info.width / 2;
    const double bottom = info.height - margin;
    const std::string footerFirst = footer.substr(0, footer.find(' '));
    for (int page = 1; page <= info.pages; ++page) {
        SCOPED_TRACE(page);
        const auto first = [&](const std::string& text) {
            for (const testsupport::PdfWord& w : words) {
                if (w.page == page && w.text == text) {
                    return w;
                }
            }
            ADD_FAILURE() << "no word " << text;
            return PageWord(page);
        };
        const std::vector<testsupport::PdfWord> title = LineOf(words, first("Wigley"));
        ASSERT_EQ(Joined(title), "Wigley study");
        EXPECT_NEAR((title.front().xMin + title.back().xMax) / 2, middle, kPointsPerMm);
        EXPECT_GE(title.front().yMin, margin - 1);

        const std::vector<testsupport::PdfWord> line1 = LineOf(words, first("Page"));
        ASSERT_GE(line1.size(), 5u);
        const std::vector<testsupport::PdfWord> pageWords(line1.end() - 4, line1.end());
        EXPECT_EQ(Joined(pageWords),
                  "Page " + std::to_string(page) + " of " + std::to_string(info.pages));
        EXPECT_NEAR(pageWords.back().xMax, info.width - margin, kPointsPerMm);
        EXPECT_NEAR(line1.front().xMin, margin, kPointsPerMm);
        bool dated = false;
        for (auto w = line1.begin(); w != line1.end() - 4; ++w) {
            dated = dated || w->text.find(year) != std::string::npos;
        }
        EXPECT_TRUE(dated) << Joined(line1);
        EXPECT_GT(line1.front().yMin, title.front().yMax - 1);

        const std::vector<testsupport::PdfWord> line2 = LineOf(words, first("Corvalind"));
        ASSERT_GE(line2.size(), 3u);
        EXPECT_EQ(Joined({line2.begin(), line2.begin() + 3}), "Corvalind Version 1.02");
        EXPECT_NEAR(line2.front().xMin, margin, kPointsPerMm);
        EXPECT_GT(line2.front().yMin, line1.front().yMax - 1);

        // the footer: the lowest line of the page
        testsupport::PdfWord lowest = PageWord(page);
        for (const testsupport::PdfWord& w : words) {
            if (w.page == page && w.text == footerFirst && w.yMin > lowest.yMin) {
                lowest = w;
            }
        }
        const std::vector<testsupport::PdfWord> foot = LineOf(words, lowest);
        ASSERT_EQ(Joined(foot), footer);
        EXPECT_NEAR((foot.front().xMin + foot.back().xMax) / 2, middle, kPointsPerMm);
        const double height = foot.front().yMax - foot.front().yMin;
        EXPECT_LE(foot.front().yMax, bottom + 1);
        EXPECT_GE(foot.front().yMin, bottom - 1.5 * height);

        // everything else, the body, between header line 2 and the footer
        for (const testsupport::PdfWord& w : words) {
            const auto on = [&w](const std::vector<testsupport::PdfWord>& line) {
                return std::any_of(line.begin(), line.end(), [&w](const auto& t) {
                    return t.xMin == w.xMin && t.yMin == w.yMin;
                });
            };
            if (w.page == page && !on(title) && !on(line1) && !on(line2) && !on(foot)) {
                SCOPED_TRACE(w.text);
                EXPECT_GT(w.yMin, line2.front().yMax - 1);
                EXPECT_LT(w.yMax, foot.front().yMin + 1);
            }
        }
    }
}

// The margins of UseA4HalfInchMargins in points.
constexpr double kHalfInch = 36.0;

// The preview's bar button pressed as a person does.
void PressBar(int id) {
    TPreviewView* preview = CurrentPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(platform::ClickControl(preview->Host().Bar(), id));
    platform::ProcessWindowEvents();
}

platform::ProbeImage PreviewPages() {
    return platform::GrabFrame(CurrentPreview()->Host().PageWindow());
}

// The calculated graph printed on A4 portrait and on A5 landscape: no text of the page, the
// axis titles and the tick labels among them, overprints another.
TEST_F(PrintedPages, TheGraphsAxisTitlesStandClearOfTheTickLabelsOnEveryPaper) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Calculate());
    auto* view = dynamic_cast<TOndrelGraphView*>(GetViewWindow(kGraphWindowId));
    ASSERT_NE(view, nullptr);
    const struct {
        const char* name;
        int paper, orientation;
        platform::Rect twips;
    } papers[] = {{"A4 portrait", 9, 1, {0, 0, 11904, 16836}},
                  {"A5 landscape", 11, 2, {0, 0, 11906, 8391}}};
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.name);
        TPrinterSettings& settings = PrinterSettings();
        settings.stored = 1;
        settings.pageRect = paper.twips;
        settings.margins = {720, 720, 720, 720};
        platform::PageDescription page;
        page.paper = paper.paper;
        page.orientation = paper.orientation;
        platform::SetPageDescription(page);
        const std::string path = testing::TempDir() + "/graph_titles.pdf";
        platform::QueuePrintAnswer(1, 1, path);
        ASSERT_TRUE(view->DoCommand(kCommandPrint));
        const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
        ASSERT_GT(words.size(), 10u);
        int numbers = 0;
        for (std::size_t a = 0; a < words.size(); ++a) {
            numbers += std::isdigit(static_cast<unsigned char>(words[a].text[0])) ? 1 : 0;
            for (std::size_t b = a + 1; b < words.size(); ++b) {
                const testsupport::PdfWord& u = words[a];
                const testsupport::PdfWord& v = words[b];
                const double across = std::min(u.xMax, v.xMax) - std::max(u.xMin, v.xMin);
                const double down = std::min(u.yMax, v.yMax) - std::max(u.yMin, v.yMin);
                EXPECT_FALSE(across > 0.5 && down > 0.5) << u.text << " over " << v.text;
            }
        }
        EXPECT_GT(numbers, 4); // the tick labels are there
        std::filesystem::remove(path);
    }
}

TEST_F(PrintedPages, TitlesChosenInTheResultsPreviewArePrintedOnEveryPage) {
    ASSERT_NO_FATAL_FAILURE(Start());
    UseA4HalfInchMargins();
    ASSERT_NO_FATAL_FAILURE(Calculate());
    auto* results = dynamic_cast<TOndrelResultsTabWnd*>(WindowList().FindById(kResultsWindowId));
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->GetSheet(1)->DoCommand(kCommandPrintPreview));
    ASSERT_NE(CurrentPreview(), nullptr);
    EXPECT_FALSE(platform::ProbeControl(CurrentPreview()->Host().Bar(), kPreviewColours).enabled);
    platform::ProcessWindowEvents();
    const platform::ProbeImage before = PreviewPages();

    // Cancel keeps every value and the pages as they were.
    QueueDialogAnswer(
        666,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, 1688));
            ASSERT_TRUE(platform::TypeIntoControl(w, 1678, "Draft"));
            ASSERT_TRUE(platform::ClickControl(w, 1686));
        },
        platform::kIdCancel);
    PressBar(kPreviewTitles);
    EXPECT_EQ(PrintTitleSettings().Field(kTitleFieldIndex).Text(0), "");
    EXPECT_TRUE(PrintTitleSettings().Field(kDateFieldIndex).Active());
    EXPECT_EQ(PreviewPages().pixels, before.pixels);

    QueueDialogAnswer(
        666,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, 1688));
            ASSERT_TRUE(platform::TypeIntoControl(w, 1678, "Wigley study"));
            ASSERT_TRUE(platform::ClickListItem(w, 1681, 1)); // "Page k of n"
        },
        platform::kIdOk);
    PressBar(kPreviewTitles);
    EXPECT_NE(PreviewPages().pixels, before.pixels); // drawn again, with the title

    const std::string path = testing::TempDir() + "/titled_summary.pdf";
    QueuePrintToFile(path);
    PressBar(kPreviewPrint);
    EXPECT_EQ(CurrentPreview(), nullptr);
    std::string footer;
    results->GetTitle(&footer);
    ExpectChosenTitles(path, footer, kHalfInch);

    // The Graph window prints the same titles over its own footer.
    auto* graph = dynamic_cast<TOndrelGraphView*>(GetViewWindow(kGraphWindowId));
    ASSERT_NE(graph, nullptr);
    const std::string graphPath = testing::TempDir() + "/titled_graph.pdf";
    platform::QueuePrintAnswer(1, 1, graphPath);
    ASSERT_TRUE(graph->DoCommand(kCommandPrint));
    graph->GetTitle(&footer);
    ExpectChosenTitles(graphPath, footer, kHalfInch);
}

// A previewed view whose layout offers the colour choice, as the design views' do.
TEST_F(PrintedPages, TheColoursChoiceIsOfferedOnlyWhereTheLayoutAllowsIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* graph = dynamic_cast<TOndrelGraphView*>(GetViewWindow(kGraphWindowId));
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(graph->DoCommand(kCommandPrintPreview));
    EXPECT_FALSE(platform::ProbeControl(CurrentPreview()->Host().Bar(), kPreviewColours).enabled);
    PressBar(kPreviewClose);

    graph->PrintLayout().coloursSelectable = 1;
    ASSERT_TRUE(graph->DoCommand(kCommandPrintPreview));
    EXPECT_TRUE(platform::ProbeControl(CurrentPreview()->Host().Bar(), kPreviewColours).enabled);
    QueueDialogAnswer(
        3503, [](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, 3505)); },
        platform::kIdOk);
    PressBar(kPreviewColours);
    EXPECT_EQ(graph->PrintLayout().printBlackAndWhite, 1);
    int shown = -1;
    QueueDialogAnswer(
        3503, [&shown](platform::Window* w) { shown = platform::ProbeControl(w, 3505).check; },
        platform::kIdCancel);
    PressBar(kPreviewColours);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(graph->PrintLayout().printBlackAndWhite, 1);
    PressBar(kPreviewClose);
}

// Results sheets printed as they are shown: the Summary and CG RAOs sheets previewed and
// printed through the preview's Print. The columns stand at their screen widths scaled to the
// paper, as many side by side as the printable width holds, further columns on following
// pages led by the item column; the preview makes the same pages.
constexpr double kMarginInches = 0.5;
constexpr double kScreenDpi = 96.0;

struct ShownColumn {
    int column = 0;
    int width = 0; // screen pixels
    std::string title;
};

// The sheet's shown columns as the screen has them.
std::vector<ShownColumn> ShownColumns(TBrowserWnd* grid) {
    std::vector<ShownColumn> shown;
    for (int c = 1; c <= grid->ColumnCount(); ++c) {
        if (const int width = grid->ColumnWidth(c); width > 0) {
            std::string title = grid->CellStyle(0, c).value;
            std::replace(title.begin(), title.end(), '\n', ' ');
            shown.push_back({c, width, title});
        }
    }
    return shown;
}

// The columns of each page across: from the screen widths and the printable width, both in
// screen pixels; each band after the first led by the item column when the next one fits
// beside it.
std::vector<std::vector<ShownColumn>> ExpectedBands(const std::vector<ShownColumn>& shown,
                                                    int rowNumbers, double printable) {
    std::vector<std::vector<ShownColumn>> bands;
    const auto fits = [&](double used) { return rowNumbers + used <= printable; };
    for (std::size_t next = 0; next < shown.size();) {
        std::vector<ShownColumn> band;
        double used = 0;
        if (next > 0 && fits(shown[0].width + shown[next].width)) {
            band.push_back(shown[0]);
            used = shown[0].width;
        }
        while (next < shown.size() && fits(used + shown[next].width)) {
            used += shown[next].width;
            band.push_back(shown[next++]);
        }
        EXPECT_FALSE(band.empty()) << "a column wider than the page";
        if (band.empty()) {
            break;
        }
        bands.push_back(band);
    }
    return bands;
}

// The x of the vertical rules of the table in a page image: columns of pixels dark over a run
// longer than three rows of text (glyphs are shorter, horizontal rules thinner), one x per rule.
std::vector<double> VerticalRules(const platform::PixelImage& image, int minimumRun) {
    std::vector<int> xs;
    for (int x = 0; x < image.width; ++x) {
        int run = 0;
        int longest = 0;
        for (int y = 0; y < image.height; ++y) {
            const std::uint32_t p = image.At(x, y);
            const bool dark = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 128;
            run = dark ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= minimumRun) {
            xs.push_back(x);
        }
    }
    std::vector<double> rules;
    for (std::size_t i = 0; i < xs.size();) {
        std::size_t j = i;
        while (j + 1 < xs.size() && xs[j + 1] == xs[j] + 1) {
            ++j;
        }
        rules.push_back((xs[i] + xs[j]) / 2.0);
        i = j + 1;
    }
    return rules;
}

// The y of the table's top rule in a page image: the first row dark from the first vertical
// rule to the last.
int TopRule(const platform::PixelImage& image, const std::vector<double>& rules) {
    for (int y = 0; y < image.height; ++y) {
        int dark = 0;
        for (int x = int(rules.front()); x <= int(rules.back()); ++x) {
            const std::uint32_t p = image.At(x, y);
            dark += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 128 ? 1 : 0;
        }
        if (dark > 0.95 * (rules.back() - rules.front())) {
            return y;
        }
    }
    return -1;
}

// The rules a band's columns stand between, in pixels of a page at the resolution: the left
// margin, the row numbers, then each column at its screen width scaled.
std::vector<double> ExpectedRules(const std::vector<ShownColumn>& band, int rowNumbers, int dpi) {
    const double scale = dpi / kScreenDpi;
    std::vector<double> rules{kMarginInches * dpi, kMarginInches * dpi + rowNumbers * scale};
    for (const ShownColumn& c : band) {
        rules.push_back(rules.back() + c.width * scale);
    }
    return rules;
}

void ExpectRules(const std::vector<double>& found, const std::vector<double>& expected,
                 double tolerance) {
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        EXPECT_NEAR(found[k], expected[k], tolerance) << "rule " << k;
    }
}

// pdftotext writes the "fi" of a title as its ligature.
std::string WithoutLigatures(std::string text) {
    const std::string fi = "\xEF\xAC\x81";
    for (std::size_t at = text.find(fi); at != std::string::npos; at = text.find(fi, at)) {
        text.replace(at, fi.size(), "fi");
    }
    return text;
}

// The header row's words of a page between two x (points), joined in reading order.
std::string HeaderText(const std::vector<testsupport::PdfWord>& words, int page, double top,
                       double bottom, double left, double right) {
    std::vector<testsupport::PdfWord> inside;
    for (const testsupport::PdfWord& w : words) {
        if (w.page == page && w.yMin >= top && w.yMax <= bottom && w.xMin >= left &&
            w.xMax <= right) {
            inside.push_back(w);
        }
    }
    std::stable_sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) {
        return std::lround(a.yMin) != std::lround(b.yMin) ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    std::string text;
    for (const testsupport::PdfWord& w : inside) {
        text += (text.empty() ? "" : " ") + WithoutLigatures(w.text);
    }
    return text;
}

TEST_F(PrintedPages, ColumnsStandAtTheirScreenWidthsAndThePreviewShowsThePrintedPages) {
    struct Case {
        const char* name;
        int sheet;
        bool landscape;
        std::size_t across; // pages across at the least
    };
    const Case cases[] = {
        {"Summary, A4 portrait", 1, false, 2},
        {"Summary, A4 landscape", 1, true, 1},
        {"CG RAOs, A4 portrait", 2, false, 2},
        {"CG RAOs, A4 landscape", 2, true, 2},
    };
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Calculate());
    auto* results = dynamic_cast<TOndrelResultsTabWnd*>(WindowList().FindById(kResultsWindowId));
    ASSERT_NE(results, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseA4HalfInchMargins(c.landscape);
        platform::ClickTab(*results->Tabs(), c.sheet - 1);
        platform::ProcessPendingEvents();
        TBrowserWnd* grid = ResultSheetGrid(c.sheet);
        ASSERT_NE(grid, nullptr);
        grid->Data().RefreshRows(false);
        const int rows = grid->RowCount();
        ASSERT_GT(rows, 10);
        const std::vector<ShownColumn> shown = ShownColumns(grid);
        ASSERT_GE(shown.size(), 5u);
        const int rowNumbers = grid->Grid().RowHeaderWidth();
        const double paperInches = (c.landscape ? 16836 : 11904) / 1440.0;
        const double printable = (paperInches - 2 * kMarginInches) * kScreenDpi;
        const std::vector<std::vector<ShownColumn>> bands =
            ExpectedBands(shown, rowNumbers, printable);
        ASSERT_GE(bands.size(), c.across) << "the sheet is wider than the page";

        // Print Preview, then the preview's Print to a file.
        ASSERT_TRUE(results->GetSheet(c.sheet)->DoCommand(kCommandPrintPreview));
        ASSERT_NE(CurrentPreview(), nullptr);
        const int previewed = CurrentPreview()->Host().PageCount();
        const std::string path = testing::TempDir() + "/sheet_" + std::to_string(c.sheet) +
                                 (c.landscape ? "_landscape" : "_portrait") + ".pdf";
        QueuePrintToFile(path);
        ASSERT_TRUE(platform::ClickControl(CurrentPreview()->Host().Bar(), kPreviewPrint));
        platform::ProcessWindowEvents();
        ASSERT_EQ(CurrentPreview(), nullptr);

        testsupport::PdfInfo info;
        ASSERT_TRUE(testsupport::ReadPdfInfo(path, &info));
        EXPECT_EQ(previewed, info.pages) << "the preview shows the printed pages";
        // Pages run down first: each band of columns over the same pages of rows.
        ASSERT_EQ(info.pages % int(bands.size()), 0) << info.pages;
        const int pagesDown = info.pages / int(bands.size());
        ASSERT_GE(pagesDown, 1);

        const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
        constexpr int kRenderDpi = 300;
        const double toPoints = 72.0 / kRenderDpi;
        int lastRowNumber = 0;
        for (int page = 1; page <= info.pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            const std::vector<ShownColumn>& band = bands[std::size_t(page - 1) / pagesDown];
            const std::vector<double> expected = ExpectedRules(band, rowNumbers, kRenderDpi);
            platform::PixelImage image;
            ASSERT_TRUE(testsupport::RenderPdfPage(path, page, kRenderDpi, &image));
            const int threeRows = 3 * grid->Grid().DataRowHeight() * kRenderDpi / 96;
            const std::vector<double> rules = VerticalRules(image, threeRows);
            ASSERT_NO_FATAL_FAILURE(ExpectRules(rules, expected, 2.0));

            // Each column's title stands in its own column of the header row, which lies
            // above the first row number.
            double firstRowTop = info.height;
            for (const testsupport::PdfWord& w : words) {
                const bool rowNumber = w.page == page && w.xMax <= rules[1] * toPoints &&
                                       w.text.find_first_not_of("0123456789") == std::string::npos;
                if (rowNumber) {
                    firstRowTop = std::min(firstRowTop, w.yMin);
                    if (page == info.pages) {
                        lastRowNumber = std::max(lastRowNumber, std::stoi(w.text));
                    }
                }
            }
            const int top = TopRule(image, rules);
            ASSERT_GT(top, 0);
            const double headerTop = top * toPoints;
            for (std::size_t k = 0; k < band.size(); ++k) {
                EXPECT_EQ(HeaderText(words, page, headerTop, firstRowTop, rules[k + 1] * toPoints,
                                     rules[k + 2] * toPoints),
                          band[k].title);
            }
            EXPECT_EQ(HeaderText(words, page, headerTop, firstRowTop, rules.back() * toPoints,
                                 info.width),
                      "")
                << "no further column on the page";
        }
        EXPECT_EQ(lastRowNumber, rows) << "the last page ends with the last row";

        // The screen's widths are those the sheet had before it printed.
        for (const ShownColumn& column : shown) {
            EXPECT_EQ(grid->ColumnWidth(column.column), column.width) << column.title;
        }
        std::filesystem::remove(path);
    }
}

// A long note of the Summary (the share of the sea no response takes in, told when the upper
// frequency limit cuts the sea's tail off) goes on over rows: no column is wider than the
// Results window beside the item column, and the printed sheet, on A4 portrait, holds every
// word of the note inside the margins.
TEST_F(PrintedPages, ALongSummaryNoteGoesOnOverRowsInsideTheWindowAndThePage) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TOndrelDocument& document = app->Document();
    TFile file(WrittenWigley());
    ASSERT_TRUE(document.DoOpenFile(&file));
    document.SetRequestedSections(21);
    QueueDialogAnswer(
        kFrequencyRangeDialog,
        [](platform::Window* w) { TypeAndLeave(w, kModalFactorField, "2", kStepsField); },
        platform::kIdOk);
    ASSERT_TRUE(GetMainFrame()->DoCommand(kCommandFrequencyRange));
    ASSERT_TRUE(GetMainFrame()->DoCommand(kCommandCalculateRAOs));
    ASSERT_TRUE(GetMainFrame()->DoCommand(kCommandCalculateSeakeeping));
    ASSERT_EQ(document.Flags().SpectraValid, 1);
    ASSERT_EQ(platform::PendingAnswerCount(), 0);
    platform::ProcessWindowEvents();

    auto* results = dynamic_cast<TOndrelResultsTabWnd*>(WindowList().FindById(kResultsWindowId));
    ASSERT_NE(results, nullptr);
    platform::ClickTab(*results->Tabs(), 0);
    platform::ProcessPendingEvents();
    TBrowserWnd* grid = ResultSheetGrid(1);
    ASSERT_NE(grid, nullptr);
    grid->Data().RefreshRows(false);
    grid->RefitColumnsToText();
    // The note's words, from the row that names the wave spectrum to the next named row.
    std::vector<std::string> noteWords;
    for (int row = 37, first = 0; row <= BrowserVisibleRowCount(grid); ++row) {
        std::string item;
        std::string text;
        BrowserCellText(&item, row, 1, grid);
        BrowserCellText(&text, row, 2, grid);
        if (first == 0 && item == "Wave spectrum") {
            first = row;
            EXPECT_NE(text.find("% of its m0 left out"), std::string::npos) << text;
        } else if (first != 0 && !item.empty()) {
            break;
        }
        for (std::size_t at = 0; first != 0 && at < text.size();) {
            const std::size_t blank = std::min(text.find(' ', at), text.size());
            noteWords.push_back(text.substr(at, blank - at));
            at = blank + 1;
        }
    }
    ASSERT_GT(noteWords.size(), 10u) << "the note of the sea's share without a response";

    const platform::WindowRect client =
        platform::ShownClientRect(GetViewWindow(kResultsWindowId)->GetFrameWindow());
    const int rowNumbers = grid->Grid().RowHeaderWidth();
    for (int c = 2; c <= grid->ColumnCount(); ++c) {
        SCOPED_TRACE("column " + std::to_string(c));
        EXPECT_LE(rowNumbers + grid->ColumnWidth(1) + grid->ColumnWidth(c), client.Width());
    }

    UseA4HalfInchMargins(false);
    const std::string path = testing::TempDir() + "/summary_note.pdf";
    QueuePrintToFile(path);
    ASSERT_TRUE(results->GetSheet(1)->DoCommand(kCommandPrint));
    testsupport::PdfInfo info;
    ASSERT_TRUE(testsupport::ReadPdfInfo(path, &info));
    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
    ASSERT_FALSE(words.empty());
    const double margin = kMarginInches * 72.0;
    std::vector<std::string> printed;
    for (const testsupport::PdfWord& w : words) {
        SCOPED_TRACE(w.text);
        EXPECT_LE(w.xMax, info.width - margin + 1.0) << "page " << w.page;
        printed.push_back(WithoutLigatures(w.text));
    }
    for (const std::string& word : noteWords) {
        EXPECT_TRUE(std::find(printed.begin(), printed.end(), word) != printed.end()) << word;
    }
    std::filesystem::remove(path);
}

// The pages the preview draws, at its page images' resolution, are the printed pages: the same
// columns at the same places on the paper, on each page of the job.
TEST_F(PrintedPages, ThePreviewsPageImagesHoldThePrintedColumns) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Calculate());
    UseA4HalfInchMargins();
    auto* results = dynamic_cast<TOndrelResultsTabWnd*>(WindowList().FindById(kResultsWindowId));
    ASSERT_NE(results, nullptr);
    platform::ClickTab(*results->Tabs(), 1);
    platform::ProcessPendingEvents();
    TBrowserWnd* grid = ResultSheetGrid(2);
    ASSERT_NE(grid, nullptr);
    const std::vector<ShownColumn> shown = ShownColumns(grid);
    const int rowNumbers = grid->Grid().RowHeaderWidth();
    const std::vector<std::vector<ShownColumn>> bands =
        ExpectedBands(shown, rowNumbers, (11904 / 1440.0 - 2 * kMarginInches) * kScreenDpi);
    ASSERT_GT(bands.size(), 1u);

    ASSERT_TRUE(results->GetSheet(2)->DoCommand(kCommandPrintPreview));
    ASSERT_NE(CurrentPreview(), nullptr);
    const int pages = CurrentPreview()->Host().PageCount();
    ASSERT_EQ(pages % int(bands.size()), 0);
    // The preview's painter: the previewed view's page image at the preview's resolution.
    TPrintInfo info;
    info.preview = true;
    ASSERT_TRUE(results->GetSheet(2)->OnPreparePrinting(&info));
    EXPECT_EQ(info.maxPage, pages);
    int width = 0;
    int height = 0;
    platform::DefaultPageSize(&width, &height);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        platform::PrinterImageDevice image(width, height, platform::kPageImageDpi);
        results->GetSheet(2)->PrintPageImage(&info, page, image);
        const int threeRows = 3 * grid->Grid().DataRowHeight() * platform::kPageImageDpi / 96;
        ExpectRules(VerticalRules(testsupport::PixelsOf(image), threeRows),
                    ExpectedRules(bands[std::size_t(page - 1) / (pages / int(bands.size()))],
                                  rowNumbers, platform::kPageImageDpi),
                    1.5);
    }
    results->GetSheet(2)->OnEndPrinting(&info);
    EndPrintPreview();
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

// Titles chosen in one run's preview are the next run's.
TEST(PrintTitlesRestart, TitlesChosenInThePreviewComeBackInTheNextRun) {
    platform::DeleteSettingsKey("");
    const auto choose = [] {
        auto* graph = dynamic_cast<TOndrelGraphView*>(GetViewWindow(kGraphWindowId));
        ASSERT_NE(graph, nullptr);
        ASSERT_TRUE(graph->DoCommand(kCommandPrintPreview));
        QueueDialogAnswer(
            666,
            [](platform::Window* w) {
                ASSERT_TRUE(platform::ClickControl(w, 1688));
                ASSERT_TRUE(platform::TypeIntoControl(w, 1678, "Wigley study"));
                ASSERT_TRUE(platform::ClickListItem(w, 1681, 2)); // "Page __"
                ASSERT_TRUE(platform::ClickListItem(w, 1679, 1));
            },
            platform::kIdOk);
        PressBar(kPreviewTitles);
        PressBar(kPreviewClose);
    };
    EXPECT_EQ(RunProgramSession({}, choose), 0);
    PrintTitleSettings() = TPrintTitleSettings(); // as a new process starts
    TPrintTitleSettings read;
    EXPECT_EQ(RunProgramSession({}, [&read] { read = PrintTitleSettings(); }), 0);
    EXPECT_TRUE(read.Field(kTitleFieldIndex).Shown());
    EXPECT_EQ(read.Field(kTitleFieldIndex).CurrentText(), "Wigley study");
    EXPECT_EQ(read.Field(kPageFieldIndex).Selection(), 3);
    EXPECT_EQ(read.Field(kDateFieldIndex).Selection(), 2);
    EXPECT_EQ(read.Field(kVersionFieldIndex).Selection(), 1);
    platform::DeleteSettingsKey("");
}

} // namespace
