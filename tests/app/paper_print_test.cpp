// The hull view on paper, in the program started on samples/wigley.tld (L 100 m from x -50 to
// 50, T 6.25 m) with named stations every 10 m and the grid labels on: printed through the
// preview into a PDF on A4 with 12.7 mm margins and read back with poppler. Every label of
// the view is there in a colour that reads on white; a station's label stands at its station
// at any scale; a tiled print draws the whole drawing into every page body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "platform/printing.h"
#include "platform/settings.h"
#include "tests/app/menu_commands.h"
#include "tests/app/printed_view.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "tests/printing/a4_pages.h"
#include "tests/support/pdf_pages.h"
#include "views/hull_view.h"

namespace {

constexpr int kDpi = 150;
constexpr double kMarginMm = 12.7;
constexpr double kA4WidthMm = 210.0;
constexpr double kBodyWidthMm = kA4WidthMm - 2.0 * kMarginMm;
constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr int kStations = 11;

double StationX(int i) { return -50.0 + 10.0 * (i - 1); } // metres from the hull's middle
std::string StationName(int i) { return "st" + std::to_string(i); }

double Luminance(std::uint32_t pixel) {
    return (0.2126 * ((pixel >> 16) & 0xff) + 0.7152 * ((pixel >> 8) & 0xff) +
            0.0722 * (pixel & 0xff)) /
           255.0;
}

// The darkest pixel's luminance inside the word's box on the page rendered at kDpi.
double DarkestIn(const platform::PixelImage& image, const testsupport::PdfWord& w) {
    const double toPixels = kDpi / 72.0;
    double darkest = 1.0;
    for (int y = static_cast<int>(w.yMin * toPixels); y <= w.yMax * toPixels; ++y) {
        for (int x = static_cast<int>(w.xMin * toPixels); x <= w.xMax * toPixels; ++x) {
            if (x >= 0 && y >= 0 && x < image.width && y < image.height) {
                darkest = std::min(darkest, Luminance(image.pixels[static_cast<std::size_t>(y) *
                                                                   image.width + x]));
            }
        }
    }
    return darkest;
}

const testsupport::PdfWord* Find(const std::vector<testsupport::PdfWord>& words,
                                 const std::string& text, int page = 0) {
    for (const testsupport::PdfWord& w : words) {
        if (w.text == text && (page == 0 || w.page == page)) {
            return &w;
        }
    }
    return nullptr;
}

int Count(const std::vector<testsupport::PdfWord>& words, const std::string& text) {
    return static_cast<int>(std::count_if(words.begin(), words.end(),
                                          [&](const auto& w) { return w.text == text; }));
}

double CentreMm(const testsupport::PdfWord& w) { return (w.xMin + w.xMax) / 2.0 * kMmPerPoint; }

class PaperPrint : public testing::Test {
protected:
    void SetUp() override {
        platform::DeleteSettingsKey("");
        saved = platform::CurrentPageDescription();
        sample = CopySample("wigley.tld", "paper_print_wigley.tld");
    }
    void TearDown() override {
        platform::SetPageDescription(saved);
        std::filesystem::remove(sample);
        for (const std::string& path : printed) {
            std::filesystem::remove(path);
        }
    }
    // The program on the sample with the stations named and the grid labels on; each view
    // command and scale printed into its file. calculated: the mapped sections calculated
    // first, so the hull's cb and cf are known and marked.
    void PrintLabelled(const std::vector<std::pair<std::string, std::string>>& scalesAndFiles,
                       int viewCommand = kCommandMenuProfile, bool calculated = false) {
        RunProgramSession({sample}, [&] {
            ASSERT_NE(FindHullView(), nullptr);
            if (calculated) {
                ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateMappedSections));
                ASSERT_TRUE(TheOndrelApp()->Document().HullCentreMarksKnown());
            }
            UseA4HalfInchMargins();
            while (StationCount() > 0) {
                RemoveLastStation();
            }
            for (int i = 1; i <= kStations; ++i) {
                AddStationIfRoom(StationX(i));
                SetStationName(i, StationName(i));
            }
            ASSERT_EQ(StationCount(), kStations);
            DisplaySwitches().ShowGridLabels = 1;
            for (const auto& [scale, path] : scalesAndFiles) {
                ASSERT_NO_FATAL_FAILURE(PrintViewToFile(viewCommand, scale, path));
            }
        });
    }
    std::string Printed(const std::string& name) {
        printed.push_back(testing::TempDir() + name);
        std::filesystem::remove(printed.back());
        return printed.back();
    }

    platform::PageDescription saved;
    std::string sample;
    std::vector<std::string> printed;
};

TEST_F(PaperPrint, EveryLabelOfTheProfileIsPrintedInAColourThatReadsOnWhite) {
    const std::string path = Printed("paper_print_profile_1000.pdf");
    ASSERT_NO_FATAL_FAILURE(PrintLabelled({{"1000", path}}, kCommandMenuProfile, true));
    testsupport::PdfInfo info;
    ASSERT_TRUE(testsupport::ReadPdfInfo(path, &info));
    ASSERT_EQ(info.pages, 1);
    platform::PixelImage image;
    ASSERT_TRUE(testsupport::RenderPdfPage(path, 1, kDpi, &image));
    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
    std::vector<std::string> labels = {"AP", "FP", "MS", "Baseline", "DWL", "zero", "pt.",
                                       "cg", "Remote", "location"};
    for (int i = 1; i <= kStations; ++i) {
        labels.push_back(StationName(i));
    }
    for (const std::string& label : labels) {
        SCOPED_TRACE(label);
        const testsupport::PdfWord* w = Find(words, label);
        ASSERT_NE(w, nullptr);
        EXPECT_LE(DarkestIn(image, *w), 0.6);
    }
    // cb and cf belong to a measured hull; where they print, they read too
    for (const std::string label : {"cb", "cf"}) {
        SCOPED_TRACE(label);
        if (const testsupport::PdfWord* w = Find(words, label)) {
            EXPECT_LE(DarkestIn(image, *w), 0.6);
        }
    }
    // the keel and the baseline over it, in the band just above the station labels and
    // between two stations
    const testsupport::PdfWord* st5 = Find(words, StationName(5));
    const testsupport::PdfWord* st6 = Find(words, StationName(6));
    ASSERT_NE(st5, nullptr);
    ASSERT_NE(st6, nullptr);
    testsupport::PdfWord keel = *st6;
    keel.xMin = st5->xMax + 2.0 / kMmPerPoint;
    keel.xMax = st6->xMin - 2.0 / kMmPerPoint;
    keel.yMax = (st6->yMin + st6->yMax) / 2.0;
    keel.yMin = st6->yMin - 3.0 / kMmPerPoint;
    EXPECT_LE(DarkestIn(image, keel), 0.6);
}

TEST_F(PaperPrint, StationLabelsStandAtTheirStationsAtEveryScale) {
    const std::string one = Printed("paper_print_profile_1000s.pdf");
    const std::string two = Printed("paper_print_profile_500.pdf");
    ASSERT_NO_FATAL_FAILURE(PrintLabelled({{"1000", one}, {"500", two}}));
    const double bodyMiddle = kA4WidthMm / 2.0;
    for (const auto& [path, ratio, columns] :
         {std::tuple{one, 0.001, 1}, std::tuple{two, 0.002, 2}}) {
        SCOPED_TRACE(path);
        testsupport::PdfInfo info;
        ASSERT_TRUE(testsupport::ReadPdfInfo(path, &info));
        ASSERT_EQ(info.pages, columns);
        const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
        // the pages abut: station i stands (x_i - x_1) ratio from the first station's label
        // on the assembled bodies
        const testsupport::PdfWord* first = Find(words, StationName(1), 1);
        ASSERT_NE(first, nullptr);
        int found = 0;
        for (int page = 1; page <= columns; ++page) {
            for (int i = 1; i <= kStations; ++i) {
                const double onPaper = CentreMm(*first) - (page - 1) * kBodyWidthMm +
                                       (StationX(i) - StationX(1)) * ratio * 1000.0;
                if (std::fabs(onPaper - bodyMiddle) > kBodyWidthMm / 2.0 - 5.0) {
                    continue; // at or beyond the body's edge
                }
                SCOPED_TRACE(StationName(i));
                const testsupport::PdfWord* w = Find(words, StationName(i), page);
                ASSERT_NE(w, nullptr);
                EXPECT_NEAR(CentreMm(*w), onPaper, 2.0);
                ++found;
            }
        }
        EXPECT_GE(found, kStations - 1);
    }
}

TEST_F(PaperPrint, TheTiledProfileWithGridLabelsAssemblesToTheWholeDrawing) {
    const std::string path = Printed("paper_print_profile_100.pdf");
    ASSERT_NO_FATAL_FAILURE(PrintLabelled({{"1:100", path}}));
    constexpr int kPages = 6; // 1 m of drawing over bodies 184.6 mm wide
    testsupport::PdfInfo info;
    ASSERT_TRUE(testsupport::ReadPdfInfo(path, &info));
    ASSERT_EQ(info.pages, kPages);
    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(path);
    // the labels at the ends print once, on the end pages
    for (const auto& [label, page] :
         {std::pair{"AP", 1}, std::pair{"FP", kPages}, std::pair{"DWL", kPages}}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Count(words, label), 1);
        EXPECT_NE(Find(words, label, page), nullptr);
    }
    // st1 and st11, 100 m apart, 1000 mm apart on the assembled pages
    const testsupport::PdfWord* first = Find(words, StationName(1), 1);
    const testsupport::PdfWord* last = Find(words, StationName(kStations), kPages);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    const double assembled = (kPages - 1) * kBodyWidthMm + CentreMm(*last) - CentreMm(*first);
    EXPECT_NEAR(assembled, 1000.0, 5.0);
    // every page: ink only inside the body between the titles, the keel across the middle ones
    for (int k = 1; k <= kPages; ++k) {
        SCOPED_TRACE(k);
        platform::PixelImage image;
        ASSERT_TRUE(testsupport::RenderPdfPage(path, k, kDpi, &image));
        const double toPixels = kDpi / 25.4;
        const int top = static_cast<int>(40.0 * toPixels); // below the header lines
        const int bottom = static_cast<int>(270.0 * toPixels); // above the footer
        int left = image.width;
        int right = -1;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if ((image.pixels[static_cast<std::size_t>(y) * image.width + x] & 0xffffff) !=
                    0xffffff) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_GE(right, 0);
        EXPECT_GE(left, std::floor(kMarginMm * toPixels) - 1);
        EXPECT_LE(right, std::ceil((kA4WidthMm - kMarginMm) * toPixels) + 1);
        if (k > 1 && k < kPages) {
            EXPECT_NEAR(left, kMarginMm * toPixels, 1.5);
            EXPECT_NEAR(right, (kA4WidthMm - kMarginMm) * toPixels, 1.5);
        }
    }
}

} // namespace

namespace {

// The preview of the profile at 1:500 (two pages) pages through both with Next and Previous,
// as the file printed from it has them.
TEST_F(PaperPrint, ThePreviewPagesThroughEveryPageOfTheJob) {
    RunProgramSession({sample}, [&] {
        ASSERT_NE(FindHullView(), nullptr);
        UseA4HalfInchMargins();
        SendFrameCommand(kCommandMenuProfile);
        QueueScaleAnswer("500");
        SendFrameCommand(kCommandPrintPreview);
        TPreviewView* preview = CurrentPreview();
        ASSERT_NE(preview, nullptr);
        platform::PrintPreview& host = preview->Host();
        EXPECT_EQ(host.PageCount(), 2);
        host.SetTwoPages(false);
        host.ZoomIn(); // one page at a time
        ASSERT_EQ(host.PagesShown(), 1);
        EXPECT_EQ(host.CurrentPage(), 1);
        const auto press = [&](int id) {
            ASSERT_TRUE(platform::ClickControl(host.Bar(), id));
            platform::ProcessWindowEvents();
        };
        press(kPreviewNext);
        EXPECT_EQ(host.CurrentPage(), 2);
        press(kPreviewNext);
        EXPECT_EQ(host.CurrentPage(), 2);
        press(kPreviewPrev);
        EXPECT_EQ(host.CurrentPage(), 1);
        const std::string path = Printed("paper_print_preview_500.pdf");
        QueuePrintToFile(path);
        ASSERT_TRUE(platform::ClickControl(host.Bar(), kPreviewPrint));
        platform::ProcessWindowEvents();
        testsupport::PdfInfo info;
        ASSERT_TRUE(testsupport::ReadPdfInfo(path, &info));
        EXPECT_EQ(info.pages, 2);
    });
}

} // namespace
