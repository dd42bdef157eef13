// A plain test frame window hosting a bar list: the main frame's host, the bar-menu commands
// routed to the list, and toolbars filled with buttons of their own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/control_bar_list.h"
#include "framework/tool_bar.h"
#include "framework/window_object.h"
#include "platform/toolbar.h"
#include "platform/window.h"

class TBarTestFrame : public TWindowObject, public TBarHost {
public:
    explicit TBarTestFrame(bool mainFrame = true) : mainFrame(mainFrame), list(this) {
        platform::WindowCreation creation;
        creation.text = "Frame";
        creation.rect = {0, 0, 640, 300};
        creation.style = platform::kWsVisible;
        Attach(platform::CreateWindowOfClass(creation));
    }
    ~TBarTestFrame() override {
        bars.clear();
        platform::Window* window = Detach();
        platform::DestroyWindow(window);
    }
    bool IsMainFrame() const override { return mainFrame; }
    platform::Window* GetFrameWindow() const override { return GetSafeHwnd(); }

    bool OnCommand(std::uintptr_t wParam, std::intptr_t) override {
        commands.push_back(platform::LowWord(wParam));
        return list.OnBarMenuCommand(platform::LowWord(wParam));
    }
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override {
        if (code == platform::kWmContextMenu) {
            ++contextMenus;
        }
        return TWindowObject::WindowProc(code, wParam, lParam);
    }

    // Adds a bar the way the frames do: the first at the top with id 59392, each further
    // one with id 0 after the previous one. Commands 0 are separators.
    TToolBar* AddBar(const std::string& title, const std::vector<int>& commands) {
        bars.push_back(std::make_unique<TToolBar>());
        TToolBar* bar = bars.back().get();
        const bool first = list.Count() == 0;
        int index = 0;
        EXPECT_TRUE(list.AddToolBar(bar, &index, first ? kFirstToolBarId : 0, 0x50002800u));
        for (const int command : commands) {
            platform::ToolButton button;
            button.command = command;
            button.style = command == 0 ? platform::kButtonSeparator : 0;
            button.image = command == 0 ? 0 : ButtonCount(bar);
            platform::InsertToolBarButton(bar->GetSafeHwnd(), 1000, button);
        }
        list.ShowBarToolTips(index, true);
        list.EnableBarDocking(index, platform::kBarAlignAny);
        if (first) {
            list.DockBar(index, platform::kDockTop);
        } else {
            list.DockLeftOrRightOf(index, index - 1, false);
        }
        bar->GetSafeHwnd()->SetText(title);
        return bar;
    }
    static int ButtonCount(TToolBar* bar) { return bar->ButtonCount(); }

    // The bars' places in the top dock area: rows of list positions.
    std::vector<std::vector<int>> TopRows() const {
        std::vector<std::vector<int>> rows;
        for (const auto& row :
             platform::DockAreaRows(platform::FindDockArea(GetSafeHwnd(), platform::kDockTop))) {
            rows.emplace_back();
            for (platform::Window* bar : row) {
                for (std::size_t i = 0; i < bars.size(); ++i) {
                    if (bars[i]->GetSafeHwnd() == bar) {
                        rows.back().push_back(static_cast<int>(i) + 1);
                    }
                }
            }
        }
        return rows;
    }

    bool mainFrame;
    TControlBarList list;
    std::vector<std::unique_ptr<TToolBar>> bars;
    std::vector<int> commands;
    int contextMenus = 0;
};
