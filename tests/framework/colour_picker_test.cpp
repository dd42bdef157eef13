// The named-colour list and the Colour Picker on the program's own template 2400, answered
// through the queue (the framework tests' own templates reuse that number, so these run in
// their own program).
#include "framework/colour_picker.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/graphics_port.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"

namespace {

const RGBColour16 kWhite{0xFFFF, 0xFFFF, 0xFFFF};
const RGBColour16 kRed{0xFFFF, 0, 0};

// Answers the next dialog on template 2400: fill works on its open window, then the button closes
// it. The queue hands over an untyped pointer, so the wrapper casts it back to a window first.
void QueuePicker(std::function<void(platform::Window*)> fill, int button) {
    platform::ModalAnswer answer;
    answer.kind = "dialog";
    answer.text = "2400";
    answer.button = button;
    answer.fill = [fill](void* window) { fill(static_cast<platform::Window*>(window)); };
    platform::QueueAnswer(std::move(answer));
}

// Queues the answer to a colour dialog, with the colour as six hex digits in red, green, blue
// order. It must be queued before the click that opens that dialog.
void QueueColour(const std::string& rrggbb) {
    platform::ModalAnswer answer;
    answer.kind = "colour";
    answer.button = 1;
    answer.text = rrggbb;
    platform::QueueAnswer(std::move(answer));
}

// ASSERT_TRUE returns from this helper alone, which keeps it from writing through entries that
// were not made.
void Fill(TNamedColourList* list) {
    ASSERT_TRUE(list->SetCount(2));
    *list->Entry(1) = {"Background", kWhite};
    *list->Entry(2) = {"Curve 1", kRed};
}

// The swatch's pixels as it paints now.
platform::PixelImage SwatchPixels(platform::Window* dialog) {
    // Invalidate and UpdateNow force a repaint at once, so the pixels show the current colour and
    // not an earlier painting.
    platform::Window* swatch = platform::DialogItem(dialog, 2405);
    swatch->Invalidate(true);
    swatch->UpdateNow();
    return testsupport::PixelsOf(swatch->Surface().Device());
}

class ColourPickerTest : public testing::Test {
protected:
    // Each queued answer must have been used. One left over means that a dialog the test expected
    // did not open.
    void TearDown() override { EXPECT_EQ(platform::PendingAnswerCount(), 0); }
};

TEST_F(ColourPickerTest, SetCountKeepsTheListWithinNoughtToAHundred) {
    TNamedColourList list;
    Fill(&list);
    // The cases run in order on one list, so each count depends on the one before: -1 and 101
    // leave it at 2, 100 grows it and 1 cuts it back. Note that -1 is answered with true and 101
    // with false.
    const struct {
        int n;
        bool result;
        int count;
    } cases[] = {{-1, true, 2}, {2, true, 2}, {101, false, 2}, {100, true, 100}, {1, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(list.SetCount(c.n), c.result);
        EXPECT_EQ(list.Count(), c.count);
    }
    EXPECT_EQ(list.Entry(1)->name, "Background"); // kept through the changes
    EXPECT_EQ(list.Entry(2), nullptr);
    ClearFixedList(&list);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ColourPickerTest, AnEmptyListOpensEmptyAndStaysEmpty) {
    // Both buttons must leave the list empty; they differ in the result, which is true for OK and
    // false for Cancel.
    for (const int button : {platform::kIdOk, platform::kIdCancel}) {
        SCOPED_TRACE(button);
        TNamedColourList list;
        QueuePicker(
            [](platform::Window* w) {
                EXPECT_TRUE(platform::ProbeListControl(w, 2404).items.empty());
                platform::ClickControl(w, 2405); // asks for no colour
                const platform::PixelImage swatch = SwatchPixels(w);
                // Counting black against width times height demands that the whole swatch is
                // black, not just its outline.
                EXPECT_EQ(testsupport::CountColour(swatch, 0x000000), swatch.width * swatch.height);
            },
            button);
        EXPECT_EQ(RunColourPicker(&list), button == platform::kIdOk);
        EXPECT_EQ(list.Count(), 0);
    }
}

TEST_F(ColourPickerTest, CancelLeavesTheCallersColoursAfterTwoEdits) {
    TNamedColourList list;
    Fill(&list);
    // The first edit comes before a list click, the second after the second row is chosen. Both
    // colour answers are queued inside the callback, each just before its click, and TearDown
    // confirms that both were used.
    QueuePicker(
        [](platform::Window* w) {
            QueueColour("00FF00");
            platform::ClickControl(w, 2405);
            platform::ClickListItem(w, 2404, 1);
            QueueColour("0000FF");
            platform::ClickControl(w, 2405);
        },
        platform::kIdCancel);
    EXPECT_FALSE(RunColourPicker(&list));
    EXPECT_EQ(ColourRefOf(list.Entry(1)->colour), ColourRefOf(kWhite));
    EXPECT_EQ(ColourRefOf(list.Entry(2)->colour), ColourRefOf(kRed));
}

TEST_F(ColourPickerTest, OkHandsBackNewEntriesWithTheEditedColours) {
    TNamedColourList list;
    Fill(&list);
    // Kept only to compare addresses: after OK the list must hold a new entry object, not the old
    // one changed in place.
    const TNamedColour* before = list.Entry(2);
    QueuePicker(
        [](platform::Window* w) {
            EXPECT_EQ(platform::ProbeListControl(w, 2404).items,
                      (std::vector<std::string>{"Background", "Curve 1"}));
            platform::ClickListItem(w, 2404, 1);
            QueueColour("336699");
            platform::ClickControl(w, 2405);
            // the swatch shows the chosen colour inside its black outline
            const platform::PixelImage swatch = SwatchPixels(w);
            // Pixel 0 is the top-left corner and so lies on the outline. The next check takes the
            // middle pixel, at half the height times the width plus half the width.
            EXPECT_EQ(swatch.pixels[0], 0x000000u);
            EXPECT_EQ(
                swatch.pixels[std::size_t(swatch.height / 2) * swatch.width + swatch.width / 2],
                0x336699u);
        },
        platform::kIdOk);
    EXPECT_TRUE(RunColourPicker(&list));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_NE(list.Entry(2), before);
    EXPECT_EQ(list.Entry(1)->name, "Background");
    EXPECT_EQ(list.Entry(2)->name, "Curve 1");
    EXPECT_EQ(ColourRefOf(list.Entry(1)->colour), ColourRefOf(kWhite));
    // The colour value keeps red in its low byte, so 336699, with red 33, green 66 and blue 99,
    // comes back as 996633. The mask drops the byte above the three channels.
    EXPECT_EQ(ColourRefOf(list.Entry(2)->colour) & 0xFFFFFF, 0x00996633u);
}

TEST_F(ColourPickerTest, ABlackEntryShowsASolidBlackSwatch) {
    TNamedColourList list;
    ASSERT_TRUE(list.SetCount(1));
    // Only the name is set, so the entry keeps the colour that SetCount gave it, which the test
    // expects to be black.
    list.Entry(1)->name = "Hull";
    QueuePicker(
        [](platform::Window* w) {
            const platform::PixelImage swatch = SwatchPixels(w);
            // With a width above 2 there is room for an inside between the two outline edges, so
            // the count tests more than the outline.
            ASSERT_GT(swatch.width, 2);
            EXPECT_EQ(testsupport::CountColour(swatch, 0x000000), swatch.width * swatch.height);
        },
        platform::kIdOk);
    EXPECT_TRUE(RunColourPicker(&list));
}

} // namespace
