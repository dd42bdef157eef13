// Stage hydrostatic properties and the sectional-area curve.
#include "sections/stage_hydrostatics.h"

#include <algorithm>
#include <cmath>

#include "design/design_grid.h" // FrameOfReference
#include "design/zero_point.h"  // GetZeroPoint
#include "foundation/display_units.h"
#include "foundation/foundation_services.h" // ProgressTick
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "sections/hull_section_set.h"
#include "sections/section_integration.h"
#include "sections/section_properties.h"
#include "sections/section_services.h"
#include "sections/stage_matrices.h"

namespace {

// The section with the largest value (the first of equals), from a start section and value.
struct TLargest {
    int section = 0;
    double value = 0.0;
    void Offer(int i, double v) {
        // Strictly greater, so ties keep the earlier section, and values of 0 or less leave the
        // starting section in place.
        if (v > value) {
            section = i;
            value = v;
        }
    }
};

// Collected from the hull sections only. The arrays are indexed by section number minus 1 and let
// the midship coefficient use the breadth and depth of the section with the largest area.
struct TSectionExtremes {
    TLargest area, beam, breadth, depth;
    double breadthOf[kMaxHullSections] = {}; // waterline breadth per section
    double depthOf[kMaxHullSections] = {};
};

bool LeverFlipsToPort(int kind) {
    return kind == 2 || kind == 5 || kind == 6;
}

} // namespace

// One shared value that lives between calls. ComputeStageHydrostatics overwrites it through the
// returned reference.
Point3D& TrimPivotEstimate() {
    static Point3D pivot{0.0, 0.0, 0.0};
    return pivot;
}

double DraftAlongDepth(const Point3D& p, const Point3D& v) {
    const double dwl = FrameOfReference().dwl;
    if (v.z == 0.0) {
        return p.z - dwl;
    }
    // Finds where the line from p - v to p + v meets z = DWL. Values of g outside 0..1 extend the
    // line, and the length of v cancels out. Example: p = (0, 0, 8), v = (3, 0, 4) and DWL 4 give
    // g = 0, the point (-3, 0, 4) and a draft of 5, against a vertical gap of 4.
    const double g = (dwl - (p.z - v.z)) / (2.0 * v.z);
    const Point3D m{p.x - v.x + g * 2.0 * v.x, p.y - v.y + g * 2.0 * v.y, dwl};
    const double distance = std::sqrt((m.x - p.x) * (m.x - p.x) + (m.y - p.y) * (m.y - p.y) +
                                      (m.z - p.z) * (m.z - p.z));
    return dwl <= p.z ? distance : -distance;
}

namespace {

// The matrix applied to the stage values (T[x], T[y], T[z]).
Point3D TurnedStagePoint(const TStageMatrix& matrix, const double* t, int x, int y, int z) {
    return TransformByStageMatrix(matrix, Point3D{t[x], t[y], t[z]});
}

void StoreThree(double* at, double a, double b, double c) {
    at[0] = a;
    at[1] = b;
    at[2] = c;
}

} // namespace

void TransformStageBuoyancyCentre(THydroStage& stage) {
    const Point3D b = TurnedStagePoint(StageMatrices().trimSink, stage.T, stage_result::lcb,
                                       stage_result::tcb, stage_result::vcb);
    // z goes in before y here, unlike the flotation centre below. The lever and GM formulas index
    // the slots in this order.
    StoreThree(stage.T + stage_result::stageBuoyancy, b.x, b.z, b.y);
}

void TransformStageFlotationCentre(THydroStage& stage) {
    const Point3D f = TurnedStagePoint(StageMatrices().untrim, stage.T, stage_result::lcf,
                                       stage_result::tcf, stage_result::zf);
    StoreThree(stage.T + stage_result::heeledFlotation, f.x, f.y, f.z);
}

// Hull sections are tabulated and integrated first, then the tanks are integrated into the same
// sums, and the particulars are derived from the totals. The order matters, since later values are
// read back from T. The stage's gravity centre and pivot x, the stage matrices and the stage
// module are read here and must be set beforehand.
void ComputeStageHydrostatics(THydroStage& stage, double aft, double fwd) {
    FoundationServices().ProgressTick();
    TSectionSeams& services = SectionServices();
    double* t = stage.T;
    const int n = HullSectionCount();
    TSectionTable volume;
    TWaterlineTable waterline;
    TSectionExtremes x;
    // Stays at the middle section when no section has area; with fewer than two sections that is
    // 0, which the lookups below check for.
    x.area.section = n / 2;
    x.beam.section = x.breadth.section = x.depth.section = 1;
    TabulateSections(
        n, [](int i) -> const TCurve& { return HullImmersedCurve(i); }, true, &volume,
        &waterline,
        [&x](int i, const TSectionProperties& p) {
            x.area.Offer(i, p.area);
            x.beam.Offer(i, p.waterlineExtent);
            x.breadth.Offer(i, p.waterlineWidth);
            x.depth.Offer(i, p.depth);
            x.breadthOf[i - 1] = p.waterlineWidth;
            x.depthOf[i - 1] = p.depth;
        });
    for (int i = 1; i <= n; ++i) {
        // These are the hull's own areas. Tanks change the volume and the centres but not these
        // values.
        stage.sectionValues[i - 1] = static_cast<float>(volume.area[i - 1]);
    }
    t[stage_result::forwardEnd] = fwd;
    t[stage_result::aftEnd] = aft;
    const double length = fwd - aft;
    t[stage_result::waterlineLength] = length;

    TVolumeIntegrals v;
    TWaterplaneIntegrals w;
    IntegrateSectionVolume(&v, volume);
    FoundationServices().ProgressTick();
    // v and w are running totals: the tank loop passes the same two objects on, so neither may be
    // divided or made absolute before that loop ends.
    IntegrateWaterplane(&w, waterline);
    for (int tank = 1; tank <= services.tanks->TankCount(); ++tank) {
        const int kind = services.tanks->TankKind(tank);
        const bool nonBuoyant = kind == 4 || kind == 5;
        // Kinds 4 and 5 take part whether damaged or not, other kinds only when damaged. A damaged
        // tank of kind 5 still counts as non-buoyant, not as flooded.
        if (!nonBuoyant && !services.tanks->TankDamaged(tank)) {
            continue;
        }
        TSectionTable tankVolume;
        TWaterlineTable tankWaterline;
        const int sections =
            std::clamp(services.tanks->TankSectionCount(tank), 0, kMaxHullSections);
        TabulateSections(
            sections,
            [&](int k) -> const TCurve& {
                static const TCurve empty;
                const TCurve* c = services.tanks->TankSectionContour(tank, k);
                return c != nullptr ? *c : empty;
            },
            true, &tankVolume, &tankWaterline);
        // Both tables need their mode and tank number before the integrations below read them.
        tankVolume.mode = tankWaterline.mode =
            nonBuoyant ? integration_mode::nonBuoyant : integration_mode::flooded;
        tankVolume.tank = tankWaterline.tank = tank;
        IntegrateSectionVolume(&v, tankVolume);
        IntegrateWaterplane(&w, tankWaterline);
    }

    w.longitudinalSecondMoment = std::fabs(w.longitudinalSecondMoment);
    w.transverseSecondMoment = std::fabs(w.transverseSecondMoment);
    double lcb = v.longitudinalMoment, vcb = v.verticalMoment, tcb = v.transverseMoment;
    // Divides by the signed volume, whose magnitude is taken only later; an absolute value here
    // would mirror the centres if the volume were negative. With zero volume the moments stay
    // undivided.
    if (v.volume != 0.0) {
        lcb /= v.volume;
        vcb /= v.volume;
        tcb /= v.volume;
    }
    double lcf = w.longitudinalMoment, tcf = w.transverseMoment, zf = w.verticalMoment;
    if (w.area != 0.0) {
        lcf /= w.area;
        tcf /= w.area;
        zf /= w.area;
    }
    // The two transforms below read these six values from T, so they must be stored first.
    t[stage_result::lcb] = lcb;
    t[stage_result::vcb] = vcb;
    t[stage_result::tcb] = tcb;
    t[stage_result::lcf] = lcf;
    t[stage_result::tcf] = tcf;
    t[stage_result::zf] = zf;
    TransformStageBuoyancyCentre(stage);
    TransformStageFlotationCentre(stage);

    const TFrameOfReference frame = FrameOfReference();
    const double rho = services.tanks->SeaWaterDensity();
    const double vol = std::fabs(v.volume);
    const double awp = std::fabs(w.area);
    const double amax = x.area.value;
    t[stage_result::wettedSurface] = std::fabs(v.wettedSurface);
    t[stage_result::volume] = vol;
    t[stage_result::displacement] = rho * vol;
    t[stage_result::largestArea] = amax;
    // z grows downward, so a height above the baseline is the baseline's z minus the point's z:
    // baseline 5 and VCB 3 give KB 2.
    t[stage_result::kb] = frame.baseline - vcb;
    t[stage_result::waterplaneArea] = awp;
    // Shifts both second moments from the coordinate origin to the flotation centre. A moment of
    // 1000 with LCF 2 and area 100 becomes 1000 - 400 = 600.
    const double longSecond = w.longitudinalSecondMoment - lcf * lcf * awp;
    const double transSecond = w.transverseSecondMoment - tcf * tcf * awp;
    t[stage_result::immersion] = rho * awp;
    t[stage_result::largestDepth] = x.depth.value;
    const TStageModule& module = StageModule();
    // Entry 3 is the direction along which drafts are measured; entries 0 to 2 are the points they
    // are measured from.
    const Point3D& depthVector = module.datumPoints[3];
    t[stage_result::draftAP] = DraftAlongDepth(module.datumPoints[0], depthVector);
    t[stage_result::draftMidships] = DraftAlongDepth(module.datumPoints[1], depthVector);
    t[stage_result::draftFP] = DraftAlongDepth(module.datumPoints[2], depthVector);
    t[stage_result::largestBeam] = x.beam.value;

    const double breadth = x.breadth.value;
    const double depth = x.depth.value;
    const double amaxDepth = x.area.section >= 1 ? x.depthOf[x.area.section - 1] : 0.0;
    const double amaxBreadth = x.area.section >= 1 ? x.breadthOf[x.area.section - 1] : 0.0;
    // Cleared first, so that a coefficient whose divisor is missing reads 0 and not a value from
    // an earlier run.
    t[stage_result::waterplaneCoefficient] = t[stage_result::prismatic] = 0.0;
    t[stage_result::block] = t[stage_result::midshipCoefficient] = 0.0;
    // Example: volume 300, length 20, breadth 10, depth 3 and largest area 25 give a block
    // coefficient of 300 / 600 = 0.5 and a prismatic of 300 / 500 = 0.6. Block uses the largest
    // breadth and depth of any section, while the midship coefficient uses those of the
    // largest-area section, here 25 / 30 = 0.83 if they coincide.
    if (length > 0.0) {
        if (breadth > 0.0) {
            t[stage_result::waterplaneCoefficient] = awp / (length * breadth);
        }
        if (amax > 0.0) {
            t[stage_result::prismatic] = vol / (amax * length);
        }
        if (depth > 0.0 && breadth > 0.0) {
            t[stage_result::block] = vol / (length * depth * breadth);
        }
        if (amaxDepth > 0.0 && amaxBreadth > 0.0) {
            t[stage_result::midshipCoefficient] = amax / (amaxDepth * amaxBreadth);
        }
    }

    const double* gravity = t + stage_value::stageGravity;    // x, y, z
    const double* buoyancy = t + stage_result::stageBuoyancy; // x, z, y
    // Both terms are y values, since buoyancy is stored x, z, y and gravity x, y, z. The lever is
    // positive with buoyancy to starboard of gravity: 0.5 - 0.2 = 0.3.
    double lever = buoyancy[2] - gravity[1];
    if (LeverFlipsToPort(AnalysisKind()) && services.stability->HeelToPort()) {
        lever = -lever;
    }
    t[stage_result::rightingLever] = lever;
    if (vol != 0.0) {
        t[stage_result::bmt] = transSecond / vol;
        t[stage_result::bml] = longSecond / vol;
    }
    t[stage_result::kmt] = t[stage_result::bmt] + t[stage_result::kb];
    t[stage_result::kml] = t[stage_result::bml] + t[stage_result::kb];
    t[stage_result::kg] = frame.baseline - module.conditionCentreOfGravity.z;
    // The metacentre lies BM above the buoyancy centre, which means a smaller z. With buoyancy z
    // 3, BMT 4 and gravity z 1 it is at -1 and GMT is 2. These are stage positions, while KM and
    // KG count from the design baseline, so GM need not equal KM - KG.
    t[stage_result::gmt] = gravity[2] - (buoyancy[1] - t[stage_result::bmt]);
    t[stage_result::gml] = gravity[2] - (buoyancy[1] - t[stage_result::bml]);
    t[stage_result::immersionRepeated] = rho * awp;
    const double perpendiculars = frame.forwardPerpendicular - frame.aftPerpendicular;
    if (perpendiculars != 0.0) {
        // The moment per metre of trim between the perpendiculars; it needs GML from above.
        t[stage_result::trimMoment] =
            t[stage_result::displacement] * t[stage_result::gml] / perpendiculars;
    }

    const TStageMatrices& m = StageMatrices();
    // Takes the flotation centre on the DWL plane back to its design x.
    const Point3D p = TransformByStageMatrix(m.inverse, Point3D{lcf, 0.0, frame.dwl});
    // Moves only halfway from the stage's pivot to the new flotation centre: pivot 10 and centre
    // 14 give 12.
    TrimPivotEstimate() = Point3D{(p.x + t[stage_value::pivotX]) / 2.0, 0.0, frame.dwl};
    // The baseline point below the flotation centre is turned into stage position, because the
    // draft is measured there against the DWL plane.
    const Point3D q = TransformByStageMatrix(m.stage, Point3D{p.x, 0.0, frame.baseline});
    t[stage_result::draftCF] = DraftAlongDepth(q, depthVector);
    t[stage_result::longitudinalLever] = gravity[0] - t[stage_result::stageBuoyancy];

    // Runs after the volume and section areas are stored, as the curve reads both from its copy of
    // the stage.
    UpdateStageSectionalAreaCurve(stage);
    for (int i = 1; i <= SurfaceCount(); ++i) {
        if (TSurface* s = GetSurface(i)) {
            s->sectionsDirty = 1;
        }
    }
}

void UpdateStageSectionalAreaCurve(THydroStage stage) {
    TSectionSeams& services = SectionServices();
    const int n = HullSectionCount();
    double amax = 0.0;
    int first = 0, last = 0;
    for (int i = 1; i <= n; ++i) {
        const double a = stage.sectionValues[i - 1];
        amax = std::max(amax, a);
        // Only the outermost sections with area matter; an empty section between them still gets
        // its own station.
        if (a > 0.0) {
            first = first == 0 ? i : first;
            last = i;
        }
    }
    if (amax == 0.0) {
        amax = 1.0;
    }
    if (first == 0) {
        services.views->SetSACStationCount(2);
        services.views->SetSACStation(1, -10.0, 0.0);
        services.views->SetSACStation(2, 0.0, 0.0);
        return;
    }
    const TStageModule& module = StageModule();
    const double ends[4] = {HullSectionPosition(first), HullSectionPosition(last),
                            module.waterlineEnds[0], module.waterlineEnds[1]};
    // Taking the extremes of all four values makes the order of the waterline ends irrelevant and
    // lets the range reach past the outermost sections with area.
    const double aftEnd = *std::min_element(ends, ends + 4);
    const double forwardEnd = *std::max_element(ends, ends + 4);
    services.views->SetSACRange(aftEnd, forwardEnd);
    // One station per section plus the two zero ends. With first 3 and last 7 there are 7
    // stations: section 3 becomes station 2, section 7 station 6, and station 7 closes the curve.
    services.views->SetSACStationCount(last - first + 3);
    const double zeroX = GetZeroPoint().x;
    const std::int32_t unit = GetLengthUnit();
    // The zero point is subtracted before the conversion, while both lengths are still in the same
    // unit.
    auto shown = [&](double x) { return LengthToUnit(x - zeroX, unit); };
    const int quantity = services.views->GetSACQuantity();
    const double volume = stage.T[stage_result::volume];
    services.views->SetSACStation(1, shown(aftEnd), 0.0);
    for (int i = first; i <= last; ++i) {
        const double a = stage.sectionValues[i - 1];
        // Only the plain area is converted to the display unit. With a = 5, quantity 1 and a
        // largest area of 20 give 0.25; quantity 2 and a volume of 200 give 2.5. That volume
        // already has the tanks taken off, though the areas do not.
        double value = AreaToUnit(a, unit);
        if (quantity == 1) {
            value = a / amax;
        } else if (quantity == 2) {
            value = volume != 0.0 ? a / (volume / 100.0) : 0.0;
        }
        services.views->SetSACStation(i - first + 2, shown(HullSectionStagePosition(i)), value);
    }
    services.views->SetSACStation(last - first + 3, shown(forwardEnd), 0.0);
}
