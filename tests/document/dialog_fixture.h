// Shared parts of the set-up dialog tests: a main window, metres and SI units with three
// decimals, queued dialog answers, and typing into a field and leaving it as a person does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation/display_units.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/support/dialog_answers.h"

// Types the text into the field, then moves the focus to another control.
inline void TypeAndLeave(platform::Window* dialog, int id, const std::string& text, int next) {
    ASSERT_TRUE(platform::TypeIntoControl(dialog, id, text));
    ASSERT_TRUE(platform::FocusControl(dialog, next));
}

inline std::string FieldText(platform::Window* dialog, int id) {
    return platform::ProbeControl(dialog, id).text;
}

// The field has the focus with its whole text selected.
inline bool FieldRejected(platform::Window* dialog, int id) {
    const platform::ControlView view = platform::ProbeControl(dialog, id);
    return view.focused && view.selectionStart == 0 &&
           view.selectionEnd == static_cast<int>(view.text.size());
}

// After an entry refused with a message that the queue answered: that message was shown, and
// the dialog is still open with the typed text kept and selected, without a beep since beeps.
inline void ExpectRefusedInWords(platform::Window* dialog, int id, const std::string& typed,
                                 const std::string& message, int beeps) {
    EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
    EXPECT_EQ(platform::LastModalText(), message);
    EXPECT_TRUE(platform::ProbeControl(dialog, id).present) << "still open";
    EXPECT_EQ(FieldText(dialog, id), typed);
    EXPECT_TRUE(FieldRejected(dialog, id));
    EXPECT_EQ(platform::BeepCount(), beeps) << "the message, not a beep";
}

// A refused entry as a person meets it: the text typed into the field and read on leaving it
// for next (or at OK when atOk) with one message answer queued. Expects that message, the
// dialog still open, the text kept and selected to be mended, and no beep.
inline void ExpectRefusedAndKept(platform::Window* dialog, int id, const std::string& text,
                                 int next, bool atOk, const std::string& message) {
    const int beeps = platform::BeepCount();
    platform::QueueMessageAnswer(platform::kAnswerOk);
    if (atOk) {
        ASSERT_TRUE(platform::TypeIntoControl(dialog, id, text));
        ASSERT_TRUE(platform::ClickControl(dialog, platform::kIdOk));
    } else {
        TypeAndLeave(dialog, id, text, next);
    }
    ExpectRefusedInWords(dialog, id, text, message, beeps);
}

// The same with the field left by the Tab key.
inline void ExpectRefusedOnTab(platform::Window* dialog, int id, const std::string& text,
                               const std::string& message) {
    const int beeps = platform::BeepCount();
    platform::QueueMessageAnswer(platform::kAnswerOk);
    ASSERT_TRUE(platform::TypeIntoControl(dialog, id, text));
    ASSERT_TRUE(platform::PressKeyIn(dialog, platform::kKeyTab));
    ExpectRefusedInWords(dialog, id, text, message, beeps);
}

class DialogFixture : public testing::Test {
protected:
    void SetUp() override {
        platform::WindowCreation creation;
        creation.text = "Main";
        creation.rect = {0, 0, 400, 300};
        creation.style = platform::kWsVisible;
        main = platform::CreateWindowOfClass(creation);
        platform::SetMainWindow(main);
        SetLengthUnit(kLengthMetres);
        SetMassUnit(kMassKilograms);
        SetSpeedUnit(kSpeedMetresPerSecond);
        SetAngleUnit(kAngleRadians);
        SetFreqUnit(kFreqRadiansPerSecond);
        SetDefaultDecimals(3, 1);
    }
    void TearDown() override {
        platform::DestroyWindow(main);
        platform::SetMainWindow(nullptr);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
    }
    platform::Window* main = nullptr;
};
