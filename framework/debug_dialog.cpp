// The debug view and the debug dialog's data exchange.
#include "framework/debug_dialog.h"

#include <memory>

#include "framework/command_target.h"
#include "framework/data_exchange.h"
#include "framework/debug_trace.h"
#include "platform/dialog.h"

// Makes a read-only edit control that fills its frame, announces it through SetDebugView for as
// long as the object lives, and exchanges the debug dialog's action and message. CreatePane must
// have made the window before OnInitialUpdate runs, since that works on its handle.
TDebugView::TDebugView() {
    SetDebugView(this);
}

TDebugView::~TDebugView() {
    SetDebugView(nullptr);
}

bool TDebugView::CreatePane(platform::Window* frame, std::uint32_t style, int id,
                            const TCreateContext*) {
    const platform::WindowRect client = frame->ClientRect();
    if (!CreateAndAttach("Edit", "",
                         style | platform::kWsVisible | platform::kEsMultiline |
                             platform::kEsAutoHScroll,
                         client, frame, id)) {
        return false;
    }
    OnInitialUpdate();
    return true;
}

void TDebugView::OnInitialUpdate() {
    platform::SetEditReadOnly(GetSafeHwnd(), true);
}

bool TDebugView::OnUpdateCommand(TCmdUI* ui) {
    if (ui->Id() != kNewWindowCommand) {
        return false;
    }
    ui->Enable(false);
    return true;
}

void RegisterDebugViewClass() {
    if (!IsRuntimeClassRegistered("CDebugView")) {
        RegisterRuntimeClass("CDebugView", []() -> std::unique_ptr<TPaneObject> {
            return std::make_unique<TDebugView>();
        });
    }
}

TDebugDialog::TDebugDialog(const std::string& text, std::int32_t chosen, platform::Window* parent)
    : TBaseDialog(1437, parent), action(chosen), message(text) {}

// The radio index travels through a local int that starts as action, so an exchange skipped after
// a failure leaves action unchanged. ValidateMaxChars acts on the field prepared last and so must
// directly follow the exchange of control 1440.
void TDebugDialog::DoDataExchange(TDataExchange* dx) {
    int chosen = action;
    ExchangeRadio(dx, 1441, &chosen);
    action = chosen;
    ExchangeText(dx, 1440, &message);
    ValidateMaxChars(dx, message, kMaxMessageChars);
}
