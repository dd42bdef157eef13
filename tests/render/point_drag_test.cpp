// Dragging picked control points of the Wigley net in 800 x 600 design views, from posted
// input: the step by view kind against the mouse step times the view scale, the snap grid,
// the Shift axis lock, the centre-plane stop, the border, the one undo step, the locked
// surface and the click; the axis choice and the list queries as tables.
#include "render/point_drag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "design/design_lifecycle.h"
#include "design/design_state.h"
#include "geometry/curve.h"
#include "geometry/surface_cut.h"
#include "design/design_grid.h"
#include "tests/support/pixels.h"
#include "geometry/surface_trim.h"
#include "framework/window_record.h"
#include "design/design_prefs.h"
#include "design/undo_manager.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "framework/window_list.h"
#include "geometry/control_point.h"
#include "geometry/geometry_modules.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h"
#include "platform/answers.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/state_probe.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/orientation_indicator.h"
#include "tests/design/design_fixtures.h"
#include "tests/foundation/function_clock.h"
#include "tests/render/render_doubles.h"
#include "tests/support/press_view.h"
#include "render/render_modules.h"
#include "trimming/trim_operations.h"
#include "views/picked_points.h"
#include "views/views_modules.h"

namespace {

using platform::ProbeButton;
using platform::ProbeMouse;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr std::uint32_t kBaseTime = 3000000000u;

struct Move {
    int dx;
    int dy;
};

class PointDrag : public testing::Test {
protected:
    void SetUp() override {
        ResetGeometryModules();
        ResetDesignModules();
        ResetRenderModules();
        ResetViewsModules();
        ClearUndoHistory();
        frame = testsupport::CreatePressViewFrame("Drag", {0, 0, kWidth + 200, kHeight + 100},
                                                  {0, 0, kWidth, kHeight}, &view);
        port = std::make_unique<TGraphicsPort>(&view->Surface());
        SetCurrentPort(port.get());
        SetSurfaceTrimmingMode(kTrimmingOff);
        InitViewTransform(0, &DesignViewTransform());
        SetCurrentTransform(&DesignViewTransform());
        design_fixtures::BuildWigleyDesign(4);
        DisplaySwitches().ShowNet = 1;
        DisplaySwitches().ShowAllControlPoints = 1;
        ZeroPointState().snapSwitch = 0;
        ClearUndoHistory();
        ClearDesignModified();
        for (int k = 1; k <= 4; ++k) {
            ViewTables().viewRect[k] = IntRect{0, 0, kWidth, kHeight};
            ViewTables().viewOrigin[k] = IntPoint{kWidth / 2, kHeight / 2};
        }
    }
    void TearDown() override {
        testsupport::PressHandler() = nullptr;
        platform::ClearKeysForTest();
        SetCurrentTransform(nullptr);
        SetCurrentPort(nullptr);
        port.reset();
        platform::DestroyWindow(frame);
        WindowList().SetCurrent(0);
        ResetViewsModules();
        ResetGeometryModules();
        ResetDesignModules();
    }
    // A fresh fixture for the next case of a table.
    void Again() {
        TearDown();
        SetUp();
    }
    // The view of the kind drawn, which fills the pixel cache; the entries picked.
    void Show(int kind, const std::vector<std::pair<int, int>>& picks) {
        this->kind = kind;
        WindowList().SetCurrent(kind);
        port->BeginDrawing(nullptr, false);
        DrawDesignView(IntRect{0, 0, kWidth, kHeight}, kind);
        port->EndDrawing();
        for (const auto& [r, c] : picks) {
            AddControlPointRef(1, r, c, PickedPointList(), 0, 0);
        }
    }
    TControlPoint& Net(int r, int c) { return SurfaceNetPoint(*GetSurface(1), r, c); }
    Point3D At(int r, int c) {
        const TControlPoint& p = Net(r, c);
        return {p.x, p.y, p.z};
    }
    platform::Point Cached(int r, int c) {
        const LongPair p = ScreenPosition(*GetSurface(1), r, c);
        return {p.first, p.second};
    }
    TViewScale Scale() const { return ViewScale(IntRect{0, 0, kWidth, kHeight}, kind); }
    void Post(ProbeMouse action, int x, int y) {
        time += 100;
        ASSERT_TRUE(platform::PostMouseEvent(view, action, ProbeButton::kLeft, x, y, time));
    }
    // A press on the cached pixel of picked entry `entry`, the moves (each from the press),
    // keys held from the press to the release, and a release at the last move.
    void Drag(int entry, const std::vector<Move>& moves, bool locked = false,
              const std::vector<int>& keys = {}) {
        const TCPRef& ref = PickedPointList().entries.At(entry);
        const platform::Point p = Cached(ref.row, ref.column);
        testsupport::PressHandler() = [this, entry, locked](int x, int y) {
            DragPickedPoints(PickedPointList(), IntPoint{x, y}, entry, kind, locked, &start,
                             &end);
        };
        for (const int key : keys) {
            platform::SetKeyDownForTest(key, true); // held through the drag
        }
        Post(ProbeMouse::kPress, p.x, p.y);
        Move last{0, 0};
        for (const Move& m : moves) {
            Post(ProbeMouse::kMove, p.x + m.dx, p.y + m.dy);
            last = m;
        }
        Post(ProbeMouse::kRelease, p.x + last.dx, p.y + last.dy);
        platform::ProcessPendingEvents();
        EXPECT_EQ(testsupport::PressHandler(), nullptr) << "the press never came";
        platform::ClearKeysForTest();
    }
    // The net point with the largest y (off the centre plane).
    std::pair<int, int> WidestPoint() {
        std::pair<int, int> best{0, 0};
        for (int r = 0; r <= GetSurface(1)->maxRow; ++r) {
            for (int c = 0; c <= GetSurface(1)->maxCol; ++c) {
                if (Net(r, c).y > Net(best.first, best.second).y) {
                    best = {r, c};
                }
            }
        }
        return best;
    }

    // The net point with the smallest y above 0.
    std::pair<int, int> NarrowestPoint() {
        std::pair<int, int> best = WidestPoint();
        for (int r = 0; r <= GetSurface(1)->maxRow; ++r) {
            for (int c = 0; c <= GetSurface(1)->maxCol; ++c) {
                if (Net(r, c).y > 0.0 && Net(r, c).y < Net(best.first, best.second).y) {
                    best = {r, c};
                }
            }
        }
        return best;
    }

    platform::PixelImage Shown() const {
        platform::PixelImage image;
        EXPECT_TRUE(platform::GrabShownPixels(view->Surface(), &image));
        return image;
    }

    platform::Window* frame = nullptr;
    platform::Window* view = nullptr;
    std::unique_ptr<TGraphicsPort> port;
    std::uint32_t time = kBaseTime;
    int kind = 3;
    IntPoint start;
    IntPoint end;
};

// The step in design units of a pixel step (dh, dv) in each view: body plan (y, z), profile
// (x, z), plan (x, -y), on the side every display shows.
Point3D DesignStep(int kind, double dh, double dv, const TViewScale& s) {
    switch (kind) {
    case 2:
        return {0.0, dh * s.sx, dv * s.sy};
    case 3:
        return {dh * s.sx, 0.0, dv * s.sy};
    default:
        return {dh * s.sx, -dv * s.sy, 0.0};
    }
}

TEST_F(PointDrag, PickedPointsMoveByTheMouseStepTimesTheViewScale) {
    for (const int k : {2, 3, 4}) {
        SCOPED_TRACE(k);
        if (k != 2) {
            Again();
        }
        const auto [r, c] = WidestPoint();
        const std::pair<int, int> other{r == 0 ? 1 : r - 1, c};
        Show(k, {{r, c}, other});
        const Point3D grabbed0 = At(r, c);
        const Point3D other0 = At(other.first, other.second);
        Drag(1, {{7, -3}, {20, -10}});
        const Point3D d = DesignStep(k, 20, -10, Scale());
        for (const auto& [p, p0] : {std::pair{At(r, c), grabbed0},
                                    std::pair{At(other.first, other.second), other0}}) {
            EXPECT_NEAR(p.x - p0.x, d.x, 1e-9);
            EXPECT_NEAR(p.y - p0.y, d.y, 1e-9);
            EXPECT_NEAR(p.z - p0.z, d.z, 1e-9);
        }
        // The pixel cache follows, and the drag's rectangle runs from the press.
        const IntPoint q = ProjectToView(At(r, c).x, At(r, c).y, At(r, c).z, k, Scale(), true);
        EXPECT_EQ(Cached(r, c).x, q.x);
        EXPECT_EQ(Cached(r, c).y, q.y);
        EXPECT_EQ(end.x - start.x, 20);
        EXPECT_EQ(end.y - start.y, -10);
        EXPECT_EQ(ModifiedLevel(), 2);
        EXPECT_NE(UndoMenuText().find("Move Control Points"), std::string::npos);
        // One undo step puts every coordinate back exactly.
        ASSERT_TRUE(CanUndo());
        UndoLastChange();
        EXPECT_EQ(At(r, c).x, grabbed0.x);
        EXPECT_EQ(At(r, c).y, grabbed0.y);
        EXPECT_EQ(At(r, c).z, grabbed0.z);
        EXPECT_EQ(At(other.first, other.second).z, other0.z);
        EXPECT_FALSE(CanUndo());
    }
}

TEST_F(PointDrag, WithSnapTheGrabbedPointLandsOnTheGridThroughTheZeroPoint) {
    ZeroPointState().snapSwitch = 1;
    ZeroPointState().snapSize = 0.25;
    const auto [r, c] = WidestPoint();
    Show(3, {{r, c}});
    const double y0 = At(r, c).y;
    Drag(1, {{23, -17}});
    const Point3D zero = GetZeroPoint();
    for (const double v : {At(r, c).x - zero.x, At(r, c).z - zero.z}) {
        EXPECT_NEAR(std::remainder(v, 0.25), 0.0, 1e-9) << v;
    }
    EXPECT_EQ(At(r, c).y, y0);
}

TEST_F(PointDrag, ShiftKeepsTheGrabbedPointOnTheAxisOfTheLargerMove) {
    const auto [r, c] = WidestPoint();
    Show(3, {{r, c}});
    const Point3D p0 = At(r, c);
    const TViewScale s = Scale();
    // A total of (30, 0, 10) m: the larger move along x.
    const int dh = static_cast<int>(std::lround(30.0 / s.sx));
    const int dv = static_cast<int>(std::lround(10.0 / s.sy));
    Drag(1, {{dh / 2, dv / 2}, {dh, dv}}, false, {platform::kKeyShift});
    EXPECT_EQ(At(r, c).z, p0.z);
    EXPECT_NEAR(At(r, c).x - p0.x, dh * s.sx, 1e-9);
    EXPECT_EQ(At(r, c).y, p0.y);
}

TEST_F(PointDrag, ChooseConstrainedAxisKeepsTheSmallerMoveOfTheViewPlane) {
    struct Case {
        double t[3];
        int hint;
        int axis;
    };
    const Case cases[] = {
        {{9, 3, 1}, 0, 2}, {{9, 1, 3}, 0, 1}, {{9, 2, -2}, 0, 1}, // body plan: y, z
        {{3, 9, 1}, 1, 2}, {{1, 9, 3}, 1, 0}, {{-2, 9, 2}, 1, 0}, // profile: x, z
        {{3, 1, 9}, 2, 1}, {{1, 3, 9}, 2, 0}, {{2, -2, 9}, 2, 0}, // plan: x, y
        {{3, 9, 1}, 7, 2},                                        // any other hint: x, z
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseConstrainedAxis(c.t, c.hint), c.axis)
            << c.t[0] << ", " << c.t[1] << ", " << c.t[2] << " hint " << c.hint;
    }
}

// The plan: the lowest picked point stops at the centre plane, unless Control is held at the
// press or no picked point lies on a symmetrical surface.
TEST_F(PointDrag, TheLowestPickedPointStopsAtTheCentrePlane) {
    struct Case {
        bool control;
        bool symmetrical;
        bool stops;
    };
    bool first = true;
    for (const Case& c : {Case{false, true, true}, Case{true, true, false},
                          Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.control << c.symmetrical);
        if (!std::exchange(first, false)) {
            Again();
        }
        GetSurface(1)->symmetrical = c.symmetrical ? 1 : 0;
        const auto [r, c0] = WidestPoint();
        const std::pair<int, int> low = NarrowestPoint();
        Show(4, {{r, c0}, low});
        const double lowY = At(low.first, low.second).y;
        const double wideY = At(r, c0).y;
        ASSERT_GT(lowY, 0.0);
        ASSERT_LT(lowY, wideY);
        const TViewScale s = Scale();
        const int dv = static_cast<int>(std::ceil((lowY + 0.5) / s.sy));
        Drag(1, {{0, dv}}, false,
             c.control ? std::vector<int>{platform::kKeyControl} : std::vector<int>{});
        const double step = c.stops ? -lowY : -dv * s.sy;
        EXPECT_NEAR(At(low.first, low.second).y - lowY, step, 1e-9);
        EXPECT_NEAR(At(r, c0).y - wideY, step, 1e-9);
    }
}

TEST_F(PointDrag, AMouseBeyondTheViewStopsAtItsBorder) {
    const auto [r, c] = WidestPoint();
    Show(3, {{r, c}});
    const Point3D p0 = At(r, c);
    const platform::Point p = Cached(r, c);
    Drag(1, {{kWidth + 150 - p.x, 0}});
    EXPECT_NEAR(At(r, c).x - p0.x, (kWidth - p.x) * Scale().sx, 1e-9);
    EXPECT_EQ(At(r, c).z, p0.z);
}

TEST_F(PointDrag, ALockedSurfaceMovesNothingAndSaysSoOnceWhenTheMouseMoved) {
    const auto [r, c] = WidestPoint();
    Show(3, {{r, c}});
    const Point3D p0 = At(r, c);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    Drag(1, {{20, -10}, {30, 5}}, true);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(platform::LastModalText(),
              "This action could not be completed as it affects a locked surface.");
    EXPECT_EQ(At(r, c).x, p0.x);
    EXPECT_EQ(At(r, c).z, p0.z);
    EXPECT_EQ(start.x, end.x);
    EXPECT_EQ(start.y, end.y);
    EXPECT_FALSE(CanUndo());
    // A press and release in place shows nothing (an alert would find no answer).
    Drag(1, {}, true);
    EXPECT_FALSE(CanUndo());
}

TEST_F(PointDrag, AClickAnswersEqualCornersAndChangesNothing) {
    const auto [r, c] = WidestPoint();
    Show(3, {{r, c}});
    const Point3D p0 = At(r, c);
    Drag(1, {});
    EXPECT_EQ(start.x, end.x);
    EXPECT_EQ(start.y, end.y);
    EXPECT_EQ(At(r, c).x, p0.x);
    EXPECT_EQ(At(r, c).z, p0.z);
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(ModifiedLevel(), 0);
}

// Perspective views looking mostly along x, y and z: the drag plane each gives.
struct Angles {
    int roll;
    int pitch;
    int yaw;
    int plane;
};
constexpr Angles kFacing[] = {{0, 20, 15, 0}, {0, 15, 75, 1}, {10, 70, 20, 2}};

// The exact device position of a design point in the perspective drawing's frame (-y, z, x).
std::pair<double, double> Projected(const Point3D& p) {
    double h = 0.0;
    double v = 0.0;
    ProjectPoint3DExact(-p.y, p.z, p.x, &h, &v);
    return {h, v};
}

TEST_F(PointDrag, ThePerspectiveDragMeetsThePlaneUnderTheMouse) {
    const TTransformingGeometry geometry;
    for (const Angles& a : kFacing) {
        SCOPED_TRACE(a.plane);
        ViewTables().roll = a.roll;
        ViewTables().pitch = a.pitch;
        ViewTables().yaw = a.yaw;
        Show(1, {});
        ASSERT_EQ(PerspectiveDragPlane(), a.plane);
        // The inverse view transform undoes the forward one.
        for (const Point3D& q : {Point3D{0, 0, 0}, Point3D{12.5, -3.0, 4.0}, Point3D{-40, 5, -2}}) {
            const Point3D f = TransformPoint3D(q.x, q.y, q.z);
            const Point3D b = TransformByInverseView(f.x, f.y, f.z);
            EXPECT_NEAR(b.x, q.x, 1e-9);
            EXPECT_NEAR(b.y, q.y, 1e-9);
            EXPECT_NEAR(b.z, q.z, 1e-9);
        }
        // The point lies on the plane and projects back onto the pixel; the picture plane's
        // depth is a whole number of units, which bounds the error by half a unit in the
        // transform's scale per pixel from the device centre.
        const IntPoint o{CurrentTransform()->deviceCentreX, CurrentTransform()->deviceCentreY};
        const double unit = 0.5 / CurrentTransform()->scale;
        for (const double held : {0.0, 2.5, -7.0}) {
            for (const IntPoint m : {IntPoint{o.x, o.y}, IntPoint{o.x + 150, o.y - 90},
                                     IntPoint{o.x - 220, o.y + 130}}) {
                const Point3D p = DragPointOnPlane(m.x, m.y, held);
                const double on[3] = {p.x, p.y, p.z};
                EXPECT_EQ(on[a.plane], held);
                const auto [h, v] = Projected(p);
                EXPECT_NEAR(h, m.x, std::abs(m.x - o.x) * unit + 1e-6);
                EXPECT_NEAR(v, m.y, std::abs(m.y - o.y) * unit + 1e-6);
            }
        }
        Again();
    }
}

TEST_F(PointDrag, InThePerspectiveTheGrabbedPointKeepsItsPlaneCoordinate) {
    const TTransformingGeometry geometry;
    const Angles& a = kFacing[2];
    ViewTables().roll = a.roll;
    ViewTables().pitch = a.pitch;
    ViewTables().yaw = a.yaw;
    const auto [r, c] = WidestPoint();
    Show(1, {{r, c}});
    ASSERT_EQ(PerspectiveDragPlane(), 2);
    const Point3D p0 = At(r, c);
    const platform::Point press = Cached(r, c);
    Drag(1, {{9, 4}, {20, -10}});
    EXPECT_EQ(At(r, c).z, p0.z);
    EXPECT_GT(std::abs(At(r, c).x - p0.x) + std::abs(At(r, c).y - p0.y), 0.1);
    const auto [h, v] = Projected(At(r, c));
    EXPECT_NEAR(h, press.x + 20, 1.0);
    EXPECT_NEAR(v, press.y - 10, 1.0);
    EXPECT_EQ(Cached(r, c).x, static_cast<int>(std::lround(h)));
    EXPECT_EQ(Cached(r, c).y, static_cast<int>(std::lround(v)));
    ASSERT_TRUE(CanUndo());
    UndoLastChange();
    EXPECT_EQ(At(r, c).x, p0.x);
    EXPECT_EQ(At(r, c).y, p0.y);
    // With Shift the point also keeps the coordinate of the smaller move in the plane.
    Drag(1, {{25, 3}, {40, 6}}, false, {platform::kKeyShift});
    EXPECT_EQ(At(r, c).z, p0.z);
    const double dx = At(r, c).x - p0.x;
    const double dy = At(r, c).y - p0.y;
    EXPECT_TRUE((dx == 0.0) != (dy == 0.0)) << dx << ", " << dy;
}

// A colour no other element of the drawing takes, for the net.
constexpr RGBColour16 kNetColour{0x1200, 0xAB00, 0x3400};
constexpr std::uint32_t kNetPixel = testsupport::Rgb(0x12, 0xAB, 0x34);

TEST_F(PointDrag, ErasingTheBandLeavesNoNetPixelWhereNoNetLineLies) {
    DesignDrawingSettings().ShowSurfaces = 0; // the net alone
    SetElementTableColour(element_kind::net, kNetColour);
    const auto [r, c] = WidestPoint();
    Show(3, {{r, c}, {r == 0 ? 1 : r - 1, c}});
    Drag(1, {{15, 8}, {30, -12}, {42, -20}, {37, -25}});
    const platform::PixelImage dragged = Shown();
    // The net drawn afresh at the new positions.
    port->BeginDrawing(nullptr, false);
    port->EraseRect({0, 0, kWidth, kHeight});
    DrawDesignView(IntRect{0, 0, kWidth, kHeight}, kind);
    port->EndDrawing();
    const platform::PixelImage fresh = Shown();
    ASSERT_EQ(dragged.pixels.size(), fresh.pixels.size());
    int net = 0;
    int stray = 0;
    for (std::size_t k = 0; k < dragged.pixels.size(); ++k) {
        net += fresh.pixels[k] == kNetPixel ? 1 : 0;
        stray += dragged.pixels[k] == kNetPixel && fresh.pixels[k] != kNetPixel ? 1 : 0;
    }
    EXPECT_GT(net, 1000);
    EXPECT_EQ(stray, 0);
    DesignDrawingSettings() = TDesignDrawingSettings{};
}

// LowestPickedPoint: the smallest y, the earlier entry on a tie; CanMirrorDrag: Control, or
// only unsymmetrical surfaces.
TEST_F(PointDrag, LowestPickedPointAndCanMirrorDrag) {
    Net(0, 1).y = 0.5;
    Net(1, 1).y = 0.2;
    Net(2, 1).y = 0.2;
    Net(3, 1).y = 0.9;
    struct Case {
        std::vector<int> rows;
        int lowest;
    };
    for (const Case& c : {Case{{0}, 1}, Case{{0, 1, 2}, 2}, Case{{3, 2, 1}, 2},
                          Case{{3, 0}, 2}, Case{{}, 0}}) {
        TCPRefList list;
        for (const int row : c.rows) {
            AddControlPointRef(1, row, 1, list, 1, 0);
        }
        EXPECT_EQ(LowestPickedPoint(list), c.lowest) << c.rows.size();
    }
    TCPRefList list;
    AddControlPointRef(1, 0, 1, list, 1, 0);
    GetSurface(1)->symmetrical = 1;
    EXPECT_FALSE(CanMirrorDrag(list));
    GetSurface(1)->symmetrical = 0;
    EXPECT_TRUE(CanMirrorDrag(list));
    GetSurface(1)->symmetrical = 1;
    platform::SetKeyDownForTest(platform::kKeyControl, true);
    EXPECT_TRUE(CanMirrorDrag(list));
}

// The meshes wait for the mouse to rest: driven through the tracker's own steps with a clock
// the test moves.
class PointDragDeferral : public PointDrag {
protected:
    static std::uint32_t Now() { return milliseconds; }
    void SetUp() override {
        PointDrag::SetUp();
        milliseconds = 1u << 20;
        testsupport::UseClock(&Now);
        RefreshSurfaceMesh(1);
        mesh0 = Mesh();
    }
    void TearDown() override {
        testsupport::UseClock(nullptr);
        PointDrag::TearDown();
    }
    std::vector<TCurvePoint> Mesh() {
        std::vector<TCurvePoint> points;
        TSurface& s = *GetSurface(1);
        for (int i = 1; i <= s.mesh.Count(); ++i) {
            for (int j = 1; j <= s.mesh.At(i).Count(); ++j) {
                points.push_back(s.mesh.At(i).At(j));
            }
        }
        return points;
    }
    static double Gap(const std::vector<TCurvePoint>& a, const std::vector<TCurvePoint>& b) {
        double gap = 0.0;
        for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
            gap = std::max({gap, std::abs(double(a[k].x) - b[k].x),
                            std::abs(double(a[k].y) - b[k].y), std::abs(double(a[k].z) - b[k].z)});
        }
        return a.size() == b.size() ? gap : 1e9;
    }
    // The mesh of the moved net evaluated afresh.
    std::vector<TCurvePoint> Fresh() {
        RefreshSurfaceMesh(1);
        return Mesh();
    }

    // A tracker in the shown view pressed at `press` and moved by (dx, dy), drawing begun;
    // Release ends both.
    std::unique_ptr<ControlPointDragTracker> Press(IntPoint press, int dx, int dy) {
        port->BeginDrawing(nullptr, false);
        auto tracker =
            std::make_unique<ControlPointDragTracker>(PickedPointList(), press, 1, kind);
        tracker->MoveTo(press.x + dx, press.y + dy, true);
        return tracker;
    }
    void Release(ControlPointDragTracker& tracker) {
        tracker.EndFeedback();
        port->EndDrawing();
    }
    IntPoint CachedPixel(int r, int c) {
        const platform::Point p = Cached(r, c);
        return {p.x, p.y};
    }

    static std::uint32_t milliseconds;
    std::vector<TCurvePoint> mesh0;
};
std::uint32_t PointDragDeferral::milliseconds = 0;

constexpr double kFloatMesh = 1e-4; // the mesh holds floats of a 100 m hull

TEST_F(PointDragDeferral, TheMeshFollowsOnlyWhenTheMouseRests) {
    const auto [r, c] = WidestPoint();
    Show(3, {{r, c}});
    const double z0 = At(r, c).z;
    const platform::Point p = Cached(r, c);
    port->BeginDrawing(nullptr, false);
    ControlPointDragTracker tracker(PickedPointList(), IntPoint{p.x, p.y}, 1, 3);
    for (int k = 1; k <= 4; ++k) {
        tracker.MoveTo(p.x + 10 * k, p.y + 5 * k, true);
        tracker.Idle();
    }
    ASSERT_TRUE(tracker.Begun());
    EXPECT_NE(At(r, c).z, z0);
    EXPECT_EQ(Gap(Mesh(), mesh0), 0.0) << "the mouse never rested";
    milliseconds += 4 * 16;
    tracker.Idle();
    const std::vector<TCurvePoint> rested = Mesh();
    EXPECT_GT(Gap(rested, mesh0), 0.01);
    EXPECT_LT(Gap(rested, Fresh()), kFloatMesh);
    tracker.EndFeedback();
    port->EndDrawing();
}

TEST_F(PointDragDeferral, WithoutSurfacesTheMeshChangesOnlyAtTheEnd) {
    DesignDrawingSettings().ShowSurfaces = 0;
    const auto [r, c] = WidestPoint();
    Show(3, {{r, c}});
    const auto tracker = Press(CachedPixel(r, c), 30, -20);
    milliseconds += 10 * 16;
    tracker->Idle();
    EXPECT_EQ(Gap(Mesh(), mesh0), 0.0);
    Release(*tracker);
    EXPECT_GT(Gap(Mesh(), mesh0), 0.01);
    DesignDrawingSettings() = TDesignDrawingSettings{};
}

// The band after the first step: vertices 1..n the picked points, then their neighbours at
// their pixels; each net line once.
TEST_F(PointDragDeferral, TheRubberBandFollowsTheNetLinesOnScreen) {
    struct Case {
        int kind;
        bool interior;
        std::vector<std::pair<int, int>> picks;
        std::vector<std::pair<int, int>> neighbours; // of the first pick, in band order
        std::size_t edges;
    };
    const Case cases[] = {
        // Two neighbours in a column: one edge between them, six to the rest.
        {3, true, {{1, 1}, {2, 1}}, {{0, 1}, {1, 0}, {1, 2}}, 7},
        // The interior hidden: the profile shows no net line through an interior point, the
        // body plan its row.
        {3, false, {{1, 1}}, {}, 0},
        {2, false, {{1, 1}}, {{1, 0}, {1, 2}}, 2},
    };
    bool first = true;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.kind << k.interior << k.picks.size());
        if (!std::exchange(first, false)) {
            Again();
        }
        ASSERT_GE(GetSurface(1)->maxRow, 3);
        ASSERT_GE(GetSurface(1)->maxCol, 2);
        DisplaySwitches().ShowAllControlPoints = k.interior ? 1 : 0;
        Show(k.kind, k.picks);
        const auto pixel = [this](int row, int column) {
            const Point3D q = At(row, column);
            return ProjectToView(q.x, q.y, q.z, kind, Scale(), true);
        };
        const IntPoint p = pixel(k.picks[0].first, k.picks[0].second);
        const auto tracker = Press(p, 6, 4);
        ASSERT_TRUE(tracker->Begun());
        const TRubberBand& band = RubberBand();
        EXPECT_EQ(band.edges.size(), k.edges);
        const int n = static_cast<int>(k.picks.size());
        int between = 0;
        for (const auto& [a, b] : band.edges) {
            between += (a <= n && b <= n) ? 1 : 0;
        }
        EXPECT_EQ(between, n - 1);
        for (std::size_t i = 0; i < k.neighbours.size(); ++i) {
            const int v = n + 1 + static_cast<int>(i);
            ASSERT_LE(v, band.vertices.count);
            const IntPoint q = pixel(k.neighbours[i].first, k.neighbours[i].second);
            EXPECT_EQ(band.vertices.entries.At(v).row, q.x) << i;
            EXPECT_EQ(band.vertices.entries.At(v).column, q.y) << i;
        }
        // The picked vertex has moved with the step.
        EXPECT_EQ(band.vertices.entries.At(1).row, p.x + 6);
        EXPECT_EQ(band.vertices.entries.At(1).column, p.y + 4);
        Release(*tracker);
        EXPECT_EQ(RubberBand().vertices.count, 0);
        EXPECT_TRUE(RubberBand().edges.empty());
    }
}

// The body plan's sections of the moved surface are cut again while the mouse rests.
TEST_F(PointDragDeferral, TheRestingUpdateCutsTheMovedSurfacesSectionsAgain) {
    const auto [r, c] = WidestPoint();
    AddStationIfRoom(At(r, c).x);
    DisplaySwitches().ShowSections = 1;
    Show(2, {{r, c}});
    TSurface& s = *GetSurface(1);
    const TCurve before = s.sections.At(1);
    ASSERT_GT(before.count, 2) << "the view drew the section";
    const auto tracker = Press(CachedPixel(r, c), 25, 10);
    milliseconds += 4 * 16;
    tracker->Idle();
    const TCurve rested = s.sections.At(1);
    TCurve fresh;
    CutSurfaceAtSection(1, StationPosition(1), fresh);
    ASSERT_EQ(rested.count, fresh.count);
    double moved = 0.0;
    for (int i = 1; i <= fresh.count; ++i) {
        const TCurvePoint& a = CurvePointAt(rested, i);
        const TCurvePoint& b = CurvePointAt(fresh, i);
        EXPECT_NEAR(a.y, b.y, kFloatMesh) << i;
        EXPECT_NEAR(a.z, b.z, kFloatMesh) << i;
        if (i <= before.count) {
            moved = std::max(moved, std::abs(double(a.y) - CurvePointAt(before, i).y));
        }
    }
    EXPECT_GT(moved, 0.01);
    Release(*tracker);
}

TEST_F(PointDragDeferral, ABandListThatCouldNotGrowStopsTheNextDrag) {
    const auto [r, c] = WidestPoint();
    Show(3, {{r, c}});
    const Point3D p0 = At(r, c);
    TDynArray<TCPRef>::FailNextAllocation(); // the last band could not grow
    ASSERT_EQ(RubberBand().vertices.entries.SetSize(4), 0);
    const auto tracker = Press(CachedPixel(r, c), 20, -10);
    milliseconds += 10 * 16;
    tracker->Idle();
    EXPECT_FALSE(tracker->Begun());
    Release(*tracker);
    EXPECT_EQ(At(r, c).x, p0.x);
    EXPECT_EQ(At(r, c).z, p0.z);
    EXPECT_EQ(Gap(Mesh(), mesh0), 0.0);
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(ModifiedLevel(), 0);
    EXPECT_EQ(RubberBand().vertices.entries.Error(), 0) << "the next drag begins again";
}

TEST_F(PointDragDeferral, TheMovedSurfaceAndItsIntersectionPartnersAreMarkedForTrimming) {
    const Point3D plate[2][2] = {{{-10, 0, 1}, {-10, 5, 1}}, {{10, 0, 1}, {10, 5, 1}}};
    const int partner = design_fixtures::AddPlateSurface(plate);
    const int other = design_fixtures::AddPlateSurface(plate);
    for (const int s : {1, partner, other}) {
        GetSurface(s)->trim = std::make_unique<TSurfaceTrim>();
    }
    TSurface& hull = *GetSurface(1);
    ASSERT_EQ(hull.intersections.SetCount(1), 1);
    hull.intersectionCount = 1;
    hull.intersections.At(1).surfaceId = static_cast<std::int16_t>(partner);
    const auto [r, c] = WidestPoint();
    Show(3, {{r, c}});
    Release(*Press(CachedPixel(r, c), 12, 0));
    EXPECT_EQ(GetSurface(1)->trim->rebuild, kTrimRebuildShape);
    EXPECT_EQ(GetSurface(partner)->trim->rebuild, kTrimRebuildRequested);
    EXPECT_EQ(GetSurface(other)->trim->rebuild, 0u);
}

// A design view of another kind: a record of the window list on its own window, drawing on an
// image while it is open.
class TKindView final : public TWindowRecord {
public:
    TKindView(int kind, platform::Window* window)
        : id(static_cast<std::int16_t>(kind)), window(window) {
        BindPort(&window->Surface());
        GetPort()->BeginDrawing(&device, false);
    }
    ~TKindView() override {
        GetPort()->EndDrawing();
        platform::DestroyWindow(window);
    }
    std::int16_t GetId() const override { return id; }
    TWindowObject* GetView() const override { return nullptr; }
    platform::Window* Window() const { return window; }
    platform::PixelImage Pixels() const { return testsupport::PixelsOf(device); }

private:
    std::int16_t id;
    platform::Window* window;
    platform::ImageDevice device{kWidth, kHeight};
};

// The profile dragged with the perspective, body plan and plan open: RefreshType 0 leaves them
// alone, 1 invalidates them at the end, 2 also draws the moved surface in them while the mouse
// rests.
TEST_F(PointDragDeferral, TheOtherViewsFollowByRefreshType) {
    for (const int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        if (type != 0) {
            Again();
        }
        std::vector<std::unique_ptr<TKindView>> others;
        for (const int k : {1, 2, 4}) {
            platform::WindowCreation child;
            child.className = "PressTestView";
            child.rect = {0, 0, kWidth, kHeight};
            child.style = platform::kWsChild | platform::kWsVisible;
            child.parent = frame;
            others.push_back(std::make_unique<TKindView>(k, platform::CreateWindowOfClass(child)));
            WindowList().Add(static_cast<std::int16_t>(k), others.back().get());
        }
        platform::ProcessPendingEvents();
        SetCurrentPort(port.get()); // the dragged view's
        DesignPrefValues().refreshType = type;
        const auto [r, c] = WidestPoint();
        Show(3, {{r, c}});
        std::vector<platform::PixelImage> before;
        for (const auto& v : others) {
            v->Window()->Validate();
            before.push_back(v->Pixels());
        }
        const auto tracker = Press(CachedPixel(r, c), 20, 10);
        milliseconds += 4 * 16;
        tracker->Idle();
        ASSERT_LT(Gap(Mesh(), Fresh()), kFloatMesh) << "the mouse rested";
        for (const std::size_t k : {1u, 2u}) { // body plan and plan
            const int changed = testsupport::DifferingPixels(before[k], others[k]->Pixels());
            EXPECT_EQ(changed > 100, type == 2) << changed;
        }
        for (const auto& v : others) {
            EXPECT_FALSE(v->Window()->Surface().HasUpdate()) << v->GetId();
        }
        Release(*tracker);
        for (const auto& v : others) {
            EXPECT_EQ(v->Window()->Surface().HasUpdate(), type >= 1) << v->GetId();
        }
        DesignPrefValues().refreshType = 2;
    }
}

} // namespace
