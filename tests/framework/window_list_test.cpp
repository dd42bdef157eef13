// The window list and the view services: lookups by id, the current window, activation,
// restoring and arranging placements, and view invalidation under the refresh rule.
#include <gtest/gtest.h>

#include <functional>

#include "design/design_prefs.h"
#include "design/view_tables.h"
#include "foundation/registry.h"
#include "foundation/system_info.h"
#include "framework/view_services.h"
#include "platform/window_surface.h"
#include "view_host.h"

namespace {

// Checks the window list and the view services on top of it, using logging views held by child
// frames of one main frame. AddView puts a view on the list, and the list finds it by id, makes it
// current, places it or marks it for repainting. The list, the refresh preference and the stored
// settings live outside the fixture, so they are set to known values before each test, and Reset
// does the same between the edge cases. Repainting is checked through the update state of a view's
// surface, which has to be validated first.
class WindowListTest : public ViewHostFixture {
protected:
    void SetUp() override {
        ViewHostFixture::SetUp();
        // Taken before the change below, because the preference is shared by the whole process and
        // TearDown has to put it back.
        savedRefreshType = DesignPrefValues().refreshType;
        DesignPrefValues().refreshType = 0;
        TRegistry::DeleteTree("Settings");
    }
    void TearDown() override {
        DesignPrefValues().refreshType = savedRefreshType;
        ViewHostFixture::TearDown();
    }
    static bool Waits(TLogView* view) { return view->GetSafeHwnd()->Surface().HasUpdate(); }
    // Newly opened windows may already be waiting for a paint. Clearing that first means that a
    // later update can only come from the call under test.
    void ValidateAll() {
        for (auto& view : views) {
            view->Validate();
        }
    }
    // A new list with no windows, the refresh rule 0 and no saved settings.
    void Reset() {
        views.clear();
        frames.clear();
        WindowList().Clear();
        DesignPrefValues().refreshType = 0;
        TRegistry::DeleteTree("Settings");
    }
    std::int32_t savedRefreshType = 0;
};

// The list's edge cases, each on a list of its own windows.
TEST_F(WindowListTest, EdgeCases) {
    const struct {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"two windows with one id",
         [this] {
             TLogView* first = AddView(7);
             TLogView* second = AddView(7);
             EXPECT_EQ(WindowList().Count(), 2);
             // Positions count from 1, so with two windows both 0 and 3 give null.
             EXPECT_EQ(WindowList().At(2), second);
             EXPECT_EQ(WindowList().At(0), nullptr);
             EXPECT_EQ(WindowList().At(3), nullptr);
             // Two windows may share an id. Lookups and the services by id then reach the one
             // added first, and the second is left alone.
             EXPECT_EQ(WindowList().FindById(7), first);
             EXPECT_EQ(GetViewWindow(7), first);
             SetViewTitle(7, "Profile");
             std::string title;
             first->GetTitle(&title);
             EXPECT_EQ(title, "Profile");
             second->GetTitle(&title);
             // The title that AddView gave to the frame, unchanged.
             EXPECT_EQ(title, "Frame");
             ValidateAll();
             InvalidateView(7);
             EXPECT_TRUE(Waits(first));
             EXPECT_FALSE(Waits(second));
         }},
        {"InvalidateView(-1) before any window is current",
         [this] {
             TLogView* view = AddView(1);
             ValidateAll();
             EXPECT_EQ(CurrentViewNumber(), 0);
             InvalidateView(-1); // view 0, which does not exist
             // Under refresh rule 0 an id without a window marks nothing.
             InvalidateView(5);
             EXPECT_FALSE(Waits(view));
             // This is view 1, so -1 now stands for the view added above.
             WindowList().SetCurrent(view_kind::perspective);
             InvalidateView(-1);
             EXPECT_TRUE(Waits(view));
         }},
        {"Refresh Type 1 and 2",
         [this] {
             TLogView* a = AddView(1);
             TLogView* b = AddView(2);
             for (int refreshType : {1, 2}) {
                 SCOPED_TRACE(refreshType);
                 DesignPrefValues().refreshType = refreshType;
                 // Repeated for each type, or the marks left by type 1 would make type 2 pass by
                 // themselves.
                 ValidateAll();
                 // No view has id 99, yet both are marked: under these two types the id does not
                 // limit what is repainted.
                 InvalidateView(99);
                 EXPECT_TRUE(Waits(a));
                 EXPECT_TRUE(Waits(b));
             }
         }},
        {"every window minimised",
         [this] {
             TLogView* a = AddView(1);
             TLogView* b = AddView(2);
             EXPECT_FALSE(WindowList().AnyMinimized());
             FrameOf(a)->GetSafeHwnd()->Show(platform::kSwMinimize);
             FrameOf(b)->GetSafeHwnd()->Show(platform::kSwMinimize);
             EXPECT_TRUE(WindowList().AnyMinimized());
             const std::int32_t before = WindowList().CurrentId();
             // False reports that there was no window to activate, since minimised ones are
             // skipped.
             EXPECT_FALSE(WindowList().ActivateAll(true));
             EXPECT_EQ(WindowList().CurrentId(), before); // none made current
             FrameOf(a)->GetSafeHwnd()->Show(platform::kSwRestore);
             EXPECT_TRUE(WindowList().ActivateAll(true));
             EXPECT_EQ(WindowList().CurrentId(), 1);
             EXPECT_TRUE(WindowList().ActivateAll(false));
             EXPECT_EQ(WindowList().CurrentId(), 1); // last to first: the first ends current
             EXPECT_EQ(platform::ActiveChildFrame(main), FrameOf(a)->GetSafeHwnd());
         }},
        {"one window without saved values",
         [this] {
             // The values are stored before the views are opened. The first and third views share
             // this key, while the second view's key holds nothing.
             const TRegistry saved("Settings\\Saved");
             saved.PutInt("Window State", 5);
             saved.PutRect("Window Size", IntRect{5, 5, 105, 105});
             TLogView* a = AddView(1, "Settings\\Saved");
             TLogView* b = AddView(2, "Settings\\Unsaved");
             TLogView* c = AddView(3, "Settings\\Saved");
             // One window without values makes the result false but does not stop the pass: the
             // third window, which comes after it, is still moved.
             EXPECT_FALSE(WindowList().RestoreAll(true));
             EXPECT_EQ(PlacementOf(FrameOf(a)).normal, (platform::WindowRect{5, 5, 105, 105}));
             EXPECT_EQ(PlacementOf(FrameOf(b)).normal, (platform::WindowRect{10, 10, 210, 160}));
             EXPECT_EQ(PlacementOf(FrameOf(c)).normal, (platform::WindowRect{5, 5, 105, 105}));
             EXPECT_TRUE(WindowList().AllOpened());
         }},
        {"an empty client area",
         [this] {
             TLogView* a = AddView(1);
             a->defaultPlacement =
                 std::make_unique<TWindowPlacement>(TWindowPlacement{2, {0, 0, 50, 60}});
             // With no room to arrange in, the offered placement is not applied and the frame
             // keeps the rectangle from AddView. The call still succeeds and still leaves a window
             // current.
             EXPECT_TRUE(WindowList().ArrangeDefault(false, IntRect{0, 0, 0, 0}));
             EXPECT_EQ(PlacementOf(FrameOf(a)).normal, (platform::WindowRect{10, 10, 210, 160}));
             EXPECT_EQ(WindowList().CurrentId(), 1);
         }},
        {"ChangeId of the current window",
         [this] {
             TLogView* view = AddView(1);
             AddView(2);
             WindowList().SetCurrent(view_kind::perspective);
             // The current window is renumbered, so the current id has to follow from 1 to 3. The
             // old id then finds nothing, and the frame stays in front.
             WindowList().ChangeId(1, 3);
             EXPECT_EQ(WindowList().CurrentId(), 3);
             EXPECT_EQ(CurrentViewNumber(), 3);
             EXPECT_EQ(GetViewWindow(3), view);
             EXPECT_EQ(GetViewWindow(1), nullptr);
             EXPECT_EQ(platform::ActiveChildFrame(main), FrameOf(view)->GetSafeHwnd());
             WindowList().ChangeId(8, 9); // not in the list: nothing
             EXPECT_EQ(GetViewWindow(3), view);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        // Each case counts on an empty list, so this runs after the last one as well.
        Reset();
    }
}

TEST_F(WindowListTest, SetCurrentMakesThePortCurrentAndBringsTheFrameToTheFront) {
    AddView(1);
    TLogView* b = AddView(2);
    // This is view 2, the second one added.
    WindowList().SetCurrent(view_kind::bodyPlan);
    EXPECT_EQ(WindowList().Current(), b);
    EXPECT_EQ(CurrentViewWindow(), b);
    EXPECT_EQ(CurrentPort(), b->GetPort());
    EXPECT_EQ(platform::ActiveChildFrame(main), FrameOf(b)->GetSafeHwnd());
    // 0 is the id of no window and leaves none current.
    WindowList().SetCurrent(0);
    EXPECT_EQ(WindowList().Current(), nullptr);
}

TEST_F(WindowListTest, ArrangeDefaultKeepsARowForMinimisedWindows) {
    TLogView* a = AddView(1);
    TLogView* b = AddView(2);
    // The first value decides the state: 0 leaves this window minimised, while the 2 below gives a
    // normal window at its rectangle.
    a->defaultPlacement = std::make_unique<TWindowPlacement>(TWindowPlacement{0, {1, 2, 3, 4}});
    b->defaultPlacement = std::make_unique<TWindowPlacement>(TWindowPlacement{2, {0, 0, 50, 60}});
    const IntRect client{0, 0, 600, 400};
    EXPECT_TRUE(WindowList().ArrangeDefault(false, client));
    // Read from the system rather than fixed, since the height of a minimised window differs
    // between machines. With a height of 30, the second pass would offer a bottom of 370.
    const int row = GetTheSystemInfo().minimisedSize.y;
    // First pass from the last window until one goes minimised; then every window placed.
    ASSERT_EQ(a->mainSeen.size(), 2u);
    EXPECT_EQ(a->mainSeen[0].bottom, 400);
    EXPECT_EQ(a->mainSeen[1].bottom, 400 - row);
    // Looks at the last rectangle offered, because this window is asked in the first pass too,
    // before the other one turns out to be minimised.
    EXPECT_EQ(b->mainSeen.back().bottom, 400 - row);
    EXPECT_TRUE(a->IsMinimized());
    EXPECT_EQ(PlacementOf(FrameOf(b)).normal.bottom, 60);
    EXPECT_EQ(WindowList().CurrentId(), 2); // a is minimised and skipped
}

TEST_F(WindowListTest, ViewContentLeavesTheSliderStrips) {
    TLogView* full = AddView(1);
    TLogView* narrow = AddView(2);
    narrow->fullWidth = false;
    ValidateAll();
    InvalidateViewContent(1, true);
    InvalidateViewContent(2, false);
    // Must pass without effect.
    InvalidateViewContent(9, true); // no such view
    platform::Rect port;
    full->GetPortRect(&port);
    const platform::Rect fullBox = full->GetSafeHwnd()->Surface().UpdateBox();
    // The bottom 15 rows are left out for both views, and the narrow view also loses 15 columns on
    // each side. For a port of 200 by 150 the boxes are 0, 0, 200, 135 and 15, 0, 185, 135. One
    // port rectangle serves both, as AddView gives the frames the same size.
    EXPECT_EQ(fullBox, (platform::Rect{0, 0, port.right, port.bottom - 15}));
    const platform::Rect narrowBox = narrow->GetSafeHwnd()->Surface().UpdateBox();
    EXPECT_EQ(narrowBox, (platform::Rect{15, 0, port.right - 15, port.bottom - 15}));
    // The second argument of InvalidateViewContent asks for the background to be erased, and it
    // was true for this view.
    EXPECT_TRUE(full->GetSafeHwnd()->Surface().ErasePending());
}

TEST_F(WindowListTest, ADestroyedRecordLeavesTheList) {
    AddView(1);
    AddView(2);
    // Erasing the pointer destroys the view, while its frame stays in frames. The two vectors no
    // longer match by index, so FrameOf must not be used after this.
    views.erase(views.begin());
    EXPECT_EQ(WindowList().Count(), 1);
    EXPECT_EQ(GetViewWindow(1), nullptr);
}

} // namespace
