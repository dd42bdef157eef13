// Scaled world drawing: lines and texts in world metres (x to the right of the paper, y up)
// drawn on the current port at a true scale. One world metre becomes ratio x resolution
// device pixels, the resolution in pixels per metre. One process-wide state, no object.
//
// Calling order: SetWorldResolution, then SetWorldMapping for one device rectangle (a page),
// then any number of moves, lines and texts. Until a mapping with a ratio and resolutions
// that are finite and above 0 is made, moves, lines and texts draw nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw_types.h"

// The ratio of the current drawing scale (the scale list's current entry, or its custom
// ratio when the current index is -1).
double GetCurrentDrawingScale();

// The device resolution in pixels per metre; kept between jobs.
void SetWorldResolution(double hres, double vres);
void GetWorldResolution(double* hres, double* vres);
// Draws the world point (-a / ratio, b / ratio) at the centre of rect (device pixels).
void SetWorldMapping(double a, double b, double ratio, const platform::Rect& rect);
bool WorldMappingSet(); // false until a mapping that can be drawn with is made
// No resolution, mapping, pen or clip: the state before the first job.
void ResetWorldDrawing();

void WorldMoveTo(double x, double y);
// The visible part of the segment from the world pen to (x, y); the pen moves to (x, y) even
// when nothing of it is visible.
void WorldLineTo(double x, double y);
// The 3-D point through the current viewing transform's view plane (u, v): (u, v) when its
// y-direction flag is set, (u, -v) when clear. Needs a current transform.
void WorldMoveTo3D(double x, double y, double z);
void WorldLineTo3D(double x, double y, double z);
// The text at the device point of (x, y) in the port's font; the world pen stays. The text's
// cell is kept whole: a cell crossing an edge of the mapping's rectangle is moved inside it
// when its middle lies inside, and not drawn (a neighbouring page draws it) when it lies out.
void WorldDrawText(double x, double y, const std::string& text);

// A rectangle of the world, metres, y up; empty while left > right.
struct TWorldBox {
    double left = 1.0;
    double bottom = 1.0;
    double right = -1.0;
    double top = -1.0;

    bool Empty() const { return left > right || bottom > top; }
    void Add(double x, double y);
    void Add(const TWorldBox& box);
};
// A line of the world from (x1, y1) to (x2, y2), metres.
struct TWorldSegment {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};
// What a drawing puts in the world: the extents of its lines and texts, each line and each
// text's cell.
struct TWorldMeasure {
    TWorldBox extents;
    std::vector<TWorldBox> texts;
    std::vector<TWorldSegment> lines;
};
// From Begin to End the moves, lines and texts draw nothing and are measured instead (texts
// in the port's font at the mapping's resolution). End gives what was measured.
void BeginWorldMeasure();
TWorldMeasure EndWorldMeasure();

// Rounded half away from zero.
std::int32_t WorldToDeviceX(double x);
std::int32_t WorldToDeviceY(double y);

// Cuts the segment to the clip window (left, right, bottom, top edges in turn), keeping its
// direction. False when nothing of it is visible; a segment on an edge is visible, one that
// only touches the window with an end point is not.
bool ClipWorldSegment(double* x1, double* y1, double* x2, double* y2);

// The world pen: the unclipped end of the last move or line.
void GetWorldPen(double* x, double* y);

// Set only while a design print job draws to scale.
int WorldDrawingActive();
void SetWorldDrawingActive(int active);
