// A 3-D view's drawing besides its model: the preparation, the decorations drawn over the model
// (axis indicator, dot grid, depth lines with their centre marks), the cross-hair, the cube
// drawn without an owner, force and moment arrows, and showing, hiding and interaction.
//
// The grid, the depth lines and the cross-hair are inverting drawings: drawn twice they leave
// the screen as it was. Everything draws on the current port, whose pen and colours are kept.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/vectors.h"
#include "platform/draw_types.h"

struct TView3D;

// True while printing or drawing for export, or without a current port: screen-only
// decorations are then left out.
bool View3DDrawingSuppressed();

void PrepareView3DDraw(TView3D* view);
void DrawView3DDecorations(TView3D* view);
void DrawView3DAxes(TView3D* view);
// Nothing in orientation 7, nor in a view rectangle narrower or lower than 32 pixels.
void DrawView3DGrid(TView3D* view);
// The four depth lines and the centre marks of the current view in the rectangle.
void DrawDepthLines(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
void DrawDepthLine(const platform::Rect& rect, std::int32_t line, TView3D* view); // line 1..4
void MoveDepthLine(const platform::Rect& rect, std::int32_t line, std::int32_t position,
                   TView3D* view);
// k 1: the vertical centre marks, 2 the horizontal ones.
void MoveDepthCentreMark(const platform::Rect& rect, std::int32_t k, std::int32_t position,
                         TView3D* view);
void DrawCrossHair(std::int32_t h, std::int32_t v, TView3D* view);
void DrawView3DCube(); // corners at +-5, on the current view

// Arrow lengths: minimum in the low 16 bits, maximum in the high 16 bits, in points.
constexpr std::uint32_t ArrowLengths(std::uint16_t minimum, std::uint16_t maximum) {
    return static_cast<std::uint32_t>(maximum) << 16 | minimum;
}
// The pixel ends of the arrow of vector from point, its length held within the lengths.
void ArrowEndpoints3D(const Point3D& point, Point3D vector, std::uint32_t lengths, bool reverse,
                      platform::Point* start, platform::Point* end);
// How a force or moment arrow is drawn: its head, the lengths it is held within, the pen, the
// label (when withLabel), pointing to the point, a moment's sense reversed.
struct TView3DArrow {
    std::uint32_t head = 0;
    std::uint32_t lengths = 0;
    std::uint32_t pen = 0;
    std::string label;
    bool withLabel = false;
    bool toPoint = false;
    bool reverse = false;
};
void DrawView3DForce(const Point3D& point, const Point3D& vector, const TView3DArrow& arrow);
void DrawView3DMoment(const Point3D& point, const Point3D& vector, const TView3DArrow& arrow);

void ShowView3D(TView3D* view);
void HideView3D(TView3D* view);
void BeginView3DInteraction(TView3D* view);
void EndView3DInteraction(TView3D* view);
void SetView3DShowAxes(bool show, TView3D* view);
