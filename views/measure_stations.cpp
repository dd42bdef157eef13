// Station measurement of the hull into the evaluator's named values.
#include "views/measure_stations.h"

#include <cstdint>
#include <numbers>

#include "design/design_grid.h" // FrameOfReference, DWLHeight
#include "design/design_state.h"
#include "design/offsets_calculation.h" // TotalGirthAt
#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "foundation/expression_evaluator.h"
#include "foundation/units_module.h" // UnitsModuleFlag
#include "framework/busy_state.h"
#include "framework/floating_point.h"
#include "framework/view_services.h"
#include "framework/window_record.h"
#include "geometry/curve.h"
#include "sections/hull_section_cut.h"
#include "sections/section_clipping.h"
#include "sections/section_properties.h"
#include "sections/water_surface.h"
#include "views/views_services.h"

namespace {

// Indices 0 to 10 are the tenths of the range; 11 and 12 are the two stations at 0.05 and 0.95.
constexpr int kStations = 13;
// The order must match the array measured in MeasureStations, which pairs prefix and value by
// index alone; kTotals is paired with totals the same way.
constexpr const char* kPrefixes[] = {"WLB", "DR", "SA", "CAH", "CAV", "IGIR", "TGIR", "STAT"};
constexpr const char* kTotals[] = {"PI", "AP", "FP", "SPACING", "MAXD", "MAXB", "MAXA"};
constexpr std::int16_t kMeasuredValuesWindow = 5;

double StationFraction(int c) {
    // For example c = 3 gives 0.3, c = 11 gives 0.05 and c = 12 gives 0.95.
    return c <= 10 ? c / 10.0 : (c == 11 ? 0.05 : 0.95);
}

std::string StationLabel(int c) {
    return c <= 10 ? std::to_string(c) : (c == 11 ? "0.5" : "9.5");
}

} // namespace

std::vector<std::string> MeasuredStationNames() {
    std::vector<std::string> names;
    for (const char* prefix : kPrefixes) {
        for (int c = 0; c < kStations; ++c) {
            names.push_back(prefix + StationLabel(c));
        }
    }
    names.insert(names.end(), std::begin(kTotals), std::end(kTotals));
    return names;
}

void ClearMeasuredStations() {
    for (const std::string& name : MeasuredStationNames()) {
        RemoveValue(&NamedValues(), name);
    }
}

void MeasureStations(double aft, double forward) {
    TCurve work;
    ClearMeasuredStations();
    TValueTable& values = NamedValues();
    const TFrameOfReference frame = FrameOfReference();
    const double zeroX = GetZeroPoint().x;
    const std::int32_t unit = GetLengthUnit();
    const auto length = [unit](double v) { return LengthToUnit(v, unit); };
    // The range keeps its sign, which makes either order of the limits work. With aft 0 and
    // forward 10 station 0 is cut at 9.99; with aft 10 and forward 0 the range is -10 and the cut
    // lies at 0.01, again inside.
    const double range = forward - aft;
    double maxDraught = 0.0, maxBeam = 0.0, maxArea = 0.0;
    for (int c = 0; c < kStations; ++c) {
        double x = forward - range * StationFraction(c);
        // Taken before x is shifted below, so STAT0 and STAT10 give the limits themselves and not
        // the places of the cuts.
        const double station = length(x - zeroX);
        if (c == 0) {
            x -= range / 1000.0;
        } else if (c == 10) {
            x += range / 1000.0;
        }
        std::int32_t status = 1;
        CutHullSection(work, x, TSectionCutSettings{}, &status);
        TCurvePoint inner{}, outer{};
        std::int32_t crossed = 0;
        // The water height is read from the whole section before the clipping changes it, and the
        // properties are taken only afterwards, from the immersed part.
        ClipSectionBelowWaterline(static_cast<float>(WaterHeightAtSection(work)), work, &inner,
                                  &outer, &crossed);
        const TSectionProperties p = SectionProperties(work, true);
        // The one work curve serves all the stations; p holds its results by value, so it can be
        // emptied here for the next cut.
        ClearCurveKeepFlags(work);
        // The maxima stay in design units and are converted once after the loop.
        maxDraught = p.depth > maxDraught ? p.depth : maxDraught;
        maxBeam = p.waterlineExtent > maxBeam ? p.waterlineExtent : maxBeam;
        maxArea = p.area > maxArea ? p.area : maxArea;
        const std::string label = StationLabel(c);
        // Depends on the cut position and not on the clipped curve; TGIR doubles it, whereas IGIR
        // takes p.girth as it is.
        const double girth = TotalGirthAt(x);
        const double measured[] = {length(p.waterlineExtent),
                                   length(p.depth),
                                   AreaToUnit(p.area, unit),
                                   length(p.centroidY),
                                   length(DWLHeight() - p.centroidZ),
                                   length(p.girth),
                                   length(2.0 * girth),
                                   station};
        // The 8 is the length of both kPrefixes and measured; a new quantity must be added to both
        // and counted here.
        for (int k = 0; k < 8; ++k) {
            DefineValue(&values, kPrefixes[k] + label, measured[k]);
        }
    }
    const double totals[] = {std::numbers::pi,
                             length(frame.aftPerpendicular - zeroX),
                             length(frame.forwardPerpendicular - zeroX),
                             length(range / 10.0),
                             length(maxDraught),
                             length(maxBeam),
                             AreaToUnit(maxArea, unit)};
    for (int k = 0; k < 7; ++k) {
        DefineValue(&values, kTotals[k], totals[k]);
    }
}

int MeasureStationsCommand() {
    ResetFloatingPoint();
    double aft = 0.0, forward = 0.0;
    // The tests run from left to right, so the dialog opens only with a design and the flag
    // present. Leaving here comes before BeginBusy, which keeps it paired with EndBusy.
    if (DesignLoaded() == 0 || UnitsModuleFlag() == 0 ||
        !ViewsServices().designDialogs->RunCalcLimitsDialog(&aft, &forward)) {
        return 0;
    }
    BeginBusy(0);
    MeasureStations(aft, forward);
    if (TWindowRecord* window = GetViewWindow(kMeasuredValuesWindow)) {
        // The named values exist only until ClearMeasuredStations below, so the window has to use
        // them during this call.
        window->SpareHook();
    }
    ClearMeasuredStations();
    EndBusy();
    return 1;
}
