// Outline chains of the hidden parts of a trimmed surface and its visible edge curves.
#include "render/trim_chains.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "geometry/curve.h"
#include "geometry/surface_trim.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_visibility.h" // MarkVisibleFaceCounts

namespace {

// Joins the boundary pieces of a trimmed surface's hidden parts into numbered chains and copies
// them out as curves. LabelOutlineChains comes first: it inverts the loops' visible flags,
// recounts the faces at each piece and stores a label per piece in chainLabels, which
// OutlineChainCount and GetOutlineChain then read. EndOutlineChains must close the sequence,
// because the flags stay inverted until then. AppendVisibleEdgeCurves is independent of the
// labels: it recounts with the flags as they stand and copies each boundary piece as a curve of
// its own.
constexpr int kMaxChainPieces = 120;
constexpr int kUnnumbered = -1;

void InvertVisibleFlags(TSurfaceTrim& trim) {
    for (int l = 1; l <= trim.loopTable.loops.count; ++l) {
        TTrimLoop& loop = trim.loopTable.loops.At(l);
        loop.visible = loop.visible != 0 ? 0 : 1;
    }
}

// Pieces are joined by point number, not by position, and either end may meet either end.
bool Touch(const TTrimPiece& a, const TTrimPiece& b) {
    return a.startPoint == b.startPoint || a.startPoint == b.endPoint ||
           a.endPoint == b.startPoint || a.endPoint == b.endPoint;
}

// Gives chain number `chain` to every unnumbered piece connected to one that carries it.
void SpreadChain(TSurfaceTrim& trim, int chain) {
    TTrimList<std::int32_t>& labels = trim.chainLabels;
    // Sweeps repeat until one adds nothing, because a sweep can pass a piece before its neighbour
    // is labelled. If piece 1 touches only 2, and 2 touches the labelled piece 3, the first sweep
    // labels 2, the second labels 1 and the third ends the loop.
    for (bool grown = true; grown;) {
        grown = false;
        for (int i = 1; i <= labels.count; ++i) {
            if (labels.At(i) != kUnnumbered) {
                continue;
            }
            for (int j = 1; j <= labels.count; ++j) {
                if (labels.At(j) == chain && Touch(trim.pieces.At(i), trim.pieces.At(j))) {
                    labels.At(i) = chain;
                    grown = true;
                    break;
                }
            }
        }
    }
}

int FirstLabelled(const TTrimList<std::int32_t>& labels, int value) {
    for (int i = 1; i <= labels.count; ++i) {
        if (labels.At(i) == value) {
            return i;
        }
    }
    return 0;
}

// The first piece of count 1 of the first loop, outer loops included, whose flag is set.
int FirstBoundingPiece(const TSurfaceTrim& trim) {
    const TLoopTable& table = trim.loopTable;
    for (int l = 1; l <= table.loops.count; ++l) {
        const TTrimLoop& loop = table.loops.At(l);
        if (loop.visible == 0) {
            continue;
        }
        for (int k = 0; k < loop.pieceCount; ++k) {
            const int piece = table.loopIndex.At(loop.firstPiece + k);
            if (piece >= 1 && piece <= trim.pieces.count && trim.pieces.At(piece).useCount == 1) {
                return piece;
            }
        }
    }
    return 0;
}

} // namespace

void LabelOutlineChains(TSurfaceTrim& trim) {
    TTrimList<std::int32_t>& labels = trim.chainLabels;
    labels.Clear();
    // Entry i belongs to piece i. If an append fails the list stays shorter than the pieces, which
    // is why later loops stop at labels.count.
    for (int i = 1; i <= trim.pieces.count; ++i) {
        std::int32_t* label = nullptr;
        if (labels.Append(&label) == 0) {
            break;
        }
        *label = 0;
    }
    // The flags are inverted before the counting so that the counts refer to the hidden loops.
    InvertVisibleFlags(trim);
    MarkVisibleFaceCounts(trim.loopTable, trim.pieces);
    for (int i = 1; i <= labels.count; ++i) {
        if (trim.pieces.At(i).useCount == 1) {
            // Pieces on the outline wait with -1 for a chain number; the others keep 0 and never
            // join a chain.
            labels.At(i) = kUnnumbered;
        }
    }
    int chain = 0;
    for (int first = FirstLabelled(labels, kUnnumbered); first != 0;
         first = FirstLabelled(labels, kUnnumbered)) {
        labels.At(first) = ++chain;
        SpreadChain(trim, chain);
    }
    const int piece = FirstBoundingPiece(trim);
    if (piece == 0 || piece > labels.count) {
        return;
    }
    const int c = labels.At(piece);
    // Swaps two numbers so that the chain holding the bounding piece becomes chain 1. With c = 3,
    // chains 1 and 3 trade labels and the numbering stays without gaps.
    if (c > 1) {
        for (int i = 1; i <= labels.count; ++i) {
            if (labels.At(i) == c) {
                labels.At(i) = 1;
            } else if (labels.At(i) == 1) {
                labels.At(i) = c;
            }
        }
    }
}

// Chains are numbered from 1 without gaps, so the highest label is also their count; it is 0 when
// there are no labels.
int OutlineChainCount(const TSurfaceTrim& trim) {
    int highest = 0;
    for (int i = 1; i <= trim.chainLabels.count; ++i) {
        highest = std::max<int>(highest, trim.chainLabels.At(i));
    }
    return highest;
}

void GetOutlineChain(const TSurfaceTrim& trim, TCurve& curve, int chain) {
    ClearCurve(curve);
    const TTrimList<std::int32_t>& labels = trim.chainLabels;
    // A chain of 0 must be refused, as that label marks pieces off the outline. An unknown number
    // leaves the curve empty.
    const int first = chain > 0 ? FirstLabelled(labels, chain) : 0;
    if (first == 0) {
        return;
    }
    SetupCurve(curve, 0, 0, 0, 1);
    // A working copy, indexed from 1 like the labels, lets the walk strike off used pieces while
    // the trim stays unchanged.
    std::vector<std::int32_t> work(static_cast<std::size_t>(labels.count) + 1, 0);
    for (int i = 1; i <= labels.count; ++i) {
        work[static_cast<std::size_t>(i)] = labels.At(i);
    }
    std::vector<std::pair<int, bool>> walk{{first, true}};
    const int start = trim.pieces.At(first).startPoint;
    int current = trim.pieces.At(first).endPoint;
    // Ends when the walk is back at its starting point, finds no further piece or holds
    // kMaxChainPieces pieces. An open chain is therefore returned as far as it was followed.
    while (current != start && static_cast<int>(walk.size()) < kMaxChainPieces) {
        // Without striking off the last piece, its own end would match current and the walk could
        // turn straight back.
        work[static_cast<std::size_t>(walk.back().first)] = 0;
        int next = 0;
        bool forward = true;
        for (int i = 1; i <= labels.count && next == 0; ++i) {
            if (work[static_cast<std::size_t>(i)] != chain) {
                continue;
            }
            const TTrimPiece& p = trim.pieces.At(i);
            if (p.startPoint == current) {
                next = i;
            } else if (p.endPoint == current) {
                next = i;
                forward = false;
            }
        }
        if (next == 0) {
            break;
        }
        const TTrimPiece& p = trim.pieces.At(next);
        current = forward ? p.endPoint : p.startPoint;
        walk.emplace_back(next, forward);
    }
    for (const auto& [number, forward] : walk) {
        const TTrimCurve& g = trim.pieces.At(number).geometry;
        const int base = curve.count;
        if (ResizeCurve(curve, base + g.count) == 0) {
            return;
        }
        for (int k = 1; k <= g.count; ++k) {
            // A piece walked backwards is read from its end: with 4 points, k = 1 takes point 4
            // and k = 4 takes point 1. Each piece is copied whole, so a joint contributes a point
            // from both sides.
            const int source = forward ? k : g.count + 1 - k;
            CurvePointAt(curve, base + k) = TrimCurvePointAt(g, source);
            if (g.withParams != 0) {
                CurveParamAt(curve, base + k) = g.params.At(source);
            }
        }
    }
}

void EndOutlineChains(TSurfaceTrim& trim) {
    // A second inversion restores the flags, so this must be called exactly once for each
    // LabelOutlineChains.
    InvertVisibleFlags(trim);
    trim.chainLabels.Clear();
}

void AppendVisibleEdgeCurves(TSurfaceTrim& trim, CurveArray& curves, int* count) {
    if (SurfaceTrimmingMode() != kTrimmingOn) {
        return;
    }
    // The counts are taken afresh because useCount may still hold those of the inverted flags from
    // LabelOutlineChains.
    MarkVisibleFaceCounts(trim.loopTable, trim.pieces);
    for (int i = 1; i <= trim.pieces.count; ++i) {
        const TTrimPiece& piece = trim.pieces.At(i);
        const TTrimCurve& g = piece.geometry;
        if (piece.useCount != 1 || g.count <= 1) {
            continue;
        }
        // New curves go after the *count already in use, and the array grows only when it is too
        // short. If it cannot grow, the curves added so far remain.
        if (curves.Count() < *count + 1 && curves.SetSize(*count + 1) == 0) {
            return;
        }
        ++*count;
        TCurve& curve = curves.At(*count);
        SetupCurve(curve, g.count, 1, 0, 1);
        if (curve.count != g.count) {
            continue;
        }
        for (int k = 1; k <= g.count; ++k) {
            CurvePointAt(curve, k) = TrimCurvePointAt(g, k);
            if (g.withParams != 0) {
                CurveParamAt(curve, k) = g.params.At(k);
            }
        }
    }
}
