// The small standard dialogs through the answer queue: Numerics on the global number format,
// the Size and Get Text limits, the System Information report and the font dialog's sizes.
#include "framework/small_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/text_style.h"
#include "foundation/text_list.h"
#include "framework_fixture.h"
#include "platform/message_box.h"

namespace {

// Drives the small dialogs by queueing, for each dialog template, a callback that types and
// clicks, followed by the button that ends it. What a callback reads from the controls is kept in
// locals and checked after the dialog has closed, or checked on the spot. The Numerics dialog
// works directly on the global number format, so the fixture saves that format before each test
// and puts it back afterwards, and a changed precision does not reach the next test. A refused
// entry needs two more answers, one for its message box and one for the dialog that stays open.
class SmallDialogsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        savedFormat = NumberFormat();
    }
    void TearDown() override {
        NumberFormat() = savedFormat;
        MainWindowFixture::TearDown();
    }
    TNumberFormat savedFormat;
};

// The format follows each accepted keystroke: it starts at 5, becomes 3 with the "3", and stays 3
// when "31" is refused. This is why the expected precision is neither 5 nor 31.
TEST_F(SmallDialogsTest, DecimalsOutsideNoughtToThirtyAlertAndKeepThePrecision) {
    NumberFormat() = {1, 5};
    std::string alert;
    int precisionAfter = -1;
    std::string sampleOfNought;
    QueueDialogAnswer(
        701,
        [&](platform::Window* w) {
            // Queued inside the callback, just before the typing, because the box appears while
            // the dialog is already running.
            platform::QueueMessageAnswer(platform::kAnswerOk);
            platform::TypeIntoControl(w, 729, "31"); // "3" is taken, then "31" refused
            alert = platform::LastModalText();
            precisionAfter = NumberFormat().precision;
            platform::TypeIntoControl(w, 729, "0");
            sampleOfNought = platform::ProbeControl(w, 730).text;
        },
        platform::kIdOk);
    EXPECT_TRUE(RunNumericsDialog());
    EXPECT_EQ(alert, "Number of decimal places must be between 0 and 30");
    EXPECT_EQ(precisionAfter, 3);
    // With no decimals the sample loses its decimal point as well.
    EXPECT_EQ(sampleOfNought, "0");
    EXPECT_EQ(NumberFormat().precision, 0); // OK keeps the change
}

// A fraction is no number of decimals: refused as it is typed and again at OK, never
// rounded; the precision stays the last whole number typed until one is.
TEST_F(SmallDialogsTest, AFractionOfDecimalsIsRefusedNotRounded) {
    NumberFormat() = {1, 5};
    QueueDialogAnswer(
        701,
        [&](platform::Window* w) {
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::TypeIntoControl(w, 729, "1.5")); // "1" taken, "1.5" refused
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_EQ(platform::LastModalText(), "The number must be a whole number");
            EXPECT_EQ(NumberFormat().precision, 1);
            // Each refusal raises a box of its own, so the press of OK needs a second answer
            // besides the one used up by the typing.
            platform::QueueMessageAnswer(platform::kAnswerOk);
            // Pressed from inside the callback, so the refusal can be examined while the dialog is
            // still open. The OK queued with the callback comes later, when the field holds "2",
            // and is the one that closes it.
            ASSERT_TRUE(platform::ClickControl(w, platform::kIdOk));
            EXPECT_EQ(platform::PendingAnswerCount(), 0) << "OK refuses it once more";
            EXPECT_TRUE(platform::ProbeControl(w, 729).present) << "still open";
            EXPECT_EQ(platform::ProbeControl(w, 729).text, "1.5");
            EXPECT_TRUE(platform::ProbeControl(w, 729).focused);
            ASSERT_TRUE(platform::TypeIntoControl(w, 729, "2"));
        },
        platform::kIdOk);
    EXPECT_TRUE(RunNumericsDialog());
    EXPECT_EQ(NumberFormat().precision, 2);
}

// The global format already changes while the dialog is open, as the copy in during shows, so
// Cancel has to restore it actively. Both style and precision are altered here to prove that both
// come back.
TEST_F(SmallDialogsTest, CancelPutsTheNumberFormatBack) {
    NumberFormat() = {1, 3};
    std::string sample;
    TNumberFormat during;
    QueueDialogAnswer(
        701,
        [&](platform::Window* w) {
            EXPECT_EQ(platform::ProbeControl(w, 726).check, 1);
            EXPECT_EQ(platform::ProbeControl(w, 729).text, "3");
            // Moves the style from 1 to 0, which turns the sample into exponent form; the five
            // decimals typed next give "0.00000e+00".
            platform::ClickControl(w, 727);
            platform::TypeIntoControl(w, 729, "5");
            during = NumberFormat();
            sample = platform::ProbeControl(w, 730).text;
        },
        platform::kIdCancel);
    EXPECT_FALSE(RunNumericsDialog());
    EXPECT_EQ(during.style, 0);
    EXPECT_EQ(during.precision, 5);
    EXPECT_EQ(sample, "0.00000e+00");
    EXPECT_EQ(NumberFormat().style, 1);
    EXPECT_EQ(NumberFormat().precision, 3);
}

// Tests both limits and the first value beyond each. The messages differ: 0 is an integer but out
// of range, while 32768 does not fit a signed 16-bit integer and is refused as no integer at all.
TEST_F(SmallDialogsTest, SizeTakesOneTo32767Points) {
    const struct {
        const char* text;
        bool accepted;
        const char* message;
    } cases[] = {
        {"0", false, "Please enter an integer between 1 and 32767."},
        {"32768", false, "Please enter an integer."},
        {"1", true, ""},
        {"32767", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The initial 10 is not among the rows, so an accepted size must come from the typed text.
        TRecordingOk<TSizeDialog> dialog(10);
        QueueDialogAnswer(
            703, [&](platform::Window* w) { platform::TypeIntoControl(w, 747, c.text); },
            platform::kIdOk);
        if (!c.accepted) {
            platform::QueueMessageAnswer(platform::kAnswerOk);
            // The refused OK leaves the dialog open, and this Cancel lets DoModal return.
            QueueDialogAnswer(
                703, [](platform::Window*) {}, platform::kIdCancel);
        }
        const int result = dialog.DoModal();
        EXPECT_EQ(result, c.accepted ? platform::kIdOk : platform::kIdCancel);
        if (c.accepted) {
            EXPECT_EQ(dialog.size, std::stoi(c.text));
        } else {
            EXPECT_EQ(dialog.messageOnOk, c.message);
        }
    }
    // The same dialog through its wrapper function, which reports OK as true and writes the new
    // size through the pointer.
    std::int16_t size = 9;
    QueueDialogAnswer(
        703, [](platform::Window* w) { platform::TypeIntoControl(w, 747, "14"); }, platform::kIdOk);
    EXPECT_TRUE(RunSizeDialog(&size));
    EXPECT_EQ(size, 14);
}

// The limit of 8 characters is inclusive: "abcdefgh" has exactly 8 and is accepted, "abcdefghi"
// has 9 and is refused with the message handed to the constructor.
TEST_F(SmallDialogsTest, GetTextKeepsTheDialogOpenWhileTheTextIsTooLong) {
    const struct {
        const char* typed;
        bool fits;
    } cases[] = {{"abcdefghi", false}, {"abcdefgh", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string text = "hull";
        TRecordingOk<TGetTextDialog> dialog("Name", "Surface name:", &text, 8,
                                            "At most 8 characters.");
        std::string title;
        std::string prompt;
        QueueDialogAnswer(
            705,
            [&](platform::Window* w) {
                title = w->Text();
                prompt = platform::ProbeControl(w, 707).text;
                EXPECT_EQ(platform::ProbeControl(w, 706).text, "hull");
                platform::TypeIntoControl(w, 706, c.typed);
            },
            platform::kIdOk);
        if (!c.fits) {
            platform::QueueMessageAnswer(platform::kAnswerOk);
            QueueDialogAnswer(
                705, [](platform::Window*) {}, platform::kIdCancel);
        }
        EXPECT_EQ(dialog.DoModal(), c.fits ? platform::kIdOk : platform::kIdCancel);
        EXPECT_EQ(title, "Name");
        EXPECT_EQ(prompt, "Surface name:");
        if (!c.fits) {
            EXPECT_EQ(dialog.messageOnOk, "At most 8 characters.");
        }
        // Holds for the refused row too: the typed text has already replaced "hull" when its
        // length is refused, and Cancel does not bring the old text back.
        EXPECT_EQ(text, c.typed);
    }
}

// Compares what the dialog shows with the text the report function returns, then checks how the
// report begins and ends, without and with further lines.
TEST_F(SmallDialogsTest, SystemInformationReportsTheProgramAndEndsWithTheMemory) {
    std::string shown;
    QueueDialogAnswer(
        704, [&](platform::Window* w) { shown = platform::ProbeControl(w, 707).text; },
        platform::kIdOk);
    ShowSystemInfo(nullptr);
    const std::string text = SystemInfoText(nullptr);
    // the same report (the free memory may have moved meanwhile)
    EXPECT_EQ(shown.substr(0, shown.find("Memory load")), text.substr(0, text.find("Memory load")));
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // beginning of the report.
    EXPECT_EQ(text.rfind("Program : Corvalind\r\nVersion 1.02\r\nBuild No. : 1\r\n", 0),
              0u);
    const std::size_t last = text.rfind("\r\nAvail. Virtual memory = ");
    ASSERT_NE(last, std::string::npos);
    // Skips the line break that was part of the search text, so the tail begins with the last
    // memory line.
    const std::string tail = text.substr(last + 2);
    EXPECT_EQ(tail.substr(tail.size() - 4), " M\r\n"); // the line, then one empty line
    // The first line break in the tail is also its end, so no other line follows the memory line.
    EXPECT_EQ(tail.find("\r\n"), tail.size() - 2);
    EXPECT_NE(text.find("\r\n\r\nOperating System : "), std::string::npos);

    TextList further;
    further.SetCount(2);
    // Items of the list count from 1, so a count of 2 makes 1 and 2 valid.
    further.Item(1).text = "Design: frigate.ved";
    further.Item(2).text = "Surfaces: 12";
    const std::string withLines = SystemInfoText(&further);
    // after the memory lines and their empty line: each further line, then one empty line
    const std::size_t memoryEnd =
        withLines.find(" M\r\n", withLines.rfind("Avail. Virtual memory = ")) + 4;
    // The end position lies just past the memory line's own break, so the leading break here is
    // the empty line that separates the further lines from it.
    EXPECT_EQ(withLines.substr(memoryEnd), "\r\nDesign: frigate.ved\r\nSurfaces: 12\r\n");
}

TEST_F(SmallDialogsTest, FontDialogGivesPointsFromTheCharacterHeight) {
    // 12 points at 96 pixels per inch: 12 x 96 / 72 = 16 pixels
    TTextStyle style(1, 8);
    platform::ModalAnswer answer;
    answer.kind = "font";
    answer.button = 1;
    // Plays the user's choice by writing into the font record the dialog hands over. A negative
    // height is a character height, without the internal leading.
    answer.fill = [](void* record) { static_cast<platform::LogicalFont*>(record)->height = -16; };
    platform::QueueAnswer(answer);
    ASSERT_TRUE(RunFontDialog(&style));
    EXPECT_EQ(style.logFont.height, -16);
    EXPECT_EQ(style.pointSize, 12);

    // a cell height holds the internal leading: fewer points than as many character pixels
    answer.fill = [](void* record) { static_cast<platform::LogicalFont*>(record)->height = 32; };
    platform::QueueAnswer(answer);
    ASSERT_TRUE(RunFontSizeDialog(&style));
    // As a character height 32 pixels would be 32 x 72 / 96 = 24 points, so a cell height must
    // give less. The exact value depends on the font's leading, hence a range and not a number.
    EXPECT_LT(style.pointSize, 24);
    EXPECT_GT(style.pointSize, 12);

    // Button 2 declines the dialog. The style must then still hold the 32 from the accepted run
    // before.
    answer.button = 2;
    platform::QueueAnswer(answer);
    EXPECT_FALSE(RunFontDialog(&style));
    EXPECT_EQ(style.logFont.height, 32);
}

} // namespace
