/*
 * Turns the surfaces that meet a transverse plane into one section curve. CutHullSection collects
 * the surface cuts in the shared piece list, mirrored where the surface is symmetrical, thins and
 * splits the pieces, then has them joined and, if asked, clipped. The piece list, the tolerance
 * and the cut status belong to one shared engine, so cuts cannot be nested. Lost geometry clears
 * the status, which is handed out last. CentrePlaneCutAt makes the same choice of surfaces but
 * leaves the list alone. Cuts of internal structure use the ids and key given to SetCutSurfaceIds
 * beforehand.
 */
#include "sections/hull_section_cut.h"

#include <algorithm>
#include <cmath>

#include "geometry/curve_ops.h"
#include "geometry/plane_cut.h" // cut_status
#include "geometry/surface.h"
#include "geometry/surface_cut.h"
#include "geometry/surface_list.h"
#include "sections/piece_joining.h"
#include "sections/section_clipping.h"
#include "sections/section_pieces.h"
#include "sections/water_surface.h"

namespace {

constexpr int kHullShell = 0; // surface use
constexpr int kInternalStructure = 1;

struct TCutSurfaces {
    std::array<std::int32_t, 16> ids{};
    std::int32_t ownerKey = 0;
};

TCutSurfaces& CutSurfaces() {
    static TCutSurfaces registered;
    return registered;
}

bool Hidden(const TCurvePoint& p) {
    return HasCurvePointFlag(p, section_flag::hidden);
}

// The flags of a point describe the segment that arrives at it from the point before, so a gap at
// point 3 means that 2 to 3 is not drawn. Point 1 has no such segment.
bool IsGap(const TCurvePoint& p) {
    return Hidden(p) || !HasCurvePointFlag(p, section_flag::segment);
}

bool Registered(std::int16_t id) {
    for (std::int32_t entry : CutSurfaces().ids) {
        if (entry == id) {
            return true;
        }
    }
    return false;
}

// A direction of 1 matches both sides, 2 only the inside and 0 only the outside. Kind 4 takes the
// surface even at thickness 0.
bool PlatingSideMatches(const TSurface& s, const TSectionCutSettings& settings) {
    if (settings.kind == 4) {
        return true;
    }
    if (s.thickness == 0.0) {
        return false;
    }
    return settings.inside != 0 ? (s.direction == 1 || s.direction == 2)
                                : (s.direction == 1 || s.direction == 0);
}

void DeleteAllPieces() {
    while (SectionPieceCount() > 0) {
        DeleteSectionPiece(SectionPieceCount());
    }
}

// The points first..last of curve as a new piece with the given tag; its number or 0.
int NewPieceFromRange(const TCurve& curve, int first, int last, int tag) {
    TCurve part;
    SetupCurve(part, last - first + 1, 0, 0, 0);
    // A count short of the request means the curve could not grow; the section then counts as
    // incomplete.
    if (part.count != last - first + 1) {
        SectionEngine().cutStatus = 0;
        return 0;
    }
    for (int i = first; i <= last; ++i) {
        CurvePointAt(part, i - first + 1) = CurvePointAt(curve, i);
    }
    return NewSectionPiece(part, tag);
}

void MarkFirstPointVisible(TCurve& c) {
    SetCurvePointFlag(CurvePointAt(c, 1), section_flag::segment, true);
    SetCurvePointFlag(CurvePointAt(c, 1), section_flag::hidden, false);
}

// Whether the cut takes surface s, and then whether its plating is asked for.
bool QualifiesForCut(const TSurface* s, const TSectionCutSettings& settings, bool* plated) {
    if (s == nullptr || s->visible == 0) {
        return false;
    }
    // Tank cuts need the owner key to match the registered one, so ids registered for another key
    // are not used.
    const bool tankCut = settings.hullMode == 0 && settings.ownerKey == CutSurfaces().ownerKey &&
                         Registered(s->id) && s->use == kInternalStructure;
    const bool hullCut = settings.hullMode == 1 && s->use == kHullShell;
    *plated = hullCut && (settings.kind == 1 || settings.kind == 3 || settings.kind == 4) &&
              PlatingSideMatches(*s, settings);
    return tankCut || hullCut;
}

// Surface i cut at x into work (emptied first) as the section cut does; its cut_status bits.
int CutQualifyingSurface(int i, double x, const TSectionCutSettings& settings, bool plated,
                         TCurve& work) {
    ClearCurve(work);
    return CutSurfaceForHullSection(i, x, work, plated ? settings.kind : 0,
                                    plated ? settings.value : 0.0);
}

// Distance in the section plane from p to the segment a -> b.
double DistanceToSegment(const TCurvePoint& p, const TCurvePoint& a, const TCurvePoint& b) {
    const double ay = a.y, az = a.z;
    const double dy = double(b.y) - ay, dz = double(b.z) - az;
    const double py = double(p.y) - ay, pz = double(p.z) - az;
    const double length2 = dy * dy + dz * dz;
    // Clamping t keeps the nearest point on the segment. A segment of no length gets t 0, which
    // leaves the distance to a; LiesAlong relies on this for a curve of one point.
    const double t = length2 > 0.0 ? std::clamp((py * dy + pz * dz) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(py - t * dy, pz - t * dz);
}

// Whether every point of a lies on b's polyline within tolerance.
bool LiesAlong(const TCurve& a, const TCurve& b, double tolerance) {
    for (int i = 1; i <= a.count; ++i) {
        bool near = b.count == 1 && DistanceToSegment(CurvePointAt(a, i), CurvePointAt(b, 1),
                                                      CurvePointAt(b, 1)) <= tolerance;
        for (int k = 2; k <= b.count && !near; ++k) {
            near = DistanceToSegment(CurvePointAt(a, i), CurvePointAt(b, k - 1),
                                     CurvePointAt(b, k)) <= tolerance;
        }
        if (!near) {
            return false;
        }
    }
    return true;
}

bool EndsMeet(const TCurvePoint& p, const TCurvePoint& q, double tolerance) {
    return std::hypot(double(p.y) - q.y, double(p.z) - q.z) <= tolerance;
}

// Whether pieces a and b are one curve: the same ends (in either direction) and each lying
// along the other. Two surfaces bonded along an edge in the plane both give that edge.
bool SameCurve(const TCurve& a, const TCurve& b, double tolerance) {
    if (a.count < 2 || b.count < 2) {
        return false;
    }
    const TCurvePoint& a1 = CurvePointAt(a, 1);
    const TCurvePoint& an = CurvePointAt(a, a.count);
    const TCurvePoint& b1 = CurvePointAt(b, 1);
    const TCurvePoint& bn = CurvePointAt(b, b.count);
    const bool ends = (EndsMeet(a1, b1, tolerance) && EndsMeet(an, bn, tolerance)) ||
                      (EndsMeet(a1, bn, tolerance) && EndsMeet(an, b1, tolerance));
    // LiesAlong tests the points of its first curve only, hence both directions: the chord (0,0)
    // to (10,0) lies along a curve from (0,0) over (5,3) to (10,0), but the point (5,3) is 3 away
    // from the chord.
    return ends && LiesAlong(a, b, tolerance) && LiesAlong(b, a, tolerance);
}

// Keeps one of every set of pieces that are the same curve: the edge that two bonded surfaces
// both give, or a line on the centre plane and its own mirror (kept twice, the joining would
// fold the two into a loop and lose them).
void RemoveCoincidentPieces(double tolerance) {
    // Counts down and deletes the higher number of a pair, so the first piece of a set stays and
    // the pieces still to be tested keep their numbers.
    for (int k = SectionPieceCount(); k >= 2; --k) {
        for (int m = 1; m < k; ++m) {
            if (SameCurve(SectionPiece(m), SectionPiece(k), tolerance)) {
                DeleteSectionPiece(k);
                break;
            }
        }
    }
}

} // namespace

void RemoveShortCutPieces() {
    for (int k = SectionPieceCount(); k >= 1; --k) {
        TCurve& piece = SectionPiece(k);
        RemoveDuplicateCurvePoints(piece);
        // Repeated points are gone by now, so a closed piece of 3 points only runs out and back
        // and encloses nothing.
        if (piece.count < 2 || (piece.count <= 3 && IsCurveClosed(piece))) {
            DeleteSectionPiece(k);
        }
    }
}

void SplitPieceAtGaps(int k) {
    if (k < 1 || k > SectionPieceCount()) {
        return;
    }
    {
        const TCurve& c = SectionPiece(k);
        // Point 1 is left out, as no segment leads to it. A piece of fewer than 2 points skips the
        // loop and is deleted too.
        bool allHidden = true;
        for (int i = 2; i <= c.count && allHidden; ++i) {
            allHidden = Hidden(CurvePointAt(c, i));
        }
        if (allHidden) {
            DeleteSectionPiece(k);
            return;
        }
    }
    for (int j = 2; j <= SectionPiece(k).count; ++j) {
        if (!IsGap(CurvePointAt(SectionPiece(k), j))) {
            continue;
        }
        if (SectionPieceCount() >= kMaxSectionPieces) {
            SectionEngine().cutStatus = 0; // the gap stays: the section is not complete
            break;
        }
        TCurve& c = SectionPiece(k);
        const int n = c.count;
        // Points j to m are the run of gaps. With 6 points and gaps at 3 and 4, j is 3 and m
        // becomes 4: points 4 to 6 form a new piece and points 1 and 2 stay in piece k. When the
        // run reaches the end, m equals n and there is no second part.
        int m = j;
        while (m < n && IsGap(CurvePointAt(c, m + 1))) {
            ++m;
        }
        if (m < n) {
            const int added = NewPieceFromRange(c, m, n, c.surfaceId);
            if (added != 0) {
                // Point m still carries its gap flags from the old curve, but as the first point
                // of a piece it must be drawn. The call below then splits the gaps further along,
                // so the loop can end after one split.
                MarkFirstPointVisible(SectionPiece(added));
                SplitPieceAtGaps(added);
            }
        }
        TCurve& shortened = SectionPiece(k);
        // A single point left before the gap is no line, so the piece is emptied; CutHullSection
        // removes it with RemoveEmptyPieces.
        if (ResizeCurve(shortened, j - 1 < 2 ? 0 : j - 1) == 0) {
            SectionEngine().cutStatus = 0;
        }
        break;
    }
    TCurve& c = SectionPiece(k);
    if (c.count > 1) {
        MarkFirstPointVisible(c);
    }
}

void CutHullSection(TCurve& section, double x, const TSectionCutSettings& settings,
                    std::int32_t* status, int* cutPoints) {
    TSectionEngine& e = SectionEngine();
    ClearCurve(section);
    DeleteAllPieces();
    e.joinMode = 1;
    e.tolerance = SectionDesignSize() / 5000.0;
    e.cutStatus = 1;
    const int surfaces = SurfaceCount();
    const int half = surfaces / 2;
    TCurve work;
    for (int i = 1; i <= surfaces; ++i) {
        const TSurface* s = GetSurface(i);
        bool plated = false;
        if (!QualifiesForCut(s, settings, &plated)) {
            continue;
        }
        const int cut = CutQualifyingSurface(i, x, settings, plated, work);
        if ((cut & cut_status::piecesDropped) != 0) {
            e.cutStatus = 0;
        }
        if (work.count > 1) {
            int tag = work.surfaceId;
            if (s->symmetrical == 0 && i > half) {
                tag = i - half <= SectionPieceCount() ? SectionPiece(i - half).surfaceId : 0;
            }
            NewSectionPiece(work, tag); // at 100 pieces: none made, status 0
            if (s->symmetrical != 0) {
                const int mirror = NewSectionPiece(work, work.surfaceId);
                if (mirror != 0) {
                    TCurve& m = SectionPiece(mirror);
                    for (int p = 1; p <= m.count; ++p) {
                        CurvePointAt(m, p).y = -CurvePointAt(m, p).y;
                    }
                }
            }
        }
    }
    ClearCurve(work);
    RemoveCoincidentPieces(e.tolerance);
    RemoveShortCutPieces();
    // Counting down, pieces added at the end by a split are not visited again; the recursion has
    // already split them.
    for (int k = SectionPieceCount(); k >= 1; --k) {
        SplitPieceAtGaps(k);
    }
    RemoveEmptyPieces();
    // Counted before the joining and with mirrored pieces included, so that AddHullSection can
    // tell a plane that misses the hull (0) from a section that came out without area.
    int points = 0;
    for (int k = 1; k <= SectionPieceCount(); ++k) {
        points += SectionPiece(k).count;
    }
    if (cutPoints != nullptr) {
        *cutPoints = points;
    }
    ClearCurve(section);
    if (points >= 1) {
        JoinSectionPieces(section, settings.kind == 1 ? 1 : 0, settings.inside, settings.closed);
        // Clipping follows the joining because the water height is taken from the joined section.
        // The crossing results are not passed on.
        if (settings.clipAtWater != 0) {
            TCurvePoint inner{}, outer{};
            std::int32_t crossed = 0;
            ClipSectionBelowWaterline(static_cast<float>(WaterHeightAtSection(section)), section,
                                      &inner, &outer, &crossed);
        }
        if (section.count > 1) {
            SetCurvePointFlag(CurvePointAt(section, 1), section_flag::segment, true);
        }
    }
    DeleteAllPieces();
    for (int i = 1; i <= surfaces; ++i) {
        if (TSurface* s = GetSurface(i)) {
            s->sectionsDirty = 1;
        }
    }
    *status = e.cutStatus;
}

bool CentrePlaneCutAt(double x, const TSectionCutSettings& settings, TCurvePoint* top,
                      TCurvePoint* bottom) {
    const double tolerance = SectionDesignSize() / 5000.0;
    int found = 0;
    TCurve work;
    for (int i = 1; i <= SurfaceCount(); ++i) {
        bool plated = false;
        if (!QualifiesForCut(GetSurface(i), settings, &plated)) {
            continue;
        }
        if ((CutQualifyingSurface(i, x, settings, plated, work) & cut_status::piecesDropped) != 0) {
            return false;
        }
        for (int k = 1; k <= work.count; ++k) {
            TCurvePoint p = CurvePointAt(work, k);
            // Written as a negation so that a NaN also ends the search with false.
            if (!(std::fabs(p.y) <= tolerance)) {
                return false; // the hull has breadth here
            }
            p.y = 0.0f;
            // The first point sets both outputs, so they need no start value; they may be written
            // even when the result is false. Cut heights z -2, 1 and 5 give top -2 and bottom 5.
            if (found == 0 || p.z < top->z) {
                *top = p;
            }
            if (found == 0 || p.z > bottom->z) {
                *bottom = p;
            }
            ++found;
        }
    }
    return found >= 2 && top->z < bottom->z;
}

void SetCutSurfaceIds(const std::array<std::int32_t, 16>& ids, std::int32_t ownerKey) {
    CutSurfaces().ids = ids;
    CutSurfaces().ownerKey = ownerKey;
}

double SectionAreaAt(double x, int clipAtWater) {
    TSectionCutSettings settings;
    settings.clipAtWater = clipAtWater;
    TCurve section;
    std::int32_t status = 0;
    CutHullSection(section, x, settings, &status);
    const double area = SignedSectionArea(section);
    ClearCurve(section);
    return area;
}

// Not read by CutHullSection, which takes plating from its settings; the hull sections have their
// own switch, includePlating.
std::int32_t& IncludePlatingThickness() {
    static std::int32_t on = 0;
    return on;
}

std::int32_t& DeleteRedundantSections() {
    static std::int32_t on = 0;
    return on;
}

void InitSectionEngine() {
    SetUpSectionPieceList();
    ResetWaterSurface();
}
