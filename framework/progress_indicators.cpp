// The progress displays and busy indicators.
#include "framework/progress_indicators.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include "foundation/alerts.h"
#include "foundation/file.h"
#include "framework/control_item.h"
#include "framework/status_bar.h"
#include "framework/update_dialogs.h"

namespace {

// Shows that work is going on for as long as an object lives: the constructor puts up a text, bar
// or dialog and the destructor takes it down and restores the status text. The progress classes
// share their arithmetic in TProgressIndicator and reach the actual bar through the virtual
// GetProgressItem, which may answer null. One program-wide state counts the live titles and owns
// the shared wait dialog, so nested objects should go in the reverse order of their creation.
constexpr int kStatusBarProgressWidth = 180;
constexpr int kCloseSteps = 20;

// openingCount is the value of live when the wait dialog was opened, and marks the nesting level
// that may close it.
struct TIndicatorState {
    int live = 0;
    std::unique_ptr<TWaitDialog> waitDialog;
    int openingCount = 0;
};

TIndicatorState& Indicators() {
    static TIndicatorState state;
    return state;
}

} // namespace

// The title starts as the status text already shown, so SetRootTitle skips an equal text. live is
// raised before ShowWaitDialog so that the opener's own level is recorded.
TBusyTitle::TBusyTitle(const std::string& text, bool withWaitDialog)
    : savedStatus(GetStatusText()), title(savedStatus), waitDialog(withWaitDialog) {
    ++Indicators().live;
    if (waitDialog) {
        ShowWaitDialog();
    }
    SetRootTitle(text);
}

TBusyTitle::~TBusyTitle() {
    if (waitDialog) {
        CloseWaitDialog();
        waitDialog = false;
    }
    SetStatusText(savedStatus);
    // Lowered only after CloseWaitDialog, which compares the count while this object is still
    // included.
    --Indicators().live;
}

void TBusyTitle::SetBusyTitle(const std::string& text) {
    SetRootTitle(text);
}

void TBusyTitle::SetRootTitle(const std::string& text) {
    if (text == title) {
        return;
    }
    SetStatusText(text);
    // Asking for the wait dialog does not guarantee one, as its DoModal may have failed.
    if (waitDialog && WaitDialogShown()) {
        WaitDialog()->SetLine(text);
        WaitDialog()->PumpMessages();
    }
    title = text;
}

void TBusyTitle::StageRootTitle(const std::string& text) {
    if (waitDialog) {
        SetRootTitle(text); // the wait dialog shows each line as it comes
        return;
    }
    if (text != title) {
        StageStatusText(text);
        title = text;
    }
}

void TBusyIndicator::RefreshBusy() {
    RefreshWaitDialog();
}

int TProgressIndicator::Position() const {
    const TProgressItem* item = GetProgressItem();
    return item != nullptr ? item->Value() : 0;
}

int TProgressIndicator::Steps() const {
    const TProgressItem* item = GetProgressItem();
    if (item == nullptr) {
        return 0;
    }
    std::int32_t low = 0;
    std::int32_t high = 0;
    item->GetRange(&low, &high);
    return high - low;
}

void TProgressIndicator::SetPosition(int position) {
    TProgressItem* item = GetProgressItem();
    // Only a real change refreshes, which keeps frequent calls with the same position from pumping
    // messages.
    if (item != nullptr && position != item->Value() && item->SetPos(position)) {
        RefreshBusy();
    }
}

void TProgressIndicator::SetSteps(int n) {
    TProgressItem* item = GetProgressItem();
    // Only the width is compared: a range of 5..15 is left as it is for n = 10.
    if (item == nullptr || Steps() == n) {
        return;
    }
    item->SetRange(0, n);
    RefreshBusy();
}

void TProgressIndicator::AnimateToEnd(int pauseMs) {
    TProgressItem* item = GetProgressItem();
    if (item == nullptr) {
        return;
    }
    std::int32_t low = 0;
    std::int32_t high = 0;
    item->GetRange(&low, &high);
    // Range 0..1000 at 400 leaves 600, so 20 steps of 30 reach the end. At 385 the step is also
    // 30, and the bar stops at 985 because the division drops the remainder.
    const int step = (high - low - item->Value()) / kCloseSteps;
    // Fewer than 20 units to go, or a bar past its end, gives a step below 1 and no animation.
    if (step < 1) {
        return;
    }
    item->SetStep(step);
    for (int i = 0; i < kCloseSteps; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        item->OffsetPos(step);
        RefreshBusy();
    }
}

TStatusBarProgress::TStatusBarProgress(const std::string& message, int steps)
    : TProgressIndicator(message, false) {
    ShowPane(steps);
}

TStatusBarProgress::~TStatusBarProgress() {
    // Has to happen in this destructor: AnimateToEnd calls the virtual GetProgressItem, which is
    // pure in the base class once this part is gone.
    ClosePane();
}

void TStatusBarProgress::SetBusyTitle(const std::string& text) {
    StageRootTitle(text);
}

const TProgressItem* TStatusBarProgress::GetProgressItem() const {
    const TStatusBar* bar = MainStatusBar();
    return bar != nullptr ? &bar->GetProgressItem() : nullptr;
}

TProgressItem* TStatusBarProgress::GetProgressItem() {
    TStatusBar* bar = MainStatusBar();
    return bar != nullptr ? &bar->GetProgressItem() : nullptr;
}

void TStatusBarProgress::RefreshBusy() {
    RefreshWaitDialog();
}

void TStatusBarProgress::ShowPane(int steps) {
    TStatusBar* bar = MainStatusBar();
    // TFileProgress relies on this: it passes 0 steps to the constructor and opens the pane itself
    // once the file size is known.
    if (steps <= 0 || bar == nullptr) {
        return;
    }
    bar->SetProgressWidth(kStatusBarProgressWidth);
    bar->ShowProgress(true, steps);
}

void TStatusBarProgress::ClosePane() {
    TStatusBar* bar = MainStatusBar();
    if (bar != nullptr && bar->ProgressShown()) {
        AnimateToEnd(1);
        bar->ShowProgress(false, 0);
    }
}

// The file is not owned and must outlive this object, whose destructor still calls it.
TFileProgress::TFileProgress(const std::string& message, TFile* progressFile, bool substitute)
    : TStatusBarProgress(std::string(), 0), file(progressFile) {
    file->SetProgress(true);
    std::string text = message;
    if (substitute) {
        ParamSubstitute(&text, file->GetFullPath(), "", "", "");
    }
    SetRootTitle(text); // shown at once: the file's name
    TFileStatus status;
    if (file->GetStatus(&status) != 0) {
        // The size is unsigned and the range an int, so 3,000,000,000 bytes become 2,147,483,647.
        // An empty file gets no pane.
        ShowPane(static_cast<int>(std::min<std::uint32_t>(status.size, INT32_MAX)));
    }
}

TFileProgress::~TFileProgress() {
    // The file stops reporting before the base destructor runs the bar to its end.
    file->SetProgress(false);
}

// The first message also passes through TBusyTitle into the status bar; later titles reach only
// the dialog. Without a dialog the remaining methods do nothing or answer empty.
TDialogProgress::TDialogProgress(const std::string& title, const std::string& message, int steps)
    : TProgressIndicator(message, false) {
    dialog = std::make_unique<TProgressDialog>(title, message, steps);
    if (dialog->DoModal() == 0) {
        dialog.reset();
    }
}

TDialogProgress::~TDialogProgress() {
    if (dialog != nullptr) {
        // The animation needs the bar, so it runs before the dialog is closed.
        AnimateToEnd(1);
        dialog->CloseModeless();
        dialog.reset();
    }
}

void TDialogProgress::SetBusyTitle(const std::string& text) {
    if (dialog != nullptr) {
        dialog->SetProgressText(text);
    }
}

std::string TDialogProgress::GetBusyTitle() const {
    return dialog != nullptr ? dialog->GetProgressText() : std::string();
}

void TDialogProgress::RefreshBusy() {
    RefreshWaitDialog();
    if (dialog != nullptr) {
        dialog->PumpMessages();
    }
}

const TProgressItem* TDialogProgress::GetProgressItem() const {
    return dialog != nullptr ? &dialog->Bar() : nullptr;
}

TProgressItem* TDialogProgress::GetProgressItem() {
    return dialog != nullptr ? &dialog->Bar() : nullptr;
}

TBusyPeriod::TBusyPeriod(int periodKind) : kind(periodKind) {
    if (kind != -1) {
        BeginBusy(kind);
    }
}

TBusyPeriod::~TBusyPeriod() {
    End();
}

// Resetting kind pairs each BeginBusy with a single EndBusy. A further End only sets the arrow
// cursor, as happens when the destructor follows an explicit End.
void TBusyPeriod::End() {
    if (kind == -1) {
        SetArrowCursor(true);
        return;
    }
    EndBusy();
    kind = -1;
}

void TBusyPeriod::Tick() {
    if (kind != -1) {
        ProgressTick();
    }
}

TBusyPeriodIndicator::TBusyPeriodIndicator(const std::string& text, int kind, bool waitDialog)
    : TBusyTitle(text, waitDialog), period(kind) {}

TBusyPeriodIndicator::~TBusyPeriodIndicator() {
    period.End();
}

void TBusyPeriodIndicator::RefreshBusy() {
    RefreshWaitDialog();
    period.Tick();
}

bool ShowWaitDialog() {
    TIndicatorState& state = Indicators();
    if (state.waitDialog == nullptr) {
        // An open dialog keeps its recorded level, so a nested request shares it without becoming
        // its owner.
        state.openingCount = state.live;
        state.waitDialog = std::make_unique<TWaitDialog>(GetProgressDialogMode());
        if (state.waitDialog->DoModal() == 0) {
            state.waitDialog.reset();
        }
    }
    return state.waitDialog != nullptr;
}

void CloseWaitDialog() {
    TIndicatorState& state = Indicators();
    // Opened at level 2, the dialog survives the end of an indicator at level 3 and closes with
    // the one at level 2.
    if (state.waitDialog != nullptr && state.live == state.openingCount) {
        state.waitDialog->CloseModeless();
        state.waitDialog.reset();
    }
}

void RefreshWaitDialog() {
    if (TWaitDialog* dialog = WaitDialog()) {
        dialog->PumpMessages();
    }
}

bool WaitDialogShown() {
    return Indicators().waitDialog != nullptr;
}

TWaitDialog* WaitDialog() {
    return Indicators().waitDialog.get();
}

int BusyTitleCount() {
    return Indicators().live;
}
