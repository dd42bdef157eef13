// The Test 2D Hcoef dialog: the class library's range checks on density, speed and amplitude,
// with the refused field focused and the dialog kept open.
#include "document/test_2d_hcoef_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "tests/document/dialog_fixture.h"

namespace {

using Test2DHcoefDialogTest = DialogFixture;

// Keeps the last modal text after each OK: the message of a refused field.
class TRecordingDialog : public TTest2DHcoefDialog {
public:
    // The base class runs first because its checks raise the message that is then recorded. An
    // accepted OK also adds an entry, a repeat of whatever text was last shown, so only the
    // entries of refused presses mean anything.
    void OnOK() override {
        TTest2DHcoefDialog::OnOK();
        messages.push_back(platform::LastModalText());
    }
    std::vector<std::string> messages;
};

// Every field valid: heading, speed, position, density, amplitude.
void FillValid(platform::Window* w, const char* density) {
    // The density is a parameter because the tests need both ends of its range. The amplitude of
    // 1000 is itself the highest value accepted.
    for (const auto& [id, text] :
         {std::pair{1087, "3.1416"}, std::pair{1088, "5"}, std::pair{1089, "-12.5"},
          std::pair{1090, density}, std::pair{1013, "1000"}}) {
        ASSERT_TRUE(platform::TypeIntoControl(w, id, text));
    }
}

TEST_F(Test2DHcoefDialogTest, ValidFieldsEndWithOk) {
    TTest2DHcoefDialog dialog;
    QueueDialogAnswer(
        206,
        [](platform::Window* w) {
            EXPECT_EQ(w->Text(), "Test 2D Hcoef");
            FillValid(w, "1025");
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    // 1025 is the upper limit of the density and is accepted, so the range includes its ends.
    EXPECT_EQ(dialog.waterDensity, 1025.0);
    EXPECT_EQ(dialog.waveHeading, 3.1416);
    EXPECT_EQ(dialog.forwardSpeed, 5.0);
    EXPECT_EQ(dialog.longitudinalPosition, -12.5);
    EXPECT_EQ(dialog.amplitude, 1000.0);
}

TEST_F(Test2DHcoefDialogTest, AValueOutOfRangeIsRefusedAndRefocused) {
    struct Case {
        const char* name;
        int id;
        const char* typed; // nullptr: the constructed value left in the field
        const char* message;
    };
    // The typed values lie just outside their ranges. In the nullptr case nothing is typed at all,
    // and the density the dialog is constructed with is refused, so a person has to enter one
    // before OK can succeed.
    const Case kCases[] = {
        {"density above sea water", 1090, "1026", "Please enter a number between 1 and 1025."},
        {"the constructed density", 1090, nullptr, "Please enter a number between 1 and 1025."},
        {"speed", 1088, "101", "Please enter a number between 0 and 100."},
        {"negative amplitude", 1013, "-0.5", "Please enter a number between 0 and 1000."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TRecordingDialog dialog;
        QueueDialogAnswer(
            206,
            [&](platform::Window* w) {
                if (c.typed != nullptr) {
                    FillValid(w, "1025");
                    // The other fields are made valid first and only the tested one is then
                    // overwritten, so the refusal can come from that field alone.
                    ASSERT_TRUE(platform::TypeIntoControl(w, c.id, c.typed));
                }
            },
            platform::kIdOk);
        platform::QueueMessageAnswer(platform::kAnswerOk);
        bool refocused = false;
        QueueDialogAnswer(
            206,
            [&](platform::Window* w) {
                // The focus is read before FillValid, which types into other fields. The result is
                // kept in a variable and checked once DoModal has returned.
                refocused = FieldRejected(w, c.id);
                FillValid(w, "1.0"); // the lowest density is accepted
            },
            platform::kIdOk);
        ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
        ASSERT_FALSE(dialog.messages.empty());
        // The second, accepted OK has added an entry too, so the refusal is the first one and not
        // the last.
        EXPECT_EQ(dialog.messages.front(), c.message);
        EXPECT_TRUE(refocused);
        EXPECT_EQ(dialog.waterDensity, 1.0);
    }
}

TEST_F(Test2DHcoefDialogTest, LettersAskForANumber) {
    TRecordingDialog dialog;
    QueueDialogAnswer(
        206,
        [](platform::Window* w) {
            FillValid(w, "1025");
            ASSERT_TRUE(platform::TypeIntoControl(w, 1087, "north"));
        },
        platform::kIdOk);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    QueueDialogAnswer(
        206, [](platform::Window* w) { EXPECT_TRUE(FieldRejected(w, 1087)); }, platform::kIdCancel);
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
    // There is exactly one entry, because OK was pressed once and Cancel does not pass through
    // OnOK.
    EXPECT_EQ(dialog.messages, std::vector<std::string>{"Please enter a number."});
    // The refused text has left the heading at 0.0.
    EXPECT_EQ(dialog.waveHeading, 0.0);
}

} // namespace
