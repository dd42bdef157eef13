// Hulls of several surfaces as the sample writer makes them (flat end caps, a transom, flat
// panels with a chine, two surfaces bonded at midships, topsides), each opened from the command
// line and measured through Measure Hull, against its closed form: the volume, LCB and KB the
// trapezoid rule gives over the exact sectional areas and their moments. Design frames: x
// forward, z growing downward, DWL at z 0, the keel at the baseline.
#include <gtest/gtest.h>

#include <cctype>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "design/design_lifecycle.h"
#include "design/design_state.h"
#include "design/design_writer.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "engine/analysis_engine.h"
#include "engine/hull_record.h"
#include "foundation/file.h"
#include "framework/document_base.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "samples/sample_designs.h"
#include "sections/hull_section_set.h"
#include "tests/app/menu_commands.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_session.h"
#include "tests/document/dialog_fixture.h"
#include "tests/support/dialog_answers.h"

namespace {

TOndrelDocument& Document() {
    return TheOndrelApp()->Document();
}

std::string SamplePath(const std::string& name) {
    return std::string(CORVALIND_SOURCE_DIR) + "/samples/" + name;
}

// Measure Hull with n sections over every surface; refused: OK to the message it shows.
void MeasureHull(int n, bool refused = false) {
    QueueDialogAnswer(
        192,
        [n](platform::Window* w) {
            TypeAndLeave(w, 1059, std::to_string(n), 1082);
            ASSERT_TRUE(platform::ClickControl(w, 1099)); // Measure all
        },
        platform::kIdOk);
    if (refused) {
        platform::QueueMessageAnswer(platform::kAnswerOk);
    }
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandMeasureHull));
}

// A hull form: its perpendiculars, its draught and, at x, the immersed sectional area and
// its first moment about the waterline (depth down positive), both sides.
struct THullForm {
    const char* file;
    double aft, fore, draft;
    double (*area)(double x);
    double (*moment)(double x);
};

// The Wigley hull, L 100, B 10, T 6.25: A = (2/3) B T f(x), M = B T^2 f(x) / 4 with
// f = 1 - (2x/L)^2.
double WigleyArea(double x) {
    return 2.0 / 3.0 * 10.0 * 6.25 * (1.0 - (x / 50.0) * (x / 50.0));
}
double WigleyMoment(double x) {
    return 10.0 * 6.25 * 6.25 / 4.0 * (1.0 - (x / 50.0) * (x / 50.0));
}
// The box, B 12, T 4.
double BoxArea(double) {
    return 12.0 * 4.0;
}
double BoxMoment(double) {
    return 12.0 * 4.0 * 4.0 / 2.0;
}
// The hard chine: chine half breadth a = 5 (1 - (x + 30) / 60) at 2 m depth, keel at 3 m; a
// rectangle 2a x 2 over a triangle of base 2a and height 1, its centroid a third of its height
// below the chine.
double ChineHalfBreadth(double x) {
    return 5.0 * (1.0 - (x + 30.0) / 60.0);
}
double ChineArea(double x) {
    return ChineHalfBreadth(x) * (2.0 * 2.0 + 1.0);
}
double ChineMoment(double x) {
    const double a = ChineHalfBreadth(x);
    return 2.0 * a * 2.0 * 1.0 + a * 1.0 * (2.0 + 1.0 / 3.0);
}

void PrintTo(const THullForm& form, std::ostream* out) {
    *out << form.file;
}

const THullForm kForms[] = {
    {"wigley.tld", -50.0, 50.0, 6.25, WigleyArea, WigleyMoment},
    {"box_barge.tld", -30.0, 30.0, 4.0, BoxArea, BoxMoment},
    {"wigley_transom.tld", -40.0, 50.0, 6.25, WigleyArea, WigleyMoment},
    {"hard_chine.tld", -30.0, 30.0, 3.0, ChineArea, ChineMoment},
    {"wigley_split.tld", -50.0, 50.0, 6.25, WigleyArea, WigleyMoment},
    {"wigley_topsides.tld", -50.0, 50.0, 6.25, WigleyArea, WigleyMoment},
};

// The trapezoid rule over n sections from AP to FP: volume, LCB aft of the FP and KB.
struct TTrapezoid {
    double volume = 0.0, lcbFromFore = 0.0, kb = 0.0;
};

TTrapezoid Trapezoid(const THullForm& form, int n) {
    const double dx = (form.fore - form.aft) / (n - 1);
    double volume = 0.0, momentX = 0.0, momentZ = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = form.aft + i * dx;
        const double w = (i == 0 || i == n - 1 ? 0.5 : 1.0) * dx;
        volume += w * form.area(x);
        momentX += w * (form.fore - x) * form.area(x);
        momentZ += w * form.moment(x);
    }
    return {volume, momentX / volume, form.draft - momentZ / volume};
}

class RealHulls : public testing::TestWithParam<THullForm> {};

TEST_P(RealHulls, MeasuredOnTheTrapezoidValueOverExactSections) {
    const THullForm& form = GetParam();
    RunOnDesignFile(SamplePath(form.file), [&] {
        for (int n : {11, 21, 41}) {
            SCOPED_TRACE(n);
            ASSERT_NO_FATAL_FAILURE(MeasureHull(n));
            ASSERT_EQ(Document().Flags().HullMeasured, 1);
            EXPECT_EQ(HullSectionCount(), n);
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateMappedSections));
            const THullRecord& hull = Document().Engine().WorkingHull();
            const TTrapezoid expected = Trapezoid(form, n);
            const double length = form.fore - form.aft;
            EXPECT_EQ(hull.sectionCount, n);
            EXPECT_NEAR(hull.volume, expected.volume, 3e-4 * expected.volume);
            EXPECT_NEAR(hull.lcb, expected.lcbFromFore, 1e-4 * length);
            EXPECT_NEAR(form.draft + hull.zB, expected.kb, 2e-3 * expected.kb);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(SampleForms, RealHulls, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<THullForm>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::string camel;
                             bool up = true;
                             for (char c : name) {
                                 if (c == '_') {
                                     up = true;
                                 } else {
                                     camel += up ? static_cast<char>(std::toupper(c)) : c;
                                     up = false;
                                 }
                             }
                             return camel;
                         });

// The RAOs of a setup that moves the ship in every mode.
std::vector<double> CalculatedRaos() {
    std::vector<double> raos;
    QueueSeaStateAnswer();
    SendMenuCommand(kCommandEnvironment);
    SendMenuCommand(kCommandCalculateRAOs);
    EXPECT_EQ(Document().Flags().RAOsValid, 1);
    TAnalysisEngine& engine = Document().Engine();
    for (int mode : {3, 4, 5}) {
        for (int i = 0;; ++i) {
            double amplitude = 0.0, phase = 0.0;
            if (!engine.GetMotionRAO(mode, i, &amplitude, &phase)) {
                break;
            }
            raos.push_back(amplitude);
        }
    }
    return raos;
}

// The Wigley hull made of two surfaces bonded at midships moves as the one-surface hull does.
TEST(RealHullRaos, TheSplitHullMovesAsTheSingleSurfaceHull) {
    std::vector<double> single, split;
    for (const auto& [file, raos] : {std::pair{"wigley.tld", &single},
                                     std::pair{"wigley_split.tld", &split}}) {
        RunOnDesignFile(SamplePath(file), [&, raos = raos] {
            ASSERT_NO_FATAL_FAILURE(MeasureHull(21));
            *raos = CalculatedRaos();
        });
    }
    ASSERT_FALSE(single.empty());
    ASSERT_EQ(single.size(), split.size());
    double largest = 0.0;
    for (double v : single) {
        largest = std::max(largest, v);
    }
    for (std::size_t i = 0; i < single.size(); ++i) {
        EXPECT_NEAR(split[i], single[i], 1e-5 * largest) << i;
    }
}

// The box barge sample changed by edit and written to a file of the temporary folder: its path.
std::string EditedBargeFile(const std::string& name, void (*edit)()) {
    const std::string path = testing::TempDir() + name;
    EXPECT_EQ(BuildSampleDesign("box_barge.tld"), 1);
    edit();
    TFile file(path);
    std::size_t end = 0;
    EXPECT_EQ(WriteDesign(&end, SurfaceCount(), file), 1);
    ResetDesignModules();
    return path;
}

// Measure Hull in 11 sections refused with text: nothing measured, nothing handed on.
void ExpectMeasureRefused(const std::string& path, const std::string& text) {
    RunOnDesignFile(path, [&text] {
        ASSERT_NO_FATAL_FAILURE(MeasureHull(11, true));
        EXPECT_EQ(platform::LastModalText(), text);
        EXPECT_EQ(Document().Flags().HullMeasured, 0);
        EXPECT_EQ(Document().Flags().GeometryDefined, 0);
    });
    std::filesystem::remove(path);
}

// A box barge without its sides: every section is the bottom alone, a line that encloses
// nothing. Measure Hull names the first such section from the AP and stops.
TEST(RealHullRefusals, AHullThatDoesNotCloseIsNamedAtItsSection) {
    ExpectMeasureRefused(
        EditedBargeFile("open_barge.tld", [] { DeleteSurface(2); }), // the side
        "The hull section at x = -30.00 m does not close: its pieces enclose no area.");
}

// The barge's side ends at x = 3: the sections at x = -30 .. 0, 6 m apart, close; from 6 on
// they are the bottom alone. Six good sections do not let the hull through: Measure Hull
// names the first open one.
TEST(RealHullRefusals, AHullOpenOverPartOfItsLengthIsRefusedAtItsFirstOpenSection) {
    ExpectMeasureRefused(
        EditedBargeFile("half_sided_barge.tld",
                        [] {
                            TSurface& side = *GetSurface(2);
                            ASSERT_EQ(side.name, "Side");
                            for (int j = 0; j <= 1; ++j) {
                                SurfaceNetPoint(side, 1, j).x = 3.0; // the forward row
                            }
                        }),
        "The hull section at x = 6.00 m does not close: its pieces enclose no area.");
}

// Opening a design hides the cb and cf of the hull before until the new one is calculated;
// its beam is the surface's, 10 m at midships between the transom hull's mesh points.
TEST(RealHullMarks, OpeningADesignShowsOnlyItsOwnCentres) {
    RunOnDesignFile(SamplePath("wigley.tld"), [] {
        ASSERT_NO_FATAL_FAILURE(MeasureHull(11));
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateMappedSections));
        EXPECT_TRUE(Document().HullCentreMarksKnown());
        QueueFileAnswer("open", SamplePath("wigley_transom.tld"));
        platform::QueueMessageAnswer(platform::kAnswerNo); // the measured hull not saved
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandFileOpen));
        ASSERT_EQ(DesignLoaded(), 1);
        EXPECT_FALSE(Document().HullCentreMarksKnown());
        EXPECT_NEAR(Document().GetOverallBeam(), 10.0, 1e-6);
        EXPECT_NEAR(Document().GetOverallLength(), 90.0, 1e-6);
        ASSERT_NO_FATAL_FAILURE(MeasureHull(11));
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateMappedSections));
        EXPECT_TRUE(Document().HullCentreMarksKnown());
        // B 3T/8 below the waterline, in design z growing downward
        EXPECT_NEAR(Document().CentreOfBuoyancyMark().z, 3.0 * 6.25 / 8.0, 2e-3 * 6.25);
    });
}

} // namespace

namespace {

// Heave and pitch RAOs of the design measured in n sections, in the default sea's frequency
// range at 10 kn from 150 degrees.
std::vector<std::vector<double>> ShortWaveRaos(int n) {
    std::vector<std::vector<double>> raos(2);
    EXPECT_NO_FATAL_FAILURE(MeasureHull(n));
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            TypeAndLeave(w, 1044, "150 deg", 1040);
            TypeAndLeave(w, 1040, "10 kts", 1025);
        },
        platform::kIdOk);
    SendMenuCommand(kCommandEnvironment);
    SendMenuCommand(kCommandCalculateRAOs);
    EXPECT_EQ(Document().Flags().RAOsValid, 1);
    TAnalysisEngine& engine = Document().Engine();
    for (int m = 0; m < 2; ++m) {
        for (int i = 0;; ++i) {
            double amplitude = 0.0, phase = 0.0;
            if (!engine.GetMotionRAO(m == 0 ? 3 : 5, i, &amplitude, &phase)) {
                break;
            }
            raos[m].push_back(amplitude);
        }
    }
    return raos;
}

// The default frequency range ends on a wave 4.3 m long, whose length along the hull at 150
// degrees is the 5 m spacing of 21 sections: the hull measured in 21 sections moves as the one
// in 41 in every wave, and its RAOs fall with the finer hull's in the short waves instead of
// jumping 40-fold on the last one. For the sample and the hulls with transoms and chines.
TEST(RealHullRaos, ShortWavesGiveTheRaosOfTwiceTheSections) {
    for (const char* file : {"wigley.tld", "wigley_transom.tld", "hard_chine.tld"}) {
        SCOPED_TRACE(file);
        std::vector<std::vector<double>> coarse, fine;
        RunOnDesignFile(SamplePath(file), [&] {
            coarse = ShortWaveRaos(21);
            fine = ShortWaveRaos(41);
        });
        ASSERT_EQ(coarse.size(), 2u);
        for (int m = 0; m < 2; ++m) {
            SCOPED_TRACE(m == 0 ? "heave" : "pitch");
            ASSERT_FALSE(fine[m].empty());
            ASSERT_EQ(coarse[m].size(), fine[m].size());
            const double peak = *std::max_element(fine[m].begin(), fine[m].end());
            for (std::size_t i = 0; i < fine[m].size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_NEAR(coarse[m][i], fine[m][i], 0.05 * peak);
                // rises below 1e-5 of the peak are the hulls' interference lobes; the aliased
                // sums rose by 3e-4 of it on the sample's last wave
                if (i > 0 && fine[m][i] < fine[m][i - 1]) {
                    EXPECT_LE(coarse[m][i], coarse[m][i - 1] + 1e-5 * peak);
                }
            }
        }
    }
}

} // namespace
