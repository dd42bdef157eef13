// The sample's profile printed to a PDF file as the user prints it, read back by poppler at 600
// dots per inch: its strokes are widths on the page, not one printer dot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "document/ondrel_app.h"
#include "platform/settings.h"
#include "tests/app/printed_view.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "tests/printing/a4_pages.h"
#include "tests/support/pdf_pages.h"
#include "views/hull_view.h"

namespace {

constexpr int kDpi = 600;
constexpr double kPixelsPerMm = kDpi / 25.4;
constexpr double kPointsPerMm = 72.0 / 25.4;

bool Dark(const platform::PixelImage& image, int x, int y) {
    const std::uint32_t p = image.At(x, y);
    return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 160;
}

// Each dark pixel's stroke thickness: the shorter of its horizontal and vertical dark runs (a
// line of width w is at least w thick both ways through its middle, a one-dot line 1).
std::vector<int> Thicknesses(const platform::PixelImage& image, int top, int bottom,
                             const std::vector<testsupport::PdfWord>& words) {
    std::vector<int> across(static_cast<std::size_t>(image.width) * image.height, 0);
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width;) {
            int end = x;
            while (end < image.width && Dark(image, end, y)) {
                ++end;
            }
            for (int k = x; k < end; ++k) {
                across[static_cast<std::size_t>(y) * image.width + k] = end - x;
            }
            x = end == x ? x + 1 : end;
        }
    }
    std::vector<int> thickness;
    for (int x = 0; x < image.width; ++x) {
        for (int y = top; y < bottom;) {
            int end = y;
            while (end < bottom && Dark(image, x, end)) {
                ++end;
            }
            for (int k = y; k < end; ++k) {
                const double xp = (x + 0.5) / kPixelsPerMm * kPointsPerMm;
                const double yp = (k + 0.5) / kPixelsPerMm * kPointsPerMm;
                const bool inWord = std::any_of(words.begin(), words.end(), [&](const auto& w) {
                    return xp > w.xMin - 3.0 && xp < w.xMax + 3.0 && yp > w.yMin - 3.0 &&
                           yp < w.yMax + 3.0;
                });
                if (!inWord) {
                    thickness.push_back(
                        std::min(end - y, across[static_cast<std::size_t>(k) * image.width + x]));
                }
            }
            y = end == y ? y + 1 : end;
        }
    }
    return thickness;
}

// At 1:200 on A4 with half-inch margins: almost no stroke pixel lies on a line thinner than
// 0.1 mm (2.4 pixels; a width-0 stroke is one pixel), and most of the ink is the hull's
// outline at 0.25 mm (5.9 pixels, 5 to 8 dark).
TEST(PaperStrokes, PrintedStrokesHaveAWidthOnThePage) {
    platform::DeleteSettingsKey("");
    const platform::PageDescription saved = platform::CurrentPageDescription();
    const std::string sample = CopySample("wigley.tld", "paper_strokes_wigley.tld");
    RunProgramSession({sample}, [&] {
        ASSERT_NE(FindHullView(), nullptr);
        UseA4HalfInchMargins();
        const std::string path = testing::TempDir() + "paper_strokes.pdf";
        std::filesystem::remove(path);
        ASSERT_NO_FATAL_FAILURE(PrintViewToFile(kCommandMenuProfile, "200", path));
        std::vector<testsupport::PdfWord> words;
        for (const testsupport::PdfWord& w : testsupport::PdfWords(path)) {
            if (w.page == 1) {
                words.push_back(w);
            }
        }
        platform::PixelImage page;
        ASSERT_TRUE(testsupport::RenderPdfPage(path, 1, kDpi, &page));
        std::filesystem::remove(path);
        const std::vector<int> thickness = Thicknesses(
            page, static_cast<int>(40.0 * kPixelsPerMm), static_cast<int>(270.0 * kPixelsPerMm),
            words);
        ASSERT_GT(thickness.size(), 1000u);
        const auto count = [&](int from, int to) {
            return std::count_if(thickness.begin(), thickness.end(),
                                 [&](int t) { return t >= from && t <= to; });
        };
        EXPECT_LT(count(1, 2), static_cast<long>(thickness.size()) / 10);
        EXPECT_GT(count(5, 8), static_cast<long>(thickness.size()) / 2);
    });
    platform::SetPageDescription(saved);
    std::filesystem::remove(sample);
}

} // namespace
