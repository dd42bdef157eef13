// Calculate Mapped Sections through the engine object: progress, per-section statuses, the
// mapping and hydrostatic accessors, and input records left as entered.
#include "engine/analysis_engine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine_services.h"
#include "engine/engine_status.h"
#include "tests/engine/hull_fixtures.h"
#include "tests/support/scoped_services.h"

namespace {

// Records what the engine reports and installs itself for the test's duration.
class TRecordingProgress final : public TEngineProgress,
                                 public ScopedServices<TEngineServices, SetEngineServices> {
public:
    TEngineProgress& EngineProgress() override { return *this; }
    void Start(const std::string& title, const std::string& message, int steps) override {
        events.push_back("start " + title + " | " + message + " | " + std::to_string(steps));
    }
    void SetText(const std::string& text) override { events.push_back("text " + text); }
    void Advance(int steps) override { advanced += steps; }
    void End() override { events.push_back("end"); }
    bool Aborted() override { return false; }

    std::vector<std::string> events;
    int advanced = 0;
};

constexpr double kL = 60.0, kB = 12.0, kT = 4.0, kD = 8.0;

TEST(CalculateMappedSections, MapsEveryWetSectionWithProgress) {
    TRecordingProgress progress;
    TAnalysisEngine engine;
    ASSERT_TRUE(FeedHull(engine, BoxHull(kL, kB, kT, kD, 7)));
    ASSERT_TRUE(FeedShipFromHull(engine, 5.0));
    EXPECT_EQ(engine.CalculateMappedSections(), 1);
    EXPECT_EQ(engine.GetEngineStatus(), kEngineOk);
    EXPECT_EQ(engine.HydrostaticsReady(), 1);
    const std::string title = "Calculating conformal mappings...";
    EXPECT_EQ(progress.events,
              (std::vector<std::string>{"start " + title + " | " + title + " | 7", "end"}));
    EXPECT_EQ(progress.advanced, 7);

    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(engine.IsSectionWet(s), 1);
        double y = -1.0, z = -1.0;
        // Box sections have three points: the mapped contour at j = 2 is the waterline end,
        // at j = 0 the keel.
        ASSERT_EQ(engine.GetMappedPoint(s, 2, &y, &z), 1);
        EXPECT_EQ(engine.GetEngineStatus(), kEngineOk); // the mapping's, not the query's
        EXPECT_NEAR(y, kB / 2.0, 1e-9);
        EXPECT_NEAR(z, 0.0, 1e-9);
        ASSERT_EQ(engine.GetMappedPointAbsolute(s, 0, &y, &z), 1);
        EXPECT_NEAR(y, 0.0, 1e-9);
        EXPECT_NEAR(z, 0.0, 1e-9); // the keel lies on the baseline, the offsets' origin
    }

    double volume = 0.0;
    ASSERT_EQ(engine.GetVesselDisplacement(&volume), 1);
    EXPECT_NEAR(volume, kL * kB * kT, 1e-9);
    double x = 0.0, y = 0.0, z = 0.0;
    ASSERT_EQ(engine.GetCentreOfBuoyancyFromFirstSection(&x, &y, &z), 1);
    EXPECT_NEAR(x, kL - kL / 2.0, 1e-9); // first section at design x = L
    EXPECT_EQ(y, 0.0);
    EXPECT_NEAR(z, -kT / 2.0, 1e-12); // B at T / 2 above the baseline origin
    ASSERT_EQ(engine.GetCentreOfGravityFromFirstSection(&x, &y, &z), 1);
    EXPECT_NEAR(x, kL / 2.0, 1e-9);
    EXPECT_EQ(z, -5.0);
    ASSERT_EQ(engine.GetCentreOfFlotationFromFirstSection(&x, &y, &z), 1);
    EXPECT_NEAR(x, kL / 2.0, 1e-9);
    EXPECT_EQ(z, -kT);
    ASSERT_EQ(engine.GetSectionPosition(6, &x), 1);
    EXPECT_NEAR(x, 0.0, 1e-12);

    // The Lewis form keeps b + T = 2 M (1 + a3).
    const std::vector<double>& c = engine.WorkingHull().maps[0].coefficients;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(kB / 2.0 + kT, 2.0 * c[0] * (1.0 + c[2]), 1e-9);
    engine.SetWaterDensity(5000.0);
    std::string text;
    ASSERT_EQ(engine.GetMappingCoefficientsText(0, &text), 1);
    char expected[100];
    std::snprintf(expected, sizeof expected, "a0: %8.4f; a1: %8.4f; a2: %8.4f; ", c[0], c[1], c[2]);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(engine.GetEngineStatus(), kReadDensity); // untouched on success
}

TEST(CalculateMappedSections, CalculationsLeaveTheInputRecordsAsEntered) {
    TAnalysisEngine engine;
    ASSERT_TRUE(FeedHull(engine, WigleyHull(kL, kB, kT, kD, 9, 6)));
    ASSERT_TRUE(FeedShipFromHull(engine, 5.0));
    engine.SetTrimAngle(0.01);
    engine.SetKelvinChoice(1);
    const THullRecord hull = engine.InputHull();
    const TShipParameters ship = engine.InputShip();
    const TUserOptions options = engine.InputOptions();

    engine.CalculateMappedSections();
    engine.CalculateMappedSections();

    const THullRecord& after = engine.InputHull();
    ASSERT_EQ(after.sections.size(), hull.sections.size());
    for (std::size_t i = 0; i < hull.sections.size(); ++i) {
        ASSERT_EQ(after.sections[i].offsets.size(), hull.sections[i].offsets.size());
        for (std::size_t j = 0; j < hull.sections[i].offsets.size(); ++j) {
            EXPECT_EQ(after.sections[i].offsets[j].y, hull.sections[i].offsets[j].y);
            EXPECT_EQ(after.sections[i].offsets[j].z, hull.sections[i].offsets[j].z);
        }
        EXPECT_EQ(after.sections[i].area, 0.0);
        EXPECT_TRUE(after.maps[i].coefficients.empty());
    }
    EXPECT_EQ(after.volume, 0.0);
    EXPECT_EQ(engine.InputShip().displacedVolume, ship.displacedVolume);
    EXPECT_EQ(engine.InputShip().lcbRequired, ship.lcbRequired);
    EXPECT_EQ(engine.InputOptions().waterlineOffsets, options.waterlineOffsets);
    // The working hull was moved to the waterline and integrated.
    EXPECT_GT(engine.WorkingHull().volume, 0.0);
    EXPECT_NE(engine.WorkingHull().sections[4].offsets[0].z, hull.sections[4].offsets[0].z);
}

TEST(CalculateMappedSections, DrySectionIsReportedAndTheRestMapped) {
    THullOffsets offsets = BoxHull(kL, kB, kT, kD, 5);
    offsets.sections[0] = {{kB / 2.0, kD}, {kB / 2.0, kT + 0.5}, {0.0, kT + 0.5}};
    TAnalysisEngine engine;
    ASSERT_TRUE(FeedHull(engine, offsets));
    ASSERT_TRUE(FeedShipFromHull(engine, 5.0));
    EXPECT_EQ(engine.MapOneSection(0), 0);
    EXPECT_EQ(engine.GetEngineStatus(), kSectionNotMapped);
    EXPECT_EQ(engine.CalculateMappedSections(), 0);
    EXPECT_EQ(engine.GetEngineStatus(), kEngineOk); // the last section mapped
    EXPECT_EQ(engine.IsSectionWet(0), 0);
    EXPECT_EQ(engine.WorkingHull().maps[0].coefficients, (std::vector<double>{0, 0, 0}));
    EXPECT_GT(engine.WorkingHull().maps[1].coefficients[0], 0.0);
    double y = -1.0, z = -1.0;
    ASSERT_EQ(engine.GetMappedPoint(0, 1, &y, &z), 1); // an unmapped section maps to (0, 0)
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
}

TEST(CalculateMappedSections, SectionsWithoutTermsGetStorageForThree) {
    const THullOffsets box = BoxHull(kL, kB, kT, kD, 3);
    TAnalysisEngine engine;
    ASSERT_TRUE(FeedHull(engine, box));
    ASSERT_EQ(engine.SetNumSections(3, 1), 1); // every map back to 0 terms
    for (int s = 0; s < 3; ++s) {
        for (const TOffsetPoint& p : box.sections[s]) {
            ASSERT_TRUE(engine.AddOffset(s, p.y, p.z));
        }
    }
    ASSERT_EQ(engine.InputHull().maps[1].numTerms, 0);
    ASSERT_EQ(engine.CalculateMappedSections(), 1);
    EXPECT_EQ(engine.WorkingHull().maps[1].numTerms, 3);
    ASSERT_EQ(engine.WorkingHull().maps[1].coefficients.size(), 3u);
    EXPECT_EQ(engine.InputHull().maps[1].numTerms, 0);

    ASSERT_EQ(engine.SetSectionMappingTerms(2, 5), 1);
    EXPECT_EQ(engine.CalculateMappedSections(), 0);
    EXPECT_EQ(engine.GetEngineStatus(), kConfMultiParameter);
}

TEST(CalculateMappedSections, HydrostaticFailureAndNoSections) {
    TRecordingProgress progress;
    TAnalysisEngine engine;
    EXPECT_EQ(engine.CalculateMappedSections(), 1); // nothing to map
    EXPECT_EQ(progress.events.size(), 2u);

    THullOffsets offsets = BoxHull(kL, kB, kT, kD, 3);
    offsets.waterlineDatum = -kD - 1.0; // the deck edges under water
    ASSERT_TRUE(FeedHull(engine, offsets));
    EXPECT_EQ(engine.CalculateMappedSections(), 0);
    EXPECT_EQ(engine.GetEngineStatus(), kNlinHydrostaticsFailed);
    EXPECT_EQ(engine.HydrostaticsReady(), 0);
}

TEST(MappingAccessors, BadIndicesLeaveOutputsAndAnswerTheirStatus) {
    TAnalysisEngine engine;
    ASSERT_TRUE(FeedHull(engine, BoxHull(kL, kB, kT, kD, 3)));
    ASSERT_EQ(engine.CalculateMappedSections(), 1);
    double y = -1.0, z = -1.0;
    std::string text = "unchanged";
    struct Case {
        const char* name;
        std::function<int(TAnalysisEngine&)> call;
        int status;
    };
    const Case cases[] = {
        {"mapped point of section 3",
         [&](TAnalysisEngine& e) { return e.GetMappedPoint(3, 0, &y, &z); }, kReadBadSectionIndex},
        {"mapped point 3", [&](TAnalysisEngine& e) { return e.GetMappedPoint(0, 3, &y, &z); },
         kReadBadOffsetIndex},
        {"absolute point -1",
         [&](TAnalysisEngine& e) { return e.GetMappedPointAbsolute(0, -1, &y, &z); },
         kReadBadOffsetIndex},
        {"offset of section -1", [&](TAnalysisEngine& e) { return e.GetOffset(-1, 0, &y, &z); },
         kReadBadSectionIndex},
        {"offset 5", [&](TAnalysisEngine& e) { return e.GetOffset(1, 5, &y, &z); },
         kReadBadOffsetIndex},
        {"position of section 3", [&](TAnalysisEngine& e) { return e.GetSectionPosition(3, &y); },
         kReadBadSectionIndex},
        {"coefficients of section 9",
         [&](TAnalysisEngine& e) { return e.GetMappingCoefficientsText(9, &text); },
         kReadBadSectionIndex},
        {"gyradius (3, 5)", [&](TAnalysisEngine& e) { return e.GetGyradius(3, 5, &y); },
         kReadUnknownDof},
        {"map section 3", [&](TAnalysisEngine& e) { return e.MapOneSection(3); },
         kReadBadSectionIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.SetWaterDensity(1000.0); // status 1 before the call
        EXPECT_EQ(c.call(engine), 0);
        EXPECT_EQ(engine.GetEngineStatus(), c.status);
        EXPECT_EQ(y, -1.0);
        EXPECT_EQ(z, -1.0);
        EXPECT_EQ(text, "unchanged");
    }

    ASSERT_EQ(engine.GetOffset(1, 1, &y, &z), 1); // working offsets, from the waterline
    EXPECT_EQ(y, kB / 2.0);
    EXPECT_NEAR(z, -kT, 1e-12);
}

} // namespace
