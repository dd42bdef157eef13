// The move-surface tool in real design views of the program's libraries, driven by posted
// presses with tool 7: a bonded pair moves by one translation (nets and meshes) and a
// neighbour stays, the centre-plane stop, the Shift lock, the drag back to the start, the
// click, the locked group, Escape, the outline that leaves no trace, and the perspective's
// drag along its axis.
#include "views/move_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "design/design_prefs.h"
#include "design/perspective_drag_axis.h"
#include "design/undo_manager.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/view_transform.h"
#include "geometry/curve_point.h"
#include "geometry/surface_moves.h"
#include "geometry/surface_transforms.h"
#include "geometry/surface_trim.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/state_probe.h"
#include "render/control_nets.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/point_drag.h"
#include "render/view_point.h"
#include "tests/design/design_fixtures.h"
#include "tests/views/design_view_fixture.h"
#include "tests/views/point_nets.h"

namespace {

using namespace designviewtest;

constexpr int kPerspective = 1;
constexpr int kBodyPlan = 2;
constexpr int kProfile = 3;
constexpr int kPlan = 4;
constexpr TViewTool kMoveTool = TViewTool::moveSurface;
constexpr char kLockedText[] = "This action could not be completed as it affects a locked surface.";

struct Step {
    int dx;
    int dy;
};

// The views' calls answered by the design drawing, as the program answers them.
struct TDrawingViews : TRecordingViews {
    int DrawDesignView(const IntRect& rect, int kind) override {
        return ::DrawDesignView(rect, kind);
    }
    void SetElementPen(int mode, int element, bool foreground, int surface) override {
        ::SetElementPen(mode, element, foreground ? 1 : 0, surface);
    }
    void DrawSurfaceOutlines(const IntRect& rect, int kind, const TViewScale& scale) override {
        ::DrawSurfaceOutlines(rect, kind, scale);
    }
    int ChooseConstrainedAxis(const Point3D& d, int axis) override {
        return ::ChooseConstrainedAxis(d, axis);
    }
    Point3D DragPointOnAxis(const IntPoint& mouse, const Point3D& through) override {
        return ::DragPointOnAxis(mouse.x, mouse.y, through);
    }
    IntPoint DrawToViewPixel(const Point3D& p, int kind, const TViewScale& scale,
                             bool line) override {
        return ::DrawToViewPixel(p, kind, scale, line);
    }
};

class MoveSurface : public DesignViewTest {
protected:
    void SetUp() override {
        DesignViewTest::SetUp();
        ResetPickedDesign();
    }
    void TearDown() override {
        platform::ClearKeysForTest();
        ResetPickedDesign();
        DesignViewTest::TearDown();
    }
    // The two bonded Wigley patches and, well clear of them, an unbonded plate.
    static void BuildPairAndPlate() {
        design_fixtures::BuildWigleyTwoPatchDesign();
        const Point3D plate[2][2] = {{{-40, 20, 0}, {-40, 20, 4}}, {{-30, 20, 0}, {-30, 20, 4}}};
        design_fixtures::AddPlateSurface(plate);
        for (int s = 1; s <= SurfaceCount(); ++s) {
            RefreshSurfaceMesh(s);
        }
        ClearUndoHistory();
        ClearDesignModified();
    }
    void OpenView(int kind) {
        DisplaySwitches().ShowNet = 1;
        DisplaySwitches().ShowAllControlPoints = 1;
        DesignPrefValues().cpSize = 3;
        ZeroPointState().snapSwitch = 0;
        const platform::WindowRect rect{0, 0, 800, 600};
        view = kind == kPerspective ? static_cast<TLView*>(Open<TLView1>(rect))
               : kind == kBodyPlan  ? static_cast<TLView*>(Open<TLView4>(rect))
               : kind == kProfile   ? static_cast<TLView*>(Open<TLView3>(rect))
                                    : static_cast<TLView*>(Open<TLView2>(rect));
        view->Select();
        this->kind = kind;
        Grab(view); // the nets drawn, their pixels cached
    }
    TViewScale Scale() const { return ViewScale(ViewTables().viewRect[kind], kind); }
    static IntPoint Cached(int s, int r, int c) {
        const LongPair p = ScreenPosition(*GetSurface(s), r, c);
        return {p.first, p.second};
    }
    void Post(ProbeMouse action, int x, int y, unsigned modifiers) {
        time += 100;
        ASSERT_TRUE(platform::PostMouseEvent(Window(view), action, ProbeButton::kLeft, x, y, time,
                                             modifiers));
    }
    // A press of the tool on the cached pixel of (s, r, c), moves to the offsets from it, then
    // Escape when asked, and the release at the last offset.
    void Drag(int s, int r, int c, const std::vector<Step>& steps, unsigned modifiers = 0,
              bool escape = false) {
        SetViewTool(kMoveTool);
        const IntPoint at = Cached(s, r, c);
        ASSERT_NE(at.x, -32760) << "the point is drawn";
        platform::SetPointerPosition(Window(view), at.x, at.y);
        Post(ProbeMouse::kPress, at.x, at.y, modifiers);
        Step last{0, 0};
        for (const Step& step : steps) {
            Post(ProbeMouse::kMove, at.x + step.dx, at.y + step.dy, modifiers);
            last = step;
        }
        if (escape) {
            ASSERT_TRUE(platform::PostKeyEvent(platform::kKeyEscape, true));
            ASSERT_TRUE(platform::PostKeyEvent(platform::kKeyEscape, false));
        }
        Post(ProbeMouse::kRelease, at.x + last.dx, at.y + last.dy, modifiers);
        platform::ProcessWindowEvents();
    }
    // The design move of a mouse step in the view, from the pixel mapping.
    Point3D DesignStep(const IntPoint& from, const Step& step) const {
        double h0 = 0.0, v0 = 0.0, h1 = 0.0, v1 = 0.0;
        ViewPixelsToDesign(from.x, from.y, Scale(), kind, false, &h0, &v0);
        ViewPixelsToDesign(from.x + step.dx, from.y + step.dy, Scale(), kind, false, &h1, &v1);
        const double dh = h1 - h0;
        const double dv = v1 - v0;
        const double across = ViewTables().MirrorTransverse != 0 ? -1.0 : 1.0;
        return kind == kBodyPlan  ? Point3D{0.0, across * dh, dv}
               : kind == kProfile ? Point3D{dh, 0.0, dv}
                                  : Point3D{dh, -across * dv, 0.0};
    }
    // Every point of the surfaces flagged moved by d (to rounding), every other as it was.
    static void ExpectMoved(const std::vector<Point3D>& before, const std::vector<bool>& moved,
                            Point3D d) {
        std::size_t k = 0;
        for (int s = 1; s <= SurfaceCount(); ++s) {
            const bool m = moved[static_cast<std::size_t>(s - 1)];
            for (int i = 0; i <= GetSurface(s)->maxRow; ++i) {
                for (int j = 0; j <= GetSurface(s)->maxCol; ++j, ++k) {
                    SCOPED_TRACE(testing::Message() << s << " " << i << " " << j);
                    const Point3D& p = before[k];
                    const Point3D q = At(s, i, j);
                    EXPECT_NEAR(q.x, m ? p.x + d.x : p.x, 1e-9);
                    EXPECT_NEAR(q.y, m ? p.y + d.y : p.y, 1e-9);
                    EXPECT_NEAR(q.z, m ? p.z + d.z : p.z, 1e-9);
                }
            }
        }
    }

    TDrawingViews drawing;
    TLView* view = nullptr;
    int kind = 0;
    std::uint32_t time = 3000000000u;
};

std::vector<TCurvePoint> MeshOf(TSurface& s) {
    std::vector<TCurvePoint> mesh;
    const int n = SurfaceMeshResolution();
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            mesh.push_back(MeshPoint(s, i, j));
        }
    }
    return mesh;
}

// A drag of (+40, +10) pixels in the profile on surface 1 moves it and its bonded partner by
// the pixel step times the scale, nets and meshes alike; the plate stays; the trimming is
// marked for rebuilding; one undo gives the design back exactly.
TEST_F(MoveSurface, ABondedPairMovesByOneTranslationAndTheNeighbourStays) {
    BuildPairAndPlate();
    OpenView(kProfile);
    const std::vector<Point3D> before = AllPoints();
    const std::vector<TCurvePoint> mesh1 = MeshOf(*GetSurface(1));
    const std::vector<TCurvePoint> mesh2 = MeshOf(*GetSurface(2));
    for (int s = 1; s <= SurfaceCount(); ++s) {
        GetSurface(s)->trim->rebuild = 0;
    }
    const IntPoint at = Cached(1, 1, 1);
    Drag(1, 1, 1, {{20, 5}, {40, 10}});
    const Point3D d = DesignStep(at, {40, 10});
    EXPECT_NEAR(d.x, 40 * Scale().sx, 1e-9);
    ASSERT_NE(d.z, 0.0);
    ExpectMoved(before, {true, true, false}, d);
    for (const auto& [s, mesh] : {std::pair{1, &mesh1}, std::pair{2, &mesh2}}) {
        const std::vector<TCurvePoint> now = MeshOf(*GetSurface(s));
        for (std::size_t k = 0; k < now.size(); ++k) {
            EXPECT_NEAR(now[k].x, (*mesh)[k].x + d.x, 1e-4) << s << " " << k;
            EXPECT_NEAR(now[k].z, (*mesh)[k].z + d.z, 1e-4) << s << " " << k;
        }
    }
    for (int s = 1; s <= SurfaceCount(); ++s) {
        EXPECT_NE(GetSurface(s)->trim->rebuild & kTrimRebuildRequested, 0u) << s;
    }
    EXPECT_EQ(ModifiedLevel(), 2);
    EXPECT_EQ(GetViewTool(), TViewTool::pick);
    ASSERT_TRUE(CanUndo());
    UndoLastChange();
    EXPECT_TRUE(Same(AllPoints(), before));
}

// The Wigley hull moved 3 off the centre plane is dragged far towards negative y in the body
// plan: it stops where its lowest control point reaches y = 0, while z follows the mouse.
TEST_F(MoveSurface, ASymmetricalHalfHullStopsAtTheCentrePlane) {
    design_fixtures::BuildWigleyDesign();
    ::MoveSurface(1, 0.0, 3.0, 0.0);
    ASSERT_NE(GetSurface(1)->symmetrical, 0);
    OpenView(kBodyPlan);
    const TSurface& s = *GetSurface(1);
    const int r = s.bodyPlanRow;
    const IntPoint at = Cached(1, r, 1);
    // The pixel direction of decreasing y on the side shown.
    const Point3D p = At(1, r, 1);
    const int toward = ProjectToView(p.x, p.y - 1.0, p.z, kind, Scale(), true).x <
                               ProjectToView(p.x, p.y, p.z, kind, Scale(), true).x
                           ? -1
                           : 1;
    const std::vector<Point3D> before = AllPoints();
    Drag(1, r, 1, {{toward * 150, 8}, {toward * 300, 16}});
    double lowest = 1e9;
    for (int i = 0; i <= s.maxRow; ++i) {
        for (int j = 0; j <= s.maxCol; ++j) {
            lowest = std::min(lowest, At(1, i, j).y);
        }
    }
    EXPECT_NEAR(lowest, 0.0, 1e-12);
    ExpectMoved(before, {true}, {0.0, -3.0, DesignStep(at, {0, 16}).z});
}

// Shift: in the profile a drag of (+40, +10) moves only along x; in the plan a drag of
// (+30, +30), |dy| = |dx|, changes only y.
TEST_F(MoveSurface, ShiftLocksTheMoveToOneAxis) {
    struct Case {
        int kind;
        Step step;
        bool x, y, z; // the coordinates that change
    };
    for (const Case& c : {Case{kProfile, {40, 10}, true, false, false},
                          Case{kPlan, {30, 30}, false, true, false}}) {
        SCOPED_TRACE(c.kind);
        BuildPairAndPlate();
        for (int k = 1; k <= SurfaceCount(); ++k) {
            GetSurface(k)->symmetrical = 0; // free to cross the centre plane downward
        }
        OpenView(c.kind);
        const Point3D p = At(1, 1, 1);
        platform::SetKeyDownForTest(platform::kKeyShift, true); // held through the drag
        Drag(1, 1, 1, {{c.step.dx / 2, c.step.dy / 2}, c.step}, platform::kProbeShift);
        platform::ClearKeysForTest();
        const Point3D q = At(1, 1, 1);
        EXPECT_EQ(q.x != p.x, c.x);
        EXPECT_EQ(q.y != p.y, c.y);
        EXPECT_EQ(q.z != p.z, c.z);
        const Point3D d = DesignStep(Cached(1, 1, 1), c.step);
        EXPECT_NEAR(c.x ? q.x - p.x : q.y - p.y, c.x ? d.x : d.y, 1e-9);
        ResetPickedDesign();
    }
}

// Nothing moves and nothing is recorded for a drag back to the press, a click, a group with a
// locked surface (which shows the alert) or Escape; the view shows what it showed before the
// press, and every surface has its visible and locked flags back.
TEST_F(MoveSurface, ADragThatEndsWhereItBeganAClickALockedGroupAndEscapeMoveNothing) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool locked;
        bool escape;
    };
    const Case cases[] = {{"back", {{20, 5}, {40, 10}, {0, 0}}, false, false},
                          {"click", {}, false, false},
                          {"locked", {{20, 5}, {40, 10}}, true, false},
                          {"escape", {{20, 5}, {40, 10}}, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildPairAndPlate();
        GetSurface(3)->visible = 0;
        if (c.locked) {
            GetSurface(2)->lockState = 1;
            platform::QueueMessageAnswer(platform::kAnswerOk);
        }
        OpenView(kProfile);
        const platform::PixelImage shown = Shown(view);
        const std::vector<Point3D> before = AllPoints();
        Drag(1, 1, 1, c.steps, 0, c.escape);
        EXPECT_TRUE(Same(AllPoints(), before));
        EXPECT_FALSE(CanUndo());
        EXPECT_EQ(ModifiedLevel(), 0);
        EXPECT_EQ(GetSurface(3)->visible, 0);
        EXPECT_EQ(GetSurface(1)->lockState, 0);
        EXPECT_EQ(GetSurface(2)->lockState, c.locked ? 1 : 0);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        if (c.locked) {
            EXPECT_EQ(platform::LastModalText(), kLockedText);
        } else {
            EXPECT_EQ(testsupport::DifferingPixels(Shown(view), shown), 0);
        }
        ResetPickedDesign();
    }
}

// Once the view is redrawn after a drag it is the drawing of the moved design: the outline
// left no trace.
TEST_F(MoveSurface, AfterTheDragTheViewShowsOnlyTheMovedDesign) {
    BuildPairAndPlate();
    OpenView(kProfile);
    Drag(1, 1, 1, {{20, 5}, {40, 10}});
    ASSERT_TRUE(CanUndo());
    const platform::PixelImage after = Shown(view);
    EXPECT_EQ(testsupport::DifferingPixels(Grab(view), after), 0);
}

// In the perspective the group moves along the drag axis only, towards the mouse's ray.
TEST_F(MoveSurface, InThePerspectiveTheGroupMovesAlongTheDragAxisOnly) {
    BuildPairAndPlate();
    OpenView(kPerspective);
    const int axis = PerspectiveDragAxis();
    const Point3D p = At(1, 1, 1);
    Drag(1, 1, 1, {{10, -6}, {25, -15}});
    const Point3D q = At(1, 1, 1);
    const double moved[3] = {q.x - p.x, q.y - p.y, q.z - p.z};
    for (int a = 0; a < 3; ++a) {
        if (a == axis) {
            EXPECT_NE(moved[a], 0.0);
        } else {
            EXPECT_EQ(moved[a], 0.0) << a;
        }
    }
    ASSERT_TRUE(CanUndo());
    UndoLastChange();
    EXPECT_EQ(At(1, 1, 1).x, p.x);
    EXPECT_EQ(At(1, 1, 1).y, p.y);
    EXPECT_EQ(At(1, 1, 1).z, p.z);
}

// The point of the axis line nearest the ray through a point's pixel is that point, to the
// pixel's rounding along the line (the line's pixel speed, computed from exact projections).
TEST_F(MoveSurface, ThePointOnTheDragAxisUnderAPointsPixelIsThatPoint) {
    BuildPairAndPlate();
    OpenView(kPerspective);
    const TTransformGuard transform(&DesignViewTransform());
    const int axis = PerspectiveDragAxis();
    const auto exact = [](const Point3D& p) {
        double h = 0.0, v = 0.0;
        ProjectPoint3DExact(-p.y, p.z, p.x, &h, &v);
        return std::pair{h, v};
    };
    for (const Point3D& p : {At(1, 0, 0), At(1, 2, 2), At(2, 1, 1)}) {
        Point3D through = p;
        Point3D nudged = p;
        (axis == 0 ? through.x : axis == 1 ? through.y : through.z) += 5.0;
        (axis == 0 ? nudged.x : axis == 1 ? nudged.y : nudged.z) += 1e-3;
        const auto [h, v] = exact(p);
        const auto [h1, v1] = exact(nudged);
        const double speed = std::hypot(h1 - h, v1 - v) / 1e-3; // pixels per design unit
        const IntPoint pixel{static_cast<int>(std::lround(h)), static_cast<int>(std::lround(v))};
        const Point3D q = DragPointOnAxis(pixel.x, pixel.y, through);
        EXPECT_NEAR(q.x, p.x, axis == 0 ? 0.75 / speed : 1e-12);
        EXPECT_NEAR(q.y, p.y, axis == 1 ? 0.75 / speed : 1e-12);
        EXPECT_NEAR(q.z, p.z, axis == 2 ? 0.75 / speed : 1e-12);
    }
}

} // namespace
