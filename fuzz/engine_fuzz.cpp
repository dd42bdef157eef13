// The engine's input operations, a hull and waves made from the input followed by any values
// the input gives, then Calculate RAOs and every accessor. Property: no accessor answers
// success with a value that is not finite.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <fcntl.h>
#include <unistd.h>

#include "engine/analysis_engine.h"
#include "fuzz/fuzz_support.h"

namespace {

// Only an answer of exactly 1 counts as success, so an accessor that refuses an index or has no
// result passes with whatever its variables hold. The defaults 0.0 are finite, which lets
// accessors of one, two or three values share this check.
void CheckFinite(int ok, double a, double b = 0.0, double c = 0.0) {
    if (ok == 1) {
        fuzz::Check(std::isfinite(a) && std::isfinite(b) && std::isfinite(c),
                    "an accessor that succeeds answers finite values");
    }
}

// A hull of a few sections, the ship, options and waves, all in their ranges.
void EnterCase(TAnalysisEngine& e, fuzz::TInput& in, int* sections, int* waves) {
    e.SetNumSections(0, 0);
    *sections = in.Int(2, 10);
    // Sections are addressed from 0: each pass adds one and then fills it through its index j, so
    // AddSection has to come first.
    for (int j = 0; j < *sections; ++j) {
        e.AddSection();
        e.SetSectionMappingTerms(j, in.Int(3, 8));
        e.SetSectionMass(j, in.Double(0.0, 1e5));
        e.SetWaterlineOffset(j, in.Double(-1.0, 1.0));
        const int points = in.Int(2, 8);
        for (int k = 0; k < points; ++k) {
            e.AddOffset(j, in.Double(0.0, 20.0), in.Double(-10.0, 10.0));
        }
    }
    // Once the input is used up, each draw gives the low end of its range. A short input therefore
    // runs with spacing 0.1 and, below, a displaced volume of -1.0, the one value here that starts
    // below zero for a quantity of size.
    e.SetSectionSpacing(in.Double(0.1, 20.0));
    e.SetWaterlineDatum(in.Double(-10.0, 10.0));
    e.SetFirstSectionPosition(in.Double(-100.0, 100.0));
    e.SetDisplacedVolume(in.Double(-1.0, 1e4));
    e.SetVolumeFromHull(in.Int(0, 1));
    e.SetHydrostaticsFlags(in.Int(0, 1), in.Int(0, 1), in.Int(0, 1));
    e.SetShipCentreOfGravity(in.Double(-50.0, 50.0), in.Double(-2.0, 2.0), in.Double(-10.0, 10.0));
    e.SetGyradius(5, 5, in.Double(0.0, 50.0));
    e.SetGyradius(4, 4, in.Double(0.0, 10.0));
    e.SetRollDampingRatio(in.Double(0.0, 1.0));
    e.SetTrimAngle(in.Double(-0.17, 0.17));
    e.SetWaterDensity(in.Double(1.0, 1035.0));
    e.SetWaterDepth(in.Double(1.0, 1e4));
    e.SetShipSpeed(in.Double(0.0, 20.0));
    e.SetWaveHeading(in.Double(0.0, 6.28));
    e.SetTransomChoice(in.Int(0, 1));
    e.SetAddedResistanceChoice(in.Int(0, 2));
    e.SetNonLinearChoice(in.Int(0, 2));
    e.SetWaveForceChoice(in.Int(0, 2));
    e.SetKelvinChoice(in.Int(0, 2));
    e.SetLoadsChoice(in.Int(0, 1));
    *waves = in.Int(1, 6);
    e.SetNumWaves(*waves);
    // Frequencies are drawn independently of one another, so they can repeat or come in any order.
    for (int i = 0; i < *waves; ++i) {
        e.SetWaveFrequency(i, in.Double(0.02, 5.0));
        e.SetWaveAmplitude(i, in.Double(0.0001, 3.0));
    }
}

// One input operation with any values.
void Mutate(TAnalysisEngine& e, fuzz::TInput& in, int sections, int waves) {
    // Both indices reach one below the first and one past the last: with 2 sections, s is -1, 0, 1
    // or 2.
    const int s = in.Int(-1, sections);
    const int i = in.Int(-1, waves);
    // All three values are drawn whatever the operation, 24 bytes in all, so the operation number
    // that follows sits at the same distance in the input for every case.
    const double a = in.AnyDouble(), b = in.AnyDouble(), c = in.AnyDouble();
    // Numbers 0 to 16 have a case of their own and 17 falls to the default; a new case needs the
    // upper bound raised with it.
    switch (in.Int(0, 17)) {
    case 0:
        e.SetWaterDensity(a);
        break;
    case 1:
        e.SetWaterDepth(a);
        break;
    case 2:
        e.SetWaveHeading(a);
        break;
    case 3:
        e.SetShipSpeed(a);
        break;
    case 4:
        e.SetWaveFrequency(i, a);
        break;
    case 5:
        e.SetWaveAmplitude(i, a);
        break;
    case 6:
        e.SetTrimAngle(a);
        break;
    case 7:
        e.SetWaterlineDatum(a);
        break;
    case 8:
        e.SetFirstSectionPosition(a);
        break;
    case 9:
        e.SetSectionSpacing(a);
        break;
    case 10:
        // EnterCase gives a section at most 8 points, numbered 0 to 7, so 8 is past the end even
        // of the fullest one before any point is added here.
        e.SetOffset(s, in.Int(-1, 8), a, b);
        break;
    case 11:
        e.SetSectionMass(s, a);
        break;
    case 12:
        e.SetWaterlineOffset(s, a);
        break;
    case 13:
        // The two axes are drawn separately, so unequal pairs such as 3 and 5 occur, while
        // EnterCase sets only 5, 5 and 4, 4.
        e.SetGyradius(in.Int(3, 5), in.Int(3, 5), a);
        break;
    case 14:
        e.SetDisplacedVolume(a);
        break;
    case 15:
        e.SetShipCentreOfGravity(a, b, c);
        break;
    case 16:
        e.SetRollDampingRatio(a);
        break;
    default:
        // This can lengthen a section beyond the 8 points EnterCase allows.
        e.AddOffset(s, a, b);
        break;
    }
}

// Runs whether or not the calculation succeeded. The loops step one outside the entered sections
// and waves on purpose: a refusal there is fine, a success must still be finite.
void ReadEverything(TAnalysisEngine& e, int sections, int waves) {
    double x = 0.0, y = 0.0, z = 0.0;
    CheckFinite(e.GetWaterDensity(&x), x);
    CheckFinite(e.GetWaterDepth(&x), x);
    CheckFinite(e.GetWaveHeading(&x), x);
    CheckFinite(e.GetShipSpeed(&x), x);
    CheckFinite(e.GetWaterlineDatum(&x), x);
    CheckFinite(e.GetSectionSpacing(&x), x);
    CheckFinite(e.GetRollDampingRatio(&x), x);
    CheckFinite(e.GetVesselTrim(&x), x);
    CheckFinite(e.GetVesselDisplacement(&x), x);
    CheckFinite(e.GetCentreOfGravity(&x, &y, &z), x, y, z);
    CheckFinite(e.GetCentreOfGravityFromFirstSection(&x, &y, &z), x, y, z);
    CheckFinite(e.GetCentreOfBuoyancyFromFirstSection(&x, &y, &z), x, y, z);
    CheckFinite(e.GetCentreOfFlotationFromFirstSection(&x, &y, &z), x, y, z);
    for (int a = 3; a <= 5; ++a) {
        CheckFinite(e.GetGyradius(a, a, &x), x);
        CheckFinite(e.GetInputGyradius(a, a, &x), x);
    }
    for (int s = -1; s <= sections; ++s) {
        CheckFinite(e.GetSectionPosition(s, &x), x);
        for (int j = -1; j <= 9; ++j) {
            CheckFinite(e.GetOffset(s, j, &y, &z), y, z);
            CheckFinite(e.GetMappedPoint(s, j, &y, &z), y, z);
            CheckFinite(e.GetMappedPointAbsolute(s, j, &y, &z), y, z);
        }
    }
    // With 6 waves, i takes the 8 values -1 to 6; the 64 pairs of a and b below then make 512
    // rounds of three matrix reads.
    for (int i = -1; i <= waves; ++i) {
        CheckFinite(e.GetWaveFrequency(i, &x), x);
        CheckFinite(e.GetWavePeriod(i, &x), x);
        CheckFinite(e.GetEncounterFrequency(i, &x), x);
        CheckFinite(e.GetWaveLength(i, &x), x);
        CheckFinite(e.GetWaveSlope(i, &x), x);
        CheckFinite(e.GetWaveAmplitude(i, &x), x);
        CheckFinite(e.GetWaveNumber(i, &x), x);
        CheckFinite(e.GetAddedResistance(i, &x), x);
        CheckFinite(e.GetAddedResistanceRAO(i, &x), x);
        for (int a = 0; a <= 7; ++a) {
            for (int b = 0; b <= 7; ++b) {
                CheckFinite(e.GetAddedMass(a, b, i, &x), x);
                CheckFinite(e.GetDamping(a, b, i, &x), x);
                CheckFinite(e.GetRestoring(a, b, i, &x), x);
            }
            CheckFinite(e.GetExcitingForce(a, i, &x, &y), x, y);
            CheckFinite(e.GetMotionReal(a, i, &x), x);
            CheckFinite(e.GetMotionImaginary(a, i, &x), x);
            CheckFinite(e.GetMotionRAO(a, i, &x, &y), x, y);
        }
        for (int s = -1; s <= sections; ++s) {
            // Section results are read for these three kinds only, and whether SetLoadsChoice was
            // given 0 or 1.
            for (const int kind : {2, 3, 5}) {
                CheckFinite(e.GetSectionWaveLoad(s, kind, i, &x, &y), x, y);
                CheckFinite(e.GetSectionFroudeKrylovForce(s, kind, i, &x, &y), x, y);
                CheckFinite(e.GetSectionDiffractionForce(s, kind, i, &x, &y), x, y);
                CheckFinite(e.GetSectionAddedMass(s, kind, i, &x), x);
                CheckFinite(e.GetSectionDamping(s, kind, i, &x), x);
                CheckFinite(e.GetSectionRestoring(s, kind, i, &x), x);
            }
        }
    }
}

} // namespace

// The linear driver writes a trace line per wave: it goes to the null device.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const int null = open("/dev/null", O_WRONLY);
    // If the null device cannot be opened, standard output stays as it was and the run goes on.
    if (null >= 0) {
        // After dup2 standard output has its own hold on the null device, so the first descriptor
        // can be closed. Standard error is left alone, because fuzz::Check prints the failed
        // property there.
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    return 0;
}

// The engine is built anew for each input, so nothing carries over between runs. The order of the
// draws gives the bytes their meaning: a draw added in the middle shifts all later ones and
// changes what saved inputs do.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TInput in(data, size);
    TAnalysisEngine engine;
    int sections = 0, waves = 0;
    EnterCase(engine, in, &sections, &waves);
    // An input used up by now gives 0, so the case entered in range is calculated unchanged.
    const int mutations = in.Int(0, 6);
    for (int m = 0; m < mutations; ++m) {
        Mutate(engine, in, sections, waves);
    }
    // One draw in four maps the sections ahead of the calculation, so CalculateRAOs is met both
    // with and without that step. A used-up input gives 0 and takes this branch.
    if (in.Int(0, 3) == 0) {
        engine.CalculateMappedSections();
    }
    // The result is not looked at: the accessors must keep the property after a refused
    // calculation too.
    engine.CalculateRAOs();
    ReadEverything(engine, sections, waves);
    return 0;
}
