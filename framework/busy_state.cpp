// The busy state and the progress control: process-wide records on the user-interface thread.
#include "framework/busy_state.h"

#include <cstdlib>
#include <memory>

#include "foundation/alerts.h"
#include "foundation/foundation_services.h"
#include "foundation/string_list.h"
#include "foundation/toolbox.h"
#include "framework/progress_indicators.h"
#include "framework/status_bar.h"
#include "platform/cursor.h"
#include "platform/input_queue.h"
#include "platform/keys.h"
#include "platform/thread_priority.h"

namespace {

constexpr std::int32_t kTickInterval = 20;
constexpr int kArrowCursorId = 0;
constexpr int kBusyStrings = 403;
constexpr int kPleaseWaitItem = 2;

struct TBusyState {
    std::int32_t kind = 0;
    bool aborted = false;
    bool clickAbort = false;
    bool active = false;
    std::int32_t lastTick = 0;
    std::unique_ptr<TBusyCursor> waitCursor;

    void Set(bool activate, std::int32_t newKind);
};

struct TProgressControl {
    bool dialog = false;
    std::unique_ptr<TProgressIndicator> display;
    bool threadLowered = false;

    void Open(const std::string& title, const std::string& message, int steps, bool asDialog);
    void Close();
};

TBusyState& Busy() {
    static TBusyState state;
    return state;
}

TProgressControl& Progress() {
    static TProgressControl control;
    return control;
}

int& DialogMode() {
    static int mode = 0;
    return mode;
}

// Input waits while a period runs or a status-bar display is open: the states ticks act in.
void UpdateInputHold() {
    const TProgressControl& progress = Progress();
    platform::HoldInput(Busy().active || (progress.display != nullptr && !progress.dialog));
}

void TBusyState::Set(bool activate, std::int32_t newKind) {
    kind = newKind;
    active = activate;
    aborted = false;
    clickAbort = false;
    if (activate) {
        lastTick = CurrentTick();
        if (waitCursor == nullptr) {
            waitCursor = std::make_unique<TBusyCursor>();
        }
    } else {
        lastTick = 0;
        waitCursor.reset();
    }
    UpdateInputHold();
}

void TProgressControl::Open(const std::string& title, const std::string& message, int steps,
                            bool asDialog) {
    if (display != nullptr) {
        return;
    }
    if (!threadLowered && ControlKeyDown()) {
        platform::LowerThreadPriority();
        threadLowered = true;
    }
    if (asDialog) {
        display = std::make_unique<TDialogProgress>(title, message, steps);
        dialog = true;
        UpdateInputHold();
        return;
    }
    display = std::make_unique<TStatusBarProgress>(message, steps);
    Busy().Set(true, 0);
}

void TProgressControl::Close() {
    if (threadLowered) {
        platform::RestoreThreadPriority();
        threadLowered = false;
    }
    if (display == nullptr) {
        return;
    }
    dialog = false;
    if (Busy().active) {
        Busy().Set(false, -1);
    }
    display.reset();
    UpdateInputHold();
}

} // namespace

std::int32_t CurrentTick() {
    const std::uint32_t ms = MillisecondClock()->Milliseconds();
    return static_cast<std::int32_t>(static_cast<double>(ms) * 60.0 / 1000.0);
}

void BeginBusy(int kind) {
    Busy().Set(true, kind);
    ProgressTick();
}

void ProgressTick() {
    TBusyState& busy = Busy();
    const TProgressControl& progress = Progress();
    if (!busy.active && (progress.display == nullptr || progress.dialog)) {
        return;
    }
    const std::int32_t now = CurrentTick();
    if (std::abs(static_cast<std::int64_t>(now) - busy.lastTick) <= kTickInterval) {
        return;
    }
    busy.lastTick = now;
    if (busy.aborted) {
        return;
    }
    if (busy.waitCursor != nullptr) {
        busy.waitCursor->Restore();
    }
    PaintPendingStatusText();
    if (platform::TakeHeldKeyDown() == platform::kKeyEscape && busy.active) {
        busy.aborted = true;
    }
    if (busy.clickAbort && platform::HasHeldLeftPress() && busy.active) {
        busy.aborted = true;
    }
}

void EndBusy() {
    Busy().Set(false, -1);
    SetArrowCursor(false);
}

void SetArrowCursor(bool forced) {
    FoundationServices().SetPortCursor(platform::LoadCursor(kArrowCursorId), forced);
}

bool ProgressAborted() {
    return Busy().aborted;
}

void SetProgressAborted(int flag) {
    if (Busy().active) {
        Busy().aborted = flag != 0;
    }
}

void EnableClickAbort() {
    if (Busy().active) {
        Busy().clickAbort = true;
    }
}

bool NotBusy() {
    return (!Busy().active && Progress().display == nullptr) || DialogMode() != 0;
}

void OpenProgress(const std::string& title, const std::string& message, int steps) {
    Progress().Open(title, message, steps, GetProgressDialogMode() != 0);
}

void CloseProgress() {
    Progress().Close();
}

void SetProgressPosition(int position) {
    if (Progress().display != nullptr) {
        Progress().display->SetPosition(position);
    }
}

void AdvanceProgress(int n) {
    if (TProgressIndicator* display = Progress().display.get()) {
        display->SetPosition(display->Position() + n);
    }
}

void SetProgressSteps(int n) {
    if (Progress().display != nullptr) {
        Progress().display->SetSteps(n);
    }
}

void SetProgressMessage(const std::string& text) {
    if (Progress().display != nullptr) {
        Progress().display->SetBusyTitle(text);
    }
}

std::string GetProgressMessage() {
    return Progress().display != nullptr ? Progress().display->GetBusyTitle() : std::string();
}

int GetProgressSteps() {
    return Progress().display != nullptr ? Progress().display->Steps() : 0;
}

bool ProgressIsOpen() {
    return Progress().display != nullptr;
}

TProgressIndicator* OpenProgressDisplay() {
    return Progress().display.get();
}

void SetProgressDialogMode(int flag) {
    DialogMode() = flag;
}

int GetProgressDialogMode() {
    return DialogMode();
}

void ResetBusyState() {
    CloseProgress();
    Busy().Set(false, 0);
}

TBusyStateView CurrentBusyState() {
    const TBusyState& busy = Busy();
    return {busy.kind,   busy.aborted,  busy.clickAbort,
            busy.active, busy.lastTick, busy.waitCursor != nullptr};
}

TBusyCursor::TBusyCursor() {
    platform::BeginWaitCursor();
}

TBusyCursor::~TBusyCursor() {
    platform::EndWaitCursor();
}

void TBusyCursor::Restore() {
    platform::RestoreWaitCursor();
}

TWaitMessage::TWaitMessage(const std::string& message)
    : text(message.empty() ? GetIndString(kBusyStrings, kPleaseWaitItem) : message),
      savedStatus(GetStatusText()) {
    SetStatusText(text);
}

TWaitMessage::~TWaitMessage() {
    SetStatusText(savedStatus);
}

void TWaitMessage::Restore() {
    TBusyCursor::Restore();
    SetStatusText(text);
}
