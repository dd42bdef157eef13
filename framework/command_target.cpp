// The command-update object and the update of a window's controls.
#include "framework/command_target.h"

#include "platform/dialog.h"
#include "platform/window.h"

// Sets the state of interface elements by asking command targets for it. UpdateWindowControls
// wraps each child control that has a usable id in a TControlCmdUI; DoUpdate hands this to the
// target's update handler, which calls back its setters, and these pass the state on to the
// window. The setters of TCmdUI itself touch no element: Enable only notes that it was called.
void TCmdUI::Enable(bool /*on*/) {
    enableChanged = true;
}

void TCmdUI::SetCheck(int /*state*/) {}

void TCmdUI::SetRadio(bool on) {
    SetCheck(on ? 1 : 0);
}

void TCmdUI::SetText(const std::string& /*text*/) {}

// The flag is cleared first so that EnableChanged tells of this pass alone; the fallback below
// sets it too. A null target counts as unhandled and, with disableWithoutHandler, leaves the
// element disabled.
bool TCmdUI::DoUpdate(TCmdTarget* target, bool disableWithoutHandler) {
    enableChanged = false;
    const bool handled = target != nullptr && target->OnUpdateCommand(this);
    if (!handled && disableWithoutHandler) {
        // enabled exactly when some target runs the command (a state set before is not kept)
        Enable(target != nullptr && target->HandlesCommand(id));
    }
    return handled;
}

bool TCommandRoute::OnUpdateCommand(TCmdUI* ui) {
    for (TCmdTarget* target : targets) {
        // A target without an update handler does not end the search, even if it runs the command:
        // a later target's handler may still set the state.
        if (target != nullptr && target->OnUpdateCommand(ui)) {
            return true;
        }
    }
    return false;
}

bool TCommandRoute::HandlesCommand(int id) {
    for (TCmdTarget* target : targets) {
        if (target != nullptr && target->HandlesCommand(id)) {
            return true;
        }
    }
    return false;
}

bool TCommandRoute::DoCommand(int id) {
    for (TCmdTarget* target : targets) {
        if (target != nullptr && target->DoCommand(id)) {
            return true;
        }
    }
    return false;
}

TControlCmdUI::TControlCmdUI(platform::Window* window)
    : TCmdUI(window != nullptr ? window->Id() : 0), control(window) {}

void TControlCmdUI::Enable(bool on) {
    TCmdUI::Enable(on);
    if (platform::IsWindow(control)) {
        control->Enable(on);
    }
}

void TControlCmdUI::SetCheck(int state) {
    if (platform::IsButton(control)) {
        platform::SetCheckState(control, state);
    }
}

void TControlCmdUI::SetRadio(bool on) {
    SetCheck(on ? 1 : 0);
}

void TControlCmdUI::SetText(const std::string& text) {
    if (platform::IsWindow(control)) {
        control->SetText(text);
    }
}

void UpdateWindowControls(platform::Window* window, TCmdTarget* target,
                          bool disableWithoutHandler) {
    if (!platform::IsWindow(window)) {
        return;
    }
    for (platform::Window* child : window->Children()) {
        // Ids 0 and -1 name no command, so controls that carry them are not offered to the target.
        if (child->Id() == 0 || child->Id() == -1) {
            continue;
        }
        TControlCmdUI ui(child);
        // Only buttons are disabled for want of a handler; texts, fields and lists are not
        // commands.
        ui.DoUpdate(target, disableWithoutHandler && platform::IsButton(child));
    }
}
