// The framework's view tests: a minimal frame that holds a view (placement, activation and
// sizing kept as the child frame keeps them) and a view that logs every record operation with
// whether its own port was current.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "foundation/registry.h"
#include "framework/child_frame.h"
#include "framework/frame_app.h"
#include "framework/kv_view.h"
#include "framework/window_list.h"
#include "framework/window_object.h"
#include "framework/window_record.h"
#include "framework_fixture.h"
#include "platform/frame.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/support/main_frame.h"

// The placement of a frame's window, and a placement applied to it.
inline platform::WindowPlacement PlacementOf(const TChildFrame* frame) {
    return platform::GetWindowPlacement(frame->GetSafeHwnd());
}
inline void Place(TChildFrame* frame, int showCommand, const IntRect& r) {
    platform::SetWindowPlacement(frame->GetSafeHwnd(),
                                 {showCommand, {r.left, r.top, r.right, r.bottom}});
}

// The application's answer to a child frame's creation: the view made by the test.
class TViewHostApp : public TFrameApp {
public:
    TPaneObject* FindClientForView(const std::string& /*viewClass*/) override { return pending; }
    TPaneObject* pending = nullptr;
};

// Logs "name arguments" for each record operation; portNotCurrent counts calls made while
// another port was current.
class TLogView : public kvTView {
public:
    explicit TLogView(std::int16_t windowId = 1) : id(windowId) {}

    void MouseDown(int x, int y, TMouseFlags flags, int doubleClick) override {
        Log("down " + Point(x, y) + " " + std::to_string(flags.Bits()) + " " +
            std::to_string(doubleClick));
    }
    void RightMouseDown(int x, int y, TMouseFlags flags, int doubleClick) override {
        Log("right " + Point(x, y) + " " + std::to_string(flags.Bits()) + " " +
            std::to_string(doubleClick));
    }
    void KeyDown(int key, int shift) override {
        Log("key " + std::to_string(key) + " " + std::to_string(shift));
    }
    void Resize(platform::Rect client) override {
        Log("resize " + std::to_string(client.right) + "x" + std::to_string(client.bottom));
    }
    void AdjustCursor() override { Log("cursor"); }
    void Setup() override { Log("setup"); }
    void Draw() override {
        Log("draw");
        if (onDraw) {
            onDraw();
        }
    }
    void LoadSettings(const TRegistry&) override { Log("load settings"); }
    void SaveSettings(const TRegistry&) override { Log("save settings"); }
    std::int16_t GetId() const override { return id; }
    bool FullWidthContent() const override { return fullWidth; }
    bool GetDefaultPlacement(bool, const IntRect& main, TWindowPlacement* placement) override {
        mainSeen.push_back(main);
        if (!defaultPlacement) {
            return false;
        }
        *placement = *defaultPlacement;
        return true;
    }
    std::string GetToolTipText(int x, int y, TMouseFlags) override { return "at " + Point(x, y); }

    std::int16_t id;
    bool fullWidth = true;
    std::unique_ptr<TWindowPlacement> defaultPlacement;
    std::vector<IntRect> mainSeen;
    std::function<void()> onDraw;
    std::vector<std::string> log;
    int portNotCurrent = 0;

private:
    static std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    void Log(const std::string& entry) {
        log.push_back(entry);
        if (CurrentPort() != GetPort()) {
            ++portNotCurrent;
        }
    }
};

// A main frame with child frames, each holding one logging view that fills it.
class ViewHostFixture : public testing::Test {
protected:
    void SetUp() override {
        LoadTestTemplates();
        WindowList().Clear();
        main = testsupport::OpenMainFrame(800, 600);
        SetFrameApp(&app);
    }
    void TearDown() override {
        views.clear();
        frames.clear();
        WindowList().Clear();
        platform::DestroyWindow(main);
        SetFrameApp(nullptr);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    // A child frame at rect (main client coordinates) with a view of the id that fills it,
    // opened unless told otherwise.
    TLogView* AddView(std::int16_t id, const std::string& key = "", bool open = true,
                      IntRect rect = {10, 10, 210, 160}) {
        auto view = std::make_unique<TLogView>(id);
        view->SetKey(key);
        app.pending = view.get();
        auto frame = std::make_unique<TChildFrame>();
        const TCreateContext context{"TLogView", nullptr};
        EXPECT_TRUE(frame->LoadFrame(main, platform::kWsVisible, "Frame", &context,
                                     {rect.left, rect.top, rect.right, rect.bottom}));
        app.pending = nullptr;
        if (open) {
            view->OnInitialUpdate();
        }
        frames.push_back(std::move(frame));
        views.push_back(std::move(view));
        platform::ProcessWindowEvents();
        views.back()->log.clear();
        return views.back().get();
    }
    TChildFrame* FrameOf(const TLogView* view) {
        for (std::size_t i = 0; i < views.size(); ++i) {
            if (views[i].get() == view) {
                return frames[i].get();
            }
        }
        return nullptr;
    }

    TViewHostApp app;
    platform::Window* main = nullptr;
    std::vector<std::unique_ptr<TChildFrame>> frames;
    std::vector<std::unique_ptr<TLogView>> views;
};
