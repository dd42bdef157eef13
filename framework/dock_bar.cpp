// Dock bars over the platform's dock areas.
#include "framework/dock_bar.h"

#include <algorithm>

#include "framework/control_bar_list.h"

namespace {

// Attaches bar objects to a frame's dock areas, works out where docked bars lie, and opens the
// host's bar menu on a right click. EnableFlatDocking first makes sure that all four areas exist,
// then puts a TDockBar on the requested sides. Those bars belong to their windows and delete
// themselves in PostNcDestroy. LayoutBars is pure calculation and touches no window.
constexpr int kOverlap = 2; // of a bar that is not flat, in its row and between rows

} // namespace

TDockBar::~TDockBar() {
    if (GetSafeHwnd() != nullptr) {
        Detach();
    }
}

bool TDockBar::Create(platform::Window* frame, std::uint32_t style, int id) {
    platform::Window* area = platform::FindDockArea(frame, id);
    if (area == nullptr) {
        area = platform::CreateDockArea(frame, id, style | platform::kWsVisible);
    }
    // An area that already has an object is refused, so two objects never share one window;
    // EnableFlatDocking therefore detaches a foreign object before it calls this.
    if (area == nullptr || TWindowObject::FromHandle(area) != nullptr) {
        return false;
    }
    return Attach(area);
}

std::vector<std::vector<platform::WindowRect>>
TDockBar::LayoutBars(const std::vector<std::vector<TDockedBar>>& rows, bool horizontal,
                     TBarSize* total) {
    std::vector<std::vector<platform::WindowRect>> placed;
    // Two horizontal bars of 100 by 20 and 50 by 20, neither flat, get (-2, -2, 98, 18) and (96,
    // -2, 146, 18). The total is 146 by 18 and the next row starts at y = -2 + 20 - 2 = 16.
    platform::WindowPoint pt{-kOverlap, -kOverlap};
    *total = {};
    for (const auto& row : rows) {
        placed.emplace_back();
        int width = 0; // the row's thickness
        int overlap = kOverlap;
        for (const TDockedBar& bar : row) {
            if (!bar.visible) {
                // A hidden bar still gets an empty rectangle, so results keep the same row and bar
                // indices as the input.
                placed.back().push_back({});
                continue;
            }
            const platform::WindowRect r{pt.x, pt.y, pt.x + bar.size.cx, pt.y + bar.size.cy};
            placed.back().push_back(r);
            total->cx = std::max(total->cx, r.right);
            total->cy = std::max(total->cy, r.bottom);
            overlap = bar.flat ? 0 : kOverlap;
            if (horizontal) {
                pt.x = r.right - overlap;
                width = std::max(width, bar.size.cy);
            } else {
                pt.y = r.bottom - overlap;
                width = std::max(width, bar.size.cx);
            }
        }
        // A row with nothing visible has no thickness, so the next row starts at the same point.
        // Otherwise the last visible bar's overlap also applies between the rows.
        if (width == 0) {
            continue;
        }
        if (horizontal) {
            pt.y += width - overlap;
            pt.x = -kOverlap;
        } else {
            pt.x += width - overlap;
            pt.y = -kOverlap;
        }
    }
    return placed;
}

std::intptr_t TDockBar::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    if (code == platform::kWmRButtonDown && host != nullptr) {
        TControlBarList* list = host->BarList();
        if (list != nullptr && list->Count() > 0) {
            const platform::WindowPoint screen = GetSafeHwnd()->ClientToScreen(
                {platform::SignedLowWord(lParam), platform::SignedHighWord(lParam)});
            list->ShowBarMenu(screen.x, screen.y);
        }
        return 0;
    }
    return TWindowObject::WindowProc(code, wParam, lParam);
}

// The object may be gone after this, so nothing may touch its members afterwards.
void TDockBar::PostNcDestroy() {
    if (owned) {
        delete this;
    }
}

bool EnableFlatDocking(TBarHost* host, platform::Window* frame, std::uint32_t sides) {
    if (!platform::IsWindow(frame)) {
        return false;
    }
    struct Side {
        std::uint32_t align;
        int id;
        std::uint32_t style;
    };
    const Side order[] = {
        {platform::kBarAlignTop, platform::kDockTop,
         platform::kBarAlignTop | platform::kBarBorderBottom},
        {platform::kBarAlignBottom, platform::kDockBottom,
         platform::kBarAlignBottom | platform::kBarBorderTop},
        {platform::kBarAlignLeft, platform::kDockLeft,
         platform::kBarAlignLeft | platform::kBarBorderRight},
        {platform::kBarAlignRight, platform::kDockRight,
         platform::kBarAlignRight | platform::kBarBorderLeft},
    };
    for (const Side& side : order) { // the plain areas first, on every side
        if (platform::FindDockArea(frame, side.id) == nullptr &&
            platform::CreateDockArea(frame, side.id, platform::kWsVisible) == nullptr) {
            return false;
        }
    }
    for (const Side& side : order) {
        if (!(sides & side.align)) {
            continue;
        }
        platform::Window* area = platform::FindDockArea(frame, side.id);
        TWindowObject* object = TWindowObject::FromHandle(area);
        // A side that already has a TDockBar keeps it, along with the host it was made with, so
        // repeated calls add no second bar.
        if (object != nullptr && dynamic_cast<TDockBar*>(object) != nullptr) {
            continue;
        }
        if (object != nullptr) {
            object->Detach(); // another kind of object gives the area up
        }
        auto* bar = new TDockBar(host);
        if (!bar->Create(frame, side.style, side.id)) {
            delete bar;
            return false;
        }
        // Ownership passes to the window only after Create has succeeded; until then a failure is
        // cleaned up by the direct delete above.
        bar->owned = true;
    }
    return true;
}
