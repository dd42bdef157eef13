// The hull view's home view at two window sizes, on the sample and on a hull of several
// surfaces with a transom: the hull spans most of the drawing area with a margin each side,
// and every label (the profile's AP, FP and Baseline, the zero point, cg and the remote
// location) lies whole inside the area, none over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "design/view_tables.h"
#include "design/zero_point.h"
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
#include "tests/render/perspective_fit.h"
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
void ForEachHomeView(
    const std::function<void(OndrelView*, const std::string& hull, const std::string& kind,
                             const IntRect&, const platform::PixelImage&)>& look) {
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
                    look(view, hull, kind.name, area, image);
                }
            }
            TheOndrelApp()->Document().Flags().DataSaved = 1;
        });
    }
    platform::DeleteSettingsKey("");
}

TEST(HullViewFit, TheHomeViewSpansMostOfTheAreaWithAMarginEachSide) {
    ForEachHomeView([](OndrelView*, const std::string&, const std::string& kind,
                       const IntRect& area, const platform::PixelImage& image) {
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

// The Wigley hull y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2) of both samples, L 100, B 10, T 6.25,
// from x = aft to the bow: its points on both sides, and those of its outline (the keel, the
// deck edges, the stem and the section at aft, which the transom's edges lie within).
constexpr double kLength = 100.0, kBeam = 10.0, kDraught = 6.25;

double HalfBreadth(double x, double z) {
    const double a = 2.0 * x / kLength, b = z / kDraught;
    return kBeam / 2.0 * (1.0 - a * a) * (1.0 - b * b);
}

std::vector<Point3D> WigleyPoints(double aft, bool outline) {
    std::vector<Point3D> points;
    const auto add = [&](double x, double z) {
        points.push_back(Point3D{x, HalfBreadth(x, z), z});
        points.push_back(Point3D{x, -HalfBreadth(x, z), z});
    };
    for (int i = 0; i <= 400; ++i) {
        const double x = aft + (kLength / 2.0 - aft) * i / 400.0;
        for (int j = 0; j <= 100; ++j) {
            const double z = kDraught * j / 100.0;
            if (!outline || i == 0 || i == 400 || j == 0 || j == 100) {
                add(x, z);
            }
        }
    }
    return points;
}

// The perspective's home view worked out from the camera: the projected hull's larger extent
// fills 85 % of the area, its middle on the area's; the edges' ink covers the projection of
// the hull's outline to within the lines' width.
TEST(HullViewFit, ThePerspectiveFitsTheProjectedHullToTheArea) {
    int seen = 0;
    ForEachHomeView([&](OndrelView* view, const std::string& hull, const std::string& kind,
                        const IntRect& area, const platform::PixelImage& image) {
        if (kind != "perspective") {
            return;
        }
        ++seen;
        const double aft = hull == "wigley_transom.tld" ? -40.0 : -kLength / 2.0;
        const TViewTables& views = ViewTables();
        const testsupport::TPerspectiveCamera camera{ViewCentre(), DesignSize(), 1.0 * views.roll,
                                                     1.0 * views.pitch, 1.0 * views.yaw};
        platform::Rect port;
        view->GetPortRect(&port);
        // the home view: zoom 1, the origin in the window's middle
        const IntPoint middle{static_cast<int>(std::lround(port.right * 0.5)),
                              static_cast<int>(std::lround(port.bottom * 0.5))};
        const testsupport::TPerspectiveMapping home = testsupport::FittedPerspective(
            camera, WigleyPoints(aft, false), area, middle, 1.0, middle);
        // the outline's extreme points on the screen: left, right, top, bottom
        double at[4][2] = {{1e9, 0}, {-1e9, 0}, {0, 1e9}, {0, -1e9}};
        for (const Point3D& q : WigleyPoints(aft, true)) {
            double x = 0.0;
            double y = 0.0;
            home.Place(camera, q, &x, &y);
            const bool beyond[4] = {x < at[0][0], x > at[1][0], y < at[2][1], y > at[3][1]};
            for (int k = 0; k < 4; ++k) {
                if (beyond[k]) {
                    at[k][0] = x;
                    at[k][1] = y;
                }
            }
        }
        const double left = at[0][0], right = at[1][0], top = at[2][1], bottom = at[3][1];
        const int w = area.right - area.left, h = area.bottom - area.top;
        // the larger extent fills 85 % (the outline spans the hull at these angles), centred
        EXPECT_NEAR(std::max((right - left) / w, (bottom - top) / h), 0.85, 0.01);
        EXPECT_NEAR((left + right) / 2.0, (area.left + area.right) / 2.0, 0.01 * w);
        EXPECT_NEAR((top + bottom) / 2.0, (area.top + area.bottom) / 2.0, 0.01 * h);
        // drawn there: a line at each extreme point (the edges, or the lines drawn over them),
        // no edge beyond them
        const std::uint32_t background = image.At(area.left + 1, area.top + 1);
        for (const auto& p : at) {
            const int px = static_cast<int>(std::lround(p[0]));
            const int py = static_cast<int>(std::lround(p[1]));
            int inked = 0;
            for (int y = py - 2; y <= py + 2; ++y) {
                for (int x = px - 2; x <= px + 2; ++x) {
                    inked += image.At(x, y) != background ? 1 : 0;
                }
            }
            EXPECT_GT(inked, 0) << "no line at " << px << ", " << py;
        }
        const platform::Rect ink = testsupport::ColourBounds(image, kEdgeInk);
        EXPECT_GE(ink.left, left - 2.0);
        EXPECT_LE(ink.right - 1, right + 2.0);
        EXPECT_GE(ink.top, top - 2.0);
        EXPECT_LE(ink.bottom - 1, bottom + 2.0);
    });
    EXPECT_EQ(seen, 4);
}

TEST(HullViewFit, EveryLabelLiesWholeInsideTheAreaAndNoneOverAnother) {
    ForEachHomeView([](OndrelView* view, const std::string&, const std::string& kind,
                       const IntRect& area, const platform::PixelImage& image) {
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
