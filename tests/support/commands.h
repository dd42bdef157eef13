// Running the Debian-packaged readers that tests check written files with.
#pragma once

#include <string>

namespace testsupport {

// The standard output of a shell command run in the C locale, its errors dropped; false when
// it could not run or failed.
bool RunCommand(const std::string& command, std::string* out);
// The text as one single-quoted shell word.
std::string ShellQuoted(const std::string& text);

} // namespace testsupport
