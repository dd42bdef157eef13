// The Girth dialog run headless on prismatic hulls whose half-girths are known in closed form:
// a box section (b + d), a quarter circle of radius R (pi R / 2) and a box whose half-beam
// grows by 1 m per metre along x (girth 4 + x for x in 0..10). Positions are typed and read
// relative to the zero point.
#include "designdialogs/girth_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "design/position_text.h"
#include "foundation/string_list.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/designdialogs/design_dialog_fixture.h"
#include "tests/designdialogs/prism_hull.h"

namespace {

constexpr int kTemplate = 5009;
constexpr int kFinished = 5010;
constexpr int kCalculatePosition = 5011;
constexpr int kCalculateGirth = 5012;
constexpr int kPosition = 5013;
constexpr int kGirth = 5014;
constexpr int kStern = 5016;

// The design x as a position text relative to the zero point.
std::string PositionText(double x) {
    return FormatLengthText(x - GetZeroPoint().x);
}

// The number a field shows (metres), NaN when it shows none.
double Shown(platform::Window* w, int id) {
    const std::string text = FieldText(w, id);
    try {
        return std::stod(text);
    } catch (...) {
        return std::nan("");
    }
}

std::string Message(int item) {
    return GetIndString(141, item);
}

class GirthDialog : public DesignDialogFixture {};

TEST_F(GirthDialog, HalfGirthOfKnownSections) {
    struct Case {
        const char* name;
        double side, depth;
        bool rational;
        double girth;
        double tolerance;
    };
    const Case cases[] = {
        {"box, b 5 m, d 5 m", 5.0, 5.0, false, 10.0, 1e-6},
        {"quarter circle, R 4 m", 4.0, 4.0, true, 2.0 * std::numbers::pi, 1e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        BuildPrism(-10.0, 10.0, c.side, c.side, c.depth, c.rational);
        const std::string at = PositionText(0.0);
        QueueDialogAnswer(
            kTemplate,
            [&](platform::Window* w) {
                // Opening: empty fields, Bow chosen, the position focused.
                EXPECT_EQ(FieldText(w, kPosition), "");
                EXPECT_EQ(FieldText(w, kGirth), "");
                EXPECT_TRUE(ItemChecked(w, 5015));
                EXPECT_FALSE(ItemChecked(w, kStern));
                EXPECT_TRUE(platform::ProbeControl(w, kPosition).focused);

                ASSERT_TRUE(platform::TypeIntoControl(w, kPosition, at));
                platform::ClickControl(w, kCalculateGirth);
                EXPECT_NEAR(Shown(w, kGirth), c.girth, c.tolerance);
                EXPECT_NEAR(Shown(w, kPosition) + GetZeroPoint().x, 0.0, 1e-3);
            },
            kFinished);
        EXPECT_EQ(RunGirthDialog(), 1);
    }
}

TEST_F(GirthDialog, PositionOfAHalfGirthFromTheBowAndFromTheStern) {
    BuildPrism(0.0, 10.0, 1.0, 11.0, 3.0); // girth 4 + x
    for (int k = 1; k <= 6; ++k) {
        AddStationIfRoom(0.4 * k);
    }
    ASSERT_EQ(StationCount(), 6);
    ASSERT_DOUBLE_EQ(StationPosition(5), 2.0);
    QueueDialogAnswer(
        kTemplate,
        [](platform::Window* w) {
            const double tolerance = DesignSize() / 10000.0;
            for (bool stern : {false, true}) {
                SCOPED_TRACE(stern ? "stern" : "bow");
                if (stern) {
                    platform::ClickControl(w, kStern);
                }
                ASSERT_TRUE(platform::TypeIntoControl(w, kPosition, ""));
                ASSERT_TRUE(platform::TypeIntoControl(w, kGirth, "7.5"));
                platform::ClickControl(w, kCalculatePosition);
                EXPECT_NEAR(Shown(w, kPosition) + GetZeroPoint().x, 3.5, tolerance);
                EXPECT_NEAR(Shown(w, kGirth), 7.5, 1e-9);
            }
            // "S5" reads as station 5's position: girth 4 + 2.
            ASSERT_TRUE(platform::TypeIntoControl(w, kPosition, "S5"));
            platform::ClickControl(w, kCalculateGirth);
            EXPECT_NEAR(Shown(w, kGirth), 6.0, 1e-3);
            EXPECT_NEAR(Shown(w, kPosition) + GetZeroPoint().x, 2.0, 1e-3);
        },
        kFinished);
    EXPECT_EQ(RunGirthDialog(), 1);
}

TEST_F(GirthDialog, ASearchThatFailsSaysSoInTheFieldItWasToFill) {
    BuildPrism(0.0, 10.0, 1.0, 11.0, 3.0);
    const std::string beyond = PositionText(15.0);
    QueueDialogAnswer(
        kTemplate,
        [&](platform::Window* w) {
            // No section beyond the hull: "not found" in the half-girth, with a beep.
            int beeps = platform::BeepCount();
            ASSERT_TRUE(platform::TypeIntoControl(w, kPosition, beyond));
            platform::ClickControl(w, kCalculateGirth);
            EXPECT_EQ(FieldText(w, kGirth), Message(6));
            EXPECT_EQ(platform::BeepCount(), beeps + 1);

            // A half-girth above any the hull has: "not found" in the position.
            beeps = platform::BeepCount();
            ASSERT_TRUE(platform::TypeIntoControl(w, kGirth, "40"));
            platform::ClickControl(w, kCalculatePosition);
            EXPECT_EQ(FieldText(w, kPosition), Message(6));
            EXPECT_EQ(platform::BeepCount(), beeps + 1);

            platform::PressKeyIn(w, platform::kKeyEscape);
        },
        platform::kIdOk);
    EXPECT_EQ(RunGirthDialog(), 0);
}

// A text that is no length is refused with a message naming its field; the dialog stays open,
// the text stays selected, the other field keeps its own, and the mended text is calculated.
TEST_F(GirthDialog, ATextThatIsNoLengthIsNamedAndKeptToBeMended) {
    BuildPrism(0.0, 10.0, 1.0, 11.0, 3.0); // girth 4 + x
    const struct {
        int field, button, other;
        const char* typed;
        const char* message;
        std::string mended;
        int shown;       // the field the mended calculation fills
        double expected; // its value: the half-girth, or the design x
    } kCases[] = {
        {kPosition, kCalculateGirth, kGirth, "abc", "Position is not a number.", PositionText(2.0),
         kGirth, 6.0},
        {kPosition, kCalculateGirth, kGirth, "", "Position is not a number.", PositionText(5.0),
         kGirth, 9.0},
        {kGirth, kCalculatePosition, kPosition, "long", "Halfgirth is not a number.", "7.5",
         kPosition, 3.5},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.message);
        QueueDialogAnswer(
            kTemplate,
            [&](platform::Window* w) {
                ASSERT_TRUE(platform::TypeIntoControl(w, c.other, "40"));
                ASSERT_TRUE(platform::TypeIntoControl(w, c.field, c.typed));
                const int beeps = platform::BeepCount();
                platform::QueueMessageAnswer(platform::kAnswerOk);
                platform::ClickControl(w, c.button);
                ExpectRefusedInWords(w, c.field, c.typed, c.message, beeps);
                EXPECT_EQ(FieldText(w, c.other), "40");

                ASSERT_TRUE(platform::TypeIntoControl(w, c.field, c.mended));
                platform::ClickControl(w, c.button);
                const double offset = c.shown == kPosition ? GetZeroPoint().x : 0.0;
                EXPECT_NEAR(Shown(w, c.shown) + offset, c.expected, DesignSize() / 10000.0);
            },
            kFinished);
        EXPECT_EQ(RunGirthDialog(), 1);
    }
}

} // namespace
