// Dock bars of a frame: the platform's dock areas with the frame's bar menu on a right click,
// the bar layout with its overlaps, and the set-up of a frame's four sides.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/flat_tool_bar.h"
#include "framework/window_object.h"

class TBarHost;

// One bar of a dock row as the layout sees it.
struct TDockedBar {
    TBarSize size;
    bool flat = true; // a flat toolbar: no overlap with the next bar
    bool visible = true;
};

class TDockBar : public TWindowObject {
public:
    explicit TDockBar(TBarHost* hostWindow) : host(hostWindow) {}
    ~TDockBar() override;

    // Makes the frame's dock area with the id (platform::DockAreaId) and attaches to it; or,
    // when the frame has one without an object, attaches to that one.
    bool Create(platform::Window* frame, std::uint32_t style, int id);
    TBarHost* Host() const { return host; }

    // The bars' rectangles row by row, laid out from (-2, -2): each next bar in a row (and
    // each next row) overlaps the previous one by 2 pixels, by none after a flat bar. Hidden
    // bars take no room. total: the extent of what was laid out.
    static std::vector<std::vector<platform::WindowRect>>
    LayoutBars(const std::vector<std::vector<TDockedBar>>& rows, bool horizontal, TBarSize* total);

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    void PostNcDestroy() override;

private:
    friend bool EnableFlatDocking(TBarHost* host, platform::Window* frame, std::uint32_t sides);
    TBarHost* host = nullptr;
    bool owned = false; // made by Create: deleted with its window
};

// The dock areas of the frame's four sides, and on the given ones (platform::kBarAlign*) a
// TDockBar that knows the host. False when one could not be made.
bool EnableFlatDocking(TBarHost* host, platform::Window* frame, std::uint32_t sides);
