// The document's calculation steps: the wave table built from the environment record.
#include <gtest/gtest.h>

#include <string>

#include "document/ondrel_document.h"
#include "foundation/string_list.h"
#include "platform/answers.h"
#include "platform/message_box.h"
#include "tests/document/dialog_fixture.h"

namespace {

constexpr int kEngineTexts = 351;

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
        EXPECT_EQ(document.Flags().DataSaved, 0);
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

} // namespace
