// The Import Options and Import dialogs as a person uses them: the DXF opening, units and the
// arc segment text, Add, Delete, names, the swap rule on the axis rows, the row labels and the
// hidden "Up" row, the arc segment length checked at OK, and the Import dialog's own settings.
#include "exchange/import_options_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/import_dialog.h"
#include "foundation/number_text.h"
#include "foundation/registry.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/support/dialog_answers.h"

namespace {

// Both templates use the same control numbers for the heading, units and axis rows, so the
// constants below serve the tests of either dialog.
constexpr int kOptionsTemplate = 3501;
constexpr int kImportTemplate = 3500;
constexpr int kHeading = 3527;
constexpr int kMillimetres = 3503;
constexpr int kFeet = 3506;
// Ordered forward, starboard, up, which is not numeric order: 3510 is the label of the up row and
// also appears in kUpRow.
constexpr int kRowLabels[] = {3509, 3511, 3510};
// The position in these arrays is the stored direction, 0 to 2 for file x, y, z, so Checked can be
// compared directly with XDir and YDir.
constexpr int kForwardDirs[] = {3518, 3519, 3520};
constexpr int kStarboardDirs[] = {3524, 3525, 3526};
constexpr int kUpRow[] = {3510, 3514, 3515, 3521, 3522, 3523};
// The first direction button of the up row; clicking it assigns file x to Z.
constexpr int kUpX = 3521;
constexpr int kForwardMinus = 3513;
constexpr int kIgesGroup[] = {3535, 3528, 3529, 3530};
constexpr int kDxfGroup[] = {3536, 3537, 3538};
constexpr int kConfigList = 3531;
constexpr int kAdd = 3532;
constexpr int kDelete = 3533;
constexpr int kName = 3534;
// Also a member of kDxfGroup: the field is enabled for a DXF import and disabled for an IGES one,
// so tests that type into it need the DXF kind.
constexpr int kArcField = 3536;
const char* const kCannotDelete = "You cannot delete the default configuration.";

// The view is returned by value, so tests probe again after each click instead of keeping an
// earlier one.
platform::ControlView Control(platform::Window* w, int id) {
    return platform::ProbeControl(w, id);
}

// The checked one of three radio buttons, 0..2, or -1.
int Checked(platform::Window* w, const int (&ids)[3]) {
    for (int k = 0; k < 3; ++k) {
        if (Control(w, ids[k]).check != 0) {
            return k;
        }
    }
    return -1;
}

// The dialog edits the shared ImportOptions() object directly, and Cancel does not undo those
// edits. Each test therefore starts from an empty section, the two defaults and the DXF kind, and
// can read the outcome from ImportOptions() once the dialog has closed.
class ImportOptionsDialog : public testing::Test {
protected:
    void SetUp() override {
        TRegistry::DeleteTree("Import Configurations");
        LoadImportConfigurations();
        ImportOptions().SetImportKind("DXF", kImportKindDxf);
    }
    void TearDown() override {
        // An answer still queued means that an expected dialog or message never appeared, and it
        // could be taken by a dialog of a later test.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        LoadImportConfigurations();
    }
    // The answer is queued first because RunImportOptions does not return until the dialog closes.
    // fill then works on the open window, and button ends the dialog: the result is true for OK
    // and false for Cancel. A failed ASSERT inside fill leaves only that lambda, not the test.
    bool Run(const std::function<void(platform::Window*)>& fill, int button, bool labels = false,
             bool twoDimensional = false) {
        QueueDialogAnswer(kOptionsTemplate, fill, button);
        return ImportOptions().RunImportOptions(" DXF File.", labels, twoDimensional);
    }

    // Fixes the decimal separator as a point, so texts such as "0.002" hold whatever the user's
    // own setting is.
    TScopedDecimalComma point{false};
};

TEST_F(ImportOptionsDialog, ADxfImportOpensOnTheCurrentConfiguration) {
    EXPECT_FALSE(Run(
        [](platform::Window* w) {
            // The dialog puts its own full stop after the caller's text, which already ends in
            // one, hence the two at the end.
            EXPECT_EQ(Control(w, kHeading).text, "Import parameters for DXF File..");
            const platform::ListControlView list = platform::ProbeListControl(w, kConfigList);
            EXPECT_EQ(list.items,
                      (std::vector<std::string>{"Default - Trellin", "Default - Tessival"}));
            // List rows count from 0 and configuration numbers from 1, so row 0 is configuration
            // 1.
            EXPECT_EQ(list.current, 0);
            for (const int id : kDxfGroup) {
                EXPECT_TRUE(Control(w, id).enabled) << id;
            }
            for (const int id : kIgesGroup) {
                EXPECT_FALSE(Control(w, id).enabled) << id;
            }
            EXPECT_EQ(Control(w, kArcField).text, "0.002");
            EXPECT_EQ(Control(w, kName).text, "Default - Trellin");
            EXPECT_EQ(Control(w, 3505).check, 1); // metres
            EXPECT_EQ(Checked(w, kForwardDirs), 0);
            // Trellin's YDir is 2, so the starboard row has its third button checked.
            EXPECT_EQ(Checked(w, kStarboardDirs), 2);
            for (const int id : kRowLabels) {
                EXPECT_TRUE(Control(w, id).visible);
            }
            EXPECT_EQ(Control(w, kRowLabels[0]).text, "&Forward:");
        },
        platform::kIdCancel));
}

TEST_F(ImportOptionsDialog, AUnitShowsTheSegmentInItAndKeepsItInMetres) {
    EXPECT_TRUE(Run(
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, kMillimetres));
            // The stored 0.002 m is converted for display only: 2.000 in millimetres, and 0.00656
            // rounded to 0.007 in feet.
            EXPECT_EQ(Control(w, kArcField).text, "2.000");
            EXPECT_EQ(ImportOptions().GetArcRes(), 0.002);
            ASSERT_TRUE(platform::ClickControl(w, kFeet));
            // 0.002 m in feet, three decimals
            EXPECT_EQ(Control(w, kArcField).text, "0.007");
            // The exact comparison shows that the rounded text is not read back on a change of
            // unit; 0.007 feet would be about 0.00213 m.
            EXPECT_EQ(ImportOptions().GetArcRes(), 0.002);
            // Typed text is taken in the unit now chosen, so 0.01 feet is stored as about 0.003048
            // m.
            ASSERT_TRUE(platform::TypeIntoControl(w, kArcField, "0.01"));
        },
        platform::kIdOk));
    EXPECT_EQ(ImportOptions().GetUnits(), 3);
    EXPECT_DOUBLE_EQ(ImportOptions().GetArcRes(), 0.01 * 0.30480000000029017);
}

TEST_F(ImportOptionsDialog, AddCopiesTheCurrentConfigurationAndNamesFollowTheField) {
    EXPECT_FALSE(Run(
        [](platform::Window* w) {
            // Row 1 is configuration 2, so Add has to copy Tessival and not the first entry. The
            // copy goes to the end of the list and becomes the selected row.
            ASSERT_TRUE(platform::ClickListItem(w, kConfigList, 1));
            ASSERT_TRUE(platform::ClickControl(w, kAdd));
            const platform::ListControlView list = platform::ProbeListControl(w, kConfigList);
            ASSERT_EQ(list.items.size(), 3u);
            EXPECT_EQ(list.items[2], "Default - Tessival");
            EXPECT_EQ(list.current, 2);
            ASSERT_TRUE(platform::TypeIntoControl(w, kName, "Yard"));
            // The row changes while the name is being typed, before any button is pressed.
            EXPECT_EQ(platform::ProbeListControl(w, kConfigList).items[2], "Yard");
        },
        platform::kIdCancel)); // the edits stay all the same
    TImportOptionsDialog& options = ImportOptions();
    ASSERT_EQ(options.GetConfigurationCount(), 3);
    EXPECT_EQ(options.CurrentConfigurationNumber(), 3);
    const ImportConfiguration copy = options.GetImportConfiguration(3);
    EXPECT_EQ(copy.Name, "Yard");
    // Y 1 and Z 2 with a positive sense are Tessival's values; Trellin has Y 2 and Z 1, so a copy
    // of the wrong configuration would fail here.
    EXPECT_EQ(copy.YDir, 1);
    EXPECT_EQ(copy.ZDir, 2);
    EXPECT_EQ(copy.ZPos, 1);
    EXPECT_EQ(copy.ArcRes, 0.002);
    ASSERT_EQ(ImportKindList().Count(), 1);
    // The DXF kind remembers the added configuration although the dialog was cancelled.
    EXPECT_EQ(ImportKindList().At(1).ConfigNumber, 3);
}

TEST_F(ImportOptionsDialog, TheDefaultConfigurationCannotBeDeleted) {
    EXPECT_FALSE(Run(
        [](platform::Window* w) {
            // The refusal is a modal message raised within the click, so its answer must be queued
            // before clicking.
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::ClickControl(w, kDelete));
            EXPECT_EQ(platform::LastModalText(), kCannotDelete);
            EXPECT_EQ(platform::ProbeListControl(w, kConfigList).items.size(), 2u);
            // Only the first configuration is protected. Deleting the second leaves one row, and
            // the selection and name field go back to the first.
            ASSERT_TRUE(platform::ClickListItem(w, kConfigList, 1));
            ASSERT_TRUE(platform::ClickControl(w, kDelete));
            const platform::ListControlView list = platform::ProbeListControl(w, kConfigList);
            EXPECT_EQ(list.items, (std::vector<std::string>{"Default - Trellin"}));
            EXPECT_EQ(list.current, 0);
            EXPECT_EQ(Control(w, kName).text, "Default - Trellin");
        },
        platform::kIdCancel));
    EXPECT_EQ(ImportOptions().GetConfigurationCount(), 1);
}

TEST_F(ImportOptionsDialog, TheAxisRowsKeepThreeDistinctDirections) {
    EXPECT_TRUE(Run(
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickListItem(w, kConfigList, 1)); // X 0, Y 1, Z 2
            // Up takes file x from Forward, and Forward gets Up's former z, so the dialog shows
            // the swap at once. Starboard is not involved and keeps y.
            ASSERT_TRUE(platform::ClickControl(w, kUpX));
            EXPECT_EQ(Checked(w, kForwardDirs), 2);
            EXPECT_EQ(Checked(w, kStarboardDirs), 1);
            ASSERT_TRUE(platform::ClickControl(w, kForwardMinus));
            EXPECT_EQ(Control(w, kForwardMinus).check, 1);
            // 3512 is the plus button of the same row; it must clear when minus is chosen.
            EXPECT_EQ(Control(w, 3512).check, 0);
        },
        platform::kIdOk));
    TImportOptionsDialog& options = ImportOptions();
    EXPECT_EQ(options.GetXDir(), 2);
    EXPECT_EQ(options.GetYDir(), 1);
    EXPECT_EQ(options.GetZDir(), 0);
    EXPECT_EQ(options.GetXPos(), 0);
    // Forward is now file z in the negative sense, and the unit is metres, so z = 3 maps to -3.
    EXPECT_DOUBLE_EQ(options.MapImportX(1, 2, 3, false), -3.0);
}

TEST_F(ImportOptionsDialog, LabelsRenameTheRowsAndTwoDimensionsHideTheUpRow) {
    EXPECT_FALSE(Run(
        [](platform::Window* w) {
            EXPECT_EQ(Control(w, kRowLabels[0]).text, "Right:");
            EXPECT_EQ(Control(w, kRowLabels[1]).text, "Up:");
            // This label belongs to the hidden up row. Its text is set all the same, so the probe
            // can read it while the control is invisible.
            EXPECT_EQ(Control(w, kRowLabels[2]).text, "Front:");
            for (const int id : kUpRow) {
                EXPECT_FALSE(Control(w, id).visible) << id;
            }
            for (const int id : kForwardDirs) {
                EXPECT_TRUE(Control(w, id).visible) << id;
            }
        },
        platform::kIdCancel, true, true));
}

TEST_F(ImportOptionsDialog, AnArcSegmentLengthThatIsNoNumberKeepsTheDialogOpen) {
    EXPECT_TRUE(Run(
        [](platform::Window* w) {
            // One case for each kind of refusal: no number, a negative one, empty text, and a
            // number too large for a double.
            for (const char* typed : {"abc", "-1", "", "1e999"}) {
                SCOPED_TRACE(typed);
                ASSERT_TRUE(platform::TypeIntoControl(w, kArcField, typed));
                platform::QueueMessageAnswer(platform::kAnswerOk);
                ASSERT_TRUE(platform::ClickControl(w, platform::kIdOk));
                // Nothing left in the queue shows that the message did appear and took its answer.
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                EXPECT_NE(platform::LastModalText().find("Arc Segment Length"),
                          std::string::npos);
                EXPECT_TRUE(w->IsVisible());
            }
            // Run presses OK once more after this lambda, so the field must end with a valid
            // length or the dialog would be refused again.
            ASSERT_TRUE(platform::TypeIntoControl(w, kArcField, "0.005"));
        },
        platform::kIdOk));
    EXPECT_DOUBLE_EQ(ImportOptions().GetArcRes(), 0.005);
}

// The arc segment length reads its whole text: text after a number, a second point or a unit
// word is refused at OK naming the field, with the dialog kept open; an expression and, where
// the user writes a decimal comma, "0,5" as well as "0.5" are read.
TEST_F(ImportOptionsDialog, TheArcSegmentLengthReadsItsWholeText) {
    struct Case {
        const char* typed;
        bool comma;         // the user's decimal separator is a comma
        const char* refusal; // empty: accepted
        double value;
    };
    const Case cases[] = {
        {"0.2x", false, "Arc Segment Length is not a number: '0.2x'.", 0.0},
        {"1.2.3", false, "Arc Segment Length is not a number: '1.2.3'.", 0.0},
        {"0.5 parsecs", false, "Arc Segment Length is not a number: '0.5 parsecs'.", 0.0},
        {"0,5", false, "Arc Segment Length is not a number: '0,5'.", 0.0},
        {"0,5", true, "", 0.5},
        {"0.5", true, "", 0.5},
        {"1/8", false, "", 0.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + std::string(c.comma ? " with a comma" : ""));
        // Lives until the end of this pass of the loop, so the separator holds from the opening of
        // the dialog to the reading at OK, and takes the place of the fixture's point.
        const TScopedDecimalComma comma(c.comma);
        const bool refused = *c.refusal != '\0';
        EXPECT_TRUE(Run(
            [&c, refused](platform::Window* w) {
                ASSERT_TRUE(platform::TypeIntoControl(w, kArcField, c.typed));
                if (refused) {
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                    ASSERT_TRUE(platform::ClickControl(w, platform::kIdOk));
                    EXPECT_EQ(platform::LastModalText(), c.refusal);
                    EXPECT_TRUE(w->IsVisible());
                    EXPECT_EQ(Control(w, kArcField).text, c.typed); // kept as typed
                    // 0.004 differs from the default and from every accepted case, so the check
                    // after the dialog proves that this replacement was stored and not the refused
                    // text.
                    ASSERT_TRUE(platform::TypeIntoControl(w, kArcField, "0.004"));
                }
            },
            platform::kIdOk));
        // The unit is metres throughout, so the stored length equals the typed one; 1/8 gives
        // 0.125.
        EXPECT_DOUBLE_EQ(ImportOptions().GetArcRes(), refused ? 0.004 : c.value);
    }
}

TEST_F(ImportOptionsDialog, AnIgesImportEnablesItsOwnGroupAndStoresTheFlags) {
    // Replaces the DXF kind set by the fixture; the kind decides which of the two groups is
    // enabled, while the caption passed by Run plays no part.
    ImportOptions().SetImportKind("IGES", kImportKindIges);
    EXPECT_TRUE(Run(
        [](platform::Window* w) {
            for (const int id : kIgesGroup) {
                EXPECT_TRUE(Control(w, id).enabled) << id;
            }
            for (const int id : kDxfGroup) {
                EXPECT_FALSE(Control(w, id).enabled) << id;
            }
            // 3529 must set RevW alone; reading both flags afterwards shows that the two boxes are
            // not mixed up.
            ASSERT_TRUE(platform::ClickControl(w, 3529));
        },
        platform::kIdOk));
    EXPECT_EQ(ImportOptions().GetRevU(), 0);
    EXPECT_EQ(ImportOptions().GetRevW(), 1);
}

// Needs no fixture: the settings belong to the dialog object itself, not to the shared
// configurations or the registry.
TEST(ImportDialog, KeepsItsOwnSettingsAndMapsWithThem) {
    TImportDialog dialog;
    QueueDialogAnswer(
        kImportTemplate,
        [](platform::Window* w) {
            EXPECT_EQ(Control(w, kHeading).text, "Import parameters for file..");
            EXPECT_EQ(Control(w, 3505).check, 1);
            EXPECT_EQ(Checked(w, kStarboardDirs), 1);
            // Starboard held y and Forward x; clicking x for Starboard exchanges the two.
            ASSERT_TRUE(platform::ClickControl(w, kStarboardDirs[0])); // Forward takes Y
            EXPECT_EQ(Checked(w, kForwardDirs), 1);
            ASSERT_TRUE(platform::ClickControl(w, kMillimetres));
            for (const int id : kUpRow) {
                EXPECT_TRUE(Control(w, id).visible) << id;
            }
        },
        platform::kIdOk);
    ASSERT_TRUE(dialog.Run(" file.", false, false));
    EXPECT_EQ(dialog.Settings().Units, 0);
    // With the swap and millimetres, X is file y = 2, giving 0.002, and Y is file x = 1, giving
    // 0.001. Z still points down, so file z = 3 gives -0.003.
    EXPECT_DOUBLE_EQ(dialog.MapX(1, 2, 3), 0.002);
    EXPECT_DOUBLE_EQ(dialog.MapY(1, 2, 3), 0.001);
    EXPECT_DOUBLE_EQ(dialog.MapZ(1, 2, 3), -0.003);
    TImportDialog other;
    other.CopySettings(dialog);
    // 0.002 comes out only if both the unit and the swapped directions were copied; a fresh dialog
    // would give 1.
    EXPECT_DOUBLE_EQ(other.MapX(1, 2, 3), 0.002);
    QueueDialogAnswer(kImportTemplate, [](platform::Window*) {}, platform::kIdCancel);
    EXPECT_FALSE(other.Run("", true, true));
    // Done here because there is no TearDown to check for leftover answers.
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

} // namespace
