// A test view that hands its left press and its paint to the test: a drag started from
// posted input runs inside the press handler, as a window's own press handling runs it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/window.h"

namespace testsupport {

// What the view does with the next left press (used once) and with every paint.
inline std::function<void(int x, int y)>& PressHandler() {
    static std::function<void(int, int)> handler;
    return handler;
}
inline std::function<void()>& PaintHandler() {
    static std::function<void()> handler;
    return handler;
}

inline std::intptr_t PressViewProcedure(platform::Window* window, unsigned code,
                                        std::uintptr_t wParam, std::intptr_t lParam) {
    if (code == platform::kWmLButtonDown && PressHandler()) {
        const auto handler = std::exchange(PressHandler(), nullptr);
        handler(platform::SignedLowWord(lParam), platform::SignedHighWord(lParam));
        return 0;
    }
    if (code == platform::kWmPaint && PaintHandler()) {
        PaintHandler()();
        window->Validate();
        return 0;
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

// The window class of such views, "PressTestView" (registering again does nothing).
inline void RegisterPressViewClass() {
    platform::RegisterWindowClass({"PressTestView", PressViewProcedure, 0x00FFFFFF, nullptr});
}

// A press view at viewRect inside a visible top-level window at frameRect, so that points
// beyond the view still reach the program; events processed. The top-level window, which
// destroys both.
inline platform::Window* CreatePressViewFrame(const std::string& title,
                                              const platform::WindowRect& frameRect,
                                              const platform::WindowRect& viewRect,
                                              platform::Window** view) {
    RegisterPressViewClass();
    platform::WindowCreation top;
    top.text = title;
    top.rect = frameRect;
    top.style = platform::kWsVisible;
    platform::Window* frame = platform::CreateWindowOfClass(top);
    platform::WindowCreation child;
    child.className = "PressTestView";
    child.rect = viewRect;
    child.style = platform::kWsChild | platform::kWsVisible;
    child.parent = frame;
    *view = platform::CreateWindowOfClass(child);
    platform::ProcessPendingEvents();
    return frame;
}

} // namespace testsupport
