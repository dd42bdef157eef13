// The program's command line and the path of the program file. Only standard types here.
#pragma once

#include <string>
#include <vector>

namespace platform {

// What the command line asks of the start-up.
struct CommandLine {
    std::string fileName;          // the one file to open; empty: none
    bool showStartupWindow = true; // "--no-startup-window" clears it
    bool toggleDib = false;        // "--toggle-dib": invert the bitmap drawing setting
};

// The arguments after the program's name: the switches above, and the first other argument
// as the file name (later ones are ignored).
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
// The running program's command line; the defaults when no application was made.
CommandLine ProgramCommandLine();
// The full path of the program file; empty when it cannot be found.
std::string ProgramFilePath();

} // namespace platform
