// The diagnostic reports on a box hull of three sections: the settings lines of a known engine
// state, the mapped sections against the Lewis form of a box, and the wave table against the
// deep-water dispersion relation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "document/ondrel_document.h"
#include "tests/engine/hull_fixtures.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGravity = 9.80665; // standard gravity
constexpr double kKnot = 1852.0 / 3600.0; // m/s, one nautical mile an hour
constexpr double kL = 60.0, kB = 12.0, kT = 4.0, kD = 8.0, kKG = 3.0;

// The report's lines; fails when a line does not end with "\r\n".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "unterminated line: " << text.substr(at);
            break;
        }
        lines.push_back(text.substr(at, end - at));
        EXPECT_EQ(lines.back().find('\n'), std::string::npos) << lines.back();
        at = end + 2;
    }
    return lines;
}

// The tab-separated numbers of a line.
std::vector<double> Numbers(const std::string& line) {
    std::vector<double> values;
    const char* p = line.c_str();
    while (*p != '\0') {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p) {
            ++p;
            continue;
        }
        values.push_back(v);
        p = end;
    }
    return values;
}

class DiagnosticReportsTest : public testing::Test {
protected:
    // A box hull in a document's engine, G at kKG above the keel, head seas at 10 knots.
    void SetUp() override { ASSERT_TRUE(Feed(BoxHull(kL, kB, kT, kD, 3))); }
    bool Feed(const THullOffsets& hull) {
        TAnalysisEngine& engine = document.Engine();
        return FeedHull(engine, hull) && FeedShipFromHull(engine, kKG) &&
               engine.SetGyradius(5, 5, 0.25 * kL) && engine.SetShipSpeed(10.0 * kKnot) &&
               engine.SetWaveHeading(kPi) && engine.SetWaterDepth(200.0) &&
               engine.SetWaterDensity(1025.0);
    }
    TOndrelDocument document;
};

TEST_F(DiagnosticReportsTest, SettingsReportShowsTheEngineStateLineByLine) {
    struct Case {
        const char* name;
        int nonLinearChoice;
        std::vector<std::string> methodLines;
    };
    const Case kCases[] = {
        {"linear", 0, {"Non-linear method: Linear"}},
        {"non-linear hydrostatic",
         1,
         {"Non-linear method: Non-linear, hydrostatic", "No. wave snapshots: 0"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TAnalysisEngine& engine = document.Engine();
        ASSERT_TRUE(engine.SetNonLinearChoice(c.nonLinearChoice));
        ASSERT_EQ(engine.CalculateMappedSections(), 1); // the hydrostatics of the working hull
        std::vector<std::string> expected = {"Box test", "Transom method: No transom terms"};
        expected.insert(expected.end(), c.methodLines.begin(), c.methodLines.end());
        const std::vector<std::string> rest = {
            "Wave force method: Salvesen et al. approximation", "Added resistance method: Salvesen",
            "Loads method: No loads calculations", "Waterline method: Level waterline",
            "Speed [kts]: 10.000000; Wave direction [rad]: 3.141593",
            "Water depth [m]: 200.000000; Water density [kg/m^3]: 1025.000000",
            "Trim angle [rad]: 0.000000; Draught [m]: 4.000000",
            "Volume [m^3]: 2880.000000; Pitch gyrad [m]: 15.000000",
            // LCG at the hull's LCB, L/2 from section 0; G 3 m above the keel, a depth of -3
            "Centre of gravity [m]: 30.000000,0.000000,-3.000000", ""};
        expected.insert(expected.end(), rest.begin(), rest.end());
        EXPECT_EQ(Lines(document.EngineSettingsReport("Box test")), expected);
    }
}

// The Lewis form of a section of half-breadth b, draft t and area coefficient sigma, from the
// classical closed form: the mapped point at theta (0 keel, pi/2 waterline) as (y, depth).
struct TLewisForm {
    double m, a1, a3;
    TLewisForm(double b, double t, double sigma) {
        const double h = b / t;
        const double f = (h - 1.0) / (h + 1.0);
        const double c1 = 3.0 + 4.0 * sigma / kPi + (1.0 - 4.0 * sigma / kPi) * f * f;
        a3 = (-c1 + 3.0 + std::sqrt(9.0 - 2.0 * c1)) / c1;
        a1 = (1.0 + a3) * f;
        m = b / (1.0 + a1 + a3);
    }
    double Y(double theta) const {
        return m * ((1.0 + a1) * std::sin(theta) - a3 * std::sin(3.0 * theta));
    }
    double Depth(double theta) const {
        return m * ((1.0 - a1) * std::cos(theta) + a3 * std::cos(3.0 * theta));
    }
};

TEST_F(DiagnosticReportsTest, MappedSectionsPairEachOffsetWithTheReversedMappedPoint) {
    ASSERT_EQ(document.Engine().CalculateMappedSections(), 1);
    document.MappedSectionsReport();
    const std::vector<std::string> lines = Lines(document.DumpText());
    const std::vector<std::string> settings = Lines(document.EngineSettingsReport("project title"));
    ASSERT_EQ(lines.size(), settings.size() + 2 + 3 * 4);
    EXPECT_TRUE(std::equal(settings.begin(), settings.end(), lines.begin()));
    std::size_t at = settings.size();
    EXPECT_EQ(lines[at++], "Num sections: 3; Spacing [m]: 30.000000");
    EXPECT_EQ(lines[at++], "\t    orig_y\t    orig_z\t     map_y\t     map_z\t");

    const TLewisForm lewis(kB / 2.0, kT, 1.0);
    // Offsets from the deck edge down to the keel; both heights are above the waterline.
    const double offsets[3][2] = {{kB / 2.0, kD - kT}, {kB / 2.0, -kT}, {0.0, -kT}};
    const double sides[3] = {1.0, 1.0, -1.0}; // -1 beyond half the section count
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(lines[at++], "Section " + std::to_string(b) + ", 3 points:");
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(c);
            const double theta = (2 - c) / 2.0 * kPi / 2.0; // mapped point 2 - c of 3
            const std::vector<double> row = Numbers(lines[at++]);
            ASSERT_EQ(row.size(), 4u);
            EXPECT_NEAR(row[0], sides[b] * offsets[c][0], 5e-5);
            EXPECT_NEAR(row[1], offsets[c][1], 5e-5);
            EXPECT_NEAR(row[2], sides[b] * lewis.Y(theta), 1e-4);
            EXPECT_NEAR(row[3], -lewis.Depth(theta), 1e-4);
        }
    }
    // The ends of the mapped contour: the waterline at the half-breadth, the keel at the draft.
    EXPECT_NEAR(lewis.Y(kPi / 2.0), kB / 2.0, 1e-12);
    EXPECT_NEAR(lewis.Depth(0.0), kT, 1e-12);
}

TEST_F(DiagnosticReportsTest, ADrySectionIsNotInTheWater) {
    THullOffsets hull = BoxHull(kL, kB, kT, kD, 3);
    hull.sections[1] = {{kB / 2.0, kD}, {kB / 2.0, kT + 1.0}, {0.0, kT + 1.0}}; // keel above
    ASSERT_TRUE(Feed(hull));
    document.Engine().CalculateMappedSections();
    document.MappedSectionsReport();
    const std::vector<std::string> lines = Lines(document.DumpText());
    const std::size_t settings = Lines(document.EngineSettingsReport("project title")).size();
    ASSERT_EQ(lines.size(), settings + 2 + 4 + 1 + 4);
    EXPECT_EQ(lines[settings + 2], "Section 0, 3 points:");
    EXPECT_EQ(lines[settings + 6], "Section   1 is not in the water.");
    EXPECT_EQ(lines[settings + 7], "Section 2, 3 points:");
}

// A bow of no breadth from the waterline to the keel: wet, of zero area, not mapped.
TEST_F(DiagnosticReportsTest, AStemLineIsASectionOfZeroArea) {
    THullOffsets hull = BoxHull(kL, kB, kT, kD, 3);
    hull.sections[0] = {{0.0, kT}, {0.0, 0.0}};
    ASSERT_TRUE(Feed(hull));
    document.Engine().CalculateMappedSections();
    document.MappedSectionsReport();
    const std::vector<std::string> lines = Lines(document.DumpText());
    const std::size_t settings = Lines(document.EngineSettingsReport("project title")).size();
    ASSERT_EQ(lines.size(), settings + 2 + 1 + 4 + 4);
    EXPECT_EQ(lines[settings + 2], "Section   0 has zero area.");
    EXPECT_EQ(lines[settings + 3], "Section 1, 3 points:");
}

TEST_F(DiagnosticReportsTest, WaveTableHoldsElevenColumnsPerWave) {
    TAnalysisEngine& engine = document.Engine();
    const double omegas[] = {0.2, 1.0};
    const double amplitude = 0.5;
    ASSERT_TRUE(engine.SetNumWaves(2));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(engine.SetWaveFrequency(i, omegas[i]));
        ASSERT_TRUE(engine.SetWaveAmplitude(i, amplitude));
    }
    ASSERT_TRUE(engine.EnsureWaveTable());
    ASSERT_TRUE(engine.CalculateRAOs());
    document.WaveTableReport();
    const std::vector<std::string> lines = Lines(document.DumpText());
    const std::size_t settings = Lines(document.EngineSettingsReport("project title")).size();
    ASSERT_EQ(lines.size(), settings + 3 + 2);
    EXPECT_EQ(lines[settings], "Num waves: 2");
    EXPECT_EQ(lines[settings + 1], "   freq\t    w_0\t    w_e\t      k\t  slope\t length\t z3 RAO\t"
                                   " z3 faz\t z5 RAO\t z5 faz\t   Ares");
    EXPECT_EQ(lines[settings + 2], "   [Hz]\t[rad/s]\t[rad/s]\t       \t  [m/m]\t    [m]\t       \t"
                                   "  [deg]\t       \t  [deg]\t    [N]");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(omegas[i]);
        const std::vector<double> row = Numbers(lines[settings + 3 + i]);
        ASSERT_EQ(row.size(), 11u);
        const double omega = omegas[i];
        const double k = omega * omega / kGravity; // deep water
        EXPECT_NEAR(row[0], omega / (2.0 * kPi), 5e-4);
        EXPECT_NEAR(row[1], omega, 5e-4);
        EXPECT_NEAR(row[2], omega + k * 5.144, 5e-4); // head seas: omega + k U
        EXPECT_NEAR(row[3], k, 5e-4);
        EXPECT_NEAR(row[4], k * amplitude, 5e-4);
        EXPECT_NEAR(row[5], 2.0 * kPi / k, 5e-4);
    }
    // In waves 26 times the hull's length the hull follows the surface: heave per unit
    // amplitude and pitch per unit slope near 1, in phase, and no added resistance.
    const std::vector<double> longWave = Numbers(lines[settings + 3]);
    EXPECT_NEAR(longWave[6], 1.0, 0.05);
    EXPECT_NEAR(longWave[7], 0.0, 5.0);
    EXPECT_NEAR(longWave[8], 1.0, 0.1);
    EXPECT_LT(std::fabs(longWave[10]), 0.05 * 1025.0 * kGravity * amplitude * amplitude * kB);
}

} // namespace
