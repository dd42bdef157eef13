/*
 * Places the hull, the tanks and the marker points in the position given by the stage matrices and
 * works out the weight and centre of gravity of the running analysis. BuildImmersedSections drives
 * the placement and writes the staged points into a stage record; it only reads the matrices, so
 * they must be loaded beforehand. UpdateHydrostaticSections runs it for the design position when
 * the sectionsCurrent flag is clear. Any other placement leaves that flag clear, so that the next
 * such call rebuilds the upright sections.
 */
#include "sections/stage_refresh.h"

#include <cmath>
#include <numbers>

#include "design/design_grid.h"             // FrameOfReference, DWLHeight
#include "design/zero_point.h"              // DisplayExtents, FindWaterlineEnds, zero point
#include "foundation/foundation_services.h" // TickProgress
#include "geometry/curve_ops.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/section_clipping.h"
#include "sections/section_services.h"
#include "sections/stage_matrices.h"
#include "sections/water_surface.h"

namespace {

void WritePoint(double* at, const Point3D& p) {
    at[0] = p.x;
    at[1] = p.y;
    at[2] = p.z;
}

// Only an undamaged tank of a kind other than 1, 3, 4 and 5 is skipped, and not in an upright
// build. Analysis kind 7 then skips it whatever the fluid setting, kinds 4, 5 and 6 never do, and
// the rest do while fluids are simulated: with fluids on, kind 3 skips an intact tank of kind 0
// and kind 5 updates it.
bool SkipTank(int tank, int upright) {
    TSectionSeams& services = SectionServices();
    const int kind = AnalysisKind();
    const bool fluids = SimulateFluids() != 0;
    const int tankKind = services.tanks->TankKind(tank);
    const bool damaged = services.tanks->TankDamaged(tank);
    const bool nonBuoyant = tankKind == 4 || tankKind == 5;
    const bool compartment = tankKind == 1 || tankKind == 3;
    return (kind == 7 || fluids) && !((kind == 4 || kind == 5 || kind == 6) && fluids) &&
           !damaged && !nonBuoyant && !compartment && upright == 0;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

void SetStageDatumPoints() {
    TStageModule& m = StageModule();
    const TFrameOfReference f = FrameOfReference();
    m.datumPoints[0] = Point3D{f.aftPerpendicular, 0.0, f.baseline};
    m.datumPoints[1] = Point3D{f.midships, 0.0, f.baseline};
    m.datumPoints[2] = Point3D{f.forwardPerpendicular, 0.0, f.baseline};
    Point3D max, min;
    DisplayExtents(&max, &min);
    // min.z is the highest point because z runs downward, so this is a direction from the baseline
    // upward and not a position.
    m.datumPoints[3] = Point3D{0.0, 0.0, min.z - f.baseline};
}

void UpdateHydrostaticSections() {
    TStageModule& m = StageModule();
    SetStageDatumPoints();
    if (m.sectionsCurrent != 0) {
        return;
    }
    for (int k = 1; k <= kKNDisplacementRecord; ++k) {
        if (k != 6) {
            AnalysisSettingsOf(k).shownStage = 0;
        }
    }
    SetStageMatricesToIdentity();
    THydroStage scratch{};
    BuildImmersedSections(scratch, 1);
    // Set after the build, which clears the flag itself.
    m.sectionsCurrent = 1;
    SectionServices().tanks->UpdateAllTankCentroids();
}

void BuildImmersedSections(THydroStage& stage, int upright) {
    TStageModule& m = StageModule();
    const TStageMatrices& matrices = StageMatrices();
    THullSectionSet& set = HullSectionSet();
    m.sectionsCurrent = 0;
    for (int i = 1; i <= set.count; ++i) {
        TCurve& turned = set.stageImmersedCurves.At(i);
        TCurve& immersed = set.immersedCurves.At(i);
        ClearCurveKeepFlags(turned);
        ClearCurveKeepFlags(immersed);
        TransformCurveByStageMatrix(matrices.stage, set.sectionCurves.At(i), turned);
        if (turned.count >= 1) {
            // z runs downward, so the top is the smallest z. Both extents are taken before the
            // clipping changes the curve and so describe the whole section.
            double top = CurvePointAt(turned, 1).z, bottom = top;
            for (int j = 2; j <= turned.count; ++j) {
                top = std::min(top, double(CurvePointAt(turned, j).z));
                bottom = std::max(bottom, double(CurvePointAt(turned, j).z));
            }
            set.topZ[i - 1] = top;
            set.bottomZ[i - 1] = bottom;
        }
        TCurvePoint inner{}, outer{};
        std::int32_t crossed = 0;
        ClipSectionBelowWaterline(static_cast<float>(WaterHeightAtSection(turned)), turned, &inner,
                                  &outer, &crossed);
        // The stage matrix followed by untrim leaves just the heel, so immersed holds the clipped
        // section heeled about the pivot but without trim and sinkage.
        TransformCurveByStageMatrix(matrices.untrim, turned, immersed);
    }
    TSectionSeams& services = SectionServices();
    for (int t = 1; t <= services.tanks->TankCount(); ++t) {
        if (!SkipTank(t, upright)) {
            services.tanks->UpdateTankStageSections(t, 0.0, matrices.stage, matrices.untrim,
                                                    matrices.trimSink, upright, 0);
        }
    }
    TickProgress();
    // Each station is followed along its own tilted vertical to z = 0. With the pivot at the
    // origin, no sinkage and 60 degrees of trim, x = 50 goes to (25, 0, 43.3) and its vertical
    // meets z = 0 at x = 100, which is 50 / cos 60.
    const Point3D vertical = TransformedVertical(matrices.trimSink);
    for (int i = 1; i <= set.count; ++i) {
        const Point3D p =
            TransformByStageMatrix(matrices.trimSink, Point3D{set.position[i - 1], 0.0, 0.0});
        set.stagePosition[i - 1] = static_cast<float>(LineCrossingHeight(0.0, p, vertical));
    }
    TransformSurfaceMeshCopies();
    TransformContourCopies();
    TransformGroundingPoints();
    TransformDownFloodingPoints();
    TransformZeroPoint(stage);
    TransformSectionOutlines();
    double aft = 0.0, forward = 0.0;
    FindWaterlineEnds(DWLHeight(), &aft, &forward, false);
    if (aft > forward) {
        aft = forward = 0.0;
    }
    m.waterlineEnds[0] = aft;
    m.waterlineEnds[1] = forward;
    const int kind = AnalysisKind();
    if (upright == 0 && (kind == 2 || kind == 3 || kind == 7)) {
        ClearIntactTankLoads(stage);
    }
    // Refreshes the condition of kinds 5 and 6, whose displacement changes from entry to entry,
    // before TransformCentreOfGravity reads the centre.
    if (kind == 5 || kind == 6) {
        SetAnalysisCondition(0);
    }
    TransformCentreOfGravity(stage);
}

// Returns 0 when the condition can be used, 1 when its displacement is not positive and 2 when a
// tank could not be built. Kinds 1 and 4 do not test the displacement. An aborted progress ends
// the tank check without an error, and the evaluation goes on.
int SetAnalysisCondition(int checkTanks) {
    TSectionSeams& services = SectionServices();
    TStageModule& m = StageModule();
    int r = 0;
    if (checkTanks != 0) {
        for (int t = 1;
             t <= services.tanks->TankCount() && r == 0 && !services.framework->ProgressAborted();
             ++t) {
            if (!services.tanks->EnsureTankBuilt(t)) {
                r = 2;
            }
        }
    }
    if (r != 0) {
        return r;
    }
    const TFrameOfReference frame = FrameOfReference();
    switch (m.analysisKind) {
    case 1:
        m.conditionCentreOfGravity = Point3D{frame.midships, 0.0, m.kind1Vcg};
        return 0;
    case 2:
    case 3:
    case 7: {
        double weight = 0.0;
        Point3D centre;
        // Without totals the previous centre and displacement stay, and the latter decides the
        // result.
        if (services.tanks->LoadingConditionTotals(&weight, &centre)) {
            m.conditionCentreOfGravity = centre;
            m.conditionDisplacement = weight;
        }
        return m.conditionDisplacement > 0.0 ? 0 : 1;
    }
    case 4: {
        const AnalysisSettings& settings = AnalysisSettingsOf(4);
        const TSpecifiedCondition& c = m.specified;
        THydroStageArray& stages = StageArrayOf(4);
        if (stages.Count() >= 1) {
            THydroStage& first = stages.At(1);
            // Only quantities that are not solved for are prescribed. Heel and trim come first
            // because the sinkage is computed from the values the record then holds.
            if (settings.solveHeel == 0) {
                first.T[stage_value::heel] = c.heel;
            }
            if (settings.solveTrim == 0) {
                first.T[stage_value::trim] = StageTrimAngle(settings, c.heel);
            }
            if (settings.solveSinkage == 0) {
                first.T[stage_value::sinkage] =
                    StageSinkage(c.draft, first.T[stage_value::trim], first.T[stage_value::heel]);
            }
        }
        m.conditionCentreOfGravity = Point3D{c.lcg, c.tcg, c.vcg};
        m.conditionDisplacement = c.displacement;
        return 0;
    }
    case 5: {
        const int entry = AnalysisSettingsOf(kKNDisplacementRecord).stage;
        // KN is the righting lever for a centre of gravity on the baseline, hence a KG of 0. An
        // entry outside 1..50 yields displacement 0 and so the result 1.
        m.conditionCentreOfGravity = Point3D{m.knLongitudinalCentre, 0.0, frame.baseline};
        m.conditionDisplacement =
            entry >= 1 && entry <= kKNDisplacements ? m.knDisplacements[entry] : 0.0;
        return m.conditionDisplacement > 0.0 ? 0 : 1;
    }
    case 6: {
        const int k = m.limitKG.index;
        const bool inList = k >= 1 && k <= kLimitKGEntries;
        // z runs downward, so a KG of 3 lies at baseline - 3.
        m.conditionCentreOfGravity = Point3D{m.limitKGLongitudinalCentre, 0.0,
                                             frame.baseline - (inList ? m.limitKG.kg[k] : 0.0)};
        m.conditionDisplacement = inList ? m.limitKGDisplacements[k] : 0.0;
        return m.conditionDisplacement > 0.0 ? 0 : 1;
    }
    default:
        return 0;
    }
}

// The design waterline's draft is baseline - dwl, so the bracket is the immersion beyond it:
// baseline 0, dwl -4 and draft 5 give 1, and 60 degrees of heel halves that to 0.5.
double StageSinkage(double draft, double trim, double heel) {
    const TFrameOfReference f = FrameOfReference();
    return (draft - f.baseline + f.dwl) * std::cos(Radians(trim)) * std::cos(Radians(heel));
}

void TransformSectionOutlines() {
    THullSectionSet& set = HullSectionSet();
    for (int k = 0; k < 4; ++k) {
        TransformCurveByStageMatrix(StageMatrices().stage, set.lines[k], set.stageLines[k]);
    }
}

void TransformContourCopies() {
    for (TContourCopies& copies : StageModule().contourCopies) {
        copies.twins.SetSize(copies.curves.Count());
        for (int k = 1; k <= copies.curves.Count(); ++k) {
            TransformCurveByStageMatrix(StageMatrices().stage, copies.curves.At(k),
                                        copies.twins.At(k));
        }
    }
}

void TransformSurfaceMeshCopies() {
    const std::vector<TSurfaceMeshCopy>& copies = StageModule().surfaceMeshCopies;
    const int count = static_cast<int>(copies.size());
    // The copies must have been saved at this resolution, because rows and points 1..n + 1 are
    // read from them.
    const int n = SurfaceMeshResolution();
    int mirrors = 0;
    for (int k = 1; k <= count; ++k) {
        const TSurfaceMeshCopy& copy = copies[static_cast<std::size_t>(k - 1)];
        for (int pass = 1; pass <= (copy.symmetric != 0 ? 2 : 1); ++pass) {
            // The mirrored halves follow the copies: with three copies of which the first and
            // third are symmetric, the mirrors are surfaces 4 and 5. The counter moves on even
            // when a surface is absent, so later mirrors keep their numbers.
            TSurface* s = GetSurface(pass == 1 ? k : count + ++mirrors);
            if (s == nullptr) {
                continue;
            }
            for (int i = 0; i <= n; ++i) {
                for (int j = 0; j <= n; ++j) {
                    const TCurvePoint& saved = copy.mesh.At(i + 1).At(j + 1);
                    // Mirrored in the design position, before turning, since a heeled hull is no
                    // longer symmetric about y = 0.
                    const double y = pass == 2 ? -double(saved.y) : double(saved.y);
                    const Point3D q =
                        TransformByStageMatrix(StageMatrices().stage, Point3D{saved.x, y, saved.z});
                    TCurvePoint& live = MeshPoint(*s, i, j);
                    live.x = static_cast<float>(q.x);
                    live.y = static_cast<float>(q.y);
                    live.z = static_cast<float>(q.z);
                    SetCurvePointFlag(live, curve_flag::valid, true);
                    SetCurvePointFlag(live, curve_flag::inRegion, true);
                }
            }
            s->sectionsDirty = s->buttocksDirty = s->waterlinesDirty = s->diagonalsDirty = 1;
            s->featureLinesDirty = s->inclinedDirty = s->stringersDirty = 1;
            s->edgesDirty = s->intersectionsDirty = 0;
        }
    }
}

void TransformCentreOfGravity(THydroStage& stage) {
    const TStageMatrices& matrices = StageMatrices();
    const Point3D staged =
        TransformByStageMatrix(matrices.stage, StageModule().conditionCentreOfGravity);
    WritePoint(stage.T + stage_value::stageGravity, staged);
    // Undoing trim and sinkage on the staged point leaves the heeled one, the same position in
    // which the immersed curves are kept.
    WritePoint(stage.T + stage_value::heeledGravity,
               TransformByStageMatrix(matrices.untrim, staged));
}

void TransformDatumPoints() {
    TStageModule& m = StageModule();
    // Starts again from the design positions; turning the stored points a second time would apply
    // the stage twice.
    SetStageDatumPoints();
    const TStageMatrix& stage = StageMatrices().stage;
    for (int k = 0; k < 3; ++k) {
        m.datumPoints[k] = TransformByStageMatrix(stage, m.datumPoints[k]);
    }
    // The fourth entry is a direction, so the image of the origin is subtracted to remove the
    // translation.
    const Point3D origin = TransformByStageMatrix(stage, Point3D{0.0, 0.0, 0.0});
    const Point3D tip = TransformByStageMatrix(stage, m.datumPoints[3]);
    m.datumPoints[3] = Point3D{tip.x - origin.x, tip.y - origin.y, tip.z - origin.z};
}

void TransformZeroPoint(THydroStage& stage) {
    TransformDatumPoints();
    // Turned from the reference point and not from the current zero point, which an earlier
    // placement may have moved.
    const Point3D turned =
        TransformByStageMatrix(StageMatrices().stage, StageModule().referenceZeroPoint);
    WritePoint(stage.T + stage_value::zeroPoint, turned);
    const Point3D current = GetZeroPoint();
    if (turned.x != current.x || turned.y != current.y || turned.z != current.z) {
        SetZeroPoint(turned.x, turned.y, turned.z);
    }
}

void TransformDownFloodingPoints() {
    for (int i = 0; i < DownFloodingPointCount(); ++i) {
        DownFloodStagePositions()[i] =
            TransformByStageMatrix(StageMatrices().stage, DownFloodRecordAt(i).position);
    }
}

void TransformGroundingPoints() {
    TGroundingState& g = StageModule().grounding;
    if (g.mode == 0) {
        return;
    }
    for (int k = 0; k < 6; ++k) {
        g.stagePoints[k] = TransformByStageMatrix(StageMatrices().stage, g.points[k]);
    }
}

void ClearIntactTankLoads(THydroStage& stage) {
    if (AnalysisKind() != 7 && SimulateFluids() == 0) {
        return;
    }
    TSectionSeams& services = SectionServices();
    for (int t = 1; t <= services.tanks->TankCount(); ++t) {
        if (services.tanks->TankKind(t) == 0 && !services.tanks->TankDamaged(t)) {
            services.tanks->ClearTankItemLoad(services.tanks->TankId(t));
        }
    }
    // Asks for the totals again now that the loads are cleared, so that the weight and centre are
    // not those from before.
    if (SetAnalysisCondition(1) != 0) {
        TransformCentreOfGravity(stage);
    }
}
