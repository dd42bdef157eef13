/*
 * Builds the cross-sections of tank items on demand. EnsureTankBuilt and EnsureTankSections widen
 * a request to the owner or the group, and BuildTankSections does the work for one item: it orders
 * the box, places the stations, cuts and clips a section at each, sums the volume and may thin the
 * sections out. The sections grow in a local builder record and reach the model only through
 * InstallTankSections, so a failed cut leaves the item unbuilt. The cuts also depend on shared
 * state set beforehand, the surface trimming mode and the ids given to SetCutSurfaceIds.
 */
#include "tanks/tank_sections.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "design/design_file.h" // DesignTrimmingInUse
#include "design/zero_point.h"  // DesignExtents, ExtendExtentsBySurface
#include "foundation/tolerance.h"
#include "geometry/curve_ops.h" // GetCurveYZRange
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "sections/hull_section_cut.h"
#include "sections/piece_crossings.h" // UniteSectionCurves
#include "sections/section_clipping.h"
#include "sections/section_pieces.h" // SignedSectionArea
#include "sections/section_properties.h" // TrapezoidStrip
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_overlap.h"
#include "trimming/trim_operations.h"

namespace {

// The middle of the station indices 0..11, so (j - 5.5) / 5.5 runs from -1 to 1. It must change
// together with kTankSections.
constexpr double kSpacingMid = 5.5;
constexpr int kRedundancyPasses = 3;
constexpr double kVolumeTolerance = 0.00001;
constexpr float kExtentStart = 99999999999999.0f;

// What the build keeps per station beside the builder record.
struct TStation {
    double area = 0.0;
    double yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
};
using TStations = std::array<TStation, kTankSections>;

// Section k of the builder (1..12).
TCurve& BuiltSection(TTank& builder, int k) {
    return builder.builtSections.At(k);
}

// Widens the corners by every surface one of the item's boundary slots names; false when no
// slot names a surface of the design.
bool BoundaryExtents(const TTank& tank, TCurvePoint* max, TCurvePoint* min) {
    // The corners start inside out, so max->x < min->x holds until a surface has widened them; the
    // return value tests just that.
    max->x = max->y = max->z = -kExtentStart;
    min->x = min->y = min->z = kExtentStart;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        const TSurface* surface = GetSurface(s);
        if (surface == nullptr) {
            continue;
        }
        for (std::int32_t id : tank.boundarySurfaces) {
            // An id of 0 marks an empty slot and must not match a surface.
            if (id != 0 && id == surface->id) {
                ExtendExtentsBySurface(*max, *min, s);
            }
        }
    }
    return !(max->x < min->x);
}

// Cuts S at x: the hull, or the join of the hull and the item's own boundary surfaces. false
// when a cut lost geometry (the section must not be stored).
bool CutStation(const TTank& tank, bool bounded, double x, TCurve* section) {
    const bool plating = IncludePlatingThickness() != 0;
    TSectionCutSettings hull;
    hull.hullMode = 1;
    hull.inside = 1;
    hull.kind = plating ? 1 : 0;
    std::int32_t status = 1;
    if (!bounded) {
        CutHullSection(*section, x, hull, &status);
        return status != 0;
    }
    TSectionCutSettings boundary = hull;
    boundary.hullMode = 0;
    // The same id that BuildTankSections hands to SetCutSurfaceIds, which therefore has to run
    // before the first cut.
    boundary.ownerKey = tank.id;
    boundary.kind = plating ? 2 : 0;
    TCurve b, h;
    CutHullSection(b, x, boundary, &status);
    if (status == 0) {
        return false;
    }
    CutHullSection(h, x, hull, &status);
    if (status == 0) {
        return false;
    }
    // A station that misses the hull or the boundary surfaces gives an empty section but still
    // returns true: nothing was lost there, and the build can go on.
    ClearCurve(*section);
    if (b.count >= 2 && h.count >= 2) {
        UniteSectionCurves(*section, b, h);
    }
    return true;
}

void ClipToBox(const TTankLimits& limits, TCurve* section) {
    TSectionLimits clip;
    // The top of a box has the smaller z, so topZ is the low limit. This relies on the limits
    // having been ordered by NormaliseTankBox.
    clip.zLow = limits.topZ;
    clip.zHigh = limits.bottomZ;
    clip.yLow = limits.portY;
    clip.yHigh = limits.starboardY;
    clip.useZLow = clip.useZHigh = clip.useYLow = clip.useYHigh = true;
    ClipCurveToLimits(*section, clip);
}

double Strip(const TTank& builder, const TStations& st, int a, int b) {
    return TrapezoidStrip(st[a - 1].area + st[b - 1].area, builder.sectionX[a - 1],
                          builder.sectionX[b - 1]);
}

// Moves the non-empty sections down to 1..n with their stations and station data; the count.
int CompactSections(TTank& builder, TStations& st) {
    // n never passes k, so moving down in place cannot overwrite a section still to be read. With
    // sections 1, 2 and 4 filled, 4 moves to 3, its old place is cleared and the result is 3.
    // Stations beyond the count keep their old values.
    int n = 0;
    for (int k = 1; k <= kTankSections; ++k) {
        if (BuiltSection(builder, k).count == 0) {
            continue;
        }
        ++n;
        if (n < k) {
            AssignCurve(BuiltSection(builder, n), BuiltSection(builder, k));
            ClearCurveKeepFlags(BuiltSection(builder, k));
            builder.sectionX[n - 1] = builder.sectionX[k - 1];
            st[n - 1] = st[k - 1];
        }
    }
    return n;
}

// Empties the even inner sections whose removal changes the volume V by less than 1e-5 of it
// and which lie closer to both neighbours than half their height; three passes.
void RemoveRedundantSections(TTank& builder, TStations& st, double volume) {
    int n = kTankSections;
    for (int pass = 0; pass < kRedundancyPasses; ++pass) {
        std::array<bool, kTankSections> marked{};
        for (int k = 1; k <= kTankSections; ++k) {
            marked[k - 1] = BuiltSection(builder, k).count == 0;
        }
        // Only even sections are candidates, so both neighbours of a removed one survive the pass.
        // Twelve sections offer 4, 6, 8 and 10; if all four go, eight remain, and after
        // renumbering the next pass offers 4 and 6.
        for (int m = 4; m <= n - 2; m += 2) {
            if (marked[m - 1] || BuiltSection(builder, m - 1).count == 0 ||
                BuiltSection(builder, m).count == 0 || BuiltSection(builder, m + 1).count == 0) {
                continue;
            }
            // The volume lost when one strip bridges the neighbours. With areas 4, 5 and 6 at even
            // spacing it is 0, because the middle section adds nothing to a straight run.
            const double change =
                Strip(builder, st, m - 1, m) + Strip(builder, st, m, m + 1) -
                Strip(builder, st, m - 1, m + 1);
            const double h = std::fabs(st[m - 1].zMax - st[m - 1].zMin);
            const double x = builder.sectionX[m - 1];
            if (change / volume < kVolumeTolerance &&
                2.0 * std::fabs(x - builder.sectionX[m - 2]) < h &&
                2.0 * std::fabs(x - builder.sectionX[m]) < h) {
                marked[m - 1] = true;
            }
        }
        for (int k = 1; k <= kTankSections; ++k) {
            if (marked[k - 1]) {
                ClearCurveKeepFlags(BuiltSection(builder, k));
            }
        }
        n = CompactSections(builder, st);
    }
}

} // namespace

double InterpolateLimit(double t, double foreValue, double aftValue) {
    // t is 0 at the aft end and 1 at the fore end: aft 2, fore 4 and t 0.25 give 2.5.
    return foreValue == aftValue ? foreValue : aftValue + (foreValue - aftValue) * t;
}

TTankLimits TankLimitsAtX(double x, const TTank& tank) {
    // A station just outside an end but within the tolerance still gets limits, with t then
    // slightly below 0 or above 1.
    if ((x < tank.aftX && EqualWithinTolerance(x, tank.aftX) == 0) ||
        (x > tank.foreX && EqualWithinTolerance(x, tank.foreX) == 0)) {
        return {};
    }
    const double length = tank.foreX - tank.aftX;
    // A box without length would divide by zero, so it takes the aft limits.
    return InterpolateTankLimits(length != 0.0 ? (x - tank.aftX) / length : 0.0, tank);
}

TTankLimits InterpolateTankLimits(double t, const TTank& tank) {
    return TTankLimits{InterpolateLimit(t, tank.foreTopZ, tank.aftTopZ),
                       InterpolateLimit(t, tank.forePortY, tank.aftPortY),
                       InterpolateLimit(t, tank.foreBottomZ, tank.aftBottomZ),
                       InterpolateLimit(t, tank.foreStarboardY, tank.aftStarboardY)};
}

bool TankHasBoundarySurfaces(int i) {
    const TTank& tank = TankAt(i);
    return std::any_of(tank.boundarySurfaces.begin(), tank.boundarySurfaces.end(),
                       [](std::int32_t id) { return id != 0; });
}

void NormaliseTankBox(int i) {
    if (!TankIndexValid(i) || TankAt(i).sectionsBuilt != 0) {
        return;
    }
    TTank box;
    GetTankCopy(&box, i);
    const auto order = [](double& low, double& high) {
        if (high < low) {
            std::swap(low, high);
        }
    };
    order(box.aftTopZ, box.aftBottomZ);
    order(box.foreTopZ, box.foreBottomZ);
    order(box.aftPortY, box.aftStarboardY);
    order(box.forePortY, box.foreStarboardY);
    // The ends change places as a whole, so each limit stays with its own station. Swapping only
    // the x values would reverse the taper of the box.
    if (box.foreX < box.aftX) {
        std::swap(box.foreX, box.aftX);
        std::swap(box.forePortY, box.aftPortY);
        std::swap(box.foreStarboardY, box.aftStarboardY);
        std::swap(box.foreTopZ, box.aftTopZ);
        std::swap(box.foreBottomZ, box.aftBottomZ);
    }
    SetTankSpecification(i, box); // sets sameEnds
}

int NormaliseAllTankBoxes() {
    for (int i = 1; i <= TankCount(); ++i) {
        NormaliseTankBox(i);
    }
    return TankCount();
}

int BuildTankSections(int i) {
    if (!TankIndexValid(i)) {
        return 0;
    }
    if (TankAt(i).sectionsBuilt != 0) {
        return 1;
    }
    // Must come before the copy is taken, since the station range and the clipping both need
    // ordered limits.
    NormaliseTankBox(i);
    TTank builder;
    GetTankCopy(&builder, i);
    const bool bounded = TankHasBoundarySurfaces(i);
    if (bounded) {
        TCurvePoint max{}, min{};
        if (BoundaryExtents(builder, &max, &min)) {
            // The range can only shrink here, and the margin keeps the end stations just inside
            // the surfaces' extent.
            builder.foreX = std::min(builder.foreX, max.x - kTankXMargin);
            builder.aftX = std::max(builder.aftX, min.x + kTankXMargin);
        }
        SetTankSpecification(i, builder);
        GetTankCopy(&builder, i);
    }
    TCurvePoint max{}, min{};
    DesignExtents(&max, &min);
    if (builder.foreX == builder.aftX || max.x < min.x) {
        return TankAt(i).sectionsBuilt; // no length, or no design to cut
    }
    // The check gets only the index, so the narrowed range has to be stored in the model before
    // it.
    if (CheckTankOverlap(i) != 0) {
        return TankAt(i).sectionsBuilt;
    }
    const double xa = std::min(static_cast<double>(max.x) - kTankXMargin, builder.foreX);
    const double xb = std::max(static_cast<double>(min.x) + kTankXMargin, builder.aftX);
    // Sine spacing crowds the stations towards the ends. From xb 0 to xa 10 the first gap is about
    // 0.20 and the middle one about 1.42.
    const double half = (xa - xb) / 2.0;
    for (int j = 0; j < kTankSections; ++j) {
        builder.sectionX[j] =
            xb + half * (1.0 + std::sin(std::numbers::pi / 2.0 * (j - kSpacingMid) / kSpacingMid));
    }
    // The end stations are set directly so that rounding in the sine cannot shift them.
    builder.sectionX[0] = xb;
    builder.sectionX[kTankSections - 1] = xa;

    SetCutSurfaceIds(builder.boundarySurfaces, builder.id);
    TStations st{};
    double volume = 0.0;
    for (int k = 1; k <= kTankSections; ++k) {
        const double x = builder.sectionX[k - 1];
        TCurve section;
        if (!CutStation(builder, bounded, x, &section)) {
            return TankAt(i).sectionsBuilt; // geometry lost: try again later
        }
        if (section.count >= 2) {
            ClipToBox(TankLimitsAtX(x, builder), &section);
        } else {
            // A count of 0 is how the later steps recognise an empty station, so a lone point must
            // go.
            ClearCurve(section);
        }
        AssignCurve(BuiltSection(builder, k), section);
        TStation& here = st[k - 1];
        // The sign depends on the direction of the outline; the volume needs the size alone.
        here.area = std::fabs(SignedSectionArea(section));
        GetCurveYZRange(section, &here.yMin, &here.yMax, &here.zMin, &here.zMax, 1);
        if (k >= 2) {
            volume += Strip(builder, st, k - 1, k);
        }
    }
    // The volume must be positive because the redundancy test divides by it.
    if (DeleteRedundantSections() != 0 && volume > 0.0) {
        RemoveRedundantSections(builder, st, volume);
    }
    InstallTankSections(i, builder);
    UpdateTankSectionExtents(i);
    return TankAt(i).sectionsBuilt;
}

int EnsureTankSections(int i) {
    if (!TankIndexValid(i)) {
        return 0;
    }
    if (TankGroupSectionsBuilt(i)) {
        return 1;
    }
    // Trimming is on only while the group is cut and is switched off below. A return added in
    // between would leave it on for other code.
    if (DesignTrimmingInUse() != 0) {
        SetSurfaceTrimmingMode(kTrimmingOn);
    }
    switch (TankKind(i)) {
    case tank_kind::linkedCompartment:
    case tank_kind::compartment:
    case tank_kind::nonBuoyant:
    case tank_kind::linkedNonBuoyant:
        BuildTankSections(i);
        break;
    default:
        // The other kinds build every member of the group, since the result below asks for the
        // whole group.
        for (int n = 1; n <= TankGroupSize(i); ++n) {
            BuildTankSections(TankGroupMember(i, n));
        }
        break;
    }
    SetSurfaceTrimmingMode(kTrimmingOff);
    return TankGroupSectionsBuilt(i) ? 1 : 0;
}

bool EnsureTankBuilt(int i) {
    int owner = 0;
    // A linked tank's owner is built first; its result is not used, because the item's own answer
    // follows.
    if (TankKind(i) == tank_kind::linkedTank && FindLinkedParent(i, &owner)) {
        EnsureTankSections(owner);
    }
    return EnsureTankSections(i) != 0;
}
