// Operations that line up the picked control points (PickedPointList): snapping onto the first
// pick, moving a surface onto it, aligning on a line, projecting on a plane, straightening runs
// of points, mirroring a surface, and hiding the points outside the picked index ranges.
//
// The first pick is entry 1 of the list, the second pick SecondPickIndex. Moving a point moves
// its group: the point, its link group and its bonded partners. Every operation that moves
// points records one undoable change (string list 5085) and reports design change level 2.
#pragma once

#include <functional>
#include <vector>

#include "foundation/vectors.h" // Point3D

// A run of points along a row or column of a net, in order.
using TPointRun = std::vector<Point3D>;

// The index range of one surface's picks; empty (first above last) for a surface without any.
struct TPickedIndexRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = -1;
    int lastColumn = -1;
    int Rows() const { return lastRow - firstRow + 1; }
    int Columns() const { return lastColumn - firstColumn + 1; }
};

// One range per surface of the list (element s - 1 for surface s) from the picked entries that
// exist: the primary entries only, or every entry on an unlocked surface.
std::vector<TPickedIndexRange> PrimaryPickRanges();
std::vector<TPickedIndexRange> UnlockedPickRanges();

// Adds offset to the point and every member of its group, updating each member's mesh.
void MovePointGroup(const Point3D& offset, int surface, int row, int column);
// Begins a busy period and takes each surface's primary pick range; with picks, invalidates
// the current view and begins an undoable change (string list 5085, item undoItem).
std::vector<TPickedIndexRange> BeginPickedRangeChange(int undoItem);
// Reshapes the run of every row of the range across its columns, then of every column across
// its rows, moving each point with its group to its reshaped place.
void ReshapeRange(int surface, const TPickedIndexRange& range,
                  const std::function<void(TPointRun&)>& reshape);

// Every entry after the first takes a copy of the first pick's control point. Message 5018
// without picks, 5019 with one.
void SnapPicksToFirst();
// Translates the second pick's surface and its bonded surfaces by the first pick minus the
// second pick. Nothing (and no design change) without a second pick or with both picks on one
// surface.
void MoveSurfaceOntoPick();

// The point on the line through a and b at p's former distance from a or from b, whichever of
// the four candidates lies nearest p; p itself when a and b coincide.
Point3D NearestLinePosition(Point3D a, Point3D b, Point3D p);
// Puts the third and later primary picks on the line through the first two. Two line points
// closer than 0.001 beep and end it; points moved before stay moved.
void AlignPickedPointsOnLine();
// Puts the fourth and later primary picks on the plane through the first three; collinear
// first points project nothing.
void ProjectPickedPointsOnPlane();

// Mode 1: the points onto the chord from the first to the last, keeping the ratios of their
// segment lengths. Modes 2, 3, 4 in the plane (y, z), (x, z), (x, y): StraightenInPlane. A run
// whose length or chord is 0 stays as it is; other modes do nothing.
void StraightenPolyline(TPointRun& points, int mode);
// The inner points onto the chord in the plane of the mode, none beyond the last point; the
// coordinate normal to the plane is kept.
void StraightenInPlane(TPointRun& points, int mode);
// Straightens the run of the shared row or column between the two picks in the current view
// kind's mode. Message 5018 without a second pick, 5020 when the picks share neither.
void StraightenBetweenPicks();
// Straightens every row and column of each surface's primary pick range covering at least
// three rows or columns: in the EffectiveViewKind plane with inPlane, else in 3-D.
void StraightenPickedRanges(bool inPlane);
// The current view kind; in the perspective view 2, 3 or 4 by the drag axis x, y or z.
int EffectiveViewKind();

// Reflects the control net and the cached mesh about the plane coordinate a on axis 0..2.
// Records no undo step.
void MirrorSurface(int surface, int axis, double a);
// Hides every control point outside its surface's picked range, then clears the picks.
void HideOutsidePickedRange();
// Shows every control point again.
void ShowAllControlPoints();
