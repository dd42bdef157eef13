// Zoom and pan in the hull view as a person meets them on the screen: the rubber band of a zoom
// drag and the image of a pan drag reach the screen while the button is still down, a pair of
// clicks zooms as a drag does, and Escape puts an armed zoom away. What the screen shows is the
// windowing system's copy (GrabShownPixels), where only drawing that reached the screen
// appears; the look during a drag is taken from inside the drag's own loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "framework/main_frame.h"
#include "platform/frame_probe.h"
#include "platform/keys.h"
#include "platform/settings.h"
#include "platform/state_probe.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "views/design_view.h"
#include "views/hull_view.h"
#include "views/view_tool_state.h"

namespace {

constexpr int kProfile = 3;
constexpr int kWidth = 800; // the view's client size
constexpr int kHeight = 500;

void Command(int id) {
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

void CtrlKey(int key) {
    ASSERT_TRUE(platform::PressFrameKey(GetMainFrame()->GetSafeHwnd(), key, true, false, false))
        << "no key of the frame took Ctrl+" << char(key);
    platform::ProcessPendingEvents();
}

platform::PixelImage Shown(OndrelView* view) {
    platform::ProcessWindowEvents();
    platform::PixelImage image;
    EXPECT_TRUE(platform::GrabShownPixels(view->GetSafeHwnd()->Surface(), &image));
    return image;
}

// The pixels of the row y (or column x when vertical) from a to b that differ between images.
int ChangedAlong(const platform::PixelImage& a, const platform::PixelImage& b, int at, int from,
                 int to, bool vertical) {
    int n = 0;
    for (int i = from; i < to; ++i) {
        const int x = vertical ? at : i;
        const int y = vertical ? i : at;
        n += a.At(x, y) != b.At(x, y) ? 1 : 0;
    }
    return n;
}

// The pixels of the rectangle that differ between images.
int DifferingIn(const platform::PixelImage& a, const platform::PixelImage& b, const IntRect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        n += ChangedAlong(a, b, y, r.left, r.right, false);
    }
    return n;
}

class ViewFeedback : public TSampleCopyTest {
protected:
    ViewFeedback() : TSampleCopyTest("view_feedback_wigley.tld") {}
    // The hull view in profile, its client area kWidth x kHeight, drawn and shown.
    static OndrelView* ProfileView() {
        OndrelView* view = FindHullView();
        if (view == nullptr) {
            return nullptr;
        }
        Command(kCommandMenuProfile);
        platform::Window* frame = view->GetFrameWindow();
        const platform::WindowRect outer = frame->ScreenRect();
        const platform::WindowRect inner = view->GetSafeHwnd()->ClientRect();
        frame->Move(platform::WindowRect{0, 0, kWidth + outer.Width() - inner.Width(),
                                         kHeight + outer.Height() - inner.Height()});
        platform::ProcessPendingEvents();
        view->GetSafeHwnd()->Invalidate(true);
        platform::ProcessWindowEvents();
        return view;
    }
    void Post(OndrelView* view, platform::ProbeMouse action, int x, int y) {
        time += 100;
        ASSERT_TRUE(platform::PostMouseEvent(view->GetSafeHwnd(), action,
                                             platform::ProbeButton::kLeft, x, y, time));
    }
    // The pointer put at (x, y); the move that the windowing system reports for it is taken
    // before any press.
    static void PointAt(OndrelView* view, int x, int y) {
        platform::SetPointerPosition(view->GetSafeHwnd(), x, y);
        platform::ProcessWindowEvents();
    }
    void Click(OndrelView* view, int x, int y) {
        PointAt(view, x, y);
        Post(view, platform::ProbeMouse::kPress, x, y);
        Post(view, platform::ProbeMouse::kRelease, x, y);
        platform::ProcessWindowEvents();
    }
    // Runs look on what the screen shows, from inside the drag's loop, once shown(image) holds
    // or after a bounded number of turns of the loop.
    static void WhenShown(OndrelView* view, std::function<bool(const platform::PixelImage&)> shown,
                          std::function<void(const platform::PixelImage&)> look, int turns = 50) {
        platform::RunOnEventLoop([=] {
            const platform::PixelImage image = Shown(view);
            if (shown(image) || turns == 0) {
                look(image);
            } else {
                WhenShown(view, shown, look, turns - 1);
            }
        });
    }

    std::uint32_t time = 3000000000u;
};

TEST_F(ViewFeedback, TheZoomRubberBandFollowsTheDragOnTheScreenAndGoesAfter) {
    RunProgramSession({sample}, [&] {
        OndrelView* view = ProfileView();
        ASSERT_NE(view, nullptr);
        const int x = 100, y = 80;
        PointAt(view, x, y);
        const platform::PixelImage before = Shown(view);
        CtrlKey('E'); // and the cross-hair at the pointer until the press
        ASSERT_EQ(GetViewTool(), TViewTool::zoom);
        // The band's top edge runs along row y from the press to the pointer; the checkerboard
        // inverts every other pixel of it.
        const auto topEdge = [&](const platform::PixelImage& image, int from, int to) {
            return ChangedAlong(before, image, y, from, to, false);
        };
        int first = -1, second = -1, secondBefore = -1;
        Post(view, platform::ProbeMouse::kPress, x, y);
        Post(view, platform::ProbeMouse::kMove, x + 100, y + 60);
        Post(view, platform::ProbeMouse::kMove, x + 200, y + 120);
        WhenShown(
            view,
            [&](const platform::PixelImage& image) { // the band, and the cross-hair gone
                return topEdge(image, x + 10, x + 190) > 0 && topEdge(image, x + 450, x + 600) == 0;
            },
            [&](const platform::PixelImage& image) {
                first = topEdge(image, x + 10, x + 190);
                secondBefore = topEdge(image, x + 250, x + 390);
                Post(view, platform::ProbeMouse::kMove, x + 400, y + 240);
                WhenShown(
                    view,
                    [&](const platform::PixelImage& shown) {
                        return topEdge(shown, x + 250, x + 390) > 0;
                    },
                    [&](const platform::PixelImage& shown) {
                        second = topEdge(shown, x + 250, x + 390);
                        Post(view, platform::ProbeMouse::kRelease, x + 400, y + 240);
                    });
            });
        platform::ProcessWindowEvents();
        // Half of the edge's pixels inverted, while the drag went on.
        EXPECT_GE(first, 180 / 3);
        EXPECT_EQ(secondBefore, 0) << "the band reached past the pointer";
        EXPECT_GE(second, 140 / 3) << "the band did not follow the pointer";
        // The drag zoomed, and the band is gone: the screen shows the view as drawn afresh.
        EXPECT_GT(ViewTables().zoom[kProfile], 1.5);
        EXPECT_EQ(GetViewTool(), TViewTool::pick);
        const platform::PixelImage after = Shown(view);
        view->GetSafeHwnd()->Invalidate(true);
        const platform::PixelImage redrawn = Shown(view);
        EXPECT_EQ(DifferingIn(after, redrawn, IntRect{x - 2, y - 2, x + 403, y + 300}), 0);
    });
}

TEST_F(ViewFeedback, APanDragMovesTheShownImageWithTheMouse) {
    RunProgramSession({sample}, [&] {
        OndrelView* view = ProfileView();
        ASSERT_NE(view, nullptr);
        CtrlKey('W');
        ASSERT_EQ(GetViewTool(), TViewTool::pan);
        const platform::PixelImage before = Shown(view);
        IntRect area;
        view->GetDrawingArea(&area);
        const int dx = 40, dy = 25;
        // Inked pixels of the area that show, dx right and dy down, what was there before
        // (short of the border and the ruler at the right, where the background ends in either
        // picture).
        const std::uint32_t background = before.At(area.left + 1, area.top + 1);
        const auto backgroundEnd = [&](const platform::PixelImage& image, int y) {
            int right = area.right;
            while (right > area.left && image.At(right - 1, y) != background) {
                --right;
            }
            return right;
        };
        const auto moved = [&](const platform::PixelImage& image) {
            // a row of the moved picture below the strip the move uncovers
            const int right = std::min(backgroundEnd(before, area.top + 1),
                                       backgroundEnd(image, area.top + dy + 1));
            int same = 0, inked = 0;
            for (int y = area.top; y + dy < area.bottom - 1; ++y) {
                for (int x = area.left; x + dx < right - 1; ++x) {
                    if (before.At(x, y) != background) {
                        ++inked;
                        same += image.At(x + dx, y + dy) == before.At(x, y) ? 1 : 0;
                    }
                }
            }
            return std::pair{same, inked};
        };
        std::pair<int, int> during{-1, -1};
        PointAt(view, 200, 150);
        Post(view, platform::ProbeMouse::kPress, 200, 150);
        Post(view, platform::ProbeMouse::kMove, 200 + dx, 150 + dy);
        WhenShown(
            view,
            [&](const platform::PixelImage& image) {
                const auto [same, inked] = moved(image);
                return same == inked;
            },
            [&](const platform::PixelImage& image) {
                during = moved(image);
                Post(view, platform::ProbeMouse::kRelease, 200 + dx, 150 + dy);
            });
        platform::ProcessWindowEvents();
        EXPECT_GT(during.second, 500) << "the hull's lines";
        EXPECT_EQ(during.first, during.second) << "the image did not follow the mouse";
        EXPECT_EQ(GetViewTool(), TViewTool::pick);
    });
}

TEST_F(ViewFeedback, TwoClicksZoomToTheirRectangleAsADragDoes) {
    RunProgramSession({sample}, [&] {
        OndrelView* view = ProfileView();
        ASSERT_NE(view, nullptr);
        TViewTables& t = ViewTables();
        ComputeViewOrigin(kProfile);
        LayoutView(kProfile);
        const IntRect area = t.viewRect[kProfile];
        const int x = 120, y = 90, dx = 200, dy = 60;
        // The design point under the first click.
        double h = 0.0, v = 0.0;
        ViewPixelsToDesign(x, y, ViewScale(area, kProfile), kProfile, false, &h, &v);
        const double zoom = t.zoom[kProfile];
        CtrlKey('E');
        Click(view, x, y);
        EXPECT_EQ(GetViewTool(), TViewTool::zoom) << "the first click only marks a corner";
        EXPECT_DOUBLE_EQ(t.zoom[kProfile], zoom);
        Click(view, x + dx, y + dy);
        EXPECT_EQ(GetViewTool(), TViewTool::pick);
        // The rectangle held to the area's aspect takes in both clicks: the zoom grows by the
        // smaller of the area's width over dx and its height over dy, and the first click's
        // point moves to the area's top left corner.
        const double grow = std::min(static_cast<double>(area.right - area.left) / dx,
                                     static_cast<double>(area.bottom - area.top) / dy);
        EXPECT_NEAR(t.zoom[kProfile], zoom * grow, 1e-9 * grow);
        ComputeViewOrigin(kProfile);
        LayoutView(kProfile);
        const IntPoint corner =
            DesignToViewPixels(h, v, ViewScale(t.viewRect[kProfile], kProfile), kProfile);
        EXPECT_NEAR(corner.x, 0, grow + 1.0);
        EXPECT_NEAR(corner.y, 0, grow + 1.0);
    });
}

TEST_F(ViewFeedback, EscapePutsAnArmedZoomAwayWithItsFirstCorner) {
    RunProgramSession({sample}, [&] {
        OndrelView* view = ProfileView();
        ASSERT_NE(view, nullptr);
        const platform::PixelImage plain = Shown(view);
        const double zoom = ViewTables().zoom[kProfile];
        CtrlKey('E');
        Click(view, 150, 100); // a first corner, and the cross-hair there
        ASSERT_NE(ZoomCrossHair(), nullptr);
        ASSERT_TRUE(platform::PressKeyIn(view->GetSafeHwnd(), platform::kKeyEscape));
        platform::ProcessWindowEvents();
        EXPECT_EQ(GetViewTool(), TViewTool::pick);
        EXPECT_EQ(ZoomCrossHair(), nullptr);
        // Nothing left of the cross-hair's lines through (150, 100).
        EXPECT_EQ(DifferingIn(Shown(view), plain, IntRect{0, 98, 700, 103}), 0);
        EXPECT_EQ(DifferingIn(Shown(view), plain, IntRect{148, 0, 153, 450}), 0);
        // The corner went with the tool: a newly armed zoom takes the next click as its first.
        CtrlKey('E');
        Click(view, 400, 300);
        EXPECT_EQ(GetViewTool(), TViewTool::zoom);
        EXPECT_DOUBLE_EQ(ViewTables().zoom[kProfile], zoom);
        ASSERT_TRUE(platform::PressKeyIn(view->GetSafeHwnd(), platform::kKeyEscape));
        EXPECT_EQ(GetViewTool(), TViewTool::pick);
    });
}

} // namespace
