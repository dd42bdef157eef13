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
#include "framework/kv_view.h"
#include "framework/window_list.h"
#include "framework/window_object.h"
#include "framework/window_record.h"
#include "framework_fixture.h"
#include "platform/frame.h"
#include "platform/window.h"
#include "platform/window_probe.h"

// A child frame of the platform's main frame with the object the record asks for.
class TTestFrame : public TWindowObject, public TRecordFrame {
public:
    TTestFrame(platform::Window* main, const IntRect& rect) {
        platform::WindowCreation creation;
        creation.text = "Frame";
        creation.style = platform::kWsVisible;
        creation.rect = {rect.left, rect.top, rect.right, rect.bottom};
        Attach(platform::CreateChildFrame(main, creation));
    }
    ~TTestFrame() override {
        if (platform::Window* window = GetSafeHwnd()) {
            Detach();
            platform::DestroyWindow(window);
        }
    }

    void SetFrameRecord(TWindowRecord* held) override { record = held; }
    TControlBarList* FrameBars() override { return nullptr; }
    TFile* const* FrameDocument() const override { return &document; }
    bool FrameCreated() const override { return true; }

    platform::WindowPlacement Placement() const {
        return platform::GetWindowPlacement(GetSafeHwnd());
    }
    void Place(int showCommand, const IntRect& r) {
        platform::SetWindowPlacement(GetSafeHwnd(),
                                     {showCommand, {r.left, r.top, r.right, r.bottom}});
    }

    TWindowRecord* record = nullptr;
    TFile* document = nullptr;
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
        platform::WindowCreation creation;
        creation.text = "Main";
        creation.rect = {0, 0, 800, 600};
        creation.style = platform::kWsVisible;
        main = platform::CreateMainFrame(creation);
        platform::SetMainWindow(main);
    }
    void TearDown() override {
        views.clear();
        frames.clear();
        WindowList().Clear();
        platform::DestroyWindow(main);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    // A frame at rect with a view of the id; opened unless told otherwise.
    TLogView* AddView(std::int16_t id, const std::string& key = "", bool open = true,
                      IntRect rect = {10, 10, 210, 160}) {
        frames.push_back(std::make_unique<TTestFrame>(main, rect));
        auto view = std::make_unique<TLogView>(id);
        const platform::WindowRect client = frames.back()->GetSafeHwnd()->ClientRect();
        EXPECT_TRUE(view->Create(frames.back()->GetSafeHwnd(), client,
                                 platform::kWsChild | platform::kWsVisible, 1));
        view->SetKey(key);
        if (open) {
            view->OnInitialUpdate();
        }
        views.push_back(std::move(view));
        platform::ProcessWindowEvents();
        views.back()->log.clear();
        return views.back().get();
    }
    TTestFrame* FrameOf(const TLogView* view) {
        for (std::size_t i = 0; i < views.size(); ++i) {
            if (views[i].get() == view) {
                return frames[i].get();
            }
        }
        return nullptr;
    }

    platform::Window* main = nullptr;
    std::vector<std::unique_ptr<TTestFrame>> frames;
    std::vector<std::unique_ptr<TLogView>> views;
};
