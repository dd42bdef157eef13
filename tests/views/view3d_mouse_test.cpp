// A 3-D view driven by posted mouse input as its owner's window hands it on: the depth-line
// drags and what they push, the pan, the read-out against the world point, the mouse capture
// left free, and the rotation sliders with their angles, text mode and live feedback.
#include "views/view3d_mouse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "foundation/unit_set_conversions.h"
#include "framework/window_object.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"
#include "views/view3d.h"
#include "views/view3d_draw.h"
#include "views/view3d_extents.h"
#include "views/view3d_slider.h"

namespace {

using platform::ProbeButton;
using platform::ProbeMouse;

// Each fixture starts its clock here and Post adds 100 per event. The value exceeds the signed
// 32-bit range, so it has to stay unsigned.
constexpr std::uint32_t kBaseTime = 3000000000u; // far from the timer's ticks

// The window procedure is a plain function that cannot reach the fixture, so the pending handler
// lives in a static shared by both. An empty function means that no press is awaited.
std::function<void(int, int)>& PressHandler() {
    static std::function<void(int, int)> handler;
    return handler;
}

// The owner's window: a press goes to the test's handler once, scrolls to their slider.
std::intptr_t OwnerProcedure(platform::Window* window, unsigned code, std::uintptr_t wParam,
                             std::intptr_t lParam) {
    if (code == platform::kWmLButtonDown && PressHandler()) {
        // The handler is taken out before it is called, so a press that arrives while it is still
        // tracking a drag falls through to the default procedure instead of starting a second one.
        const auto handler = std::exchange(PressHandler(), nullptr);
        handler(platform::SignedLowWord(lParam), platform::SignedHighWord(lParam));
        return 0;
    }
    if (code == platform::kWmHScroll || code == platform::kWmVScroll) {
        auto* control = reinterpret_cast<platform::Window*>(lParam);
        // The cast gives null for a control that is not a labelled slider. Its scroll message is
        // then swallowed without any effect.
        if (auto* slider = dynamic_cast<TLabelledSlider*>(TWindowObject::FromHandle(control))) {
            // The position travels in an unsigned 16-bit half, so the cast brings back negative
            // angles: -35 arrives as 65501 and becomes -35 again.
            const int position = static_cast<std::int16_t>(platform::HighWord(wParam));
            const int scroll = platform::LowWord(wParam);
            // The position goes in the argument for the scroll's own direction, and the other one
            // is zero.
            code == platform::kWmHScroll ? slider->DispatchScroll(scroll, position, 0)
                                         : slider->DispatchScroll(scroll, 0, position);
        }
        return 0;
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

// Records the order of the view's callbacks as text. DrawModel also draws the cube, so the window
// shows something, and offscreen feedback stays off unless a test sets the flag.
class TLoggingClient : public TView3DClient {
public:
    void BeginRotate() override { log.push_back("begin"); }
    void DrawModel() override {
        log.push_back("draw");
        DrawView3DCube();
    }
    void EndRotate() override { log.push_back("end"); }
    bool WantsOffscreenFeedback() override { return offscreen; }
    std::vector<std::string> log;
    bool offscreen = false;
};

// A 400 x 400 owner window in a larger frame; views of 10 pixels per unit over +-10.
class View3DMouseTest : public testing::Test {
protected:
    // The class must be registered before the child is created, since the child finds
    // OwnerProcedure through the class name. The port is then made on the child's surface, so
    // views draw in the same window that receives the presses.
    void SetUp() override {
        platform::RegisterWindowClass({"View3DOwner", OwnerProcedure, 0x00FFFFFF, nullptr});
        platform::WindowCreation top;
        top.text = "3-D";
        top.rect = {60, 60, 560, 560};
        top.style = platform::kWsVisible;
        frame = platform::CreateWindowOfClass(top);
        platform::WindowCreation child;
        child.className = "View3DOwner";
        child.rect = {0, 0, 400, 400};
        child.style = platform::kWsChild | platform::kWsVisible;
        child.parent = frame;
        owner = platform::CreateWindowOfClass(child);
        platform::ProcessPendingEvents();
        port = std::make_unique<TGraphicsPort>(&owner->Surface());
        SetCurrentPort(port.get());
        // 15 points at 96 pixels per inch are 20 pixels. A view from Make is therefore 240 pixels
        // wide and c() is 120.
        margin = static_cast<std::int32_t>(std::lround(15.0 * 96.0 / 72.0));
    }
    // Views go first, while the port and the windows still exist. The current view, transform and
    // port are cleared before the port is freed, so that no global keeps pointing to it.
    void TearDown() override {
        PressHandler() = nullptr;
        for (TView3D* v : views) {
            DestroyView3D(v);
        }
        SetCurrentView3DPointer(nullptr);
        SetCurrentTransform(nullptr);
        SetCurrentPort(nullptr);
        port.reset();
        platform::DestroyWindow(frame);
    }
    // Inner area 200 x 200 from (margin, margin): centre (c, c), 10 pixels per unit.
    TView3D* Make(bool sliders = true, bool roll = false, TView3DClient* client = nullptr,
                  bool reserve = false) {
        // The extents of +-10 span 20 units over 200 inner pixels, which gives the 10 pixels per
        // unit used throughout. Every view gets the same rectangle, so two views in one test
        // overlap.
        const std::int32_t side = 200 + 2 * margin;
        TView3D* v = CreateView3D(
            {0, 0, side, side}, client,
            {.sliders = sliders, .rollSlider = roll, .perspective = false, .reserve = reserve});
        EXPECT_NE(v, nullptr);
        views.push_back(v);
        return v;
    }
    std::int32_t c() const { return (200 + 2 * margin) / 2; }
    // The time advances before each post, so no two events share a stamp. A failed assertion here
    // leaves only this function; the calling test goes on.
    void Post(platform::Window* w, ProbeMouse action, int x, int y) {
        time += 100;
        ASSERT_TRUE(platform::PostMouseEvent(w, action, ProbeButton::kLeft, x, y, time));
    }
    // A press at (x, y) handed to the view, over the moves and the release at the points.
    std::int32_t Press(TView3D* v, int x, int y, const std::vector<platform::Point>& moves) {
        // Stays -1 if the handler never runs, so a lost press is not mistaken for a result of the
        // view.
        std::int32_t result = -1;
        // The lambda refers to locals of this function, which is why the events must be pumped
        // before it returns.
        PressHandler() = [&](int px, int py) { result = View3DMouseDown(px, py, 0, v); };
        Post(owner, ProbeMouse::kPress, x, y);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            // The last point is the release and the ones before it are moves, so a single point
            // means a release without any move. All are queued before pumping, which lets the
            // tracking started by the press find them.
            Post(owner, i + 1 < moves.size() ? ProbeMouse::kMove : ProbeMouse::kRelease,
                 moves[i].x, moves[i].y);
        }
        platform::ProcessPendingEvents();
        platform::ProcessPendingEvents();
        // OwnerProcedure empties the handler when it takes the press, so one that is still set
        // means the press was not delivered.
        EXPECT_EQ(PressHandler(), nullptr) << "the press never came";
        return result;
    }
    platform::PixelImage Grab() { return testsupport::PixelsOf(owner->Surface().Device()); }

    platform::Window* frame = nullptr;
    platform::Window* owner = nullptr;
    std::unique_ptr<TGraphicsPort> port;
    std::int32_t margin = 0;
    std::vector<TView3D*> views;
    std::uint32_t time = kBaseTime;
};

class View3DDepthTest : public View3DMouseTest {
protected:
    // Depth lines at y 5 and -1 (c - 50, c + 10), x -3 and 4 (c - 30, c + 40); centre at 0.
    TView3D* MakeDepth() {
        TView3D* v = Make();
        SetDepthMode(2, v);
        SetDepthLimits(4, -3, 5, -1, 10, -10, false, v);
        BeginView3DInteraction(v);
        return v;
    }
};

TEST_F(View3DDepthTest, HitsWithinTwoPixelsOfALineOrACrossing) {
    TView3D* v = MakeDepth();
    // HitDepthHandle takes no view and works on the current one, so v must be current for the
    // calls below.
    TCurrentView3DGuard current(v);
    const int line1 = c() - 50;
    const int line4 = c() + 40;
    std::int32_t code = 0;
    EXPECT_TRUE(HitDepthHandle(line4 - 2, line1 + 2, &code));
    EXPECT_EQ(code, 6);
    // Codes 1 to 4 are the single lines; 5 to 8 are the crossings 1-3, 1-4, 2-3 and 2-4. Two
    // pixels off still hits, three pixels off both lines does not, and the centre is no handle.
    const struct {
        int h, v, code;
    } cases[] = {{c(), line1 - 2, 1}, {c(), c() + 12, 2}, {c() - 28, c(), 3}, {line4 + 2, c(), 4},
                 {c() - 30, line1, 5}, {c() - 30, c() + 10, 7}, {line4, c() + 10, 8},
                 {line4 + 3, line1 - 3, 0}, {c(), c(), 0}};
    for (const auto& k : cases) {
        HitDepthHandle(k.h, k.v, &code);
        EXPECT_EQ(code, k.code) << k.h << "," << k.v;
    }
    // The press misses by 3 pixels each way, so the release farther out must not move either line.
    EXPECT_EQ(Press(v, line4 + 3, line1 + 3, {{line4 + 20, line1 + 20}}), kView3DNothing);
    EXPECT_EQ(v->depthHandles[kDepthLine1], line1);
    EXPECT_EQ(v->depthHandles[kDepthLine4], line4);
}

TEST_F(View3DDepthTest, ACrossingDragsBothLinesAndTheReleaseWritesTheLimits) {
    TView3D* v = MakeDepth();
    const int line1 = c() - 50;
    const int line4 = c() + 40;
    // The press is 2 pixels off both lines, yet they end exactly at the release point: the offset
    // of the grip is not kept.
    EXPECT_EQ(Press(v, line4 - 2, line1 + 2, {{line4 + 10, line1 + 8}, {line4 + 20, line1 + 15}}),
              kView3DDepthDragged);
    EXPECT_EQ(v->depthHandles[kDepthLine1], line1 + 15);
    EXPECT_EQ(v->depthHandles[kDepthLine4], line4 + 20);
    double xh, xl, yh, yl, zh, zl;
    GetDepthLimits(&xh, &xl, &yh, &yl, &zh, &zl, v);
    EXPECT_DOUBLE_EQ(yh, (c() - (line1 + 15)) / 10.0);
    EXPECT_DOUBLE_EQ(xh, (line4 + 20 - c()) / 10.0);
    EXPECT_DOUBLE_EQ(yl, -1.0);
    EXPECT_DOUBLE_EQ(xl, -3.0);
    EXPECT_EQ(platform::CaptureWindow(), nullptr);
}

TEST_F(View3DDepthTest, LineOnePushesTheCentreAndLineTwoAhead) {
    TView3D* v = MakeDepth();
    const int line1 = c() - 50;
    const int to = c() + 5; // past the centre (c) and 5 short of line 2 (c + 10)
    EXPECT_EQ(Press(v, c() + 5, line1, {{c() + 5, c() - 20}, {c() + 5, to}}),
              kView3DDepthDragged);
    EXPECT_EQ(v->depthHandles[kDepthLine1], to);
    EXPECT_EQ(v->depthHandles[kDepthCentreV], to + 4);
    EXPECT_EQ(v->depthHandles[kDepthLine2], to + 8);
    double xh, xl, yh, yl, zh, zl;
    GetDepthLimits(&xh, &xl, &yh, &yl, &zh, &zl, v);
    EXPECT_DOUBLE_EQ(yh, -0.5);
    EXPECT_DOUBLE_EQ(yl, -1.3);
    EXPECT_NEAR(v->depthCentre.y, -0.9, 1e-12);
    EXPECT_EQ(platform::CaptureWindow(), nullptr);
}

TEST_F(View3DMouseTest, APanDragShiftsTheExtentsAndEndsThePanMode) {
    TView3D* v = Make();
    BeginView3DInteraction(v);
    BeginPanMode(v);
    EXPECT_EQ(Press(v, 100, 100, {{110, 100}, {120, 100}}), kView3DPanOrZoom);
    // 20 pixels to the right are 2 units. The content follows the pointer, so the extents shift
    // the other way, from 10 to 8 and from -10 to -12.
    EXPECT_DOUBLE_EQ(v->extents.xMax[1], 10.0 - 2.0);
    EXPECT_DOUBLE_EQ(v->extents.xMin[1], -10.0 - 2.0);
    EXPECT_DOUBLE_EQ(v->extents.yMax[1], 10.0);
    EXPECT_EQ(GetView3DMode(v), 1);
    EXPECT_EQ(platform::CaptureWindow(), nullptr);

    // A view that is not interactive ignores presses.
    EndView3DInteraction(v);
    // Pan mode is set again so that only the ended interaction can be the reason for ignoring the
    // press. The extents stay at the 8 left by the first drag.
    BeginPanMode(v);
    EXPECT_EQ(Press(v, 100, 100, {{120, 100}}), kView3DNothing);
    EXPECT_DOUBLE_EQ(v->extents.xMax[1], 8.0);
}

TEST_F(View3DMouseTest, TheReadoutShowsThePointAgainstTheAnchor) {
    TView3D* v = Make();
    BeginView3DInteraction(v);
    SetView3DMode(0, v);
    // Pixel (143, 103) is 23 right of the centre and 17 above it, so it reads x 2.3 and y 1.7.
    const int h = c() + 23;
    const int y = c() - 17;
    EXPECT_EQ(Press(v, h, y, {{h, y}}), kView3DNothing); // sets the anchor
    // Expected texts are built with the same unit conversions as the read-out, so the test does
    // not depend on which units are set.
    const std::string zero = LengthSetUnitText(0.0);
    std::string text;
    FormatView3DReadout(&text, v, h, y);
    EXPECT_EQ(text, "x=" + LengthSetUnitText(2.3) + " y=" + LengthSetUnitText(1.7) +
                        " z=" + zero + " dx=" + zero + " dy=" + zero + " dz=" + zero +
                        " L=" + zero + " \u00D8=" + AngleSetUnitText(0.0));
    // A smaller window y is higher up. The anchor stays where the press set it, so the length is 2
    // and the angle a quarter turn in radians.
    FormatView3DReadout(&text, v, h, y - 20); // 2 units straight up
    EXPECT_NE(text.find(" L=" + LengthSetUnitText(2.0) + " \u00D8=" +
                        AngleSetUnitText(std::numbers::pi / 2)),
              std::string::npos)
        << text;
    // A two-dimensional view drops z and dz from the text and keeps the remaining order.
    v->twoDimensional = true;
    FormatView3DReadout(&text, v, h, y);
    EXPECT_EQ(text, "x=" + LengthSetUnitText(2.3) + " y=" + LengthSetUnitText(1.7) +
                        " dx=" + zero + " dy=" + zero + " L=" + zero + " \u00D8=" +
                        AngleSetUnitText(0.0));
}

TEST_F(View3DMouseTest, MovesReachOnlyTheCurrentViewAndFillTheYawPane) {
    TView3D* v = Make();
    SetView3DOrientation(7, v);
    SetView3DOrientation(1, v); // text mode
    ASSERT_FALSE(IsYawSliderMode(v));
    ASSERT_TRUE(platform::SetPointerPosition(owner, c() + 30, c()));
    // Without a current view the move is ignored, so lastMouse keeps its far-off starting value
    // and the pane stays empty. View3DMouseMove takes no coordinates, hence the pointer placed
    // beforehand.
    SetCurrentView3DPointer(nullptr);
    View3DMouseMove(v);
    EXPECT_EQ(v->lastMouse, (platform::Point{-4000, -4000}));
    EXPECT_EQ(v->yawSlider->Readout(), "");
    SetCurrentView3D(v);
    View3DMouseMove(v);
    EXPECT_EQ(v->lastMouse, (platform::Point{c() + 30, c()}));
    std::string expected;
    FormatView3DReadout(&expected, v, c() + 30, c());
    EXPECT_NE(expected.find("x=" + LengthSetUnitText(3.0) + " y=" + LengthSetUnitText(0.0)),
              std::string::npos);
    EXPECT_EQ(v->yawSlider->Readout(), expected);
}

// Sliders --------------------------------------------------------------------------------------

TEST_F(View3DMouseTest, SlidersShowTheAnglesTheViewTakes) {
    TView3D* v = Make(true, true);
    EXPECT_EQ(v->pitchSlider->GetPos(), 35);
    EXPECT_EQ(v->yawSlider->GetPos(), -35);
    EXPECT_EQ(v->rollSlider->GetPos(), 0);
    // SetView3DRotation negates pitch and roll but not yaw, while SetView3DAngles below stores all
    // three as given. The sliders show the stored angles, not the arguments.
    SetView3DRotation(10, 20, 30, v);
    EXPECT_EQ((std::vector<int>{v->pitch, v->yaw, v->roll}), (std::vector<int>{-10, 20, -30}));
    EXPECT_EQ(v->pitchSlider->GetPos(), -10);
    SetView3DAngles(10, 20, 30, v);
    EXPECT_EQ((std::vector<int>{v->pitch, v->yaw, v->roll}), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ((std::vector<int>{v->pitchSlider->GetPos(), v->yawSlider->GetPos(),
                                v->rollSlider->GetPos()}),
              (std::vector<int>{10, 20, 30}));
    // The view angle is held to 0 to 89: 120 becomes 89, -5 becomes 0, and 30 passes unchanged.
    for (const auto& [angle, stored] : {std::pair{120, 89}, std::pair{-5, 0}, std::pair{30, 30}}) {
        SetView3DViewAngle(angle, v);
        EXPECT_EQ(v->viewAngle, stored) << angle;
    }
}

// Both views have the same rectangle and differ only in the reserve. The left edge moves by 45 and
// the width shrinks by as much, so the right edge stays put.
TEST_F(View3DMouseTest, TheReserveLeaves45PixelsFreeLeftOfTheYawSlider) {
    const platform::WindowRect plain = Make()->yawSlider->GetBounds();
    const platform::WindowRect reserved = Make(true, false, nullptr, true)->yawSlider->GetBounds();
    EXPECT_EQ(reserved.left, plain.left + 45);
    EXPECT_EQ(reserved.Width(), plain.Width() - 45);
    EXPECT_EQ(reserved.top, plain.top);
}

using View3DMouseDeathTest = View3DMouseTest;

// The slider belongs to v while the other view is current, which breaks the precondition of
// TakeSliderAngle. The call runs in a child process, so its abort does not end the test program.
TEST_F(View3DMouseDeathTest, TakingAnAngleNeedsTheViewsTransform) {
    TView3D* v = Make();
    TView3D* other = Make(false);
    SetCurrentView3D(other);
    EXPECT_DEATH(TakeSliderAngle(v->yawSlider.get(), v),
                 "a slider angle taken while another view's transform is current");
}

class View3DSliderDragTest : public View3DMouseTest {
protected:
    // Drags the yaw thumb right by the steps, calling after() after each event.
    void DragYaw(TView3D* v, const std::vector<int>& steps, const std::function<void()>& after) {
        TView3DSlider& yaw = *v->yawSlider;
        yaw.GetSafeHwnd()->Invalidate(true);
        yaw.GetSafeHwnd()->UpdateNow(); // places the button over the thumb
        platform::Window* button = yaw.ThumbButton().GetSafeHwnd();
        ASSERT_NE(button, nullptr);
        Post(button, ProbeMouse::kPress, 3, 3);
        platform::ProcessPendingEvents();
        after();
        // Read once, after the press and before any move, so the steps are distances from the
        // starting thumb and do not add up: 40, 80 ends 80 to the right. The 3 matches the grip
        // point inside the button.
        const platform::WindowRect t = yaw.GetThumbRect();
        for (const int dx : steps) {
            Post(yaw.GetSafeHwnd(), ProbeMouse::kMove, t.left + 3 + dx, 5);
            platform::ProcessPendingEvents();
            after();
        }
        // Released at the last step, so the thumb does not travel further. This needs at least one
        // step, and after() is not called for the release.
        Post(yaw.GetSafeHwnd(), ProbeMouse::kRelease, t.left + 3 + steps.back(), 5);
        platform::ProcessPendingEvents();
    }
};

// Without a client the view has to draw its own cube, so the frames are judged by their pixels
// rather than by callbacks.
TEST_F(View3DSliderDragTest, AViewWithoutClientRedrawsTheCubeAtEachMove) {
    TView3D* v = Make();
    SetView3DOrientation(7, v);
    std::vector<platform::PixelImage> grabs;
    std::vector<int> yaws;
    DragYaw(v, {40, 80, 120}, [&] {
        grabs.push_back(Grab());
        yaws.push_back(v->yaw);
        // Every corner of the cube at this rotation is drawn: no half-drawn frame.
        TCurrentView3DGuard current(v);
        for (const double x : {-5.0, 5.0}) {
            for (const double y : {-5.0, 5.0}) {
                for (const double z : {-5.0, 5.0}) {
                    const platform::Point p = ViewPoint3D(x, y, z);
                    const platform::PixelImage& g = grabs.back();
                    int dark = 0;
                    // Searches the 3 x 3 pixels around the projected corner for a black one, which
                    // leaves a pixel of tolerance for how the edges are rasterized.
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const std::size_t i =
                                static_cast<std::size_t>(p.y + dy) * g.width + (p.x + dx);
                            dark += g.pixels[i] == 0 ? 1 : 0;
                        }
                    }
                    // The first grab follows the press alone, before any move has asked for a
                    // redraw, so corners are required only from the second grab on.
                    if (grabs.size() > 1) {
                        EXPECT_GT(dark, 0) << "corner " << x << "," << y << "," << z;
                    }
                }
            }
        }
    });
    ASSERT_EQ(grabs.size(), 4u);
    EXPECT_EQ(v->yaw, v->yawSlider->GetPos());
    // Starts at 2 so that each move is compared with the move before it; the grab after the press
    // is left out.
    for (std::size_t i = 2; i < grabs.size(); ++i) {
        EXPECT_NE(yaws[i], yaws[i - 1]);
        EXPECT_GT(testsupport::DifferingPixels(grabs[i], grabs[i - 1]), 0) << i;
    }
    EXPECT_EQ(platform::CaptureWindow(), nullptr);
}

TEST_F(View3DSliderDragTest, AClientDrawsStraightIntoTheWindowOncePerMove) {
    TLoggingClient client;
    TView3D* v = Make(true, false, &client);
    SetView3DOrientation(7, v);
    std::vector<std::size_t> draws;
    DragYaw(v, {40, 80}, [&] {
        draws.push_back(static_cast<std::size_t>(
            std::count(client.log.begin(), client.log.end(), std::string("draw"))));
    });
    // front() and back() are undefined on an empty vector, so the test has to stop here if nothing
    // was logged.
    ASSERT_FALSE(client.log.empty());
    EXPECT_EQ(client.log.front(), "begin");
    EXPECT_EQ(client.log.back(), "end");
    // Counts are running totals after the press and after each of the two moves: the press draws
    // nothing and each move draws exactly once.
    EXPECT_EQ(draws, (std::vector<std::size_t>{0, 1, 2}));
}

// Orientation 7 followed by 1 leaves the yaw slider in text mode. The events go to the slider
// itself, and the empty log shows that not even BeginRotate was called.
TEST_F(View3DSliderDragTest, APressInTextModeDoesNothing) {
    TLoggingClient client;
    TView3D* v = Make(true, false, &client);
    SetView3DOrientation(7, v);
    SetView3DOrientation(1, v);
    const std::int32_t yaw = v->yaw;
    TView3DSlider& slider = *v->yawSlider;
    Post(slider.GetSafeHwnd(), ProbeMouse::kPress, 60, 5);
    Post(slider.GetSafeHwnd(), ProbeMouse::kMove, 200, 5);
    Post(slider.GetSafeHwnd(), ProbeMouse::kRelease, 200, 5);
    platform::ProcessPendingEvents();
    EXPECT_TRUE(client.log.empty());
    EXPECT_EQ(v->yaw, yaw);
}

} // namespace
