// Trimmed outlines handed on as curves: the outline chains of the hidden, trimmed-away parts
// of a surface, for the export of design surfaces, and the visible boundary pieces as plain
// curves, for the stability drawing. Chains are numbered 1..OutlineChainCount().
#pragma once

#include "geometry/curve_array.h"

struct TCurve;
struct TSurfaceTrim;

// Begins the protocol: every loop's visible flag is inverted (and stays so until
// EndOutlineChains), and the pieces that bound exactly one hidden face get chain labels 1, 2,
// ... by connection; the chain holding the first such piece of the first such loop is 1.
void LabelOutlineChains(TSurfaceTrim& trim);
// The highest chain label; 0 when no face is hidden.
int OutlineChainCount(const TSurfaceTrim& trim);
// The curve (emptied first) becomes chain c with parameter pairs: its pieces walked from the
// first piece labelled c, each joined at the point the last one ended (both joint points are
// kept), at most 120 pieces, stopping where the chain closes or breaks off. Empty for a c
// that labels no piece.
void GetOutlineChain(const TSurfaceTrim& trim, TCurve& curve, int chain);
// Ends the protocol: the visible flags back as they were, the labels emptied.
void EndOutlineChains(TSurfaceTrim& trim);

// With trimming on: for every piece between a drawn and a hidden face with more than one
// point, one curve more at the end of curves (*count raised, the array grown to it) holding
// the piece's points and parameter pairs.
void AppendVisibleEdgeCurves(TSurfaceTrim& trim, CurveArray& curves, int* count);
