// The columns and cells of the per-wave and per-section results sheets.
#include "results/result_cells.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "foundation/number_text.h"
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "foundation/value_text.h"
#include "results/msi_criteria.h"
#include "results/results_reader.h"

namespace {

constexpr int kTitles = 300;
constexpr int kRidingWithTheShipItem = 41; // list 300: why a wave has no RAO
constexpr int kCgSpectraTitles = 310;
constexpr int kRemoteSpectraTitles = 311;
constexpr int kMsiTitles = 312;
constexpr int kSummaryColumnTitles = 305;
constexpr int kSummaryRowTitles = 306;
constexpr int kTimeUnitTitles = 303;
constexpr std::int16_t kDecimals = 2;

// ---- units lines ------------------------------------------------------------------------

std::string Freq() {
    return FreqUnitName(GetFreqUnit());
}
std::string Rads() {
    return FreqUnitName(0);
}
std::string Len() {
    return LengthUnitName(GetLengthUnit());
}
std::string Area() {
    return AreaUnitName(GetLengthUnit());
}
std::string Angle() {
    return AngleUnitName(GetAngleUnit());
}
std::string Force() {
    return ForceUnitName(GetForceUnit());
}
std::string Mass() {
    return MassUnitName(GetMassUnit(), true);
}
std::string Composite(int a, int b, int c) {
    return BuildCompositeUnitLabel(a, GetMassUnit(), b, GetLengthUnit(), c, GetTimeUnit());
}

enum Units {
    kNoUnits,
    kFreq,
    kRads,
    kLen,
    kLenPerLen,   // LEN/LEN
    kAnglePerLen, // ANGLE/LEN
    kAngle,
    kForce,
    kMass,
    kForcePerArea,       // FORCE/AREA
    kForcePerLength,     // FORCE/LEN
    kForcePerLengthSq,   // FORCE/LEN^2
    kForceTimesLength,   // FORCE LEN
    kAreaDensity,        // AREA/(rad/s)
    kAngleDensity,       // ANGLE^2/(rad/s)
    kForceDensity,       // FORCE/(rad/s)
    kVelocityDensity,    // (m/s)^2/(rad/s)
    kAccelerationDensity // (m/s^2)^2/(rad/s)
};

struct Exponents {
    int mass = 0;
    int length = 0;
    int time = 0;
};

struct ColumnHeader {
    std::vector<std::pair<int, int>> words; // string list and item, joined by blanks
    const char* index;                      // appended with no blank
    Units units;
    Exponents composite; // used when units is kNoUnits and any exponent is set
    int curve;
};

std::string UnitsLine(const ColumnHeader& h) {
    switch (h.units) {
    case kFreq:
        return Freq();
    case kRads:
        return Rads();
    case kLen:
        return Len();
    case kLenPerLen:
        return Len() + "/" + Len();
    case kAnglePerLen:
        return Angle() + "/" + Len();
    case kAngle:
        return Angle();
    case kForce:
        return Force();
    case kMass:
        return Mass();
    case kForcePerArea:
        return Force() + "/" + Area();
    case kForcePerLength:
        return Force() + "/" + Len();
    case kForcePerLengthSq:
        return Force() + "/" + Len() + "^2";
    case kForceTimesLength:
        return Force() + " " + Len();
    case kAreaDensity:
        return Area() + "/(" + Rads() + ")";
    case kAngleDensity:
        return Angle() + "^2/(" + Rads() + ")";
    case kForceDensity:
        return Force() + "/(" + Rads() + ")";
    case kVelocityDensity:
        return "(" + Composite(0, 1, -1) + ")^2/(" + Rads() + ")";
    case kAccelerationDensity:
        return "(" + Composite(0, 1, -2) + ")^2/(" + Rads() + ")";
    case kNoUnits:
        break;
    }
    const Exponents& e = h.composite;
    return e.mass != 0 || e.length != 0 || e.time != 0 ? Composite(e.mass, e.length, e.time)
                                                       : std::string();
}

constexpr Exponents kNone{};

// Word pairs of list 300.
std::vector<std::pair<int, int>> W(std::initializer_list<int> items) {
    std::vector<std::pair<int, int>> words;
    for (int item : items) {
        words.push_back({kTitles, item});
    }
    return words;
}

const std::vector<ColumnHeader>& Headers(int kind) {
    static const std::vector<ColumnHeader> none;
    static const std::vector<ColumnHeader> raos{
        {W({8}), "", kFreq, kNone, 0},      {W({7}), "", kFreq, kNone, 0},
        {W({40}), "", kLen, kNone, 0},      {W({3, 9}), "", kLenPerLen, kNone, 1},
        {W({3, 10}), "", kAngle, kNone, 1}, {W({4, 9}), "", kAnglePerLen, kNone, 1},
        {W({4, 10}), "", kAngle, kNone, 1}, {W({5, 9}), "", kAnglePerLen, kNone, 1},
        {W({5, 10}), "", kAngle, kNone, 1}, {W({11}), "", kForcePerArea, kNone, 1},
    };
    static const std::vector<ColumnHeader> cgSpectra{
        {W({8}), "", kRads, kNone, 0},
        {W({7}), "", kRads, kNone, 0},
        {{{kCgSpectraTitles, 1}}, "", kAreaDensity, kNone, 1},
        {{{kCgSpectraTitles, 2}}, "", kAreaDensity, kNone, 1},
        {{{kCgSpectraTitles, 3}}, "", kAreaDensity, kNone, 1},
        {{{kCgSpectraTitles, 4}}, "", kAngleDensity, kNone, 1},
        {{{kCgSpectraTitles, 5}}, "", kAngleDensity, kNone, 1},
        {{{kCgSpectraTitles, 6}}, "", kForceDensity, kNone, 1},
    };
    static const std::vector<ColumnHeader> remoteSpectra{
        {W({8}), "", kRads, kNone, 0},
        {{{kCgSpectraTitles, 1}}, "", kAreaDensity, kNone, 1},
        {{{kRemoteSpectraTitles, 1}}, "", kAreaDensity, kNone, 1},
        {{{kRemoteSpectraTitles, 2}}, "", kVelocityDensity, kNone, 1},
        {{{kRemoteSpectraTitles, 3}}, "", kAccelerationDensity, kNone, 1},
        {{{kRemoteSpectraTitles, 4}}, "", kAreaDensity, kNone, 1},
        {{{kRemoteSpectraTitles, 5}}, "", kVelocityDensity, kNone, 1},
        {{{kRemoteSpectraTitles, 6}}, "", kAccelerationDensity, kNone, 1},
    };
    static const std::vector<ColumnHeader> global{
        {W({8}), "", kFreq, kNone, 0},
        {W({35}), "33", kMass, kNone, 1},
        {W({16}), "35", kNoUnits, {1, 1, 0}, 1},
        {W({37}), "53", kNoUnits, {1, 1, 0}, 1},
        {W({36}), "55", kNoUnits, {1, 2, 0}, 1},
        {W({18}), "33", kNoUnits, {1, 0, -1}, 1},
        {W({18}), "35", kNoUnits, {1, 1, -1}, 1},
        {W({18}), "53", kNoUnits, {1, 1, -1}, 1},
        {W({18}), "55", kNoUnits, {1, 2, -1}, 1},
        {W({19}), "33", kNoUnits, {1, 0, -2}, 1},
        {W({19}), "35", kNoUnits, {1, 1, -2}, 1},
        {W({19}), "53", kNoUnits, {1, 1, -2}, 1},
        {W({19}), "55", kNoUnits, {1, 2, -2}, 1},
        {W({20}), "3", kForcePerLength, kNone, 1},
        {W({20, 10}), "3", kAngle, kNone, 1},
        {W({20}), "5", kForce, kNone, 1},
        {W({20, 10}), "5", kAngle, kNone, 1},
    };
    static const std::vector<ColumnHeader> sectional{
        {W({33}), "", kNoUnits, kNone, 0},
        {W({8}), "", kFreq, kNone, 0},
        {W({34}), "", kNoUnits, kNone, 0},
        {W({16}), "3", kNoUnits, {1, -1, 0}, 1},
        {W({18}), "3", kNoUnits, {1, -1, -1}, 1},
        {W({19}), "3", kNoUnits, {1, -1, -2}, 1},
        {W({38, 20}), "3", kForcePerLengthSq, kNone, 1},
        {W({38, 20, 10}), "3", kAngle, kNone, 1},
        {W({39, 20}), "3", kForcePerLengthSq, kNone, 1},
        {W({39, 20, 10}), "3", kAngle, kNone, 1},
    };
    static const std::vector<ColumnHeader> loads{
        {W({33}), "", kNoUnits, kNone, 0},
        {W({8}), "", kFreq, kNone, 0},
        {W({21, 23}), "", kForce, kNone, 1},
        {W({21, 23, 10}), "", kAngle, kNone, 1},
        {W({21, 24}), "", kForceTimesLength, kNone, 1},
        {W({21, 24, 10}), "", kAngle, kNone, 1},
    };
    static const std::vector<ColumnHeader> msi{
        {W({8}), "", kFreq, kNone, 0},
        {{{kMsiTitles, 1}}, "", kNoUnits, {0, 1, -2}, 1},
        {{{kMsiTitles, 2}}, "", kNoUnits, {0, 1, -2}, 1},
        {{{kMsiTitles, 3}}, "", kNoUnits, {0, 1, -2}, 1},
        {{{kMsiTitles, 4}}, "", kNoUnits, {0, 1, -2}, 1},
        {{{kMsiTitles, 5}}, "", kNoUnits, {0, 1, -2}, 1},
        {{{kMsiTitles, 6}}, "", kNoUnits, {0, 1, -2}, 1},
        {{{kMsiTitles, 7}}, "", kNoUnits, {0, 1, -2}, 1},
        {{{kMsiTitles, 8}}, "", kNoUnits, {0, 1, -2}, 1},
    };
    switch (kind) {
    case kMsiSheet:
        return msi;
    case kRaoSheet:
        return raos;
    case kCgSpectraSheet:
        return cgSpectra;
    case kRemoteSpectraSheet:
        return remoteSpectra;
    case kGlobalCoefficientsSheet:
        return global;
    case kSectionalCoefficientsSheet:
        return sectional;
    case kWaveLoadsSheet:
        return loads;
    default:
        return none;
    }
}

// ---- cells ------------------------------------------------------------------------------

constexpr double kLargestFixed = 1e7;   // from here up in exponent form
constexpr double kSmallestFixed = 1e-3; // and below this
constexpr int kSignificantDigits = 4;

// A shown number with at least four significant digits and never fewer than two decimals;
// very large and very small magnitudes in exponent form, so no non-zero value reads 0.
std::string NumberText(double shown, bool strip) {
    if (!std::isfinite(shown)) {
        return "-"; // the cells keep their dash for it
    }
    const double magnitude = std::fabs(shown);
    if (magnitude == 0.0) {
        return NumToStr(0.0, kDecimals, strip);
    }
    if (magnitude >= kLargestFixed || magnitude < kSmallestFixed) {
        return RealToExpText(shown, kSignificantDigits - 1);
    }
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int decimals = std::max<int>(kDecimals, kSignificantDigits - 1 - exponent);
    return NumToStr(shown, static_cast<std::int16_t>(decimals), strip);
}

// The outputs of one cell; each setter keeps "-" and 0, 0 for a value that is not finite.
struct Cell {
    std::string* text;
    double* display;
    double* si;
    bool strip;
    bool withUnits = false; // the Summary's unit names

    void Set(const std::string& shown, double displayValue, double siValue) const {
        if (!std::isfinite(displayValue) || !std::isfinite(siValue)) {
            return;
        }
        *text = shown;
        *display = displayValue;
        *si = siValue;
    }
    void Label(const std::string& shown) const { *text = shown; }

    // A value already in its display unit, named by unit when the cell names its units.
    void Number(double shown, double siValue, const std::string& unit) const {
        std::string t = NumberText(shown, strip);
        if (withUnits && !unit.empty()) {
            t += " " + unit;
        }
        Set(t, shown, siValue);
    }

    // Format U of each quantity.
    void Freq(double v) const {
        const int u = GetFreqUnit();
        Number(FreqToUnit(v, u), v, FreqUnitName(u));
    }
    void Length(double v) const {
        const int u = GetLengthUnit();
        if (u == kLengthFeetInches) {
            Set(LengthToString(v, u, kDecimals, strip, withUnits, false), LengthToUnit(v, u), v);
            return;
        }
        Number(LengthToUnit(v, u), v, LengthUnitName(u));
    }
    void Angle(double v) const {
        const int u = GetAngleUnit();
        Number(AngleToUnit(v, u), v, AngleUnitName(u));
    }
    void Area(double v) const {
        const int u = GetLengthUnit();
        Number(AreaToUnit(v, u), v, AreaUnitName(u));
    }
    void Volume(double v) const {
        const int u = GetLengthUnit();
        Number(VolumeToUnit(v, u), v, VolumeUnitName(u));
    }
    void Mass(double v) const {
        const int u = GetMassUnit();
        Number(MassToUnit(v, u), v, MassUnitName(u, true));
    }
    void Speed(double v) const {
        const int u = GetSpeedUnit();
        Number(SpeedToUnit(v, u), v, SpeedUnitName(u));
    }
    // U force of a value derived from the SI value si.
    void Force(double v, double siValue) const {
        const int u = GetForceUnit();
        Number(ForceToUnit(v, u), siValue, ForceUnitName(u));
    }
    // Format P: no unit, no conversion, the strip switch not consulted.
    void Plain(double displayValue, double siValue) const {
        Set(NumberText(displayValue, true), displayValue, siValue);
    }
    // Format K(a, b, c).
    void Composite(double v, int a, int b, int c) const {
        const int mass = GetMassUnit();
        const int length = GetLengthUnit();
        const int time = GetTimeUnit();
        Number(CompositeToUnit(v, a, mass, b, length, c, time), v,
               BuildCompositeUnitLabel(a, mass, b, length, c, time));
    }
    // Format N of a composite display value.
    void CompositeNumber(double v, int a, int b, int c) const {
        const double shown =
            CompositeToUnit(v, a, GetMassUnit(), b, GetLengthUnit(), c, GetTimeUnit());
        Set(NumberText(shown, strip), shown, v);
    }
    // A phase, left blank where the amplitude it belongs to is zero.
    void Phase(double amplitude, double phase) const {
        if (amplitude == 0.0) {
            Set("", 0.0, 0.0);
            return;
        }
        Angle(phase);
    }
};

double OneMetre() {
    return LengthToUnit(1.0, GetLengthUnit());
}

void RaoCell(TResultsReader& r, int column, int wave, const Cell& cell) {
    double v = 0.0;
    double phase = 0.0;
    switch (column) {
    case 1:
        if (r.EncounterFrequency(wave, &v)) {
            cell.Freq(v);
        }
        break;
    case 2:
        if (r.WaveFrequency(wave, &v)) {
            cell.Freq(v);
        }
        break;
    case 3:
        if (r.WaveLength(wave, &v)) {
            cell.Length(v);
        }
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: {
        const int dof = 3 + (column - 4) / 2;
        if (!r.MotionRao(dof, wave, &v, &phase)) {
            // A wave met at zero encounter frequency travels with the ship: it says so where
            // its heave would stand.
            double encounter = 1.0;
            if (column == 4 && r.EncounterFrequency(wave, &encounter) && encounter == 0.0) {
                cell.Label(GetIndString(kTitles, kRidingWithTheShipItem));
            }
            break;
        }
        if (column % 2 == 1) {
            cell.Phase(v, phase);
        } else if (dof == 3) {
            cell.Plain(v, v); // metres per metre in every length unit
        } else {
            // Roll and pitch come per unit wave slope: times the wave number, per unit amplitude.
            double lambda = 0.0;
            if (!r.WaveLength(wave, &lambda) || !(lambda > 0.0)) {
                break;
            }
            const double perMetre = v * 2.0 * std::numbers::pi / lambda;
            const double shown = AngleToUnit(perMetre, GetAngleUnit()) / OneMetre();
            cell.Plain(shown, perMetre);
        }
        break;
    }
    case 10:
        if (r.AddedResistanceRao(wave, &v)) {
            const double shown = ForceToUnit(v, GetForceUnit()) / AreaToUnit(1.0, GetLengthUnit());
            cell.Plain(shown, v);
        }
        break;
    default:
        break;
    }
}

void SpectraCell(TResultsReader& r, int kind, int column, int wave, const Cell& cell) {
    double encounter = 0.0;
    if (!r.EncounterFrequency(wave, &encounter)) {
        return;
    }
    const auto density = [&](TResultSpectrum s, double omega) { return r.Spectrum(s, omega); };
    if (kind == kCgSpectraSheet) {
        double wave0 = 0.0;
        switch (column) {
        case 1:
            cell.Plain(encounter, encounter);
            break;
        case 2:
            if (r.WaveFrequency(wave, &wave0)) {
                cell.Plain(wave0, wave0);
            }
            break;
        case 3:
            if (r.WaveFrequency(wave, &wave0)) {
                cell.Area(r.EncounterWaveSpectrum(wave0));
            }
            break;
        case 4:
            if (r.WaveFrequency(wave, &wave0)) {
                cell.Area(density(TResultSpectrum::waveAtWave, wave0));
            }
            break;
        case 5:
            cell.Area(density(TResultSpectrum::heave, encounter));
            break;
        case 6:
        case 7: {
            if (column == 6 && r.RollComputed() == 0) {
                break; // no roll to show
            }
            const double v =
                density(column == 6 ? TResultSpectrum::roll : TResultSpectrum::pitch, encounter);
            const int u = GetAngleUnit();
            cell.Number(AngleToUnit(AngleToUnit(v, u), u), v, "");
            break;
        }
        case 8: {
            const double v = density(TResultSpectrum::addedResistance, encounter);
            cell.Force(v, v);
            break;
        }
        default:
            break;
        }
        return;
    }
    switch (column) {
    case 1:
        cell.Plain(encounter, encounter);
        break;
    case 2: {
        double wave0 = 0.0;
        if (r.WaveFrequency(wave, &wave0)) {
            cell.Area(r.EncounterWaveSpectrum(wave0));
        }
        break;
    }
    case 3:
        cell.Area(density(TResultSpectrum::absVertical, encounter));
        break;
    case 4:
        cell.CompositeNumber(density(TResultSpectrum::absVerticalVelocity, encounter), 0, 2, -2);
        break;
    case 5:
        cell.CompositeNumber(density(TResultSpectrum::absVerticalAcceleration, encounter), 0, 2,
                             -4);
        break;
    case 6:
        cell.Area(density(TResultSpectrum::relVertical, encounter));
        break;
    case 7:
        cell.CompositeNumber(density(TResultSpectrum::relVerticalVelocity, encounter), 0, 2, -2);
        break;
    case 8:
        cell.CompositeNumber(density(TResultSpectrum::relVerticalAcceleration, encounter), 0, 2,
                             -4);
        break;
    default:
        break;
    }
}

void GlobalCell(TResultsReader& r, int column, int wave, const Cell& cell) {
    static const int pairs[4][2] = {{3, 3}, {3, 5}, {5, 3}, {5, 5}};
    static const int lengths[4] = {0, 1, 1, 2};
    double v = 0.0;
    double phase = 0.0;
    if (column == 1) {
        if (r.EncounterFrequency(wave, &v)) {
            cell.Freq(v);
        }
    } else if (column >= 2 && column <= 13) {
        const int group = (column - 2) / 4; // mass, damping, stiffness
        const int k = (column - 2) % 4;
        const int a = pairs[k][0];
        const int b = pairs[k][1];
        const int ok = group == 0   ? r.MassMatrixElement(a, b, wave, &v)
                       : group == 1 ? r.DampingMatrixElement(a, b, wave, &v)
                                    : r.StiffnessMatrixElement(a, b, wave, &v);
        if (ok == 0) {
            return;
        }
        if (column == 2) {
            cell.Mass(v);
        } else {
            cell.Composite(v, 1, lengths[k], -group);
        }
    } else if (column >= 14 && column <= 17) {
        if (!r.WaveExcitation(column <= 15 ? 3 : 5, wave, &v, &phase)) {
            return;
        }
        if (column == 14) {
            cell.Force(v / OneMetre(), v);
        } else if (column == 16) {
            cell.Force(v, v);
        } else {
            cell.Phase(v, phase);
        }
    }
}

// The mapping coefficients belong to the section, not the wave: shown on its first row only.
void SectionalCell(TResultsReader& r, int column, int section, int wave, bool firstOfSection,
                   const Cell& cell) {
    double v = 0.0;
    double phase = 0.0;
    std::string mapping;
    switch (column) {
    case 1:
        cell.Label(IntToText(section + 1));
        break;
    case 2:
        if (r.EncounterFrequency(wave, &v)) {
            cell.Freq(v);
        }
        break;
    case 3:
        if (!firstOfSection) {
            cell.Label("");
        } else if (r.SectionMappingText(section, &mapping)) {
            cell.Label(mapping);
        }
        break;
    case 4:
        if (r.SectionAddedMass(section, wave, &v)) {
            cell.Composite(v, 1, -1, 0);
        }
        break;
    case 5:
        if (r.SectionDamping(section, wave, &v)) {
            cell.Composite(v, 1, -1, -1);
        }
        break;
    case 6:
        if (r.SectionStiffness(section, wave, &v)) {
            cell.Composite(v, 1, -1, -2);
        }
        break;
    case 7:
    case 8:
    case 9:
    case 10: {
        const int ok = column <= 8 ? r.SectionFroudeKrylov(section, wave, &v, &phase)
                                   : r.SectionDiffraction(section, wave, &v, &phase);
        if (ok == 0) {
            return;
        }
        if (column % 2 == 1) {
            const double metre = OneMetre();
            cell.Force(v / metre / metre, v);
        } else {
            cell.Phase(v, phase);
        }
        break;
    }
    default:
        break;
    }
}

void LoadsCell(TResultsReader& r, int column, int section, int wave, const Cell& cell) {
    double v = 0.0;
    double phase = 0.0;
    if (column == 1) {
        cell.Label(IntToText(section + 1));
    } else if (column == 2) {
        if (r.EncounterFrequency(wave, &v)) {
            cell.Freq(v);
        }
    } else if (column >= 3 && column <= 6) {
        if (!r.SectionLoad(section, column <= 4 ? 3 : 5, wave, &v, &phase)) {
            return;
        }
        if (column == 3) {
            cell.Force(v, v);
        } else if (column == 5) {
            cell.Force(v * OneMetre(), v);
        } else {
            cell.Phase(v, phase);
        }
    }
}

// Criteria (columns 2..8) and the remote location's band acceleration (column 9), m/s^2;
// outside a criterion's range "--" with the curve's end value.
void MsiCell(TResultsReader& r, int column, int wave, const Cell& cell) {
    double encounter = 0.0;
    if (!r.EncounterFrequency(wave, &encounter)) {
        return;
    }
    if (column == 1) {
        cell.Freq(encounter);
        return;
    }
    double v = 0.0;
    bool inside = true;
    if (column <= 8) {
        // A wave the ship overtakes moves it at |omega_e|.
        inside = MsiLimitAt(std::fabs(encounter), column, &v) == 1;
    } else {
        v = r.Spectrum(TResultSpectrum::msiBand, encounter);
    }
    cell.Composite(v, 0, 1, -2);
    if (!inside) {
        cell.Label("--");
    }
}

// The Summary's columns: 1 the item, 2 the value of a setting or single result, 3 m0,
// 4 RMS, 5 significant amplitude. Their title items in list 305.
enum SummaryColumn { kItem = 1, kValue = 2, kM0 = 3, kRms = 4, kSignificant = 5 };
constexpr int kSummaryColumns = 5;
int SummaryTitleItem(int column) {
    static const int items[kSummaryColumns] = {1, 5, 2, 3, 4};
    return column >= 1 && column <= kSummaryColumns ? items[column - 1] : 1;
}

// A statistic: m0, its root (RMS) or twice the root (significant amplitude).
double Statistic(double m0, int column) {
    return column == kM0 ? m0 : column == kRms ? std::sqrt(m0) : 2.0 * std::sqrt(m0);
}

// Rows 16, 17, 19..33: the statistics of a response spectrum; the spectrum the engine gives
// and the power of the encounter frequency that turns it into this row's density.
struct TSpectrumRow {
    int row;
    TSummaryValue value;
    int time; // time exponent of m0's root: 0 motion, -1 velocity, -2 acceleration
    bool rotation;
    TResultSpectrum density;
    int omegaPower;
};
constexpr TSpectrumRow kSpectrumRows[] = {
    {16, TSummaryValue::m0Wave, 0, false, TResultSpectrum::waveAtWave, 0},
    {17, TSummaryValue::m0Encounter, 0, false, TResultSpectrum::waveAtEncounter, 0},
    {19, TSummaryValue::m0Heave, 0, false, TResultSpectrum::heave, 0},
    {20, TSummaryValue::m0Roll, 0, true, TResultSpectrum::roll, 0},
    {21, TSummaryValue::m0Pitch, 0, true, TResultSpectrum::pitch, 0},
    {22, TSummaryValue::m0HeaveVelocity, -1, false, TResultSpectrum::heave, 2},
    {23, TSummaryValue::m0RollVelocity, -1, true, TResultSpectrum::roll, 2},
    {24, TSummaryValue::m0PitchVelocity, -1, true, TResultSpectrum::pitch, 2},
    {25, TSummaryValue::m0HeaveAcceleration, -2, false, TResultSpectrum::heave, 4},
    {26, TSummaryValue::m0RollAcceleration, -2, true, TResultSpectrum::roll, 4},
    {27, TSummaryValue::m0PitchAcceleration, -2, true, TResultSpectrum::pitch, 4},
    {28, TSummaryValue::m0AbsVertical, 0, false, TResultSpectrum::absVertical, 0},
    {29, TSummaryValue::m0RelVertical, 0, false, TResultSpectrum::relVertical, 0},
    {30, TSummaryValue::m0AbsVerticalVelocity, -1, false, TResultSpectrum::absVerticalVelocity,
     0},
    {31, TSummaryValue::m0RelVerticalVelocity, -1, false, TResultSpectrum::relVerticalVelocity,
     0},
    {32, TSummaryValue::m0AbsVerticalAcceleration, -2, false,
     TResultSpectrum::absVerticalAcceleration, 0},
    {33, TSummaryValue::m0RelVerticalAcceleration, -2, false,
     TResultSpectrum::relVerticalAcceleration, 0},
};
constexpr int kSummaryRowsAtCg = 27;
constexpr int kFirstRelativeRow = 34; // remote location from G, x, y and z
constexpr int kNoteItem = 37;         // list 306: the text of a note
constexpr int kLeftOutItem = 38;      // list 306: the share of m0 without a response
constexpr int kRollLeftOutItem = 39;  // list 306: roll not computed
constexpr int kUnboundedItem = 40;    // list 306: a tail that no limit takes in
constexpr double kRisingTail = 0.05;  // density at the upper limit against the peak
constexpr double kNegligible = 1e-6;  // significant amplitude (SI) below which no note is told
constexpr double kShownLeftOut = 1e-3; // below 0.1 % (the tail past a default grid) untold
// The longest line of a note, two thirds of the longest row title: the value column beside
// the item column fits a Results window of ordinary size.
constexpr std::size_t kNoteLineLength = 32;

// A spectrum whose density over the wave frequency, at the highest wave frequency of the
// table (the upper limit of the integrated wave spectrum), is more than 5 % of its peak: its
// moments still depend on where the wave spectrum is cut off. The moments are integrated over
// the wave frequency, so that is where the tail is judged; in following seas the highest
// encounter frequency is the turning point, which no raised limit moves.
bool StillRisingAtTheUpperLimit(TResultsReader& r, const TSpectrumRow& s) {
    int waves = 0;
    if (!r.NumWaves(&waves) || waves < 2) {
        return false;
    }
    double peak = 0.0;
    double top = -1.0;
    double atTop = 0.0;
    for (int w = 0; w < waves; ++w) {
        double omega = 0.0;
        double wave = 0.0;
        if (!r.EncounterFrequency(w, &omega) || !r.WaveFrequency(w, &wave)) {
            return false;
        }
        const double density =
            r.SpectrumInWaveFrequency(s.density, wave) * std::pow(std::fabs(omega), s.omegaPower);
        if (!std::isfinite(density)) {
            return false;
        }
        peak = std::max(peak, density);
        if (wave > top) {
            top = wave;
            atTop = density;
        }
    }
    return peak > 0.0 && atTop > kRisingTail * peak;
}

// A relative motion tends to the wave itself, whose velocity and acceleration densities fall
// as omega_e^2 and omega_e^4 times the sea's omega^-5: once the ship moves along the waves
// omega_e grows as omega^2, and the acceleration's omega_e^4 outgrows omega^-4 at any speed,
// so the tail falls no faster than 1 / omega and no raised limit takes it in.
bool TailWithoutLimit(TResultsReader& r, const TSpectrumRow& s) {
    const bool acceleration = s.density == TResultSpectrum::relVerticalAcceleration;
    if (!acceleration && s.density != TResultSpectrum::relVerticalVelocity) {
        return false;
    }
    const double along = r.SummaryValue(TSummaryValue::speed) *
                         std::cos(r.SummaryValue(TSummaryValue::heading));
    return acceleration || std::fabs(along) > 1e-9;
}

// The share of the sea's whole m0 that no response takes in, 0..1 (of the m0 integrated
// over the run for a reader without the sea's own).
double ShareWithoutResponse(TResultsReader& r) {
    const double sea = r.SummaryValue(TSummaryValue::m0Sea);
    const double m0 = sea > 0.0 ? sea : r.SummaryValue(TSummaryValue::m0Wave);
    const double without = r.SummaryValue(TSummaryValue::m0WithoutResponse);
    return m0 > 0.0 && without > 0.0 ? std::min(without / m0, 1.0) : 0.0;
}

// The text split at blanks into lines of at most kNoteLineLength characters (a longer word
// keeps a line of its own).
std::vector<std::string> NoteLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t blank = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, blank - at);
        at = blank + 1;
        if (word.empty()) {
            continue;
        }
        if (!line.empty() && line.size() + 1 + word.size() > kNoteLineLength) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// The Summary's note rows in order: first the sea's share without a response (as row 16,
// the wave spectrum's), then the spectra still rising. A note takes as many rows as its
// lines; its first row names the row it speaks of.
struct TNoteRow {
    int row; // the Summary row the note speaks of; 0 on a continuation row
    std::string text;
};
std::vector<TNoteRow> SummaryNotes(TResultsReader& r, bool remote) {
    std::vector<TNoteRow> rows;
    const auto add = [&rows](int row, const std::string& text) {
        for (const std::string& line : NoteLines(text)) {
            rows.push_back({row, line});
            row = 0;
        }
    };
    if (const double share = ShareWithoutResponse(r); share >= kShownLeftOut) {
        std::string text = GetIndString(kSummaryRowTitles, kLeftOutItem);
        ParamSubstitute(&text, NumToStr(100.0 * share, 1, false), "", "", "");
        add(16, text);
    }
    for (const TSpectrumRow& s : kSpectrumRows) {
        // A response of rounding's size (roll in head seas) needs no note.
        const double m0 = r.SummaryValue(s.value);
        if ((remote || s.row <= kSummaryRowsAtCg) && 2.0 * std::sqrt(m0) >= kNegligible &&
            StillRisingAtTheUpperLimit(r, s)) {
            add(s.row, GetIndString(kSummaryRowTitles,
                                    TailWithoutLimit(r, s) ? kUnboundedItem : kNoteItem));
        }
    }
    return rows;
}

int FixedSummaryRows(const TResultsState& state) {
    return state.remoteCalculated != 0 ? kFirstRelativeRow + 2 : kSummaryRowsAtCg;
}

// The statistics of a response spectrum in columns 3 to 5; a roll the analysis left out says
// so in the m0 column and leaves the others blank.
void SpectrumStatistic(TResultsReader& r, const TSpectrumRow& s, int column, const Cell& cell) {
    if (s.density == TResultSpectrum::roll && r.RollComputed() == 0) {
        return cell.Label(column == kM0 ? GetIndString(kSummaryRowTitles, kRollLeftOutItem) : "");
    }
    const double m0 = r.SummaryValue(s.value);
    if (m0 < 0.0) {
        return;
    }
    const double v = Statistic(m0, column);
    const bool squared = column == kM0;
    if (!s.rotation) {
        const int power = squared ? 2 : 1;
        return cell.Composite(v, 0, power, power * s.time);
    }
    // Rotations in the angle unit of the motion, per second for rates.
    const int u = GetAngleUnit();
    const std::string per = s.time == 0 ? "" : s.time == -1 ? "/s" : "/s^2";
    const std::string unit = Angle() + per;
    if (squared) {
        const std::string name = per.empty() ? unit + "^2" : "(" + unit + ")^2";
        return cell.Number(AngleToUnit(AngleToUnit(v, u), u), v, name);
    }
    cell.Number(AngleToUnit(v, u), v, unit);
}

// The value column of rows 1..15, 18 and 34..36.
void SummaryValueCell(TResultsReader& r, int row, const Cell& cell) {
    double v = 0.0;
    std::string name;
    switch (row) {
    case 1:
        v = r.SummaryValue(TSummaryValue::modalPeriod);
        return cell.Number(v, v, GetIndString(kTimeUnitTitles, 1));
    case 2:
        return cell.Length(r.SummaryValue(TSummaryValue::waveHeight));
    case 3:
        return cell.Set(r.SpectrumTypeName(), r.SpectrumType(), r.SpectrumType());
    case 4:
        return cell.Angle(r.SummaryValue(TSummaryValue::heading));
    case 5:
        return cell.Speed(r.SummaryValue(TSummaryValue::speed));
    case 6:
        if (r.Displacement(&v)) {
            cell.Volume(v);
        }
        return;
    case 7:
        if (r.Trim(&v)) {
            cell.Angle(v);
        }
        return;
    case 8:
    case 9:
    case 10: {
        const TMethodName method = row == 8   ? TMethodName::transom
                                   : row == 9 ? TMethodName::waveForce
                                              : TMethodName::addedResistance;
        if (r.MethodName(method, &name)) {
            cell.Label(name);
        }
        return;
    }
    case 11:
    case 12:
    case 13:
    case kFirstRelativeRow:
    case kFirstRelativeRow + 1:
    case kFirstRelativeRow + 2: {
        double xyz[3] = {0.0, 0.0, 0.0};
        if (row <= 13) {
            r.RemoteLocation(xyz);
            return cell.Length(xyz[row - 11]);
        }
        r.RemoteFromCentreOfGravity(xyz);
        return cell.Length(xyz[row - kFirstRelativeRow]);
    }
    case 14:
    case 15:
        if (r.Gyradius(row == 14 ? 5 : 4, &v)) {
            cell.Length(v);
        }
        return;
    case 18:
        v = r.SummaryValue(TSummaryValue::meanAddedResistance);
        return cell.Force(v, v);
    default:
        return;
    }
}

void SummaryCell(TResultsReader& r, int column, int row, const Cell& cell) {
    const TResultsState state = r.State();
    const int fixed = FixedSummaryRows(state);
    if (row > fixed) {
        // The notes: the share of the sea without a response, the spectra still rising at the
        // upper frequency limit.
        const std::vector<TNoteRow> notes = SummaryNotes(r, state.remoteCalculated != 0);
        const std::size_t index = static_cast<std::size_t>(row - fixed - 1);
        if (index >= notes.size() || (column != kItem && column != kValue)) {
            return cell.Label("");
        }
        const TNoteRow& note = notes[index];
        if (column == kItem) {
            return cell.Label(note.row > 0 ? GetIndString(kSummaryRowTitles, note.row) : "");
        }
        return cell.Label(note.text);
    }
    if (row < 1 || column < kItem || column > kSummaryColumns) {
        return cell.Label("");
    }
    if (column == kItem) {
        return cell.Label(GetIndString(kSummaryRowTitles, row));
    }
    const TSpectrumRow* spectrum = nullptr;
    for (const TSpectrumRow& s : kSpectrumRows) {
        if (s.row == row) {
            spectrum = &s;
        }
    }
    if ((spectrum != nullptr) == (column == kValue)) {
        return cell.Label(""); // a statistic has no single value, a setting no statistics
    }
    if (spectrum != nullptr) {
        return SpectrumStatistic(r, *spectrum, column, cell);
    }
    SummaryValueCell(r, row, cell);
}

// Section and wave of a row of kinds 6 and 9; false beyond the analysis.
bool SectionRow(TResultsReader& r, const TResultsState& state, int row, int* section, int* wave) {
    int waves = 0;
    int sections = 0;
    if (!r.NumWaves(&waves) || !r.NumSections(&sections)) {
        return false;
    }
    switch (state.sectionMode) {
    case 0:
        *section = state.chosenSection;
        *wave = row - 1;
        break;
    case 1:
        *section = row - 1;
        *wave = state.chosenWave;
        break;
    case 2:
        if (waves <= 0) {
            return false;
        }
        *section = (row - 1) / waves;
        *wave = (row - 1) % waves;
        break;
    default:
        return false;
    }
    return *section >= 0 && *section < sections && *wave >= 0 && *wave < waves;
}

} // namespace

bool ResultKindCalculated(std::int32_t kind, const TResultsState& state) {
    switch (kind) {
    case kRaoSheet:
    case kGlobalCoefficientsSheet:
    case kSectionalCoefficientsSheet:
        return state.raosCalculated != 0;
    case kWaveLoadsSheet:
        return state.loadsCalculated != 0;
    case kSummarySheet:
    case kCgSpectraSheet:
        return state.seakeepingCalculated != 0;
    case kRemoteSpectraSheet:
    case kMsiSheet:
        return state.remoteCalculated != 0;
    default:
        return false;
    }
}

int ResultColumnCount(std::int32_t kind) {
    return kind == kSummarySheet ? kSummaryColumns : static_cast<int>(Headers(kind).size());
}

std::int32_t SummaryRowCount() {
    if (!ResultsReaderInstalled()) {
        return 0;
    }
    TResultsReader& reader = ResultsReader();
    const TResultsState state = reader.State();
    if (state.seakeepingCalculated == 0) {
        return 0;
    }
    const int notes =
        static_cast<int>(SummaryNotes(reader, state.remoteCalculated != 0).size());
    return FixedSummaryRows(state) + notes;
}

std::int32_t BuildResultHeaders(std::int32_t kind, std::int16_t column, std::string* title,
                                std::string* units) {
    if (kind == kSummarySheet) {
        *title = GetIndString(kSummaryColumnTitles, SummaryTitleItem(column));
        units->clear();
        return 0;
    }
    const std::vector<ColumnHeader>& headers = Headers(kind);
    if (column < 1 || column > static_cast<int>(headers.size())) {
        return 1;
    }
    const ColumnHeader& h = headers[std::size_t(column - 1)];
    std::string words;
    for (const auto& [list, item] : h.words) {
        words += (words.empty() ? "" : " ") + GetIndString(list, item);
    }
    *title = words + h.index;
    *units = UnitsLine(h);
    return h.curve;
}

std::int32_t FormatResultCell(std::int32_t kind, std::int16_t column, std::int32_t row,
                              std::string* text, double* displayValue, double* siValue,
                              CellZeros zeros, CellUnits units) {
    const bool strip = zeros == CellZeros::kStrip;
    *text = "-";
    *displayValue = 0.0;
    *siValue = 0.0;
    if (!ResultsReaderInstalled()) {
        return 1; // no analysis attached: the Summary's titles too are dashes
    }
    TResultsReader& reader = ResultsReader();
    if (kind == kSummarySheet) {
        Cell summary{text, displayValue, siValue, strip, units == CellUnits::kNamed};
        SummaryCell(reader, column, row, summary);
        return 1;
    }
    if (Headers(kind).empty()) {
        return 1;
    }
    const TResultsState state = reader.State();
    if (!ResultKindCalculated(kind, state) || column < 1 || column > ResultColumnCount(kind)) {
        return 1;
    }
    const Cell cell{text, displayValue, siValue, strip};
    if (kind == kSectionalCoefficientsSheet || kind == kWaveLoadsSheet) {
        int section = 0;
        int wave = 0;
        if (!SectionRow(reader, state, row, &section, &wave)) {
            return 1;
        }
        if (kind == kSectionalCoefficientsSheet) {
            const bool firstOfSection = state.sectionMode == 1 || wave == 0;
            SectionalCell(reader, column, section, wave, firstOfSection, cell);
        } else {
            LoadsCell(reader, column, section, wave, cell);
        }
        return 1;
    }
    int waves = 0;
    const int wave = row - 1;
    if (!reader.NumWaves(&waves) || wave < 0 || wave >= waves) {
        return 1;
    }
    switch (kind) {
    case kRaoSheet:
        RaoCell(reader, column, wave, cell);
        break;
    case kCgSpectraSheet:
    case kRemoteSpectraSheet:
        SpectraCell(reader, kind, column, wave, cell);
        break;
    case kGlobalCoefficientsSheet:
        GlobalCell(reader, column, wave, cell);
        break;
    case kMsiSheet:
        MsiCell(reader, column, wave, cell);
        break;
    default:
        break;
    }
    return 1;
}
