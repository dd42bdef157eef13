// Keys on the picked control points of the two bonded Wigley patches, posted to real design
// views: the arrows move every picked point (bonded partners included) by the snap size or
// 0.001 in the plane of the view, the typed weight keys set, scale or step the weights, and
// each accepted key is one undo step.
#include "views/picked_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/perspective_drag_axis.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "geometry/curve_point.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h"
#include "platform/keys.h"
#include "tests/design/design_fixtures.h"
#include "tests/views/design_view_fixture.h"
#include "tests/views/point_nets.h"

namespace {

using namespace designviewtest;

constexpr int kPerspective = 1;
constexpr int kBodyPlan = 2;
constexpr int kProfile = 3;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;

class PointKeys : public DesignViewTest {
protected:
    void SetUp() override {
        DesignViewTest::SetUp();
        ResetPickedDesign();
        design_fixtures::BuildWigleyTwoPatchDesign();
        ZeroPointState().snapSwitch = 0;
        ClearUndoHistory();
        ClearDesignModified();
    }
    void TearDown() override {
        ResetPickedDesign();
        DesignViewTest::TearDown();
    }
    void OpenView(int kind) {
        TLView* view = kind == kPerspective ? static_cast<TLView*>(Open<TLView1>())
                       : kind == kBodyPlan  ? static_cast<TLView*>(Open<TLView4>())
                                            : static_cast<TLView*>(Open<TLView3>());
        view->Select();
        Window(view)->SetFocus();
        platform::ProcessWindowEvents();
    }
    // Row 1 of surface 1's last column, which its bond to surface 2 carries to (1, 0) there.
    static void PickBondedPoint() {
        ASSERT_NE(PickWithPartners(1, 1, 2), 0);
        ASSERT_EQ(PickedPointList().count, 2);
    }
    static void Key(int code) {
        ASSERT_TRUE(platform::PostKeyEvent(code, true));
        ASSERT_TRUE(platform::PostKeyEvent(code, false));
        platform::ProcessWindowEvents();
    }
    static void Type(char character, bool keypad = false) {
        ASSERT_TRUE(platform::PostTypedCharacter(character, keypad));
        platform::ProcessWindowEvents();
    }
    static std::vector<double> PickedWeights() {
        std::vector<double> weights;
        const TCPRefList& list = PickedPointList();
        for (int n = 1; n <= list.count; ++n) {
            const TCPRef& e = list.entries.At(n);
            weights.push_back(Net(e.surface, e.row, e.column).w);
        }
        return weights;
    }
    static void SetPickedWeights(double w) {
        const TCPRefList& list = PickedPointList();
        for (int n = 1; n <= list.count; ++n) {
            const TCPRef& e = list.entries.At(n);
            Net(e.surface, e.row, e.column).w = w;
        }
    }
    // Every point but the picked ones as before; each picked one moved by d.
    static void ExpectMovedBy(const std::vector<Point3D>& before, Point3D d) {
        int k = 0;
        for (int s = 1; s <= SurfaceCount(); ++s) {
            for (int i = 0; i <= GetSurface(s)->maxRow; ++i) {
                for (int j = 0; j <= GetSurface(s)->maxCol; ++j, ++k) {
                    int at = 0;
                    const bool picked = FindControlPointRef(s, i, j, &at, PickedPointList()) != 0;
                    const Point3D& p = before[static_cast<std::size_t>(k)];
                    const Point3D q = At(s, i, j);
                    SCOPED_TRACE(testing::Message() << s << " " << i << " " << j);
                    EXPECT_EQ(q.x, picked ? p.x + d.x : p.x);
                    EXPECT_EQ(q.y, picked ? p.y + d.y : p.y);
                    EXPECT_EQ(q.z, picked ? p.z + d.z : p.z);
                }
            }
        }
    }
};

// With the snap on at 0.5 the right arrow in the profile moves both entries by +0.5 in x; the
// meshes follow (the incremental update agrees with a fresh evaluation); one undo restores.
TEST_F(PointKeys, TheRightArrowInTheProfileMovesThePickAndItsPartnerByTheSnapSize) {
    ZeroPointState().snapSwitch = 1;
    ZeroPointState().snapSize = 0.5;
    OpenView(kProfile);
    PickBondedPoint();
    for (int s = 1; s <= 2; ++s) {
        RefreshSurfaceMesh(s);
    }
    const std::vector<Point3D> before = AllPoints();
    Key(kRight);
    ExpectMovedBy(before, {0.5, 0.0, 0.0});
    EXPECT_EQ(ModifiedLevel(), 2);
    for (int s = 1; s <= 2; ++s) {
        TSurface& surface = *GetSurface(s);
        const int n = SurfaceMeshResolution();
        const int step = std::max(1, n / 8);
        std::vector<TCurvePoint> updated;
        for (int i = 0; i <= n; i += step) {
            for (int j = 0; j <= n; j += step) {
                updated.push_back(MeshPoint(surface, i, j));
            }
        }
        RefreshSurfaceMesh(s);
        std::size_t k = 0;
        for (int i = 0; i <= n; i += step) {
            for (int j = 0; j <= n; j += step, ++k) {
                const TCurvePoint& fresh = MeshPoint(surface, i, j);
                EXPECT_NEAR(updated[k].x, fresh.x, 1e-4) << s << " " << i << " " << j;
                EXPECT_NEAR(updated[k].y, fresh.y, 1e-4);
                EXPECT_NEAR(updated[k].z, fresh.z, 1e-4);
            }
        }
    }
    ASSERT_TRUE(CanUndo());
    UndoLastChange();
    EXPECT_TRUE(Same(AllPoints(), before));
    EXPECT_FALSE(CanUndo());
}

// Without the snap the step is 0.001: up in the body plan decreases z (z grows downward).
TEST_F(PointKeys, TheUpArrowInTheBodyPlanRaisesThePointsByAThousandth) {
    OpenView(kBodyPlan);
    PickBondedPoint();
    const std::vector<Point3D> before = AllPoints();
    Key(kUp);
    ExpectMovedBy(before, {0.0, 0.0, -0.001});
}

// In the perspective the drag axis picks the plane; yaw below 45 degrees turns the body plan's
// across direction round, roll above 0 the plan's.
TEST_F(PointKeys, ThePerspectiveArrowsFollowTheDragAxisYawAndRoll) {
    struct Case {
        int axis;
        int yaw;
        int roll;
        int key;
        Point3D d;
    };
    constexpr double s = 0.001;
    const Case cases[] = {
        {0, 40, 30, kLeft, {0, s, 0}},  {0, 60, 30, kLeft, {0, -s, 0}},
        {0, 40, 30, kDown, {0, 0, s}},  {1, 40, 30, kRight, {s, 0, 0}},
        {1, 40, 30, kUp, {0, 0, -s}},   {2, 40, 30, kUp, {0, -s, 0}},
        {2, 40, 0, kUp, {0, s, 0}},     {2, 40, -10, kDown, {0, -s, 0}},
    };
    OpenView(kPerspective);
    PickBondedPoint();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axis << " " << c.yaw << " " << c.roll << " " << c.key);
        SetPerspectiveDragAxis(c.axis);
        ViewTables().yaw = c.yaw;
        ViewTables().roll = c.roll;
        const std::vector<Point3D> before = AllPoints();
        Key(c.key);
        ExpectMovedBy(before, c.d);
        UndoLastChange();
    }
    SetPerspectiveDragAxis(0);
}

// Each weight key on both entries from 1.5, then its undo; typed on the main keys and the
// keypad alike.
TEST_F(PointKeys, TheWeightKeysSetScaleAndStepTheWeightsAndUndoRestoresThem) {
    struct Case {
        char character;
        bool keypad;
        double weight;
    };
    const Case cases[] = {{'5', false, 5.0}, {'1', false, 1.0},  {'9', true, 9.0},
                          {'0', false, std::sqrt(0.5)}, {'*', false, 3.0}, {'*', true, 3.0},
                          {'+', false, 1.6}, {'+', true, 1.6}, {'-', false, 1.4},
                          {'/', true, 0.75}};
    OpenView(kProfile);
    PickBondedPoint();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.character << (c.keypad ? " keypad" : ""));
        SetPickedWeights(1.5);
        ClearUndoHistory();
        Type(c.character, c.keypad);
        for (const double w : PickedWeights()) {
            EXPECT_NEAR(w, c.weight, 1e-15);
        }
        ASSERT_TRUE(CanUndo());
        UndoLastChange();
        for (const double w : PickedWeights()) {
            EXPECT_EQ(w, 1.5);
        }
        EXPECT_FALSE(CanUndo());
    }
    EXPECT_NEAR(std::sqrt(0.5), 0.70710678, 1e-8);
}

// A weight key marks the mesh under the point's support for evaluation again.
TEST_F(PointKeys, AWeightKeyInvalidatesTheMeshAroundThePoint) {
    OpenView(kProfile);
    PickBondedPoint();
    RefreshSurfaceMesh(1);
    const int n = SurfaceMeshResolution();
    ASSERT_TRUE(HasCurvePointFlag(MeshPoint(*GetSurface(1), n / 2, n), curve_flag::valid));
    Type('2');
    EXPECT_FALSE(HasCurvePointFlag(MeshPoint(*GetSurface(1), n / 2, n), curve_flag::valid));
}

// '-' never makes a weight zero or negative: on 0.1 it leaves 0.1, beeps and records nothing;
// a key that is no weight key records nothing; with nothing picked no key does.
TEST_F(PointKeys, RefusedAndOtherKeysRecordNothing) {
    OpenView(kProfile);
    PickBondedPoint();
    SetPickedWeights(0.1);
    const int beeps = platform::BeepCount();
    Type('-');
    EXPECT_EQ(PickedWeights(), (std::vector<double>{0.1, 0.1}));
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    EXPECT_FALSE(CanUndo());
    const std::vector<Point3D> before = AllPoints();
    Type('A');
    Key('A');
    Key(0x24); // Home
    EXPECT_EQ(PickedWeights(), (std::vector<double>{0.1, 0.1}));
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(ModifiedLevel(), 0);
    ClearPickedPoints();
    Key(kRight);
    Type('5');
    EXPECT_TRUE(Same(AllPoints(), before));
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(ModifiedLevel(), 0);
}

} // namespace
