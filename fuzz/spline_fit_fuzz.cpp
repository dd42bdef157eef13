// The spline-fit record read from any file, then evaluated. Properties: a record that reads
// is written and read back to the same record, and its evaluation gives finite points.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/file.h"
#include "fuzz/fuzz_support.h"
#include "geometry/spline_fit.h"

namespace {

// The record of fit as written to path; empty when it could not be written.
std::string RecordBytes(const TSplineFit& fit, const std::string& path) {
    TFile out(path);
    std::int32_t status = 0;
    if (out.Open(1, 0, 0, 0, 0) != 0) {
        return std::string();
    }
    WriteSplineFit(fit, out, &status);
    // Close comes first in the test so that the file is closed even when the write set status;
    // either failure gives the empty string.
    if (out.Close() != 0 || status != 0) {
        return std::string();
    }
    std::string bytes;
    TFile in(path);
    if (in.Open(0, 1, 0, 0, 0) == 0) {
        bytes.resize(in.GetLength());
        // count goes in as the number of bytes wanted and is then used as the number read, so a
        // short read trims the buffer instead of leaving zero bytes at its end.
        std::uint32_t count = in.GetLength();
        in.ReadBytes(&count, bytes.data());
        bytes.resize(count);
        in.Close();
    }
    return bytes;
}

} // namespace

// libFuzzer calls this once, before the first input, so the module's set-up is not repeated for
// each record.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitSplineFitModule();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::ScratchFolder() + "/fit.bin";
    if (!fuzz::WriteScratchFile(path, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    TSplineFit fit;
    InitSplineFit(fit, 32, 0);
    TFile file(path);
    std::int32_t status = 0;
    if (file.Open(0, 1, 0, 0, 0) != 0) {
        return 0;
    }
    ReadSplineFit(fit, file, &status);
    file.Close();
    if (status != 0) {
        FreeSplineFit(fit);
        return 0;
    }
    const std::string copyPath = fuzz::ScratchFolder() + "/fit-copy.bin";
    const std::string written = RecordBytes(fit, copyPath);
    fuzz::Check(!written.empty(), "a record that reads can be written");
    TSplineFit again;
    InitSplineFit(again, 32, 0);
    TFile copy(copyPath);
    if (copy.Open(0, 1, 0, 0, 0) == 0) {
        // status is still 0 here, since a failed first read has returned above, so a nonzero value
        // can only come from this second read.
        ReadSplineFit(again, copy, &status);
        copy.Close();
        fuzz::Check(status == 0, "a written record reads");
        // This writes over the file just read, which is why copy is closed first; the comparison
        // uses the first writing's bytes, held in memory.
        fuzz::Check(RecordBytes(again, copyPath) == written, "the record survives a round trip");
    }
    // Bounds the work per input: a record with SplineRes 4096 is evaluated, one with 4097 only
    // makes the round trip.
    if (fit.SplineRes <= 4096) {
        ComputeCurvaturePorcupines(fit);
        for (int q = 1; q <= fit.thespline.Count(); ++q) {
            const PlanarPoint p = fit.thespline.At(q);
            fuzz::Check(std::isfinite(p.x) && std::isfinite(p.y),
                        "the evaluated curve of a sound record is finite");
        }
    }
    FreeSplineFit(again);
    FreeSplineFit(fit);
    return 0;
}
