// The input operations of TAnalysisEngine: every range check with the status it answers,
// nothing stored on a refusal, the flags they clear, and the options as codes and names.
#include "engine/analysis_engine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "engine/engine_status.h"
#include "engine/engine_texts.h"
#include "tests/engine/hull_fixtures.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every input record as text, to tell whether an operation stored anything.
std::string Snapshot(const TAnalysisEngine& engine) {
    std::string text;
    const auto add = [&text](double v) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g ", v);
        text += buffer;
    };
    const TWaveEnvironment& e = engine.WaveEnvironment();
    for (double v : {e.density, e.depth, e.speed, e.heading, double(e.numWaves)}) {
        add(v);
    }
    for (const TWaveRecord& w : e.waves) {
        add(w.amplitude);
        add(w.circularFrequency);
    }
    const THullRecord& h = engine.InputHull();
    for (double v : {double(h.sectionCount), h.spacing, h.waterlineDatum, h.firstSectionPosition}) {
        add(v);
    }
    for (const THydroSection& s : h.sections) {
        add(s.pointCount);
        add(s.massPerLength);
        for (const TOffsetPoint& p : s.offsets) {
            add(p.y);
            add(p.z);
        }
    }
    for (const TSectionMap& m : h.maps) {
        add(m.numTerms);
    }
    const TUserOptions& o = engine.InputOptions();
    for (int v :
         {o.perSectionCount, o.transomTerms, o.nonLinearType, o.loadsFlag, o.addedResistanceVersion,
          o.waveForceVersion, o.balancedKelvin, o.unbalancedKelvin, o.mappingTerms}) {
        add(v);
    }
    for (double v : o.waterlineOffsets) {
        add(v);
    }
    const TShipParameters& s = engine.InputShip();
    for (double v : {s.displacedVolume, s.trimAngle, s.pitchGyradius, s.rollGyradius, s.lcbUsed,
                     s.lcbRequired, s.depthG, s.transverseG, s.rollDampingRatio}) {
        add(v);
    }
    return text;
}

// Two waves and two sections of three points.
void Prepare(TAnalysisEngine& engine) {
    ASSERT_TRUE(engine.SetNumWaves(2));
    ASSERT_TRUE(FeedHull(engine, BoxHull(10.0, 4.0, 1.0, 2.0, 2)));
}

struct InputCase {
    const char* name;
    std::function<int(TAnalysisEngine&)> apply;
    int status; // 1: accepted
};

const InputCase kInputCases[] = {
    {"density 1.0", [](TAnalysisEngine& e) { return e.SetWaterDensity(1.0); }, 1},
    {"density 1035.0", [](TAnalysisEngine& e) { return e.SetWaterDensity(1035.0); }, 1},
    {"density 1035.5", [](TAnalysisEngine& e) { return e.SetWaterDensity(1035.5); }, 163},
    {"density 0.99", [](TAnalysisEngine& e) { return e.SetWaterDensity(0.99); }, 163},
    {"density NaN", [](TAnalysisEngine& e) { return e.SetWaterDensity(kNaN); }, 163},
    {"depth 0.0001", [](TAnalysisEngine& e) { return e.SetWaterDepth(0.0001); }, 1},
    {"depth 1e10", [](TAnalysisEngine& e) { return e.SetWaterDepth(1e10); }, 1},
    {"depth 0", [](TAnalysisEngine& e) { return e.SetWaterDepth(0.0); }, 164},
    {"depth 2e10", [](TAnalysisEngine& e) { return e.SetWaterDepth(2e10); }, 164},
    {"heading 0", [](TAnalysisEngine& e) { return e.SetWaveHeading(0.0); }, 1},
    {"heading 2 pi", [](TAnalysisEngine& e) { return e.SetWaveHeading(6.2831853072); }, 1},
    {"heading -0.01", [](TAnalysisEngine& e) { return e.SetWaveHeading(-0.01); }, 189},
    {"heading 6.3", [](TAnalysisEngine& e) { return e.SetWaveHeading(6.3); }, 189},
    {"speed 50", [](TAnalysisEngine& e) { return e.SetShipSpeed(50.0); }, 1},
    {"speed -0.1", [](TAnalysisEngine& e) { return e.SetShipSpeed(-0.1); }, 183},
    {"speed 50.1", [](TAnalysisEngine& e) { return e.SetShipSpeed(50.1); }, 183},
    {"zero waves", [](TAnalysisEngine& e) { return e.SetNumWaves(0); }, 175},
    {"101 waves", [](TAnalysisEngine& e) { return e.SetNumWaves(101); }, 175},
    {"frequency 0.02", [](TAnalysisEngine& e) { return e.SetWaveFrequency(1, 0.02); }, 1},
    {"frequency 30", [](TAnalysisEngine& e) { return e.SetWaveFrequency(1, 30.0); }, 1},
    {"frequency 0.019", [](TAnalysisEngine& e) { return e.SetWaveFrequency(1, 0.019); }, 188},
    {"frequency 30.5", [](TAnalysisEngine& e) { return e.SetWaveFrequency(1, 30.5); }, 188},
    {"frequency of wave 2", [](TAnalysisEngine& e) { return e.SetWaveFrequency(2, 1.0); }, 142},
    {"frequency of wave -1", [](TAnalysisEngine& e) { return e.SetWaveFrequency(-1, 1.0); }, 142},
    {"amplitude 0.0001", [](TAnalysisEngine& e) { return e.SetWaveAmplitude(0, 0.0001); }, 1},
    {"amplitude 10", [](TAnalysisEngine& e) { return e.SetWaveAmplitude(0, 10.0); }, 1},
    {"amplitude 0", [](TAnalysisEngine& e) { return e.SetWaveAmplitude(0, 0.0); }, 187},
    {"amplitude 10.5", [](TAnalysisEngine& e) { return e.SetWaveAmplitude(0, 10.5); }, 187},
    {"amplitude of wave 2", [](TAnalysisEngine& e) { return e.SetWaveAmplitude(2, 1.0); }, 142},
    {"1 section checked", [](TAnalysisEngine& e) { return e.SetNumSections(1, 1); }, 173},
    {"251 sections checked", [](TAnalysisEngine& e) { return e.SetNumSections(251, 1); }, 173},
    {"250 sections checked", [](TAnalysisEngine& e) { return e.SetNumSections(250, 1); }, 1},
    {"0 sections unchecked", [](TAnalysisEngine& e) { return e.SetNumSections(0, 0); }, 1},
    {"-1 sections unchecked", [](TAnalysisEngine& e) { return e.SetNumSections(-1, 0); }, 173},
    {"251 sections unchecked", [](TAnalysisEngine& e) { return e.SetNumSections(251, 0); }, 173},
    {"section terms 124", [](TAnalysisEngine& e) { return e.SetSectionMappingTerms(1, 124); }, 1},
    {"section terms 125", [](TAnalysisEngine& e) { return e.SetSectionMappingTerms(1, 125); }, 172},
    {"terms of section 2", [](TAnalysisEngine& e) { return e.SetSectionMappingTerms(2, 3); }, 138},
    {"mapping terms 125", [](TAnalysisEngine& e) { return e.SetMappingTerms(125); }, 172},
    {"trim 10 degrees", [](TAnalysisEngine& e) { return e.SetTrimAngle(-0.1745329252); }, 1},
    {"trim 0.18", [](TAnalysisEngine& e) { return e.SetTrimAngle(0.18); }, 184},
    {"datum -50", [](TAnalysisEngine& e) { return e.SetWaterlineDatum(-50.0); }, 1},
    {"datum 50.1", [](TAnalysisEngine& e) { return e.SetWaterlineDatum(50.1); }, 190},
    {"spacing 100", [](TAnalysisEngine& e) { return e.SetSectionSpacing(100.0); }, 1},
    {"spacing 0", [](TAnalysisEngine& e) { return e.SetSectionSpacing(0.0); }, 180},
    {"spacing 100.5", [](TAnalysisEngine& e) { return e.SetSectionSpacing(100.5); }, 180},
    {"2 offsets checked", [](TAnalysisEngine& e) { return e.SetNumOffsets(0, 2, 1); }, 1},
    {"100 offsets checked", [](TAnalysisEngine& e) { return e.SetNumOffsets(0, 100, 1); }, 1},
    {"1 offset checked", [](TAnalysisEngine& e) { return e.SetNumOffsets(0, 1, 1); }, 171},
    {"101 offsets checked", [](TAnalysisEngine& e) { return e.SetNumOffsets(0, 101, 1); }, 171},
    {"-1 offsets unchecked", [](TAnalysisEngine& e) { return e.SetNumOffsets(0, -1, 0); }, 171},
    {"offsets of section 2", [](TAnalysisEngine& e) { return e.SetNumOffsets(2, 3, 1); }, 138},
    {"offset y 100.7", [](TAnalysisEngine& e) { return e.SetOffset(0, 1, 100.7, 0.0); }, 1},
    {"offset y -0.5", [](TAnalysisEngine& e) { return e.SetOffset(0, 1, -0.5, 0.0); }, 1},
    {"offset y 101", [](TAnalysisEngine& e) { return e.SetOffset(0, 1, 101.0, 0.0); }, 191},
    {"offset y -1", [](TAnalysisEngine& e) { return e.SetOffset(0, 1, -1.0, 0.0); }, 191},
    {"offset y NaN", [](TAnalysisEngine& e) { return e.SetOffset(0, 1, kNaN, 0.0); }, 191},
    {"offset z 50.9", [](TAnalysisEngine& e) { return e.SetOffset(0, 1, 1.0, 50.9); }, 1},
    {"offset z -51", [](TAnalysisEngine& e) { return e.SetOffset(0, 1, 1.0, -51.0); }, 192},
    {"offset z infinite",
     [](TAnalysisEngine& e) {
         return e.SetOffset(0, 1, 1.0, std::numeric_limits<double>::infinity());
     },
     192},
    {"offset point 3", [](TAnalysisEngine& e) { return e.SetOffset(0, 3, 1.0, 0.0); }, 137},
    {"offset of section 2", [](TAnalysisEngine& e) { return e.SetOffset(2, 0, 1.0, 0.0); }, 138},
    {"add offset y 101", [](TAnalysisEngine& e) { return e.AddOffset(0, 101.0, 0.0); }, 191},
    {"add offset z 60", [](TAnalysisEngine& e) { return e.AddOffset(0, 1.0, 60.0); }, 192},
    {"add offset to section 2", [](TAnalysisEngine& e) { return e.AddOffset(2, 1.0, 0.0); }, 138},
    {"mass 1e7", [](TAnalysisEngine& e) { return e.SetSectionMass(0, 1e7); }, 1},
    {"mass -1", [](TAnalysisEngine& e) { return e.SetSectionMass(0, -1.0); }, 169},
    {"mass 1.1e7", [](TAnalysisEngine& e) { return e.SetSectionMass(0, 1.1e7); }, 169},
    {"mass of section 2", [](TAnalysisEngine& e) { return e.SetSectionMass(2, 1.0); }, 138},
    {"waterline offset 10", [](TAnalysisEngine& e) { return e.SetWaterlineOffset(1, 10.0); }, 1},
    {"waterline offset 10.5", [](TAnalysisEngine& e) { return e.SetWaterlineOffset(1, 10.5); },
     165},
    {"waterline offset -1 section",
     [](TAnalysisEngine& e) { return e.SetWaterlineOffset(-1, 0.0); }, 138},
    {"gyradius (5, 5)", [](TAnalysisEngine& e) { return e.SetGyradius(5, 5, 25.0); }, 1},
    {"gyradius (3, 3)", [](TAnalysisEngine& e) { return e.SetGyradius(3, 3, 25.0); }, 157},
    {"gyradius (4, 4) NaN", [](TAnalysisEngine& e) { return e.SetGyradius(4, 4, kNaN); }, 200},
    {"gyradius (5, 5) infinite", [](TAnalysisEngine& e) { return e.SetGyradius(5, 5, kInf); }, 200},
    {"gyradius (3, 3) NaN", [](TAnalysisEngine& e) { return e.SetGyradius(3, 3, kNaN); }, 157},
    {"first position NaN", [](TAnalysisEngine& e) { return e.SetFirstSectionPosition(kNaN); }, 200},
    {"centre of gravity x NaN",
     [](TAnalysisEngine& e) { return e.SetShipCentreOfGravity(kNaN, 0.0, 1.0); }, 200},
    {"centre of gravity z infinite",
     [](TAnalysisEngine& e) { return e.SetShipCentreOfGravity(5.0, 0.0, -kInf); }, 200},
    {"centre of gravity",
     [](TAnalysisEngine& e) { return e.SetShipCentreOfGravity(5.0, 0.1, 1.0); }, 1},
    {"roll damping 0.2", [](TAnalysisEngine& e) { return e.SetRollDampingRatio(0.2); }, 1},
    {"roll damping NaN", [](TAnalysisEngine& e) { return e.SetRollDampingRatio(kNaN); }, 200},
    {"first position 1e6", [](TAnalysisEngine& e) { return e.SetFirstSectionPosition(1e6); }, 1},
    {"first position 1e308", [](TAnalysisEngine& e) { return e.SetFirstSectionPosition(1e308); },
     200},
    {"centre of gravity x -1e308",
     [](TAnalysisEngine& e) { return e.SetShipCentreOfGravity(-1e308, 0.0, -3.0); }, 200},
    {"gyradius (4, 4) 2e6", [](TAnalysisEngine& e) { return e.SetGyradius(4, 4, 2e6); }, 200},
    {"roll damping 1e300", [](TAnalysisEngine& e) { return e.SetRollDampingRatio(1e300); }, 200},
    {"volume -1", [](TAnalysisEngine& e) { return e.SetDisplacedVolume(-1.0); }, 1},
    {"volume 1e7", [](TAnalysisEngine& e) { return e.SetDisplacedVolume(1e7); }, 1},
    {"volume -1.5", [](TAnalysisEngine& e) { return e.SetDisplacedVolume(-1.5); }, 186},
    {"volume 2e7", [](TAnalysisEngine& e) { return e.SetDisplacedVolume(2e7); }, 186},
};

TEST(TAnalysisEngineInputs, RangeChecksAnswerTheirStatusAndStoreNothing) {
    for (const InputCase& c : kInputCases) {
        SCOPED_TRACE(c.name);
        TAnalysisEngine engine;
        Prepare(engine);
        engine.SetWaveHeading(1.0); // a status of 1 to see it change
        const std::string before = Snapshot(engine);
        const int result = c.apply(engine);
        if (c.status == 1) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(engine.GetEngineStatus(), kEngineOk);
            EXPECT_NE(Snapshot(engine), before);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(engine.GetEngineStatus(), c.status);
            EXPECT_EQ(Snapshot(engine), before);
        }
    }
}

TEST(TAnalysisEngineInputs, StoredValues) {
    TAnalysisEngine engine;
    Prepare(engine);
    ASSERT_EQ(engine.SetOffset(0, 1, 100.7, -0.5), 1);
    EXPECT_EQ(engine.InputHull().sections[0].offsets[1].y, 100.7); // checked truncated, kept whole
    ASSERT_EQ(engine.SetSectionMappingTerms(1, 1), 1);
    EXPECT_EQ(engine.InputHull().maps[1].numTerms, 3);
    ASSERT_EQ(engine.SetMappingTerms(-4), 1);
    int terms = 0;
    engine.GetMappingTerms(&terms);
    EXPECT_EQ(terms, 3);

    int n = 0;
    ASSERT_EQ(engine.SetNumWaves(100), 1);
    engine.GetNumWaves(&n);
    EXPECT_EQ(n, 100);
    EXPECT_EQ(engine.Results().size(), 100u);

    ASSERT_EQ(engine.AddOffset(0, 1.5, -2.0), 1);
    int m = 0;
    engine.GetNumOffsets(0, &m);
    EXPECT_EQ(m, 4);
    EXPECT_EQ(engine.InputHull().sections[0].offsets[3].z, -2.0);

    double radius = -1.0;
    EXPECT_EQ(engine.GetInputGyradius(1, 1, &radius), 0);
    EXPECT_EQ(radius, -1.0);
    EXPECT_EQ(engine.GetEngineStatus(), kReadUnknownDof);
    engine.SetGyradius(4, 4, 3.5);
    ASSERT_EQ(engine.GetInputGyradius(4, 4, &radius), 1);
    EXPECT_EQ(radius, 3.5);

    engine.SetShipCentreOfGravity(12.0, 0.5, -3.0);
    EXPECT_EQ(engine.InputShip().lcbUsed, 12.0);
    EXPECT_EQ(engine.InputShip().lcbRequired, 12.0);
    engine.SetHydrostaticsFlags(1, 2, 3);
    EXPECT_EQ(engine.InputShip().lcbLcfFromHull, 1);
    EXPECT_EQ(engine.InputShip().furtherFlag1, 3);
    EXPECT_EQ(engine.InputShip().furtherFlag2, 2);
}

// Positions far beyond any ship would give infinite centres measured from the first section.
TEST(TAnalysisEngineInputs, CentresFromTheFirstSectionAreFinite) {
    TAnalysisEngine engine;
    Prepare(engine);
    ASSERT_EQ(engine.SetFirstSectionPosition(50.0), 1);
    ASSERT_EQ(engine.SetShipCentreOfGravity(2.0, 0.0, -3.0), 1);
    EXPECT_EQ(engine.SetFirstSectionPosition(1e308), 0);
    EXPECT_EQ(engine.SetShipCentreOfGravity(-1e308, 0.0, -3.0), 0);
    EXPECT_EQ(engine.InputShip().lcbUsed, 2.0);
    double x = 0.0, y = 0.0, z = 0.0;
    ASSERT_EQ(engine.GetSectionPosition(0, &x), 1);
    EXPECT_EQ(x, 50.0);
    ASSERT_EQ(engine.GetCentreOfGravityFromFirstSection(&x, &y, &z), 1);
    EXPECT_TRUE(std::isfinite(x));
    ASSERT_EQ(engine.GetCentreOfBuoyancyFromFirstSection(&x, &y, &z), 1);
    EXPECT_TRUE(std::isfinite(x));
}

TEST(TAnalysisEngineInputs, OperationsThatLeaveTheStatus) {
    TAnalysisEngine engine;
    Prepare(engine);
    engine.SetWaterDensity(2000.0);
    EXPECT_EQ(engine.SetNumWaves(3), 1);
    EXPECT_EQ(engine.SetFirstSectionPosition(42.0), 1);
    EXPECT_EQ(engine.SetVolumeFromHull(1), 1);
    EXPECT_EQ(engine.GetEngineStatus(), kReadDensity);
}

// A query that answers is no operation of its own: the refusal before it stays the status.
TEST(TAnalysisEngineInputs, QueriesThatAnswerLeaveTheStatus) {
    TAnalysisEngine engine;
    Prepare(engine);
    ASSERT_EQ(engine.SetWaveFrequency(0, 1.0), 1);
    ASSERT_EQ(engine.SetWaveAmplitude(0, 1.0), 1);
    double v = 0.0, y = 0.0, z = 0.0;
    int n = 0;
    std::string text;
    const std::pair<const char*, std::function<int()>> kQueries[] = {
        {"density", [&] { return engine.GetWaterDensity(&v); }},
        {"depth", [&] { return engine.GetWaterDepth(&v); }},
        {"heading", [&] { return engine.GetWaveHeading(&v); }},
        {"speed", [&] { return engine.GetShipSpeed(&v); }},
        {"waves", [&] { return engine.GetNumWaves(&n); }},
        {"sections", [&] { return engine.GetNumSections(&n); }},
        {"offsets", [&] { return engine.GetNumOffsets(0, &n); }},
        {"mapping terms", [&] { return engine.GetMappingTerms(&n); }},
        {"datum", [&] { return engine.GetWaterlineDatum(&v); }},
        {"spacing", [&] { return engine.GetSectionSpacing(&v); }},
        {"roll damping", [&] { return engine.GetRollDampingRatio(&v); }},
        {"trim", [&] { return engine.GetVesselTrim(&v); }},
        {"input gyradius", [&] { return engine.GetInputGyradius(4, 4, &v); }},
        {"transom", [&] { return engine.GetTransomChoice(&n); }},
        {"kelvin", [&] { return engine.GetKelvinChoice(&n); }},
        {"transom name", [&] { return engine.GetTransomMethodName(&text); }},
        {"waterline name", [&] { return engine.GetWaterlineMethodName(&text); }},
        {"wave frequency", [&] { return engine.GetWaveFrequency(0, &v); }},
        {"wave amplitude", [&] { return engine.GetWaveAmplitude(0, &v); }},
        {"section position", [&] { return engine.GetSectionPosition(0, &v); }},
        {"gyradius", [&] { return engine.GetGyradius(4, 4, &v); }},
        {"displacement", [&] { return engine.GetVesselDisplacement(&v); }},
        {"centre of gravity", [&] { return engine.GetCentreOfGravity(&v, &y, &z); }},
        {"G from the first section",
         [&] { return engine.GetCentreOfGravityFromFirstSection(&v, &y, &z); }},
    };
    for (const auto& [name, query] : kQueries) {
        SCOPED_TRACE(name);
        ASSERT_EQ(engine.SetWaterDensity(0.0), 0);
        EXPECT_EQ(query(), 1);
        EXPECT_EQ(engine.GetEngineStatus(), kReadDensity);
    }
    // a query that refuses says why
    EXPECT_EQ(engine.GetWaveFrequency(7, &v), 0);
    EXPECT_EQ(engine.GetEngineStatus(), kReadBadWaveIndex);
}

TEST(TAnalysisEngineInputs, SectionCounts) {
    TAnalysisEngine engine;
    ASSERT_EQ(engine.SetNumSections(250, 1), 1);
    EXPECT_EQ(engine.AddSection(), 0);
    EXPECT_EQ(engine.GetEngineStatus(), kReadNumSections);
    int n = 0;
    engine.GetNumSections(&n);
    EXPECT_EQ(n, 250);
    EXPECT_EQ(engine.InputOptions().perSectionCount, 250);
    EXPECT_EQ(engine.InputOptions().waterlineOffsets.size(), 250u);

    // Resizing clears every section, map and waterline offset.
    Prepare(engine);
    engine.SetWaterlineOffset(0, 2.0);
    ASSERT_EQ(engine.SetNumSections(3, 1), 1);
    EXPECT_EQ(engine.InputHull().sections[0].pointCount, 0);
    EXPECT_TRUE(engine.InputHull().sections[0].offsets.empty());
    EXPECT_EQ(engine.InputHull().maps[0].numTerms, 0);
    EXPECT_EQ(engine.InputOptions().waterlineOffsets[0], 0.0);
}

TEST(TAnalysisEngineInputs, ChangesClearTheValidityFlags) {
    const std::function<int(TAnalysisEngine&)> waveChanges[] = {
        [](TAnalysisEngine& e) { return e.SetWaterDensity(1000.0); },
        [](TAnalysisEngine& e) { return e.SetWaterDepth(50.0); },
        [](TAnalysisEngine& e) { return e.SetWaveHeading(0.0); },
        [](TAnalysisEngine& e) { return e.SetShipSpeed(3.0); },
        [](TAnalysisEngine& e) { return e.SetNumWaves(2); },
        [](TAnalysisEngine& e) { return e.SetWaveFrequency(1, 2.0); },
        [](TAnalysisEngine& e) { return e.SetWaveAmplitude(1, 2.0); },
    };
    for (const auto& change : waveChanges) {
        TAnalysisEngine engine;
        Prepare(engine);
        engine.SetWaveFrequency(0, 1.0);
        engine.SetWaveFrequency(1, 1.5);
        ASSERT_EQ(engine.EnsureWaveTable(), 1);
        ASSERT_EQ(change(engine), 1);
        EXPECT_EQ(engine.WaveTableValid(), 0);
    }

    const std::function<int(TAnalysisEngine&)> hullChanges[] = {
        [](TAnalysisEngine& e) { return e.AddSection(); },
        [](TAnalysisEngine& e) { return e.SetTrimAngle(0.01); },
        [](TAnalysisEngine& e) { return e.SetWaterlineDatum(-0.9); },
        [](TAnalysisEngine& e) { return e.SetSectionSpacing(9.0); },
        [](TAnalysisEngine& e) { return e.SetOffset(0, 0, 2.0, 2.0); },
        [](TAnalysisEngine& e) { return e.SetWaterlineOffset(0, 0.1); },
        [](TAnalysisEngine& e) { return e.SetDisplacedVolume(30.0); },
        [](TAnalysisEngine& e) { return e.SetNumOffsets(0, 3, 1); },
    };
    for (const auto& change : hullChanges) {
        TAnalysisEngine engine;
        Prepare(engine);
        ASSERT_EQ(engine.CalculateMappedSections(), 1);
        ASSERT_EQ(engine.HydrostaticsReady(), 1);
        ASSERT_EQ(change(engine), 1);
        EXPECT_EQ(engine.HydrostaticsReady(), 0);
    }
}

TEST(TAnalysisEngineInputs, OptionChoiceCodes) {
    TAnalysisEngine engine;
    int code = -1;
    for (int c = 0; c < 3; ++c) {
        engine.SetAddedResistanceChoice(c);
        engine.SetNonLinearChoice(c);
        engine.SetWaveForceChoice(c);
        engine.SetKelvinChoice(c);
        ASSERT_EQ(engine.GetAddedResistanceChoice(&code), 1);
        EXPECT_EQ(code, c);
        EXPECT_EQ(engine.InputOptions().addedResistanceVersion, c + 1);
        ASSERT_EQ(engine.GetNonLinearChoice(&code), 1);
        EXPECT_EQ(code, c);
        ASSERT_EQ(engine.GetWaveForceChoice(&code), 1);
        EXPECT_EQ(code, c);
        ASSERT_EQ(engine.GetKelvinChoice(&code), 1);
        EXPECT_EQ(code, c);
    }
    engine.SetAddedResistanceChoice(9);
    EXPECT_EQ(engine.InputOptions().addedResistanceVersion, 3);
    engine.SetNonLinearChoice(9);
    EXPECT_EQ(engine.InputOptions().nonLinearType, 1);

    engine.SetTransomChoice(0);
    EXPECT_EQ(engine.InputOptions().transomTerms, 7);
    ASSERT_EQ(engine.GetTransomChoice(&code), 1);
    EXPECT_EQ(code, 0);
    engine.SetTransomChoice(5);
    ASSERT_EQ(engine.GetTransomChoice(&code), 1);
    EXPECT_EQ(code, 1);

    engine.SetLoadsChoice(0);
    EXPECT_EQ(engine.InputOptions().loadsFlag, 1);
    ASSERT_EQ(engine.GetLoadsChoice(&code), 1);
    EXPECT_EQ(code, 0);
    engine.SetLoadsChoice(1);
    ASSERT_EQ(engine.GetLoadsChoice(&code), 1);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(engine.GetEngineStatus(), kEngineOk);
}

TEST(TAnalysisEngineInputs, OptionNames) {
    TAnalysisEngine engine;
    std::string name;
    ASSERT_EQ(engine.GetTransomMethodName(&name), 1);
    EXPECT_EQ(name, "No transom terms");
    ASSERT_EQ(engine.GetWaveForceMethodName(&name), 1);
    EXPECT_EQ(name, "Salvesen et al. approximation");
    ASSERT_EQ(engine.GetAddedResistanceMethodName(&name), 1);
    EXPECT_EQ(name, "Salvesen");
    ASSERT_EQ(engine.GetNonLinearMethodName(&name), 1);
    EXPECT_EQ(name, "Linear");
    ASSERT_EQ(engine.GetWaterlineMethodName(&name), 1);
    EXPECT_EQ(name, "Level waterline");
    ASSERT_EQ(engine.GetLoadsMethodName(&name), 1);
    EXPECT_EQ(name, "No loads calculations");

    engine.SetTransomByName("Transom terms");
    engine.SetWaveForceByName("Arbitrary wave heading");
    engine.SetAddedResistanceByName("Gerritsma and Beukelman I");
    engine.SetNonLinearByName("Non-linear, dynamic");
    engine.SetKelvinByName("Balanced Kelvin wave profile");
    engine.SetLoadsByName("Loads calculations performed");
    const TUserOptions& o = engine.InputOptions();
    EXPECT_EQ(o.transomTerms, 7);
    EXPECT_EQ(o.waveForceVersion, 3);
    EXPECT_EQ(o.addedResistanceVersion, 2);
    EXPECT_EQ(o.nonLinearType, 3);
    EXPECT_EQ(o.balancedKelvin, 1);
    EXPECT_EQ(o.unbalancedKelvin, 0);
    EXPECT_EQ(o.loadsFlag, 1);
    ASSERT_EQ(engine.GetWaveForceMethodName(&name), 1);
    EXPECT_EQ(name, "Arbitrary wave heading");
    ASSERT_EQ(engine.GetWaterlineMethodName(&name), 1);
    EXPECT_EQ(name, "Balanced Kelvin wave profile");

    // Unknown names fall back: transom none, resistance version 3, linear, level, no loads.
    for (const char* other : {"", "something else"}) {
        engine.SetTransomByName(other);
        engine.SetAddedResistanceByName(other);
        engine.SetNonLinearByName(other);
        engine.SetWaveForceByName(other);
        engine.SetKelvinByName(other);
        engine.SetLoadsByName(other);
        EXPECT_EQ(o.transomTerms, 6);
        EXPECT_EQ(o.addedResistanceVersion, 3);
        EXPECT_EQ(o.nonLinearType, 1);
        EXPECT_EQ(o.waveForceVersion, 1);
        EXPECT_EQ(o.balancedKelvin + o.unbalancedKelvin, 0);
        EXPECT_EQ(o.loadsFlag, 0);
    }

    engine.SetKelvinByName("Unbalanced Kelvin wave profile");
    ASSERT_EQ(engine.GetWaterlineMethodName(&name), 1);
    EXPECT_EQ(name, "Unbalanced Kelvin wave profile");
}

TEST(EngineTexts, StatusTextsAndTheirTabs) {
    TAnalysisEngine engine;
    std::string text;
    engine.GetEngineStatusText(&text);
    EXPECT_EQ(text, "Corvalind completed without errors");
    engine.SetWaterDensity(1035.5);
    engine.GetEngineStatusText(&text);
    EXPECT_EQ(text, "OD_READ: Illegal water density\t");
    EXPECT_EQ(engine.GetEngineStatus(), kReadDensity); // reading the text keeps the status
    EXPECT_EQ(EngineListText(kEngineStatusList, kWaveOk), "OD_WAVE: Successfully completed.\t");
    EXPECT_EQ(EngineListText(kEngineStatusList, kReadBadWaveIndex),
              "OD_READ: Insufficient memory - wave\t");
    EXPECT_EQ(EngineListText(kEngineStatusList, kTypeOk), "OD_TYPE:  no error\t");
    EXPECT_EQ(EngineListText(kEngineStatusList, 190), "OD_READ: Illegal water line datum");
    EXPECT_EQ(EngineListText(kEngineStatusList, 193), "Corvalind: Unidentified error.");
    EXPECT_NE(EngineListText(kEngineStatusList, kHydroCannotBalance).find("cannot be balanced"),
              std::string::npos);
    EXPECT_NE(EngineListText(kEngineStatusList, kReadNotFinite).find("not finite"),
              std::string::npos);
    EXPECT_EQ(EngineListText(kEngineStatusList, 1000), "");
    EXPECT_EQ(EngineListText(kEngineProgressList, 5), "Calculating conformal mappings...");
}

} // namespace
