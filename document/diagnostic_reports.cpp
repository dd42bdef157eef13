// The document's diagnostic reports of the engine's state: settings, mapped sections and the
// wave table, as text into DumpText. Every line ends with "\r\n".
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "document/ondrel_document.h"
#include "foundation/string_utils.h"
#include "framework/debug_trace.h"

namespace {

// About 0.5144 m/s; a speed is divided by it to give knots, so 5.144 m/s prints as 10.
constexpr double kMetresPerSecondPerKnot = 1852.0 / 3600.0; // the international knot
constexpr double kTwoPi = 6.2831853072;
constexpr double kDegreesPerRadian = 57.29577951289617;
constexpr int kLinearCode = 0; // GetNonLinearChoice of the linear method

// The deepest section draft of the working hull: 0 until the hydrostatics ran.
double WorkingDraught(const TAnalysisEngine& engine) {
    double draught = 0.0;
    for (const THydroSection& section : engine.WorkingHull().sections) {
        draught = std::max(draught, section.draft);
    }
    return draught;
}

// A stem or stern line: its keel below the waterline, no breadth there.
bool IsWetLine(const THydroSection& section) {
    // The smaller of the stated count and the stored points keeps the index below inside offsets,
    // and a section without points answers false before offsets is read. The last point is the one
    // taken as the keel.
    const int m = std::min(section.pointCount, static_cast<int>(section.offsets.size()));
    return m > 0 && section.offsets[static_cast<std::size_t>(m - 1)].z < 0.0 &&
           section.area == 0.0;
}

} // namespace

// Builds the block that opens both reports and returns it, leaving dumpText to the caller. It only
// asks the engine for values, so it can run at any stage of the calculation; what is not yet
// calculated prints as the engine holds it.
std::string TOndrelDocument::EngineSettingsReport(const std::string& title) {
    std::string text;
    AppendFormat(&text, "%s\r\n", title.c_str());

    std::string name;
    engine.GetTransomMethodName(&name);
    AppendFormat(&text, "Transom method: %s\r\n", name.c_str());
    // Emptied before each getter, so that a method's line can't show the name of the line before
    // it.
    name.clear();
    engine.GetNonLinearMethodName(&name);
    AppendFormat(&text, "Non-linear method: %s\r\n", name.c_str());
    int nonLinearCode = kLinearCode;
    engine.GetNonLinearChoice(&nonLinearCode);
    // The number of snapshots has a line only when a non-linear method is chosen; the linear one
    // leaves it out.
    if (nonLinearCode != kLinearCode) {
        int snapshots = 0;
        engine.GetWavePositions(&snapshots);
        AppendFormat(&text, "No. wave snapshots: %d\r\n", snapshots);
    }
    name.clear();
    engine.GetWaveForceMethodName(&name);
    AppendFormat(&text, "Wave force method: %s\r\n", name.c_str());
    name.clear();
    engine.GetAddedResistanceMethodName(&name);
    AppendFormat(&text, "Added resistance method: %s\r\n", name.c_str());
    name.clear();
    engine.GetLoadsMethodName(&name);
    AppendFormat(&text, "Loads method: %s\r\n", name.c_str());
    name.clear();
    engine.GetWaterlineMethodName(&name);
    AppendFormat(&text, "Waterline method: %s\r\n", name.c_str());

    double speed = 0.0, heading = 0.0, depth = 0.0, density = 0.0;
    engine.GetShipSpeed(&speed);
    engine.GetWaveHeading(&heading);
    engine.GetWaterDepth(&depth);
    engine.GetWaterDensity(&density);
    // Only the speed is converted; the heading stays in radians, unlike the phases in the wave
    // table, which are printed in degrees.
    AppendFormat(&text, "Speed [kts]: %f; Wave direction [rad]: %f\r\n",
                 speed / kMetresPerSecondPerKnot, heading);
    AppendFormat(&text, "Water depth [m]: %f; Water density [kg/m^3]: %f\r\n", depth, density);

    double trim = 0.0, volume = 0.0, pitchGyradius = 0.0;
    engine.GetVesselTrim(&trim);
    engine.GetVesselDisplacement(&volume);
    // Index 5 is pitch, as in the calls of GetMotionRAO, so 5, 5 is the diagonal pitch term.
    engine.GetGyradius(5, 5, &pitchGyradius);
    AppendFormat(&text, "Trim angle [rad]: %f; Draught [m]: %f\r\n", trim, WorkingDraught(engine));
    AppendFormat(&text, "Volume [m^3]: %f; Pitch gyrad [m]: %f\r\n", volume, pitchGyradius);

    double x = 0.0, y = 0.0, z = 0.0;
    engine.GetCentreOfGravity(&x, &y, &z);
    // The second line end leaves an empty line between the settings and the body of the report.
    AppendFormat(&text, "Centre of gravity [m]: %f,%f,%f\r\n\r\n", x, y, z);
    return text;
}

void TOndrelDocument::MappedSectionsReport() {
    // An assignment, not an append: each report replaces the one before it in dumpText.
    dumpText = EngineSettingsReport(engine.InputOptions().title);
    int n = 0;
    double spacing = 0.0;
    engine.GetNumSections(&n);
    engine.GetSectionSpacing(&spacing);
    AppendFormat(&dumpText, "Num sections: %d; Spacing [m]: %f\r\n", n, spacing);
    AppendFormat(&dumpText, "\t%10.10s\t%10.10s\t%10.10s\t%10.10s\t\r\n", "orig_y", "orig_z",
                 "map_y", "map_z");
    double side = 1.0;
    for (int b = 0; b < n; ++b) {
        // Sections after the middle one are printed with y negated, so that the two halves of the
        // hull fall on opposite sides when plotted. With n = 21, sections 0 to 10 keep their sign
        // and 11 to 20 are mirrored.
        if (b > n / 2) {
            side = -1.0;
        }
        const std::vector<THydroSection>& sections = engine.WorkingHull().sections;
        // An unmapped section gets one line with the reason in place of its points. The index is
        // checked against the size before sections is read, so a section without a working entry
        // is reported as not in the water.
        if (!engine.IsSectionMapped(b)) {
            const bool line = engine.IsSectionWet(b) && b < static_cast<int>(sections.size()) &&
                              IsWetLine(sections[static_cast<std::size_t>(b)]);
            AppendFormat(&dumpText,
                         line ? "Section %3d has zero area.\r\n"
                              : "Section %3d is not in the water.\r\n",
                         b);
            continue;
        }
        // the mapped contour's points are those of the working section
        const int m = sections[static_cast<std::size_t>(b)].pointCount;
        AppendFormat(&dumpText, "Section %d, %d points:\r\n", b, m);
        for (int c = 0; c < m; ++c) {
            double y = 0.0, z = 0.0, mappedY = 0.0, mappedZ = 0.0;
            engine.GetOffset(b, c, &y, &z);
            // The mapped points run the opposite way round the contour: with m = 5, offset 0 is
            // paired with mapped point 4 and offset 4 with mapped point 0. Mapped z also has the
            // opposite sign, hence the minus in the print below.
            engine.GetMappedPoint(b, m - 1 - c, &mappedY, &mappedZ);
            AppendFormat(&dumpText, "\t%10.4f\t%10.4f\t%10.4f\t%10.4f\t\r\n", side * y, z,
                         side * mappedY, -mappedZ);
        }
    }
    DebugTraceLine(dumpText);
}

void TOndrelDocument::WaveTableReport() {
    dumpText = EngineSettingsReport(engine.InputOptions().title);
    int n = 0;
    engine.GetNumWaves(&n);
    AppendFormat(&dumpText, "Num waves: %d\r\n", n);
    // The headings are cut and padded to seven characters, the width of the numbers below, so the
    // eleven columns line up; a change to one format needs the same change in the other.
    const char* const kLine =
        "%7.7s\t%7.7s\t%7.7s\t%7.7s\t%7.7s\t%7.7s\t%7.7s\t%7.7s\t%7.7s\t%7.7s\t%7.7s\r\n";
    AppendFormat(&dumpText, kLine, "freq", "w_0", "w_e", "k", "slope", "length", "z3 RAO", "z3 faz",
                 "z5 RAO", "z5 faz", "Ares");
    AppendFormat(&dumpText, kLine, "[Hz]", "[rad/s]", "[rad/s]", "", "[m/m]", "[m]", "", "[deg]",
                 "", "[deg]", "[N]");
    for (int i = 0; i < n; ++i) {
        double omega = 0.0, omegaE = 0.0, k = 0.0, slope = 0.0, length = 0.0;
        double heave = 0.0, heavePhase = 0.0, pitch = 0.0, pitchPhase = 0.0, resistance = 0.0;
        engine.GetWaveFrequency(i, &omega);
        engine.GetEncounterFrequency(i, &omegaE);
        engine.GetWaveNumber(i, &k);
        engine.GetWaveSlope(i, &slope);
        engine.GetWaveLength(i, &length);
        // Motion 3 is heave and 5 is pitch, printed under z3 and z5.
        engine.GetMotionRAO(3, i, &heave, &heavePhase);
        engine.GetMotionRAO(5, i, &pitch, &pitchPhase);
        engine.GetAddedResistance(i, &resistance);
        // The first column is omega over two pi: 6.283 rad/s prints as 1.000 Hz. Phases turn from
        // radians to degrees, 1.5708 becoming 90.0, and have one decimal where the ratios have
        // three.
        AppendFormat(
            &dumpText,
            "%7.3f\t%7.3f\t%7.3f\t%7.3f\t%7.3f\t%7.3f\t%7.3f\t%7.1f\t%7.3f\t%7.1f\t%7.1f\r\n",
            omega / kTwoPi, omega, omegaE, k, slope, length, heave, heavePhase * kDegreesPerRadian,
            pitch, pitchPhase * kDegreesPerRadian, resistance);
    }
    DebugTraceLine(dumpText);
}
