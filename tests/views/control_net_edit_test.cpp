// The insert and delete tools on control nets in design views, driven by posted presses with
// the tool selected: where a new row or column lies (worked by hand from the click and the
// neighbouring points), how the change crosses bonded edges (also joined in reverse), the
// Bonding dialog's Cancel, which lines the delete tool refuses, and its wait.
#include "views/control_net_edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/undo_manager.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "geometry/bond_groups.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "tests/foundation/function_clock.h"
#include "tests/support/dialog_answers.h"
#include "tests/views/design_view_fixture.h"
#include "tests/views/point_nets.h"
#include "views/picked_points.h"
#include "views/selection_sets.h"
#include "views/view_tool_state.h"

namespace {

using namespace designviewtest;

constexpr int kBodyPlan = 2;
constexpr int kProfile = 3;
constexpr int kPlan = 4;
constexpr TViewTool kInsertTool = TViewTool::addRowOrColumn;
constexpr TViewTool kDeleteTool = TViewTool::deleteRowOrColumn;
constexpr int kBondingDialog = 5049;

// The Wigley hull's two-span net (rows at x = -50, -25, 25, 50; columns at z = 0, 1.5625,
// 4.6875, 6.25; y = 5 f g with f = 0, 1, 1, 0 and g = 1, 1, 0.5, 0).
constexpr double kRowX[4] = {-50.0, -25.0, 25.0, 50.0};
constexpr double kColumnZ[4] = {0.0, 1.5625, 4.6875, 6.25};
constexpr double kRowF[4] = {0.0, 1.0, 1.0, 0.0};
constexpr double kColumnG[4] = {1.0, 1.0, 0.5, 0.0};

void ExpectPoint(const Point3D& p, double x, double y, double z, double tolerance = 1e-9) {
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
    EXPECT_NEAR(p.z, z, tolerance);
}

class NetEdit : public DesignViewTest {
protected:
    void SetUp() override {
        DesignViewTest::SetUp();
        ResetPickedDesign();
        DesignPrefValues().cpSize = 3;
        DisplaySwitches().ShowAllControlPoints = 1;
        testsupport::UseClock(&testsupport::TickPerReading);
        SetDesignSize(120.0);
        SetDesignLoaded(1);
        ZeroPointState().snapSwitch = 0;
    }
    void TearDown() override {
        testsupport::UseClock(nullptr);
        ResetPickedDesign();
        DesignViewTest::TearDown();
    }

    void OpenView(int kind) {
        const platform::WindowRect rect{0, 0, 800, 600};
        TLView* view = kind == kBodyPlan  ? static_cast<TLView*>(Open<TLView4>(rect))
                       : kind == kProfile ? static_cast<TLView*>(Open<TLView3>(rect))
                                          : static_cast<TLView*>(Open<TLView2>(rect));
        view->Select();
        platform::ProcessWindowEvents();
        this->view = view;
        this->kind = kind;
    }
    TViewScale Scale() const { return ViewScale(ViewTables().viewRect[kind], kind); }
    IntPoint Pixel(double x, double y, double z) const {
        return ProjectToView(x, y, z, kind, Scale(), true);
    }
    // Every point's pixel as the net drawing stores it.
    void DrawNets() const {
        for (int n = 1; n <= SurfaceCount(); ++n) {
            TSurface& s = *GetSurface(n);
            for (int i = 0; i <= s.maxRow; ++i) {
                for (int j = 0; j <= s.maxCol; ++j) {
                    const TControlPoint& p = SurfaceNetPoint(s, i, j);
                    const IntPoint q = Pixel(p.x, p.y, p.z);
                    ScreenPosition(s, i, j) = LongPair{q.x, q.y};
                }
            }
        }
    }
    // A press and release of the tool at the pixel.
    void Use(TViewTool tool, const IntPoint& at) {
        SetViewTool(tool);
        DrawNets();
        time += 500;
        platform::PostMouseEvent(Window(view), ProbeMouse::kPress, ProbeButton::kLeft, at.x, at.y,
                                 time);
        platform::PostMouseEvent(Window(view), ProbeMouse::kRelease, ProbeButton::kLeft, at.x,
                                 at.y, time + 10);
        platform::ProcessWindowEvents();
    }
    // The design coordinates a click at the pixel converts to.
    void Click(const IntPoint& at, double* h, double* v) const {
        ViewPixelsToDesign(at.x, at.y, Scale(), kind, false, h, v);
    }
    static int WigleyNet() {
        return AddPointNet(3, 3, [](int i, int j) {
            return Point3D{kRowX[i], 5.0 * kRowF[i] * kColumnG[j], kColumnZ[j]};
        }, 3);
    }

    TLView* view = nullptr;
    int kind = 0;
    std::uint32_t time = 1000;
};

// On the first column's segment at x = 0, z = 0 the click lies half-way between rows 1 and 2
// horizontally (0.5) and on the segment vertically (both ends at z = 0: proportion 0), so the
// new row has x = 0 and row 1's y and z: y = 5 g = 5, 5, 2.5, 0.
TEST_F(NetEdit, AProfileClickOnTheWigleyNetInsertsARowAtTheClickAndOneUndoRemovesIt) {
    const int s = WigleyNet();
    OpenView(kProfile);
    const std::vector<Point3D> before = AllPoints();
    const double halfPixel = Scale().sx / 2.0;
    Use(kInsertTool, Pixel(0.0, 0.0, 0.0));
    const TSurface& net = *GetSurface(s);
    ASSERT_EQ(net.maxRow, 4);
    ASSERT_EQ(net.maxCol, 3);
    for (int j = 0; j <= 3; ++j) {
        SCOPED_TRACE(j);
        ExpectPoint(At(s, 2, j), 0.0, 5.0 * kColumnG[j], kColumnZ[j], halfPixel);
        EXPECT_NEAR(At(s, 2, j).y, 5.0 * kColumnG[j], 1e-12);
        EXPECT_NEAR(At(s, 2, j).z, kColumnZ[j], 1e-12);
        ExpectPoint(At(s, 3, j), kRowX[2], 5.0 * kRowF[2] * kColumnG[j], kColumnZ[j]);
    }
    EXPECT_EQ(net.bodyPlanRow, 2);
    int entry = 0;
    EXPECT_NE(FindControlPointRef(s, 2, 0, &entry, PickedPointList()), 0);
    EXPECT_EQ(ModifiedLevel(), 2);
    EXPECT_EQ(GetViewTool(), TViewTool::pick);
    UndoLastChange();
    EXPECT_EQ(GetSurface(s)->maxRow, 3);
    EXPECT_TRUE(Same(AllPoints(), before));
}

// A skewed 3 x 3 net (rows at x = 0, 10, 20; the first column rising 2 per row; y = i + j^2):
// each new point lies at the click's horizontal proportion ta between its neighbours along x
// and at its vertical proportion tb along z and y.
TEST_F(NetEdit, ANewRowLiesAtTheClicksProportionsBetweenItsNeighbours) {
    const auto point = [](int i, int j) {
        return Point3D{10.0 * i + j, double(i + j * j), 2.0 * i + 3.0 * j};
    };
    const int s = AddPointNet(2, 2, point, 3);
    OpenView(kProfile);
    const IntPoint at = Pixel(3.0, 0.0, 1.2); // near the segment from (0, 0) to (1, 0)
    double h = 0.0, v = 0.0;
    Click(at, &h, &v);
    const double ta = (h - 0.0) / 10.0;
    const double tb = (v - 0.0) / 2.0;
    Use(kInsertTool, at);
    const TSurface& net = *GetSurface(s);
    ASSERT_EQ(net.maxRow, 3);
    const Point3D p0 = point(0, 0);
    ExpectPoint(At(s, 1, 0), h, p0.y + tb, v); // the clicked point: in-view values kept
    for (int j = 1; j <= 2; ++j) {
        SCOPED_TRACE(j);
        const Point3D prev = point(0, j);
        const Point3D next = point(1, j);
        ExpectPoint(At(s, 1, j), prev.x + (next.x - prev.x) * ta,
                    prev.y + (next.y - prev.y) * tb, prev.z + (next.z - prev.z) * tb);
    }
}

// Beyond the last row the last segment is still the first hit once the tolerance has grown;
// the horizontal proportion clamps at 2, putting the other points two spacings past row 1.
TEST_F(NetEdit, AClickBeyondTheLastRowClampsTheProportionAtTwo) {
    const int s = AddPointNet(2, 1, [](int i, int j) { return Point3D{10.0 * i, 1.0, 4.0 * j}; },
                              2);
    OpenView(kProfile);
    Use(kInsertTool, Pixel(33.0, 0.0, 0.0));
    const TSurface& net = *GetSurface(s);
    ASSERT_EQ(net.maxRow, 3);
    EXPECT_NEAR(At(s, 2, 1).x, 10.0 + 2.0 * 10.0, 1e-9);
    EXPECT_NEAR(At(s, 3, 1).x, 20.0, 1e-12); // the former last row moved down
}

// With the snap on, the click's values lie on the snap grid through the zero point.
TEST_F(NetEdit, WithTheSnapOnTheNewPointLiesOnTheSnapGrid) {
    const int s = AddPointNet(1, 1, [](int i, int j) { return Point3D{10.0 * i, 1.0, 4.0 * j}; },
                              2);
    OpenView(kProfile);
    ZeroPointState().snapSwitch = 1;
    ZeroPointState().snapSize = 0.5;
    const Point3D zero = GetZeroPoint();
    Use(kInsertTool, Pixel(3.1, 0.0, 0.2));
    ASSERT_EQ(GetSurface(s)->maxRow, 2);
    const Point3D p = At(s, 1, 0);
    EXPECT_NEAR(std::remainder(p.x - zero.x, 0.5), 0.0, 1e-9);
    EXPECT_NEAR(std::remainder(p.z - zero.z, 0.5), 0.0, 1e-9);
    EXPECT_NEAR(p.x, 3.0, 1e-9);
}

TEST_F(NetEdit, AOneRowNetGetsATranslatedCopyOfItsRow) {
    const auto point = [](int, int j) { return Point3D{5.0, 1.0 + j, 2.0 * j}; };
    const int s = AddPointNet(0, 2, point, 2);
    OpenView(kProfile);
    const IntPoint at = Pixel(12.0, 0.0, 1.0);
    double h = 0.0, v = 0.0;
    Click(at, &h, &v);
    Use(kInsertTool, at);
    const TSurface& net = *GetSurface(s);
    ASSERT_EQ(net.maxRow, 1);
    for (int j = 0; j <= 2; ++j) {
        SCOPED_TRACE(j);
        const Point3D p = point(0, j);
        ExpectPoint(At(s, 1, j), p.x + (h - 5.0), p.y, p.z + v);
        ExpectPoint(At(s, 0, j), p.x, p.y, p.z);
    }
}

// The current row 1 of a 3 x 3 net, points (y, z) = (2 j, 1 + j) at x = 10 i: a click on the
// first point of the segment gives proportion 0, clamped to 0.01, so the new column never
// coincides with its neighbours; every row gets one.
TEST_F(NetEdit, ABodyPlanClickInsertsAColumnInEveryRowClampedAwayFromItsNeighbours) {
    const auto point = [](int i, int j) { return Point3D{10.0 * i, 2.0 * j + i, 1.0 + j}; };
    const int s = AddPointNet(2, 2, point, 3);
    SetBodyPlanRow(kBodyPlan, s, 1);
    OpenView(kBodyPlan);
    const Point3D p10 = point(1, 0);
    const IntPoint at = Pixel(p10.x, p10.y, p10.z);
    double h = 0.0, v = 0.0;
    Click(at, &h, &v);
    Use(kInsertTool, at);
    const TSurface& net = *GetSurface(s);
    ASSERT_EQ(net.maxCol, 3);
    ASSERT_EQ(net.maxRow, 2);
    ExpectPoint(At(s, 1, 1), p10.x + (point(1, 1).x - p10.x) * 0.01, h, v);
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        const Point3D prev = point(i, 0);
        const Point3D next = point(i, 1);
        ExpectPoint(At(s, i, 1), prev.x + (next.x - prev.x) * 0.01,
                    prev.y + (next.y - prev.y) * 0.01, prev.z + (next.z - prev.z) * 0.01);
    }
}

// A plan click on the side of negative y puts the new point of a mirrored surface on the
// centre plane.
TEST_F(NetEdit, APlanClickOnTheOtherSideOfAMirroredSurfaceGivesYZero) {
    const int s = AddPointNet(2, 1, [](int i, int j) { return Point3D{10.0 * i, 2.0 + j, 0.0}; },
                              2);
    GetSurface(s)->symmetrical = 1;
    OpenView(kPlan);
    Use(kInsertTool, Pixel(5.0, -2.0, 0.0));
    ASSERT_EQ(GetSurface(s)->maxRow, 3);
    EXPECT_EQ(At(s, 1, 0).y, 0.0);
}

// The widest search (a circle of radius 21^2 pixels about each segment's middle) misses a
// click in the view's corner when the net is a few pixels across at its centre.
TEST_F(NetEdit, AClickFarFromEverySegmentChangesNothing) {
    ASSERT_NE(AddPointNet(2, 1, [](int i, int j) { return Point3D{0.5 * i, 1.0, 0.5 * j}; }, 2),
              0);
    OpenView(kProfile);
    const std::vector<Point3D> before = AllPoints();
    const IntRect r = ViewTables().viewRect[kProfile];
    ClearDesignModified();
    Use(kInsertTool, IntPoint{r.left + 1, r.top + 1});
    EXPECT_TRUE(Same(AllPoints(), before));
    EXPECT_EQ(ModifiedLevel(), 0);
}

// The row tool works on the last open surface with room when the current one has 25 rows;
// after it the selection sets follow the new net and the surface ids stay unique.
TEST_F(NetEdit, AFullSurfaceHandsTheRowToolToTheLastSurfaceWithRoom) {
    const int other = AddPointNet(1, 1, [](int i, int j) { return Point3D{10.0 * i, 1, 3.0 * j}; },
                                  2);
    const int full = AddPointNet(24, 1, [](int i, int j) { return Point3D{2.0 * i, 1, 3.0 * j}; },
                                 2);
    GetSurface(full)->id = GetSurface(other)->id;
    SetCurrentSurface(full);
    OpenView(kProfile);
    InitSelectionSets();
    Use(kInsertTool, Pixel(5.0, 0.0, 0.0));
    EXPECT_EQ(GetSurface(full)->maxRow, 24);
    EXPECT_EQ(GetSurface(other)->maxRow, 2);
    EXPECT_NE(GetSurface(full)->id, GetSurface(other)->id);
    EXPECT_EQ(SelectionSet(ContourFamily::edges).ItemCount(),
              2 * FamilyPerSurface(ContourFamily::edges));
    ResetSelectionSets();
}

// Three surfaces in a chain, each bonded from its last column (edge 0) to the next one's first
// column (edge 3); in the second case the middle one's rows run the other way, so both its
// bonds are joined in reverse.
class BondedNetEdit : public NetEdit {
protected:
    void Chain(bool reversed, int maxRow = 2) {
        for (int n = 0; n < 3; ++n) {
            nets[n] = AddPointNet(maxRow, 1, [n, reversed, maxRow](int i, int j) {
                const int row = reversed && n == 1 ? maxRow - i : i;
                return Point3D{10.0 * row, 1.0 + n + j, 2.0 * (n + j)};
            }, 2);
        }
        BondSurfaceEdges(nets[0], nets[1], edge_code::top, edge_code::bottom, reversed ? 1 : 0);
        BondSurfaceEdges(nets[1], nets[2], edge_code::top, edge_code::bottom, reversed ? 1 : 0);
        SetCurrentSurface(nets[0]);
        OpenView(kProfile);
    }
    // The bonded edge points of every pair coincide.
    void ExpectEdgesTogether(bool reversed) {
        const TSurface& a = *GetSurface(nets[0]);
        const TSurface& b = *GetSurface(nets[1]);
        const TSurface& c = *GetSurface(nets[2]);
        ASSERT_EQ(a.maxRow, b.maxRow);
        ASSERT_EQ(b.maxRow, c.maxRow);
        for (int i = 0; i <= a.maxRow; ++i) {
            SCOPED_TRACE(i);
            const int bi = reversed ? b.maxRow - i : i;
            const Point3D ab = At(nets[0], i, a.maxCol), ba = At(nets[1], bi, 0);
            EXPECT_EQ(ab.x, ba.x);
            EXPECT_EQ(ab.z, ba.z);
            const Point3D bc = At(nets[1], bi, b.maxCol), cb = At(nets[2], i, 0);
            EXPECT_EQ(bc.x, cb.x);
        }
    }
    int nets[3] = {};
};

TEST_F(BondedNetEdit, AnInsertedRowCrossesBondedEdgesAlongTheChainBothWays) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        ResetPickedDesign();
        SetDesignSize(120.0);
        SetDesignLoaded(1);
        Chain(reversed);
        QueueDialogAnswer(kBondingDialog, [](platform::Window*) {}, platform::kIdOk);
        Use(kInsertTool, Pixel(5.0, 0.0, 0.0)); // between rows 0 and 1 of the first surface
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        for (int n : nets) {
            EXPECT_EQ(GetSurface(n)->maxRow, 3);
        }
        EXPECT_NEAR(At(nets[0], 1, 0).x, 5.0, Scale().sx);
        ExpectEdgesTogether(reversed);
        // The inserted row of the middle surface is its row 1 counted from the end it starts
        // from: row 2 of four when reversed.
        EXPECT_NEAR(At(nets[1], reversed ? 2 : 1, 0).x,
                    At(nets[0], 1, 1).x, 1e-12);
        views.clear();
        frames.clear();
    }
}

TEST_F(BondedNetEdit, CancelInTheBondingDialogLeavesEveryNet) {
    Chain(false);
    const std::vector<Point3D> before = AllPoints();
    QueueDialogAnswer(kBondingDialog, [](platform::Window*) {}, platform::kIdCancel);
    Use(kInsertTool, Pixel(5.0, 0.0, 0.0));
    EXPECT_TRUE(Same(AllPoints(), before));
}

TEST_F(BondedNetEdit, DeletingARowRemovesTheMatchingRowsAcrossTheBonds) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        ResetPickedDesign();
        SetDesignSize(120.0);
        SetDesignLoaded(1);
        Chain(reversed, 3); // rows at x = 0, 10, 20, 30
        QueueDialogAnswer(kBondingDialog, [](platform::Window*) {}, platform::kIdOk);
        Use(kDeleteTool, Pixel(10.0, 2.0, 2.0)); // row 1 of the first surface's last column
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        for (int n : nets) {
            EXPECT_EQ(GetSurface(n)->maxRow, 2);
        }
        ExpectEdgesTogether(reversed);
        for (int n : nets) {
            for (int i = 0; i <= 2; ++i) {
                EXPECT_NE(At(n, i, 0).x, 10.0);
            }
        }
        views.clear();
        frames.clear();
    }
}

// Which row of a net of one to four rows the delete tool takes: the first and last of more
// than two are refused, with two either, with one none.
TEST_F(NetEdit, TheDeleteToolRefusesTheEndRowsOfLongerNetsAndTheOnlyRow) {
    struct Case {
        int maxRow;
        int row;
        bool deleted;
    };
    const Case cases[] = {{2, 1, true},  {2, 0, false}, {2, 2, false}, {1, 0, true},
                          {1, 1, true},  {0, 0, false}, {3, 2, true},  {3, 3, false}};
    OpenView(kProfile);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxRow) + " " + std::to_string(c.row));
        ResetPickedDesign();
        SetDesignSize(120.0);
        SetDesignLoaded(1);
        const int s = AddPointNet(c.maxRow, 1, [](int i, int j) {
            return Point3D{10.0 * i, 1.0, 3.0 * j};
        }, 2);
        const int readings = testsupport::TickClockReadings();
        Use(kDeleteTool, Pixel(10.0 * c.row, 0.0, 3.0));
        EXPECT_EQ(GetSurface(s)->maxRow, c.deleted ? c.maxRow - 1 : c.maxRow);
        EXPECT_EQ(GetViewTool(),
                  c.deleted ? TViewTool::pick : kDeleteTool); // a refusal keeps the tool
        if (c.deleted) {
            // the delete cursor shown for more than 30 ticks
            EXPECT_GT(testsupport::TickClockReadings() - readings, 30);
            EXPECT_NE(At(s, std::min(c.row, c.maxRow - 1), 0).x, 10.0 * c.row);
        }
    }
}

TEST_F(NetEdit, TheColumnToolDeletesTheMiddleColumnInTheBodyPlan) {
    const int s = AddPointNet(1, 2, [](int i, int j) { return Point3D{10.0 * i, 1.0 + j, 2.0 * j}; },
                              2);
    OpenView(kBodyPlan);
    Use(kDeleteTool, Pixel(0.0, 1.0, 0.0)); // column 0: refused
    EXPECT_EQ(GetSurface(s)->maxCol, 2);
    Use(kDeleteTool, Pixel(0.0, 2.0, 2.0)); // column 1
    ASSERT_EQ(GetSurface(s)->maxCol, 1);
    ExpectPoint(At(s, 1, 1), 10.0, 3.0, 4.0);
}

} // namespace
