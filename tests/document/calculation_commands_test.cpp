// The document's calculation steps: the wave table built from the environment record, and the
// mapping, motion and seakeeping commands run on the Wigley sample (L 100, B 10, T 6.25; zero
// point at the aft perpendicular and the baseline, DWL at design z 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "document/document_services.h"
#include "document/engine_progress_hooks.h"
#include "document/ondrel_document.h"
#include "engine/engine_services.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/tolerance.h"
#include "foundation/foundation_services.h"
#include "framework/busy_state.h"
#include "framework/status_bar.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/window_probe.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "tests/design/design_fixtures.h"
#include "tests/document/design_model.h"
#include "tests/document/dialog_fixture.h"
#include "tests/document/engine_values.h"
#include "tests/document/sample_hull_fixture.h"
#include "tests/document/status_clock.h"
#include "tests/engine/hull_fixtures.h"
#include "tests/framework/status_window.h"
#include "tests/support/scoped_services.h"
#include "trimming/trim_block.h"

namespace {

constexpr int kEngineTexts = 351;
constexpr int kDocumentTexts = 299;
constexpr double kLength = 100.0;
constexpr double kHalfBeam = 5.0;
constexpr double kDraft = 6.25;

class WaveSpectrumTest : public DialogFixture {};

TEST_F(WaveSpectrumTest, FrequenciesRunFromTheLowestToTheCutOff) {
    struct Case {
        const char* name;
        int n;
        double cutOff;
        double highest; // the last wave
        double step;
    };
    const Case kCases[] = {
        {"21 waves to 3 rad/s", 21, 3.0, 3.0, 0.149},
        {"a cut-off above 30 rad/s is held at 30", 30, 40.0, 30.0, 29.98 / 29.0},
        {"one wave is the lowest alone", 1, 3.0, 0.02, 0.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TOndrelDocument document;
        document.Environment().frequencySteps = static_cast<int16_t>(c.n);
        document.Environment().spectrum.SetLimitFrequency(c.cutOff);
        ASSERT_TRUE(document.CalcWaveSpectrum());
        int waves = 0;
        ASSERT_TRUE(document.Engine().GetNumWaves(&waves));
        ASSERT_EQ(waves, c.n);
        for (int i = 0; i < c.n; ++i) {
            double omega = 0.0;
            ASSERT_TRUE(document.Engine().GetWaveFrequency(i, &omega));
            EXPECT_NEAR(omega, 0.02 + i * c.step, 1e-9) << "wave " << i;
        }
        double last = 0.0;
        document.Engine().GetWaveFrequency(c.n - 1, &last);
        EXPECT_NEAR(last, c.highest, 1e-9);
        EXPECT_NEAR(document.Environment().omegaMin, 0.02, 1e-12);
        EXPECT_NEAR(document.Environment().omegaMax, c.cutOff > 30.0 ? 30.0 : c.cutOff, 1e-9);
        EXPECT_EQ(document.Flags().SpectrumValid, 1);
        EXPECT_EQ(document.Flags().DataSaved, 1); // a recalculation changes no data
        EXPECT_EQ(document.Engine().WaveTableValid(), 1);
    }
}

TEST_F(WaveSpectrumTest, ARefusedDensityShowsTheEngineTextAndLeavesTheSpectrumInvalid) {
    TOndrelDocument document;
    document.Flags().SpectrumValid = 1;
    document.Flags().RAOsValid = 1;
    document.Environment().density = 1050.0;
    platform::QueueMessageAnswer(platform::kAnswerOk);
    EXPECT_FALSE(document.CalcWaveSpectrum());
    EXPECT_EQ(platform::LastModalText(), GetIndString(kEngineTexts, 163));
    EXPECT_EQ(document.Flags().SpectrumValid, 0);
    EXPECT_EQ(document.Engine().GetEngineStatus(), 163);
}

// The sheets and the graph repaint when the busy period ends, and read the engine as they do.
struct TRepaintAtEndOfBusy : ScopedServices<TFoundationServices, SetFoundationServices> {
    explicit TRepaintAtEndOfBusy(TAnalysisEngine& engine) : engine(engine) {}
    void SetPortCursor(PortCursor /*cursor*/, bool /*forced*/) override {
        int n = 0;
        engine.GetNumWaves(&n);
        engine.GetNumSections(&n);
        ++repaints;
    }
    TAnalysisEngine& engine;
    int repaints = 0;
};

TEST_F(WaveSpectrumTest, TheRefusalIsShownAfterTheRepaintsThatFollowIt) {
    const struct {
        const char* name;
        void (*refuse)(TEnvironmentData&);
        int status;
    } kCases[] = {
        {"density 0", [](TEnvironmentData& e) { e.density = 0.0; }, 163},
        {"depth 0", [](TEnvironmentData& e) { e.depth = 0.0; }, 164},
        {"speed -1", [](TEnvironmentData& e) { e.speed = -1.0; }, 183},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TOndrelDocument document;
        TRepaintAtEndOfBusy repaint(document.Engine());
        c.refuse(document.Environment());
        platform::QueueMessageAnswer(platform::kAnswerOk);
        EXPECT_FALSE(document.CalcWaveSpectrum());
        EXPECT_GT(repaint.repaints, 0);
        EXPECT_EQ(platform::LastModalText(), GetIndString(kEngineTexts, c.status));
        EXPECT_EQ(document.Engine().GetEngineStatus(), c.status);
    }
}

bool Seen(const std::string& text) {
    return std::find(gClock.texts.begin(), gClock.texts.end(), text) != gClock.texts.end();
}

std::string WaveText(int k) {
    return "Calculating motions for wave " + std::to_string(k) + " of 21";
}

// Records whether a busy period ran each time the results were refreshed.
struct TRefreshRecorder : ScopedServices<TDocumentServices, SetDocumentServices> {
    int CurrentSheetKind() override {
        busyAtRefresh.push_back(!NotBusy());
        return 0;
    }
    std::vector<bool> busyAtRefresh;
};

class CalculationCommandTest : public SampleHullFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(status.SetUp());
        SampleHullFixture::SetUp();
        AttachSample();
    }
    void TearDown() override {
        SampleHullFixture::TearDown();
        status.TearDown();
    }
    // Runs the command as the menu does: only when its update handler enables it.
    void Run(int id) {
        TRecordingCmdUI ui(id);
        ASSERT_TRUE(document.OnUpdateCommand(&ui));
        ASSERT_EQ(ui.enabled, 1) << "command " << id;
        EXPECT_TRUE(document.DoCommand(id));
        EXPECT_TRUE(NotBusy());
        EXPECT_FALSE(ProgressIsOpen());
    }
    int MappedEngineSections() {
        int n = 0;
        document.Engine().GetNumSections(&n);
        int mapped = 0;
        for (int t = 0; t < n; ++t) {
            mapped += document.Engine().IsSectionMapped(t);
        }
        return mapped;
    }
    class TRecordingCmdUI : public TCmdUI {
    public:
        explicit TRecordingCmdUI(int id) : TCmdUI(id) {}
        void Enable(bool on) override { enabled = on ? 1 : 0; }
        int enabled = -1;
    };

    TClockedStatusWindow status;
};

// Each mapped contour is closed on the centre plane, runs from the keel at the draft to the
// DWL and meets it at the half-breadth the Wigley form gives there; a Lewis form keeps both.
void ExpectWigleyContours(const CurveArray& contours) {
    for (int c = 1; c <= contours.Count(); ++c) {
        SCOPED_TRACE("contour " + std::to_string(c));
        const TCurve& curve = contours.At(c);
        ASSERT_GE(curve.count, 5);
        const TCurvePoint& first = CurvePointAt(curve, 1);
        const TCurvePoint& last = CurvePointAt(curve, curve.count);
        EXPECT_EQ(first.x, last.x);
        EXPECT_EQ(first.y, 0.0f);
        EXPECT_EQ(last.y, 0.0f);
        EXPECT_EQ(first.z, last.z);
        EXPECT_NEAR(first.z, kDraft, 0.02); // keel
        const TCurvePoint& waterline = CurvePointAt(curve, curve.count - 2);
        const double u = 2.0 * waterline.x / kLength;
        EXPECT_NEAR(waterline.z, 0.0, 1e-4);
        EXPECT_NEAR(waterline.y, kHalfBeam * (1.0 - u * u), 0.02);
        EXPECT_EQ(CurvePointAt(curve, curve.count - 1).y, 0.0f);
        for (int j = 1; j <= curve.count; ++j) {
            EXPECT_EQ(CurvePointAt(curve, j).x, first.x);
        }
    }
}

TEST_F(CalculationCommandTest, MappedSectionsGiveOneClosedContourPerMappedSection) {
    Run(kCommandCalculateMappedSections);
    EXPECT_EQ(document.Flags().MappedSectionsValid, 1);
    EXPECT_EQ(document.Flags().RAOsValid, 0);
    EXPECT_EQ(MappedEngineSections(), 19); // the stem and stern lines have nothing to map
    EXPECT_EQ(document.MappedContours().Count(), 19);
    ExpectWigleyContours(document.MappedContours());
    document.MappedSectionsReport();
    for (const char* line : {"Section   0 has zero area.\r\n", "Section  20 has zero area.\r\n"}) {
        EXPECT_NE(document.DumpText().find(line), std::string::npos) << line;
    }
}

// The aftmost section with area (x -45) shrunk to a sliver: the engine leaves it unmapped (94),
// as it leaves the stem and stern lines of no breadth, which the command takes as success, with
// one contour fewer than the 19 sections with area.
TEST_F(CalculationCommandTest, AnUnmappedLastSectionStillCompletesTheMapping) {
    ASSERT_TRUE(document.MeasureHull());
    TCurve& aftmost = HullSectionSet().sectionCurves.At(2);
    for (int j = 1; j <= aftmost.count; ++j) {
        CurvePointAt(aftmost, j).y *= 1e-7f;
    }
    document.Flags().GeometryDefined = 0;
    Run(kCommandCalculateMappedSections); // no box: the fixture fails on any
    EXPECT_EQ(document.Flags().MappedSectionsValid, 1);
    for (int k : {0, 19, 20}) {
        EXPECT_EQ(document.Engine().IsSectionMapped(k), 0) << k;
    }
    EXPECT_EQ(MappedEngineSections(), 18);
    EXPECT_EQ(document.MappedContours().Count(), 18);
    ExpectWigleyContours(document.MappedContours());
}

// The motions of every wave: amplitude and phase of heave, roll and pitch (3, 4, 5), then the
// added resistance.
std::vector<std::vector<double>> MotionsOf(TAnalysisEngine& engine) {
    int waves = 0;
    engine.GetNumWaves(&waves);
    std::vector<std::vector<double>> values(7);
    for (int i = 0; i < waves; ++i) {
        for (int a = 3; a <= 5; ++a) {
            double amplitude = 0.0;
            double phase = 0.0;
            EXPECT_TRUE(engine.GetMotionRAO(a, i, &amplitude, &phase)) << a << " " << i;
            values[static_cast<std::size_t>(2 * (a - 3))].push_back(amplitude);
            values[static_cast<std::size_t>(2 * (a - 3) + 1)].push_back(phase);
        }
        double resistance = 0.0;
        EXPECT_TRUE(engine.GetAddedResistance(i, &resistance)) << i;
        values[6].push_back(resistance);
    }
    return values;
}

// The sample measured with 21 sections and its motions at 21 frequencies, then the same hull
// entered into the engine as its own fixtures enter a Wigley hull: the inner sections' offsets
// as the document passed them, the stem and stern as sections of zero breadth from the
// waterline to the keel, spacing L/20, the waterline T above the keel, section 0 at the stem.
// The motions agree to 1e-9 of each quantity's largest value.
TEST_F(CalculationCommandTest, MotionsEqualThoseOfTheHullEnteredAsOffsets) {
    Run(kCommandCalculateRAOs);
    ASSERT_EQ(document.Flags().RAOsValid, 1);
    TAnalysisEngine& engine = document.Engine();
    const std::vector<std::vector<double>> measured = MotionsOf(engine);
    ASSERT_EQ(measured[0].size(), 21u);

    THullOffsets hull = WigleyHull(kLength, 2.0 * kHalfBeam, kDraft, kDraft + 1.0, 21, 8);
    ASSERT_EQ(hull.sections.size(), 21u);
    hull.firstPosition = kLength / 2.0 - GetZeroPoint().x;
    const THullRecord& input = engine.InputHull();
    ASSERT_EQ(input.sectionCount, 21);
    for (std::size_t k = 1; k < 20; ++k) {
        const THydroSection& section = input.sections[k];
        hull.sections[k].assign(section.offsets.begin(),
                                section.offsets.begin() + section.pointCount);
    }
    ASSERT_TRUE(FeedHull(engine, hull));
    std::string why;
    const int ran = engine.CalculateRAOs();
    engine.GetEngineStatusText(&why);
    ASSERT_TRUE(ran) << why;
    const std::vector<std::vector<double>> entered = MotionsOf(engine);
    const char* kNames[] = {"heave", "heave phase", "roll", "roll phase",
                            "pitch", "pitch phase", "added resistance"};
    for (std::size_t q = 0; q < measured.size(); ++q) {
        SCOPED_TRACE(kNames[q]);
        ASSERT_EQ(entered[q].size(), measured[q].size());
        double largest = 0.0;
        for (double v : measured[q]) {
            largest = std::max(largest, std::fabs(v));
        }
        for (std::size_t i = 0; i < measured[q].size(); ++i) {
            EXPECT_NEAR(entered[q][i], measured[q][i], 1e-9 * largest) << "wave " << i;
        }
    }
}

TEST_F(CalculationCommandTest, RAOsEscapedAtTheFirstWaveThenRunAndNotRepeated) {
    ASSERT_TRUE(platform::PostKeyEvent(platform::kKeyEscape, true));
    gClock.jumpAt = WaveText(1);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    Run(kCommandCalculateRAOs);
    EXPECT_EQ(platform::LastModalText(), GetIndString(kEngineTexts, 159));
    EXPECT_EQ(document.Flags().RAOsValid, 0);
    EXPECT_FALSE(Seen(WaveText(2))) << "no wave after the Escape";

    gClock.texts.clear();
    ASSERT_TRUE(document.Engine().SetLoadsChoice(0)); // wave loads with the motions
    Run(kCommandCalculateRAOs);
    for (int k = 1; k <= 21; ++k) {
        EXPECT_TRUE(Seen(WaveText(k))) << k; // the engine's progress in the status bar
    }
    EXPECT_EQ(GetStatusText(), "Ready");
    EXPECT_EQ(document.Flags().RAOsValid, 1);
    EXPECT_EQ(document.Flags().MappedSectionsValid, 1);
    EXPECT_EQ(document.Flags().LoadsValid, 1);
    EXPECT_EQ(document.MappedContours().Count(), MappedEngineSections());
    ExpectWigleyContours(document.MappedContours());
    // in waves 300 m and more long the ship follows the surface
    double amplitude = 0.0;
    double phase = 0.0;
    ASSERT_TRUE(document.Engine().GetMotionRAO(3, 0, &amplitude, &phase));
    EXPECT_NEAR(amplitude, 1.0, 0.02);

    // results current: nothing runs, nothing is rebuilt
    document.MappedContours().SetSize(0);
    gClock.texts.clear();
    Run(kCommandCalculateRAOs);
    EXPECT_FALSE(Seen(WaveText(1)));
    EXPECT_EQ(document.MappedContours().Count(), 0);
}

TEST_F(CalculationCommandTest, SeakeepingFillsTheTablesAndKeepsTheTypedCentreOfGravity) {
    TRefreshRecorder refreshes;
    document.Environment().SetCentreOfGravity(40.0, 0.0, 3.2); // 10 m aft of midships
    Run(kCommandCalculateSeakeeping);
    EXPECT_EQ(document.Flags().RAOsValid, 1);
    EXPECT_EQ(document.Flags().SpectraValid, 1);
    EXPECT_EQ(document.Flags().RemoteSpectraValid, 1);
    // the spectra's refresh comes inside the busy period that follows the engine's display
    ASSERT_FALSE(refreshes.busyAtRefresh.empty());
    EXPECT_TRUE(refreshes.busyAtRefresh.back());
    TEnvironmentData& env = document.Environment();
    const TRaoTable* const tables[] = {&env.heaveRao, &env.rollRao, &env.pitchRao,
                                       &env.addedResistanceRao};
    for (const TRaoTable* table : tables) {
        EXPECT_EQ(table->Count(), 21);
    }
    EXPECT_GT(env.integratedValues[kM0Heave], 0.0);

    // the height stays, G moves over the centre of buoyancy (midships, the hull symmetric)
    double x = 0.0;
    double y = 0.0;
    double h = 0.0;
    env.GetCentreOfGravity(&x, &y, &h);
    EXPECT_NEAR(h, 3.2, 1e-12);
    EXPECT_NEAR(x, 50.0, 1e-3);
    EXPECT_NEAR(EngineCentreOfGravity(document.Engine()).z, -3.2, 1e-12); // its depth of G
    const Point3D zero = GetZeroPoint();
    EXPECT_NEAR(document.CentreOfGravityMark().z, zero.z - 3.2, 1e-9);
    EXPECT_NEAR(document.CentreOfGravityMark().x, 0.0, 1e-3);
    EXPECT_NEAR(document.CentreOfFlotationMark().z, FrameOfReference().dwl, 1e-9);
    EXPECT_NEAR(document.CentreOfFlotationMark().x, 0.0, 1e-3);
    // B of a Wigley hull lies 3T/8 below the waterline
    EXPECT_NEAR(document.CentreOfBuoyancyMark().z, 3.0 * kDraft / 8.0, 0.02 * kDraft);
    EXPECT_NEAR(document.CentreOfBuoyancyMark().x, 0.0, 1e-3);

    // a second run: both current, the tables kept
    const double heave = env.heaveRao.Entry(0).re;
    Run(kCommandCalculateSeakeeping);
    for (const TRaoTable* table : tables) {
        EXPECT_EQ(table->Count(), 21);
    }
    EXPECT_EQ(env.heaveRao.Entry(0).re, heave);
}

// G 20 m above the keel, far above the metacentre (KB 3T/8 below the DWL plus BM about
// 1.4 m): no roll, which the command says after keeping the other motions.
TEST_F(CalculationCommandTest, AShipWithoutStabilityGetsItsOtherMotionsAndAWarning) {
    document.Environment().SetCentreOfGravity(50.0, 0.0, 20.0);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    Run(kCommandCalculateSeakeeping);
    EXPECT_EQ(platform::LastModalText(), GetIndString(kEngineTexts, 201));
    EXPECT_EQ(document.Flags().RAOsValid, 1);
    EXPECT_EQ(document.Flags().SpectraValid, 1);
    EXPECT_EQ(document.Environment().heaveRao.Count(), 21);
    EXPECT_EQ(document.Environment().pitchRao.Count(), 21);
    // every wave kept without a roll response, so that none stands in for another
    const TRaoTable& roll = document.Environment().rollRao;
    ASSERT_EQ(roll.Count(), 21);
    for (int i = 0; i < roll.Count(); ++i) {
        EXPECT_FALSE(roll.Entry(i).answered);
    }
}

// A section missing inside the hull is not integrated as one of no area: the run stops.
TEST_F(CalculationCommandTest, ASectionMissingInsideTheHullStopsTheRun) {
    ASSERT_TRUE(document.MeasureHull());
    DeleteHullSection(11); // x = 0
    document.Flags().GeometryDefined = 0;
    platform::QueueMessageAnswer(platform::kAnswerOk);
    Run(kCommandCalculateRAOs);
    int m = -1;
    document.Engine().GetNumOffsets(10, &m);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(platform::LastModalText(), GetIndString(kEngineTexts, 84));
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(document.Flags().RAOsValid, 0);
}

TEST_F(CalculationCommandTest, AHullThatCannotBeCutShowsOneBoxPerCommand) {
    struct Case {
        const char* name;
        void (*make)(TOndrelDocument&);
        std::string message;
    };
    std::string lost = GetIndString(kDocumentTexts, 28);
    ParamSubstitute(&lost, "-50.00", GetIndString(kDocumentTexts, 29), "", "");
    const Case kCases[] = {
        {"no surface in use",
         [](TOndrelDocument&) {
             for (int i = 1; i <= SurfaceCount(); ++i) {
                 GetSurface(i)->visible = 0;
             }
         },
         GetIndString(kDocumentTexts, 27)},
        {"60 surfaces: 120 pieces at every cut, more than the cut holds, from the AP at -50",
         [](TOndrelDocument& d) {
             design_fixtures::BuildWigleyDesign();
             for (int k = 2; k <= 60; ++k) {
                 design_fixtures::AddWigleyPatch(0.0, 1.0, 0.0, 1.0, "copy");
             }
             SetSurfacePrecision(0); // coarse meshes and few cuts keep the joining quick
             d.SetRequestedSections(3);
         },
         lost},
    };
    ASSERT_EQ(lost, "The hull section at x = -50.00 m does not close: its cut lost pieces of "
                    "the hull.");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        c.make(document);
        for (int id : {kCommandCalculateMappedSections, kCommandCalculateRAOs,
                       kCommandCalculateSeakeeping}) {
            SCOPED_TRACE(id);
            platform::QueueMessageAnswer(platform::kAnswerOk);
            Run(id);
            EXPECT_EQ(platform::LastModalText(), c.message);
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_EQ(document.Flags().HullMeasured, 0);
            EXPECT_EQ(document.Flags().MappedSectionsValid, 0);
        }
    }
}

// The sample at Fn 0.3 in the default sea (JONSWAP, Hs 4 m, Tp 10 s) heading 0 (following) or
// pi (head seas), waves waves up to limit rad/s (the spectrum's own limit when 0): the
// integrated values and the share of the sea without a response after Calculate Seakeeping.
struct TSeakeepingRun {
    double values[kIntegratedValueCount];
    double withoutResponse;
};
class FollowingSeaTest : public CalculationCommandTest {
protected:
    TSeakeepingRun Run(double heading, int waves, double limit) {
        TEnvironmentData& env = document.Environment();
        env.speed = 0.3 * std::sqrt(9.80665 * kLength);
        env.heading = heading;
        env.frequencySteps = static_cast<std::int16_t>(waves);
        if (limit > 0.0) {
            env.spectrum.SetLimitFrequency(limit);
        }
        EXPECT_TRUE(document.CalcWaveSpectrum());
        CalculationCommandTest::Run(kCommandCalculateSeakeeping);
        TSeakeepingRun run{};
        std::copy(std::begin(env.integratedValues), std::end(env.integratedValues), run.values);
        run.withoutResponse = env.m0WithoutResponse;
        return run;
    }
};

// What the Summary shows of a run: the significant amplitude 2 sqrt(m0) of every response.
double Significant(const TSeakeepingRun& run, int value) {
    return 2.0 * std::sqrt(run.values[value]);
}

// A ship running with the waves meets them slowly: at Fn 0.3 in following seas every motion,
// velocity and acceleration of the Summary is the same (within 3 %) whether 100 waves reach
// 2 or 6 rad/s, within 10 % with the default 21 waves, and every acceleration stays below
// its head-sea value. The relative vertical velocity and acceleration are left out of the
// grid comparison: the wave's own rate against the ship grows as omega_e ~ omega^2 U / g in
// both head and following seas, so over the omega^-5 tail of the sea their moments grow with
// the limit (as ln omega and omega^3), which the Summary's still-rising note tells.
TEST_F(FollowingSeaTest, SummaryDoesNotDependOnTheFrequencyGrid) {
    const TSeakeepingRun byDefault = Run(0.0, 21, 0.0);
    const TSeakeepingRun toTwo = Run(0.0, 100, 2.0);
    const TSeakeepingRun toSix = Run(0.0, 100, 6.0);
    const TSeakeepingRun headSeas = Run(kEnginePi, 100, 6.0);
    struct Row {
        const char* name;
        int value;
        bool acceleration;
    };
    const Row rows[] = {{"heave", kM0Heave, false},
                        {"pitch", kM0Pitch, false},
                        {"heave velocity", kM0HeaveVelocity, false},
                        {"pitch velocity", kM0PitchVelocity, false},
                        {"heave acceleration", kM0HeaveAcceleration, true},
                        {"pitch acceleration", kM0PitchAcceleration, true},
                        {"absolute vertical motion", kM0AbsVertical, false},
                        {"relative vertical motion", kM0RelVertical, false},
                        {"absolute vertical velocity", kM0AbsVerticalVelocity, false},
                        {"absolute vertical acceleration", kM0AbsVerticalAcceleration, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double reference = Significant(toSix, row.value);
        ASSERT_GT(reference, 0.0);
        EXPECT_NEAR(Significant(toTwo, row.value), reference, 0.03 * reference);
        EXPECT_NEAR(Significant(byDefault, row.value), reference, 0.10 * reference);
        if (row.acceleration) {
            EXPECT_LT(reference, Significant(headSeas, row.value));
        }
    }
    // Heading 0: no roll.
    EXPECT_EQ(toSix.values[kM0Roll], 0.0);
}

// The sea's JONSWAP density (Hs 4 m, Tp 10 s, gamma 3.3) in its textbook form, m^2 s.
double Jonswap(double omega) {
    const double hs = 4.0, wp = 2.0 * kEnginePi / 10.0;
    const double sigma = omega <= wp ? 0.07 : 0.09;
    const double r = (omega - wp) / (sigma * wp);
    return 0.658 * 0.3125 * hs * hs * std::pow(wp, 4.0) / std::pow(omega, 5.0) *
           std::exp(-1.25 * std::pow(wp / omega, 4.0)) * std::pow(3.3, std::exp(-0.5 * r * r));
}

// Its integral over lo..hi, Simpson's rule in steps of 1e-4 rad/s.
double JonswapBetween(double lo, double hi) {
    const int n = 2 * static_cast<int>(std::ceil((hi - lo) / 2e-4));
    const double h = (hi - lo) / n;
    double sum = Jonswap(lo) + Jonswap(hi);
    for (int i = 1; i < n; ++i) {
        sum += (i % 2 == 1 ? 4.0 : 2.0) * Jonswap(lo + i * h);
    }
    return sum * h / 3.0;
}

// Every wave answers (none rides with the ship at Fn 0.3, g/U = 1.04 rad/s falls between
// waves): what no response takes in is the sea below the first wave (0.02 rad/s) and beyond
// the last, as a share of the sea's whole m0, whatever the heading.
TEST_F(FollowingSeaTest, ShareWithoutResponseIsTheSeaOutsideTheWaves) {
    // The omega^-5 tail beyond 60 rad/s in closed form.
    const double tail = Jonswap(60.0) * 60.0 / 4.0;
    const double whole = JonswapBetween(0.01, 60.0) + tail;
    struct Case {
        const char* name;
        double heading;
        double limit;
    };
    const Case cases[] = {{"following seas to 2 rad/s", 0.0, 2.0},
                          {"head seas to 2 rad/s", kEnginePi, 2.0},
                          {"following seas to 6 rad/s", 0.0, 6.0},
                          {"head seas to 6 rad/s", kEnginePi, 6.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TSeakeepingRun run = Run(c.heading, 100, c.limit);
        const double expected =
            (JonswapBetween(0.01, 0.02) + JonswapBetween(c.limit, 60.0) + tail) / whole;
        const double sea = document.Environment().spectrum.SpectralMoment(0);
        const double share = run.withoutResponse / sea;
        EXPECT_NEAR(share, expected, 0.02 * expected);
    }
    // The sea beyond 2 rad/s is 0.79 % of the whole.
    EXPECT_NEAR((JonswapBetween(2.0, 60.0) + tail) / whole, 0.0079, 0.00005);
}

} // namespace
