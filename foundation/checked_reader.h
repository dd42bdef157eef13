// Typed reads of a file that stop at the first failure and keep its error code, each count
// checked against the bytes left before anything is read or allocated for it.
#pragma once

#include <cmath>
#include <cstdint>

#include "foundation/file.h"
#include "foundation/platform_file.h" // kInvalidData, kEndOfFile

// Each call is false once a read failed; Error() is the first failure's code.
class TCheckedReader {
public:
    explicit TCheckedReader(TFile& source) : file(source) {}
    int Error() const { return error; }
    bool Fail(int code) {
        if (error == 0) {
            error = code;
        }
        return false;
    }
    // 38 when fewer bytes are left.
    bool Need(std::uint64_t bytes) {
        return error == 0 && (bytes <= file.BytesLeft() || Fail(kEndOfFile));
    }
    bool Run(int code) { return error == 0 && (code == 0 || Fail(code)); }
    bool Skip(std::uint64_t bytes) {
        return Need(bytes) &&
               (bytes == 0 || Run(file.SetPosition(3, static_cast<std::int32_t>(bytes))));
    }
    bool U32(std::uint32_t* value) { return Need(4) && Run(file.ReadULong(value)); }
    // A float that must be finite (13 otherwise).
    bool Finite(double* value) {
        return Need(4) && Run(file.ReadFloat(value)) &&
               (std::isfinite(*value) || Fail(kInvalidData));
    }

protected:
    TFile& file;

private:
    int error = 0;
};
