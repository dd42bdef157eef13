// The hull view's home view at two window sizes, on the sample and on a hull of several
// surfaces with a transom: the hull spans most of the drawing area with a margin each side,
// and every label (the profile's AP, FP and Baseline, the zero point, cg and the remote
// location) lies whole inside the area, none over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "foundation/rgb_colour.h"
#include "framework/main_frame.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_surface.h"
#include "render/datum_drawing.h"
#include "render/element_pens.h"
#include "tests/app/program_session.h"
#include "tests/support/pixels.h"
#include "views/design_view.h"
#include "views/hull_view.h"

namespace {

constexpr std::uint32_t kEdgeInk = testsupport::Rgb(255, 0, 255);

struct TSize {
    int width, height; // the view's client area
};
constexpr TSize kSizes[] = {{515, 350}, {900, 560}};

struct TKindCase {
    const char* name;
    int command;
};
const TKindCase kKinds[] = {{"profile", kCommandMenuProfile},
                            {"plan", kCommandMenuPlan},
                            {"perspective", kCommandMenuPerspective}};

const char* const kHulls[] = {"wigley.tld", "wigley_transom.tld"};

void Command(int id) {
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

void SizeView(OndrelView* view, const TSize& size) {
    platform::Window* frame = view->GetFrameWindow();
    const platform::WindowRect outer = frame->ScreenRect();
    const platform::WindowRect inner = view->GetSafeHwnd()->ClientRect();
    frame->Move(platform::WindowRect{0, 0, size.width + outer.Width() - inner.Width(),
                                     size.height + outer.Height() - inner.Height()});
    platform::ProcessPendingEvents();
}

platform::PixelImage Drawn(OndrelView* view) {
    view->GetSafeHwnd()->Invalidate(true);
    view->GetSafeHwnd()->UpdateNow();
    return testsupport::PixelsOf(view->GetSafeHwnd()->Surface().Device());
}

bool Inside(const IntRect& cell, const IntRect& area) {
    return cell.left >= area.left && cell.right <= area.right && cell.top >= area.top &&
           cell.bottom <= area.bottom;
}

bool InAnyCell(const std::vector<TPlacedLabelCell>& cells, int x, int y) {
    return std::any_of(cells.begin(), cells.end(), [&](const TPlacedLabelCell& c) {
        return x >= c.cell.left - 1 && x <= c.cell.right && y >= c.cell.top - 1 &&
               y <= c.cell.bottom;
    });
}

// Runs look on the hull view of every hull, window size and kind after Home View.
void ForEachHomeView(const std::function<void(OndrelView*, const std::string&, const IntRect&,
                                              const platform::PixelImage&)>& look) {
    for (const char* hull : kHulls) {
        platform::DeleteSettingsKey("");
        RunProgramSession({std::string(CORVALIND_SOURCE_DIR) + "/samples/" + hull}, [&] {
            OndrelView* view = FindHullView();
            ASSERT_NE(view, nullptr);
            SetElementTableColour(element_kind::edges, RGBColour16{0xFFFF, 0, 0xFFFF});
            for (const TSize& size : kSizes) {
                SizeView(view, size);
                for (const TKindCase& kind : kKinds) {
                    SCOPED_TRACE(testing::Message() << hull << ", " << kind.name << ", "
                                                    << size.width << " x " << size.height);
                    Command(kind.command);
                    Command(kCommandHomeView);
                    const platform::PixelImage image = Drawn(view);
                    IntRect area;
                    view->GetDrawingArea(&area);
                    look(view, kind.name, area, image);
                }
            }
            TheOndrelApp()->Document().Flags().DataSaved = 1;
        });
    }
    platform::DeleteSettingsKey("");
}

TEST(HullViewFit, TheHomeViewSpansMostOfTheAreaWithAMarginEachSide) {
    ForEachHomeView([](OndrelView*, const std::string& kind, const IntRect& area,
                       const platform::PixelImage& image) {
        // The hull's ink: its edges in the perspective; in the profile and the plan every line
        // drawn, the datum lines at the hull's ends among them, but the labels.
        const std::vector<TPlacedLabelCell> cells = PlacedLabelCells();
        const std::uint32_t background = image.At(area.left + 1, area.top + 1);
        IntRect ink{area.right, area.bottom, area.left - 1, area.top - 1};
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const std::uint32_t p = image.At(x, y);
                const bool hull = kind == "perspective" ? p == kEdgeInk
                                                        : p != background && !InAnyCell(cells, x, y);
                if (hull) {
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                           std::max(ink.bottom, y + 1)};
                }
            }
        }
        ASSERT_GT(ink.right, ink.left) << "nothing drawn";
        const int w = area.right - area.left, h = area.bottom - area.top;
        const double across = static_cast<double>(ink.right - ink.left) / w;
        const double down = static_cast<double>(ink.bottom - ink.top) / h;
        EXPECT_GT(std::max(across, down), 0.6) << across << " across, " << down << " down";
        EXPECT_GT(ink.left - area.left, w / 50) << "no margin on the left";
        EXPECT_GT(area.right - ink.right, w / 50) << "no margin on the right";
        EXPECT_GT(ink.top - area.top, h / 50) << "no margin at the top";
        EXPECT_GT(area.bottom - ink.bottom, h / 50) << "no margin at the foot";
    });
}

TEST(HullViewFit, EveryLabelLiesWholeInsideTheAreaAndNoneOverAnother) {
    ForEachHomeView([](OndrelView* view, const std::string& kind, const IntRect& area,
                       const platform::PixelImage& image) {
        const std::vector<TPlacedLabelCell> cells = PlacedLabelCells();
        std::vector<std::string> texts;
        for (const TPlacedLabelCell& c : cells) {
            texts.push_back(c.text);
        }
        std::vector<std::string> wanted = {"Remote location", "cg"};
        if (kind == "profile") {
            wanted.insert(wanted.end(), {"AP", "FP", "Baseline"});
        }
        for (const std::string& text : wanted) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
        }
        const std::uint32_t background = image.At(area.left + 1, area.top + 1);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const IntRect& c = cells[i].cell;
            SCOPED_TRACE(cells[i].text);
            EXPECT_TRUE(Inside(c, area)) << c.left << ", " << c.top << " .. " << c.right << ", "
                                         << c.bottom << " beyond the area's " << area.right
                                         << ", " << area.bottom;
            // the text's width in the view's font: the cell holds all of it
            EXPECT_GE(c.right - c.left, view->GetPort()->StringWidth(cells[i].text));
            int inked = 0;
            for (int y = std::max(c.top, 0); y < std::min(c.bottom, image.height); ++y) {
                for (int x = std::max(c.left, 0); x < std::min(c.right, image.width); ++x) {
                    inked += image.At(x, y) != background ? 1 : 0;
                }
            }
            EXPECT_GT(inked, 0) << "nothing drawn in the cell";
            for (std::size_t j = 0; j < i; ++j) {
                const IntRect& o = cells[j].cell;
                const bool meet = c.left < o.right && o.left < c.right && c.top < o.bottom &&
                                  o.top < c.bottom;
                EXPECT_FALSE(meet) << "over " << cells[j].text;
            }
        }
    });
}

} // namespace
