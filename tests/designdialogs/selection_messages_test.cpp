// The four selection messages run modally with the program's icon list: the text and icon each
// shows, OK answering 1 and Escape or the close box 0, and no window for another template.
#include "designdialogs/selection_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/bit_icon.h"
#include "drawing/drawing_services.h"
#include "platform/bitmap.h"
#include "platform/keys.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/designdialogs/design_dialog_fixture.h"
#include "tests/support/pixels.h"
#include "tests/support/scoped_services.h"

namespace {

// Checks each message against an icon image drawn independently of the dialog. TProgramIcons
// supplies the icon list, kMessages holds what each template should show, and IconImage draws the
// expected picture for a pixel comparison. A test queues an act and a button for the template,
// then calls ShowSelectionMessage, which runs the act while the window is open. The icons must
// therefore exist before the first message is shown.
struct TProgramIcons : ScopedServices<TDrawingServices, SetDrawingServices> {
    TProgramIcons() {
        list.Build();
        BuildIconImages(&list);
    }
    TIconList* IconList() override { return &list; }
    TIconList list;
};

// One row per message. The three ids and the icon number are separate number spaces: 5020 is the
// picture in the first row, the text in the second and the template itself in the fourth.
struct TMessageCase {
    int templateId;
    int pictureId;
    int icon;
    int textId;
    const char* caption;
    const char* text;
};

// In these rows the text control is the template id plus 2 and the picture is the template id plus
// 3, so 5017 has its text in 5019 and its picture in 5020.
constexpr TMessageCase kMessages[] = {
    {5017, 5020, 16, 5019, "No Bonded Edge Points",
     "No bonded edge points have been selected. Please select one point from a bonded edge."},
    {5018, 5021, 14, 5020, "Vertex Count",
     "No Control Points have been selected.   Depress the Shift key and select two points."},
    {5019, 5022, 16, 5021, "Vertex Count",
     "Only one Control Point has been selected.  Please select another point."},
    {5020, 5023, 12, 5022, "Row Column Message",
     "The points selected do not lie on the same Row or Column."},
};

// The icon drawn by the icon list, centred in an image of the size given on the background.
platform::PixelImage IconImage(const platform::Dc& like, int icon, int width, int height,
                               std::uint32_t background) {
    platform::MemoryDevice memory(like);
    const platform::ObjectHandle bitmap = platform::CreateCompatibleBitmap(like, width, height);
    const platform::ObjectHandle previous = memory.SelectObject(bitmap);
    // The whole image is filled first, because a new bitmap has no defined background and the
    // comparison covers the pixels around the icon too.
    const platform::Brush fill(background);
    memory.FillRect({0, 0, width, height}, fill.Get());
    const TBitIcon* glyph = GetIconList()->GetIcon(icon);
    // Equal margins on both sides, rounded by integer division: a glyph of side 32 in a width of
    // 40 would start at 4.
    glyph->Draw(&memory, (width - glyph->Side()) / 2, (height - glyph->Side()) / 2, false);
    // Read while the bitmap is still selected. The previous bitmap then goes back into the device
    // before this one is deleted, since a selected bitmap must not be deleted.
    platform::PixelImage image = testsupport::PixelsOf(memory);
    memory.SelectObject(previous);
    platform::DeleteObject(bitmap);
    return image;
}

using SelectionMessages = DesignDialogFixture;

TEST_F(SelectionMessages, EachShowsItsTextAndIconAndOkAnswersOne) {
    const TProgramIcons icons;
    for (const TMessageCase& m : kMessages) {
        SCOPED_TRACE(m.templateId);
        std::string text, caption;
        // The starting values of -1 and 0 fail the checks below, so an act that never runs, or
        // that stops early at its ASSERT, cannot pass unnoticed.
        int differing = -1;
        int ink = 0;
        QueueDialogAnswer(
            m.templateId,
            [&](platform::Window* w) {
                text = platform::ProbeControl(w, m.textId).text;
                caption = w->Text();
                platform::Window* picture = platform::DialogItem(w, m.pictureId);
                ASSERT_NE(picture, nullptr);
                // Forces the picture to paint now, so that the pixels read next are the finished
                // ones.
                picture->UpdateNow();
                const platform::PixelImage shown =
                    testsupport::PixelsOf(picture->Surface().Device());
                // The corner pixel stands for the background, which holds as long as the icon does
                // not reach the corner. The mask keeps the 24 colour bits and drops the top byte.
                const std::uint32_t background = shown.At(0, 0) & 0xFFFFFFu;
                const platform::PixelImage expected = IconImage(
                    picture->Surface().Device(), m.icon, shown.width, shown.height, background);
                differing = testsupport::DifferingPixels(shown, expected);
                // Pixels that are not background. Two blank images would also differ in 0 pixels,
                // so the comparison alone does not prove that an icon was drawn.
                ink = shown.width * shown.height - testsupport::CountColour(shown, background);
            },
            platform::kIdOk);
        EXPECT_EQ(ShowSelectionMessage(m.templateId), 1);
        EXPECT_EQ(text, m.text);
        EXPECT_EQ(caption, m.caption);
        EXPECT_EQ(differing, 0);
        EXPECT_GT(ink, 0); // the icon is there, not only the background
    }
}

// The queued button is still OK, which answers 1. A result of 0 therefore shows that the key or
// the close message ended the window first.
TEST_F(SelectionMessages, EscapeAndTheCloseBoxAnswerZero) {
    const TProgramIcons icons;
    for (const TMessageCase& m : kMessages) {
        SCOPED_TRACE(m.templateId);
        QueueDialogAnswer(
            m.templateId,
            [](platform::Window* w) { ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyEscape)); },
            platform::kIdOk);
        EXPECT_EQ(ShowSelectionMessage(m.templateId), 0);
        QueueDialogAnswer(
            m.templateId,
            [](platform::Window* w) { platform::SendMessageTo(w, platform::kWmClose); },
            platform::kIdOk);
        EXPECT_EQ(ShowSelectionMessage(m.templateId), 0);
    }
}

TEST_F(SelectionMessages, AnotherTemplateShowsNothing) {
    // 5016 and 5021 lie just outside the range 5017 to 5020; 5021 is also a control id in two of
    // the messages, but not a template that is shown.
    for (int id : {5021, 5016, 0}) {
        SCOPED_TRACE(id);
        QueueDialogAnswer(id, [](platform::Window*) {}, platform::kIdOk);
        EXPECT_EQ(ShowSelectionMessage(id), 0);
        EXPECT_EQ(platform::PendingAnswerCount(), 1); // no window took the answer
        // Removes the untaken answer, or the next pass would count 2.
        platform::ClearAnswers();
    }
}

} // namespace
