// The page file of a hull view (the export to an encapsulated page through the Data Export
// dialog) against the view printed to PDF, in the program started on samples/wigley.tld: the
// page file, cropped to its box and turned into PDF by ghostscript, and the print, both read by
// poppler, carry the same drawing: its datums, marks and labels, each label where the print
// puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "document/ondrel_app.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "exchange/design_export.h"
#include "exchange/export_state.h"
#include "platform/answers.h"
#include "platform/settings.h"
#include "platform/window_probe.h"
#include "tests/app/export_readers.h"
#include "tests/app/printed_view.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "tests/printing/a4_pages.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pdf_pages.h"
#include "views/hull_view.h"

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr int kDpi = 150;
constexpr double kMmPerPixel = 25.4 / kDpi;
constexpr int kDataExportDialog = 3900;
constexpr int kPageFileRadio = 3907;
constexpr int kScaleField = 3918;

// A page read back: its words (those of the drawing) and the box of its lines (the ink
// outside every word's box), in millimetres from the page's top left corner.
struct TPageReading {
    std::vector<testsupport::PdfWord> words;
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

// The words of page 1 of the PDF file between the heights (millimetres), and its lines there.
TPageReading ReadPage(const std::string& pdf, double from, double to) {
    TPageReading r;
    for (const testsupport::PdfWord& w : testsupport::PdfWords(pdf)) {
        const double top = w.yMin * kMmPerPoint;
        if (w.page == 1 && top > from && top < to) {
            r.words.push_back(w);
        }
    }
    platform::PixelImage page;
    EXPECT_TRUE(testsupport::RenderPdfPage(pdf, 1, kDpi, &page));
    for (int y = std::max(0, static_cast<int>(from / kMmPerPixel));
         y < to / kMmPerPixel && y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if ((page.At(x, y) & 0xffffff) == 0xffffff) {
                continue;
            }
            const double xp = (x + 0.5) * kMmPerPixel / kMmPerPoint;
            const double yp = (y + 0.5) * kMmPerPixel / kMmPerPoint;
            const bool inWord = std::any_of(r.words.begin(), r.words.end(), [&](const auto& w) {
                return xp > w.xMin - 2.0 && xp < w.xMax + 2.0 && yp > w.yMin - 2.0 &&
                       yp < w.yMax + 2.0;
            });
            if (!inWord) {
                r.left = std::min(r.left, x * kMmPerPixel);
                r.top = std::min(r.top, y * kMmPerPixel);
                r.right = std::max(r.right, (x + 1) * kMmPerPixel);
                r.bottom = std::max(r.bottom, (y + 1) * kMmPerPixel);
            }
        }
    }
    return r;
}

// The current view exported as a page file at 1:n through the Data Export dialog, drawn on
// the hull view's port as its copy is.
void ExportPageFile(const std::string& scale, const std::string& path) {
    OndrelView* view = FindHullView();
    ASSERT_NE(view, nullptr);
    const TPortGuard guard(view->GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    const TTransformGuard transform(&DesignViewTransform());
    ExportState().format = TExportFormat::postScript;
    QueueDialogAnswer(
        kDataExportDialog,
        [=](platform::Window* w) {
            EXPECT_EQ(platform::ProbeControl(w, kPageFileRadio).check, 1);
            ASSERT_TRUE(platform::TypeIntoControl(w, kScaleField, scale));
            QueueFileAnswer("save", path);
        },
        platform::kIdOk);
    EXPECT_EQ(ExportDesignView(false), 0);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

// Whether the word begins a label: no word ends just before it on its line (a following word
// starts where the face's widths put it, which differ between the two).
bool StartsALabel(const std::vector<testsupport::PdfWord>& words, const testsupport::PdfWord& w) {
    const double em = w.yMax - w.yMin;
    return std::none_of(words.begin(), words.end(), [&](const auto& v) {
        return std::fabs(v.yMin - w.yMin) < 0.25 * em && v.xMax <= w.xMin &&
               w.xMin - v.xMax < 0.6 * em;
    });
}

int CountOf(const std::vector<testsupport::PdfWord>& words, const std::string& text) {
    return static_cast<int>(std::count_if(words.begin(), words.end(),
                                          [&](const auto& w) { return w.text == text; }));
}

// Each 2-D view of the sample printed and exported as a page file at 1:1000: every word of the
// printed drawing (the page titles left out) is on the page file, its lines span what the
// print's do (the datums reach past the hull), and every label the two carry once starts
// where the print puts it from the top left corner of the lines, within a millimetre across
// and 1.5 mm up (the baseline taken from the word's box, the faces' descents differ).
TEST(HullViewPageFile, ThePageFileIsThePrintedDrawing) {
    platform::DeleteSettingsKey("");
    const platform::PageDescription saved = platform::CurrentPageDescription();
    const std::string sample = CopySample("wigley.tld", "page_file_wigley.tld");
    RunProgramSession({sample}, [&] {
        ASSERT_NE(FindHullView(), nullptr);
        UseA4HalfInchMargins();
        for (const int view : {kCommandMenuProfile, kCommandMenuBodyPlan, kCommandMenuPlan}) {
            SCOPED_TRACE(view);
            const std::string printed = testing::TempDir() + "page_file_print.pdf";
            const std::string eps = testing::TempDir() + "page_file.eps";
            const std::string converted = testing::TempDir() + "page_file_eps.pdf";
            std::filesystem::remove(printed);
            ASSERT_NO_FATAL_FAILURE(PrintViewToFile(view, "1000", printed));
            const TPageReading print = ReadPage(printed, 40.0, 270.0); // between the titles
            ASSERT_NO_FATAL_FAILURE(ExportPageFile("1000", eps));
            const TRun run = RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop "
                                        "-sDEVICE=pdfwrite -sOutputFile=" +
                                        Quoted(converted) + " " + Quoted(eps));
            ASSERT_TRUE(run.ok) << run.output;
            const TPageReading page = ReadPage(converted, -1.0, 1e4);
            for (const std::string& path : {printed, eps, converted}) {
                std::filesystem::remove(path);
            }
            ASSERT_LT(print.left, print.right);
            ASSERT_LT(page.left, page.right);
            ASSERT_FALSE(print.words.empty());

            for (const testsupport::PdfWord& w : print.words) {
                EXPECT_GE(CountOf(page.words, w.text), 1) << w.text;
            }
            EXPECT_NEAR(page.right - page.left, print.right - print.left, 1.0);
            EXPECT_NEAR(page.bottom - page.top, print.bottom - print.top, 1.0);

            int compared = 0;
            for (const testsupport::PdfWord& w : print.words) {
                if (CountOf(print.words, w.text) != 1 || CountOf(page.words, w.text) != 1 ||
                    !StartsALabel(print.words, w)) {
                    continue;
                }
                const auto at = std::find_if(page.words.begin(), page.words.end(),
                                             [&](const auto& e) { return e.text == w.text; });
                SCOPED_TRACE(w.text);
                ++compared;
                EXPECT_NEAR(at->xMin * kMmPerPoint - page.left, w.xMin * kMmPerPoint - print.left,
                            1.0);
                const auto baseline = [](const testsupport::PdfWord& e) {
                    return (e.yMax - 0.2 * (e.yMax - e.yMin)) * kMmPerPoint;
                };
                EXPECT_NEAR(baseline(*at) - page.top, baseline(w) - print.top, 1.5);
            }
            EXPECT_GE(compared, 2);
        }
    });
    platform::SetPageDescription(saved);
    std::filesystem::remove(sample);
}

} // namespace
