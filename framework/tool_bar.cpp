// The frames' toolbars.
#include "framework/tool_bar.h"

#include "platform/window.h"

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
            target = main;
        }
    }
    TFlatToolBar::OnUpdateCmdUI(target, disableIfNoHandler);
}
