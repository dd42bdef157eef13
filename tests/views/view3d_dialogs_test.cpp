// The 3-D view's View, Grid Spacing and Depth dialogs through the answer queue: the shown
// state, the choices a person clicks, values typed in the unit set's length unit, and the
// refusal, named and kept to be mended, of texts that are no number or spacings not above 0.
#include "views/view3d_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/number_text.h"
#include "foundation/unit_sets.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "framework/custom_controls.h"
#include "tests/foundation/user_locale_scope.h"
#include "tests/support/dialog_answers.h"
#include "tests/views/view3d_fixture.h"
#include "views/view3d.h"
#include "views/view3d_extents.h"

namespace {

constexpr int kViewDialog = 2000;
// Ids repeat between the dialogs: control 2010 is the x spacing here but the y depth in the depth
// dialog, so a control id means something only together with its dialog.
constexpr int kGridDialog = 2001;
constexpr int kDepthDialog = 2002;
constexpr int kAmericanSet = 1;   // lengths in ft: 3.28084 ft in a metre
constexpr int kAustralianSet = 2; // lengths in m

class View3DDialogsTest : public View3DFixture {
protected:
    // The unit tables are built before a set is chosen from them. With metres as the length unit,
    // a typed number and the stored one are equal, so the tests that keep this set need no
    // conversion.
    void SetUp() override {
        View3DFixture::SetUp();
        BuildUnitTables();
        SetCurrentUnitSet(kAustralianSet);
    }
    void TearDown() override {
        // An answer left over means that a dialog or message the test expected never opened. The
        // check is an EXPECT, so the clean-up below still runs and the leftover cannot answer a
        // dialog of the next test.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
        BuildUnitTables();
        View3DFixture::TearDown();
    }
    // As a member of the fixture it is in force before SetUp and until after TearDown.
    UserLocaleScope locale{"."}; // fixed, 3 decimals
};

std::string Text(platform::Window* w, int id) {
    return platform::ProbeControl(w, id).text;
}
int Check(platform::Window* w, int id) {
    return platform::ProbeControl(w, id).check;
}
// A picture button's check, which it keeps itself.
std::intptr_t PictureCheck(platform::Window* w, int id) {
    return platform::SendMessageTo(platform::DialogItem(w, id), kBmGetCheck);
}
// A press and release at the centre of a picture button, which follows the press itself.
void ClickPicture(platform::Window* w, int id) {
    // The position is relative to the button itself, hence the halves of its size: a button of 40
    // by 30 is clicked at 20, 15.
    const platform::WindowRect r = platform::ProbeControl(w, id).rect;
    platform::PostMouseEvent(platform::DialogItem(w, id), platform::ProbeMouse::kClick,
                             platform::ProbeButton::kLeft, r.Width() / 2, r.Height() / 2);
    // The click is merely posted, so it has to be processed here for the caller to see its effect.
    platform::ProcessPendingEvents();
}
// True when the field has the focus and its whole text is selected, so that typing replaces it:
// "abc" needs a selection from 0 to 3. The depth focus test uses the same check for the field
// selected on opening.
bool Rejected(platform::Window* w, int id) {
    const platform::ControlView v = platform::ProbeControl(w, id);
    return v.focused && v.selectionStart == 0 &&
           v.selectionEnd == static_cast<int>(v.text.size());
}

TEST_F(View3DDialogsTest, TheViewDialogChoosesAnOrientationByItsButton) {
    MakeView(10);
    for (int id = 2001; id <= 2007; ++id) {
        EXPECT_NE(platform::FindBitmap(id), nullptr) << id;
    }
    SetView3DOrientation(7, view);
    QueueDialogAnswer(
        kViewDialog,
        [](platform::Window* w) {
            EXPECT_EQ(platform::ProbeControl(w, 1667).text, "3&D");
            // The seven orientation buttons; exactly one may be checked, and orientation 7 belongs
            // to 1667.
            for (int id = 1666; id <= 1672; ++id) {
                EXPECT_EQ(PictureCheck(w, id), id == 1667 ? 1 : 0) << id;
            }
            ClickPicture(w, 1669); // "&front" closes the dialog
        },
        platform::kIdCancel);
    // The result is 1 although the queued answer ends in Cancel, because the click has already
    // closed the dialog with a new orientation.
    EXPECT_EQ(RunViewOrientationDialog(view), 1);
    EXPECT_EQ(view->orientation, 1);

    QueueDialogAnswer(
        kViewDialog,
        [](platform::Window* w) {
            EXPECT_EQ(PictureCheck(w, 1669), 1);
            ClickPicture(w, 1669); // already selected
        },
        platform::kIdCancel);
    // Choosing the current orientation again counts as no change and gives 0, the same as the
    // plain Cancel below.
    EXPECT_EQ(RunViewOrientationDialog(view), 0);
    EXPECT_EQ(view->orientation, 1);

    QueueDialogAnswer(kViewDialog, [](platform::Window*) {}, platform::kIdCancel);
    EXPECT_EQ(RunViewOrientationDialog(view), 0);
    EXPECT_EQ(view->orientation, 1);
}

TEST_F(View3DDialogsTest, GridSpacingShowsAndTakesValuesInTheLengthUnit) {
    // Must come before MakeView, since a new view takes one length unit of the current set as its
    // spacing: 1 ft is 1 / 3.28084, about 0.3048 m.
    SetCurrentUnitSet(kAmericanSet);
    MakeView(10);
    EXPECT_NEAR(view->gridSpacingX, 1 / 3.28084, 1e-12);
    // Marks the caches of orientations 1 to 7 as valid, so that finding them invalid at the end
    // proves that OK dropped them.
    for (std::int32_t o = 1; o <= 7; ++o) {
        view->gridCacheValid[o] = true;
    }
    QueueDialogAnswer(
        kGridDialog,
        [](platform::Window* w) {
            EXPECT_EQ(Check(w, 2006), platform::kChecked); // Off
            EXPECT_EQ(Check(w, 2009), platform::kChecked); // Invisible
            for (int id : {2010, 2011, 2012}) {
                EXPECT_EQ(Text(w, id), "1.000") << id; // a new view's spacing: 1 unit
            }
            for (int id : {2016, 2017, 2018}) {
                EXPECT_EQ(Text(w, id), "ft") << id;
            }
            // On and Off carry the visibility along with them, but Visible can still be chosen by
            // itself afterwards. The last clicks here are Off and then Visible, which is why the
            // view ends up not snapping with its grid shown.
            ASSERT_TRUE(platform::ClickControl(w, 2005)); // On selects Visible
            EXPECT_EQ(Check(w, 2008), platform::kChecked);
            EXPECT_EQ(Check(w, 2009), platform::kUnchecked);
            ASSERT_TRUE(platform::ClickControl(w, 2006)); // Off selects Invisible
            EXPECT_EQ(Check(w, 2008), platform::kUnchecked);
            EXPECT_EQ(Check(w, 2009), platform::kChecked);
            ASSERT_TRUE(platform::ClickControl(w, 2008)); // and Visible can come back
            ASSERT_TRUE(platform::TypeIntoControl(w, 2010, "2"));
            // A fraction is accepted as a number: 1/4 ft is stored as 0.25 / 3.28084, about 0.0762
            // m.
            ASSERT_TRUE(platform::TypeIntoControl(w, 2011, "1/4"));
            ASSERT_TRUE(platform::TypeIntoControl(w, 2012, "10"));
        },
        platform::kIdOk);
    RunGridSpacingDialog();
    EXPECT_NEAR(view->gridSpacingX, 2 / 3.28084, 1e-9);
    EXPECT_NEAR(view->gridSpacingY, 0.25 / 3.28084, 1e-9);
    EXPECT_NEAR(view->gridSpacingZ, 10 / 3.28084, 1e-9);
    EXPECT_FALSE(view->snapping);
    EXPECT_TRUE(view->gridVisible);
    for (std::int32_t o = 1; o <= 7; ++o) {
        EXPECT_FALSE(view->gridCacheValid[o]) << o;
    }
}

// A refused entry: the message names the field, the dialog stays open with the typed text
// kept and selected, and once mended OK takes it.
TEST_F(View3DDialogsTest, ARefusedEntryIsNamedAndKeptToBeMended) {
    const struct {
        int dialog, id;
        const char* typed;
        // The messages follow the typed text: "abc" or "1/0" gets the short form, while text that
        // begins with a readable number and goes on with something else, such as "0.2x", is
        // quoted. Zero and negative values are refused for spacings but valid for depths.
        const char* message;
        // Read back with std::stod for the comparison, so it is written with a decimal point.
        const char* mended;
    } cases[] = {
        {kGridDialog, 2010, "0", "Spacing x must be more than 0.", "2"},
        {kGridDialog, 2011, "abc", "Spacing y is not a number.", "0.5"},
        {kGridDialog, 2012, "-2", "Spacing z must be more than 0.", "3"},
        {kGridDialog, 2010, "1/0", "Spacing x is not a number.", "4"},
        {kDepthDialog, 2009, "far", "Depth x is not a number.", "-1"},
        {kDepthDialog, 2010, "1e400", "Depth y is not a number.", "0"},
        {kDepthDialog, 2011, "", "Depth z is empty.", "-3"},
        {kGridDialog, 2011, "0.2x", "Spacing y is not a number: '0.2x'.", "0.5"},
        {kGridDialog, 2012, "1.2.3", "Spacing z is not a number: '1.2.3'.", "3"},
        {kDepthDialog, 2009, "2 parsecs", "Depth x is not a number: '2 parsecs'.", "-1"},
        {kDepthDialog, 2010, "0,5", "Depth y is not a number: '0,5'.", "0.5"}, // a point here
    };
    MakeView(10); // one view for every case: the fixture destroys only the last one made
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QueueDialogAnswer(
            c.dialog,
            [&c](platform::Window* w) {
                ASSERT_TRUE(platform::TypeIntoControl(w, c.id, c.typed));
                // Queued before the key press, because the message box opens and waits for its
                // answer while that key is being handled.
                platform::QueueMessageAnswer(platform::kAnswerOk);
                ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn)); // OK
                EXPECT_EQ(platform::LastModalText(), c.message);
                EXPECT_TRUE(platform::IsWindow(w) && w->IsShown());
                EXPECT_EQ(Text(w, c.id), c.typed);
                EXPECT_TRUE(Rejected(w, c.id));
                // The queued OK follows when this function returns; without the mended text it
                // would be refused again.
                ASSERT_TRUE(platform::TypeIntoControl(w, c.id, c.mended));
            },
            platform::kIdOk);
        const double mended = std::stod(c.mended);
        if (c.dialog == kGridDialog) {
            RunGridSpacingDialog();
            const double spacing[] = {view->gridSpacingX, view->gridSpacingY, view->gridSpacingZ};
            // The ids run in the order x, y, z from 2010, so 2012 picks element 2, the z spacing.
            // The depth fields do the same from 2009.
            EXPECT_EQ(spacing[c.id - 2010], mended);
        } else {
            EXPECT_EQ(RunDrawingDepthDialog(1), 1);
            const double centre[] = {view->depthCentre.x, view->depthCentre.y, view->depthCentre.z};
            EXPECT_EQ(centre[c.id - 2009], mended);
        }
    }
}

// Where the user writes a decimal comma, "0,5" and "0.5" are both read.
TEST_F(View3DDialogsTest, TheUsersDecimalCommaAndThePointReadAlike) {
    const TScopedDecimalComma comma(true);
    MakeView(10);
    for (const char* typed : {"0,5", "0.5"}) {
        SCOPED_TRACE(typed);
        // Reset for each text, so that the second pass cannot succeed on the 0.5 stored by the
        // first.
        view->gridSpacingX = 1.0;
        QueueDialogAnswer(
            kGridDialog,
            [typed](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 2010, typed)); },
            platform::kIdOk);
        RunGridSpacingDialog();
        EXPECT_DOUBLE_EQ(view->gridSpacingX, 0.5);
    }
}

TEST_F(View3DDialogsTest, TwoDimensionalViewsHideTheZSpacing) {
    MakeView(10);
    view->twoDimensional = true;
    QueueDialogAnswer(
        kGridDialog,
        [](platform::Window* w) {
            // The z entry 2012 and its unit 2018 are among the controls that go, while the y entry
            // stays visible.
            for (int id : {2015, 2012, 2018}) {
                EXPECT_FALSE(platform::ProbeControl(w, id).visible) << id;
            }
            EXPECT_TRUE(platform::ProbeControl(w, 2011).visible);
        },
        platform::kIdCancel);
    RunGridSpacingDialog();
}

TEST_F(View3DDialogsTest, DepthFocusFollowsTheNearestOrientation) {
    MakeView(10);
    const struct {
        std::int32_t orientation;
        // The field that gets the focus is the axis the view looks along: orientation 2 shows x
        // and z, so the y depth, 2010, is selected.
        int focused;
    } cases[] = {{2, 2010}, {6, 2010}, {1, 2011}, {5, 2011}, {3, 2009}, {4, 2009}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        // Set before the dialog opens, since the starting focus depends on it.
        SetView3DOrientation(c.orientation, view);
        QueueDialogAnswer(
            kDepthDialog,
            [&c](platform::Window* w) {
                EXPECT_TRUE(Rejected(w, c.focused)); // focused, all text selected
                EXPECT_EQ(Text(w, 2009), "0.000");
                EXPECT_EQ(Text(w, 2012), "m");
                EXPECT_FALSE(platform::ProbeControl(w, 2005).visible);
            },
            platform::kIdCancel);
        EXPECT_EQ(RunDrawingDepthDialog(0), 0);
    }
}

TEST_F(View3DDialogsTest, DepthOkSetsTheCentreAndItsHandles) {
    MakeView(10);
    // The middle of a side of 200 pixels with a margin at both ends, where a depth centre of 0 is
    // drawn.
    const std::int32_t mid = (200 + 2 * margin) / 2;
    SetView3DOrientation(2, view); // top: x right, z down
    QueueDialogAnswer(
        kDepthDialog,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::TypeIntoControl(w, 2009, "1.5"));
            ASSERT_TRUE(platform::TypeIntoControl(w, 2010, "2"));
            ASSERT_TRUE(platform::TypeIntoControl(w, 2011, "-3"));
        },
        platform::kIdOk);
    EXPECT_EQ(RunDrawingDepthDialog(0), 1);
    EXPECT_DOUBLE_EQ(view->depthCentre.x, 1.5);
    EXPECT_DOUBLE_EQ(view->depthCentre.y, 2.0);
    EXPECT_DOUBLE_EQ(view->depthCentre.z, -3.0);
    // The view draws ten pixels to the metre, so x = 1.5 lies 15 to the right of the middle. As z
    // runs downwards, z = -3 lies 30 above it. The y value of 2 moves neither handle, because this
    // view looks along y.
    EXPECT_EQ(view->depthHandles[kDepthCentreH], mid + 15);
    EXPECT_EQ(view->depthHandles[kDepthCentreV], mid - 30);
    EXPECT_EQ(view->orientation, 2);
}

} // namespace
