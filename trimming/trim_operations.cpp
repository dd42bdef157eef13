// Operations on trimming records and on the trimming of the whole design.
#include "trimming/trim_operations.h"

#include <cstdio>
#include <string>

#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/keys.h"
#include "trimming/trimming_services.h"

namespace {

// Calls f on the trimming record of every surface that has one.
template <class F> void ForEachSurfaceTrim(F f) {
    for (int i = 1; i <= SurfaceCount(); ++i) {
        TSurface* s = GetSurface(i);
        if (s != nullptr && s->trim) {
            // f gets the surface's own record by reference, so what it changes stays changed.
            f(*s->trim);
        }
    }
}

// Holds the one mode value of the program behind both accessors; the reference lets the setter
// assign to it.
int& TrimmingMode() {
    static int mode = kTrimmingOff;
    return mode;
}

// The result is cut at 159 characters, the buffer less its terminator, so text of open length has
// to be joined from several calls.
template <class... Args> std::string Format(const char* format, Args... args) {
    char line[160];
    std::snprintf(line, sizeof line, format, args...);
    return line;
}

} // namespace

int AssignPieces(TSurfaceTrim& trim, const TSurfaceTrim& source) {
    const int n = source.pieces.count;
    // A zero result counts as failure only when there are pieces to copy, so an empty source still
    // empties the list.
    if (trim.pieces.SetCount(n) == 0 && n > 0) {
        return 0;
    }
    for (int i = 1; i <= n; ++i) {
        const TTrimPiece& from = source.pieces.At(i);
        TTrimPiece& to = trim.pieces.At(i);
        // These are numbers into the crossing lists, which are not copied here. They mean the same
        // in trim only while its crossing lists match those of source.
        to.startCrossing = from.startCrossing;
        to.endCrossing = from.endCrossing;
        to.startPoint = from.startPoint;
        to.endPoint = from.endPoint;
        to.startAngle = from.startAngle;
        to.endAngle = from.endAngle;
        to.group = from.group;
        to.geometry = from.geometry;
        // Set afresh instead of copied, so the pieces start with the count that BuildPieces gives,
        // whatever source has left of its own.
        to.useCount = 2;
    }
    trim.pieces.count = n;
    return 1;
}

void MarkAllTrimmingDirty() {
    // The bit is added with OR, so requests already pending survive.
    ForEachSurfaceTrim([](TSurfaceTrim& trim) { trim.rebuild |= kTrimRebuildRequested; });
}

void ClearAllTrimRebuild() {
    ForEachSurfaceTrim([](TSurfaceTrim& trim) { trim.rebuild = 0; });
}

void TranslateTrimPieces(TSurfaceTrim& trim, double dx, double dy, double dz) {
    for (int i = 1; i <= trim.pieces.count; ++i) {
        TTrimCurve& geometry = trim.pieces.At(i).geometry;
        for (int k = 1; k <= geometry.count; ++k) {
            TCurvePoint& p = TrimCurvePointAt(geometry, k);
            // The sum is formed in double and rounded once to float. The (u, v) of the points stay
            // as they are, since a shift in space does not change parameters.
            p.x = static_cast<float>(p.x + dx);
            p.y = static_cast<float>(p.y + dy);
            p.z = static_cast<float>(p.z + dz);
        }
    }
    trim.rebuild &= ~kTrimRebuildShape;
}

void TranslateAllTrimming(double dx, double dy, double dz) {
    // The offsets are negated: a dx of 1 moves a point at x = 5 to x = 4.
    ForEachSurfaceTrim([&](TSurfaceTrim& trim) { TranslateTrimPieces(trim, -dx, -dy, -dz); });
}

int SurfaceTrimmingMode() {
    return TrimmingMode();
}

void SetSurfaceTrimmingMode(int mode) {
    TrimmingMode() = mode;
}

int TrimOwnerSurface(const TSurfaceTrim& trim) {
    const int index = FindSurfaceById(trim.owner);
    return index > 0 ? index : 0;
}

int HasTrimLoops(const TSurfaceTrim& trim) {
    return trim.loopTable.loops.count > 1 ? 1 : 0;
}

void MarkTrimmedContoursDirty(int surface) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return;
    }
    // The flags are reached through pointers so that one loop sets them all; a further kind of
    // contour clipped by trimming needs its flag in this list.
    for (std::int32_t* flag :
         {&s->sectionsDirty, &s->buttocksDirty, &s->waterlinesDirty, &s->diagonalsDirty,
          &s->inclinedDirty, &s->featureLinesDirty, &s->paramLinesDirty}) {
        *flag = 1;
    }
}

void DiscardTrimCurves(TSurfaceTrim& trim) {
    for (int i = 1; i <= trim.trimCurves.count; ++i) {
        // Only the contents go. The curves keep their places in the list, so curve numbers held by
        // the crossings still name the same entries.
        ClearTrimCurveKeepFlags(trim.trimCurves.At(i));
    }
    trim.gridDirty = 1;
    // An owner that is not found gives 0, for which nothing is marked.
    MarkTrimmedContoursDirty(TrimOwnerSurface(trim));
}

void DumpSurfaceTrim(const TSurfaceTrim& trim, int parts) {
    TTrimmingServices& services = TrimmingServices();
    if ((parts & trim_dump::crossings) != 0) {
        for (int p = 1; p <= trim.crossingPoints.count; ++p) {
            const TCrossingPoint& point = trim.crossingPoints.At(p);
            services.DebugTraceLine(Format("Crossing point %d: u %.6f v %.6f", p, point.u, point.v));
            // The whole crossing list is searched for each point, which groups the curve crossings
            // under the point they belong to.
            for (int c = 1; c <= trim.curveCrossings.count; ++c) {
                const TCurveCrossing& crossing = trim.curveCrossings.At(c);
                if (crossing.point == p) {
                    services.DebugTraceLine(Format("  curve crossing %d: curve %d position %.6f", c,
                                               crossing.curve, crossing.position));
                }
            }
        }
    }
    if ((parts & trim_dump::pieces) != 0) {
        for (int i = 1; i <= trim.pieces.count; ++i) {
            const TTrimPiece& piece = trim.pieces.At(i);
            services.DebugTraceLine(
                Format("Piece %d: points %d to %d, angles %.3f %.3f, use %d, group %d, %d points",
                       i, piece.startPoint, piece.endPoint, piece.startAngle, piece.endAngle,
                       piece.useCount, piece.group, piece.geometry.count));
        }
    }
    if ((parts & trim_dump::loops) != 0) {
        const TLoopTable& table = trim.loopTable;
        for (int i = 1; i <= table.loops.count; ++i) {
            const TTrimLoop& loop = table.loops.At(i);
            // The line grows by one Format call per piece, so a loop with many pieces is not cut
            // at the buffer size.
            std::string line = Format("Loop %d: group %d number %d visible %d pieces", i,
                                      loop.group, loop.numberInGroup, loop.visible);
            for (int k = 0; k < loop.pieceCount; ++k) {
                // firstPiece is the 1-based start of the loop's stretch in loopIndex: start 5 with
                // 3 pieces reads entries 5, 6 and 7.
                line += Format(" %d", table.loopIndex.At(loop.firstPiece + k));
            }
            services.DebugTraceLine(line);
        }
    }
}

void DumpSurfaceTrim(const TSurfaceTrim& trim) {
    // The bits combine, so Control with Alt gives 6, pieces and loops; with no key held nothing is
    // written.
    const int parts = (platform::IsKeyDown(platform::kKeyShift) ? trim_dump::crossings : 0) |
                      (platform::IsKeyDown(platform::kKeyControl) ? trim_dump::pieces : 0) |
                      (platform::IsKeyDown(platform::kKeyAlt) ? trim_dump::loops : 0);
    DumpSurfaceTrim(trim, parts);
}
