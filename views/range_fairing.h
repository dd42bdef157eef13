// Fairing of the picked index ranges: every row and column of each surface's range of primary
// picks is replaced by the nearest points of a low-order B-spline fitted to it by least squares
// over chord-length parameters.
//
// Plane modes: 1 three-dimensional, 2 the body plan plane (y, z), 3 the profile plane (x, z),
// 4 the plan plane (x, y); a mode chooses the distance and the coordinates written back.
// Shape selector 0, 1 or 2 allows at most 3, 4 or 5 control points.
#pragma once

#include "foundation/dyn_array.h"   // RealArray
#include "foundation/vectors.h"     // Point3D
#include "views/point_operations.h" // TPointRun

namespace geometry {
struct TMatrix;
}

// The parameters of the run being fitted, 1-based; process-wide.
RealArray& FitParameters();

// Fairs each surface's primary pick range as one undoable change (string list 5085, item 17).
void FairPickedRanges(int selector);
// Fairs the rows, then the columns, of the range when it covers at least four rows or at
// least four columns, moving each point with its group.
void FairSurfaceRange(int selector, int firstRow, int firstColumn, int lastRow, int lastColumn,
                      int surface);
// Moves the inner points of the run onto the fitted curve (order at most orderCap) of its
// distinct points. Runs of fewer than four distinct points and failed fits (a beep) are left
// unchanged.
void FairPolyline(TPointRun& points, int orderCap, int planeMode, int selector);
// FitParameters: one entry per point, 0 for the first and the running chord length over the
// total for the others. False, with nothing written, for fewer than three points or a run of
// no length in the plane of the mode.
bool ChordParameters(const TPointRun& points, int planeMode);
// The least-squares control points 0..lastControl of the given order for the points at
// FitParameters, with the end control points pinned to the end points. False (controls
// untouched) when a matrix step fails: no memory, or a singular system.
bool FitSplineLeastSquares(const TPointRun& points, TPointRun* controls, int order,
                           int lastControl);
// The curve of control points 0..controls.size() - 1 at the parameter t in [0, 1].
Point3D EvaluateFittedCurve(const TPointRun& controls, int order, double t);
// Empties the matrix and frees its storage.
void DestroyFitMatrix(geometry::TMatrix& matrix);
