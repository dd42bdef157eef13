// The layout of the hull views on paper, in the program started on the sample hulls with the
// grid labels on, printed through the preview into PDFs (titles off, 12.7 mm margins) and read
// back by poppler: every view at a scale too big for a page tiles over as many pages as it
// needs, the perspective too; every label is printed whole on some page, none cut at a page's
// edge or left out, on every paper; no two labels of a page overprint; the scale holds on
// every paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "framework/preview_view.h"
#include "platform/print_preview.h"
#include "platform/printing.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "printing/printer_settings.h"
#include "render/datum_drawing.h" // PlacedLabelCells
#include "tests/app/menu_commands.h"
#include "tests/app/printed_view.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "tests/printing/untitled_pages.h"
#include "tests/support/commands.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pdf_pages.h"
#include "views/hull_view.h"

namespace {

constexpr int kDpi = 150;
constexpr double kMarginMm = 12.7;
constexpr double kPointsPerMm = 72.0 / 25.4;

struct TPaper {
    const char* name;
    int code; // the page set-up's paper
    int widthTwips, heightTwips; // portrait
    bool landscape;
    double WidthMm() const { return (landscape ? heightTwips : widthTwips) / 1440.0 * 25.4; }
    double HeightMm() const { return (landscape ? widthTwips : heightTwips) / 1440.0 * 25.4; }
};
const TPaper kA4Portrait{"A4 portrait", 9, 11906, 16838, false};
const TPaper kLetterLandscape{"Letter landscape", 1, 12240, 15840, true};
const TPaper kA4Landscape{"A4 landscape", 9, 11906, 16838, true};

void UsePaper(const TPaper& paper) {
    TPrinterSettings& settings = PrinterSettings();
    settings.stored = 1;
    settings.pageRect = paper.landscape ? platform::Rect{0, 0, paper.heightTwips, paper.widthTwips}
                                        : platform::Rect{0, 0, paper.widthTwips, paper.heightTwips};
    settings.margins = {720, 720, 720, 720};
    platform::PageDescription page;
    page.paper = paper.code;
    page.orientation = paper.landscape ? 2 : 1;
    platform::SetPageDescription(page);
}

bool Ink(const platform::PixelImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height &&
           (image.At(x, y) & 0xffffff) != 0xffffff;
}

// The word's glyphs are all on the page: ink near both ends of its box and over much of its
// height, where a text cut at the edge of a page's body has none beyond the edge.
bool Whole(const platform::PixelImage& image, const testsupport::PdfWord& w) {
    const double s = kDpi / 72.0;
    const int left = static_cast<int>(std::floor(w.xMin * s));
    const int right = static_cast<int>(std::ceil(w.xMax * s));
    const int top = static_cast<int>(std::floor(w.yMin * s));
    const int bottom = static_cast<int>(std::ceil(w.yMax * s));
    const int end = std::max(2, (right - left) / 6);
    bool first = false;
    bool last = false;
    int inkTop = bottom;
    int inkBottom = top;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (Ink(image, x, y)) {
                first = first || x <= left + end;
                last = last || x >= right - end;
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    return first && last && inkBottom - inkTop >= 0.4 * (bottom - top);
}

bool Meet(const testsupport::PdfWord& a, const testsupport::PdfWord& b) {
    constexpr double kSlack = 0.3; // points: the font's box against the drawing's cell
    return a.xMin + kSlack < b.xMax && b.xMin + kSlack < a.xMax && a.yMin + kSlack < b.yMax &&
           b.yMin + kSlack < a.yMax;
}

// A word whose ink runs from the cap line to the baseline: capitals, or "Remote" (its small
// letters neither rise above the R nor descend).
bool CapHigh(const std::string& text) {
    return text == "Remote" ||
           (text.size() >= 2 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// The height of the word's ink (darker than mid grey) inside its box, mm, in a render of the
// page's texts alone at dpi.
double InkHeightMm(const platform::PixelImage& texts, const testsupport::PdfWord& w, int dpi) {
    const double s = dpi / 72.0;
    int top = texts.height;
    int bottom = -1;
    for (int y = static_cast<int>(std::floor(w.yMin * s)); y <= std::ceil(w.yMax * s); ++y) {
        for (int x = static_cast<int>(std::floor(w.xMin * s)); x <= std::ceil(w.xMax * s); ++x) {
            if (x >= 0 && y >= 0 && x < texts.width && y < texts.height &&
                ((texts.At(x, y) >> 8) & 0xff) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom < top ? 0.0 : (bottom - top + 1) * 25.4 / dpi;
}

struct TPrinted {
    int pages = 0;
    int previewed = 0;
    std::vector<testsupport::PdfWord> words;
    std::vector<platform::PixelImage> images;
    std::set<std::string> stations; // the names the view labels
    std::string path; // the PDF, until the test ends
};

class PaperLayout : public testing::Test {
protected:
    void SetUp() override {
        platform::DeleteSettingsKey("");
        saved = platform::CurrentPageDescription();
    }
    void TearDown() override {
        platform::SetPageDescription(saved);
        for (const std::string& path : files) {
            std::filesystem::remove(path);
        }
    }
    // The hull (a file of samples/) printed in the view at the scale on the paper, without
    // titles, the grid labels on; the mapped sections calculated first, so cb and cf show.
    // With screenWords, the words of the labels the view lays out on screen first.
    TPrinted Print(const std::string& hull, int viewCommand, const std::string& scale,
                   const TPaper& paper, bool perspectiveWireFrame = false,
                   bool calculated = false, std::set<std::string>* screenWords = nullptr,
                   std::vector<TPlacedLabelCell>* screenCells = nullptr) {
        const std::string sample = CopySample(hull, "paper_layout_" + hull);
        files.push_back(sample);
        const std::string path = testing::TempDir() + "paper_layout.pdf";
        std::filesystem::remove(path);
        files.push_back(path);
        TPrinted printed;
        RunProgramSession({sample}, [&] {
            ASSERT_NE(FindHullView(), nullptr);
            if (calculated) {
                ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateMappedSections));
                ASSERT_TRUE(TheOndrelApp()->Document().HullCentreMarksKnown());
            }
            const TUntitledPages untitled;
            UsePaper(paper);
            DisplaySwitches().ShowGridLabels = 1;
            if (perspectiveWireFrame) {
                DisplaySwitches().HiddenSurfaceElimination = 0;
            }
            for (int i = 1; i <= StationCount(); ++i) {
                printed.stations.insert(GetStationName(i));
            }
            SendFrameCommand(viewCommand);
            if (screenWords != nullptr) {
                FindHullView()->GetSafeHwnd()->Invalidate(true);
                FindHullView()->GetSafeHwnd()->UpdateNow();
                if (screenCells != nullptr) {
                    *screenCells = PlacedLabelCells();
                }
                for (const TPlacedLabelCell& cell : PlacedLabelCells()) {
                    std::istringstream words(cell.text);
                    for (std::string w; words >> w;) {
                        screenWords->insert(w);
                    }
                }
            }
            QueueScaleAnswer(scale);
            SendFrameCommand(kCommandPrintPreview);
            TPreviewView* preview = CurrentPreview();
            ASSERT_NE(preview, nullptr);
            printed.previewed = preview->Host().PageCount();
            QueuePrintToFile(path);
            ASSERT_TRUE(platform::ClickControl(preview->Host().Bar(), kPreviewPrint));
            platform::ProcessWindowEvents();
        });
        testsupport::PdfInfo info;
        EXPECT_TRUE(testsupport::ReadPdfInfo(path, &info));
        printed.path = path;
        EXPECT_NEAR(info.width, paper.WidthMm() * kPointsPerMm, 1.0);
        printed.pages = info.pages;
        printed.words = testsupport::PdfWords(path);
        for (int page = 1; page <= info.pages; ++page) {
            platform::PixelImage image;
            EXPECT_TRUE(testsupport::RenderPdfPage(path, page, kDpi, &image));
            printed.images.push_back(image);
        }
        return printed;
    }

    platform::PageDescription saved;
    std::vector<std::string> files;
};

// Every word lies inside the margins and is whole; each of the labels is printed whole on
// some page; on no page do two words overprint.
void ExpectLaidOut(const TPrinted& printed, const TPaper& paper,
                   const std::vector<std::string>& labels) {
    ASSERT_EQ(printed.images.size(), static_cast<std::size_t>(printed.pages));
    EXPECT_EQ(printed.previewed, printed.pages) << "the preview shows the printed pages";
    const double margin = kMarginMm * kPointsPerMm;
    std::map<std::string, int> whole;
    for (const testsupport::PdfWord& w : printed.words) {
        SCOPED_TRACE(w.text + " on page " + std::to_string(w.page));
        EXPECT_GE(w.xMin, margin - 0.5);
        EXPECT_LE(w.xMax, paper.WidthMm() * kPointsPerMm - margin + 0.5);
        EXPECT_GE(w.yMin, margin - 0.5);
        EXPECT_LE(w.yMax, paper.HeightMm() * kPointsPerMm - margin + 0.5);
        const bool isWhole = Whole(printed.images[w.page - 1], w);
        EXPECT_TRUE(isWhole) << "cut at " << w.xMin / kPointsPerMm << ", " << w.yMin / kPointsPerMm
                             << " mm";
        whole[w.text] += isWhole ? 1 : 0;
    }
    for (const std::string& label : labels) {
        EXPECT_GE(whole[label], 1) << label << " is printed whole on no page";
    }
    for (std::size_t i = 0; i < printed.words.size(); ++i) {
        for (std::size_t j = i + 1; j < printed.words.size(); ++j) {
            const testsupport::PdfWord& a = printed.words[i];
            const testsupport::PdfWord& b = printed.words[j];
            EXPECT_FALSE(a.page == b.page && Meet(a, b))
                << "'" << a.text << "' and '" << b.text << "' overprint on page " << a.page;
        }
    }
}

std::vector<std::string> ProfileLabels(const TPrinted& printed) {
    std::vector<std::string> labels = {"AP", "FP", "MS", "Baseline", "DWL", "zero", "pt.",
                                       "Remote", "location", "cg"};
    labels.insert(labels.end(), printed.stations.begin(), printed.stations.end());
    return labels;
}

TEST_F(PaperLayout, ThePerspectiveAtOneToHundredTilesWithEveryLabelWhole) {
    for (const bool wireFrame : {true, false}) {
        SCOPED_TRACE(wireFrame ? "lines" : "shaded");
        const TPrinted printed =
            Print("wigley.tld", kCommandMenuPerspective, "1:100", kA4Portrait, wireFrame);
        // the hull 1 m long at 1:100 is wider than a body 184.6 mm wide, seen from any side
        // but an end
        EXPECT_GE(printed.pages, 2);
        ASSERT_NO_FATAL_FAILURE(
            ExpectLaidOut(printed, kA4Portrait, {"zero", "pt.", "Remote", "location", "cg"}));
    }
}

// The grid of tiles over the perspective's extents has corners that its lines and labels do
// not reach: those pages are left out of the preview and the print, every page printed (no
// titles) holds ink of the view.
TEST_F(PaperLayout, ThePerspectiveAtOneToFiftyPrintsOnlyThePagesItsDrawingReaches) {
    const TPrinted printed =
        Print("wigley.tld", kCommandMenuPerspective, "1:50", kA4Landscape, true);
    EXPECT_GE(printed.pages, 2);
    for (int page = 1; page <= printed.pages; ++page) {
        const platform::PixelImage& image = printed.images[page - 1];
        bool inked = false;
        for (int y = 0; y < image.height && !inked; ++y) {
            for (int x = 0; x < image.width && !inked; ++x) {
                inked = Ink(image, x, y);
            }
        }
        EXPECT_TRUE(inked) << "page " << page << " of " << printed.pages << " is blank";
    }
    ASSERT_NO_FATAL_FAILURE(
        ExpectLaidOut(printed, kA4Landscape, {"zero", "pt.", "Remote", "location", "cg"}));
}

// The plan's centre marks lie nearly on one point: their labels stack in the same order from
// the top on screen and on paper.
TEST_F(PaperLayout, ThePlansCentreLabelsStackInOneOrderOnScreenAndPaper) {
    std::set<std::string> words;
    std::vector<TPlacedLabelCell> cells;
    const TPrinted printed = Print("wigley.tld", kCommandMenuPlan, "200", kA4Portrait, false,
                                   true, &words, &cells);
    const std::vector<std::string> centres = {"cg", "cf", "cb"};
    const auto order = [&](auto top) {
        std::vector<std::pair<double, std::string>> stacked;
        for (const std::string& c : centres) {
            stacked.emplace_back(top(c), c);
        }
        std::sort(stacked.begin(), stacked.end());
        std::string names;
        for (const auto& [y, name] : stacked) {
            names += name + " ";
        }
        return names;
    };
    const auto screenTop = [&](const std::string& text) {
        const auto c = std::find_if(cells.begin(), cells.end(),
                                    [&](const TPlacedLabelCell& l) { return l.text == text; });
        EXPECT_NE(c, cells.end()) << text << " on screen";
        return c != cells.end() ? static_cast<double>(c->cell.top) : 0.0;
    };
    const auto paperTop = [&](const std::string& text) {
        const auto w = std::find_if(printed.words.begin(), printed.words.end(),
                                    [&](const testsupport::PdfWord& p) { return p.text == text; });
        EXPECT_NE(w, printed.words.end()) << text << " on paper";
        return w != printed.words.end() ? w->yMin : 0.0;
    };
    EXPECT_EQ(order(screenTop), order(paperTop));
}

TEST_F(PaperLayout, EveryLabelIsPrintedWholeOnSomePageAndNoneOverAnother) {
    struct Case {
        const char* name;
        const char* hull;
        const char* scale;
        TPaper paper;
        bool calculated; // the hull measured: cb and cf marked beside cg
    };
    const Case cases[] = {
        {"sample at 1:200 on Letter landscape", "wigley.tld", "200", kLetterLandscape, false},
        {"sample at 1:100 on Letter landscape", "wigley.tld", "1:100", kLetterLandscape, true},
        {"sample at 1:50 on A4 portrait", "wigley.tld", "1:50", kA4Portrait, false},
        {"sample at 1:1000 on A4 portrait", "wigley.tld", "1000", kA4Portrait, true},
        {"transom hull at 1:500 on A4 portrait", "wigley_transom.tld", "500", kA4Portrait, false},
        {"hard-chine hull at 1:200 on A4 portrait", "hard_chine.tld", "200", kA4Portrait, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPrinted printed =
            Print(c.hull, kCommandMenuProfile, c.scale, c.paper, false, c.calculated);
        std::vector<std::string> labels = ProfileLabels(printed);
        if (c.calculated) {
            labels.insert(labels.end(), {"cb", "cf"});
        }
        ASSERT_NO_FATAL_FAILURE(ExpectLaidOut(printed, c.paper, labels));
    }
}

TEST_F(PaperLayout, ThePlanAndTheBodyPlanPrintTheirLabelsApart) {
    struct Case {
        const char* name;
        int command;
        const char* scale;
    };
    const Case cases[] = {
        {"plan at 1:500", kCommandMenuPlan, "500"},
        {"plan at 1:200", kCommandMenuPlan, "200"},
        {"body plan at 1:50", kCommandMenuBodyPlan, "1:50"},
        {"body plan at 1:100", kCommandMenuBodyPlan, "1:100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // measured: the hull's cf and cb marked beside cg, all three near midships
        const TPrinted printed = Print("wigley.tld", c.command, c.scale, kA4Portrait, false, true);
        ASSERT_NO_FATAL_FAILURE(ExpectLaidOut(
            printed, kA4Portrait, {"zero", "pt.", "Remote", "location", "cg", "cb", "cf"}));
    }
}

// The profile at 1:50, 2 m of drawing tiled over the pages: AP and FP, each centred under its
// perpendicular, 100 m apart in the design, stand 2000 mm apart on the assembled bodies within
// 0.02 % on Letter landscape as on A4 portrait.
TEST_F(PaperLayout, TheScaleHoldsOnEveryPaper) {
    for (const TPaper& paper : {kLetterLandscape, kA4Portrait}) {
        SCOPED_TRACE(paper.name);
        const TPrinted printed = Print("wigley.tld", kCommandMenuProfile, "1:50", paper);
        const auto find = [&](const std::string& text) {
            const testsupport::PdfWord* found = nullptr;
            for (const testsupport::PdfWord& w : printed.words) {
                found = w.text == text ? &w : found;
            }
            return found;
        };
        const testsupport::PdfWord* ap = find("AP");
        const testsupport::PdfWord* fp = find("FP");
        ASSERT_NE(ap, nullptr);
        ASSERT_NE(fp, nullptr);
        const double body = paper.WidthMm() - 2.0 * kMarginMm;
        const double centre = [](const testsupport::PdfWord& w) {
            return (w.xMin + w.xMax) / 2.0 / kPointsPerMm;
        }(*fp) - (ap->xMin + ap->xMax) / 2.0 / kPointsPerMm;
        const double apart = (fp->page - ap->page) * body + centre;
        EXPECT_NEAR(apart, 2000.0, 2000.0 * 0.0002);
    }
}

// The blanks of the labels are spaces in the PDF's text, as ghostscript's text writer reads it
// (through the fonts' maps to Unicode): "zero pt." and "Remote location" with a space, no tab.
TEST_F(PaperLayout, BlanksInThePdfsTextAreSpaces) {
    const std::string sample = CopySample("wigley.tld", "paper_layout_blank_wigley.tld");
    const std::string path = testing::TempDir() + "paper_layout_blanks.pdf";
    files.push_back(sample);
    files.push_back(path);
    RunProgramSession({sample}, [&] {
        UsePaper(kA4Portrait);
        ASSERT_NO_FATAL_FAILURE(PrintViewToFile(kCommandMenuProfile, "1000", path));
    });
    std::string text;
    ASSERT_TRUE(testsupport::RunCommand(
        "gs -q -dNOPAUSE -dBATCH -sDEVICE=txtwrite -sOutputFile=- " + testsupport::ShellQuoted(path),
        &text));
    EXPECT_EQ(text.find('\t'), std::string::npos);
    EXPECT_NE(text.find("zero pt."), std::string::npos) << text;
    EXPECT_NE(text.find("Remote location"), std::string::npos);
}

// The titles dialog of the hull view's preview offers the document's title as the file name,
// ticked, and a tick given there is still given when the dialog opens again.
TEST_F(PaperLayout, TheTitlesOfferTheFileNameAndKeepItsTick) {
    const std::string sample = CopySample("wigley.tld", "paper_layout_titles_wigley.tld");
    files.push_back(sample);
    constexpr int kTitlesDialog = 666;
    constexpr int kFileCheck = 1685;
    constexpr int kFileCombo = 1682;
    RunProgramSession({sample}, [&] {
        UsePaper(kA4Portrait);
        SendFrameCommand(kCommandMenuProfile);
        QueueScaleAnswer("1000");
        SendFrameCommand(kCommandPrintPreview);
        TPreviewView* preview = CurrentPreview();
        ASSERT_NE(preview, nullptr);
        const std::string title = TheOndrelApp()->Document().GetTitle();
        ASSERT_FALSE(title.empty());
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            QueueDialogAnswer(
                kTitlesDialog,
                [&](platform::Window* w) {
                    const platform::ListControlView names = platform::ProbeListControl(w, kFileCombo);
                    ASSERT_FALSE(names.items.empty());
                    EXPECT_EQ(names.items.front(), title);
                    EXPECT_EQ(platform::ProbeControl(w, kFileCheck).check, 1);
                    EXPECT_TRUE(platform::ProbeControl(w, kFileCombo).enabled);
                },
                platform::kIdOk);
            ASSERT_TRUE(platform::ClickControl(preview->Host().Bar(), kPreviewTitles));
            platform::ProcessWindowEvents();
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
        }
        ASSERT_TRUE(platform::ClickControl(preview->Host().Bar(), kPreviewClose));
        platform::ProcessWindowEvents();
    });
}

// Next Page is offered only while a page follows those shown: never on a one-page preview.
TEST_F(PaperLayout, NextPageIsOfferedOnlyWhileAPageFollows) {
    const std::string sample = CopySample("wigley.tld", "paper_layout_next_wigley.tld");
    files.push_back(sample);
    RunProgramSession({sample}, [&] {
        UsePaper(kA4Portrait);
        for (const auto& [scale, pages] : {std::pair{"1000", 1}, std::pair{"500", 2}}) {
            SCOPED_TRACE(scale);
            SendFrameCommand(kCommandMenuProfile);
            QueueScaleAnswer(scale);
            SendFrameCommand(kCommandPrintPreview);
            TPreviewView* preview = CurrentPreview();
            ASSERT_NE(preview, nullptr);
            platform::PrintPreview& host = preview->Host();
            ASSERT_EQ(host.PageCount(), pages);
            host.SetTwoPages(false);
            host.ZoomIn(); // one page at a time
            preview->UpdateBar();
            platform::Window* next = host.Bar()->ChildById(kPreviewNext);
            platform::Window* previous = host.Bar()->ChildById(kPreviewPrev);
            ASSERT_NE(next, nullptr);
            ASSERT_NE(previous, nullptr);
            EXPECT_EQ(next->IsEnabled(), pages > 1);
            EXPECT_FALSE(previous->IsEnabled());
            if (pages > 1) {
                ASSERT_TRUE(platform::ClickControl(host.Bar(), kPreviewNext));
                platform::ProcessWindowEvents();
                EXPECT_EQ(host.CurrentPage(), 2);
                EXPECT_FALSE(next->IsEnabled());
                EXPECT_TRUE(previous->IsEnabled());
            }
            ASSERT_TRUE(platform::ClickControl(host.Bar(), kPreviewClose));
            platform::ProcessWindowEvents();
        }
    });
}

} // namespace


// The labels read on paper at every scale: each word among them that runs from the cap line
// to the baseline ("AP", "FP", "MS", "DWL", "Remote") has at least 2 mm of ink, in a render of the
// page's texts alone, on the profile from 1:50 to 1:1000, the plan and the body plan; and
// the larger labels still print whole and apart.
TEST_F(PaperLayout, LabelsReadAtEveryScale) {
    constexpr int kTextDpi = 300;
    constexpr double kLeastCapMm = 2.0;
    struct Case {
        const char* name;
        int command;
        const char* scale;
        TPaper paper;
    };
    const Case cases[] = {
        {"profile at 1:50", kCommandMenuProfile, "1:50", kA4Portrait},
        {"profile at 1:200", kCommandMenuProfile, "200", kLetterLandscape},
        {"profile at 1:1000", kCommandMenuProfile, "1000", kA4Portrait},
        {"plan at 1:500", kCommandMenuPlan, "500", kA4Portrait},
        {"body plan at 1:100", kCommandMenuBodyPlan, "1:100", kLetterLandscape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPrinted printed = Print("wigley.tld", c.command, c.scale, c.paper, false, true);
        std::map<int, platform::PixelImage> texts;
        int measured = 0;
        for (const testsupport::PdfWord& w : printed.words) {
            if (!CapHigh(w.text)) {
                continue;
            }
            if (texts.count(w.page) == 0) {
                ASSERT_TRUE(testsupport::RenderPdfPageText(printed.path, w.page, kTextDpi,
                                                           &texts[w.page]));
            }
            SCOPED_TRACE(w.text + " on page " + std::to_string(w.page));
            EXPECT_GE(InkHeightMm(texts[w.page], w, kTextDpi), kLeastCapMm);
            ++measured;
        }
        EXPECT_GE(measured, 1) << "a word of cap height is printed";
        ASSERT_NO_FATAL_FAILURE(ExpectLaidOut(
            printed, c.paper, {"zero", "pt.", "Remote", "location", "cg", "cb", "cf"}));
    }
}

// The body plan prints the labels it shows on screen, no more and no fewer: its marks', the
// zero point's and the grid's; the datum labels (AP, FP, MS, Baseline) only the profile
// shows, on screen as on paper.
TEST_F(PaperLayout, TheBodyPlanPrintsTheLabelsItShows) {
    std::set<std::string> screen;
    const TPrinted printed =
        Print("wigley.tld", kCommandMenuBodyPlan, "1:100", kA4Portrait, false, true, &screen);
    std::set<std::string> paper;
    for (const testsupport::PdfWord& w : printed.words) {
        paper.insert(w.text);
    }
    EXPECT_EQ(paper, screen);
    for (const char* datum : {"AP", "FP", "MS", "Baseline"}) {
        EXPECT_EQ(screen.count(datum), 0u) << datum;
    }
    EXPECT_EQ(screen.count("cg"), 1u);
}

