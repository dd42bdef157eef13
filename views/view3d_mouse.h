// A 3-D view's mouse: its modes (0 cross-hair, 1 normal with the depth-line drags, 2 pan, 3
// zoom rectangle), the press and move entries its owner calls, the cursors and the mouse
// capture, the depth-line and zoom trackers, and the coordinate read-out in the yaw slider.
#pragma once

#include <cstdint>
#include <string>

#include "framework/drag_tracker.h"
#include "platform/draw_types.h"

struct TView3D;

// What a press did: nothing, a depth line dragged, pressed without moving, a pan or zoom.
enum TView3DPressResult : std::int32_t {
    kView3DNothing = 20,
    kView3DDepthDragged = 23,
    kView3DDepthPressed = 24,
    kView3DPanOrZoom = 3,
};

std::int32_t GetView3DMode(const TView3D* view);
void BeginZoomRectMode(TView3D* view);
void BeginPanMode(TView3D* view);
void ForgetLastMousePoint(TView3D* view);
void SetCrossHairShown(bool shown, TView3D* view);

// The owner's press handler: a result code above; the third argument is not used.
std::int32_t View3DMouseDown(std::int32_t h, std::int32_t v, std::int32_t unused, TView3D* view);
// The owner's move handler; nothing unless the view is the current view.
void View3DMouseMove(TView3D* view);
void SetView3DCursor(TView3D* view, std::int32_t h, std::int32_t v, bool changed);
// Captures the mouse for the view's window unless some window holds it.
void CaptureView3DMouse(TView3D* view);

// The depth line or crossing at a point of the current view: 1, 2 the horizontal lines, 3, 4
// the vertical ones, 5..8 the crossings (1, 3), (1, 4), (2, 3), (2, 4); true when one is hit.
bool HitDepthHandle(std::int32_t h, std::int32_t v, std::int32_t* code);
void DragDepthHandle(TView3D* view, std::int32_t left, std::int32_t top, std::int32_t right,
                     std::int32_t bottom, std::int32_t h, std::int32_t v, std::int32_t* result);
void DragZoomRect(TView3D* view, std::int32_t h, std::int32_t v, std::int32_t* result);
void PanBounds(platform::Rect* out, TView3D* view);

// "x=.. y=.. z=.. dx=.. dy=.. dz=.. L=.. Ø=.." for a pixel against the anchor point; without
// the z parts for a two-dimensional view.
void FormatView3DReadout(std::string* out, TView3D* view, std::int32_t h, std::int32_t v);
void UpdateView3DReadout(std::int32_t h, std::int32_t v); // current view
void ClearView3DReadout();

// Drags depth line or crossing code; the lines it pushes follow.
class TView3DDepthTracker : public TDragTracker {
public:
    explicit TView3DDepthTracker(std::int32_t hitCode) : code(hitCode) {}
    void DrawFeedback() override;
    void EraseFeedback() override { DrawFeedback(); }
    void EndFeedback() override;

private:
    std::int32_t code;
};

// An inverted frame from the anchor to the pointer, drawn at the start and erased at the end.
class TView3DZoomTracker : public TDragTracker {
public:
    void BeginFeedback() override { DrawFeedback(); }
    void DrawFeedback() override;
    void EraseFeedback() override { DrawFeedback(); }
    void EndFeedback() override { DrawFeedback(); }
    platform::Rect Frame() const;
};
