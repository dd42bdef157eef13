// The update dialogs and the progress dialogs.
#include "framework/update_dialogs.h"

#include "framework/busy_state.h"
#include "framework/data_exchange.h"
#include "framework/menu.h"
#include "platform/dialog.h"
#include "platform/input_queue.h"

namespace {

constexpr int kProgressTemplate = 1136;
constexpr int kWaitTemplate = 1203;
constexpr int kProgressBarId = 1035;
constexpr int kProgressMessageId = 1036;
constexpr int kWaitLineId = 1033;

} // namespace

bool TUpdateDialog::OnInitDialog() {
    const bool result = TDialog::OnInitDialog();
    UpdateControls(this, disableWithoutHandler);
    return result;
}

bool TUpdateDialog::UpdateControlsOnIdle(int idleCount) {
    platform::Window* window = GetSafeHwnd();
    // Only a pass with count 0 does work, and the false below ends the idle loop in PumpMessages
    // after one pass.
    if (idleCount == 0 && window != nullptr && window->IsVisible()) {
        UpdateControls(this, disableWithoutHandler);
    }
    return false;
}

void TUpdateDialog::OnInitMenuPopup(platform::MenuHandle popup, int /*index*/, bool systemMenu) {
    if (systemMenu) {
        return;
    }
    UpdateMenuPopup(popup, this, disableWithoutHandler);
}

std::intptr_t TUpdateDialog::WindowProc(unsigned code, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
    // The low word of lParam is the popup's position and a nonzero high word marks the system
    // menu. Returning 0 here keeps the message from the base class.
    if (code == platform::kWmInitMenuPopup) {
        OnInitMenuPopup(static_cast<platform::MenuHandle>(wParam), platform::LowWord(lParam),
                        platform::HighWord(lParam) != 0);
        return 0;
    }
    return TDialog::WindowProc(code, wParam, lParam);
}

void TUpdateDialog::UpdateControls(TCmdTarget* target, bool disableWithoutHandler) {
    UpdateWindowControls(GetSafeHwnd(), target, disableWithoutHandler);
}

bool TUpdateDialog::HandlesCommand(int id) {
    return id == platform::kIdOk || id == platform::kIdCancel;
}

TModelessUpdateDialog::TModelessUpdateDialog(int templateId, platform::Window* parent, int mode)
    : TUpdateDialog(templateId, parent), pumpMode(mode) {}

// A dialog destroyed while its window still exists is closed here, so that its owner does not stay
// disabled.
TModelessUpdateDialog::~TModelessUpdateDialog() {
    if (GetSafeHwnd() != nullptr) {
        CloseModeless();
    }
}

int TModelessUpdateDialog::DoModal() {
    owner = ParentWindow() != nullptr ? ParentWindow() : platform::MainWindow();
    // Only an owner found enabled is disabled and remembered. One that was already disabled stays
    // so after CloseModeless.
    if (owner != nullptr && owner->IsEnabled()) {
        owner->Enable(false);
        ownerWasEnabled = true;
    }
    if (!Create(owner)) { // a missing template too
        // The owner was disabled before the creation was tried, so the failure path closes as well
        // to enable it again. The return value is 0 and GetModalResult gives -1.
        CloseModeless();
        modalResult = -1;
        return 0;
    }
    // Until this is set Running is false, so a PumpMessages call made during creation returns
    // without dispatching anything.
    started = true;
    if (!Running()) { // its initialisation ended it
        return 0;
    }
    platform::SetInputExemptWindow(GetSafeHwnd());
    GetSafeHwnd()->Show(platform::kSwShowNormal);
    displayed = true;
    GetSafeHwnd()->UpdateNow();
    PumpMessages();
    return Running() ? 1 : 0;
}

bool TModelessUpdateDialog::Running() const {
    // Ended dialogs are hidden (EndDialog on a modeless dialog).
    const platform::Window* window = GetSafeHwnd();
    // Visibility counts only once the dialog has been displayed. Between creation and the first
    // Show the window is still hidden, and without the displayed flag it would pass for an ended
    // dialog.
    return window != nullptr && started && (!displayed || window->IsShown());
}

bool TModelessUpdateDialog::PumpMessages() {
    if (!Running()) {
        return false;
    }
    if (pumpMode == 0) {
        platform::DropPendingKeyDown();
        platform::DispatchPendingEvents();
        // A dispatched event may have destroyed the window, so the handle is fetched again before
        // it is used.
        if (GetSafeHwnd() != nullptr) {
            GetSafeHwnd()->UpdateNow();
        }
        return Running();
    }
    // Idle passes while the dialog asks for more, then everything pending is dispatched.
    while (UpdateControlsOnIdle(idlePasses++)) {
    }
    // What is dispatched here can end the dialog, so the result is worked out afterwards and
    // callers should heed it.
    platform::DispatchPendingEvents();
    return Running();
}

void TModelessUpdateDialog::CloseModeless() {
    platform::Window* window = GetSafeHwnd();
    if (window != nullptr) {
        window->Show(platform::kSwHide);
    }
    // The owner may have been destroyed during the work, hence the window test. It is enabled
    // before the dialog's window goes, so that it can take the activation back.
    if (ownerWasEnabled && platform::IsWindow(owner)) {
        owner->Enable(true);
    }
    platform::SetInputExemptWindow(nullptr);
    DestroyWindow();
    // Clearing the state makes a second call leave the owner alone and lets DoModal start afresh.
    owner = nullptr;
    ownerWasEnabled = false;
    started = false;
    displayed = false;
}

TPassiveProgressDialog::TPassiveProgressDialog(int templateId, platform::Window* parent,
                                               int pumpMode, int id)
    : TModelessUpdateDialog(templateId, parent, pumpMode), barId(id) {}

void TPassiveProgressDialog::DoDataExchange(TDataExchange* exchange) {
    ExchangeControl(exchange, barId, &bar);
}

TWaitDialog::TWaitDialog(int pumpMode) : TModelessUpdateDialog(kWaitTemplate, nullptr, pumpMode) {}

void TWaitDialog::DoDataExchange(TDataExchange* exchange) {
    ExchangeControl(exchange, kWaitLineId, &line);
}

bool TWaitDialog::OnInitDialog() {
    TUpdateDialog::OnInitDialog();
    line.SetText("");
    DialogChangedHook(Ref(), true, true);
    return UpdateDialogData(Ref(), false);
}

void TWaitDialog::SetLine(const std::string& text) {
    line.SetText(text);
}

std::string TWaitDialog::Line() const {
    return line.GetText();
}

// Caption, message and step count are only kept here, since the controls they belong to are filled
// in OnInitDialog. Pump mode 1 selects the idle passes.
TProgressDialog::TProgressDialog(const std::string& dialogCaption, const std::string& text,
                                 int stepCount)
    : TPassiveProgressDialog(kProgressTemplate, nullptr, 1, kProgressBarId), caption(dialogCaption),
      message(text), steps(stepCount) {}

void TProgressDialog::DoDataExchange(TDataExchange* exchange) {
    TPassiveProgressDialog::DoDataExchange(exchange);
    ExchangeControl(exchange, platform::kIdCancel, &cancel);
    ExchangeControl(exchange, kProgressMessageId, &messageItem);
}

bool TProgressDialog::OnInitDialog() {
    TUpdateDialog::OnInitDialog();
    SetDialogTitle(Ref(), caption);
    Bar().SetRange(0, steps);
    messageItem.SetText(message);
    UpdateDialogData(Ref(), false);
    if (Bar().GetSafeHwnd() != nullptr) {
        Bar().GetSafeHwnd()->SetFocus();
    }
    return false; // the bar keeps the focus, so Enter reaches OK, not Cancel
}

// Left empty so that Enter cannot end the dialog while the work is running.
void TProgressDialog::OnOK() {}

void TProgressDialog::OnCancel() {
    // Only the request is recorded. The dialog stays up until the running work notices it and
    // closes the dialog.
    SetProgressAborted(1);
}

void TProgressDialog::SetProgressText(const std::string& text) {
    // An unchanged text returns before the pump, so a caller that repeats the same text must call
    // PumpMessages itself to keep the dialog responsive.
    if (text == message) {
        return;
    }
    message = text;
    messageItem.SetText(text);
    // Pumping at once gets the new text painted and lets a waiting press of Cancel arrive.
    PumpMessages();
}
