// The marker, control point, reference point, row count and Bonding dialogs through the answer
// queue: what they show, the field checks on leaving a field and at OK, and what OK stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/undo_manager.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/bit_icon.h"
#include "drawing/drawing_services.h"
#include "framework/window_list.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/message_box.h"
#include "platform/window_surface.h"
#include "tests/design/design_fixtures.h"
#include "tests/document/design_model.h"
#include "tests/document/dialog_fixture.h"
#include "tests/foundation/function_clock.h"
#include "tests/support/scoped_services.h"
#include "tests/views/point_nets.h"
#include "views/bonding_dialog.h"
#include "views/control_point_info_dialog.h"
#include "views/marker_info_dialog.h"
#include "views/picked_points.h"
#include "views/reference_point_dialog.h"
#include "views/row_count_dialog.h"
#include "views/views_modules.h"

namespace {

// Each test queues a callback and a closing button for a dialog number, then runs the dialog; the
// callback types into the live fields and checks them, and the test checks the model afterwards.
// Message boxes take their answers from a second queue, so an answer has to be queued before the
// step that raises the box. The fixtures work on shared state (design model, zero point, current
// window, clock), which is why both SetUp and TearDown reset it. Surfaces and markers count from
// 1, net rows and columns from 0.
constexpr int kMarkerDialog = 5035;
constexpr int kStation = 5038;
constexpr int kMarkerLong = 5039;
constexpr int kMarkerOffset = 5040;
constexpr int kMarkerHeight = 5041;
constexpr int kPointDialog = 5034;
// Control numbers have meaning only within their own dialog: 5040 is the offset in the marker
// dialog but the longitudinal position here, and 5041 is the height there but the offset here.
constexpr int kPointLong = 5040;
constexpr int kPointOffset = 5041;
constexpr int kWeighting = 5043;
constexpr int kReferenceDialog = 5204;
constexpr int kLongitudinal = 1738;
constexpr int kTransverse = 1740;
constexpr int kVertical = 1742;
constexpr int kRowCountDialog = 5004;
constexpr int kCountField = 5007;
constexpr int kBondingDialog = 5049;
// Expected both when a control point edit is refused and when the alert is shown directly.
constexpr const char* kLockedText =
    "This action could not be completed as it affects a locked surface.";

class MarkerDialogs : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // The model is emptied before the test as well as after it, so the surface and marker
        // numbers used below start from 1.
        design_fixtures::ResetDesignModel();
        // The clock moves on by a tick at each reading, so a wait measured in ticks ends after a
        // fixed number of readings and not after real time.
        testsupport::UseClock(&testsupport::TickPerReading);
        // The hit test on the reference point reads this size as its tolerance in pixels, so it is
        // pinned here.
        DesignPrefValues().cpSize = 3;
    }
    // Undoes SetUp in reverse, with the base fixture last because the resets before it belong to
    // this class.
    void TearDown() override {
        testsupport::UseClock(nullptr);
        ResetViewsModules();
        WindowList().SetCurrent(0);
        design_fixtures::ResetDesignModel();
        DialogFixture::TearDown();
    }
};

// Marker Information -------------------------------------------------------------------------

// Marker 1 at x 12, y 1, z -3 on station 5; the zero point at x 2, z 0: shown at 10 m, offset
// 1 m and height 3 m.
class MarkerInfo : public MarkerDialogs {
protected:
    void SetUp() override {
        MarkerDialogs::SetUp();
        SetZeroPoint(2.0, 0.0, 0.0);
        TMarker m;
        m.x = 12.0f;
        m.y = 1.0f;
        m.z = -3.0f;
        m.station = 5;
        // The list is empty, so position 0 makes this marker number 1, the number the tests give
        // to RunMarkerInfoDialog and GetMarker.
        InsertMarker(m, 0);
        // Starts the level at 0, so that ModifiedLevel after a run tells what the dialog itself
        // reported.
        ClearDesignModified();
    }
};

TEST_F(MarkerInfo, OpensWithTheMarkerRelativeToTheZeroPointAndStoresALeftField) {
    QueueDialogAnswer(
        kMarkerDialog,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, 5047), "1");
            EXPECT_EQ(FieldText(w, kStation), "5");
            // Longitudinal is the marker's x less the zero point's, 12 - 2 = 10. Height is counted
            // the other way, zero point less marker, 0 - (-3) = 3, because z grows downwards.
            EXPECT_EQ(FieldText(w, kMarkerLong), "10 m");
            EXPECT_EQ(FieldText(w, kMarkerOffset), "1 m");
            EXPECT_EQ(FieldText(w, kMarkerHeight), "3 m");
            // Leaving the field is what reformats it: the bare 10.5 is read as metres and comes
            // back with its unit.
            TypeAndLeave(w, kMarkerLong, "10.5", kMarkerOffset);
            EXPECT_EQ(FieldText(w, kMarkerLong), "10.5 m");
            TypeAndLeave(w, kMarkerHeight, "0.2", kMarkerOffset); // below 0.25 m: millimetres
            EXPECT_EQ(FieldText(w, kMarkerHeight), "200 mm");
        },
        platform::kIdOk);
    EXPECT_TRUE(RunMarkerInfoDialog(1));
    const TMarker m = GetMarker(1);
    // The typed 10.5 m is turned back into a model position by adding the zero point's x of 2. The
    // height of 0.2 m becomes z -0.2, and the offset, which was not touched, keeps its value.
    EXPECT_FLOAT_EQ(m.x, 12.5f);
    EXPECT_FLOAT_EQ(m.y, 1.0f);
    EXPECT_FLOAT_EQ(m.z, -0.2f);
    EXPECT_EQ(m.station, 5);
    // A marker edit raises the level to 1; the control point edits further down raise it to 2.
    EXPECT_EQ(ModifiedLevel(), 1);
}

// A station outside 1..350 or not whole, or a position that does not read or lies beyond
// 1e6 m, gets a message naming the field and stays to be mended.
TEST_F(MarkerInfo, AStationOutsideOneTo350OrNotWholeIsRefusedInWords) {
    QueueDialogAnswer(
        kMarkerDialog,
        [](platform::Window* w) {
            // 0 and 351 are the first whole numbers outside the range on either side, and 350 is
            // typed afterwards to show that the upper end itself is accepted.
            const std::pair<const char*, const char*> kRefused[] = {
                {"351", "Station must be between 1 and 350."},
                {"0", "Station must be between 1 and 350."},
                {"abc", "Station is not a number."},
                {"2.5", "Station must be a whole number."},
            };
            for (const auto& [text, message] : kRefused) {
                SCOPED_TRACE(text);
                // The box comes up while the focus is moving, inside TypeAndLeave, so its answer
                // has to be waiting already.
                platform::QueueMessageAnswer(platform::kAnswerOk);
                TypeAndLeave(w, kStation, text, kMarkerOffset);
                // An empty queue proves that a box came up on this turn. The text alone would not,
                // since 351 and 0 give the same message and it could be left from the turn before.
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                EXPECT_EQ(platform::LastModalText(), message);
                EXPECT_TRUE(FieldRejected(w, kStation));
                EXPECT_EQ(FieldText(w, kStation), text);
            }
            TypeAndLeave(w, kStation, "350", kMarkerOffset);
            EXPECT_FALSE(FieldRejected(w, kStation));
            const std::pair<int, const char*> kPositions[] = {
                {kMarkerLong, "Long. Pos. is not a number."},
                {kMarkerOffset, "Offset is not a number."},
                {kMarkerHeight, "Height must be between -1000000 and 1000000 m."},
            };
            for (const auto& [id, message] : kPositions) {
                SCOPED_TRACE(message);
                // 2e6 is read as a number and fails on its range, while abc fails on being read at
                // all, so the three positions cover both kinds of refusal.
                const char* typed = id == kMarkerHeight ? "2e6" : "abc";
                // Kept so that the field can be mended with its own text. Each field then ends up
                // valid, which OK needs, and the marker keeps its position.
                const std::string shown = FieldText(w, id);
                platform::QueueMessageAnswer(platform::kAnswerOk);
                // The focus goes to the station field, which holds the valid 350, so leaving that
                // one again raises no box of its own.
                TypeAndLeave(w, id, typed, kStation);
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                EXPECT_EQ(platform::LastModalText(), message);
                EXPECT_TRUE(FieldRejected(w, id));
                EXPECT_EQ(FieldText(w, id), typed);
                TypeAndLeave(w, id, shown, kStation); // mended
                EXPECT_FALSE(FieldRejected(w, id));
            }
        },
        platform::kIdOk);
    EXPECT_TRUE(RunMarkerInfoDialog(1));
    EXPECT_EQ(GetMarker(1).station, 350);
    // The offset was refused once and then given back its shown text, so it reads as the same 1 m
    // again.
    EXPECT_FLOAT_EQ(GetMarker(1).y, 1.0f);
}

TEST_F(MarkerInfo, AnEntryConfirmedWithEnterIsStoredAndCancelStoresNothing) {
    QueueDialogAnswer(
        kMarkerDialog,
        [](platform::Window* w) {
            // TypeIntoControl does not move the focus on, so the entry reaches Return without the
            // field having been left.
            ASSERT_TRUE(platform::TypeIntoControl(w, kMarkerLong, "10.5"));
            ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
        },
        platform::kIdOk);
    EXPECT_TRUE(RunMarkerInfoDialog(1));
    EXPECT_FLOAT_EQ(GetMarker(1).x, 12.5f);
    // The first run stored a change. Without this the check for level 0 after Cancel would see
    // that change.
    ClearDesignModified();
    QueueDialogAnswer(
        kMarkerDialog,
        [](platform::Window* w) {
            // Both entries are valid and both fields are left, so they pass the field check and
            // would be stored by OK. The unchanged marker shows that leaving a field writes only
            // to the dialog.
            TypeAndLeave(w, kMarkerLong, "20", kMarkerOffset);
            TypeAndLeave(w, kStation, "7", kMarkerOffset);
        },
        platform::kIdCancel);
    EXPECT_FALSE(RunMarkerInfoDialog(1));
    EXPECT_FLOAT_EQ(GetMarker(1).x, 12.5f);
    EXPECT_EQ(GetMarker(1).station, 5);
    EXPECT_EQ(ModifiedLevel(), 0);
}

// Control Point Information ------------------------------------------------------------------

TControlPoint& At(int s, int row, int column) {
    return SurfaceNetPoint(*GetSurface(s), row, column);
}

// Surface 1 (3 x 4 points from x 0) has its last column bonded to column 0 of surface 2
// (3 x 3 points from x 3); points (0, 1) and (2, 2) of 1 and (2, 1) of 2 are linked.
class ControlPointInfo : public MarkerDialogs {
protected:
    void SetUp() override {
        MarkerDialogs::SetUp();
        SetZeroPoint(0.0, 0.0, 0.0);
        // Each pair is the highest column and the x of column 0. Surface 1 runs over x 0 to 3 and
        // surface 2 over x 3 to 5, so the two bonded columns lie on the same points; y is the row
        // number.
        for (auto [maxCol, x0] : {std::pair{3, 0.0}, {2, 3.0}}) {
            // x0 is copied by an initialiser because a structured binding cannot be captured by
            // its plain name before C++20.
            AddPointNet(
                2, maxCol, [x0 = x0](int i, int j) { return Point3D{x0 + j, double(i), 0.0}; }, 2);
        }
        // The bond is written straight into surface 1's table, with its top edge as the last
        // column and surface 2's bottom edge as column 0.
        GetSurface(1)->bonds[edge_code::top] = TEdgeBond{2, edge_code::bottom, 0};
        // Sharing the same group number is what ties points together; they need not be neighbours
        // or lie on one surface.
        for (auto [s, row, column] : {std::tuple{1, 0, 1}, {1, 2, 2}, {2, 2, 1}}) {
            At(s, row, column).linkGroup = 7;
        }
        ClearDesignModified();
    }
    // Opens the dialog on a point of surface 1 and closes it with OK. The answer is queued first
    // because RunControlPointInfoDialog returns only when the dialog has closed.
    static void Run(int row, int column, std::function<void(platform::Window*)> fill) {
        TCPRef ref;
        ref.surface = 1;
        ref.row = static_cast<std::int16_t>(row);
        ref.column = column;
        QueueDialogAnswer(kPointDialog, std::move(fill), platform::kIdOk);
        RunControlPointInfoDialog(ref);
    }
};

TEST_F(ControlPointInfo, ALongitudinalChangeMovesTheLinkGroupByTheSameDistance) {
    Run(0, 1, [](platform::Window* w) {
        EXPECT_EQ(FieldText(w, 5038), "1"); // the column beside "Row"
        EXPECT_EQ(FieldText(w, 5039), "0"); // the row beside "Column"
        EXPECT_EQ(FieldText(w, kPointLong), "1 m");
        EXPECT_EQ(FieldText(w, kWeighting), "1");
        // The point moves from 1 to 4.5, a distance of 3.5, and that distance, not the typed
        // position, is what its partners get: 2 becomes 5.5 and 4 becomes 7.5.
        TypeAndLeave(w, kPointLong, "4.5", kPointOffset);
        EXPECT_EQ(FieldText(w, kPointLong), "4.5 m");
    });
    EXPECT_DOUBLE_EQ(At(1, 0, 1).x, 4.5);
    EXPECT_DOUBLE_EQ(At(1, 2, 2).x, 2.0 + 3.5);
    EXPECT_DOUBLE_EQ(At(2, 2, 1).x, 4.0 + 3.5);
    // The partners take up the change on the edited axis only, so y and z stay as built.
    EXPECT_DOUBLE_EQ(At(1, 2, 2).y, 2.0);
    EXPECT_DOUBLE_EQ(At(2, 2, 1).z, 0.0);
    EXPECT_DOUBLE_EQ(At(1, 0, 2).x, 2.0); // not tied
    EXPECT_EQ(ModifiedLevel(), 2);
    // The picked list holds the edited point and its two partners after the dialog has closed.
    EXPECT_EQ(PickedPointList().count, 3);
}

TEST_F(ControlPointInfo, AWeightChangeReachesTheBondedPartnerNotTheLinkGroup) {
    // Puts the edited point in a link group of its own with (0, 0), so that one edit can show both
    // ties at work: the bond to surface 2 and the group.
    At(1, 1, 3).linkGroup = 9;
    At(1, 0, 0).linkGroup = 9;
    Run(1, 3, [](platform::Window* w) {
        // no weight of 0, nor a text that is no number, nor a position beyond 1e6 m: each
        // refused in words and kept to be mended
        const struct {
            int id;
            const char* typed;
            const char* message;
        } kRefused[] = {
            {kWeighting, "0", "Weighting must be more than 0."},
            {kWeighting, "heavy", "Weighting is not a number."},
            {kWeighting, "2x", "Weighting is not a number: '2x'."},
            {kWeighting, "1.2.3", "Weighting is not a number: '1.2.3'."},
            {kPointOffset, "wide", "Offset is not a number."},
            {kPointOffset, "-3e6", "Offset must be between -1000000 and 1000000 m."},
        };
        // The valid text is put back at the end of each turn, because the next turn may leave from
        // the other field and a refused entry would still be standing.
        for (const auto& r : kRefused) {
            SCOPED_TRACE(r.typed);
            const std::string shown = FieldText(w, r.id);
            // The focus has to go to a different field than the one under test, otherwise the
            // field is not left and no check runs.
            const int next = r.id == kWeighting ? kPointOffset : kWeighting;
            platform::QueueMessageAnswer(platform::kAnswerOk);
            TypeAndLeave(w, r.id, r.typed, next);
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            // A text that begins like a number, such as 2x or 1.2.3, is quoted in the message; one
            // that does not, such as heavy, is not.
            EXPECT_EQ(platform::LastModalText(), r.message);
            EXPECT_TRUE(FieldRejected(w, r.id));
            EXPECT_EQ(FieldText(w, r.id), r.typed);
            TypeAndLeave(w, r.id, shown, next); // mended
        }
        ASSERT_TRUE(platform::TypeIntoControl(w, kWeighting, "2.5"));
        ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
    });
    EXPECT_DOUBLE_EQ(At(1, 1, 3).w, 2.5);
    // Row 1 of surface 1's last column meets row 1 of surface 2's column 0, so this point takes
    // the same weight.
    EXPECT_DOUBLE_EQ(At(2, 1, 0).w, 2.5);
    // The link group carries movement but not weight, so its other member keeps 1.
    EXPECT_DOUBLE_EQ(At(1, 0, 0).w, 1.0);
    EXPECT_EQ(ModifiedLevel(), 2);
}

TEST_F(ControlPointInfo, ATiedPointOnALockedSurfaceMovesNothingAndLeavesNoUndoStep) {
    // The edited point lies on surface 1, which is not locked. The lock reaches it only through
    // the group's member on surface 2.
    GetSurface(2)->lockState = 1;
    // Compared before and after instead of expecting false, so the test does not depend on what
    // the undo list held at the start.
    const bool couldUndo = CanUndo();
    Run(0, 1, [](platform::Window* w) {
        // Queued inside the callback, the last point where the test has control before OK is
        // pressed. The entry itself is valid, so leaving the field does not use the answer up.
        platform::QueueMessageAnswer(platform::kAnswerOk); // the alert after OK
        TypeAndLeave(w, kPointLong, "4", kPointOffset);
    });
    EXPECT_EQ(platform::LastModalText(), kLockedText);
    // The refusal covers the whole group: the point on the unlocked surface stays at 1 as well.
    EXPECT_DOUBLE_EQ(At(1, 0, 1).x, 1.0);
    EXPECT_DOUBLE_EQ(At(2, 2, 1).x, 4.0);
    EXPECT_EQ(CanUndo(), couldUndo);
    EXPECT_EQ(ModifiedLevel(), 0);
}

// Reference Point Location -------------------------------------------------------------------

class ReferencePoint : public MarkerDialogs {
protected:
    void SetUp() override {
        MarkerDialogs::SetUp();
        BuildWigleySample(); // the zero point at the AP (x -50) and the baseline (z 6.25)
        // Measured from the zero point this is 30 m along (-20 less -50), 1.5 m across and 2 m up
        // (6.25 less 4.25).
        ZeroPointState().rotationPoint = Point3D{-20.0, 1.5, 4.25};
    }
    // Removes the sample hull before the base class resets the rest.
    void TearDown() override {
        EmptyDesignModel();
        MarkerDialogs::TearDown();
    }
};

// The profile maps x across and z down from the view centre, a pixel per scale step.
TEST_F(ReferencePoint, TheMarkIsHitWithinTheControlPointSizeOnBothAxes) {
    const int profile = 3;
    // IsOnReferencePoint is given only a pixel, so the view it belongs to has to be the current
    // window.
    WindowList().SetCurrent(profile);
    ViewTables().viewRect[profile] = IntRect{0, 0, 500, 300};
    ViewTables().viewOrigin[profile] = IntPoint{250, 150};
    const TViewScale scale = ViewScale(ViewTables().viewRect[profile], profile);
    const Point3D c = ZeroPointState().viewCentre;
    // Works out the mark's pixel independently of the hit test: the distance from the view centre
    // divided by the scale, rounded, plus the view origin.
    const int px = 250 + static_cast<int>(std::lround((-20.0 - c.x) / scale.sx));
    const int py = 150 + static_cast<int>(std::lround((4.25 - c.z) / scale.sy));
    const int s = DesignPrefValues().cpSize;
    // With a size of 3, all four corners at (3, 3) hit and a step to 4 on either axis misses. The
    // area is therefore a square and not a circle, as a corner lies about 4.2 pixels away.
    for (int dx : {-1, 1}) {
        for (int dy : {-1, 1}) {
            EXPECT_TRUE(IsOnReferencePoint(px + dx * s, py + dy * s));
            EXPECT_FALSE(IsOnReferencePoint(px + dx * (s + 1), py + dy * s));
            EXPECT_FALSE(IsOnReferencePoint(px + dx * s, py + dy * (s + 1)));
        }
    }
}

TEST_F(ReferencePoint, ShowsThePointFromTheZeroPointAndStoresTheTypedOne) {
    QueueDialogAnswer(
        kReferenceDialog,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, kLongitudinal), "30 m");
            EXPECT_EQ(FieldText(w, kTransverse), "1.5 m");
            EXPECT_EQ(FieldText(w, kVertical), "2 m");
            // The field is not left, so OK has to read the typed text itself. 10 m from the zero
            // point at -50 gives x -40.
            ASSERT_TRUE(platform::TypeIntoControl(w, kLongitudinal, "10"));
        },
        platform::kIdOk);
    EXPECT_EQ(DoReferencePointDialog(), 1);
    const Point3D p = ZeroPointState().rotationPoint;
    EXPECT_DOUBLE_EQ(p.x, -40.0);
    EXPECT_DOUBLE_EQ(p.y, 1.5);
    EXPECT_DOUBLE_EQ(p.z, 4.25);
}

TEST_F(ReferencePoint, ATextThatIsNoLengthKeepsTheDialogOpen) {
    QueueDialogAnswer(
        kReferenceDialog,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::TypeIntoControl(w, kVertical, "abc"));
            ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
            // The callback goes on running after Return, and finding the control still there shows
            // that the dialog did not close.
            EXPECT_TRUE(platform::ProbeControl(w, kVertical).present);
            EXPECT_TRUE(FieldRejected(w, kVertical));
        },
        platform::kIdCancel);
    // The result is 0 for Cancel and 1 for OK.
    EXPECT_EQ(DoReferencePointDialog(), 0);
    EXPECT_DOUBLE_EQ(ZeroPointState().rotationPoint.z, 4.25);
}

// Row count ----------------------------------------------------------------------------------

TEST_F(MarkerDialogs, TheRowCountIsAskedAboveAHundredAndLimitedByTheTable) {
    // The question depends on the typed count, before any limit: removing 500 of 30 rows asks and
    // then gives 30. Adding 10 to 29995 rows gives 5, the room left in a table of 30000. 2*50 is
    // worked out to 100, which is not above the limit for asking.
    const struct {
        const char* typed;
        int action;
        std::int32_t current;
        bool asked;
        std::int32_t count;
    } cases[] = {
        {"101", row_count::add, 0, true, 101},   {"100", row_count::add, 0, false, 100},
        {"500", row_count::remove, 30, true, 30}, {"10", row_count::add, 29995, false, 5},
        {"2*50", row_count::add, 0, false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QueueDialogAnswer(
            kRowCountDialog,
            [&](platform::Window* w) {
                ASSERT_TRUE(platform::TypeIntoControl(w, kCountField, c.typed));
                if (c.asked) {
                    platform::QueueMessageAnswer(platform::kAnswerOk); // the question at OK
                }
            },
            platform::kIdOk);
        // Goes in as the count the field first shows and comes back as the count to use.
        std::int32_t count = 1;
        EXPECT_EQ(RunRowCountDialog(c.action, row_count::markers, c.current, kMaxMarkers, &count),
                  1);
        EXPECT_EQ(count, c.count);
        // Only checked where a question is expected, as the last text may otherwise come from an
        // earlier case.
        if (c.asked) {
            EXPECT_EQ(platform::LastModalText(),
                      std::string("Do you really want to ") +
                          (c.action == row_count::add ? "add" : "delete") + " that many rows?");
        }
    }
}

// A refused count: the message names the field, the dialog stays open with the typed text
// kept and selected, and the mended count is taken.
TEST_F(MarkerDialogs, TheRowCountDialogNamesItsActionAndARefusedCountIsKeptToBeMended) {
    // No entry is rounded or cut to fit: 12.9 is refused, not taken as 12. 3e9 is refused for
    // exceeding the largest 32-bit count, although the table's own limit is far lower; that limit
    // shortens a count instead of refusing it.
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"12.9", "Number of Markers to add must be a whole number."},
        {"many", "Number of Markers to add is not a number."},
        {"0", "Number of Markers to add must be more than 0."},
        {"-3", "Number of Markers to add must be more than 0."},
        {"3e9", "Number of Markers to add must be between 1 and 2147483647."},
        {"1.5", "Number of Markers to add must be a whole number."},
        {"2x", "Number of Markers to add is not a number: '2x'."},
        {"2 parsecs", "Number of Markers to add is not a number: '2 parsecs'."},
        {"", "Number of Markers to add is empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QueueDialogAnswer(
            kRowCountDialog,
            [&c](platform::Window* w) {
                EXPECT_EQ(w->Text(), "Add");
                EXPECT_EQ(FieldText(w, 5008), "Add &how many Markers?");
                // The count passed in by the caller, 4, is what the field offers.
                EXPECT_EQ(FieldText(w, kCountField), "4");
                ASSERT_TRUE(platform::TypeIntoControl(w, kCountField, c.typed));
                // Return runs the field check at once, so the answer for its box has to be
                // waiting.
                platform::QueueMessageAnswer(platform::kAnswerOk);
                ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
                EXPECT_EQ(platform::LastModalText(), c.message);
                EXPECT_TRUE(platform::IsWindow(w) && w->IsShown());
                EXPECT_EQ(FieldText(w, kCountField), c.typed);
                EXPECT_TRUE(FieldRejected(w, kCountField));
                // Typing replaces the refused text, and the OK that follows the callback takes the
                // new count.
                ASSERT_TRUE(platform::TypeIntoControl(w, kCountField, "7"));
            },
            platform::kIdOk);
        std::int32_t count = 4;
        EXPECT_EQ(RunRowCountDialog(row_count::add, row_count::markers, 10, kMaxMarkers, &count),
                  1);
        EXPECT_EQ(count, 7);
    }
}

// Bonding ------------------------------------------------------------------------------------

// An icon list whose glyph 11 has ink in its top 8 rows (256 pixels).
struct TGlyphServices : ScopedServices<TDrawingServices, SetDrawingServices> {
    // 256 hex digits make 1024 bits, a glyph of 32 by 32. A row takes 8 digits, so the 64 digits
    // of F fill 8 rows, 64 x 4 = 256 pixels.
    TGlyphServices() { list.SetIconFromHex(11, std::string(64, 'F') + std::string(192, '0'), 0, 0); }
    // Hands out a pointer to the member, so this object has to live as long as a dialog may draw
    // from it.
    TIconList* IconList() override { return &list; }
    TIconList list;
};

TEST_F(MarkerDialogs, TheBondingDialogAnswersOneOnlyForOkAndShowsGlyphEleven) {
    const TGlyphServices glyphs;
    // An ASSERT inside the callback leaves only the callback. The -1 then survives and fails the
    // check on the count below.
    int ink = -1;
    // The bounds start beyond any real pixel on the wrong side, so the first ink pixel replaces
    // all four.
    int inkLeft = 1 << 20, inkRight = -1, inkTop = 1 << 20, inkBottom = -1;
    QueueDialogAnswer(
        kBondingDialog,
        [&](platform::Window* w) {
            platform::Window* picture = platform::DialogItem(w, 5053);
            ASSERT_NE(picture, nullptr);
            // Lets the picture be painted before its pixels are grabbed.
            platform::ProcessPendingEvents();
            platform::PixelImage image;
            ASSERT_TRUE(platform::GrabShownPixels(picture->Surface(), &image));
            // The mask drops the top byte, so only the three colour bytes decide.
            const auto black = [&](int x, int y) { return (image.At(x, y) & 0x00FFFFFFu) == 0; };
            ink = 0;
            for (int x = 0; x < image.width; ++x) {
                bool offScreen = true; // a column the screen does not show grabs all black
                // Stops at the first pixel that is not black. A visible column through the glyph
                // has only 8 inked rows and passes this test, so its ink is counted.
                for (int y = 0; y < image.height && offScreen; ++y) {
                    offScreen = black(x, y);
                }
                for (int y = 0; y < image.height && !offScreen; ++y) {
                    if (black(x, y)) {
                        ++ink;
                        inkLeft = std::min(inkLeft, x);
                        inkRight = std::max(inkRight, x);
                        inkTop = std::min(inkTop, y);
                        inkBottom = std::max(inkBottom, y);
                    }
                }
            }
        },
        platform::kIdOk);
    EXPECT_EQ(RunBondingDialog(), 1);
    EXPECT_EQ(ink, 256);
    // A box of 32 by 8 holds exactly 256 pixels, so with the count above the ink is one solid
    // block, neither scaled nor clipped.
    EXPECT_EQ(inkRight - inkLeft + 1, 32);
    EXPECT_EQ(inkBottom - inkTop + 1, 8);
    QueueDialogAnswer(kBondingDialog, [](platform::Window*) {}, platform::kIdCancel);
    EXPECT_EQ(RunBondingDialog(), 0);
    // The queued button is OK, so a result of 0 shows that Escape had already closed the dialog.
    // The close message below is tested in the same way.
    QueueDialogAnswer(
        kBondingDialog,
        [](platform::Window* w) { ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyEscape)); },
        platform::kIdOk);
    EXPECT_EQ(RunBondingDialog(), 0);
    QueueDialogAnswer(
        kBondingDialog, [](platform::Window* w) { platform::SendMessageTo(w, platform::kWmClose); },
        platform::kIdOk);
    EXPECT_EQ(RunBondingDialog(), 0);
}

TEST_F(MarkerDialogs, TheEditAlertsShowTheirItems) {
    platform::QueueMessageAnswer(platform::kAnswerOk);
    BondingErrorAlert(7);
    EXPECT_EQ(platform::LastModalText(), "You have selected more than two points. Please select "
                                         "two points from the edges you wish to bond together");
    platform::QueueMessageAnswer(platform::kAnswerOk);
    BondingErrorAlert(20);
    EXPECT_EQ(platform::LastModalText(), "");
    platform::QueueMessageAnswer(platform::kAnswerOk);
    // The alert returns 1 once its box has been answered.
    EXPECT_EQ(ShowLockedSurfaceAlert(), 1);
    EXPECT_EQ(platform::LastModalText(), kLockedText);
}

// The boxes on screen: the bonding error's stop icon, the locked surface's exclamation, one OK.
TEST_F(MarkerDialogs, TheEditAlertsOnScreenHaveTheirIconsAndOneButton) {
    // With no handler set the boxes really open, where the other tests have them answered from the
    // queue.
    platform::SetUnexpectedModalHandler(nullptr); // the real boxes
    std::vector<int> icons;
    // Has to be called before the alert: the alert does not return until its box is closed, so the
    // work is handed to the event loop, which runs it while the box is up.
    const auto answer = [&] {
        platform::RunOnEventLoop([&] {
            const platform::ModalWindowView box = platform::ActiveModalWindow();
            ASSERT_EQ(box.kind, "message");
            icons.push_back(box.icon);
            EXPECT_EQ(box.buttons, std::vector<int>{platform::kAnswerOk});
            EXPECT_TRUE(platform::PressModalButton(platform::kAnswerOk));
        });
    };
    answer();
    BondingErrorAlert(7);
    answer();
    EXPECT_EQ(ShowLockedSurfaceAlert(), 1);
    // The handler is shared by the whole program, so one that reports a failure is put back before
    // the test ends.
    platform::SetUnexpectedModalHandler([](const std::string& kind, const std::string& text) {
        ADD_FAILURE() << "unexpected modal " << kind << ": " << text;
    });
    // The order matters as well: one icon for each alert, in the order they were shown.
    EXPECT_EQ(icons, (std::vector<int>{platform::kIconStop, platform::kIconExclamation}));
}

} // namespace
