// The first stages of a surface's trimming build, all in its parameter square: the owner's
// intersection curves brought up to date, the trim curves (four edges, then the runs of the
// intersection curves), their crossings, and the pieces of trim curve between successive
// crossings with dangling pieces pruned. Trim curves, crossings and pieces are 1-based.
#pragma once

#include <cstdint>

#include "geometry/surface_trim.h"

// Limit bits the stages answer (0: nothing was dropped).
namespace trim_status {
inline constexpr int listFull = 1;           // a list stopped at its 1000 elements
inline constexpr int crossingsDropped = 2;   // crossings beyond the 500 the curve crossings link
inline constexpr int pathLimit = 4;          // a traced path reached its 40 pieces
inline constexpr int noOuterLoop = 8;        // a group without an outer loop was skipped
inline constexpr int noFurtherFace = 16;     // a group's remaining pieces gave no face
inline constexpr int loopListFull = 32;      // the loop list refused a loop
inline constexpr int intersectionLimit = 64; // an intersection hit its own limits
} // namespace trim_status

// Results of BuildTrimCurves.
inline constexpr int kTrimNoOwner = 2;  // no surface has the owner's id
inline constexpr int kTrimNoMemory = 3; // the list could not be sized

// Recomputes the owner's intersections with every other surface that is dirty (all of them
// when the owner is dirty or intersections are not displayed), then clears the owner's flag.
// trim_status::intersectionLimit when an intersection answered a limit bit, else 0.
int IntersectWithAllSurfaces(TSurfaceTrim& trim);

// The trim curves of surface `ownerId`: its four edges (ids -1..-4) and every intersection curve
// that enters the interior square [0.0001, 0.9999]^2, cut into runs at its pen-up points (id the
// partner's number); view stamps -1. 0, kTrimNoOwner or kTrimNoMemory (the list then empty);
// *limits (may be null) receives trim_status::listFull when curves were dropped at the limit.
int BuildTrimCurves(TTrimList<TTrimCurve>& curves, std::int16_t ownerId, int* limits = nullptr);

// Every crossing of two trim curves (loose ends within 0.02 of the border are extended to it
// first, which moves those ends), merged, sorted along each curve and the curves labelled by
// connected group (the weight of a curve's first point). Limit bits.
int FindCrossings(TSurfaceTrim& trim);
// Merging, sorting and group labels of the crossings found (part of FindCrossings).
void FinishCrossings(TSurfaceTrim& trim);

// Where segment P1-P2 meets segment Q1-Q2 in (u, v): 1 with t1 along P, t2 along Q (each within
// [-1e-6, 1 + 1e-6]) and the point; 0 for parallel segments (|D| <= 1e-12) or, with boxTest,
// when the segments' boxes widened by 0.0001 do not overlap.
int SegmentCrossing(const TParamPair& p1, const TParamPair& p2, const TParamPair& q1,
                    const TParamPair& q2, bool boxTest, double* t1, double* t2, double* u,
                    double* v);

// The number of the n-th curve crossing along `curve` (sorted order); 0 when it has fewer.
int CrossingOfCurve(const TSurfaceTrim& trim, int curve, int n);
int CrossingCount(const TSurfaceTrim& trim, int curve);
int HighestCrossedCurve(const TSurfaceTrim& trim); // 0 without curve crossings

// The pieces between successive crossings of every trim curve, dangling ones pruned, each with
// its own geometry and its angles. Limit bits.
int BuildPieces(TSurfaceTrim& trim);

int HighestPiecePoint(const TTrimList<TTrimPiece>& pieces);
int GroupCount(const TTrimList<TTrimPiece>& pieces); // largest group among live pieces
// The first live piece numbered from `from` on in the group; 0 when none.
int NextPieceOfGroup(const TTrimList<TTrimPiece>& pieces, int group, int from);
