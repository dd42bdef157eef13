// The small marks the design views draw over the design in view pixels: the frame of
// reference's perpendiculars, midships and baseline, the midships symbol, the zero-point and
// rotation-point marks and the inverted square of a picked control point. mode is the pen
// mode of SetElementPen (0 draws, 1 erases, 2 inverts); label 1 names the mark.
#pragma once

#include "design/view_mapping.h"   // TViewScale
#include "foundation/rectangles.h" // IntRect, IntPoint

struct TCPRefList;

// The profile's (kind 3) frame-of-reference marks of the current frame; nothing for another
// kind or without a design.
void DrawFrameOfReferenceMarks(const IntRect& rect, int kind);
// The midships symbol standing on the pixel (x, y), sized for a text of size points.
void DrawMidshipsSymbol(int x, int y, int size);
// The pixels the midships symbol standing on (x, y) may ink, pen width taken in.
IntRect MidshipsSymbolBox(int x, int y, int size);

// Neither is drawn while ShowReferencePoints is 0, the port prints, the world drawing or an
// export is active.
void DrawDesignZeroPoint(const IntRect& rect, int kind, int mode, const TViewScale& scale,
                         int label);
// Also records RotationPointPixel while the perspective (1) is the current view kind.
void DrawRotationPoint(const IntRect& rect, int kind, int mode, const TViewScale& scale,
                       int label);
// The pixel at which the perspective view last drew the rotation point; (0, 0) cleared.
IntPoint& RotationPointPixel();

// Inverts the square of half-size "CP Size" + 1 about the cached pixel of entry n (1-based)
// of list, on the window of the current view kind (1..4): a second call restores it. Nothing
// when the point is not shown, its surface hidden, or an earlier entry with a shown point
// already inverted the same pixel. flag is not read.
void HighlightPickedPoint(const TCPRefList& list, int n, int flag);
// The same square on the current port.
void InvertPickedPointSquare(const TCPRefList& list, int n);
