// The class library's data exchange: a refused field shows its message, keeps the focus with
// its text selected and leaves the dialog open for the next answer.
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/message_box.h"

namespace {

using DataExchangeTest = MainWindowFixture;

TEST_F(DataExchangeTest, ARefusedFieldKeepsTheFocusAndTheDialogOpen) {
    struct Refusal {
        int id;
        const char* typed;
        const char* message;
    };
    const Refusal kRefusals[] = {
        {101, "12x", "Please enter an integer."},
        {101, "40000", "Please enter an integer."}, // beyond 16 bits
        {101, "", "Please enter an integer."},
        {101, "500", "Please enter an integer between -100 and 100."},
        {102, "99999999999", "Please enter an integer."}, // beyond 32 bits
        {103, "abc", "Please enter a number."},
        {103, "1e999", "Please enter a number."}, // no finite number
        {103, "11", "Please enter a number between 0 and 10."},
    };
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.typed);
        TExchangeDialog dialog;
        QueueDialogAnswer(
            2400, [&](platform::Window* w) { platform::TypeIntoControl(w, r.id, r.typed); },
            platform::kIdOk);
        platform::QueueMessageAnswer(platform::kAnswerOk);
        bool stillOpen = false;
        QueueDialogAnswer(
            2400,
            [&](platform::Window* w) {
                stillOpen = platform::IsWindow(w);
                EXPECT_EQ(dialog.messageOnOk, r.message);
                const platform::ControlView field = platform::ProbeControl(w, r.id);
                EXPECT_TRUE(field.focused);
                EXPECT_EQ(field.selectionStart, 0);
                EXPECT_EQ(field.selectionEnd, static_cast<int>(field.text.size()));
            },
            platform::kIdCancel);
        EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
        EXPECT_TRUE(stillOpen);
    }
}

TEST_F(DataExchangeTest, ASecondAnswerCorrectsTheFieldAndEndsWithOk) {
    TExchangeDialog dialog;
    QueueDialogAnswer(
        2400, [](platform::Window* w) { platform::TypeIntoControl(w, 101, "12x"); },
        platform::kIdOk);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    QueueDialogAnswer(
        2400, [](platform::Window* w) { platform::TypeIntoControl(w, 101, "12"); },
        platform::kIdOk);
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(dialog.shortValue, 12);
}

TEST_F(DataExchangeTest, LoadingWritesTheMembersAndLimitsText) {
    struct Loaded {
        int mode;
        int checked[3];
    };
    const Loaded kLoads[] = {{0, {1, 0, 0}}, {2, {0, 0, 1}}, {-1, {0, 0, 0}}};
    for (const Loaded& l : kLoads) {
        SCOPED_TRACE(l.mode);
        TExchangeDialog dialog;
        dialog.mode = l.mode;
        dialog.real = 0.1;
        dialog.longValue = -2147483647 - 1;
        QueueDialogAnswer(
            2400,
            [&](platform::Window* w) {
                for (int i = 0; i < 3; ++i) {
                    EXPECT_EQ(platform::ProbeControl(w, 120 + i).check, l.checked[i]);
                }
                EXPECT_EQ(platform::ProbeControl(w, 103).text, "0.1"); // %.15g
                EXPECT_EQ(platform::ProbeControl(w, 102).text, "-2147483648");
                platform::TypeIntoControl(w, 104, "0123456789");
                EXPECT_EQ(platform::ProbeControl(w, 104).text, "01234567");
            },
            platform::kIdOk);
        EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
        EXPECT_EQ(dialog.mode, l.mode); // read back as it was written
        EXPECT_EQ(dialog.longValue, -2147483647 - 1);
        EXPECT_EQ(dialog.real, 0.1);
    }
}

} // namespace
