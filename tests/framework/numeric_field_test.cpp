// Numeric fields: expressions to reals and whole numbers with the messages of list 1700.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/number_text.h"
#include "framework/numeric_field.h"
#include "framework_fixture.h"
#include "platform/message_box.h"

namespace {

// Checks how typed expressions become reals or whole numbers, first through the plain conversion
// functions, then through the text and number pair behind a field, and last through a dialog's
// data exchange. A refused text raises a message box, so each expected box needs an answer queued
// before the call that raises it. The box's text is read back afterwards and compared with the two
// strings here. Outputs start at a marker value, which shows that a refused text leaves them
// alone.
const char kNoSense[] = "The number entered does not make sense";
const char kNotWhole[] = "The number must be a whole number";

// The whole column is stricter than isNumber: 3e10 is a number but does not fit in 32 bits, so
// TextToNumber accepts it and TextToWholeNumber refuses it. The last two rows are the limits that
// still fit.
TEST(NumericField, TextsToRealsAndWholeNumbers) {
    struct Case {
        const char* text;
        bool isNumber;
        double real;
        bool whole; // a whole number within 32 bits: the real is it
    };
    // a fraction is refused as a whole number, never rounded
    const Case kCases[] = {{"2*3", true, 6.0, true},        {"-12", true, -12.0, true},
                           {"2.5", true, 2.5, false},       {"-2.5", true, -2.5, false},
                           {"1.5", true, 1.5, false},       {"1/3", true, 1.0 / 3.0, false},
                           {"abc", false, 0.0, false},      {"1/0", false, 0.0, false},
                           {"3e10", true, 3e10, false},     {"2147483647", true, 2147483647.0, true},
                           {"-2147483648", true, -2147483648.0, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumberText(c.text), c.isNumber);
        // No row has the value -7, so finding it afterwards proves that nothing was written.
        double real = -7.0;
        if (!c.isNumber) {
            platform::QueueMessageAnswer(platform::kAnswerOk);
        }
        EXPECT_EQ(TextToNumber(c.text, &real, false), c.isNumber);
        EXPECT_DOUBLE_EQ(real, c.isNumber ? c.real : -7.0);
        if (!c.isNumber) {
            EXPECT_EQ(platform::LastModalText(), kNoSense);
        }
        std::int32_t whole = -7;
        // This depends on whole, not isNumber: "2.5" raises one box in the row, here, while "abc"
        // raises one from each conversion.
        if (!c.whole) {
            platform::QueueMessageAnswer(platform::kAnswerOk);
        }
        EXPECT_EQ(TextToWholeNumber(c.text, &whole, false), c.whole);
        // The conditional keeps the cast away from 3e10, which is outside the 32-bit range and
        // would make the conversion undefined.
        EXPECT_EQ(whole, c.whole ? static_cast<std::int32_t>(c.real) : -7);
        if (!c.whole) {
            EXPECT_EQ(platform::LastModalText(), kNotWhole);
        }
        // An expected box that did not appear would leave its answer behind and could upset the
        // next row.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    double quiet = 1.0;
    EXPECT_FALSE(TextToNumber("abc", &quiet, true)); // no box: none is queued
}

// An empty text or a lone sign is what a field holds while a number is still being typed. With
// true as the last argument it is refused silently, with false it is refused with the message.
TEST(NumericField, PartialEntries) {
    for (const char* text : {"", "-", "+"}) {
        SCOPED_TRACE(text);
        std::int32_t whole = 4;
        EXPECT_FALSE(TextToWholeNumber(text, &whole, true)); // no message
        platform::QueueMessageAnswer(platform::kAnswerOk);
        EXPECT_FALSE(TextToWholeNumber(text, &whole, false));
        EXPECT_EQ(platform::LastModalText(), kNotWhole);
        EXPECT_EQ(whole, 4);
    }
}

TEST(NumericField, NumberTextKeepsItsExpressionWhileItStandsForTheNumber) {
    TNumberText value;
    value.text = "1/3";
    EXPECT_EQ(value.DisplayText(), "1/3");
    double number = 0.0;
    EXPECT_TRUE(value.GetNumber(&number, true));
    EXPECT_DOUBLE_EQ(number, 1.0 / 3.0);
    EXPECT_TRUE(value.IsValid());

    // The first two arguments differ by 1e-9, within the 1e-6 given last, so the expression is
    // kept. In the next call they differ by about 0.167, so the text is cleared and the display
    // falls back to the number.
    value.Assign(1.0 / 3.0 + 1e-9, 1.0 / 3.0, "1/3", 1e-6); // still stands for it
    EXPECT_EQ(value.text, "1/3");
    value.Assign(0.5, 0.3333, "1/3", 1e-6);
    EXPECT_EQ(value.text, "");
    EXPECT_EQ(value.DisplayText(), RealToText(0.5));
    EXPECT_EQ(value.DisplayText(), "0.500");

    value.number = std::nan("");
    EXPECT_FALSE(value.IsValid());
    // The number is still not a number here, and the unfinished expression does not make the value
    // valid either.
    value.text = "x+";
    EXPECT_FALSE(value.IsValid());
}

// Template 2400's field 104 with the numeric checks.
class TNumericFields : public TDialog {
public:
    TNumericFields() : TDialog(2400, nullptr) {}
    // The exchange comes first because the checks read value.text, which must already hold what
    // was typed. A check value other than 1 or 2 takes the real range.
    void DoDataExchange(TDataExchange* dx) override {
        ExchangeNumberText(dx, 104, &value);
        if (check == 1) {
            ValidateNumberField(dx, value.text);
        } else if (check == 2) {
            ValidateWholeNumberRange(dx, value.text, 1, 10);
        } else {
            ValidateNumberRange(dx, value.text, 0.0, 1.0);
        }
    }
    int check = 1;
    TNumberText value;
};
using TNumericDialog = TRecordingOk<TNumericFields>;

using NumericExchangeTest = MainWindowFixture;

TEST_F(NumericExchangeTest, ChecksInTheExchange) {
    struct Case {
        const char* name;
        int check;
        const char* typed;
        std::vector<const char*> messages; // shown in this order
        bool stops;                        // the dialog stays open
    };
    // The limits apply to the evaluated expression: "2*3" gives 6, inside 1 to 10, while "1/0.5"
    // gives 2, beyond 1.
    const Case kCases[] = {
        {"field: expression", 1, "2*3", {}, false},
        {"field: no number", 1, "2*", {kNoSense}, true},
        {"whole: in range", 2, "2*3", {}, false},
        {"whole: no number", 2, "x", {kNotWhole}, true},
        {"whole: a fraction", 2, "1.5", {kNotWhole}, true},
        {"whole: beyond", 2, "11", {"Please enter an integer between 1 and 10."}, true},
        {"real: no number", 3, "x", {kNoSense}, true},
        {"real: beyond", 3, "1/0.5", {"Please enter a number between 0 and 1."}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TNumericDialog dialog;
        dialog.check = c.check;
        // The text is empty at this point, so the control shows the number itself, as "0.250".
        dialog.value.number = 0.25;
        QueueDialogAnswer(
            2400,
            [&](platform::Window* w) {
                EXPECT_EQ(platform::ProbeControl(w, 104).text, "0.250");
                platform::TypeIntoControl(w, 104, c.typed);
            },
            platform::kIdOk);
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            platform::ModalAnswer answer;
            answer.kind = "message";
            answer.button = platform::kAnswerOk;
            platform::QueueAnswer(answer);
        }
        // A refused OK leaves the dialog open, so DoModal needs a second dialog answer to return.
        // The queue then holds OK, the message's answer and Cancel, in the order they are needed.
        if (c.stops) {
            QueueDialogAnswer(
                2400, [](platform::Window*) {}, platform::kIdCancel);
        }
        const int result = dialog.DoModal();
        EXPECT_EQ(result, c.stops ? platform::kIdCancel : platform::kIdOk);
        if (!c.messages.empty()) {
            EXPECT_EQ(dialog.messageOnOk, c.messages.back());
        }
        if (!c.stops) {
            EXPECT_EQ(dialog.value.text, c.typed); // the expression stays, evaluated later
            // The number does not keep its initial 0.25 once an expression is taken over; the
            // value has to be obtained from the text.
            EXPECT_EQ(dialog.value.number, 0.0);
        }
    }
}

} // namespace
