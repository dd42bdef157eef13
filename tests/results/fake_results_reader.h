// A results reader for the results functions' tests: settable flags, counts, section mode, one
// value per accessor (the same at every wave and section unless a wave is given its own), and
// a switch that makes every accessor refuse.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "results/results_reader.h"

namespace fake {

// Answers calls made through TResultsReader from numbers the test has put in beforehand. Most
// accessors build a text key and pass it to Get, which refuses, or looks in perWave and then in
// values; most sectional ones go through Section first, which notes the section and wave asked
// for. Spectra and summary values have their own maps and take no notice of refuse. The fields are
// read afresh on every call, so a test may change them between two calls and sees the change in
// the second.
class FakeResultsReader : public TResultsReader {
public:
    TResultsState state;
    int waves = 20;
    int sections = 21;
    // Accessors that go through Get then return 0 and leave their output untouched; RollComputed,
    // MethodName and SectionMappingText test the switch themselves.
    bool refuse = false;
    // Values by accessor name ("encounter", "rao3", "phase3", "mass35", ...), and by name and
    // wave where a wave has its own.
    std::map<std::string, double> values;
    // An entry here wins over values. With values["rao3"] = 1.5 and perWave[{"rao3", 4}] = 2.0,
    // wave 4 reads 2.0 and the other waves 1.5.
    std::map<std::pair<std::string, int>, double> perWave;
    std::string mapping = "a0:   1.0000; ";
    int rollComputed = 1; // 0: a run without roll
    // The section and wave of the last sectional call.
    int lastSection = -1;
    // Set only by calls that go through Section. SectionMappingText records the section alone,
    // SectionPosition neither.
    int lastWave = -1;

    // Every kind of result calculated.
    void MarkAllCalculated() {
        // Only the flags change: a result without an entry in the maps still reads 0.0.
        state.raosCalculated = 1;
        state.loadsCalculated = 1;
        state.seakeepingCalculated = 1;
        state.remoteCalculated = 1;
    }
    TResultsState State() override { return state; }
    // The comma expression stores the count and then yields 1, the success answer.
    int NumWaves(int* n) override { return (*n = waves), 1; }
    int NumSections(int* n) override { return (*n = sections), 1; }
    int EncounterFrequency(int w, double* v) override { return Get("encounter", w, v); }
    int WaveFrequency(int w, double* v) override { return Get("wave", w, v); }
    int WaveLength(int w, double* v) override { return Get("length", w, v); }
    int MotionRao(int dof, int w, double* amplitude, double* phase) override {
        // Amplitude and phase have separate keys: dof 3 reads "rao3" and "phase3", and the one a
        // test leaves unset is 0.0. After a refusal the phase is not looked up.
        return Get("rao" + std::to_string(dof), w, amplitude) &&
               Get("phase" + std::to_string(dof), w, phase);
    }
    // A refusal gives the same 0 as a run without roll.
    int RollComputed() override { return refuse ? 0 : rollComputed; }
    int AddedResistanceRao(int w, double* v) override { return Get("resistance", w, v); }
    int MassMatrixElement(int a, int b, int w, double* v) override {
        // The order of the indices counts: (3, 5) reads "mass35" and (5, 3) reads "mass53", so a
        // symmetric matrix needs both entries.
        return Get("mass" + Pair(a, b), w, v);
    }
    int DampingMatrixElement(int a, int b, int w, double* v) override {
        return Get("damping" + Pair(a, b), w, v);
    }
    int StiffnessMatrixElement(int a, int b, int w, double* v) override {
        return Get("stiffness" + Pair(a, b), w, v);
    }
    int WaveExcitation(int dof, int w, double* amplitude, double* phase) override {
        return Get("excitation" + std::to_string(dof), w, amplitude) &&
               Get("excitationPhase" + std::to_string(dof), w, phase);
    }
    int SectionAddedMass(int s, int w, double* v) override { return Section("sAdded", s, w, v); }
    int SectionDamping(int s, int w, double* v) override { return Section("sDamping", s, w, v); }
    int SectionStiffness(int s, int w, double* v) override {
        return Section("sStiffness", s, w, v);
    }
    int SectionFroudeKrylov(int s, int w, double* m, double* p) override {
        return Section("froudeKrylov", s, w, m) && Section("froudeKrylovPhase", s, w, p);
    }
    int SectionDiffraction(int s, int w, double* m, double* p) override {
        return Section("diffraction", s, w, m) && Section("diffractionPhase", s, w, p);
    }
    int SectionLoad(int s, int kind, int w, double* m, double* p) override {
        // The load kind is part of the key: kind 2 reads "load2" and "loadPhase2".
        return Section("load" + std::to_string(kind), s, w, m) &&
               Section("loadPhase" + std::to_string(kind), s, w, p);
    }
    int SectionMappingText(int s, std::string* text) override {
        // Recorded before the refusal, so a test can see which section was asked for even when the
        // answer is 0.
        lastSection = s;
        if (refuse) {
            return 0;
        }
        *text = mapping;
        return 1;
    }
    // Positions by section through perWave ("position", section).
    int SectionPosition(int s, double* x) override { return Get("position", s, x); }
    double Spectrum(TResultSpectrum spectrum, double omega) override {
        // Written before any lookup. The two wrappers below also end here, so it holds the
        // frequency of the latest spectral call of any kind.
        lastOmega = omega;
        const auto shaped = shapes.find(spectrum);
        // A function in shapes goes before a constant in spectra; with neither, the density is
        // 0.0.
        if (shaped != shapes.end()) {
            return shaped->second(omega);
        }
        const auto found = spectra.find(spectrum);
        return found != spectra.end() ? found->second : 0.0;
    }
    // The same densities over the wave frequency.
    double SpectrumInWaveFrequency(TResultSpectrum spectrum, double omega0) override {
        return Spectrum(spectrum, omega0);
    }
    double EncounterWaveSpectrum(double omega0) override {
        return Spectrum(TResultSpectrum::waveAtEncounter, omega0);
    }
    std::map<TResultSpectrum, double> spectra;           // densities the same at every omega
    std::map<TResultSpectrum, double (*)(double)> shapes; // or varying with omega
    double lastOmega = -1.0;

    std::map<TSummaryValue, double> summary;
    int spectrumType = 3;
    std::string spectrumName = "ITTC";
    double remote[3] = {0.0, 0.0, 0.0};
    double remoteFromCg[3] = {0.0, 0.0, 0.0};
    double SummaryValue(TSummaryValue value) override {
        const auto found = summary.find(value);
        return found != summary.end() ? found->second : 0.0;
    }
    int SpectrumType() override { return spectrumType; }
    std::string SpectrumTypeName() override { return spectrumName; }
    // Values that belong to no wave are looked up with wave 0.
    int Displacement(double* v) override { return Get("displacement", 0, v); }
    int Trim(double* v) override { return Get("trim", 0, v); }
    int MethodName(TMethodName method, std::string* name) override {
        if (refuse) {
            return 0;
        }
        *name = method == TMethodName::transom     ? "Transom"
                : method == TMethodName::waveForce ? "Wave force"
                                                   : "Added resistance";
        return 1;
    }
    int Gyradius(int dof, double* v) override {
        return Get("gyradius" + std::to_string(dof), 0, v);
    }
    void RemoteLocation(double* xyz) override {
        for (int i = 0; i < 3; ++i) {
            xyz[i] = remote[i];
        }
    }
    void RemoteFromCentreOfGravity(double* xyz) override {
        for (int i = 0; i < 3; ++i) {
            xyz[i] = remoteFromCg[i];
        }
    }

private:
    // The digits are joined without a separator, so the keys are distinct only while the indices
    // have one digit: 1 and 12 would give the same "112" as 11 and 2.
    static std::string Pair(int a, int b) { return std::to_string(a) + std::to_string(b); }
    int Get(const std::string& name, int w, double* v) {
        if (refuse) {
            return 0;
        }
        const auto own = perWave.find({name, w});
        if (own != perWave.end()) {
            *v = own->second;
            return 1;
        }
        // An unknown name is no failure: it reads 0.0 and returns 1, so a misspelt key in a test
        // shows up as a zero, not as a refusal.
        const auto found = values.find(name);
        *v = found != values.end() ? found->second : 0.0;
        return 1;
    }
    int Section(const std::string& name, int s, int w, double* v) {
        // The section is noted here but not passed on, which is why all sections share one value.
        lastSection = s;
        lastWave = w;
        return Get(name, w, v);
    }
};

} // namespace fake
