// The result rows of roll when roll could not be computed: the box barge of samples/
// box_barge.tld (L 60, B 12, T 4) has KB = T/2 = 2 m and BM = B^2/(12 T) = 3 m, so KM = 5 m;
// with its centre of gravity above that GM_T is negative and the engine leaves roll out. The
// roll rows then say so instead of showing 0 as if the ship did not roll; with G below M they
// show the roll the engine computed.
#include <gtest/gtest.h>

#include <string>

#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "results/result_cells.h"
#include "tests/app/menu_commands.h"
#include "tests/app/sample_session.h"
#include "tests/document/dialog_fixture.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kSummarySheet = 1;
constexpr int kCgRaoSheet = 2;
constexpr int kCgSpectraSheet = 3;
constexpr int kRollRaoColumn = 6;
constexpr int kRollPhaseColumn = 7;
constexpr int kRollSpectrumColumn = 6;
constexpr int kFirstStatisticColumn = 3; // m0, RMS, significant amplitude
constexpr int kLastStatisticColumn = 5;
const int kRollRows[] = {20, 23, 26}; // roll motion, velocity, acceleration
const char* const kNotComputed = "Not computed: GM_T is not positive";

std::string CellText(int kind, int column, int row) {
    std::string text;
    double shown = 0.0;
    double si = 0.0;
    FormatResultCell(kind, static_cast<std::int16_t>(column), row, &text, &shown, &si,
                     CellZeros::kStrip, CellUnits::kNamed);
    return text;
}

TEST(RollRows, SayRollWasNotComputedWhenGmtIsNotPositive) {
    struct VcgCase {
        const char* name;
        const char* vcg; // m above the baseline, as typed into Mass Distribution
        bool rollComputed;
    };
    const VcgCase cases[] = {{"G 3 m above M", "8", false}, {"G 2 m below M", "3", true}};
    for (const VcgCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunOnDesignFile(std::string(CORVALIND_SOURCE_DIR) + "/samples/box_barge.tld", [&] {
            QueueDialogAnswer(
                200, [&](platform::Window* w) { TypeAndLeave(w, 1083, c.vcg, 1008); },
                platform::kIdOk);
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandMassDistribution));
            QueueDialogAnswer(
                192, [](platform::Window*) {}, platform::kIdOk);
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandMeasureHull));
            QueueSeaStateAnswer();
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandEnvironment));
            if (!c.rollComputed) {
                platform::QueueMessageAnswer(platform::kAnswerOk); // what was left out
            }
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateRAOs));
            if (!c.rollComputed) {
                EXPECT_NE(platform::LastModalText().find("roll was not computed"),
                          std::string::npos)
                    << platform::LastModalText();
            }
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateSeakeeping));
            ASSERT_EQ(TheOndrelApp()->Document().Flags().SpectraValid, 1);

            for (const int row : kRollRows) {
                SCOPED_TRACE(row);
                for (int column = kFirstStatisticColumn; column <= kLastStatisticColumn;
                     ++column) {
                    const std::string shown = CellText(kSummarySheet, column, row);
                    if (!c.rollComputed) {
                        EXPECT_EQ(shown, column == kFirstStatisticColumn ? kNotComputed : "");
                    } else {
                        EXPECT_NE(shown, "-");
                        EXPECT_NE(shown.rfind("0 ", 0), 0u) << shown; // a roll, not none
                    }
                }
            }
            int waves = 0;
            ASSERT_TRUE(TheOndrelApp()->Document().Engine().GetNumWaves(&waves));
            ASSERT_GT(waves, 0);
            for (int row = 1; row <= waves; ++row) {
                for (const auto& [kind, column] :
                     {std::pair{kCgRaoSheet, kRollRaoColumn},
                      std::pair{kCgRaoSheet, kRollPhaseColumn},
                      std::pair{kCgSpectraSheet, kRollSpectrumColumn}}) {
                    const std::string shown = CellText(kind, column, row);
                    EXPECT_EQ(shown == "-", !c.rollComputed)
                        << "sheet " << kind << " column " << column << " row " << row << ": "
                        << shown;
                }
            }
        });
    }
}

} // namespace
