// The frames' toolbars.
#include "framework/tool_bar.h"

#include <algorithm>

#include "framework/frame_menu.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace {

// Loads toolbars in a fixed order: the base class sets up the buttons, the resource id is stored,
// the main frame's menu gets the images if there is one, and OnLoaded runs last. Command states
// are looked up through the main window when buttons without a handler are to be disabled. This
// limit caps the command list.
constexpr std::size_t kMostButtons = 99;

} // namespace

bool TToolBar::LoadToolBar(int id) {
    if (!TFlatToolBar::LoadToolBar(id)) {
        return false;
    }
    // Stored only after the base has succeeded, so a failed load keeps the former id.
    resourceId = id;
    if (TFrameMenu* menu = MainFrameMenu()) {
        menu->AddToolbarImages(id);
    }
    // Comes last so that an override finds the buttons and the id in place.
    OnLoaded();
    return true;
}

bool TToolBar::LoadToolBarButtons(int id, const std::vector<int>& commands) {
    std::vector<int> list(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                   commands.size(), kMostButtons)));
    const platform::ToolbarResource* resource = platform::FindToolbar(id);
    // Without a toolbar resource of this id, the menu's own image size is used to cut up the
    // bitmap.
    const int width = resource != nullptr ? resource->width : TFrameMenu::kImageWidth;
    const int height = resource != nullptr ? resource->height : TFrameMenu::kImageHeight;
    if (!SetButtonsFromBitmap(id, width, height, list)) {
        return false;
    }
    SetFlat(IsFlat(), false);
    resourceId = id;
    if (TFrameMenu* menu = MainFrameMenu()) {
        TDynArray<std::int32_t> ids;
        ids.SetSize(static_cast<int>(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The array counts from 1: list[0] goes to At(1).
            ids.At(static_cast<int>(i) + 1) = list[i];
        }
        menu->AddBitmapImages(id, ids);
    }
    OnLoaded();
    return true;
}

void TToolBar::ShowToolTips(bool on) {
    const std::uint32_t style = GetBarStyle();
    if (on) {
        SetBarStyle(style | platform::kBarToolTips | platform::kBarFlyBy |
                    platform::kBarSizeDynamic);
    } else {
        SetBarStyle(style & ~std::uint32_t(platform::kBarToolTips | platform::kBarFlyBy));
    }
}

int TToolBar::CommandToPosition(int commandId) const {
    for (int i = 0; i < ButtonCount(); ++i) {
        platform::ToolButton button;
        if (GetButton(i, &button) && button.command == commandId) {
            // One more than the index GetButtonRect takes, which leaves 0 free for "not found".
            return i + 1;
        }
    }
    return 0;
}

platform::WindowRect TToolBar::GetButtonRect(int index) const {
    return platform::ToolBarItemRect(GetSafeHwnd(), index);
}

void TToolBar::OnUpdateCmdUI(TCmdTarget* target, bool disableIfNoHandler) {
    if (disableIfNoHandler) {
        if (auto* main =
                dynamic_cast<TCmdTarget*>(TWindowObject::FromHandle(platform::MainWindow()))) {
            // Replaced only when the main window's object is a command target; otherwise the
            // caller's target stays.
            target = main;
        }
    }
    TFlatToolBar::OnUpdateCmdUI(target, disableIfNoHandler);
}
