// The command line from QCoreApplication's arguments.
#include "platform/command_line.h"

#include <QCoreApplication>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace platform {

// Sorts arguments into two switches and one file name. ProgramCommandLine takes them from
// QCoreApplication, drops the program's own name at index 0 and passes the rest to
// ParseCommandLine, which needs no application object. ProgramFilePath is independent of both and
// reads a link in /proc.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool haveFile = false;
    for (const std::string& argument : arguments) {
        if (argument == "--no-startup-window") {
            line.showStartupWindow = false;
        } else if (argument == "--toggle-dib") {
            line.toggleDib = true;
        } else if (!haveFile && !argument.empty()) {
            // Any other non-empty argument counts, so an unknown switch coming first becomes the
            // file name.
            line.fileName = argument;
            haveFile = true;
        }
    }
    return line;
}

CommandLine ProgramCommandLine() {
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    const QStringList all = QCoreApplication::arguments();
    std::vector<std::string> arguments;
    for (qsizetype i = 1; i < all.size(); ++i) {
        arguments.push_back(all[i].toStdString());
    }
    return ParseCommandLine(arguments);
}

std::string ProgramFilePath() {
    std::error_code error;
    // The error_code form reports a failed read without throwing, which becomes the empty result.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

} // namespace platform
