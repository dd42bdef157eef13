// The program's About box as it is shown: its title reads on the picture's sky.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "framework/main_frame.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/app/program_session.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kCommandAbout = 57664;
constexpr int kAboutDialog = 5051;
// Where the title stands on the picture, in its pixels.
constexpr int kTitleLeft = 175, kTitleTop = 20, kTitleBottom = 70;

int Red(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
int Green(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(std::uint32_t c) { return static_cast<int>(c & 0xFF); }

// The picture's sky at height y: (200 - 90 y / 150, 225 - 70 y / 150, 245 - 30 y / 150).
std::uint32_t Sky(int y) {
    const auto channel = [y](int top, int fall) {
        return static_cast<int>(std::floor(top - fall * y / 150.0));
    };
    return static_cast<std::uint32_t>((channel(200, 90) << 16) | (channel(225, 70) << 8) |
                                      channel(245, 30));
}

bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    return std::abs(Red(a) - Red(b)) <= tolerance && std::abs(Green(a) - Green(b)) <= tolerance &&
           std::abs(Blue(a) - Blue(b)) <= tolerance;
}

// The relative luminance of an sRGB colour, and the contrast ratio of two (WCAG 2).
double Luminance(std::uint32_t c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Red(c)) + 0.7152 * linear(Green(c)) + 0.0722 * linear(Blue(c));
}

double Contrast(std::uint32_t a, std::uint32_t b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The title's contrast to the sky behind it is at least 4.5:1, the least for body text: its
// ink, the colour most of its pixels that are not sky share, against the sky of every row it
// covers.
TEST(AboutBox, TheTitleReadsOnTheSky) {
    platform::PixelImage shown;
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    QueueDialogAnswer(
                                        kAboutDialog,
                                        [&](platform::Window* w) {
                                            platform::Window* pane = platform::DialogItem(w, 0);
                                            ASSERT_NE(pane, nullptr);
                                            pane->UpdateNow();
                                            ASSERT_TRUE(platform::GrabShownPixels(pane->Surface(),
                                                                                  &shown));
                                        },
                                        platform::kIdOk);
                                    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(),
                                                            platform::kWmCommand, kCommandAbout);
                                    platform::ProcessPendingEvents();
                                }),
              0);
    ASSERT_GE(shown.height, kTitleBottom);
    ASSERT_EQ(shown.At(5, 5), Sky(5)) << "the picture at the top left";

    std::map<std::uint32_t, int> inks;
    int top = shown.height, bottom = 0;
    for (int y = kTitleTop; y < kTitleBottom; ++y) {
        for (int x = kTitleLeft; x < shown.width; ++x) {
            if (!Near(shown.At(x, y), Sky(y), 3)) {
                ++inks[shown.At(x, y)];
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_FALSE(inks.empty()) << "no title drawn";
    const auto ink = std::max_element(inks.begin(), inks.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    });
    EXPECT_GT(ink->second, 100) << "the title's ink covers too few pixels";
    double least = Contrast(ink->first, Sky(top));
    for (int y = top; y <= bottom; ++y) {
        least = std::min(least, Contrast(ink->first, Sky(y)));
    }
    EXPECT_GE(least, 4.5) << "ink " << std::hex << ink->first;
}

} // namespace
