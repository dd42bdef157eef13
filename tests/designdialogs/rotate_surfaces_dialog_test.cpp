// The Rotate dialog headless through the answer queue on surfaces A and B (bonded) and a
// locked C: what it offers on opening, its refusal of an empty choice, the sense and the
// rigidity of the turn about the centre typed, the snap onto the centre plane, the stored
// centre and angles, and one undo step.
#include "designdialogs/rotate_surfaces_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/zero_point.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "geometry/curve_point.h"
#include "geometry/surface_evaluation.h"
#include "tests/designdialogs/choice_surfaces.h"
#include "tests/support/dialog_answers.h"

namespace {

using RotateSurfacesDialog = ChoiceSurfacesFixture;

// Types the six fields: roll, pitch, yaw, then the centre from the zero point (height up).
Fill TypeRotation(const std::vector<std::string>& texts) {
    return [texts](platform::Window* w) {
        const int ids[] = {5034, 5035, 5036, 5037, 5038, 5039};
        for (std::size_t k = 0; k < texts.size(); ++k) {
            platform::TypeIntoControl(w, ids[k], texts[k]);
        }
    };
}

// The length a field shows, read back in metres; NaN when it shows none.
double ShownLength(platform::Window* w, int id) {
    double v = std::nan("");
    return ReadFieldText(TFieldKind::kLength, platform::ProbeControl(w, id).text, &v) ? v : v;
}

// Every eighth mesh point of surface s, evaluated afresh.
std::vector<Point3D> MeshSample(int s) {
    std::vector<Point3D> points;
    const int n = SurfaceMeshResolution();
    for (int i = 0; i <= n; i += 8) {
        for (int j = 0; j <= n; j += 8) {
            TCurvePoint p;
            GetSurfacePoint(&p, s, i, j, n);
            points.push_back({p.x, p.y, p.z});
        }
    }
    return points;
}

double Distance(const Point3D& a, const Point3D& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

TEST_F(RotateSurfacesDialog, OpensWithZeroAnglesAndTheLastCentreFromTheZeroPoint) {
    SetZeroPoint(10.0, 0.0, 2.0);
    ZeroPointState().rotationPoint = Point3D{12.5, 1.5, 0.5};
    QueueDialogAnswer(5031,
                      [](platform::Window* w) {
                          for (int id : {5034, 5035, 5036}) {
                              EXPECT_EQ(platform::ProbeControl(w, id).text, "0.00");
                          }
                          EXPECT_EQ(ShownLength(w, 5037), 2.5);
                          EXPECT_EQ(ShownLength(w, 5038), 1.5);
                          EXPECT_EQ(ShownLength(w, 5039), 1.5);
                          const platform::ControlView roll = platform::ProbeControl(w, 5034);
                          EXPECT_TRUE(roll.focused);
                          EXPECT_EQ(roll.selectionEnd - roll.selectionStart, 4);
                      },
                      platform::kIdCancel);
    EXPECT_FALSE(RunRotateDialog());
}

TEST_F(RotateSurfacesDialog, RefusesAnEmptyChoiceAndFieldsOutOfRange) {
    const TDesignState before = DesignState();
    QueueDialogAnswer(5031,
                      [](platform::Window* w) {
                          platform::QueueMessageAnswer(kAlertAnswerOk);
                          platform::ClickControl(w, platform::kIdOk);
                          EXPECT_EQ(platform::LastModalText(), GetIndString(141, 5));
                          EXPECT_EQ(platform::LastModalText(), "Please pick at least one surface");
                          EXPECT_TRUE(platform::ProbeControl(w, 5040).present); // still open
                          platform::ClickListItem(w, 5040, 0);
                          // An angle beyond a full turn is refused with the field's name and
                          // range, a centre that is no length as no number.
                          for (const auto& [id, text, name] :
                               {std::tuple{5036, "400", "Yaw angle"},
                                std::tuple{5038, "abc", "Transverse centre"}}) {
                              platform::TypeIntoControl(w, id, text);
                              platform::QueueMessageAnswer(kAlertAnswerOk);
                              platform::ClickControl(w, platform::kIdOk);
                              const std::string message = platform::LastModalText();
                              EXPECT_NE(message.find(name), std::string::npos) << message;
                              EXPECT_NE(message.find(id == 5036 ? "360" : "is not a number"),
                                        std::string::npos)
                                  << message;
                              platform::TypeIntoControl(w, id, "0");
                          }
                      },
                      platform::kIdCancel);
    EXPECT_FALSE(RunRotateDialog());
    EXPECT_EQ(DesignState(), before);
    EXPECT_FALSE(CanUndo());
}

// The drawing layer's rotation about z by +90 degrees takes x toward y: (1, 0, 0) to
// (0, 1, 0) (the transform's documented example with y growing up).
TEST_F(RotateSurfacesDialog, YawTurnsXTowardYAndSnapsOntoTheCentrePlane) {
    SetZeroPoint(0.0, 0.0, 0.0);
    Place(1, 0, 0, {1.0, 0.0, 0.3});
    Place(1, 0, 1, {0.0004, -5.0, 0.0}); // ends 0.0004 from y = 0
    Place(1, 0, 2, {0.002, -5.0, 0.0});  // ends 0.002 from it: kept
    QueueDialogAnswer(5031, Click(5040, {0}, TypeRotation({"0", "0", "90", "0", "0", "0"})),
                      platform::kIdOk);
    EXPECT_TRUE(RunRotateDialog());
    EXPECT_NEAR(At(1, 0, 0).x, 0.0, 1e-12);
    EXPECT_NEAR(At(1, 0, 0).y, 1.0, 1e-12);
    EXPECT_EQ(At(1, 0, 0).z, 0.3);
    EXPECT_EQ(At(1, 0, 1).y, 0.0); // exactly
    EXPECT_NEAR(At(1, 0, 1).x, 5.0, 1e-12);
    EXPECT_NEAR(At(1, 0, 2).y, 0.002, 1e-12);
}

TEST_F(RotateSurfacesDialog, TurnsTheChosenGroupRigidlyAboutTheTypedCentre) {
    SetZeroPoint(10.0, 0.0, 2.0);
    const std::vector<Point3D> meshBefore = MeshSample(1);
    const TDesignState before = DesignState();
    // The centre far out to the side keeps every point well away from y = 0.
    QueueDialogAnswer(5031, Click(5040, {1}, TypeRotation({"30", "-20", "10", "1", "50", "1.5"})),
                      platform::kIdOk);
    EXPECT_TRUE(RunRotateDialog());
    const Point3D centre = ZeroPointState().rotationPoint;
    EXPECT_DOUBLE_EQ(centre.x, 11.0);
    EXPECT_DOUBLE_EQ(centre.y, 50.0);
    EXPECT_DOUBLE_EQ(centre.z, 0.5);
    for (int s : {1, 2}) {
        EXPECT_EQ(GetSurface(s)->rotationAngles.x, 30.0);
        EXPECT_EQ(GetSurface(s)->rotationAngles.y, -20.0);
        EXPECT_EQ(GetSurface(s)->rotationAngles.z, 10.0);
    }
    EXPECT_EQ(GetSurface(3)->rotationAngles.x, 0.0);
    const std::vector<Point3D> after = AllPoints(); // C, locked, stays
    EXPECT_TRUE(Same(std::vector<Point3D>(after.begin() + 48, after.end()),
                     std::vector<Point3D>(before.points.begin() + 48, before.points.end())));

    // Distances between mesh points and to the centre stay; the net did move.
    const std::vector<Point3D> meshAfter = MeshSample(1);
    const double tolerance = 1e-5 * DesignSize();
    double moved = 0.0;
    for (std::size_t a = 0; a < meshBefore.size(); ++a) {
        moved = std::max(moved, Distance(meshBefore[a], meshAfter[a]));
        EXPECT_NEAR(Distance(meshAfter[a], centre), Distance(meshBefore[a], centre), tolerance);
        for (std::size_t b = a + 1; b < meshBefore.size(); ++b) {
            ASSERT_NEAR(Distance(meshAfter[a], meshAfter[b]),
                        Distance(meshBefore[a], meshBefore[b]), tolerance);
        }
    }
    EXPECT_GT(moved, 1.0);
    ExpectOneUndoRestores(before);
}

TEST_F(RotateSurfacesDialog, ZeroAnglesStillRecordTheChangeAndStoreTheAngles) {
    GetSurface(1)->rotationAngles = Point3D{5.0, 6.0, 7.0};
    const TDesignState before = DesignState();
    QueueDialogAnswer(5031, Click(5040, {0}), platform::kIdOk);
    EXPECT_TRUE(RunRotateDialog());
    EXPECT_EQ(DesignState(), before);
    EXPECT_EQ(GetSurface(1)->rotationAngles.x, 0.0);
    EXPECT_EQ(GetSurface(1)->rotationAngles.z, 0.0);
    EXPECT_TRUE(CanUndo());
}

} // namespace
