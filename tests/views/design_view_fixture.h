// Design views in child frames of a main frame for the views' tests: a recording double of
// the views' services whose design drawing paints a red block, the design model's calls
// answered from the window list, and the fixture that opens views and grabs them.
#pragma once

#include "views/design_view.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/design_services.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "foundation/registry.h"
#include "foundation/units_module.h"
#include "framework/child_frame.h"
#include "framework/frame_app.h"
#include "framework/runtime_class.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "geometry/geometry_services.h"
#include "platform/answers.h"
#include "platform/cursor.h"
#include "platform/frame.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"
#include "tests/support/scoped_services.h"
#include "views/drawing_in_progress.h"
#include "views/view_tool_state.h"
#include "views/views_modules.h"
#include "views/views_services.h"
#include "tests/support/main_frame.h"

namespace designviewtest {

using platform::ProbeButton;
using platform::ProbeMouse;

// The registry section that SetUp and TearDown both delete, so that a font stored by one test is
// not read by a view opened in the next. It is the section TLView3 names as its key.
constexpr char kProfileSection[] = "Settings\\Profile Window";

// Records the design drawing's calls with the display switches each drawing saw; the drawing
// paints a red block so that grabs show it.
struct TRecordingViews : ScopedServices<TViewsServices, SetViewsServices> {
    // The switches are copied into seen before anything is painted, so a snapshot keeps its values
    // after the caller has put the live switches back.
    int DrawDesignView(const IntRect& rect, int kind) override {
        calls.push_back("design " + std::to_string(kind));
        seen.push_back(DisplaySwitches());
        // With no current port the call is still recorded, but nothing is painted.
        if (TGraphicsPort* port = CurrentPort()) {
            // The block is 60 by 40 and is placed from the rect's own corner: a rect starting at
            // (15, 0) gets it at x 75 less 40 to 95, y 20 to 60.
            port->FillRectColour({rect.left + 20, rect.top + 20, rect.left + 80, rect.top + 60},
                                 RGBColour16{0xFFFF, 0, 0});
            // Calling an empty std::function throws, so tests that set none skip the extra
            // drawing.
            if (drawMore) {
                drawMore(*port, rect, kind);
            }
        }
        return 1;
    }
    void DrawViewFrameOverlay(int kind) override {
        calls.push_back("frame " + std::to_string(kind));
    }
    // The foreground flag is written as 0 or 1, so an entry reads mode, element, foreground,
    // surface: "pen 0 26 1 0". Tests compare whole entries.
    void SetElementPen(int mode, int element, bool foreground, int surface) override {
        calls.push_back("pen " + std::to_string(mode) + " " + std::to_string(element) + " " +
                        std::to_string(foreground) + " " + std::to_string(surface));
    }
    // Counts the entries that begin with "design "; rfind from position 0 can match only at the
    // start of the text.
    int DesignDrawings() const {
        int n = 0;
        for (const std::string& call : calls) {
            n += call.rfind("design ", 0) == 0 ? 1 : 0;
        }
        return n;
    }
    std::vector<std::string> calls;
    std::vector<TDisplaySwitches> seen;
    std::function<void(TGraphicsPort&, const IntRect&, int)> drawMore; // after the block
};

// The design model's calls answered from the window list, the view tools from views/; the
// cursor read-out's port saves counted.
struct TViewDesignServices : ScopedServices<TDesignServices, SetDesignServices> {
    // For a view without a window the answer is false and the rect is left as it was.
    bool ViewPortRect(int view, IntRect* rect) override {
        const TWindowRecord* record = GetViewWindow(static_cast<std::int16_t>(view));
        if (record == nullptr) {
            return false;
        }
        platform::Rect r;
        record->GetPortRect(&r);
        *rect = IntRect{r.left, r.top, r.right, r.bottom};
        return true;
    }
    // The leading :: matters in these forwards: without it the name would find the member of this
    // struct, and CurrentViewId would call itself without end.
    int CurrentViewNumber() override { return ::CurrentViewId(); }
    int CurrentViewId() override { return ::CurrentViewId(); }
    void SavePortState() override { ++readouts; }
    void SetDefaultTool(TViewTool tool) override { ::SetDefaultTool(tool); }
    void ResetViewTool() override { ::ResetViewTool(); }
    void ShowCursorKind(int kind) override { ::ShowCursorKind(kind); }
    int readouts = 0;
};

struct TExportingGeometry : ScopedServices<TGeometryServices, SetGeometryServices> {
    int ExportActive() override { return 1; }
};

class TDesignViewHostApp : public TFrameApp {
public:
    // Answers with the pending view whatever class name is asked for, which lets Open pass the
    // same context for every view class.
    TPaneObject* FindClientForView(const std::string& /*viewClass*/) override { return pending; }
    TPaneObject* pending = nullptr;
};

// Compares the bytes of the whole struct, so a switch added later is covered without a change
// here.
inline bool SameSwitches(const TDisplaySwitches& a, const TDisplaySwitches& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every display switch on (markers: all).
inline void AllSwitchesOn() {
    TDisplaySwitches& s = DisplaySwitches();
    for (std::int32_t TDisplaySwitches::*member : kReducedDrawingSet) {
        s.*member = 1;
    }
    // Set after the loop, so that 2 stands even if the loop has written 1 to it.
    s.MarkersMode = 2;
    s.ShowEdges = 1;
    s.ShowContours = 1;
    s.SplitDisplaySwitch = 1;
    s.Exaggerated = 1;
}

// The service doubles are members, so they are built before SetUp and outlive TearDown. The window
// list, the flags and the tool state are shared by the whole process, which is why both ends reset
// them.
class DesignViewTest : public testing::Test {
protected:
    void SetUp() override {
        TRegistry::DeleteTree(kProfileSection);
        WindowList().Clear();
        main = testsupport::OpenMainFrame(900, 700);
        SetFrameApp(&app);
        ResetViewsModules();
        SetDesignLoaded(0);
        ResetDisplayFlags();
        SetBodyPlanPanelsSwitch(0);
        SetCursorKind(1);
    }
    void TearDown() override {
        // The order goes from the inside out: cross-hairs while their views exist, then views,
        // then their frames, then the main window.
        DeleteCrossHairs();
        views.clear();
        frames.clear();
        WindowList().Clear();
        platform::DestroyWindow(main);
        // The app is a member of the fixture, so the global pointer to it must not outlast the
        // test.
        SetFrameApp(nullptr);
        SetDesignLoaded(0);
        RestoreDisplayFlags();
        ResetDisplayFlags();
        ResetViewsModules();
        TRegistry::DeleteTree(kProfileSection);
        // An answer still queued means that a message the test expected never appeared.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    // Opens a view in a child frame and returns a pointer that the fixture owns; it is valid until
    // views is cleared.
    template <class View> View* Open(platform::WindowRect rect = {10, 10, 430, 340}) {
        auto view = std::make_unique<View>();
        View* made = view.get();
        // Must be set before LoadFrame, during which the frame asks the app for its client.
        app.pending = made;
        auto frame = std::make_unique<TChildFrame>();
        const TCreateContext context{"TLView", nullptr};
        // An ASSERT cannot be used here, because it returns without a value.
        EXPECT_TRUE(frame->LoadFrame(main, platform::kWsVisible, "Design", &context, rect));
        app.pending = nullptr;
        made->OnInitialUpdate();
        frames.push_back(std::move(frame));
        views.push_back(std::move(view));
        // Delivers the events left from opening, before the test starts to record.
        platform::ProcessWindowEvents();
        return made;
    }
    static platform::Window* Window(const TLView* view) { return view->GetSafeHwnd(); }
    // The view painted now, read from its window.
    static platform::PixelImage Grab(TLView* view) {
        Window(view)->Invalidate(true);
        Window(view)->UpdateNow();
        return Shown(view);
    }
    // Reads the window without painting it, so marks drawn straight onto the picture are still
    // there.
    static platform::PixelImage Shown(TLView* view) {
        return testsupport::PixelsOf(Window(view)->Surface().Device());
    }
    static void Mouse(platform::Window* window, ProbeMouse action, int x, int y) {
        platform::PostMouseEvent(window, action, ProbeButton::kLeft, x, y);
        platform::ProcessWindowEvents();
    }
    // The pointer moved to (x, y) of the view, as a person moves it.
    static void MoveTo(TLView* view, int x, int y) {
        // The pointer is placed before the event is posted, so that code asking for its position
        // and code reading the event agree.
        platform::SetPointerPosition(Window(view), x, y);
        Mouse(Window(view), ProbeMouse::kMove, x, y);
    }

    TDesignViewHostApp app;
    TRecordingViews services;
    TViewDesignServices design;
    platform::Window* main = nullptr;
    std::vector<std::unique_ptr<TChildFrame>> frames;
    std::vector<std::unique_ptr<TLView>> views;
};

} // namespace designviewtest
