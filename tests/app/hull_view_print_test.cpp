// Print of the hull view to scale in the program started on samples/wigley.tld (L 100 m,
// T 6.25 m): the Print command, the Customize Scales dialog answered, the preview's Print
// answered with a PDF file, which poppler reads back: the pages, their titles and, rendered
// at 150 dpi, where the drawing lies on the tiled A4 pages with 12.7 mm margins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "document/ondrel_app.h"
#include "framework/kv_view.h"
#include "framework/main_frame.h"
#include "framework/preview_view.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/printing.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "printing/print_job.h"
#include "printing/print_job_scaled.h" // TDesignPrintJob
#include "printing/printer_settings.h"
#include "printing/scale_list.h"
#include "printing/world_drawing.h"
#include "tests/app/printed_view.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "tests/printing/a4_pages.h"
#include "tests/printing/scale_answers.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pdf_pages.h"
#include "views/drawing_in_progress.h"
#include "views/hull_view.h"

namespace {

constexpr int kScalesDialog = 3100;
constexpr int kDpi = 150;
constexpr double kLength = 100.0;
constexpr double kMarginMm = 12.7;
constexpr double kA4WidthMm = 210.0;
constexpr double kBodyWidthMm = kA4WidthMm - 2.0 * kMarginMm; // 184.6
constexpr std::uint32_t kWhite = 0xffffff;

double Pixels(double mm) { return mm / 25.4 * kDpi; }

void Command(int id) { SendFrameCommand(id); }

bool Ink(const platform::PixelImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height &&
           (image.pixels[static_cast<std::size_t>(y) * image.width + x] & 0xffffff) != kWhite;
}

// Ink of a colour, not a grey: the shaded hull, not the black lines and labels over it.
bool ColouredInk(const platform::PixelImage& image, int x, int y) {
    if (!Ink(image, x, y)) {
        return false;
    }
    const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
    const int r = (p >> 16) & 0xff;
    const int g = (p >> 8) & 0xff;
    const int b = p & 0xff;
    return std::max({r, g, b}) - std::min({r, g, b}) > 24;
}

// Ink columns and rows within the band of rows top..bottom.
struct TInk {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
TInk InkIn(const platform::PixelImage& image, int top, int bottom, bool coloured = false) {
    TInk ink;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (coloured ? ColouredInk(image, x, y) : Ink(image, x, y)) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// The rows between top and bottom holding at least minInk inked pixels (the long lines): top
// and bottom the first and last, left and right the ends of the unbroken ink of the first
// two rows through the middle of the page.
TInk HullLines(const platform::PixelImage& image, int top, int bottom, int minInk) {
    TInk lines;
    for (int y = top; y < bottom; ++y) {
        int inked = 0;
        for (int x = 0; x < image.width; ++x) {
            inked += Ink(image, x, y) ? 1 : 0;
        }
        if (inked >= minInk) {
            lines.top = std::min(lines.top, y);
            lines.bottom = std::max(lines.bottom, y);
        }
    }
    if (lines.bottom < 0) {
        return lines;
    }
    const auto inked = [&](int x) { return Ink(image, x, lines.top) || Ink(image, x, lines.top + 1); };
    lines.left = lines.right = image.width / 2;
    while (inked(lines.left - 1)) {
        --lines.left;
    }
    while (inked(lines.right + 1)) {
        ++lines.right;
    }
    return lines;
}

// The words of page k.
std::vector<std::string> WordsOf(const std::vector<testsupport::PdfWord>& words, int page) {
    std::vector<std::string> out;
    for (const testsupport::PdfWord& w : words) {
        if (w.page == page) {
            out.push_back(w.text);
        }
    }
    return out;
}

bool HasSequence(const std::vector<std::string>& words, const std::vector<std::string>& seq) {
    return std::search(words.begin(), words.end(), seq.begin(), seq.end()) != words.end();
}

// The lowest and highest rows of the titles' words on the page, in pixels.
void TitleRows(const std::vector<testsupport::PdfWord>& words, int page, int* headerEnd,
               int* footerStart) {
    *headerEnd = 0;
    *footerStart = 1 << 30;
    const double toPixels = kDpi / 72.0;
    for (const testsupport::PdfWord& w : words) {
        if (w.page != page) {
            continue;
        }
        if (w.yMax * toPixels < Pixels(40.0)) { // the header lines; labels lie lower
            *headerEnd = std::max(*headerEnd, static_cast<int>(std::ceil(w.yMax * toPixels)));
        } else if (w.yMin * toPixels > Pixels(270.0)) { // the footer
            *footerStart = std::min(*footerStart, static_cast<int>(std::floor(w.yMin * toPixels)));
        }
    }
}

// The only page of the file rendered at 150 dpi, and the ink (or the coloured ink) between its
// titles.
void ReadOnePage(const std::string& path, platform::PixelImage* image, TInk* ink,
                 bool coloured = false) {
    testsupport::PdfInfo info;
    ASSERT_TRUE(testsupport::ReadPdfInfo(path, &info));
    ASSERT_EQ(info.pages, 1);
    ASSERT_TRUE(testsupport::RenderPdfPage(path, 1, kDpi, image));
    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
    int headerEnd = 0;
    int footerStart = 0;
    TitleRows(words, 1, &headerEnd, &footerStart);
    *ink = InkIn(*image, headerEnd + 1, footerStart - 1, coloured);
    ASSERT_GE(ink->right, 0);
}

class HullViewPrint : public testing::Test {
protected:
    void SetUp() override {
        platform::DeleteSettingsKey("");
        saved = platform::CurrentPageDescription();
        sample = CopySample("wigley.tld", "hull_view_print_wigley.tld");
    }
    void TearDown() override {
        platform::SetPageDescription(saved);
        std::filesystem::remove(sample);
    }
    platform::PageDescription saved;
    std::string sample;
};

TEST_F(HullViewPrint, TheProfileAtOneToHundredTilesSixA4PagesAtTrueScale) {
    const std::string path = testing::TempDir() + "hull_view_profile_100.pdf";
    std::filesystem::remove(path);
    RunProgramSession({sample}, [&] {
        ASSERT_NE(FindHullView(), nullptr);
        UseA4HalfInchMargins();
        ASSERT_NO_FATAL_FAILURE(PrintViewToFile(kCommandMenuProfile, "1:100", path));
        EXPECT_EQ(WorldDrawingActive(), 0);
        EXPECT_EQ(DrawingInProgress(), 0);
    });
    // 1 m of drawing over bodies 184.6 mm wide: 6 pages
    const int pages = static_cast<int>(std::ceil(kLength * 0.01 * 1000.0 / kBodyWidthMm));
    ASSERT_EQ(pages, 6);
    testsupport::PdfInfo info;
    ASSERT_TRUE(testsupport::ReadPdfInfo(path, &info));
    EXPECT_EQ(info.pages, pages);
    EXPECT_NEAR(info.width, 595.0, 1.0);
    EXPECT_NEAR(info.height, 842.0, 1.0);
    EXPECT_EQ(testsupport::PdfImageCount(path), 0);

    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
    const double bodyLeft = Pixels(kMarginMm);
    const double bodyRight = Pixels(kA4WidthMm - kMarginMm);
    double aftEnd = 0.0; // pixels of the first and last page
    double foreEnd = 0.0;
    for (int k = 1; k <= pages; ++k) {
        SCOPED_TRACE(k);
        const std::vector<std::string> onPage = WordsOf(words, k);
        EXPECT_TRUE(HasSequence(onPage, {"Page", std::to_string(k)}));
        EXPECT_TRUE(HasSequence(onPage, {"Corvalind", "Version", "1.02"}));
        platform::PixelImage image;
        ASSERT_TRUE(testsupport::RenderPdfPage(path, k, kDpi, &image));
        int headerEnd = 0;
        int footerStart = 0;
        TitleRows(words, k, &headerEnd, &footerStart);
        ASSERT_LT(headerEnd, footerStart);
        // no ink but the titles' outside the body
        const TInk ink = InkIn(image, headerEnd + 1, footerStart - 1);
        ASSERT_GE(ink.right, 0);
        EXPECT_GE(ink.left, std::floor(bodyLeft) - 1);
        EXPECT_LE(ink.right, std::ceil(bodyRight) + 1);
        // the hull's deck and keel lines, its ends on the deck (the labels and marks lie
        // beside and below them)
        const TInk hull = HullLines(image, headerEnd + 1, footerStart - 1,
                                    static_cast<int>(0.4 * (bodyRight - bodyLeft)));
        ASSERT_GE(hull.right, 0);
        if (k == 1) {
            aftEnd = hull.left;
        } else if (k == pages) {
            foreEnd = hull.right;
        } else {
            // the keel, the drawing's lowest line, runs from body edge to body edge
            EXPECT_NEAR(hull.left, bodyLeft, 1.5);
            EXPECT_NEAR(hull.right, bodyRight, 1.5);
            int gaps = 0;
            for (int x = static_cast<int>(std::ceil(bodyLeft)) + 1; x < bodyRight - 1; ++x) {
                const bool line = Ink(image, x, hull.bottom) || Ink(image, x, hull.bottom - 1);
                gaps += line ? 0 : 1;
            }
            EXPECT_EQ(gaps, 0);
        }
        // 6.25 m deep at 1:100
        EXPECT_NEAR(hull.bottom - hull.top, Pixels(62.5), 2.0);
    }
    // the pages abut: the hull's ends 100 m apart at 1:100 over the assembled bodies, the ink
    // reaching half the hull's 0.25 mm pen beyond each end and a smoothed pixel more
    EXPECT_NEAR((pages - 1) * (bodyRight - bodyLeft) + foreEnd + 1 - aftEnd,
                Pixels(1000.0 + 0.25), 3.0);
    std::filesystem::remove(path);
}

// The body band of each page: the rows between the titles.
std::vector<std::vector<std::uint32_t>> BodyBands(const std::string& path, int pages) {
    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
    std::vector<std::vector<std::uint32_t>> bands;
    for (int k = 1; k <= pages; ++k) {
        platform::PixelImage image;
        EXPECT_TRUE(testsupport::RenderPdfPage(path, k, kDpi, &image));
        int headerEnd = 0;
        int footerStart = 0;
        TitleRows(words, k, &headerEnd, &footerStart);
        const auto first = image.pixels.begin() + static_cast<std::ptrdiff_t>(headerEnd + 1) *
                                                      image.width;
        const auto last = image.pixels.begin() + static_cast<std::ptrdiff_t>(footerStart - 1) *
                                                     image.width;
        bands.emplace_back(first, last);
    }
    return bands;
}

TEST_F(HullViewPrint, MarkersAndControlNetsStayOffThePrintedPages) {
    const std::string plain = testing::TempDir() + "hull_view_profile_plain.pdf";
    const std::string marked = testing::TempDir() + "hull_view_profile_marked.pdf";
    RunProgramSession({sample}, [&] {
        UseA4HalfInchMargins();
        DisplaySwitches().MarkersMode = 0;
        DisplaySwitches().ShowNet = 0;
        ASSERT_NO_FATAL_FAILURE(PrintViewToFile(kCommandMenuProfile, "1:100", plain));
        TMarker mark;
        mark.x = 10.0f;
        mark.z = 3.0f;
        mark.station = 1;
        InsertMarker(mark, MarkerCount());
        DisplaySwitches().MarkersMode = 2;
        DisplaySwitches().ShowNet = 1;
        DisplaySwitches().ShowAllControlPoints = 1;
        ASSERT_NO_FATAL_FAILURE(PrintViewToFile(kCommandMenuProfile, "1:100", marked));
        EXPECT_EQ(DisplaySwitches().MarkersMode, 2);
        EXPECT_EQ(DisplaySwitches().ShowNet, 1);
        EXPECT_EQ(DisplaySwitches().ShowAllControlPoints, 1);
    });
    EXPECT_TRUE(BodyBands(marked, 6) == BodyBands(plain, 6)); // no cross, no net line
    std::filesystem::remove(plain);
    std::filesystem::remove(marked);
}

TEST_F(HullViewPrint, TooManyPagesAreRefusedWithTheirCountAndTheScale) {
    RunProgramSession({sample}, [&] {
        UseA4HalfInchMargins();
        Command(kCommandMenuProfile);
        QueueScaleAnswer("1:1");
        platform::QueueMessageAnswer(1);
        Command(kCommandPrintPreview);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_EQ(CurrentPreview(), nullptr);
        ASSERT_NE(FindHullView(), nullptr);
        EXPECT_EQ(FindHullView()->PrintJob(), nullptr);
        const std::string text = platform::LastModalText();
        EXPECT_NE(text.find("1:1"), std::string::npos) << text;
        // 100 m over bodies 184.6 mm wide is 542 columns, 543 with the labels beyond the
        // hull's ends (some centimetres at 1:1); 6.25 m over bodies a little less than
        // 271.6 mm tall at least 24 rows
        std::smatch count;
        ASSERT_TRUE(std::regex_search(text, count, std::regex("([0-9]{4,}) pages"))) << text;
        const int n = std::stoi(count[1]);
        const int columns = n % 542 == 0 ? 542 : 543;
        EXPECT_EQ(n % columns, 0);
        EXPECT_GE(n / columns, 24);
        EXPECT_LE(n / columns, 40);
    });
}

TEST_F(HullViewPrint, CancelOrABusyDrawingMakesNoJob) {
    RunProgramSession({sample}, [&] {
        Command(kCommandMenuProfile);
        QueueDialogAnswer(kScalesDialog, [](platform::Window*) {}, platform::kIdCancel);
        Command(kCommandPrintPreview);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_EQ(CurrentPreview(), nullptr);
        EXPECT_EQ(FindHullView()->PrintJob(), nullptr);
        SetDrawingInProgress(1);
        Command(kCommandPrintPreview); // a dialog opened here would fail the test
        SetDrawingInProgress(0);
        EXPECT_EQ(CurrentPreview(), nullptr);
        EXPECT_EQ(FindHullView()->PrintJob(), nullptr);
    });
}

TEST_F(HullViewPrint, TheBodyPlanAtOneToTenPrintsTheTilesItsDrawingReaches) {
    const std::string path = testing::TempDir() + "hull_view_body_plan_10.pdf";
    RunProgramSession({sample}, [&] {
        UseA4HalfInchMargins();
        ASSERT_NO_FATAL_FAILURE(PrintViewToFile(kCommandMenuBodyPlan, "1:10", path));
    });
    // 10 m of breadth at 1:10 over 184.6 mm: 6 columns; 0.625 m over one body: 3 rows or more.
    // The tiles the sections do not reach are left out: the datum waterline's row across all
    // six columns, and pages above and below it for the sheer and the keel, each with ink.
    testsupport::PdfInfo info;
    ASSERT_TRUE(testsupport::ReadPdfInfo(path, &info));
    EXPECT_GE(info.pages, 7);
    EXPECT_LT(info.pages, 18);
    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
    for (int k = 1; k <= info.pages; ++k) {
        platform::PixelImage image;
        EXPECT_TRUE(testsupport::RenderPdfPage(path, k, kDpi, &image));
        int headerEnd = 0;
        int footerStart = 0;
        TitleRows(words, k, &headerEnd, &footerStart);
        EXPECT_GE(InkIn(image, headerEnd + 1, footerStart - 1).right, 0) << "page " << k;
    }
    std::filesystem::remove(path);
}

TEST_F(HullViewPrint, TheWireFramePerspectivePrintsOnePageCentredOnTheBody) {
    const std::string path = testing::TempDir() + "hull_view_perspective.pdf";
    RunProgramSession({sample}, [&] {
        UseA4HalfInchMargins();
        DisplaySwitches().HiddenSurfaceElimination = 0;
        ASSERT_NO_FATAL_FAILURE(PrintViewToFile(kCommandMenuPerspective, "1000", path));
        EXPECT_NEAR(GetCurrentDrawingScale(), 0.001, 1e-9);
    });
    platform::PixelImage image;
    TInk ink;
    ASSERT_NO_FATAL_FAILURE(ReadOnePage(path, &image, &ink));
    // at 1:1000 the hull is 100 mm long: far inside the body, its middle on the body's
    const double bodyMiddle = (Pixels(kMarginMm) + Pixels(kA4WidthMm - kMarginMm)) / 2.0;
    EXPECT_NEAR((ink.left + ink.right) / 2.0, bodyMiddle, Pixels(5.0));
    EXPECT_LT(ink.right - ink.left, Pixels(kLength));
    std::filesystem::remove(path);
}

// The Datum Waterline switch turned off from the Contours bar takes the datum line off the
// printed profile and body plan and nothing else: between the titles the page without it inks
// no pixel that the page with it leaves white.
TEST_F(HullViewPrint, TheDatumWaterlineSwitchedOffIsLeftOffThePage) {
    const std::string hull = CopySample("hard_chine.tld", "hull_view_print_hard_chine.tld");
    for (const int kind : {kCommandMenuProfile, kCommandMenuBodyPlan}) {
        SCOPED_TRACE(kind);
        const std::string with = testing::TempDir() + "hull_view_datum_on.pdf";
        const std::string without = testing::TempDir() + "hull_view_datum_off.pdf";
        RunProgramSession({hull}, [&] {
            UseA4HalfInchMargins();
            ASSERT_EQ(DisplaySwitches().ShowDatumWaterline, 1);
            ASSERT_NO_FATAL_FAILURE(PrintViewToFile(kind, "1000", with));
            Command(kCommandToggleWaterlines);
            ASSERT_EQ(DisplaySwitches().ShowDatumWaterline, 0);
            ASSERT_NO_FATAL_FAILURE(PrintViewToFile(kind, "1000", without));
        });
        platform::PixelImage on;
        platform::PixelImage off;
        TInk ink;
        ASSERT_NO_FATAL_FAILURE(ReadOnePage(with, &on, &ink));
        ASSERT_NO_FATAL_FAILURE(ReadOnePage(without, &off, &ink));
        ASSERT_EQ(on.width, off.width);
        ASSERT_EQ(on.height, off.height);
        int headerEnd = 0;
        int footerStart = 0;
        TitleRows(testsupport::PdfWords(with), 1, &headerEnd, &footerStart);
        int removed = 0;
        int added = 0;
        for (int y = headerEnd + 1; y < std::min(footerStart, on.height); ++y) {
            for (int x = 0; x < on.width; ++x) {
                removed += Ink(on, x, y) && !Ink(off, x, y) ? 1 : 0;
                added += Ink(off, x, y) && !Ink(on, x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(removed, 0);
        EXPECT_EQ(added, 0);
        std::filesystem::remove(with);
        std::filesystem::remove(without);
    }
    std::filesystem::remove(hull);
}

// Clicks in the slider's channel, a degree at a time after the first, at the end that brings
// it nearer the angle, until it shows the angle.
void SlideTo(const TRotationSlider& slider, int angle) {
    platform::Window* w = slider.GetSafeHwnd();
    ASSERT_NE(w, nullptr);
    const platform::WindowRect r = w->ClientRect();
    const bool vertical = r.Height() > r.Width();
    const int ends[2][2] = {{2, 2},
                            {vertical ? 2 : r.Width() - 3, vertical ? r.Height() - 3 : 2}};
    int end = 0;
    for (int i = 0; i < 800 && slider.GetPos() != angle; ++i) {
        const int before = slider.GetPos();
        for (const platform::ProbeMouse action :
             {platform::ProbeMouse::kPress, platform::ProbeMouse::kRelease}) {
            platform::PostMouseEvent(w, action, platform::ProbeButton::kLeft, ends[end][0],
                                     ends[end][1]);
            platform::ProcessWindowEvents();
        }
        if (std::abs(slider.GetPos() - angle) >= std::abs(before - angle)) {
            end = 1 - end;
        }
    }
    ASSERT_EQ(slider.GetPos(), angle);
}

// The shaded perspective from the side (yaw 90) at 1:1000: one page, the hull's ink centred on
// the job's page body (the text area less the titles), its stem and stern, which this view puts
// in the picture plane, 100 W / DesignSize pixels apart, W the drawing rectangle's width at
// 150 dpi from the design's extents.
TEST_F(HullViewPrint, TheShadedPerspectivePrintsTheHullAtTrueScale) {
    const std::string path = testing::TempDir() + "hull_view_shaded_perspective.pdf";
    std::filesystem::remove(path);
    double width = 0.0;
    double designSize = 0.0;
    platform::Rect text;     // the job's, in the printer's pixels
    platform::Rect physical; // the page
    RunProgramSession({sample}, [&] {
        UseA4HalfInchMargins();
        Command(kCommandMenuPerspective);
        DisplaySwitches().HiddenSurfaceElimination = 1;
        SurfaceSettings().shadingMode = 0;
        OndrelView* view = FindHullView();
        ASSERT_NE(view, nullptr);
        ASSERT_NO_FATAL_FAILURE(SlideTo(view->YawSlider(), 90));
        ASSERT_NO_FATAL_FAILURE(SlideTo(view->PitchSlider(), 0));
        ASSERT_NO_FATAL_FAILURE(SlideTo(view->RollSlider(), 0));
        ViewTables().zoom[view_kind::perspective] = 0.75;
        ASSERT_NO_FATAL_FAILURE(PrintViewToFile(kCommandMenuPerspective, "1000", path));
        EXPECT_DOUBLE_EQ(ViewTables().zoom[view_kind::perspective], 0.75);
        EXPECT_EQ(DrawingInProgress(), 0);
        const double f = GetCurrentDrawingScale() * 2834.6457 * (kDpi / 0.0254) / 2834.64;
        DoubleRect e;
        double factor = 0.0;
        DesignWorldRect(1, &e, 1.0, &factor);
        width = std::round(e.right * f) - std::round(e.left * f);
        designSize = DesignSize();
        const auto* job = dynamic_cast<const TDesignPrintJob*>(FindHullView()->PrintJob());
        ASSERT_NE(job, nullptr);
        text = job->PageBody();
        physical = job->Composer().PhysicalPage();
    });
    platform::PixelImage image;
    TInk ink;
    ASSERT_NO_FATAL_FAILURE(ReadOnePage(path, &image, &ink, true));
    const double apart = kLength * width / designSize;
    EXPECT_NEAR(ink.right + 1 - ink.left, apart, 0.01 * apart);
    const double toImage = static_cast<double>(image.width) / (physical.right - physical.left);
    EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, (text.left + text.right) / 2.0 * toImage, 2.0);
    EXPECT_NEAR((ink.top + ink.bottom + 1) / 2.0, (text.top + text.bottom) / 2.0 * toImage, 2.0);
    std::filesystem::remove(path);
}

} // namespace
