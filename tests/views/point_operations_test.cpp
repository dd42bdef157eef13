// The operations on the picked control points, on small nets built here: snapping, moving a
// surface onto a pick, aligning, projecting, straightening, mirroring and hiding, checked
// against the lines, planes and reflections they must produce, with their undo steps and
// refusal messages.
#include "design/view_tables.h"
#include "views/point_operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "design/design_state.h"
#include "design/perspective_drag_axis.h"
#include "design/undo_manager.h"
#include "framework/busy_state.h"
#include "framework/window_list.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h"
#include "platform/answers.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/window_probe.h"
#include "tests/design/design_fixtures.h"
#include "tests/views/point_nets.h"
#include "views/picked_points.h"
#include "views/range_fairing.h"
#include "views/views_services.h"

namespace {

// Keeps the message ids in the order they are shown, so a test can compare the whole sequence at
// once: a missing, extra or reordered message fails the comparison.
class TMessageViews final : public TViewsServices {
public:
    void ShowSelectionMessage(int templateId) override { messages.push_back(templateId); }
    std::vector<int> messages;
};

// Order 3 goes to both directions of the net. The return value is the surface index that Net, At
// and Place take as their first argument.
int AddNet(int maxRow, int maxCol, const PointAt& at) {
    return AddPointNet(maxRow, maxCol, at, 3);
}

// A flat net in z = 0 with point (i, j) at x = j, y = i, shifted by x0.
int AddFlatNet(int maxRow, int maxCol, double x0 = 0.0) {
    return AddNet(maxRow, maxCol, [x0](int i, int j) { return Point3D{x0 + j, double(i), 0.0}; });
}

// The cross product's length is the area of the parallelogram spanned by a-p and a-b; divided by
// the base |ab| it gives the height of p over the line. The points a and b must differ, since
// otherwise the result is 0/0, a NaN that fails an EXPECT_LT.
double DistanceToLine(Point3D p, Point3D a, Point3D b) {
    return VectorLength(CrossProduct(VectorBetween(a, p), VectorBetween(a, b))) /
           PointDistance(a, b);
}

// The operations take no surface or point arguments but work on global state: the picks, the
// current view, the design and its undo history. The fixture therefore puts that state into a
// known condition before a test and clears it again afterwards, so that no test depends on the one
// that ran before it.
class PointOperations : public testing::Test {
protected:
    void SetUp() override {
        ResetPickedDesign();
        // The services hold a pointer to a member of this fixture, so TearDown has to withdraw it
        // before the fixture is destroyed.
        SetViewsServices(&views);
        // The profile is the starting view because straightening depends on the current view. A
        // test that wants the perspective switches to it after its picks.
        WindowList().SetCurrent(view_kind::profile);
        DisplaySwitches().ShowAllControlPoints = 1;
    }
    // Also undoes what single tests change, such as the drag axis and the perspective view, so
    // they need no cleanup of their own even when an assertion ends them early.
    void TearDown() override {
        SetPerspectiveDragAxis(0);
        WindowList().SetCurrent(0);
        SetViewsServices(nullptr);
        DisplaySwitches() = TDisplaySwitches{};
        ResetPickedDesign();
    }
    // A failed ASSERT returns from this helper only. The calling test goes on without the pick,
    // but is still reported as failed.
    static void Pick(int s, int i, int j) { ASSERT_NE(PickWithPartners(s, i, j), 0); }

    TMessageViews views;
};

// The expected positions lie on the x axis and keep the distance of p to the end farther from it.
// For (4, 3, 0) that end is b, at sqrt(36 + 9) = sqrt(45), so x is 10 - sqrt(45), about 3.29. For
// (15, 1, 0) it is a, at sqrt(225 + 1), so x is sqrt(226), about 15.03.
TEST_F(PointOperations, NearestLinePositionKeepsTheDistanceToTheNearerEndOfTheLine) {
    const Point3D a{0, 0, 0};
    const Point3D b{10, 0, 0};
    const struct {
        const char* name;
        Point3D p;
        double x;
    } cases[] = {
        {"beyond the first pick, away from the second", {-5, 1, 0}, 10.0 - std::sqrt(226.0)},
        {"beyond the second pick", {15, 1, 0}, std::sqrt(226.0)},
        {"between, nearer the first", {4, 3, 0}, 10.0 - std::sqrt(45.0)},
        {"on the line", {7, 0, 0}, 7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Point3D q = NearestLinePosition(a, b, c.p);
        EXPECT_NEAR(q.x, c.x, 1e-12);
        EXPECT_EQ(q.y, 0.0);
        EXPECT_EQ(q.z, 0.0);
    }
    const Point3D p{1, 2, 3};
    EXPECT_EQ(NearestLinePosition(a, a, p).y, 2.0); // no line: p stays
}

// The order of picking matters: the first two picks define the line and stay, the later two are
// moved onto it. Both later points start well off the line, so leaving them alone would fail the
// distance check.
TEST_F(PointOperations, AligningPutsTheLaterPicksOnTheLineThroughTheFirstTwo) {
    const int s = AddFlatNet(2, 3);
    const Point3D a{0, 0, 0}, b{3, 1, 2};
    Place(s, 0, 0, a);
    Place(s, 0, 1, b);
    Place(s, 1, 2, Point3D{-4, 2, 1});
    Place(s, 2, 3, Point3D{9, -1, 7});
    // At returns a copy, so this holds the position from before the move.
    const Point3D far = At(s, 1, 2);
    for (const auto& [i, j] : {std::pair{0, 0}, {0, 1}, {1, 2}, {2, 3}}) {
        Pick(s, i, j);
    }
    AlignPickedPointsOnLine();
    for (const auto& [i, j] : {std::pair{1, 2}, {2, 3}}) {
        EXPECT_LT(DistanceToLine(At(s, i, j), a, b), 1e-9);
    }
    // Lying beyond the first pick, the point keeps its distance to the second.
    EXPECT_NEAR(PointDistance(At(s, 1, 2), b), PointDistance(far, b), 1e-9);
    // ResetPickedDesign leaves the level at 0, and the refusal tests expect it to stay there. A
    // change that went through is seen here as 2.
    EXPECT_EQ(ModifiedLevel(), 2);
    EXPECT_FALSE(CurrentBusyState().active);
}

// The first two picks are (0, 0, 0) and (0.0005, 0, 0). They are not equal, but too close together
// to give a dependable direction, so the operation must refuse them rather than send the third
// pick along a line made of rounding noise.
TEST_F(PointOperations, AligningOnTwoAlmostCoincidentPointsBeepsAndMovesNothing) {
    const int s = AddFlatNet(1, 2);
    Place(s, 0, 1, Point3D{0.0005, 0, 0});
    for (const auto& [i, j] : {std::pair{0, 0}, {0, 1}, {1, 2}}) {
        Pick(s, i, j);
    }
    const std::vector<Point3D> before = AllPoints();
    // The beep counter runs on across tests, so only the difference from this reading means
    // anything.
    const int beeps = platform::BeepCount();
    AlignPickedPointsOnLine();
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    EXPECT_TRUE(Same(AllPoints(), before));
    EXPECT_FALSE(CurrentBusyState().active);
}

// The first three picks all have z = 2, so their plane is horizontal and the projection runs along
// z: (3, 7, 5) must land on (3, 7, 2) with x and y kept.
TEST_F(PointOperations, ProjectingPutsLaterPicksOnThePlaneOfTheFirstThree) {
    const int s = AddFlatNet(1, 3);
    Place(s, 0, 0, Point3D{0, 0, 2});
    Place(s, 0, 1, Point3D{4, 1, 2});
    Place(s, 0, 2, Point3D{1, 5, 2});
    Place(s, 1, 3, Point3D{3, 7, 5});
    for (int j = 0; j <= 2; ++j) {
        Pick(s, 0, j);
    }
    Pick(s, 1, 3);
    ProjectPickedPointsOnPlane();
    const Point3D p = At(s, 1, 3);
    EXPECT_NEAR(p.x, 3.0, 1e-12);
    EXPECT_NEAR(p.y, 7.0, 1e-12);
    EXPECT_NEAR(p.z, 2.0, 1e-12);

    // Three collinear points span no plane.
    Place(s, 0, 2, Point3D{8, 2, 2});
    // Lifts the fourth point off z = 2 again, so that a projection carried out by mistake would
    // show as a change. The edges (4, 1, 0) and (8, 2, 0) from the first point are parallel, which
    // makes their cross product, the plane's normal, zero.
    Place(s, 1, 3, Point3D{3, 7, 5});
    const std::vector<Point3D> before = AllPoints();
    ProjectPickedPointsOnPlane();
    EXPECT_TRUE(Same(AllPoints(), before));
}

// Five points in space, neither evenly spaced nor in one plane.
const Point3D kRun[] = {{0, 0, 0}, {1, 2, 0.5}, {3, 1, 1}, {4, 4, 2}, {10, 1, 5}};

// The row's ends are picked in reverse, column 4 before column 0, so the result must not depend on
// which end was picked first.
TEST_F(PointOperations, StraighteningARowIn3DKeepsTheEndsAndTheSpacingRatios) {
    const int s = AddFlatNet(2, 4);
    for (int j = 0; j <= 4; ++j) {
        Place(s, 1, j, kRun[j]);
    }
    Pick(s, 1, 4);
    Pick(s, 1, 0);
    WindowList().SetCurrent(view_kind::perspective); // the perspective straightens in space
    StraightenBetweenPicks();

    // The expected points divide the straight line from first to last in the ratios of the old
    // chord lengths. These are about 2.291, 2.291, 3.317 and 7.348, together 15.247, so column 1
    // belongs at the fraction 0.150, or x = 1.50, and column 2 at 0.301, or x = 3.01.
    double lengths[4], total = 0.0;
    for (int k = 0; k < 4; ++k) {
        lengths[k] = PointDistance(kRun[k], kRun[k + 1]);
        total += lengths[k];
    }
    double along = 0.0;
    for (int j = 0; j <= 4; ++j) {
        SCOPED_TRACE(j);
        const double f = along / total;
        const Point3D expected =
            AddVectors(kRun[0], ScaledVector(VectorBetween(kRun[0], kRun[4]), f));
        EXPECT_NEAR(At(s, 1, j).x, expected.x, 1e-12);
        EXPECT_NEAR(At(s, 1, j).y, expected.y, 1e-12);
        EXPECT_NEAR(At(s, 1, j).z, expected.z, 1e-12);
        // Five points have only four chords, so the last pass must not read past the array.
        along += j < 4 ? lengths[j] : 0.0;
    }
    EXPECT_EQ(At(s, 0, 2).y, 0.0); // other rows stay
    EXPECT_EQ(ModifiedLevel(), 2);
    EXPECT_FALSE(CurrentBusyState().active);
}

// In the profile only x and z may change. The y values are compared exactly because they must be
// left untouched, not computed again.
TEST_F(PointOperations, StraighteningInTheProfileKeepsEveryYAndLinesUpXAndZ) {
    const int s = AddFlatNet(4, 2);
    for (int i = 0; i <= 4; ++i) {
        Place(s, i, 1, kRun[i]);
    }
    Pick(s, 0, 1);
    Pick(s, 4, 1);
    StraightenBetweenPicks(); // view 3: the (x, z) plane
    const Point3D a = kRun[0], b = kRun[4];
    for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const Point3D p = At(s, i, 1);
        EXPECT_EQ(p.y, kRun[i].y);
        // This is the cross product in the (x, z) plane, zero when p lies on the line from a to b.
        // With a at the origin and b at x = 10, z = 5 it reads 5x - 10z = 0, so x must be twice z.
        EXPECT_NEAR((p.x - a.x) * (b.z - a.z) - (p.z - a.z) * (b.x - a.x), 0.0, 1e-12);
    }
    // The check above would also pass if the points had all collapsed onto a, so this one makes
    // sure that the far end is still in its place.
    EXPECT_NEAR(At(s, 4, 1).x, 10.0, 1e-12);
}

// The run has no length, so dividing its chords by the total would be 0/0. The exact comparisons
// catch both a NaN and the slightest drift.
TEST_F(PointOperations, ARunOfCoincidentPointsIsLeftAsItIs) {
    for (const int mode : {1, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        TPointRun run(5, Point3D{1.5, -2, 3});
        StraightenPolyline(run, mode);
        for (const Point3D& p : run) {
            EXPECT_EQ(p.x, 1.5);
            EXPECT_EQ(p.y, -2.0);
            EXPECT_EQ(p.z, 3.0);
        }
    }
}

// The first call has a single pick and gives 5018. The second has (0, 0) and (1, 2), which share
// neither a row nor a column, and gives 5020. Neither may leave an undo step or an open busy
// period behind.
TEST_F(PointOperations, StraighteningBetweenPicksOffACommonLineShowsMessagesAndEndsItsBusyPeriod) {
    const int s = AddFlatNet(2, 2);
    Pick(s, 0, 0);
    StraightenBetweenPicks();
    Pick(s, 1, 2);
    const std::vector<Point3D> before = AllPoints();
    StraightenBetweenPicks();
    EXPECT_EQ(views.messages, (std::vector<int>{5018, 5020}));
    EXPECT_TRUE(Same(AllPoints(), before));
    EXPECT_FALSE(CurrentBusyState().active);
    EXPECT_FALSE(CanUndo());
}

// The drag axis selects the plane in which the perspective straightens. Axis 2 makes the effective
// view 4, so x and y are lined up while z must stay exactly as it was.
TEST_F(PointOperations, StraighteningRangesInThePerspectiveUsesTheDragAxisPlane) {
    const int s = AddFlatNet(3, 3);
    for (int i = 0; i <= 3; ++i) {
        Place(s, i, 2, kRun[i]);
    }
    // Replaces the fourth point of the run, so the column holds kRun[0], [1], [2] and [4], and the
    // checks below choose their expected z accordingly.
    Place(s, 3, 2, kRun[4]);
    Pick(s, 0, 2);
    Pick(s, 3, 2);
    WindowList().SetCurrent(view_kind::perspective);
    SetPerspectiveDragAxis(2); // the plan plane (x, y)
    EXPECT_EQ(EffectiveViewKind(), 4);
    StraightenPickedRanges(true);
    const Point3D a = kRun[0], b = kRun[4];
    for (int i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const Point3D p = At(s, i, 2);
        EXPECT_EQ(p.z, i < 3 ? kRun[i].z : kRun[4].z);
        EXPECT_NEAR((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x), 0.0, 1e-12);
    }

    // Two rows by two columns is too small a range.
    ResetPickState();
    // Lifts a corner of the range out of the flat net, so that straightening it by mistake would
    // have something to change.
    Place(s, 1, 1, Point3D{5, 5, 5});
    Pick(s, 0, 0);
    Pick(s, 1, 1);
    const std::vector<Point3D> before = AllPoints();
    StraightenPickedRanges(false);
    EXPECT_TRUE(Same(AllPoints(), before));
}

// Without a pick the answer is 5018; with one pick there is a target but nothing to snap to it,
// and the answer is 5019.
TEST_F(PointOperations, SnapRefusalsShowTheirMessagesAndChangeNothing) {
    const int s = AddFlatNet(1, 1);
    const std::vector<Point3D> before = AllPoints();
    SnapPicksToFirst();
    Pick(s, 0, 0);
    SnapPicksToFirst();
    EXPECT_EQ(views.messages, (std::vector<int>{5018, 5019}));
    EXPECT_TRUE(Same(AllPoints(), before));
    EXPECT_EQ(ModifiedLevel(), 0);
}

// The messages are the design dialogs' to show: without them no window opens.
TEST_F(PointOperations, TheFallbackOpensNoWindow) {
    SetViewsServices(nullptr);
    int opened = 0;
    // Counts the windows instead of failing at the first one. The handler refers to the local
    // counter, so it has to be replaced before the test returns.
    platform::SetUnexpectedModalHandler(
        [&](const std::string& /*kind*/, const std::string& /*text*/) { ++opened; });
    for (int templateId : {5017, 5018, 5019, 5020}) {
        ViewsServices().designDialogs->ShowSelectionMessage(templateId);
    }
    EXPECT_EQ(opened, 0);
    platform::SetUnexpectedModalHandler([](const std::string& kind, const std::string& text) {
        ADD_FAILURE() << "unexpected modal " << kind << ": " << text;
    });
}

// Snapping copies the whole control point and not just its position, so the weight, link group and
// hidden flag are given unusual values before the picks are made. The picks at (0, 2) and (2, 0)
// must then carry all of them, while the unpicked (0, 0) stays.
TEST_F(PointOperations, SnappingCopiesTheFirstPicksWholePointOverEveryEntry) {
    const int s = AddFlatNet(2, 2);
    TControlPoint& first = Net(s, 1, 1);
    first.w = 2.5;
    first.linkGroup = 5;
    SetControlPointFlag(first, control_flag::hidden, true);
    Pick(s, 1, 1);
    Pick(s, 0, 2);
    Pick(s, 2, 0);
    SnapPicksToFirst();
    for (const auto& [i, j] : {std::pair{0, 2}, {2, 0}}) {
        const TControlPoint& p = Net(s, i, j);
        EXPECT_EQ(p.x, 1.0);
        EXPECT_EQ(p.y, 1.0);
        EXPECT_EQ(p.z, 0.0);
        EXPECT_EQ(p.w, 2.5);
        EXPECT_EQ(p.linkGroup, 5);
        EXPECT_TRUE(HasControlPointFlag(p, control_flag::hidden));
    }
    EXPECT_EQ(At(s, 0, 0).x, 0.0);
    EXPECT_EQ(GetCurrentSurface(), s);
}

// The first pick is the target and the surface of the second pick moves. Surface u has no pick but
// is bonded to t, so it must follow by the same (-10, -1, 0): its corner goes from (12, 0, 0) to
// (2, -1, 0).
TEST_F(PointOperations, MovingASurfaceOntoAPickTranslatesItsBondedGroup) {
    const int s = AddFlatNet(2, 2);
    const int t = AddFlatNet(2, 2, 10.0);
    const int u = AddFlatNet(2, 2, 12.0);
    design_fixtures::Bond(t, edge_code::top, u, edge_code::bottom);
    Pick(s, 1, 1); // (1, 1, 0)
    Pick(t, 2, 1); // (11, 2, 0), moved by (-10, -1, 0)
    MoveSurfaceOntoPick();
    EXPECT_EQ(At(s, 0, 0).x, 0.0);
    EXPECT_EQ(At(t, 2, 1).x, 1.0);
    EXPECT_EQ(At(t, 2, 1).y, 1.0);
    EXPECT_EQ(At(u, 0, 0).x, 2.0);
    EXPECT_EQ(At(u, 0, 0).y, -1.0);
    EXPECT_EQ(ModifiedLevel(), 2);
}

// Tries one pick, then two picks on the same surface. The second net is there so that a surface
// which could be moved by mistake exists.
TEST_F(PointOperations, MovingASurfaceWithoutTwoSurfacesPickedChangesNothing) {
    const int s = AddFlatNet(2, 2);
    AddFlatNet(2, 2, 10.0);
    const std::vector<Point3D> before = AllPoints();
    Pick(s, 1, 1);
    MoveSurfaceOntoPick();
    Pick(s, 2, 2);
    MoveSurfaceOntoPick();
    EXPECT_TRUE(Same(AllPoints(), before));
    EXPECT_EQ(ModifiedLevel(), 0);
    EXPECT_FALSE(CanUndo());
}

// The two points share link group 7 across two surfaces, so moving one by (0.5, -0.25, 1) must
// move the other as well: z at (1, 2) goes from 0.2 to 1.2, and x at (2, 2) of t from 12 to 12.5.
TEST_F(PointOperations, MovingAPointMovesItsLinkGroupAndKeepsTheMeshEvaluated) {
    const int s = AddNet(3, 3, [](int i, int j) {
        return Point3D{double(j), double(i), 0.1 * i * j};
    });
    const int t = AddFlatNet(3, 3, 10.0);
    Net(s, 1, 2).linkGroup = 7;
    Net(t, 2, 2).linkGroup = 7;
    // Both meshes are evaluated before the move, so that there are cached points for it to keep up
    // to date.
    RefreshSurfaceMesh(s);
    RefreshSurfaceMesh(t);
    MovePointGroup(Point3D{0.5, -0.25, 1.0}, s, 1, 2);
    EXPECT_DOUBLE_EQ(At(s, 1, 2).z, 1.2);
    EXPECT_EQ(At(t, 2, 2).x, 12.5);
    EXPECT_EQ(At(t, 2, 2).z, 1.0);
    for (const int k : {s, t}) {
        TSurface& surface = *GetSurface(k);
        // Copied before the refresh overwrites it. The mesh left by the move must agree with one
        // evaluated afresh from the moved net, up to rounding.
        const TSurfaceMesh moved = surface.mesh;
        RefreshSurfaceMesh(k);
        for (int i = 1; i <= surface.mesh.Count(); ++i) {
            for (int j = 1; j <= surface.mesh.At(i).Count(); ++j) {
                EXPECT_NEAR(moved.At(i).At(j).z, surface.mesh.At(i).At(j).z, 1e-5);
                EXPECT_NEAR(moved.At(i).At(j).x, surface.mesh.At(i).At(j).x, 1e-5);
            }
        }
    }
}

// Reflecting in the plane x = 10 turns x into 20 - x and keeps y and z. The cached mesh must
// follow by the same rule without a refresh in between.
TEST_F(PointOperations, MirroringReflectsTheNetAndTheCachedMesh) {
    const int s = AddNet(2, 2, [](int i, int j) { return Point3D{11.0 + j, double(i), 0.5 * j}; });
    RefreshSurfaceMesh(s);
    const TSurfaceMesh mesh = GetSurface(s)->mesh;
    MirrorSurface(s, 0, 10.0);
    EXPECT_EQ(At(s, 0, 1).x, 8.0); // 12 -> 8
    EXPECT_EQ(At(s, 2, 2).x, 7.0);
    EXPECT_EQ(At(s, 2, 2).z, 1.0);
    const TSurface& surface = *GetSurface(s);
    for (int i = 1; i <= mesh.Count(); ++i) {
        for (int j = 1; j <= mesh.At(i).Count(); ++j) {
            EXPECT_FLOAT_EQ(surface.mesh.At(i).At(j).x, 20.0f - mesh.At(i).At(j).x);
            EXPECT_EQ(surface.mesh.At(i).At(j).y, mesh.At(i).At(j).y);
        }
    }
    EXPECT_EQ(ModifiedLevel(), 2);
    // Mirroring marks the design as modified but records no undo step itself, unlike the
    // operations in the table of the last test.
    EXPECT_FALSE(CanUndo());
}

// The picks are opposite corners given in mixed order. They span rows 2 to 4 and columns 1 to 3,
// so nine points stay shown, and the surface without a pick is hidden too.
TEST_F(PointOperations, HidingOutsideThePickedRangeLeavesExactlyThatRangeShown) {
    const int s = AddFlatNet(5, 4);
    const int t = AddFlatNet(2, 2, 10.0);
    Pick(s, 2, 3);
    Pick(s, 4, 1);
    HideOutsidePickedRange();
    EXPECT_EQ(PickedPointList().count, 0);
    for (int i = 0; i <= 5; ++i) {
        for (int j = 0; j <= 4; ++j) {
            SCOPED_TRACE(testing::Message() << i << ", " << j);
            const bool inside = i >= 2 && i <= 4 && j >= 1 && j <= 3;
            EXPECT_EQ(HasControlPointFlag(Net(s, i, j), control_flag::shown), inside);
        }
    }
    EXPECT_FALSE(HasControlPointFlag(Net(t, 1, 1), control_flag::shown));

    ShowAllControlPoints();
    for (const int k : {s, t}) {
        for (int i = 0; i <= GetSurface(k)->maxRow; ++i) {
            for (int j = 0; j <= GetSurface(k)->maxCol; ++j) {
                EXPECT_TRUE(HasControlPointFlag(Net(k, i, j), control_flag::shown));
                EXPECT_FALSE(HasControlPointFlag(Net(k, i, j), control_flag::hidden));
            }
        }
    }
}

// Each operation that moves points is one undoable change that restores them exactly.
TEST_F(PointOperations, EveryMoveIsOneUndoStepThatRestoresThePoints) {
    // The entries are plain function pointers. Lambdas that capture nothing convert to them, which
    // lets operations with an argument join the table.
    const struct {
        const char* name;
        void (*run)();
    } operations[] = {
        {"snap", SnapPicksToFirst},
        {"move surface", MoveSurfaceOntoPick},
        {"align", AlignPickedPointsOnLine},
        {"project", ProjectPickedPointsOnPlane},
        {"straighten between picks", StraightenBetweenPicks},
        {"straighten ranges", [] { StraightenPickedRanges(false); }},
        {"fair", [] { FairPickedRanges(2); }},
    };
    for (const auto& op : operations) {
        SCOPED_TRACE(op.name);
        ResetPickedDesign();
        // The quadratic terms bend the rows and columns and space them unevenly, and the bump
        // lifts the middle point, so that each operation in the table finds something to change.
        const int s = AddNet(4, 4, [](int i, int j) {
            return Point3D{j + 0.1 * i * i, i + 0.2 * j * j,
                           0.3 * i * j + 0.05 * j * j + (i == 2 && j == 2 ? 1.0 : 0.0)};
        });
        const int t = AddFlatNet(4, 4, 20.0);
        Pick(s, 0, 0);
        // Moving a surface needs its second pick on another one. For the others, (0, 0) and (0, 4)
        // share a row, and the picks together span the whole net. The name is turned into a
        // std::string because comparing two char pointers would compare addresses.
        Pick(std::string(op.name) == "move surface" ? t : s, 0, 4);
        Pick(s, 4, 4);
        Pick(s, 2, 3);
        const std::vector<Point3D> before = AllPoints();
        op.run();
        // Without this check an operation that did nothing would pass the comparison after the
        // undo.
        EXPECT_FALSE(Same(AllPoints(), before));
        EXPECT_EQ(ModifiedLevel(), 2);
        ASSERT_TRUE(CanUndo());
        // Called just once: if an operation had split its change into two steps, some points would
        // still be displaced afterwards.
        UndoLastChange();
        EXPECT_TRUE(Same(AllPoints(), before));
    }
}

} // namespace
