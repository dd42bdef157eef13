// Curves drawn in a design view: a contour (TCurve) or a trimming curve (TTrimCurve) walked
// point by point through DrawToViewPoint, its gaps and trimmed-away segments skipped, split at
// the body-plan split in the half display, its pixels cached for picking in the current view,
// with the curvature porcupine of a curve that carries one; and the curve written as fitted
// NURBS pieces when an export asks for exact contours. The caller sets the pen.
#pragma once

#include "design/view_mapping.h" // TViewScale
#include "foundation/rectangles.h" // IntRect

struct TCurve;
struct TTrimCurve;
struct TSplineFit;

inline constexpr int kMaxCurvePieces = 10;
inline constexpr double kCurvePieceTolerance = 0.001; // design units

// pass is the mirror flag of DrawToViewPoint; forward 1 draws points 1..n, 0 n..1; split 1
// lets the body-plan split apply; firstLine 1 draws a line to the first point from the pen.
// Going backward, a step reads the flags of the segment it draws, held by its later point.
void DrawCurveInView(const IntRect& rect, int kind, const TViewScale& scale, int pass,
                     TCurve& curve, int forward, int split, int firstLine);
void DrawTrimCurveInView(const IntRect& rect, int kind, const TViewScale& scale, int pass,
                         TTrimCurve& curve, int forward, int split, int firstLine);

// 1 while an export mesh is open: its points are the curves drawn, and no curve opens a
// polyline group of its own.
int ExportMeshOpen();
void SetExportMeshOpen(int open);

// Sections, buttocks, waterlines and kind 11 split at corners and gaps into at most
// kMaxCurvePieces pieces, each fitted in fits[k] (at most maxControl controls). *count the
// pieces made. 1 when every piece fits within kCurvePieceTolerance; 0 otherwise or for any
// other kind. The caller frees the fits (FreeSplineFit) of the pieces made.
int FitCurvePieces(const TCurve& curve, TSplineFit* fits, int maxControl, int* count);
// The curve as NURBS pieces relative to the zero point (y negated in pass 0). Nothing for a
// curve that does not fit, and nothing for kind 11, which has no constant coordinate.
void ExportCurveAsNurbs(int pass, const TCurve& curve);
