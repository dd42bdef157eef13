// The Zero Point dialog on the Wigley sample: the modes and the lock shown as they are, OK
// moving the zero point to the chosen references and fixing it there while locked.
#include "views/zero_point_dialog.h"

#include <gtest/gtest.h>

#include "design/design_state.h"
#include "design/zero_point.h"
#include "tests/views/wigley_dialog_fixture.h"
#include "views/frame_of_reference_dialog.h"

namespace {

constexpr int kZeroPointDialog = 5015;
constexpr int kFrameDialog = 5103;
constexpr int kAftPerpField = 5109;

using ZeroPointDialogTest = WigleyDialogFixture;

void ExpectZeroPoint(double x, double y, double z) {
    const Point3D p = GetZeroPoint();
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

bool AllAxesFixed() {
    const TZeroPointState& s = ZeroPointState();
    return s.fixed[0] != 0 && s.fixed[1] != 0 && s.fixed[2] != 0;
}

TEST_F(ZeroPointDialogTest, OpensWithTheModesAndTheLockOfTheDesign) {
    QueueDialogAnswer(
        kZeroPointDialog,
        [](platform::Window* w) {
            for (int id = 5018; id <= 5025; ++id) {
                const bool ticked = id == 5019 || id == 5024 || id == 5025;
                EXPECT_EQ(platform::ProbeControl(w, id).check,
                          ticked ? platform::kChecked : platform::kUnchecked)
                    << id;
            }
            EXPECT_EQ(FieldText(w, 5019), "&Aft Perpendicular");
            EXPECT_EQ(FieldText(w, 5024), "&Baseline");
            EXPECT_EQ(FieldText(w, 5025), "&Locked Zero Point");
        },
        platform::kIdCancel);
    EXPECT_EQ(DoZeroPointDialog(), 0);
    ExpectZeroPoint(-50.0, 0.0, 6.25);
    EXPECT_TRUE(AllAxesFixed());
    EXPECT_EQ(ModifiedLevel(), 0);
}

// Amidships lies halfway between the perpendiculars at x -50 and 50; unlocked, the point
// follows its modes; the Frame Of Reference dialog then shows the AP 50 m aft of it.
TEST_F(ZeroPointDialogTest, AmidshipsUnlockedPutsTheZeroPointAtXZero) {
    QueueDialogAnswer(
        kZeroPointDialog,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, 5020));
            ASSERT_TRUE(platform::ClickControl(w, 5025));
            EXPECT_EQ(platform::ProbeControl(w, 5019).check, platform::kUnchecked);
        },
        platform::kIdOk);
    EXPECT_EQ(DoZeroPointDialog(), 1);
    ExpectZeroPoint(0.0, 0.0, 6.25);
    EXPECT_FALSE(IsZeroPointFixed());
    EXPECT_EQ(ZeroPointState().xMode, zero_x_mode::midships);
    EXPECT_EQ(ZeroPointState().zMode, zero_z_mode::baseline);
    QueueDialogAnswer(
        kFrameDialog,
        [](platform::Window* w) { EXPECT_EQ(FieldText(w, kAftPerpField), "-50 m"); },
        platform::kIdCancel);
    EXPECT_EQ(DoFrameOfReferenceDialog(), 0);
}

TEST_F(ZeroPointDialogTest, LockedForwardPerpendicularMovesThePointThereAndKeepsItFixed) {
    QueueDialogAnswer(
        kZeroPointDialog, [](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, 5021)); },
        platform::kIdOk);
    EXPECT_EQ(DoZeroPointDialog(), 1);
    ExpectZeroPoint(50.0, 0.0, 6.25);
    EXPECT_TRUE(AllAxesFixed());
    // fixed: a change of the frame of reference leaves it where it is
    SetFrameOfReference(-40.0, 0.0, 0.0, 40.0, 6.25);
    RecomputeZeroPoint();
    EXPECT_EQ(GetZeroPoint().x, 50.0);
}

// The datum waterline lies at z 0; the zero point's y goes back to 0 even without a change.
TEST_F(ZeroPointDialogTest, OkReportsAChangeAndZeroesY) {
    struct Case {
        const char* name;
        int clicked; // 0: none
        Point3D zero;
    };
    const Case kCases[] = {
        {"no change", 0, {-50.0, 0.0, 6.25}},
        {"the datum waterline", 5023, {-50.0, 0.0, 0.0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BuildWigleySample();
        SetZeroPoint(-50.0, 3.0, 6.25);
        ClearDesignModified();
        QueueDialogAnswer(
            kZeroPointDialog,
            [&](platform::Window* w) {
                if (c.clicked != 0) {
                    ASSERT_TRUE(platform::ClickControl(w, c.clicked));
                }
            },
            platform::kIdOk);
        EXPECT_EQ(DoZeroPointDialog(), 1);
        EXPECT_EQ(ModifiedLevel(), 1);
        ExpectZeroPoint(c.zero.x, c.zero.y, c.zero.z);
        EXPECT_TRUE(AllAxesFixed());
    }
}

} // namespace
