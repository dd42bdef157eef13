// Shared pieces of the fuzz targets: reading typed values from the input, a private scratch
// folder, and the check of a property, which stops the run with its message.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

// Values taken from the front of the input; once it is used up every value is 0.
class TInput {
public:
    TInput(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    std::size_t Left() const { return size - used; }
    std::uint8_t Byte() { return used < size ? data[used++] : 0; }
    // An integer in low..high.
    int Int(int low, int high) {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            word = word << 8 | Byte();
        }
        return low + static_cast<int>(word % static_cast<std::uint32_t>(high - low + 1));
    }
    // Any double, NaN and infinities included.
    double AnyDouble() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits = bits << 8 | Byte();
        }
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // A double in low..high in 65536 steps.
    double Double(double low, double high) { return low + (high - low) * Int(0, 65535) / 65535.0; }
    // The rest of the input.
    std::string Rest() {
        std::string rest(reinterpret_cast<const char*>(data) + used, size - used);
        used = size;
        return rest;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t used = 0;
};

// A folder of this process under /tmp, made on first use.
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const std::string path = "/tmp/corvalind-fuzz-" + std::to_string(getpid());
        ::mkdir(path.c_str(), 0700);
        return path;
    }();
    return folder;
}

// Writes bytes to the file at path; false when it could not be written whole.
inline bool WriteScratchFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

// Stops the run (a finding) when the property does not hold.
inline void Check(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", property);
        std::abort();
    }
}

} // namespace fuzz
