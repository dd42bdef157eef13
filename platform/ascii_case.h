// Case folding of ASCII letters, for names that compare without regard to case.
#pragma once

#include <cctype>
#include <string>

namespace platform {

inline std::string AsciiUpper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

inline std::string AsciiLower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace platform
