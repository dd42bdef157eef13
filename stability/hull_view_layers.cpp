/*
 * Draws the tanks and compartments and the marks for the centres of buoyancy and gravity in a hull
 * view. DrawTanks goes through the tank list twice, intact items first and damaged ones second, so
 * that damaged items lie on top. An item appears as its stage sections and contour curves once
 * these are built, and as a plain box until then. DrawCentreMarks takes its points from the record
 * of the shown stage and wraps the work in a save and restore of the pen.
 */
#include "stability/hull_view_layers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "design/design_state.h" // DesignLoaded
#include "design/view_mapping.h"
#include "design/view_tables.h" // view_kind
#include "drawing/graphics_port.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "render/datum_drawing.h" // DrawHullViewLabel
#include "render/element_pens.h"
#include "render/view_point.h"
#include "sections/stage_records.h"
#include "stability/analysis_state.h"
#include "stability/hull_view_curves.h"
#include "tanks/damage_cases.h"
#include "tanks/tank_list.h"

namespace {

constexpr int kTankTexts = 5167;
constexpr int kCentreTexts = 148;

bool Aborted() {
    ProgressTick();
    return ProgressAborted();
}

bool IsTankKind(std::int32_t kind) {
    return kind == tank_kind::tank || kind == tank_kind::linkedTank;
}

// Linked kinds are left out, so DrawTanks gives them neither a centroid mark nor a name.
bool IsUnlinked(std::int32_t kind) {
    return kind == tank_kind::tank || kind == tank_kind::compartment ||
           kind == tank_kind::nonBuoyant;
}

// Pass 1 accepts only intact items and pass 2 only damaged ones, so no item is drawn twice. In the
// upright condition intact tanks show even with their switch off; compartments still depend on
// theirs.
bool Selected(std::int32_t kind, bool damaged, int pass) {
    const TTankList& model = TankModel();
    if (pass == 2) {
        return damaged && ((model.showDamagedTanks != 0 && IsTankKind(kind)) ||
                           (model.showDamagedCompartments != 0 && !IsTankKind(kind)));
    }
    return !damaged &&
           (((AnalysisKind() == analysis_kind::uprightCondition || model.showIntactTanks != 0) &&
             IsTankKind(kind)) ||
            (model.showIntactCompartments != 0 && !IsTankKind(kind)));
}

// Damage outranks the kind: a damaged compartment takes the damaged-tank element. Kinds not named
// here fall through to the tank element.
int CurveElement(std::int32_t kind, bool damaged) {
    if (damaged) {
        return element_kind::damagedTanks;
    }
    if (kind == tank_kind::compartment || kind == tank_kind::linkedCompartment) {
        return element_kind::compartments;
    }
    if (kind == tank_kind::nonBuoyant || kind == tank_kind::linkedNonBuoyant) {
        return element_kind::nonBuoyantVolume;
    }
    return element_kind::tanks;
}

// Boxes use other elements than the built curves, so an item without sections can be told apart.
int BoxElement(std::int32_t kind, bool damaged) {
    if (damaged) {
        return element_kind::waterlines;
    }
    return IsTankKind(kind) ? element_kind::intersections : element_kind::diagonals;
}

// The stage sections (the first and last only unless TankSections is set) and contour curves;
// false when Escape ended the drawing.
bool DrawTankCurves(const IntRect& rect, int kind, const TViewScale& scale, TTank& tank,
                    int element) {
    const bool allSections = TankModel().showTankSections != 0;
    // Holds the loop within the kTankSections limit whatever count the item carries; a count of 0
    // or less draws no section.
    const int n = std::clamp(tank.sectionCount, 0, kTankSections);
    for (int k = 1; k <= n; ++k) {
        // With seven sections and the switch off, only 1 and 7 are drawn, and the lengthwise
        // curves below join the picture in place of the middle ones.
        if (k != 1 && k != n && !allSections) {
            continue;
        }
        if (Aborted()) {
            return false;
        }
        TCurve& contour = tank.stageSections.At(k);
        if (contour.count > 0) {
            DrawCurveInView(rect, kind, scale, 1, contour, element);
        }
    }
    if (!allSections) {
        for (int p = 1; p <= kTankSections; ++p) {
            DrawCurveInView(rect, kind, scale, 1, tank.stageLengthwiseCurves.At(p), element);
        }
    }
    for (int p = 1; p <= 2; ++p) {
        DrawCurveInView(rect, kind, scale, 1, tank.waterlinePoints.At(p), element);
    }
    return true;
}

// The box of the item's limits: both faces at the vertical limits and the remaining upright
// edges, in the profile and plan also the two diagonals.
void DrawTankBox(int kind, const TViewScale& scale, const TTank& t) {
    const auto at = [&](double x, double y, double z, int line) {
        DrawToViewPoint(x, y, z, kind, scale, line, 1);
    };
    const double x1 = t.foreX, x2 = t.aftX;
    const double a1 = t.forePortY, b1 = t.foreStarboardY, c1 = t.foreTopZ, d1 = t.foreBottomZ;
    const double a2 = t.aftPortY, b2 = t.aftStarboardY, c2 = t.aftTopZ, d2 = t.aftBottomZ;
    // end 1 or 2, y, z, line
    const struct {
        bool end1;
        double y, z;
        int line;
    } path[16] = {{true, a1, c1, 0},  {true, b1, c1, 1},  {false, b2, c2, 1}, {false, a2, c2, 1},
                  {true, a1, c1, 1},  {true, a1, d1, 1},  {true, b1, d1, 1},  {false, b2, d2, 1},
                  {false, a2, d2, 1}, {true, a1, d1, 1},  {true, b1, c1, 0},  {true, b1, d1, 1},
                  {false, b2, c2, 0}, {false, b2, d2, 1}, {false, a2, c2, 0}, {false, a2, d2, 1}};
    for (const auto& p : path) {
        at(p.end1 ? x1 : x2, p.y, p.z, p.line);
    }
    // Both y and z run from low to high on the first line and from high to low on the second, so
    // the same four calls make a cross in the profile, where z shows, and in the plan, where y
    // shows.
    if (kind == view_kind::profile || kind == view_kind::plan) {
        const auto lo = [](double a, double b) {
            return std::min(static_cast<float>(a), static_cast<float>(b));
        };
        const auto hi = [](double a, double b) {
            return std::max(static_cast<float>(a), static_cast<float>(b));
        };
        const double smaller = std::min(x1, x2), larger = std::max(x1, x2);
        at(smaller, lo(a2, b2), lo(c2, d2), 0);
        at(larger, hi(a1, b1), hi(c1, d1), 1);
        at(smaller, hi(a2, b2), hi(c2, d2), 0);
        at(larger, lo(a1, b1), lo(c1, d1), 1);
    }
}

// A line in view pixels from a to its end; in the body plan and profile with a 3-pixel head at
// the end, opening downward (dy 3) or upward (dy -3).
void DrawArrow(int kind, const TViewScale& scale, const Point3D& a, const Point3D& end, int dy) {
    const IntPoint from = DrawToViewPixel(a, kind, scale, false);
    const IntPoint to = DrawToViewPixel(end, kind, scale, false);
    PortMoveTo(from.x, from.y);
    PortLineTo(to.x, to.y);
    if (kind == view_kind::bodyPlan || kind == view_kind::profile) {
        // Pixel y grows downward. For an end at (100, 40) and dy 3 the head runs (97, 43), (100,
        // 40), (103, 43), with its tip at the top; dy -3 turns it over.
        PortMoveTo(to.x - 3, to.y + dy);
        PortLineTo(to.x, to.y);
        PortLineTo(to.x + 3, to.y + dy);
    }
}

// Whether "cg" shows in the view for the analysis kind, and with the weight arrow.
bool GravityMarkShown(int analysis, int kind, bool* withArrow) {
    const StageRunState& run = StageRunStateOf(analysis);
    *withArrow = false;
    // A free sinkage and trim run that solves both heel and trim is settled here and shows the
    // mark with its arrow in every view. Only runs solving one of the two, or neither, reach the
    // tests by view below.
    if (analysis == analysis_kind::largeAngle || analysis == analysis_kind::equilibrium ||
        analysis == analysis_kind::limitingKG || analysis == analysis_kind::freeInAll ||
        (analysis == analysis_kind::freeSinkageTrim && run.solveHeel != 0 && run.solveTrim != 0)) {
        *withArrow = true;
        return true;
    }
    if (analysis != analysis_kind::freeSinkageTrim) {
        return false;
    }
    // Solving heel alone leaves the mark out of the profile, and solving trim alone leaves it out
    // of the body plan.
    if (run.solveHeel != 0 && (kind == view_kind::perspective || kind == view_kind::bodyPlan ||
                               kind == view_kind::plan)) {
        return true;
    }
    return run.solveTrim != 0 && (kind == view_kind::perspective || kind == view_kind::profile ||
                                  kind == view_kind::plan);
}

void DrawMarks(const IntRect& rect, int kind) {
    const int analysis = AnalysisKind();
    if (analysis == analysis_kind::uprightCondition) {
        return;
    }
    const TViewScale scale = ViewScale(rect, kind);
    ProgressTick();
    if (DesignLoaded() == 0) {
        return;
    }
    DrawingPort().ResetPen();
    SetElementPen(pen_mode::copy, element_kind::markers, 1, 0);
    double arrow = 0.0;
    int shown = StageRunStateOf(analysis).shownStage;
    // A stage number past the stored records is treated as no stage, so At is not asked for a
    // missing record. The gravity mark then stays at the condition's own centre, and no buoyancy
    // mark is drawn.
    if (shown > StageArrayOf(analysis).Count()) {
        shown = 0; // no record of the stage to mark
    }
    Point3D gravity = StageModule().conditionCentreOfGravity;
    if (shown > 0) {
        const double* t = StageArrayOf(analysis).At(shown).T;
        // The slots are not in x, y, z order: t[27] is y and t[26] is z, unlike the gravity slots
        // 58 to 60 below.
        const Point3D buoyancy{t[25], t[27], t[26]};
        DrawHullViewLabel(Point3D{t[32], t[33], t[34]}, scale, kind, 0,
                          GetIndString(kCentreTexts, 1), 2, element_kind::labels,
                          element_kind::labels);
        DrawHullViewLabel(buoyancy, scale, kind, 2, GetIndString(kCentreTexts, 2), 0,
                          element_kind::labels, element_kind::labels);
        gravity = Point3D{t[58], t[59], t[60]};
        // Both arrows get the height between the two centres as their length. With buoyancy at z 6
        // and gravity at z 4 it is 2: the buoyancy arrow rises to z 4 and the weight arrow drops
        // to z 6.
        arrow = std::fabs(buoyancy.z - gravity.z);
        // An upright arrow has no length when seen from above, so the plan gets none; level
        // centres get none either.
        if (kind != view_kind::plan && arrow > 0.0) {
            SetElementPen(pen_mode::copy, element_kind::markers, 1, 0);
            DrawArrow(kind, scale, buoyancy, Point3D{buoyancy.x, buoyancy.y, buoyancy.z - arrow},
                      3);
        }
    }
    // The labels are drawn with elements of their own, so the marker pen is chosen again before
    // more marks.
    SetElementPen(pen_mode::copy, element_kind::markers, 1, 0);
    bool withArrow = false;
    if (GravityMarkShown(analysis, kind, &withArrow)) {
        DrawHullViewLabel(gravity, scale, kind, 0, GetIndString(kCentreTexts, 3), 1,
                          element_kind::labels, element_kind::labels);
        // Without a shown stage the arrow length is still 0, and the weight arrow is left out.
        if (withArrow && kind != view_kind::plan && arrow > 0.0 && shown > 0) {
            SetElementPen(pen_mode::copy, element_kind::markers, 1, 0);
            DrawArrow(kind, scale, gravity, Point3D{gravity.x, gravity.y, gravity.z + arrow}, -3);
        }
    }
    // GravityMarkShown refuses this analysis, so text 4 stands at the gravity point in place of
    // text 3.
    if (analysis == analysis_kind::knValues) {
        DrawHullViewLabel(gravity, scale, kind, 1, GetIndString(kCentreTexts, 4), 1,
                          element_kind::labels, element_kind::labels);
    }
}

} // namespace

void DrawTanks(const IntRect& rect, int kind) {
    if (Aborted()) {
        return;
    }
    TTank tank;
    const TViewScale scale = ViewScale(rect, kind);
    // Read once, so both passes judge damage by the same case.
    const int damageCase = DamageCases().CurrentCaseIndex();
    TGraphicsPort& port = DrawingPort();
    for (int pass = 1; pass <= 2; ++pass) {
        for (int i = 1; i <= TankCount(); ++i) {
            const std::int32_t itemKind = TankKind(i);
            const bool damaged = TankDamageState(damageCase, i) != 0;
            port.ResetPen();
            if (!Selected(itemKind, damaged, pass)) {
                continue;
            }
            // Each accepted item is copied into the one local record, and the drawing below works
            // from that copy.
            GetTankCopy(&tank, i);
            const int element = CurveElement(itemKind, damaged);
            if (tank.sectionsBuilt != 0) {
                // False means an abort was seen between sections; the remaining items and the
                // second pass are dropped too.
                if (!DrawTankCurves(rect, kind, scale, tank, element)) {
                    return;
                }
                if (tank.calibrated != 0 && IsUnlinked(itemKind)) {
                    DrawHullViewLabel(tank.stageCentroid, scale, kind, 2,
                                      GetIndString(kTankTexts, 18), 0, element_kind::tanks,
                                      element_kind::labels);
                }
            } else {
                // DrawTankCurves does its own progress ticks, so the box branch needs this one.
                if (Aborted()) {
                    return;
                }
                SetElementPen(pen_mode::copy, BoxElement(itemKind, damaged), 1, 0);
                DrawTankBox(kind, scale, tank);
            }
            if (TankModel().showTankNames != 0 && IsUnlinked(itemKind)) {
                // The name takes the curve element even when the item was drawn as a box.
                DrawHullViewLabel(tank.stageCentroid, scale, kind, 0, TankName(i), 0, element,
                                  element_kind::labels);
            }
        }
    }
}

void DrawCentreMarks(const IntRect& rect, int kind) {
    if (Aborted()) {
        return;
    }
    TGraphicsPort& port = DrawingPort();
    PenState saved;
    port.GetPenState(&saved);
    DrawMarks(rect, kind);
    // DrawMarks changes the pen and has several early returns; restoring it here covers them all.
    port.SetPenState(saved);
}
