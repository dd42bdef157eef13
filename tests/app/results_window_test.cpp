// The program started headless: its "Results" child frame has the results tab window as its
// client, with the seven sheets in front of no results, and filled by the Wigley run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "design/design_state.h"
#include "document/document_services.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "drawing/text_style.h"
#include "foundation/string_list.h"
#include "framework/child_frame.h"
#include "framework/framework_app.h"
#include "framework/main_frame.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/draw_objects.h"
#include "platform/font.h"
#include "platform/keys.h"
#include "platform/tab_window.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "resources/resource_ids.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "results/result_cells.h"
#include "results/results_tab_window.h"
#include "samples/sample_designs.h"
#include "tests/app/program_session.h"
#include "tests/results/sheet_copy.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pixels.h"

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
    EXPECT_EQ(DocumentServices().results->CurrentSheetKind(), 1);
}

TEST(ProgramResultsWindow, TheResultsFrameHoldsTheTabWindowWithSevenEmptySheets) {
    bool checked = false;
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    CheckResultsWindow();
                                    checked = true;
                                }),
              0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(ResultsTabWindow(), nullptr); // deleted at the end of the run
    EXPECT_EQ(ResultSheetGrid(1), nullptr);
}

// The shown text of every cell of the sheet is the results function's.
void ExpectCellsAsFormatted(int kind) {
    TBrowserWnd* grid = ResultSheetGrid(kind);
    BrowserUpdateRows(0, grid);
    for (int row = 1; row <= BrowserVisibleRowCount(grid); ++row) {
        for (int c = 1; c <= ResultColumnCount(kind); ++c) {
            std::string expected;
            double display = 0.0;
            double si = 0.0;
            FormatResultCell(kind, static_cast<std::int16_t>(c), row, &expected, &display, &si,
                             CellZeros::kStrip, kind == 1 ? CellUnits::kNamed : CellUnits::kOmit);
            std::string shown;
            ASSERT_EQ(BrowserCellText(&shown, row, c, grid), expected)
                << "kind " << kind << " row " << row << " column " << c;
        }
    }
}

// The Wigley sample opened, measured, its RAOs calculated, a remote location set and its
// seakeeping data calculated through the document's commands; the clipboard text of CG RAOs copied
// whole with its titles.
void CalculateTheWigleyRun(std::string* copied) {
    auto* document = dynamic_cast<TOndrelDocument*>(TheFrameworkApp()->GetDocument());
    ASSERT_NE(document, nullptr);
    const std::string path = testing::TempDir() + "results_window_wigley.tld";
    ASSERT_EQ(WriteWigleySample(path), 1);
    QueueFileAnswer("open", path);
    EXPECT_TRUE(document->DoCommand(kCommandFileOpen));
    ASSERT_EQ(DesignLoaded(), 1);
    QueueDialogAnswer(
        192, [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1059, "21")); },
        platform::kIdOk);
    EXPECT_TRUE(document->DoCommand(kCommandMeasureHull));
    EXPECT_TRUE(document->DoCommand(kCommandCalculateRAOs));
    // a remote location 10 m forward of the zero point, 2 m out, 5 m up
    QueueDialogAnswer(
        189,
        [](platform::Window* w) {
            const int fields[] = {1029, 1034, 1037};
            const char* values[] = {"10", "2", "5"};
            for (int k = 0; k < 3; ++k) {
                ASSERT_TRUE(platform::TypeIntoControl(w, fields[k], values[k]));
                ASSERT_TRUE(platform::FocusControl(w, fields[(k + 1) % 3]));
            }
        },
        platform::kIdOk);
    EXPECT_TRUE(document->DoCommand(kCommandRemoteLocation));
    double remote[3] = {};
    document->Environment().GetRemoteLocation(1, &remote[0], &remote[1], &remote[2]);
    EXPECT_NEAR(remote[0], 10.0, 1e-9);
    EXPECT_NEAR(remote[1], 2.0, 1e-9);
    EXPECT_NEAR(remote[2], 5.0, 1e-9);
    EXPECT_TRUE(document->DoCommand(kCommandCalculateSeakeeping));
    ASSERT_EQ(document->Flags().RemoteSpectraValid, 1);

    int waves = 0;
    ASSERT_TRUE(document->Engine().GetNumWaves(&waves));
    ASSERT_GT(waves, 1);
    // The Summary: 36 rows, then a note for each spectrum still rising at the upper limit, on
    // rows of its own, the first naming the spectrum. The relative vertical acceleration tends
    // to ωe⁴ times the wave's density, which falls only as ωe⁻⁵ (and slower still against the
    // encounter frequency): it always gets one, and its note says that no limit takes its tail
    // in.
    const int notes = SummaryRowCount() - 36;
    EXPECT_GE(notes, 2);
    const auto cell = [](int column, int row) {
        std::string text;
        double display = 0.0;
        double si = 0.0;
        FormatResultCell(1, static_cast<std::int16_t>(column), row, &text, &display, &si,
                         CellZeros::kStrip, CellUnits::kNamed);
        return text;
    };
    EXPECT_NE(cell(1, 37), "") << "a note's first row names its spectrum";
    bool relative = false;
    for (int row = 37; row < 37 + notes; ++row) {
        const std::string item = cell(1, row);
        if (item.empty()) {
            continue;
        }
        std::string note = cell(2, row);
        for (int next = row + 1; next < 37 + notes && cell(1, next).empty(); ++next) {
            note += " " + cell(2, next);
        }
        const bool acceleration = item == GetIndString(306, 33);
        EXPECT_EQ(note, acceleration ? GetIndString(306, 40) : GetIndString(306, 37));
        relative = relative || acceleration;
    }
    EXPECT_TRUE(relative) << "the relative vertical acceleration";
    const int rows[] = {36 + notes, waves, waves, waves, waves, waves, waves}; // sections by wave
    for (int kind = 1; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        BrowserUpdateRows(0, ResultSheetGrid(kind));
        EXPECT_EQ(BrowserVisibleRowCount(ResultSheetGrid(kind)), rows[kind - 1]);
        ExpectCellsAsFormatted(kind);
    }

    ASSERT_TRUE(sheet_copy::CopyWholeSheet(*ResultsTabWindow(), 2, copied));
}

TEST(ProgramResultsWindow, TheWigleyRunFillsEverySheetAndCopiesAsSpreadsheetText) {
    std::vector<std::string> unexpected;
    platform::SetUnexpectedModalHandler(
        [&unexpected](const std::string& kind, const std::string& text) {
            unexpected.push_back(kind + ": " + text);
        });
    std::string copied;
    int waves = 0;
    const auto session = [&] {
        CalculateTheWigleyRun(&copied);
        BrowserUpdateRows(0, ResultSheetGrid(2));
        waves = BrowserVisibleRowCount(ResultSheetGrid(2));
        // Nothing to save: the close asks no question.
        if (auto* document = dynamic_cast<TOndrelDocument*>(TheFrameworkApp()->GetDocument())) {
            document->Flags().DataSaved = 1;
        }
        ClearDesignModified();
    };
    EXPECT_EQ(RunProgramSession({}, session), 0);
    platform::SetUnexpectedModalHandler(nullptr);
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    platform::ClearAnswers();

    // A spreadsheet's reading: lines end in CR LF, fields part at TAB.
    ASSERT_GT(waves, 1);
    std::vector<std::vector<std::string>> lines;
    ASSERT_TRUE(sheet_copy::SplitLines(copied, &lines)) << copied;
    ASSERT_EQ(lines.size(), std::size_t(waves + 1)) << copied;
    // The titles in the units of a fresh start (rad/s, m, rad, kN), roll and pitch per metre of
    // wave amplitude.
    const std::vector<std::string> titles{
        "Encounter freq. [rad/s]", "Wave freq. [rad/s]", "Wavelength [m]",
        "Heave RAO [m/m]",         "Heave Phase [rad]",  "Roll RAO [rad/m]",
        "Roll Phase [rad]",        "Pitch RAO [rad/m]",  "Pitch Phase [rad]",
        "Added resistance [kN/m^2]"};
    EXPECT_EQ(lines[0], titles);
    for (std::size_t row = 1; row < lines.size(); ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(lines[row].size(), 10u);
        // Head seas roll the ship not at all: a roll of 0 and no roll phase.
        EXPECT_EQ(std::stod(lines[row][5]), 0.0);
        for (std::size_t i = 0; i < lines[row].size(); ++i) {
            if (i == 6) {
                EXPECT_EQ(lines[row][i], "");
            } else {
                EXPECT_TRUE(sheet_copy::PlainNumber(lines[row][i])) << lines[row][i];
            }
        }
    }
}

// ---- sheets first shown after the start ----

// The sheet's tab clicked: what the screen shows equals what it shows after the grid re-reads
// its source, and the grid holds the sheet's caption, column titles and rows.
void ExpectFirstShownAsRefreshed(int sheet, int rows) {
    TOndrelResultsTabWnd* results = ResultsTabWindow();
    ASSERT_NE(results, nullptr);
    TBrowserWnd* grid = ResultSheetGrid(sheet);
    ASSERT_NE(grid, nullptr);
    platform::ClickTab(*results->Tabs(), sheet - 1);
    platform::ProcessWindowEvents();
    platform::PixelImage shown;
    ASSERT_TRUE(platform::GrabShownPixels(grid->GetSafeHwnd()->Surface(), &shown));
    grid->Grid().Refresh();
    grid->Grid().Redraw();
    platform::ProcessWindowEvents();
    platform::PixelImage refreshed;
    ASSERT_TRUE(platform::GrabShownPixels(grid->GetSafeHwnd()->Surface(), &refreshed));
    EXPECT_EQ(shown.width, refreshed.width);
    EXPECT_EQ(shown.height, refreshed.height);
    EXPECT_TRUE(shown.pixels == refreshed.pixels) << "the sheet changed when refreshed";

    EXPECT_EQ(grid->Caption(), ResultSheetCaption(sheet));
    const int columns = ResultColumnCount(sheet);
    ASSERT_GT(columns, 0);
    for (int c = 1; c <= columns; ++c) {
        EXPECT_EQ(platform::GridShownText(grid->Grid(), 0, c), ResultColumnTitle(sheet, c))
            << "column " << c;
    }
    EXPECT_EQ(platform::GridShownText(grid->Grid(), 0, columns + 1), "");
    if (rows > 0) {
        std::string last;
        double display = 0.0;
        double si = 0.0;
        FormatResultCell(sheet, 1, rows, &last, &display, &si, CellZeros::kStrip,
                         sheet == 1 ? CellUnits::kNamed : CellUnits::kOmit);
        EXPECT_EQ(platform::GridShownText(grid->Grid(), rows, 1), last);
    }
    EXPECT_EQ(platform::GridShownText(grid->Grid(), rows + 1, 1), "") << "rows past the sheet's";
}

// Sheets shown for the first time before any results, and others first shown after the
// calculations refreshed them unseen.
TEST(ProgramResultsWindow, SheetsFirstShownLateShowTheirColumnsCaptionsAndRows) {
    const auto session = [] {
        ASSERT_NE(GetMainFrame(), nullptr);
        GetMainFrame()->GetSafeHwnd()->Move({0, 0, 1000, 800});
        auto* document = dynamic_cast<TOndrelDocument*>(TheFrameworkApp()->GetDocument());
        ASSERT_NE(document, nullptr);
        EXPECT_TRUE(GetMainFrame()->DoCommand(kCommandShowResults));
        ExpectFirstShownAsRefreshed(3, 0);
        std::string copied;
        CalculateTheWigleyRun(&copied);
        int waves = 0;
        ASSERT_TRUE(document->Engine().GetNumWaves(&waves));
        for (int sheet : {4, 5, 6, 7, 3}) {
            SCOPED_TRACE(sheet);
            ExpectFirstShownAsRefreshed(sheet, waves);
        }
        document->Flags().DataSaved = 1;
        ClearDesignModified();
    };
    EXPECT_EQ(RunProgramSession({}, session), 0);
    platform::ClearAnswers();
}

// ---- the sheets' captions as they reach the screen ----

// Dark enough to be the caption's black text rather than its anti-aliased fringe.
bool Dark(std::uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) < 96 && ((pixel >> 8) & 0xFF) < 96 && (pixel & 0xFF) < 96;
}

// The dark pixels of the caption's words, each drawn alone in black on white in the font on an
// image at the window's resolution: what the text shows when nothing of it is cut.
int DarkPixelsOfWords(const std::string& text, const platform::LogicalFont& font, int dpi) {
    platform::ImageDevice device(1200, 120, dpi);
    const platform::OwnedObject face(platform::CreateFontObject(font));
    const platform::ObjectHandle before = device.SelectObject(face.Get());
    device.SetBackgroundMode(platform::kBackTransparent);
    device.SetTextColour(0);
    int dark = 0;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const platform::Brush white(0xFFFFFFu);
        device.FillRect({0, 0, 1200, 120}, white.Get());
        device.TextOut({20, 20}, word);
        const platform::PixelImage image = testsupport::PixelsOf(device);
        dark += int(std::count_if(image.pixels.begin(), image.pixels.end(), Dark));
    }
    device.SelectObject(before);
    return dark;
}

// What the sheet's caption strip shows on the screen: the strip whole below the tab bar (its
// line across the grid window's width with button face over the strip's full height above it),
// every pixel of the text inside the strip with clear rows above and below it and a clear column
// at the right, and as many dark pixels as the caption's words drawn alone have (within
// anti-aliasing). The grab may hold a frame around the window: the strip is found by its line.
void ExpectCaptionShownWhole(int sheet) {
    TBrowserWnd* grid = ResultSheetGrid(sheet);
    ASSERT_NE(grid, nullptr);
    const std::string caption = ResultSheetCaption(sheet);
    EXPECT_EQ(grid->Caption(), caption);
    platform::PixelImage image;
    ASSERT_TRUE(platform::GrabShownPixels(grid->GetSafeHwnd()->Surface(), &image));
    const BrowserCaption& strip = grid->CaptionStrip();
    ASSERT_EQ(strip.shown, 1);
    ASSERT_EQ(strip.top, 0);
    const int width = strip.right - strip.left;
    const int line = strip.bottom - 2;
    ASSERT_GT(width, 100);
    // the strip's line: the first row of the grab black over most of the window's width
    int dy = -1;
    int dx = 0;
    for (int y = 0; y < image.height && dy < 0; ++y) {
        int black = 0;
        int first = -1;
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y) == 0) {
                first = first < 0 ? x : first;
                ++black;
            }
        }
        if (black >= width * 9 / 10) {
            dy = y - line;
            dx = first;
        }
    }
    ASSERT_GE(dy, 0) << "no line below the caption, or the strip's top is hidden";
    ASSERT_LE(dx + width, image.width + 2) << "the strip runs past the grab";
    const int right = std::min(image.width, dx + width);
    const std::uint32_t face = platform::SystemColour(platform::kColourButtonFace) & 0xFFFFFFu;
    for (int y = 0; y < line; ++y) {
        ASSERT_EQ(image.At(dx + 1, dy + y), face) << "strip row " << y << " hidden";
    }
    platform::Rect ink{width, line, -1, -1};
    int dark = 0;
    for (int y = 0; y < line; ++y) {
        for (int x = 0; x < right - dx; ++x) {
            const std::uint32_t pixel = image.At(dx + x, dy + y);
            if (pixel != face) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
            }
            dark += Dark(pixel) ? 1 : 0;
        }
    }
    if (caption.empty()) {
        EXPECT_LT(ink.right, 0) << "a text without a caption";
        return;
    }
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 1) << "cut at the strip's top";
    EXPECT_LE(ink.bottom, line - 2) << "cut at the strip's line";
    EXPECT_LE(ink.right, right - dx - 2) << "cut at the window's right edge";
    platform::LogicalFont font = grid->Grid().StandardFont();
    font.weight = 700;
    const int dpi = grid->GetSafeHwnd()->Surface().Device().PixelsPerInchY();
    font.height = -((10 * dpi + 36) / 72); // 10 points
    const int whole = DarkPixelsOfWords(caption, font, dpi);
    ASSERT_GT(whole, 0);
    EXPECT_NEAR(dark, whole, 0.08 * whole) << "a part of the text missing";
}

// Each sheet's tab clicked at two sizes of the results window: every caption shown whole.
void ExpectEveryCaptionShownWhole() {
    TOndrelResultsTabWnd* results = ResultsTabWindow();
    ASSERT_NE(results, nullptr);
    for (const platform::WindowRect size :
         {platform::WindowRect{0, 0, 760, 320}, platform::WindowRect{0, 0, 420, 260}}) {
        results->GetFrameWindow()->Move(size);
        for (int sheet = 1; sheet <= kResultSheetCount; ++sheet) {
            SCOPED_TRACE("window " + std::to_string(size.right) + ", sheet " +
                         std::to_string(sheet));
            platform::ClickTab(*results->Tabs(), sheet - 1);
            platform::ProcessWindowEvents();
            ExpectCaptionShownWhole(sheet);
        }
    }
}

// The captions before the calculations (what is left to calculate) and after them, with the
// sheets' font the program starts with and with the one given.
void CheckCaptionsAroundTheWigleyRun(const platform::LogicalFont* font) {
    ASSERT_NE(GetMainFrame(), nullptr);
    GetMainFrame()->GetSafeHwnd()->Move({0, 0, 1000, 800});
    auto* document = dynamic_cast<TOndrelDocument*>(TheFrameworkApp()->GetDocument());
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(GetMainFrame()->DoCommand(kCommandShowResults));
    if (font != nullptr) {
        platform::ModalAnswer answer;
        answer.kind = "font";
        answer.button = 1;
        answer.fill = [font](void* record) {
            *static_cast<platform::LogicalFont*>(record) = *font;
        };
        platform::QueueAnswer(answer);
        ASSERT_NE(ResultsTabWindow()->GetFrame(), nullptr);
        EXPECT_TRUE(ResultsTabWindow()->GetFrame()->GetActiveView()->DoCommand(kCommandSheetFont));
        EXPECT_EQ(TSheetRecord::GetGridLogFont(*ResultSheetGrid(3)).height, font->height);
    }
    ExpectEveryCaptionShownWhole();
    std::string copied;
    CalculateTheWigleyRun(&copied);
    ExpectEveryCaptionShownWhole();
    document->Flags().DataSaved = 1;
    ClearDesignModified();
}

TEST(ProgramResultsWindow, SheetCaptionsShowWholeAtTwoWindowSizes) {
    EXPECT_EQ(RunProgramSession({}, [] { CheckCaptionsAroundTheWigleyRun(nullptr); }), 0);
    platform::ClearAnswers();
}

TEST(ProgramResultsWindow, SheetCaptionsShowWholeInDejaVuSansAtTenPoints) {
    platform::LogicalFont font;
    const std::string name = "DejaVu Sans";
    std::copy(name.begin(), name.end(), font.faceName.begin());
    font.weight = 400;
    if (platform::RealisedFamily(font) != name) {
        if (std::getenv("CI") != nullptr) { // CI installs it: the font pinning is broken
            FAIL() << "DejaVu Sans is not installed or not pinned";
        }
        GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
    font.height = -((10 * ScreenContext().PixelsPerInchY() + 36) / 72);
    EXPECT_EQ(RunProgramSession({}, [&] { CheckCaptionsAroundTheWigleyRun(&font); }), 0);
    platform::ClearAnswers();
}

} // namespace
