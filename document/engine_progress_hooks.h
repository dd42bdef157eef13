// The engine's progress hooks: the calculation's progress display and busy period, and the
// engine's progress interface over them.
#pragma once

#include <string>

#include "engine/engine_progress.h"

// A busy period with the progress display in the status bar.
void OpenCalcProgress(std::string title, std::string message, int steps);
void SetCalcProgressMessage(std::string text);
void SetCalcProgressPosition(int position);
void AdvanceCalcProgress(int steps);
void SetCalcProgressSteps(int steps);
// Closes the display and ends the busy period; again after that does no harm.
void CloseCalcProgress();
bool CalcProgressAborted();

// The engine's progress over the hooks. The engine never ticks, so Advance and Aborted give
// the busy period one tick first: Escape is seen between waves.
class TEngineProgressHooks final : public TEngineProgress {
public:
    void Start(const std::string& title, const std::string& message, int steps) override;
    void SetText(const std::string& text) override;
    void Advance(int steps) override;
    void End() override;
    bool Aborted() override;
};
TEngineProgressHooks& EngineProgress();
