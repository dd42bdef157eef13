// The calls the trimming library makes upward (the framework's debug trace), installed by the
// program's start-up; the defaults are the silent fallbacks.
#pragma once

#include <string>

class TTrimmingServices {
public:
    virtual ~TTrimmingServices() = default;
    // One line of the debug trace; nothing in the released program.
    virtual void DebugTraceLine(const std::string& /*line*/) {}
};

TTrimmingServices& TrimmingServices();                 // the installed services, or the defaults
void SetTrimmingServices(TTrimmingServices* services); // not owned; nullptr: the defaults
bool TrimmingServicesInstalled();
