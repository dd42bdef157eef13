// Shell commands of the tests' file readers.
#include "tests/support/commands.h"

#include <cstdio>

namespace testsupport {

bool RunCommand(const std::string& command, std::string* out) {
    out->clear();
    // The C locale keeps numbers and messages in the form that the readers' parsers expect.
    FILE* pipe = popen(("LC_ALL=C " + command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) {
        return false;
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out->append(buffer, n);
    }
    return pclose(pipe) == 0;
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        // A single quote cannot stand inside single quotes, so it closes the word, adds an escaped
        // quote and opens it again: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

} // namespace testsupport
