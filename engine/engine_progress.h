// Progress reporting of long engine commands. The engine shows nothing itself: its services
// (engine/engine_services.h) give the progress that drives the busy period and display.
#pragma once

#include <string>

// The operations' fallbacks show nothing and are never aborted.
class TEngineProgress {
public:
    virtual ~TEngineProgress() = default;
    // Begins a busy period and opens the progress display with `steps` steps.
    virtual void Start(const std::string& /*title*/, const std::string& /*message*/,
                       int /*steps*/) {}
    virtual void SetText(const std::string& /*text*/) {}
    virtual void Advance(int /*steps*/) {}
    // Closes the display and ends the busy period.
    virtual void End() {}
    // True once Escape has been pressed during the busy period.
    virtual bool Aborted() { return false; }
};

// The progress of the installed engine services.
TEngineProgress& GetEngineProgress();
