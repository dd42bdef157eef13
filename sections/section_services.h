// The calls the sections library makes upward: the framework's progress display for long
// section work. The program's start-up installs the real services; the defaults show nothing.
#pragma once

#include <string>

class TSectionServices {
public:
    virtual ~TSectionServices() = default;
    // Opens the progress display with a title, a message and the number of steps.
    virtual void OpenProgress(const std::string& /*title*/, const std::string& /*message*/,
                              int /*steps*/) {}
    // Moves the open display on by one step.
    virtual void AdvanceProgress() {}
    virtual void CloseProgress() {}
};

TSectionServices& SectionServices();                 // the installed services, or the defaults
void SetSectionServices(TSectionServices* services); // not owned; nullptr: the defaults
bool SectionServicesInstalled();
