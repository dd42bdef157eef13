// The surface check-list dialog and its two choosers, run headless through the answer queue
// on surfaces A, B and a locked C: the texts of the caller's list, ticking and the buttons
// that tick or clear all, the visible flags with their contours and the lock states.
#include "designdialogs/surface_check_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "design/design_state.h"
#include "design/zero_point.h"
#include "foundation/string_list.h"
#include "platform/keys.h"
#include "platform/state_probe.h"
#include "tests/designdialogs/choice_surfaces.h"
#include "tests/support/dialog_answers.h"

namespace {

using States = std::vector<std::int32_t>;

// Each test queues its answer before it calls the dialog function, because the modal run takes the
// fill and the closing button from that queue. The helpers then read one field of all surfaces as
// a vector, so a single comparison also shows that the neighbours kept their values.
class SurfaceCheckDialogs : public ChoiceSurfacesFixture {
protected:
    void TearDown() override {
        // Keys marked as down outlast the dialog; left down, they would make OK in a later lock
        // test write 2 where 1 is expected.
        platform::ClearKeysForTest();
        ChoiceSurfacesFixture::TearDown();
    }
    // The field of every surface.
    static States Each(std::int32_t TSurface::*field) {
        States v;
        // Surfaces count from 1 and vector elements from 0, so element 0 belongs to surface 1,
        // matching the dialog's item order.
        for (int i = 1; i <= SurfaceCount(); ++i) {
            v.push_back(GetSurface(i)->*field);
        }
        return v;
    }
    static States Visible() { return Each(&TSurface::visible); }
    static States Locks() { return Each(&TSurface::lockState); }
    static Fill Press(int id) {
        // The id is captured by value since the click happens later, when the dialog runs and
        // Press has already returned.
        return [id](platform::Window* w) { platform::ClickControl(w, id); };
    }
};

TEST_F(SurfaceCheckDialogs, ShowsTheListTextsAndTicks) {
    // The vector is both input and result: clicking items 0 and 1 toggles 0, 1, 0 into 1, 0, 0,
    // which OK writes back.
    States states{0, 1, 0};
    QueueDialogAnswer(
        5048,
        Click(5054, {0, 1},
              [](platform::Window* w) {
                  EXPECT_EQ(w->Text(), GetIndString(137, 1));
                  EXPECT_EQ(platform::ProbeControl(w, 5051).text, "Locked Surfaces");
                  EXPECT_EQ(platform::ProbeControl(w, 5052).text, "Lock All");
                  EXPECT_EQ(platform::ProbeControl(w, 5053).text, "Unlock All");
                  EXPECT_EQ(platform::ProbeListControl(w, 5054).items,
                            (std::vector<std::string>{"A", "B", "C"}));
              }),
        platform::kIdOk);
    EXPECT_TRUE(RunSurfaceCheckDialog(137, states));
    EXPECT_EQ(states, (States{1, 0, 0}));

    // Cancel leaves the states; the all buttons tick and clear every item.
    QueueDialogAnswer(5048, Press(5052), platform::kIdCancel);
    // All three items are ticked when Cancel closes the dialog, yet the vector keeps 1, 0, 0:
    // ticks reach the caller only through OK.
    EXPECT_FALSE(RunSurfaceCheckDialog(135, states));
    EXPECT_EQ(states, (States{1, 0, 0}));
    QueueDialogAnswer(5048, Press(5052), platform::kIdOk);
    EXPECT_TRUE(RunSurfaceCheckDialog(135, states));
    EXPECT_EQ(states, (States{1, 1, 1}));
    QueueDialogAnswer(5048, Press(5053), platform::kIdOk);
    EXPECT_TRUE(RunSurfaceCheckDialog(147, states));
    EXPECT_EQ(states, (States{0, 0, 0}));
}

TEST_F(SurfaceCheckDialogs, VisibleSurfacesRecomputeOnlyThoseShown) {
    GetSurface(2)->visible = 0;
    for (int i = 1; i <= 3; ++i) {
        // The flags are cleared first so that one found set afterwards must come from the dialog.
        GetSurface(i)->sectionsDirty = 0;
    }
    ZeroPointState().SectionalAreaStale = 0;

    QueueDialogAnswer(5048, Click(5054, {0, 1}), platform::kIdCancel);
    EXPECT_FALSE(ChooseVisibleSurfaces());
    EXPECT_EQ(Visible(), (States{1, 0, 1}));
    EXPECT_EQ(ZeroPointState().SectionalAreaStale, 0);

    // A hidden, B shown: only B's contours are recomputed.
    QueueDialogAnswer(5048, Click(5054, {0, 1}), platform::kIdOk);
    EXPECT_TRUE(ChooseVisibleSurfaces());
    EXPECT_EQ(Visible(), (States{0, 1, 1}));
    EXPECT_EQ(GetSurface(1)->sectionsDirty, 0);
    EXPECT_EQ(GetSurface(2)->sectionsDirty, 1);
    // C was shown before and after, so being visible is not enough: only the change from 0 to 1
    // marks a surface.
    EXPECT_EQ(GetSurface(3)->sectionsDirty, 0);
    EXPECT_EQ(ZeroPointState().SectionalAreaStale, 1);

    QueueDialogAnswer(5048, Press(5052), platform::kIdOk);
    EXPECT_TRUE(ChooseVisibleSurfaces());
    EXPECT_EQ(Visible(), (States{1, 1, 1}));
    QueueDialogAnswer(5048, Press(5053), platform::kIdOk);
    EXPECT_TRUE(ChooseVisibleSurfaces());
    EXPECT_EQ(Visible(), (States{0, 0, 0}));
}

TEST_F(SurfaceCheckDialogs, LockedSurfacesKeepStateTwo) {
    GetSurface(2)->lockState = 2;
    QueueDialogAnswer(5048, Click(5054, {}), platform::kIdCancel);
    // Cancel gives 0, whereas OK gives 3 in the runs below, even when the states stay as they
    // were.
    EXPECT_EQ(ChooseLockedSurfaces(), 0);
    EXPECT_EQ(Locks(), (States{0, 2, 1}));

    // B shows unticked and keeps 2 whether ticked or cleared.
    ClearDesignModified();
    QueueDialogAnswer(5048, Click(5054, {0, 1}), platform::kIdOk);
    // A goes from 0 to 1, B is ticked but stays 2, and C keeps its 1 without a click.
    EXPECT_EQ(ChooseLockedSurfaces(), 3);
    EXPECT_EQ(Locks(), (States{1, 2, 1}));
    EXPECT_EQ(ModifiedLevel(), 1);

    // Control and Shift held at OK: the ticked surfaces get 2.
    GetSurface(2)->lockState = 0;
    // The states start as 1, 0, 1, so the click on item 1 leaves all three ticked. The keys go
    // down inside the fill, while the dialog is open.
    QueueDialogAnswer(5048,
                      Click(5054, {1},
                            [](platform::Window*) {
                                platform::SetKeyDownForTest(platform::kKeyControl, true);
                                platform::SetKeyDownForTest(platform::kKeyShift, true);
                            }),
                      platform::kIdOk);
    EXPECT_EQ(ChooseLockedSurfaces(), 3);
    EXPECT_EQ(Locks(), (States{2, 2, 2}));
    // With the keys released, the next run shows that an ordinary OK with every item cleared does
    // not lower a 2.
    platform::ClearKeysForTest();
    QueueDialogAnswer(5048, Press(5053), platform::kIdOk);
    EXPECT_EQ(ChooseLockedSurfaces(), 3);
    EXPECT_EQ(Locks(), (States{2, 2, 2}));
}

TEST_F(SurfaceCheckDialogs, WithNoSurfacesTheListIsEmpty) {
    ResetPickedDesign();
    // An assertion that stops the test, because the expectations below hold only for an empty
    // design.
    ASSERT_EQ(SurfaceCount(), 0);
    for (bool locked : {false, true}) {
        QueueDialogAnswer(
            5048,
            [](platform::Window* w) {
                EXPECT_TRUE(platform::ProbeListControl(w, 5054).items.empty());
                platform::ClickControl(w, 5052);
            },
            platform::kIdOk);
        if (locked) {
            // OK on an empty list returns 0, the same value as Cancel, so a caller can't tell the
            // two apart by it; the visible chooser still returns true.
            EXPECT_EQ(ChooseLockedSurfaces(), 0);
        } else {
            EXPECT_TRUE(ChooseVisibleSurfaces());
        }
    }
    EXPECT_EQ(SurfaceCount(), 0);
}

} // namespace
