// The engine's progress hooks over the framework's busy state and progress display.
#include "document/engine_progress_hooks.h"

#include "framework/busy_state.h"

void OpenCalcProgress(std::string title, std::string message, int steps) {
    // The busy period starts before the display opens, and CloseCalcProgress undoes the two in
    // reverse order, so the display lies inside the busy period.
    BeginBusy(1);
    OpenProgress(title, message, steps);
}

void SetCalcProgressMessage(std::string text) {
    SetProgressMessage(text);
}

void SetCalcProgressPosition(int position) {
    SetProgressPosition(position);
}

void AdvanceCalcProgress(int steps) {
    AdvanceProgress(steps);
}

void SetCalcProgressSteps(int steps) {
    SetProgressSteps(steps);
}

void CloseCalcProgress() {
    CloseProgress();
    EndBusy();
}

bool CalcProgressAborted() {
    return ProgressAborted();
}

void TEngineProgressHooks::Start(const std::string& title, const std::string& message, int steps) {
    OpenCalcProgress(title, message, steps);
}

void TEngineProgressHooks::SetText(const std::string& text) {
    SetCalcProgressMessage(text);
}

void TEngineProgressHooks::Advance(int steps) {
    // The tick comes before the count moves and nothing is tested here; an Escape is reported by
    // Aborted.
    ProgressTick();
    AdvanceCalcProgress(steps);
}

void TEngineProgressHooks::End() {
    CloseCalcProgress();
}

bool TEngineProgressHooks::Aborted() {
    // Ticking first lets the answer take in an Escape pressed since the last tick.
    ProgressTick();
    return CalcProgressAborted();
}

TEngineProgressHooks& EngineProgress() {
    // One shared object, which callers use by reference and don't own.
    static TEngineProgressHooks hooks;
    return hooks;
}
