// Dragging the cross-hair with the mouse: the press handler and its tracker, the read-out
// cursors, pixel-to-data conversions, the polar read-out, the curve pick and the corner box.
#pragma once

#include <cstdint>

#include "foundation/rectangles.h"
#include "framework/drag_tracker.h"

struct TGraph;

// A press at a pixel of the graph's port: near the cross-hair, or near a visible curve (which
// becomes the read-out curve), inside the plot, it runs a whole drag before returning.
void GraphMouseDown(std::int32_t x, std::int32_t y, TGraph* graph);
// The cursor for the mouse over the graph: a double arrow near the cross-hair, else the arrow.
void UpdateGraphCursor(TGraph* graph);
// The read-out cursor for kind 0 and 1, and for kind 2 by the angle's 30-degree sector; set at
// once. Other kinds and sectors leave the cursor as it is.
void SetReadoutCursor(double angle, std::int32_t kind);

// Data values of pixels in axis system i (the inverse of XToPixel and YToPixel).
double PixelToDataX(std::int32_t px, std::int32_t i, const TGraph* graph);
double PixelToDataY(std::int32_t py, std::int32_t i, const TGraph* graph);
// The angle (0 up, 90 right, 180 down) of a pixel seen from the polar centre and curve i's
// value there; both 0 without such a curve.
void PolarReadout(std::int32_t px, std::int32_t py, std::int32_t i, double* angle, double* value,
                  TGraph* graph);
// 1 and the curve's index when a visible curve passes within the tolerance of (x, y).
std::int32_t FindCurveNearPoint(std::int32_t x, std::int32_t y, std::int32_t tolerance,
                                std::int32_t* curve, TGraph* graph);
// The 14 x 14 square in the frame's bottom right corner where a press starts nothing.
IntRect GraphCornerBox(const TGraph* graph);
bool InGraphCornerBox(const TGraph* graph, std::int32_t x, std::int32_t y);

// The drag of one press: keeps the cross-hair, its mark and values on the read-out curve.
class TCrossHairTracker : public TDragTracker {
public:
    explicit TCrossHairTracker(TGraph* graphView) : graph(graphView) {}
    ~TCrossHairTracker() override { graph = nullptr; }

    // The drag started: cursor, read-out strip, the read-out curve within the curves.
    void Begin();
    // The cross-hair to the current point and drawn there with its values.
    void Update();
    // The drag ended: the arrow.
    void End();

    void BeginFeedback() override { Begin(); }
    void DrawFeedback() override { Update(); }
    void EraseFeedback() override; // takes the drawn cross-hair off
    void EndFeedback() override { End(); }

private:
    TGraph* graph;
    double lastAngle = 0.0;
    bool drawn = false; // a cross-hair with its mark is on the screen
};
