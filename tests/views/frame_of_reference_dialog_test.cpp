// The Frame Of Reference dialog on the Wigley sample (zero point at the AP x -50 and the
// baseline z 6.25): values shown relative to the zero point, heights upward; entries read
// on leaving a field, Set to DWL and Find Base taking values from the hull, Cancel giving the
// design back the frame it had.
#include "views/frame_of_reference_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "design/design_grid.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/message_box.h"
#include "tests/views/wigley_dialog_fixture.h"

namespace {

constexpr int kFrameDialog = 5103;
constexpr int kDwl = 5107;
constexpr int kBaseline = 5108;
constexpr int kAftPerp = 5109;
constexpr int kFwdPerp = 5110;
constexpr int kSetToDwl = 5111;
constexpr int kFindBase = 5112;

using FrameOfReferenceDialogTest = WigleyDialogFixture;

void ExpectFrame(double ap, double fp, double dwl, double baseline) {
    const TFrameOfReference f = FrameOfReference();
    EXPECT_NEAR(f.aftPerpendicular, ap, 1e-6);
    EXPECT_NEAR(f.forwardPerpendicular, fp, 1e-6);
    EXPECT_NEAR(f.midships, (ap + fp) / 2.0, 1e-6);
    EXPECT_NEAR(f.dwl, dwl, 1e-6);
    EXPECT_NEAR(f.baseline, baseline, 1e-6);
}

TEST_F(FrameOfReferenceDialogTest, OpensWithTheFrameSeenFromTheZeroPoint) {
    QueueDialogAnswer(
        kFrameDialog,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, kDwl), "6.25 m");
            EXPECT_EQ(FieldText(w, kBaseline), "0 m");
            EXPECT_EQ(FieldText(w, kAftPerp), "0 m");
            EXPECT_EQ(FieldText(w, kFwdPerp), "100 m");
            EXPECT_TRUE(FieldRejected(w, kAftPerp)); // the focus there, all selected
        },
        platform::kIdCancel);
    EXPECT_EQ(DoFrameOfReferenceDialog(), 0);
    ExpectFrame(-50.0, 50.0, 0.0, 6.25);
}

// Leaves the field with text typed into it; the refusal's message is answered and its text
// given back ("" when there was none).
std::string TypeAndLeaveRefused(platform::Window* w, int id, const std::string& text, int next) {
    platform::QueueMessageAnswer(platform::kAnswerOk);
    TypeAndLeave(w, id, text, next);
    EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message for " << text;
    return platform::PendingAnswerCount() == 0 ? platform::LastModalText() : std::string();
}

// Each accepted entry moves the design's frame at once. A refused entry gets a message naming
// the field and stays, selected, for the user to mend; the frame keeps the last accepted value.
TEST_F(FrameOfReferenceDialogTest, EntriesMoveTheFrameAndSetToDwlPutsThePerpendicularsBack) {
    QueueDialogAnswer(
        kFrameDialog,
        [](platform::Window* w) {
            TypeAndLeave(w, kAftPerp, "10", kFwdPerp);
            EXPECT_EQ(FieldText(w, kAftPerp), "10 m");
            ExpectFrame(-40.0, 50.0, 0.0, 6.25);
            struct Refused {
                int id;
                const char* typed;
                const char* message;
            };
            const Refused kRefused[] = {
                {kAftPerp, "abc", "Aft Perp. is not a number."},
                {kAftPerp, "2e6", "Aft Perp. must be between -1000000 and 1000000 m."},
                {kDwl, "-1e7 m", "DWL must be between -1000000 and 1000000 m."},
                {kBaseline, "low", "Baseline is not a number."},
                {kFwdPerp, "1e300", "Fwd Perp. must be between -1000000 and 1000000 m."},
            };
            for (const Refused& r : kRefused) {
                SCOPED_TRACE(r.typed);
                const int next = r.id == kAftPerp ? kFwdPerp : kAftPerp;
                EXPECT_EQ(TypeAndLeaveRefused(w, r.id, r.typed, next), r.message);
                EXPECT_EQ(FieldText(w, r.id), r.typed);
                EXPECT_TRUE(FieldRejected(w, r.id));
                ExpectFrame(-40.0, 50.0, 0.0, 6.25);
                // mended, it is read once more and taken
                const std::string shown = r.id == kAftPerp   ? "10"
                                          : r.id == kFwdPerp ? "100"
                                          : r.id == kDwl     ? "6.25"
                                                             : "0";
                TypeAndLeave(w, r.id, shown, next);
                EXPECT_EQ(FieldText(w, r.id), shown + " m");
            }
            TypeAndLeave(w, kBaseline, "0.5 m", kDwl);
            TypeAndLeave(w, kDwl, "5", kBaseline); // 5 m above the baseline: z 1.25
            ExpectFrame(-40.0, 50.0, 1.25, 5.75);
            ASSERT_TRUE(platform::ClickControl(w, kSetToDwl));
            // the Wigley hull's waterlines run the whole length
            EXPECT_EQ(FieldText(w, kAftPerp), "0 m");
            EXPECT_EQ(FieldText(w, kFwdPerp), "100 m");
            ExpectFrame(-50.0, 50.0, 1.25, 5.75);
        },
        platform::kIdOk);
    EXPECT_EQ(DoFrameOfReferenceDialog(), 1);
    ExpectFrame(-50.0, 50.0, 1.25, 5.75);
}

// Position references are read relative to the zero point, like the shown values.
TEST_F(FrameOfReferenceDialogTest, AReferenceTypedTakesItsPosition) {
    QueueDialogAnswer(
        kFrameDialog,
        [](platform::Window* w) {
            TypeAndLeave(w, kFwdPerp, "S10", kAftPerp); // station 10 at x 40
            EXPECT_EQ(FieldText(w, kFwdPerp), "90 m");
            TypeAndLeave(w, kAftPerp, "FP", kFwdPerp);
            EXPECT_EQ(FieldText(w, kAftPerp), "90 m");
        },
        platform::kIdCancel);
    EXPECT_EQ(DoFrameOfReferenceDialog(), 0);
}

// Set to DWL takes the height the DWL field shows, and does nothing while it is refused: 20 m
// above the baseline lies above the hull, whose cut there is empty, so the perpendiculars stay
// and a message says why.
TEST_F(FrameOfReferenceDialogTest, SetToDwlUsesTheLastAcceptedDwl) {
    QueueDialogAnswer(
        kFrameDialog,
        [](platform::Window* w) {
            TypeAndLeave(w, kAftPerp, "10", kDwl);
            TypeAndLeave(w, kDwl, "20", kBaseline);
            EXPECT_EQ(TypeAndLeaveRefused(w, kDwl, "high", kBaseline), "DWL is not a number.");
            // Set to DWL reads the height the field shows first: refused again, nothing moves
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::ClickControl(w, kSetToDwl));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_EQ(FieldText(w, kDwl), "high");
            EXPECT_EQ(FieldText(w, kAftPerp), "10 m");
            ExpectFrame(-40.0, 50.0, -13.75, 6.25);
            TypeAndLeave(w, kDwl, "20", kBaseline);
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::ClickControl(w, kSetToDwl));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_EQ(platform::LastModalText(),
                      "No hull lies at the DWL (20 m): the perpendiculars stay where they are.");
            EXPECT_EQ(FieldText(w, kAftPerp), "10 m");
            EXPECT_EQ(FieldText(w, kFwdPerp), "100 m");
            ExpectFrame(-40.0, 50.0, -13.75, 6.25);
            TypeAndLeave(w, kDwl, "2", kBaseline);
            ASSERT_TRUE(platform::ClickControl(w, kSetToDwl));
            EXPECT_EQ(FieldText(w, kAftPerp), "0 m");
        },
        platform::kIdOk);
    EXPECT_EQ(DoFrameOfReferenceDialog(), 1);
    ExpectFrame(-50.0, 50.0, 4.25, 6.25);
}

// The keel of the hull lies at z 6.25, the zero point's height: a baseline of 0 m.
TEST_F(FrameOfReferenceDialogTest, FindBasePutsTheBaselineAtTheKeelAndKeepsThePrecision) {
    SetSurfacePrecision(1);
    QueueDialogAnswer(
        kFrameDialog,
        [](platform::Window* w) {
            TypeAndLeave(w, kBaseline, "-2", kDwl);
            ExpectFrame(-50.0, 50.0, 0.0, 8.25);
            ASSERT_TRUE(platform::ClickControl(w, kFindBase));
            EXPECT_EQ(FieldText(w, kBaseline), "0 m");
            EXPECT_EQ(GetSurfacePrecision(), 1);
        },
        platform::kIdOk);
    EXPECT_EQ(DoFrameOfReferenceDialog(), 1);
    ExpectFrame(-50.0, 50.0, 0.0, 6.25);
    EXPECT_EQ(GetSurfacePrecision(), 1);
    EXPECT_EQ(GetSurface(1)->waterlinesDirty, 1); // OK: the waterlines are recomputed
}

// With no surfaces Find Base has no keel to find: a message says so and the baseline stays.
TEST_F(FrameOfReferenceDialogTest, FindBaseWithNoSurfacesSaysWhy) {
    DeleteSurfaceRange(1, SurfaceCount());
    ASSERT_EQ(SurfaceCount(), 0);
    QueueDialogAnswer(
        kFrameDialog,
        [](platform::Window* w) {
            TypeAndLeave(w, kBaseline, "-2", kDwl);
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::ClickControl(w, kFindBase));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_EQ(platform::LastModalText(), "There are no surfaces to find the base of: the "
                                                 "baseline stays where it is.");
            EXPECT_EQ(FieldText(w, kBaseline), "-2 m");
        },
        platform::kIdCancel);
    EXPECT_EQ(DoFrameOfReferenceDialog(), 0);
}

TEST_F(FrameOfReferenceDialogTest, CancelGivesBackTheFrameTheDesignHad) {
    GetSurface(1)->waterlinesDirty = 0;
    QueueDialogAnswer(
        kFrameDialog,
        [](platform::Window* w) {
            TypeAndLeave(w, kAftPerp, "5", kFwdPerp);
            TypeAndLeave(w, kFwdPerp, "95", kDwl);
            TypeAndLeave(w, kDwl, "3", kBaseline);
            TypeAndLeave(w, kBaseline, "1", kAftPerp);
            ExpectFrame(-45.0, 45.0, 3.25, 5.25);
        },
        platform::kIdCancel);
    EXPECT_EQ(DoFrameOfReferenceDialog(), 0);
    ExpectFrame(-50.0, 50.0, 0.0, 6.25);
    EXPECT_EQ(GetSurface(1)->waterlinesDirty, 0);
}

// Enter in a field closes with OK: the entry in it is read first.
TEST_F(FrameOfReferenceDialogTest, AnEntryConfirmedWithEnterIsKept) {
    QueueDialogAnswer(
        kFrameDialog,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::TypeIntoControl(w, kAftPerp, "20"));
            ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
        },
        platform::kIdOk);
    EXPECT_EQ(DoFrameOfReferenceDialog(), 1);
    ExpectFrame(-30.0, 50.0, 0.0, 6.25);
}

// OK refuses, each with its message, a text that does not read in the field with the focus and
// an FP not forward of the AP (the length between perpendiculars would be none); the dialog
// stays open.
TEST_F(FrameOfReferenceDialogTest, OkRefusesABadEntryAndPerpendicularsOutOfOrder) {
    QueueDialogAnswer(
        kFrameDialog,
        [](platform::Window* w) {
            const auto okRefused = [w] {
                platform::QueueMessageAnswer(platform::kAnswerOk);
                EXPECT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                EXPECT_TRUE(platform::ProbeControl(w, kFwdPerp).present); // still open
                EXPECT_TRUE(FieldRejected(w, kFwdPerp));
                return platform::LastModalText();
            };
            ASSERT_TRUE(platform::TypeIntoControl(w, kFwdPerp, "far"));
            EXPECT_EQ(okRefused(), "Fwd Perp. is not a number.");
            EXPECT_EQ(FieldText(w, kFwdPerp), "far");
            TypeAndLeave(w, kFwdPerp, "100", kDwl);
            TypeAndLeave(w, kAftPerp, "FP", kDwl); // AP at the FP
            EXPECT_EQ(okRefused(), "Fwd Perp. must be forward of Aft Perp. (more than 100 m).");
            TypeAndLeave(w, kFwdPerp, "99", kDwl); // FP aft of the AP
            EXPECT_EQ(okRefused(), "Fwd Perp. must be forward of Aft Perp. (more than 100 m).");
            ExpectFrame(50.0, 49.0, 0.0, 6.25);
        },
        platform::kIdCancel);
    EXPECT_EQ(DoFrameOfReferenceDialog(), 0);
    ExpectFrame(-50.0, 50.0, 0.0, 6.25);
}

} // namespace
