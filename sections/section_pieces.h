// The section engine's shared state: the list of curve pieces of the cut in progress, the
// section tolerance, cut status and join mode, the point flags every step reads, and the
// elementary operations on pieces (delete, join the closest open ends, append) and on sections
// (signed area, orientation, start at the top point).
//
// Geometry lies in the section plane: y across the ship, z vertical and growing downward; x is
// carried along. Pieces are numbered 1..SectionPieceCount(); a piece's tag is its surfaceId.
#pragma once

#include <cstdint>

#include "geometry/curve.h"
#include "geometry/curve_array.h"
#include "geometry/curve_point.h" // curve_flag

// Point flag elements the engine reads and writes (see geometry/curve_point.h for the others).
namespace section_flag {
inline constexpr int segment = curve_flag::segment; // the segment from the previous point is drawn
inline constexpr int hidden = curve_flag::trimmed;  // the segment ending here is trimmed away
inline constexpr int immersed = 11;                 // the point lies below the water surface
} // namespace section_flag

inline constexpr int kMaxSectionPieces = 100;

// Pairing of the ends of pieces i and j: which ends meet.
namespace piece_pairing {
inline constexpr int lastFirst = 0;  // last point of i, first of j
inline constexpr int firstLast = 1;  // first of i, last of j
inline constexpr int firstFirst = 2; // first points of both
inline constexpr int lastLast = 3;   // last points of both
} // namespace piece_pairing

struct TSectionEngine {
    CurveArray pieces;           // SectionPieceList: 100 slots once set up
    std::int32_t pieceCount = 0; // pieces in use, 0..100
    double tolerance = 0.0;      // SectionTolerance: design size / 5000, set by every cut
    std::int32_t cutStatus = 1;  // 1 complete; 0 when a step lost geometry
    std::int32_t joinMode = 1;   // 1 hull cuts (union), 2 intersection, 0 by piece order
};

// The one engine state (user-interface thread only; the engine is not re-entrant).
TSectionEngine& SectionEngine();

// Sizes the piece list to 100 empty pieces, no piece in use, cut status and join mode 1.
// 1; 0 when memory ran out (the list holds error 8).
int SetUpSectionPieceList();

// The design size every engine tolerance is a fraction of.
double SectionDesignSize();

// Piece k (1..100, checked: the list is sized by SetUpSectionPieceList).
TCurve& SectionPiece(int k);
int SectionPieceCount();

// Makes a new last piece holding a copy of source's points with the given tag. The new piece
// number; 0 and cut status 0 when 100 pieces are in use or memory ran out.
int NewSectionPiece(const TCurve& source, int tag);
// Deletes piece k (empties it, moves the later pieces down). Outside 1..count nothing happens.
void DeleteSectionPiece(int k);
// Deletes every piece without points.
void RemoveEmptyPieces();
// Joins the globally closest pair of open ends within tolerance until none is left; in tag
// mode only pieces whose tags agree in absolute value. 1 when anything was joined.
int JoinNearbyEnds(double tolerance, int tagMode);
// The pairing of pieces i and j whose end distance is not above *best + 1e-6, the last of the
// modes 0..3 to qualify; *best and *mode take it. 1 when one qualified.
int FindClosestEnds(int i, int j, double* best, int* mode);
// Appends piece j to piece i, reversing as mode asks so that i's last point meets j's first,
// then deletes j. The first appended point is drawn when segment is set. i takes the larger
// absolute tag. When i cannot grow, cut status 0 (j is deleted all the same).
void AppendSectionPiece(int i, int j, int mode, int segment);

// Half the sum of y_i z_(i-1) - y_(i-1) z_i over i = 2..n, no closing term; 0 below 2 points.
double SignedSectionArea(const TCurve& curve);
// Reverses the curve when its signed area is negative.
void OrientCurvePositive(TCurve& curve);
// Makes the highest point (smallest z; among equal z the greatest y) the first point and closes
// the curve. The rewritten curve has tag 0. Nothing below 2 points.
void StartCurveAtTopPoint(TCurve& curve);
