/*
 * Maps the element numbers of a contour family to curves on one surface and tells on which sides
 * of a view they may be picked or drawn. The constructor fixes the range first..last and
 * firstSide; callers loop over these and hand k to the other methods. What is shown is asked of
 * the render services at each call, so no display state is kept here. The surface is held by
 * reference and must outlive the object.
 */
#include "views/contour_elements.h"

#include <algorithm>

#include "design/view_tables.h" // view_kind
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "views/views_services.h"

namespace {

// The highest element index of the family on the surface.
int LastElement(ContourFamily family, const TSurface& surface) {
    switch (family) {
    case ContourFamily::wLines:
    case ContourFamily::uLines:
        return SurfaceMeshResolution(); // line n - 1; the lines 0 and n are edges
    case ContourFamily::featureLines:
        return surface.featureLineCount;
    case ContourFamily::intersections:
        return surface.intersectionCount;
    default:
        return FamilyPerSurface(family);
    }
}

bool HasOwnRule(ContourFamily family) {
    return family == ContourFamily::sections || family == ContourFamily::waterlines ||
           family == ContourFamily::diagonals || family == ContourFamily::buttocks ||
           family == ContourFamily::edges;
}

// The curve number the design drawing gives element k: waterline k - 1, edge code k - 1.
int DrawingIndex(ContourFamily family, int k) {
    // The display rule counts these two families from 0: element 1 is asked about as index 0,
    // while section 1 stays 1.
    return family == ContourFamily::waterlines || family == ContourFamily::edges ? k - 1 : k;
}

} // namespace

TContourElements::TContourElements(ContourFamily contourFamily, TSurface& surfaceRecord,
                                   int perSurface)
    : family(contourFamily), surface(surfaceRecord) {
    const bool parametric =
        contourFamily == ContourFamily::wLines || contourFamily == ContourFamily::uLines;
    first = parametric ? 2 : 1;
    // The cap keeps k within the set's numbering. When last falls below first, as with a count of
    // 0, loops over the range do nothing.
    last = std::min(LastElement(contourFamily, surfaceRecord), perSurface);
    firstSide = contourFamily == ContourFamily::intersections ? 1 : 0;
}

TCurve& TContourElements::Curve(int k, int kind) const {
    switch (family) {
    case ContourFamily::sections:
        return surface.sections.At(k);
    case ContourFamily::waterlines:
        return CurveAtPosition(surface.waterlines, k - 1);
    case ContourFamily::diagonals:
        return kind == view_kind::plan ? surface.diagonalsUnfolded.At(k) : surface.diagonals.At(k);
    case ContourFamily::buttocks:
        return surface.buttocks.At(k);
    case ContourFamily::inclinedSections:
        return surface.inclinedSections.At(k);
    case ContourFamily::wLines:
        return CurveAtPosition(surface.vLines, k - 1);
    case ContourFamily::uLines:
        return CurveAtPosition(surface.uLines, k - 1);
    case ContourFamily::edges:
        return CurveAtPosition(surface.edges, k - 1);
    case ContourFamily::featureLines:
        return surface.featureLines.At(k);
    case ContourFamily::intersections:
        break;
    }
    return surface.intersections.At(k);
}

bool TContourElements::SideDrawn(int s, int k, int kind, int side) const {
    TViewsRenderServices& rules = ViewsServices().render.Get();
    const bool byRuleAlone =
        family == ContourFamily::sections || family == ContourFamily::waterlines;
    // Families without a rule of their own, such as feature lines, are decided by this surface
    // test alone.
    if (!byRuleAlone && rules.IsSurfaceShown(s, kind, side) == 0) {
        return false;
    }
    return !HasOwnRule(family) ||
           rules.IsContourDrawn(family, DrawingIndex(family, k), s, kind, side) != 0;
}

bool TContourElements::SideTried(int s, int k, int kind, int side) const {
    // SideDrawn leaves out the surface test for sections and waterlines, so picking adds it here.
    return ViewsServices().render->IsSurfaceShown(s, kind, side) != 0 &&
           SideDrawn(s, k, kind, side);
}

bool TContourElements::Split(int s, int kind) const {
    // For these four families the answer is false in any view, so their curves are tested whole
    // instead of being cut at the split position.
    const bool splits = family != ContourFamily::sections &&
                        family != ContourFamily::waterlines &&
                        family != ContourFamily::diagonals && family != ContourFamily::buttocks;
    return splits && ViewsServices().render->IsSurfaceShownInMode(kind, s) != 0;
}
