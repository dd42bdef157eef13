// String utilities: concatenation, 1-based access and editing, case, TempText, BitMask.
#include "foundation/string_utils.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>

#include "foundation/shared_routines.h"

namespace {

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    std::size_t size = 0;
    for (std::string_view p : parts) {
        size += p.size();
    }
    out.reserve(size);
    for (std::string_view p : parts) {
        out.append(p);
    }
    return out;
}

// Case partner of a code point of the Western 8-bit repertoire, or the code point itself.
char32_t MapCase(char32_t c, bool upper) {
    if (c < 0x80) {
        if (upper && c >= 'a' && c <= 'z') {
            return c - 0x20;
        }
        if (!upper && c >= 'A' && c <= 'Z') {
            return c + 0x20;
        }
        return c;
    }
    if (upper) {
        if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
            return c - 0x20;
        }
        switch (c) {
        case 0xFF:
            return 0x178;
        case 0x161:
            return 0x160;
        case 0x153:
            return 0x152;
        case 0x17E:
            return 0x17D;
        default:
            return c;
        }
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 0x20;
    }
    switch (c) {
    case 0x178:
        return 0xFF;
    case 0x160:
        return 0x161;
    case 0x152:
        return 0x153;
    case 0x17D:
        return 0x17E;
    default:
        return c;
    }
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// All letters that change live in U+0000..U+017F: one byte, or two bytes led by C2..C5.
std::string CaseMapped(const std::string& s, bool upper) {
    std::string out = s;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto b = static_cast<unsigned char>(out[i]);
        if (b < 0x80) {
            out[i] = static_cast<char>(MapCase(b, upper));
        } else if (b >= 0xC2 && b <= 0xC5 && i + 1 < out.size() &&
                   IsContinuation(static_cast<unsigned char>(out[i + 1]))) {
            const char32_t c =
                ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(out[i + 1]) & 0x3Fu);
            const char32_t m = MapCase(c, upper);
            out[i] = static_cast<char>(0xC0 | (m >> 6));
            out[i + 1] = static_cast<char>(0x80 | (m & 0x3F));
            ++i;
        }
    }
    return out;
}

} // namespace

std::string ConcatStrings(const std::string& s1, const std::string& s2) {
    return s1 + s2;
}
std::string ConcatStringsCopy(const std::string& s1, const std::string& s2) {
    return s1 + s2;
}
std::string ConcatStringsCopy2(const std::string& s1, const std::string& s2) {
    return s1 + s2;
}

std::string ConcatTextString(const char* text, const std::string& s) {
    return Joined({text == nullptr ? "" : text, s});
}

std::string ConcatStringText(const std::string& s, const char* text) {
    return Joined({s, text == nullptr ? "" : text});
}

std::string ConcatCharString(char c, const std::string& s) {
    return Joined({{&c, 1}, s});
}
std::string ConcatStringChar(const std::string& s, char c) {
    return Joined({s, {&c, 1}});
}

std::string Concat2(std::string a, std::string b) {
    return Joined({a, b});
}
std::string Concat3(std::string a, std::string b, std::string c) {
    return Joined({a, b, c});
}
std::string Concat4(std::string a, std::string b, std::string c, std::string d) {
    return Joined({a, b, c, d});
}
std::string Concat5(std::string a, std::string b, std::string c, std::string d, std::string e) {
    return Joined({a, b, c, d, e});
}
std::string Concat6(std::string a, std::string b, std::string c, std::string d, std::string e,
                    std::string f) {
    return Joined({a, b, c, d, e, f});
}
std::string Concat7(std::string a, std::string b, std::string c, std::string d, std::string e,
                    std::string f, std::string g) {
    return Joined({a, b, c, d, e, f, g});
}
std::string Concat8(std::string a, std::string b, std::string c, std::string d, std::string e,
                    std::string f, std::string g, std::string h) {
    return Joined({a, b, c, d, e, f, g, h});
}

std::string MidChars(const std::string& s, int index, int count) {
    const long long start = std::max(index, 1);
    if (count <= 0 || start > static_cast<long long>(s.size())) {
        return std::string();
    }
    return s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

std::string Utf8Prefix(const std::string& s, std::size_t maxBytes) {
    if (s.size() <= maxBytes) {
        return s;
    }
    std::size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) {
        --n; // s[n] continues a character that begins before the cut
    }
    return s.substr(0, n);
}

char CharAt(const std::string& s, int pos) {
    if (pos < 1 || pos > static_cast<int>(s.size())) {
        return '\0';
    }
    return s[static_cast<std::size_t>(pos - 1)];
}

void SetCharAt(std::string* s, int pos, char c) {
    if (pos >= 1 && pos <= static_cast<int>(s->size())) {
        (*s)[static_cast<std::size_t>(pos - 1)] = c;
    }
}

int StrPos(const std::string& s, std::string_view text) {
    const std::size_t at = s.find(text);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int CharPos(const std::string& s, char c) {
    const std::size_t at = s.find(c);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

void InsertText(std::string* s, std::string_view text, int pos) {
    const std::size_t at = pos < 1 ? 0 : std::min(static_cast<std::size_t>(pos - 1), s->size());
    const std::string piece(text); // text may view s itself
    s->insert(at, piece);
}

int ReplaceFirst(std::string* s, std::string_view find, const std::string& replacement) {
    const int pos = StrPos(*s, find);
    if (pos == 0) {
        return 0;
    }
    const std::string piece = replacement; // replacement may be *s
    DeleteStringRange(s, pos, static_cast<int>(find.size()));
    InsertText(s, piece, pos);
    return 1;
}

void ChangeCase(std::string* s, bool upper) {
    *s = CaseMapped(*s, upper);
}
void SetStringCase(std::string* s, bool upper) {
    ChangeCase(s, upper);
}

int CompareText(const std::string& a, const std::string& b, bool caseSensitive) {
    if (caseSensitive) {
        return a.compare(b);
    }
    return CaseMapped(a, false).compare(CaseMapped(b, false));
}

int EqualIgnoringCase(std::string a, std::string b) {
    return CaseMapped(a, true) == CaseMapped(b, true) ? 1 : 0;
}

int IsAllDigits(const std::string& s) {
    if (s.empty()) {
        return 0;
    }
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }) ? 1 : 0;
}

const char* TempText(const std::string& s) {
    static std::array<std::string, 3> slots;
    static std::size_t next = 0;
    next = (next + 1) % slots.size();
    slots[next] = s;
    return slots[next].c_str();
}

std::uint32_t BitMask(int n) {
    const int shift = ((n - 1) % 32 + 32) % 32;
    return std::uint32_t{1} << shift;
}

int RemoveStrings(StringArray* array, int index, int count) {
    return array->RemoveAt(index, count);
}

void AppendFormat(std::string* text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length > 0) {
        const std::size_t at = text->size();
        text->resize(at + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text->data() + at, static_cast<std::size_t>(length) + 1, format, again);
        text->resize(at + static_cast<std::size_t>(length));
    }
    va_end(again);
}
