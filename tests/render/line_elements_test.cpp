// Line elements of developable surfaces against closed forms: on a plane strip between two
// parallel straight edges every element is the perpendicular from its fixed point and the end
// elements join the corners; on a cylinder every element is parallel to the axis; on a cone
// frustum every element's line passes through the apex. The list's order, the surfaces and
// view kinds that get none, and the station crossings of the drawn elements.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/design_grid.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "foundation/vectors.h"
#include "geometry/surface.h"
#include "geometry/surface_derivatives.h"
#include "geometry/surface_list.h"
#include "platform/keys.h"
#include "platform/state_probe.h"
#include "render/line_elements.h"
#include "render/surface_lines.h"
#include "tests/geometry/wigley_nets.h"
#include "tests/render/view_fixture.h"

namespace {

constexpr double kLengthTolerance = 1e-6;

std::vector<TLineElement> Elements(int surface) {
    std::vector<TLineElement> out;
    const TSurface& s = *GetSurface(surface);
    for (int i = 1; i <= LineElementCount(s); ++i) {
        out.push_back(GetLineElement(s, i));
    }
    return out;
}

// A net of two rows of three points (along u) at v = 0 and v = 1, orders 3 and 2, made
// developable.
int AddStrip(const Point3D (&v0)[3], const Point3D (&v1)[3]) {
    TControlRowArray net;
    SizeControlRowArray(net, 2, 1);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            const Point3D& q = j == 0 ? v0[i] : v1[i];
            p.x = q.x;
            p.y = q.y;
            p.z = q.z;
        }
    }
    const int s = wigley::AddNetSurface(net, TNetShape{2, 1, 3, 2, false}, 0);
    GetSurface(s)->type = surface_type::developable;
    return s;
}

double DistanceToLine(const Point3D& p, const Point3D& a, const Point3D& b) {
    return VectorLength(CrossProduct(VectorBetween(a, p), VectorBetween(a, b))) /
           VectorLength(VectorBetween(a, b));
}

class LineElements : public DesignViewFixture {};

// The strip 0 <= x <= 10 at y = 2 between z = 0 (v = 0) and z = 5 (v = 1), both edges
// parametrised alike.
TEST_F(LineElements, OnAPlaneStripEveryElementIsThePerpendicular) {
    design_fixtures::ResetDesignModel();
    const int s = AddStrip({{0, 2, 0}, {5, 2, 0}, {10, 2, 0}}, {{0, 2, 5}, {5, 2, 5}, {10, 2, 5}});
    GenerateLineElements(s, 3);
    const std::vector<TLineElement> e = Elements(s);
    ASSERT_GT(e.size(), 10u);
    // The end elements first, at u = 1 and then u = 0, joining the corners.
    EXPECT_EQ(e[0].type, 1);
    EXPECT_EQ(e[1].type, 1);
    for (int k : {0, 1}) {
        const double x = k == 0 ? 10.0 : 0.0;
        EXPECT_NEAR(e[k].first.x, x, kLengthTolerance);
        EXPECT_NEAR(e[k].second.x, x, kLengthTolerance);
    }
    for (std::size_t k = 0; k < e.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(e[k].first.z, 5.0, kLengthTolerance); // the first end on the edge v = 1
        EXPECT_NEAR(e[k].second.z, 0.0, kLengthTolerance);
        EXPECT_NEAR(e[k].first.x, e[k].second.x, kLengthTolerance);
        EXPECT_NEAR(e[k].first.y, 2.0, kLengthTolerance);
        EXPECT_NEAR(e[k].second.y, 2.0, kLengthTolerance);
        if (k >= 2) {
            EXPECT_EQ(e[k].type, 2);
        }
    }
    // Marched from the middle of the edge v = 1 towards u = 1, then back towards u = 0.
    std::size_t turn = 3;
    while (turn < e.size() && e[turn].first.x > e[turn - 1].first.x) {
        ++turn;
    }
    ASSERT_LT(turn, e.size());
    EXPECT_LT(e[turn].first.x, e[2].first.x);
    for (std::size_t k = turn + 1; k < e.size(); ++k) {
        EXPECT_LT(e[k].first.x, e[k - 1].first.x) << k;
    }
    // x runs as 10 u on both edges: the elements a step of 1 / (1.5 n) of u apart, from the
    // middle.
    const double spacing = 10.0 / (1.5 * SurfaceMeshResolution());
    EXPECT_NEAR(e[2].first.x, 5.0, kLengthTolerance);
    for (std::size_t k = 3; k < turn; ++k) {
        EXPECT_NEAR(e[k].first.x - e[k - 1].first.x, spacing, kLengthTolerance) << k;
    }
    // Not searched again.
    GenerateLineElements(s, 3);
    EXPECT_EQ(Elements(s).size(), e.size());
}

// The edges of a flat strip parametrised unlike each other: the foot on the far edge of a
// point of the near one lies straight across, at the same x.
TEST_F(LineElements, TheFootOnTheOtherEdgeLiesStraightAcross) {
    design_fixtures::ResetDesignModel();
    const int s =
        AddStrip({{0, 2, 0}, {8, 2, 0}, {10, 2, 0}}, {{0, 2, 5}, {1.5, 2, 5}, {10, 2, 5}});
    const auto at = [s](double u, double v) {
        TSurfaceDerivatives d;
        EvaluateSurfaceDerivatives(s, u, v, &d);
        return d.s;
    };
    for (const double u : {0.15, 0.3, 0.45, 0.6, 0.75, 0.9}) {
        SCOPED_TRACE(u);
        const Point3D near = at(u, 1.0);
        const double w = EdgeFootParameter(s, u, 1.0, 0.0);
        // Within a ten-thousandth of a right angle over the 5 m gap.
        EXPECT_NEAR(at(w, 0.0).x, near.x, 5.0 * 1e-4);
    }
}

// A cylinder over the parabola-like row curve, axis along z: every element along z.
TEST_F(LineElements, OnACylinderEveryElementIsParallelToTheAxis) {
    design_fixtures::ResetDesignModel();
    const int s = AddStrip({{0, 4, 0}, {4, 4, 0}, {4, 0, 0}}, {{0, 4, 3}, {4, 4, 3}, {4, 0, 3}});
    GenerateLineElements(s, 1);
    const std::vector<TLineElement> e = Elements(s);
    ASSERT_GT(e.size(), 10u);
    for (const TLineElement& el : e) {
        const Point3D d = VectorBetween(el.second, el.first);
        const double angle = SafeArcCos(std::abs(CosAngleBetween(d, Point3D{0, 0, 1})));
        EXPECT_LT(angle, 1e-6) << el.first.x << ", " << el.first.y;
    }
}

// Edge v = 1 the edge v = 0 scaled by 1/2 towards the axis and raised by 4: the apex lies on
// the axis at z = 4 / (1 - 1/2) = 8.
TEST_F(LineElements, OnAConeFrustumEveryElementPassesThroughTheApex) {
    design_fixtures::ResetDesignModel();
    const int s = AddStrip({{0, 6, 0}, {6, 6, 0}, {6, 0, 0}}, {{0, 3, 4}, {3, 3, 4}, {3, 0, 4}});
    GenerateLineElements(s, 1);
    const std::vector<TLineElement> e = Elements(s);
    ASSERT_GT(e.size(), 10u);
    const Point3D apex{0, 0, 8};
    for (const TLineElement& el : e) {
        EXPECT_LT(DistanceToLine(apex, el.first, el.second), 1e-4)
            << el.first.x << ", " << el.first.y;
    }
}

TEST_F(LineElements, OnlyADevelopableSurfaceInAViewKindGetsThem) {
    design_fixtures::BuildWigleyDesign();
    GenerateLineElements(1, 3);
    EXPECT_EQ(LineElementCount(*GetSurface(1)), 0);
    const int s = AddStrip({{0, 2, 0}, {5, 2, 0}, {10, 2, 0}}, {{0, 2, 5}, {5, 2, 5}, {10, 2, 5}});
    GenerateLineElements(s, 0);
    EXPECT_EQ(LineElementCount(*GetSurface(s)), 0);
    GetSurface(s)->visible = 0;
    GenerateLineElements(s, 3);
    EXPECT_EQ(LineElementCount(*GetSurface(s)), 0);
}

// One element from x = 1 to 3 with stations at 1, 2 and 3: only station 2 crosses it, at its
// midpoint.
class LineElementCrossings : public DesignViewFixture {
protected:
    void SetUp() override {
        DesignViewFixture::SetUp();
        design_fixtures::BuildWigleyDesign();
        for (double x : {1.0, 2.0, 3.0}) {
            AddStationIfRoom(x);
        }
        TLineElement e;
        e.first = Point3D{1.0, 1.0, 2.0};
        e.second = Point3D{3.0, 3.0, 4.0};
        e.type = 2;
        ASSERT_TRUE(AppendLineElement(*GetSurface(1), e));
        DisplaySwitches().ShowEdges = 0;
    }
    void TearDown() override {
        platform::SetKeyDownForTest(platform::kKeyControl, false);
        DesignViewFixture::TearDown();
    }
};

TEST_F(LineElementCrossings, ControlHeldMarksEachCrossingOnceWithOneUndoStep) {
    platform::SetKeyDownForTest(platform::kKeyControl, true);
    WindowList().SetCurrent(view_kind::profile);
    ClearUndoHistory();
    ASSERT_EQ(Draw(3), 1);
    ASSERT_EQ(MarkerCount(), 1);
    const TMarker m = GetMarker(1);
    EXPECT_FLOAT_EQ(m.x, 2.0f);
    EXPECT_FLOAT_EQ(m.y, 2.0f);
    EXPECT_FLOAT_EQ(m.z, 3.0f);
    EXPECT_EQ(m.station, 2);
    EXPECT_TRUE(CanUndo());
    EXPECT_EQ(ModifiedLevel(), 1);
    ASSERT_EQ(Draw(3), 1);
    EXPECT_EQ(MarkerCount(), 1);
    // A view other than the current one inserts nothing.
    ASSERT_EQ(Draw(4), 1);
    EXPECT_EQ(MarkerCount(), 1);
    platform::SetKeyDownForTest(platform::kKeyControl, false);
    UndoLastChange();
    EXPECT_EQ(MarkerCount(), 0);
    ASSERT_TRUE(CanRedo());
    RedoLastChange();
    ASSERT_EQ(MarkerCount(), 1);
    EXPECT_EQ(GetMarker(1).station, 2);
}

TEST_F(LineElementCrossings, NothingIsAddedAtTheMarkerLimit) {
    platform::SetKeyDownForTest(platform::kKeyControl, true);
    WindowList().SetCurrent(view_kind::profile);
    TMarker m;
    while (MarkerCount() < 30000) {
        InsertMarker(m, MarkerCount());
    }
    ASSERT_EQ(Draw(3), 1);
    EXPECT_EQ(MarkerCount(), 30000);
}

// In the body plan the plus at the crossing spans e + 1 = 5 pixels each side for "CP Size" 3
// (e = 3 x 1.4142 truncated), only at the current station with the sections off.
TEST_F(LineElementCrossings, TheBodyPlanPlusAtTheCurrentStation) {
    constexpr std::uint32_t kMarkerColour = testsupport::Rgb(0, 255, 255);
    DisplaySwitches().MarkersMode = 0;
    for (int current : {2, 1}) {
        SCOPED_TRACE(current);
        Erase();
        SetCurrentStation(current);
        ASSERT_EQ(Draw(2), 1);
        // The crossing (2, 2, 3) seen from ahead: across y (on the side the drawing shows),
        // down z - T/2.
        const platform::PixelImage image = Pixels();
        platform::Point p = Pixel(2, 2.0, 3.0 - design_fixtures::kDraft / 2.0);
        if (testsupport::CountColour(image, {p.x - 6, p.y - 6, p.x + 7, p.y + 7}, kMarkerColour) ==
            0) {
            p = Pixel(2, -2.0, 3.0 - design_fixtures::kDraft / 2.0);
        }
        const int arm = current == 2 ? 1 : 0;
        // Each arm is drawn from e + 1 = 4 + 1 outside the crossing towards the other side,
        // whose end pixel a line leaves out.
        const auto at = [&](int dx, int dy) {
            return testsupport::CountColour(image, {p.x + dx, p.y + dy, p.x + dx + 1, p.y + dy + 1},
                                            kMarkerColour);
        };
        EXPECT_EQ(at(-5, 0), arm);
        EXPECT_EQ(at(4, 0), arm);
        EXPECT_EQ(at(0, 5), arm);
        EXPECT_EQ(at(0, -4), arm);
        EXPECT_EQ(at(-6, 0) + at(6, 0) + at(0, 6) + at(0, -6), 0);
    }
}

} // namespace
