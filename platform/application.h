// The application object of the platform layer and the program's main window.
// The windowing application exists once per process. A program makes it with Application in
// its main; where none was made (tests, tools), every facility that shows a window creates
// it on first need through EnsureApplication, so plain code never needs one.
#pragma once

#include <memory>
#include <string>

namespace platform {

// Creates the windowing application if there is none yet. Only standard types here.
void EnsureApplication();
// True once the windowing application exists.
bool HasApplication();

class Application {
public:
    // argc and argv must outlive the object, as main's do.
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows a plain main window titled with the program's title (string-table entry 57344).
    void ShowMainWindow();
    // The main window's title; empty before ShowMainWindow.
    std::string MainWindowTitle() const;
    // Writes an image of the main window to a PNG file; false when there is no window or the
    // file cannot be written.
    bool GrabMainWindow(const std::string& pngPath) const;
    // Closes the program's main window (platform/window.h), else the plain one, as the
    // user's close button does.
    void CloseMainWindow();

    // Runs the event loop until the last window closes; returns the exit code.
    int Run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// Closes the program's main window (platform/window.h) as the user's close button does; nothing
// when there is none.
void CloseProgramMainWindow();

} // namespace platform
