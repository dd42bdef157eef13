// Joining the pieces of a section cut into one section polyline: nearby ends in stages of
// growing tolerance, the keel ends of the two halves, crossings, degenerate and enclosed
// pieces, closing and orientation, and the stringing of the pieces into one curve.
#pragma once

#include "geometry/curve.h"

// Joins the pieces of the piece list into section (emptied first). forceOffset and side go
// to the offset step; closed closes every piece, starts it at its top point and removes
// pieces that lie inside others. The finished section starts at its highest piece; every
// further piece follows after a jump and is followed by a jump back to the first point.
// Piece 1 is left empty.
void JoinSectionPieces(TCurve& section, int forceOffset, int side, int closed);

// Joins open pieces that end at their lowest point at nearly the same depth (within design
// size / 1000) and within yTolerance across, the closest pair first; the gap becomes a drawn
// segment.
void JoinBottomEnds(double yTolerance);
