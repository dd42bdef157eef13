// The window's tool tip over the platform's.
#include "framework/tool_tip.h"

namespace {
// Keeps the tip's text here, while the platform control fetches it through a callback. The control
// exists only after Create has succeeded, so the other methods test for it.
constexpr int kAutomaticDelay = 1000;
}

TToolTip::TToolTip(TWindowObject* tipOwner) : owner(tipOwner) {}

TToolTip::~TToolTip() = default;

bool TToolTip::Create(unsigned /*style*/) {
    platform::Window* window = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
    if (window == nullptr) {
        return false;
    }
    // The callback holds this object's address and reads the text at each call, so a change needs
    // no new control.
    control = std::make_unique<platform::ToolTip>(window, [this] { return text; });
    control->SetDelay(kAutomaticDelay);
    control->Activate(false);
    return true;
}

void TToolTip::RelayEvent(const platform::Message& message) {
    if (control != nullptr) {
        control->RelayEvent(message);
    }
}

void TToolTip::SetTipText(const std::string& newText) {
    if (newText.empty()) {
        if (control != nullptr) {
            control->Activate(false);
        }
        text.clear();
        return;
    }
    if (newText == text) {
        return;
    }
    if (control != nullptr) {
        // Off while the text changes; afterwards the tip is switched on and UpdateText makes it
        // take the new text.
        control->Activate(false);
    }
    text = newText;
    if (control != nullptr) {
        control->Activate(true);
        control->UpdateText();
    }
    // Done even without a control.
    if (platform::Window* window = owner != nullptr ? owner->GetSafeHwnd() : nullptr) {
        window->Invalidate(false);
        window->UpdateNow();
    }
}

void TToolTip::SetDelay(int milliseconds) {
    if (control != nullptr) {
        control->SetDelay(milliseconds);
    }
}
