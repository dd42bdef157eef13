// Smaller desktop details of the program as a person meets them: the About box's title reads
// on its picture's sky, the start-up window shows its picture and a status line that reads on
// it, and a result sheet's popup menu offers only what the sheet can do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "framework/document_base.h"
#include "framework/framework_app.h"
#include "framework/main_frame.h"
#include "framework/startup_window.h"
#include "platform/answers.h"
#include "platform/menu.h"
#include "platform/tab_window.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "resources/resource_ids.h"
#include "results/browser_wnd.h"
#include "results/results_tab_window.h"
#include "samples/sample_designs.h"
#include "tests/app/program_session.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kCommandAbout = 57664;
constexpr int kAboutDialog = 5051;
// Where the title and the start-up's status line stand on the picture, in its pixels.
constexpr int kTitleLeft = 175, kTitleTop = 20, kTitleBottom = 70;
constexpr int kStatusLeft = 185, kStatusTop = 100, kStatusBottom = 115;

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

// The start-up window as the program shows it before its main frame: the picture with the
// title, and a status line whose ink has a contrast of at least 4.5:1 to the picture under
// every pixel it covers (the ink: the colour most of the pixels the line changed share).
TEST(StartupWindow, ShowsThePictureAndAStatusLineThatReadsOnIt) {
    platform::PixelImage before;
    platform::PixelImage after;
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    StartupInfo info;
                                    TheOndrelApp()->GetStartupInfo(&info);
                                    ASSERT_NE(info.statusFlag, 0);
                                    platform::Window* frame = GetMainFrame()->GetSafeHwnd();
                                    frame->Show(platform::kSwHide);
                                    TStartupHost host;
                                    ASSERT_TRUE(CreateStartupWindow(&host, info));
                                    platform::Window* w = host.startupWindow->GetSafeHwnd();
                                    const auto grab = [w](platform::PixelImage* image) {
                                        w->UpdateNow();
                                        platform::ProcessPendingEvents();
                                        return platform::GrabShownPixels(w->Surface(), image);
                                    };
                                    const bool grabbed = grab(&before);
                                    ShowStartupStatus(&host, "Reading the hull design");
                                    const bool grabbedAgain = grab(&after);
                                    CloseStartupWindow(&host);
                                    frame->Show(platform::kSwShow);
                                    ASSERT_TRUE(grabbed && grabbedAgain);
                                }),
              0);
    ASSERT_GE(before.height, kStatusBottom);
    ASSERT_EQ(before.At(5, 5), Sky(5)) << "the picture at the top left";
    std::map<std::uint32_t, int> inks;
    for (int y = kStatusTop; y < kStatusBottom; ++y) {
        for (int x = kStatusLeft; x < after.width; ++x) {
            if (after.At(x, y) != before.At(x, y)) {
                ++inks[after.At(x, y)];
            }
        }
    }
    ASSERT_FALSE(inks.empty()) << "no status line drawn";
    const std::uint32_t ink =
        std::max_element(inks.begin(), inks.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    EXPECT_GT(inks[ink], 30) << "the status line's ink covers too few pixels";
    double least = 21.0;
    for (int y = kStatusTop; y < kStatusBottom; ++y) {
        for (int x = kStatusLeft; x < after.width; ++x) {
            if (after.At(x, y) == ink) {
                least = std::min(least, Contrast(ink, before.At(x, y)));
            }
        }
    }
    EXPECT_GE(least, 4.5) << "ink " << std::hex << ink;
}

// The RAO sheet of a calculated run takes no edit: a right click on its cells or a column's
// header offers Copy and the sheet's column commands, never Paste or the Fill items.
TEST(ResultSheetPopup, AReadOnlySheetOffersNoPasteOrFill) {
    const std::string design = testing::TempDir() + "sheet_popup_wigley.tld";
    ASSERT_EQ(WriteWigleySample(design), 1);
    std::vector<std::vector<std::uint32_t>> offered;
    EXPECT_EQ(
        RunProgramSession(
            {},
            [&] {
                auto* document = dynamic_cast<TOndrelDocument*>(TheFrameworkApp()->GetDocument());
                ASSERT_NE(document, nullptr);
                QueueFileAnswer("open", design);
                EXPECT_TRUE(document->DoCommand(kCommandFileOpen));
                QueueDialogAnswer(
                    192,
                    [](platform::Window* w) {
                        ASSERT_TRUE(platform::TypeIntoControl(w, 1059, "21"));
                    },
                    platform::kIdOk);
                EXPECT_TRUE(document->DoCommand(kCommandMeasureHull));
                EXPECT_TRUE(document->DoCommand(kCommandCalculateRAOs));
                platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand,
                                        kCommandShowResults);
                ASSERT_NE(ResultsTabWindow(), nullptr);
                platform::ClickTab(*ResultsTabWindow()->Tabs(), 1); // the RAO sheet
                platform::ProcessPendingEvents();
                TBrowserWnd* grid = ResultSheetGrid(2);
                ASSERT_NE(grid, nullptr);
                grid->Data().RefreshRows(false);
                ASSERT_TRUE(grid->InSheetView());
                ASSERT_TRUE(grid->SheetReadOnly());
                platform::ProcessWindowEvents();
                for (const auto& [row, column] : {std::pair{2, 2}, std::pair{0, 2}}) {
                    const platform::ProbeRect r = platform::GridCellRect(grid->Grid(), row, column);
                    ASSERT_LT(r.left, r.right) << row << "," << column << " not in view";
                    platform::QueueAnswer({"menu", 0, "", nullptr});
                    for (const platform::ProbeMouse action :
                         {platform::ProbeMouse::kPress, platform::ProbeMouse::kRelease}) {
                        platform::SendGridMouse(grid->Grid(), action, platform::ProbeButton::kRight,
                                                (r.left + r.right) / 2, (r.top + r.bottom) / 2);
                    }
                    EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no popup opened";
                    std::vector<std::uint32_t> ids;
                    for (const platform::ShownMenuItem& item : platform::LastTrackedPopup()) {
                        ids.push_back(item.id);
                    }
                    offered.push_back(ids);
                }
                document->Flags().DataSaved = 1; // closes without the save question
            }),
        0);
    ASSERT_EQ(offered.size(), 2u);
    for (const std::vector<std::uint32_t>& ids : offered) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), IDM_GRID_COPY), ids.end());
        for (const std::uint32_t absent : {IDM_GRID_PASTE, IDM_GRID_FILL_DOWN, IDM_GRID_FILL_RIGHT}) {
            EXPECT_EQ(std::find(ids.begin(), ids.end(), absent), ids.end()) << absent;
        }
    }
}

} // namespace
