// The analysis data-file reader over any file. Properties: a refused file leaves the settings
// as they were; an accepted one holds finite reals, a spectrum type 1..5, a positive wave
// height and modal period, a peak factor 1..5, only values the engine's setters accept, and
// reads back the same once written again; a real beyond single precision is never written.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "document/analysis_data_file.h"
#include "engine/analysis_engine.h"
#include "foundation/file.h"
#include "fuzz/fuzz_support.h"

namespace {

// asWritten: the reals compared as the file holds them (single precision).
bool Same(const TAnalysisSettings& a, const TAnalysisSettings& b, bool asWritten = false) {
    // Compared by index with the second list below, so both must name the same fields in the same
    // order; a real added to one alone would pair unlike values or go unchecked.
    const double ra[] = {a.pitchGyradiusPercent,
                         a.rollGyradiusPercent,
                         a.rollDamping,
                         a.centreOfGravity[0],
                         a.centreOfGravity[1],
                         a.centreOfGravity[2],
                         a.remoteLocation[0],
                         a.remoteLocation[1],
                         a.remoteLocation[2],
                         a.modalPeriod,
                         a.peakEnhancement,
                         a.waveHeight,
                         a.windSpeed,
                         a.speed,
                         a.heading,
                         a.density,
                         a.depth};
    const double rb[] = {b.pitchGyradiusPercent,
                         b.rollGyradiusPercent,
                         b.rollDamping,
                         b.centreOfGravity[0],
                         b.centreOfGravity[1],
                         b.centreOfGravity[2],
                         b.remoteLocation[0],
                         b.remoteLocation[1],
                         b.remoteLocation[2],
                         b.modalPeriod,
                         b.peakEnhancement,
                         b.waveHeight,
                         b.windSpeed,
                         b.speed,
                         b.heading,
                         b.density,
                         b.depth};
    for (std::size_t i = 0; i < sizeof ra / sizeof ra[0]; ++i) {
        // In single precision 0.1 and the double read back from its float count as equal, though
        // their bits differ. The exact mode compares bytes instead, so a NaN equals an identical
        // NaN and 0.0 differs from -0.0: any touched bit shows.
        const bool same = asWritten ? static_cast<float>(ra[i]) == static_cast<float>(rb[i])
                                    : std::memcmp(&ra[i], &rb[i], sizeof(double)) == 0;
        if (!same) {
            return false;
        }
    }
    // The remaining fields are compared exactly in both modes, as rounding to single precision
    // concerns the reals only.
    return a.mappingTerms == b.mappingTerms && a.sectionCount == b.sectionCount &&
           a.spectrumType == b.spectrumType && a.addedResistance == b.addedResistance &&
           a.transom == b.transom && a.kelvinWave == b.kelvinWave && a.loads == b.loads &&
           a.nonLinear == b.nonLinear && a.waveForce == b.waveForce;
}

// Answers -1 when the file does not open, with the settings untouched, otherwise the reader's own
// answer; 0 alone means accepted. The file is closed whichever way the reading went.
int ReadFrom(const std::string& path, TAnalysisSettings* settings) {
    TFile file(path);
    if (file.Open(0, 1, 0, 0, 0) != 0) {
        return -1;
    }
    const int answer = ReadAnalysisData(&file, settings);
    file.Close();
    return answer;
}

// Every value of the file's sections, given to a new engine's setters.
bool EngineTakes(const TAnalysisSettings& s) {
    // Built anew for each call, so nothing set from an earlier input can sway an answer.
    TAnalysisEngine engine;
    bool taken = true;
    // A setter's answer of 0 counts as a refusal. The setter runs as the argument, before the flag
    // is looked at, so one refusal does not keep the later setters from being tried.
    const auto take = [&taken](int answer) { taken = taken && answer != 0; };
    take(engine.SetMappingTerms(s.mappingTerms));
    take(engine.SetNumSections(s.sectionCount, 1));
    take(engine.SetGyradius(5, 5, s.pitchGyradiusPercent));
    take(engine.SetGyradius(4, 4, s.rollGyradiusPercent));
    take(engine.SetRollDampingRatio(s.rollDamping));
    // The remote location goes through the centre of gravity's setter too, which holds both points
    // to the same test. The engine is dropped on return, so the point it ends with does not
    // matter.
    const double* points[] = {s.centreOfGravity, s.remoteLocation};
    for (const double* p : points) {
        take(engine.SetShipCentreOfGravity(p[0], p[1], p[2]));
    }
    take(engine.SetShipSpeed(s.speed));
    take(engine.SetWaveHeading(s.heading));
    take(engine.SetWaterDensity(s.density));
    take(engine.SetWaterDepth(s.depth));
    return taken;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::ScratchFolder() + "/analysis.qvd";
    // A scratch file that cannot be written says nothing about the reader, so the input is passed
    // over rather than failed.
    if (!fuzz::WriteScratchFile(path, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    const TAnalysisSettings before;
    // Starts as a copy of the defaults, so after a refusal any difference from them is a change
    // the reader made.
    TAnalysisSettings read = before;
    const int answer = ReadFrom(path, &read);
    if (answer != 0) {
        fuzz::Check(Same(read, before), "a refused file changes no setting");
        return 0;
    }
    const double reals[] = {read.pitchGyradiusPercent,
                            read.rollGyradiusPercent,
                            read.rollDamping,
                            read.modalPeriod,
                            read.peakEnhancement,
                            read.waveHeight,
                            read.windSpeed,
                            read.speed,
                            read.heading,
                            read.density,
                            read.depth};
    // Needed beside the range checks below: an infinite wave height would pass a test for being
    // above zero.
    for (double v : reals) {
        fuzz::Check(std::isfinite(v), "an accepted file holds finite reals");
    }
    fuzz::Check(read.spectrumType >= 1 && read.spectrumType <= 5, "spectrum type 1..5");
    fuzz::Check(read.waveHeight > 0.0 && read.modalPeriod > 0.0,
                "a positive wave height and modal period");
    fuzz::Check(read.peakEnhancement >= 1.0 && read.peakEnhancement <= 5.0, "a peak factor 1..5");
    fuzz::Check(EngineTakes(read), "the engine takes every value of an accepted file");

    const std::string again = fuzz::ScratchFolder() + "/again.qvd";
    TFile out(again);
    if (out.Open(1, 0, 0, 0, 0) != 0) {
        return 0;
    }
    // The answer of the close counts as well as that of the write, and the file must be closed
    // before it is opened again for reading.
    fuzz::Check(WriteAnalysisData(&out, read) == 0 && out.Close() == 0, "the settings write");
    // Starts from the defaults, not from the settings just written, so a value lost on the way
    // shows up wherever it differs from its default.
    TAnalysisSettings reread;
    fuzz::Check(ReadFrom(again, &reread) == 0, "a written file reads");
    fuzz::Check(Same(reread, read, true), "a written file reads back the same");

    // a real single precision cannot hold is refused, never written as infinity
    TAnalysisSettings huge = read;
    // The input's size picks the coordinate and the sign: size 4 puts 1e300 in element 1, size 5
    // puts -1e300 in element 2. Both are finite doubles but far above the largest float, about
    // 3.4e38, so a plain test for finite doubles would let them through.
    huge.remoteLocation[size % 3] = size % 2 == 0 ? 1e300 : -1e300;
    TFile refused(fuzz::ScratchFolder() + "/refused.qvd");
    if (refused.Open(1, 0, 0, 0, 0) == 0) {
        fuzz::Check(WriteAnalysisData(&refused, huge) == kAnalysisDataBad,
                    "no float field of a written file is non-finite");
        refused.Close();
    }
    return 0;
}
