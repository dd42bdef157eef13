// Rotate Control Points and Size Control Points headless through the answer queue, on picked
// points placed in surface A of the choice-list surfaces: the sense of the turn and the snap
// onto the centre plane, scaling about the typed centre, the spin buttons with proportional
// scaling, typed sizes, the collapse of an extent, the step per length unit and Cancel.
#include "designdialogs/control_point_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/zero_point.h"
#include "drawing/view_transform.h"
#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "platform/list_control.h"
#include "tests/designdialogs/choice_surfaces.h"
#include "tests/support/dialog_answers.h"

namespace {

// Runs the rotate and size dialogs without a user and checks what they do to picked control
// points. A test places points in surface A and picks them, queues a fill and a closing button
// under the dialog's number, then calls the Run function, which plays that answer and returns
// whether OK was accepted. The answer has to be queued before the call. The zero point, rotation
// point, pick list and length unit are shared program state, so the fixture sets the zero point
// and unit first and puts the unit back afterwards. Expected coordinates are worked out by hand
// from the typed values.
class ControlPointDialogs : public ChoiceSurfacesFixture {
protected:
    void SetUp() override {
        ChoiceSurfacesFixture::SetUp();
        SetZeroPoint(0.0, 0.0, 0.0);
        UpdateDefaultDecimals();
    }
    void TearDown() override {
        SetLengthUnit(kLengthMetres);
        UpdateDefaultDecimals();
        ChoiceSurfacesFixture::TearDown();
    }
    // Places points of surface A (row 0, columns 0..) and picks them.
    static void PickAt(const std::vector<Point3D>& points) {
        // Picks are added to the list, not replaced, so a test with several cases calls
        // ResetPickState before each one. Row 0 of surface A has six columns, which bounds the
        // number of points.
        for (std::size_t j = 0; j < points.size(); ++j) {
            Place(1, 0, static_cast<int>(j), points[j]);
            AddControlPointRef(1, 0, static_cast<int>(j), PickedPointList(), 0, 0);
        }
    }
};

// The returned fill runs later, inside the dialog, so it holds copies of the fields and of `then`;
// references to the caller's temporaries would dangle by then.
Fill Type(const std::vector<std::pair<int, std::string>>& fields, Fill then = nullptr) {
    return [=](platform::Window* w) {
        for (const auto& [id, text] : fields) {
            platform::TypeIntoControl(w, id, text);
        }
        // Calling an empty std::function throws, and `then` is empty by default.
        if (then) {
            then(w);
        }
    };
}

// The length a field shows, in metres.
double Shown(platform::Window* w, int id) {
    // Starts at a value that no test here expects, so a failed reading also fails the caller's
    // comparison.
    double v = -1.0;
    EXPECT_TRUE(ReadFieldText(TFieldKind::kLength, platform::ProbeControl(w, id).text, &v));
    return v;
}

// The drawing layer's turns with y growing up: about z, x toward y; about x, y toward z.
TEST_F(ControlPointDialogs, RotationTurnsOnlyThePickedPointsAndSnapsToTheCentrePlane) {
    struct Case {
        const char* name;
        const char* roll;
        const char* yaw;
        Point3D from, to;
    };
    // In the roll case y 0.5 turns into z 0.5, and z -0.0004 turns into y 0.0004. The tolerance of
    // 1e-12 would reject that y, so the case passes only if the small offset is snapped to 0.
    const Case cases[] = {
        {"yaw 90", "0", "90", {1.0, 0.0, 0.3}, {0.0, 1.0, 0.3}},
        {"roll 90 leaves y 0.0004", "90", "0", {1.0, 0.5, -0.0004}, {1.0, 0.0, 0.5}},
        {"yaw -90", "0", "-90", {0.0, 2.0, 0.0}, {2.0, 0.0, 0.0}},
    };
    const Point3D unpicked = At(1, 1, 0);
    // The turn must leave the drawing layer's current transform as it found it; the pointer is
    // compared after the last case.
    TViewTransform* current = CurrentTransform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPickState();
        PickAt({c.from});
        // All three centre fields are typed because the rotation point is kept from one run to the
        // next.
        QueueDialogAnswer(166,
                          Type({{1050, c.roll}, {1054, c.yaw}, {1057, "0"}, {1059, "0"},
                                {1061, "0"}}),
                          platform::kIdOk);
        EXPECT_TRUE(RunRotateControlPointsDialog());
        EXPECT_NEAR(At(1, 0, 0).x, c.to.x, 1e-12);
        EXPECT_NEAR(At(1, 0, 0).y, c.to.y, 1e-12);
        EXPECT_NEAR(At(1, 0, 0).z, c.to.z, 1e-12);
    }
    // Checks the last case, the yaw of -90: the cosine of a right angle is not exactly zero in
    // floating point, so an exact 0 here comes from the snap.
    EXPECT_EQ(At(1, 0, 0).y, 0.0); // exactly
    EXPECT_TRUE(Same({At(1, 1, 0)}, {unpicked}));
    EXPECT_EQ(CurrentTransform(), current);
}

// The centre fields are relative to the zero point: x 12 shows as 12 - 10 = 2. Heights count
// upward while z grows downward, so a typed height of 0 puts the centre at z 2 - 0 = 2. The point
// lies 1 m forward of the centre in x, and the yaw of 90 moves that offset into y, giving (12, 2)
// with z unchanged.
TEST_F(ControlPointDialogs, RotationAboutTheTypedCentreIsKeptAndUndoneInOneStep) {
    SetZeroPoint(10.0, 0.0, 2.0);
    ZeroPointState().rotationPoint = Point3D{12.0, 1.0, 1.0};
    PickAt({{13.0, 1.0, 1.0}});
    const TDesignState before = DesignState();
    QueueDialogAnswer(166,
                      [](platform::Window* w) {
                          EXPECT_EQ(platform::ProbeControl(w, 1050).text, "0.00");
                          EXPECT_TRUE(platform::ProbeControl(w, 1050).focused);
                          EXPECT_EQ(Shown(w, 1057), 2.0);
                          EXPECT_EQ(Shown(w, 1061), 1.0); // height 2 - 1
                          platform::TypeIntoControl(w, 1054, "90");
                          platform::TypeIntoControl(w, 1061, "0"); // centre at z = 2
                      },
                      platform::kIdOk);
    EXPECT_TRUE(RunRotateControlPointsDialog());
    EXPECT_EQ(ZeroPointState().rotationPoint.z, 2.0);
    EXPECT_NEAR(At(1, 0, 0).x, 12.0, 1e-12);
    EXPECT_NEAR(At(1, 0, 0).y, 2.0, 1e-12);
    EXPECT_EQ(At(1, 0, 0).z, 1.0);
    ExpectOneUndoRestores(before);
}

TEST_F(ControlPointDialogs, SizeScalesAboutTheTypedCentre) {
    // The fields open on the extents of the picked points: x 2 to 6 gives 4, y 1 to 2 gives 1, z 0
    // to 1 gives 1.
    PickAt({{2.0, 1.0, 0.0}, {4.0, 2.0, 0.5}, {6.0, 1.5, 1.0}});
    const TDesignState before = DesignState();
    QueueDialogAnswer(5203,
                      [](platform::Window* w) {
                          EXPECT_EQ(Shown(w, 1718), 4.0);
                          EXPECT_EQ(Shown(w, 1722), 1.0);
                          EXPECT_EQ(Shown(w, 1726), 1.0);
                          platform::TypeIntoControl(w, 1718, "8");
                          platform::TypeIntoControl(w, 1731, "2");
                      },
                      platform::kIdOk);
    EXPECT_TRUE(RunSizeControlPointsDialog());
    const double x[] = {2.0, 6.0, 10.0}; // 2 + 2 (x - 2)
    for (int j = 0; j < 3; ++j) {
        EXPECT_DOUBLE_EQ(At(1, 0, j).x, x[j]);
        // The first entries of the saved points are row 0 of surface A, so index j is the same
        // point. With no proportional box ticked, y has to stay bit for bit the same.
        EXPECT_EQ(At(1, 0, j).y, before.points[static_cast<std::size_t>(j)].y);
    }
    EXPECT_EQ(ZeroPointState().rotationPoint.x, 2.0);
    ExpectOneUndoRestores(before);
}

TEST_F(ControlPointDialogs, SpinStepsScaleTheTickedAxesTogether) {
    PickAt({{0.0, 1.0, 0.0}, {4.0, 4.0, 2.0}});
    QueueDialogAnswer(5203,
                      [](platform::Window* w) {
                          // Ticks length and width for proportional scaling. The length step gives
                          // the factor 4.001 / 4, which takes the width from 3 to 3.00075 and
                          // leaves the unticked depth at 2.001.
                          platform::ClickControl(w, 1717);
                          platform::ClickControl(w, 1721);
                          // The depth unticked: its step changes no other axis.
                          platform::ClickSpinArrow(w, 1727, true);
                          EXPECT_NEAR(Shown(w, 1726), 2.001, 1e-9);
                          EXPECT_EQ(Shown(w, 1718), 4.0);
                          platform::ClickSpinArrow(w, 1719, true);
                          EXPECT_NEAR(Shown(w, 1718), 4.001, 1e-9);
                          EXPECT_NEAR(Shown(w, 1722), 3.001, 1e-9); // 3.00075 shown rounded
                          EXPECT_NEAR(Shown(w, 1726), 2.001, 1e-9);
                          // Each spin control goes back to position 0 after a click, so the size
                          // is carried by the dialog and not by the control's own position.
                          for (int id : {1719, 1723, 1727}) {
                              EXPECT_EQ(platform::UpDownPosition(platform::DialogItem(w, id)), 0);
                          }
                          platform::TypeIntoControl(w, 1733, "1");
                      },
                      platform::kIdOk);
    EXPECT_TRUE(RunSizeControlPointsDialog());
    // The widths scale by 4.001 / 4 exactly, not by the rounded text.
    EXPECT_NEAR(At(1, 0, 1).x - At(1, 0, 0).x, 4.001, 1e-12);
    EXPECT_NEAR(At(1, 0, 1).y - At(1, 0, 0).y, 3.0 * 4.001 / 4.0, 1e-12);
    EXPECT_NEAR(At(1, 0, 1).z - At(1, 0, 0).z, 2.001, 1e-12);
}

TEST_F(ControlPointDialogs, TypedZeroKeepsTheExtentAndSpinningToZeroCollapses) {
    // The width extent is only 0.003 m, three spin steps of 0.001, so the fourth click below has
    // to stop at zero instead of going negative.
    PickAt({{0.0, 1.0, 0.0}, {4.0, 1.003, 2.0}, {2.0, 1.001, 1.0}});
    QueueDialogAnswer(5203,
                      [](platform::Window* w) {
                          platform::ClickControl(w, 1717);
                          platform::ClickControl(w, 1725);
                          // 0 changes nothing; 8 then scales the depth by 8 / 4, not 8 / 0.
                          platform::TypeIntoControl(w, 1718, "0");
                          EXPECT_EQ(Shown(w, 1726), 2.0);
                          platform::TypeIntoControl(w, 1718, "8");
                          EXPECT_EQ(Shown(w, 1726), 4.0);
                          for (int k = 0; k < 4; ++k) { // one more than the width holds
                              platform::ClickSpinArrow(w, 1723, false);
                          }
                          EXPECT_EQ(Shown(w, 1722), 0.0);
                          platform::TypeIntoControl(w, 1733, "1.5");
                      },
                      platform::kIdOk);
    EXPECT_TRUE(RunSizeControlPointsDialog());
    for (int j = 0; j < 3; ++j) {
        // A collapsed extent puts every picked point on the typed centre, y 1.5, whatever its
        // former offset.
        EXPECT_EQ(At(1, 0, j).y, 1.5);
    }
    // The centre's x and z were left untyped at 0, so the factor 8 / 4 = 2 takes x from 4 to 8 and
    // z from 2 to 4.
    EXPECT_DOUBLE_EQ(At(1, 0, 1).x, 8.0);
    EXPECT_DOUBLE_EQ(At(1, 0, 1).z, 4.0);
}

TEST_F(ControlPointDialogs, SpinStepFollowsTheLengthUnit) {
    // The step is in display units, so the change in metres differs: 0.01 cm and 0.1 mm are both
    // 0.0001 m, while 0.001 m is ten times that.
    const struct {
        std::int32_t unit;
        double step;   // display units
        double metres; // one step up from 4 m
    } cases[] = {{kLengthMetres, 0.001, 4.001},
                 {kLengthCentimetres, 0.01, 4.0001},
                 {kLengthMillimetres, 0.1, 4.0001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        SetLengthUnit(c.unit);
        // The default decimals are refreshed after every change of unit, before the step is read
        // or the dialog opened.
        UpdateDefaultDecimals();
        EXPECT_DOUBLE_EQ(SizeSpinStep(), c.step);
        ResetPickState();
        PickAt({{0.0, 1.0, 0.0}, {4.0, 1.0, 0.0}});
        QueueDialogAnswer(5203, [](platform::Window* w) { platform::ClickSpinArrow(w, 1719, true); },
                          platform::kIdOk);
        EXPECT_TRUE(RunSizeControlPointsDialog());
        EXPECT_NEAR(At(1, 0, 1).x - At(1, 0, 0).x, c.metres, 1e-12);
    }
}

TEST_F(ControlPointDialogs, SizeRefusesABadFieldAndCancelKeepsEverything) {
    ZeroPointState().rotationPoint = Point3D{1.0, 2.0, 3.0};
    PickAt({{0.0, 1.0, 0.0}, {4.0, 2.0, 1.0}});
    const TDesignState before = DesignState();
    QueueDialogAnswer(5203,
                      [](platform::Window* w) {
                          platform::TypeIntoControl(w, 1731, "7");
                          platform::TypeIntoControl(w, 1722, "-2");
                          // The refusal opens a modal message, so its answer must be waiting
                          // before OK is clicked. The size dialog then stays open until the queued
                          // Cancel closes it.
                          platform::QueueMessageAnswer(kAlertAnswerOk);
                          platform::ClickControl(w, platform::kIdOk);
                          const std::string message = platform::LastModalText();
                          EXPECT_NE(message.find("Width"), std::string::npos) << message;
                          EXPECT_NE(message.find("1000000"), std::string::npos) << message;
                      },
                      platform::kIdCancel);
    EXPECT_FALSE(RunSizeControlPointsDialog());
    QueueDialogAnswer(166, Type({{1054, "45"}, {1057, "9"}}), platform::kIdCancel);
    EXPECT_FALSE(RunRotateControlPointsDialog());
    EXPECT_EQ(DesignState(), before);
    // Neither the 7 typed in the size dialog nor the 9 typed in the rotate dialog may reach the
    // kept rotation point.
    EXPECT_EQ(ZeroPointState().rotationPoint.x, 1.0);
    EXPECT_EQ(ZeroPointState().rotationPoint.z, 3.0);
    // A cancelled dialog must not leave an undo step, even when its OK was refused first.
    EXPECT_FALSE(CanUndo());
}

} // namespace
