// The menu message manager: a hook on a frame window that, while the main frame menu's
// owner-draw switch is on, turns every popup that opens into an owner-drawn menu, answers
// the measure and draw requests of its items, picks items by their mnemonic letters and
// restores every popup when the menu closes; in any case it has the command images rebuilt
// when the system colours or settings change. Every message goes on to the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/custom_menu.h"
#include "framework/window_hook.h"
#include "platform/menu.h"

namespace platform {
struct DrawItemRequest;
struct MeasureItemRequest;
} // namespace platform

class TMenuMsgManager : public TWindowHook {
public:
    TMenuMsgManager() = default;
    ~TMenuMsgManager() override; // unhooks; the custom menus restore their popups

    // Stores the frame and hooks its window.
    void HookFrame(platform::Window* frame);
    platform::Window* Frame() const { return frame; }

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

    virtual void OnInitMenuPopup(platform::MenuHandle popup, int index, bool systemMenu);
    virtual bool OnMeasureItem(platform::MeasureItemRequest* request);
    virtual bool OnDrawItem(const platform::DrawItemRequest* request);
    // 0 when not handled; else the item's 0-based position in the low word and 2 (execute)
    // or 3 (select) in the high word.
    virtual std::intptr_t OnMenuChar(std::int8_t character, int flags, platform::MenuHandle menu);
    virtual void OnMenuSelect(int item, int flags, platform::MenuHandle menu);
    virtual bool OnEnterMenuLoop(bool popupMenu);
    virtual void OnExitMenuLoop(bool popupMenu);

    int CustomMenuCount() const { return static_cast<int>(customMenus.size()); }
    int Error() const { return error; }

private:
    platform::Window* frame = nullptr;
    int error = 0;
    std::vector<std::unique_ptr<TCustomMenu>> customMenus;
};
