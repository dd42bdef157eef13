// The menu message manager.
#include "framework/menu_msg_manager.h"

#include <cctype>
#include <new>

#include "framework/frame_menu.h"
#include "platform/frame.h"
#include "platform/list_control.h"

namespace {

// Keeps the closing of a menu from emptying the list again while it is emptied.
bool gEmptying = false;

int UpperCase(int c) {
    return std::toupper(static_cast<unsigned char>(c));
}

} // namespace

TMenuMsgManager::~TMenuMsgManager() {
    HookWindow(nullptr);
    customMenus.clear();
}

void TMenuMsgManager::HookFrame(platform::Window* frameWindow) {
    frame = frameWindow;
    HookWindow(frameWindow);
}

std::intptr_t TMenuMsgManager::WindowProc(unsigned code, std::uintptr_t wParam,
                                          std::intptr_t lParam) {
    switch (code) {
    case platform::kWmSysColorChange:
    case platform::kWmWinIniChange:
        if (MainFrameMenu() != nullptr) {
            MainFrameMenu()->RebuildImages();
        }
        break;
    case platform::kWmDrawItem:
        if (OnDrawItem(reinterpret_cast<const platform::DrawItemRequest*>(lParam))) {
            return 1;
        }
        break;
    case platform::kWmMeasureItem:
        if (OnMeasureItem(reinterpret_cast<platform::MeasureItemRequest*>(lParam))) {
            return 1;
        }
        break;
    case platform::kWmInitMenuPopup:
        TWindowHook::WindowProc(code, wParam, lParam);
        OnInitMenuPopup(static_cast<platform::MenuHandle>(wParam), platform::LowWord(lParam),
                        platform::HighWord(lParam) != 0);
        return 0;
    case platform::kWmMenuSelect:
        OnMenuSelect(platform::LowWord(wParam), platform::HighWord(wParam),
                     static_cast<platform::MenuHandle>(lParam));
        break;
    case platform::kWmMenuChar: {
        const std::intptr_t answer =
            OnMenuChar(static_cast<std::int8_t>(wParam & 0xFF), platform::HighWord(wParam),
                       static_cast<platform::MenuHandle>(lParam));
        if (answer != 0) {
            return answer;
        }
        break;
    }
    case platform::kWmEnterMenuLoop:
        OnEnterMenuLoop(wParam != 0);
        break;
    case platform::kWmExitMenuLoop:
        OnExitMenuLoop(wParam != 0);
        break;
    default:
        break;
    }
    return TWindowHook::WindowProc(code, wParam, lParam);
}

void TMenuMsgManager::OnInitMenuPopup(platform::MenuHandle popup, int /*index*/,
                                      bool /*systemMenu*/) {
    if (!IsOwnerDrawOn() || popup == 0) {
        return;
    }
    for (const auto& menu : customMenus) {
        if (menu->GetSafeHmenu() == popup) {
            return;
        }
    }
    TCustomMenu* menu = nullptr;
    try {
        customMenus.push_back(std::make_unique<TCustomMenu>());
        menu = customMenus.back().get();
    } catch (const std::bad_alloc&) {
        error = 8;
        return;
    }
    menu->AttachMenu(popup, false);
}

bool TMenuMsgManager::OnMeasureItem(platform::MeasureItemRequest* request) {
    if (request == nullptr || request->controlType != platform::kOwnerDrawMenu ||
        !IsCustomItemData(request->itemData)) {
        return false;
    }
    MeasureCustomItem(*reinterpret_cast<const TCustomItemData*>(request->itemData),
                      &request->itemWidth, &request->itemHeight);
    return true;
}

bool TMenuMsgManager::OnDrawItem(const platform::DrawItemRequest* request) {
    if (request == nullptr || request->controlType != platform::kOwnerDrawMenu ||
        request->dc == nullptr || !IsCustomItemData(request->itemData)) {
        return false;
    }
    return DrawCustomItem(*reinterpret_cast<const TCustomItemData*>(request->itemData), *request);
}

std::intptr_t TMenuMsgManager::OnMenuChar(std::int8_t character, int /*flags*/,
                                          platform::MenuHandle menu) {
    if (!IsOwnerDrawOn()) {
        return 0;
    }
    const int typed = UpperCase(static_cast<unsigned char>(character));
    std::vector<int> candidates;
    int current = -1;
    const int count = platform::MenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        platform::MenuItemInfo info;
        info.mask = platform::kMiimState | platform::kMiimType | platform::kMiimData;
        if (!platform::GetMenuItemInfo(menu, static_cast<std::uint32_t>(i), true, &info)) {
            continue;
        }
        if (info.state & platform::kMfsHighlighted) {
            current = i;
        }
        if ((info.type & platform::kMftOwnerDraw) == 0 || !IsCustomItemData(info.data)) {
            continue;
        }
        const std::string& text = reinterpret_cast<const TCustomItemData*>(info.data)->text;
        const std::size_t amp = text.find('&');
        if (amp != std::string::npos && amp + 1 < text.size() &&
            UpperCase(text[amp + 1]) == typed) {
            candidates.push_back(i);
        }
    }
    if (candidates.empty()) {
        return 0;
    }
    if (candidates.size() == 1) {
        return static_cast<std::intptr_t>(platform::MakeLParam(candidates[0], 2));
    }
    int chosen = candidates[0];
    for (const int c : candidates) {
        if (c > current) {
            chosen = c;
            break;
        }
    }
    return static_cast<std::intptr_t>(platform::MakeLParam(chosen, 3));
}

void TMenuMsgManager::OnMenuSelect(int /*item*/, int flags, platform::MenuHandle menu) {
    if (menu != 0 || flags != static_cast<int>(platform::kMenuSelectClosed) || gEmptying) {
        return;
    }
    gEmptying = true;
    customMenus.clear();
    gEmptying = false;
}

bool TMenuMsgManager::OnEnterMenuLoop(bool /*popupMenu*/) {
    return true;
}

void TMenuMsgManager::OnExitMenuLoop(bool /*popupMenu*/) {}
