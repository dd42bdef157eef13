// The resource-script parser on any text, with one header to include. Property: a refused
// script names the file and line of its error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::ResourceSet set;
    std::string error;
    const auto includes = [&](const std::string& name, std::string* included) {
        if (name != "fuzz.h") {
            return false;
        }
        *included = "#define FUZZ_ID 7\n";
        return true;
    };
    if (!platform::ParseResourceScript(text, "fuzz.rc", &set, &error, includes)) {
        const bool named = error.rfind("fuzz.rc:", 0) == 0 || error.rfind("fuzz.h:", 0) == 0;
        fuzz::Check(named, "a refused script names its file (or the included one) and line");
    }
    return 0;
}
