// The Add Shape dialog headless through the answer queue, one table over the four kinds: the
// title, labels, shown, hidden and disabled controls, the buttons it starts with; the preview
// against the pictures read from their files; what OK stores and Cancel keeps.
#include "designdialogs/add_shape_dialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/document/dialog_fixture.h" // ExpectRefusedAndKept
#include "tests/support/dialog_answers.h"
#include "tests/support/main_frame.h"
#include "tests/support/pixels.h"

namespace {

using Fill = std::function<void(platform::Window*)>;

// A picture file read on its own: an uncompressed 4-bit BMP, rows bottom-up, as 0x00RRGGBB.
platform::PixelImage ReadPicture(int id) {
    // Binary mode matters: a text-mode stream may translate line-ending bytes, and the offsets
    // read below would then no longer fit the data.
    std::ifstream in(std::string(CORVALIND_RESOURCE_IMAGES) + "/" + std::to_string(id) + ".bmp",
                     std::ios::binary);
    // The whole file is held in memory and read through at(), so a picture that is absent or cut
    // short throws and fails the test instead of yielding stray pixels.
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
    // The four bytes are put together by hand, low byte first as BMP stores them, so neither the
    // alignment nor the byte order of the host matters. Bytes 10 01 00 00 give 0x110.
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 |
                                          b.at(at + 3) << 24);
    };
    platform::PixelImage image;
    EXPECT_EQ(b.at(28), 4);
    image.width = static_cast<int>(u32(18));
    image.height = static_cast<int>(u32(22));
    const std::size_t bits = u32(10);
    // The colour table follows the 14-byte file header and the info header, whose own size is
    // stored at 14; with a 40-byte info header the table starts at 54.
    const std::size_t table = 14 + u32(14);
    // Rows are padded to a multiple of four bytes. A width of 10 needs 40 bits: (40 + 31) / 32 is
    // 2, so the row takes 8 bytes, though its pixels fill only 5.
    const std::size_t rowBytes = (static_cast<std::size_t>(image.width) * 4 + 31) / 32 * 4;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Going through y from the top while the file starts at the bottom row gives the image
            // in top-down order, as the painted preview is compared. Two neighbouring pixels share
            // a byte.
            const unsigned char byte =
                b.at(bits + (image.height - 1 - y) * rowBytes + static_cast<std::size_t>(x / 2));
            // The even pixel is in the high four bits and the odd one in the low four. A byte 0x3A
            // at x = 0 and 1 gives entries 3 and 10, each four bytes long in the table.
            const std::size_t entry = table + 4 * ((x % 2 == 0) ? byte >> 4 : byte & 15);
            // A table entry holds blue, green, red and a spare byte, hence the reversed indices.
            image.pixels.push_back(testsupport::Rgb(b.at(entry + 2), b.at(entry + 1), b.at(entry)));
        }
    }
    return image;
}

// The preview as it paints now.
platform::PixelImage PreviewPixels(platform::Window* dialog) {
    platform::Window* preview = platform::DialogItem(dialog, 1068);
    // Invalidating first forces a full repaint, and UpdateNow paints before the pixels are read,
    // so the result reflects the present button state and not an earlier paint.
    preview->Invalidate(true);
    preview->UpdateNow();
    return testsupport::PixelsOf(preview->Surface().Device());
}

// Whether the preview shows the picture at its top-left corner.
bool ShowsPicture(platform::Window* dialog, int id) {
    const platform::PixelImage picture = ReadPicture(id);
    const platform::PixelImage shown = PreviewPixels(dialog);
    // The size is checked before cropping, so a preview smaller than the picture counts as not
    // showing it. A larger preview is fine: what lies beyond the picture's size is ignored.
    if (shown.width < picture.width || shown.height < picture.height) {
        return false;
    }
    const platform::Rect corner{0, 0, picture.width, picture.height};
    return testsupport::DifferingPixels(testsupport::Cropped(shown, corner), picture) == 0;
}

// Only a check value of 1 counts as on; another value reads as off.
bool Checked(platform::Window* w, int id) {
    return platform::ProbeControl(w, id).check == 1;
}

class AddShapeDialog : public testing::Test {
protected:
    void SetUp() override {
        main = testsupport::OpenMainFrame(400, 300);
        // With metres as the unit, the lengths typed and shown in these tests are the same numbers
        // as the ones stored in the record.
        SetLengthUnit(kLengthMetres);
    }
    void TearDown() override {
        platform::DestroyWindow(main);
        platform::SetMainWindow(nullptr);
        // An answer still queued here means a dialog that a test expected did not open; left
        // unnoticed it could be taken by a dialog in a later test.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    // Runs the dialog on the record with fill, then the button.
    static bool Run(ShapeParams* params, Fill fill, int button) {
        // The answer has to be queued before the dialog runs, because the call below returns only
        // once the dialog has closed.
        QueueDialogAnswer(168, std::move(fill), button);
        return RunAddShapeDialog(params);
    }

    platform::Window* main = nullptr;
};

TEST_F(AddShapeDialog, EachKindOpensWithItsTitleLabelsAndControls) {
    const struct {
        int kind;
        const char* title;
        const char* labels[3];
        bool dimensions; // 1070, 1071, 1075, 1076 enabled
        bool angles;     // 1072, 1073, 1077, 1078 shown
        bool oriented;   // the orientation buttons enabled, "Longitudinal" on
        bool closeEnds;  // "Close Ends" enabled
    } cases[] = {
        {1, "Add Shape - Box", {"Length:", "Width:", "Height:"}, true, false, true, true},
        {2, "Add Shape - Cylinder", {"Length:", "r1:", "r2:"}, true, true, true, true},
        {3, "Add Shape - Sphere", {"Radius:", "Width:", "Height:"}, false, false, false, false},
        {4, "Add Shape - Hemisphere", {"Radius:", "Width:", "Height:"}, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The record asks for orientation 2 and model 2, yet the checks below find 1080 and 1086
        // on: the starting buttons do not come from the record.
        ShapeParams params{c.kind, 2.0, 1.0, 0.5, 10.0, 20.0, 2, 0, 1, 2};
        const ShapeParams before = params;
        EXPECT_FALSE(Run(&params,
                         [&c](platform::Window* w) {
                             EXPECT_EQ(w->Text(), c.title);
                             const int labels[] = {1069, 1070, 1071};
                             for (int k = 0; k < 3; ++k) {
                                 EXPECT_EQ(platform::ProbeControl(w, labels[k]).text,
                                           c.labels[k]);
                             }
                             for (int id : {1070, 1071, 1075, 1076}) {
                                 EXPECT_EQ(platform::ProbeControl(w, id).enabled, c.dimensions);
                             }
                             for (int id : {1072, 1073, 1077, 1078}) {
                                 EXPECT_EQ(platform::ProbeControl(w, id).visible, c.angles);
                             }
                             for (int id : {1080, 1081, 1082}) {
                                 EXPECT_EQ(platform::ProbeControl(w, id).enabled, c.oriented);
                             }
                             // For the sphere the three orientation buttons are disabled and none
                             // is on; for the other kinds the first one is.
                             EXPECT_EQ(Checked(w, 1080), c.oriented);
                             EXPECT_FALSE(Checked(w, 1081));
                             EXPECT_FALSE(Checked(w, 1082));
                             EXPECT_EQ(platform::ProbeControl(w, 1084).enabled, c.closeEnds);
                             EXPECT_FALSE(Checked(w, 1084));
                             EXPECT_TRUE(Checked(w, 1083));
                             EXPECT_TRUE(Checked(w, 1086));
                             EXPECT_FALSE(Checked(w, 1087));
                             EXPECT_TRUE(platform::ProbeControl(w, 1074).focused);
                             // Typing a length and clicking a button before Cancel gives the
                             // dialog something it could store, so the comparison after the run
                             // shows that edits stay in the dialog.
                             platform::TypeIntoControl(w, 1074, "7");
                             platform::ClickControl(w, 1087);
                         },
                         platform::kIdCancel));
        EXPECT_EQ(params.length, before.length);
        EXPECT_EQ(params.model, before.model);
        EXPECT_EQ(params.orientation, before.orientation);
    }
}

// The picture numbers do not follow the button order. For the box, 1080 shows 369, 1082 shows 370
// and 1081 shows 371, while 1081 is stored as 1 and 1082 as 2.
TEST_F(AddShapeDialog, PreviewShowsThePictureOfTheKindAlongTheOrientation) {
    ShapeParams box{1, 2.0, 1.0, 0.5, 0.0, 0.0, 2, 0, 0, 1};
    EXPECT_TRUE(Run(&box,
                    [](platform::Window* w) {
                        EXPECT_TRUE(Checked(w, 1080)); // the record's 2 is not used
                        EXPECT_TRUE(ShowsPicture(w, 369));
                        // The negative check shows that the comparison can tell two pictures of
                        // the same kind apart.
                        EXPECT_FALSE(ShowsPicture(w, 370));
                        platform::ClickControl(w, 1082);
                        EXPECT_TRUE(ShowsPicture(w, 370));
                        platform::ClickControl(w, 1081);
                        EXPECT_TRUE(ShowsPicture(w, 371));
                        // The last button clicked is the one OK stores, here 2, whatever was
                        // clicked before it.
                        platform::ClickControl(w, 1082);
                    },
                    platform::kIdOk));
    EXPECT_EQ(box.orientation, 2);
    EXPECT_EQ(box.symmetrical, 1);
    EXPECT_EQ(box.closeEnds, 0);

    ShapeParams hemisphere{4, 3.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 1};
    EXPECT_TRUE(Run(&hemisphere,
                    [](platform::Window* w) {
                        platform::ClickControl(w, 1081);
                        EXPECT_TRUE(ShowsPicture(w, 377));
                    },
                    platform::kIdOk));
    EXPECT_EQ(hemisphere.orientation, 1);

    // No orientation button is on for the sphere: it is stored as transverse.
    ShapeParams sphere{3, 3.0, 1.0, 1.0, 5.0, 5.0, 0, 0, 1, 1};
    EXPECT_TRUE(Run(&sphere, [](platform::Window* w) { EXPECT_TRUE(ShowsPicture(w, 375)); },
                    platform::kIdOk));
    EXPECT_EQ(sphere.orientation, 1);
    // What a sphere has no use for is cleared on OK: the close-ends flag, the width and the start
    // angle come in nonzero and go out as zero. The radius is kept in length.
    EXPECT_EQ(sphere.closeEnds, 0);
    EXPECT_EQ(sphere.width, 0.0);
    EXPECT_EQ(sphere.startAngle, 0.0);
    EXPECT_EQ(sphere.length, 3.0);

    // A kind the dialog does not know closes with OK and leaves the record as it was.
    ShapeParams unknown{5, 3.0, 1.0, 1.0, 5.0, 5.0, 2, 0, 1, 2};
    EXPECT_TRUE(Run(&unknown, [](platform::Window*) {}, platform::kIdOk));
    EXPECT_EQ(unknown.length, 3.0);
    EXPECT_EQ(unknown.orientation, 2);
    EXPECT_EQ(unknown.model, 2);
}

TEST_F(AddShapeDialog, SymmetricalOffDisablesTheModelButtonsAndOkStillStoresTheModel) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full);
        ShapeParams box{1, 2.0, 1.0, 0.5, 0.0, 0.0, 0, 1, 0, 1};
        EXPECT_TRUE(Run(&box,
                        [full](platform::Window* w) {
                            if (full) {
                                // The model has to be chosen before Symmetrical is switched off,
                                // since its buttons are disabled from then on. Their state
                                // survives being disabled, and OK reads it: 2 after this click,
                                // otherwise 1.
                                platform::ClickControl(w, 1087);
                            }
                            platform::ClickControl(w, 1083);
                            EXPECT_FALSE(platform::ProbeControl(w, 1086).enabled);
                            EXPECT_FALSE(platform::ProbeControl(w, 1087).enabled);
                            platform::ClickControl(w, 1084);
                        },
                        platform::kIdOk));
        EXPECT_EQ(box.symmetrical, 0);
        EXPECT_EQ(box.closeEnds, 1);
        EXPECT_EQ(box.model, full ? 2 : 1);
    }
}

TEST_F(AddShapeDialog, CylinderAnglesComeBackUnchangedAndAreCheckedWithinAFullTurn) {
    ShapeParams cylinder{2, 4.0, 1.25, 0.75, 0.0, 180.0, 0, 1, 0, 1};
    EXPECT_TRUE(Run(&cylinder,
                    [](platform::Window* w) {
                        EXPECT_EQ(platform::ProbeControl(w, 1077).text, "0.000");
                        EXPECT_EQ(platform::ProbeControl(w, 1078).text, "180.000");
                    },
                    platform::kIdOk));
    // The comparison is exact on purpose: opening the dialog and pressing OK must not disturb a
    // stored value by converting it to text and back.
    EXPECT_EQ(cylinder.startAngle, 0.0);
    EXPECT_EQ(cylinder.finishAngle, 180.0);
    EXPECT_EQ(cylinder.width, 1.25);

    // A value more precise than its field shows is kept while the field is not typed over.
    cylinder.startAngle = 12.3456789;
    cylinder.length = 4.00012345;
    EXPECT_TRUE(Run(
        &cylinder,
        [](platform::Window* w) {
            // 400 is refused on leaving the field for 1074, not at OK. The dialog then goes on, so
            // the same run can type an accepted angle and close normally.
            ExpectRefusedAndKept(w, 1078, "400", 1074, false,
                                 "Finish angle must be between 0 and 360.");
            platform::TypeIntoControl(w, 1078, "270");
            platform::TypeIntoControl(w, 1075, "2.5");
        },
        platform::kIdOk));
    // Each field is stored on its own. Typing the finish angle and the width leaves the start
    // angle at 12.3456789, although a field with three decimals can show no more than 12.346 of
    // it.
    EXPECT_EQ(cylinder.startAngle, 12.3456789);
    EXPECT_EQ(cylinder.length, 4.00012345);
    EXPECT_EQ(cylinder.finishAngle, 270.0);
    EXPECT_EQ(cylinder.width, 2.5);
}

// A length or angle that does not read or lies outside its range is refused with a message
// naming the field and its range, on leaving it or at OK; the dialog stays open with the text
// selected, and nothing is stored on Cancel.
TEST_F(AddShapeDialog, ARefusedEntryIsNamedAndKeptToBeMended) {
    const char* kHeightRange = "Height must be between 0 and 1000000 m.";
    // The rows cover both kinds of refusal and both moments. "2e6" does read as a number, 2000000,
    // and so fails on the range instead of the reading; "-1" falls below the lower end.
    const struct {
        int kind, field, next;
        const char* typed;
        bool atOk;
        const char* message;
    } kCases[] = {
        {1, 1076, 1074, "x", false, "Height is not a number."},
        {1, 1076, 1074, "-1", true, kHeightRange},
        {1, 1076, 1074, "2e6", false, kHeightRange},
        {2, 1077, 1074, "wide", false, "Start angle is not a number."},
        {2, 1078, 1074, "-10", true, "Finish angle must be between 0 and 360."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        // The record starts with values inside their ranges, so the typed field is the only one
        // that can cause the message.
        ShapeParams shape{c.kind, 2.0, 1.0, 0.5, 0.0, 180.0, 0, 1, 0, 1};
        const ShapeParams before = shape;
        EXPECT_FALSE(Run(
            &shape,
            [&](platform::Window* w) {
                ExpectRefusedAndKept(w, c.field, c.typed, c.next, c.atOk, c.message);
            },
            platform::kIdCancel));
        // These are the three values the table types into. The refused text stays in its field
        // until Cancel, so none of it may have reached the record.
        EXPECT_EQ(shape.height, before.height);
        EXPECT_EQ(shape.startAngle, before.startAngle);
        EXPECT_EQ(shape.finishAngle, before.finishAngle);
    }
}

} // namespace
