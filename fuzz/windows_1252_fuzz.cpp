// Windows-1252 <-> UTF-8. Properties: every byte string survives the round trip through UTF-8,
// the UTF-8 made is well formed, and any text gives one byte per character or malformed byte.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/windows_1252.h"
#include "fuzz/fuzz_support.h"

namespace {

// True when text is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool WellFormed(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) {
                return false;
            }
            code = code << 6 | (d & 0x3F);
        }
        const std::uint32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = Windows1252ToUtf8(bytes);
    fuzz::Check(WellFormed(text), "the UTF-8 made from bytes is well formed");
    fuzz::Check(Utf8ToWindows1252(text) == bytes, "bytes survive the round trip");
    const std::string back = Utf8ToWindows1252(bytes);
    fuzz::Check(back.size() <= bytes.size(), "at most one byte per byte of the text");
    fuzz::Check(Utf8ToWindows1252(Windows1252ToUtf8(back)) == back, "the bytes made survive");
    return 0;
}
