// Measuring the hull into sections and handing them to the engine as its strip sections.
#include "document/hull_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/offsets_calculation.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "document/measure_hull_dialog.h"
#include "document/ondrel_document.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/debug_trace.h"
#include "framework/view_services.h"
#include "geometry/curve_ops.h"
#include "sections/hull_section_set.h"
#include "sections/section_clipping.h"
#include "trimming/trim_operations.h"

namespace {

// These numbers pick texts out of string lists: a list id paired with a 1-based item. The two
// cause items fill the second placeholder of the not-closed message.
constexpr int kDocumentTexts = 299;
constexpr int kSectionErrorItem = 27;
constexpr int kSectionNotClosedItem = 28; // ^0 the position, ^1 the cause
constexpr int kPiecesLostItem = 29;
constexpr int kNoAreaItem = 30;
constexpr int kProgressTexts = 307;
constexpr int kDefiningGeometryItem = 2;

// Exact comparison with no tolerance: points that differ in the last bit count as two points, and
// both stay in the section.
bool SamePoint(const TCurvePoint& a, const TCurvePoint& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// "The hull section at x = ... m does not close: ..." for the first section that could not be
// made; the generic refusal when every section met the hull and only the count fell short.
void ShowSectionsRefused(const THullSectionsMade& made) {
    // The sections can be refused without a recorded cause, when fewer than 2 were cut or the set
    // is incomplete. There is then no position to name.
    if (made.failure == section_failure::none) {
        AlertFromList(kDocumentTexts, kSectionErrorItem, kAlertOk, kAlertNoIcon);
        return;
    }
    char position[32];
    // A position closer to zero than half the last printed digit is set to 0.0, so -0.004 prints
    // as 0.00 and not as -0.00.
    const double x = std::fabs(made.failedAt) < 0.005 ? 0.0 : made.failedAt;
    std::snprintf(position, sizeof position, "%.2f", x);
    const int cause =
        made.failure == section_failure::piecesLost ? kPiecesLostItem : kNoAreaItem;
    AlertFromListWithParams(kDocumentTexts, kSectionNotClosedItem, position,
                            GetIndString(kDocumentTexts, cause), "", "", kAlertOk,
                            kAlertNoIcon);
}

} // namespace

// Design z grows downward, so the smallest z is the top and the largest the bottom. With zeroZ 10,
// dwl 12 and points from z 8 to 14 the result is {-2, -4}; with points from 8 to 11 it is {2, -1}.
// Point 1 is read before any count is tested, so the section must hold at least one point.
std::vector<double> CentrePlaneOffsets(const TCurve& section, double dwl, double zeroZ) {
    double top = CurvePointAt(section, 1).z;
    double bottom = top;
    for (int i = 2; i <= section.count; ++i) {
        top = std::min(top, double(CurvePointAt(section, i).z));
        bottom = std::max(bottom, double(CurvePointAt(section, i).z));
    }
    // The comparison is strict: a section whose lowest point lies exactly on the waterline counts
    // as dry.
    if (bottom > dwl) {
        return {zeroZ - dwl, zeroZ - bottom}; // wet: from the waterline down
    }
    if (bottom > top) {
        return {zeroZ - top, zeroZ - bottom}; // dry, its keel height for the end fraction
    }
    return {};
}

// The section is taken by value because duplicates are removed from it here; the stored hull
// section keeps all its points. The order of the result matters to DefineGeometry, which reads it
// backwards.
bool PrepareEngineSection(TCurve section, TCurve& work) {
    ClearCurve(work);
    RemoveDuplicateCurvePoints(section);
    const int m = section.count;
    if (m < 1) {
        return false;
    }
    const double z0 = GetZeroPoint().z;
    // the deck point: the highest point on the centre plane, else the last point
    int deck = m;
    // The found flag lets the first point with y exactly 0 replace the default, whatever its
    // height. After that only a smaller z, meaning a higher point, wins, and of two equal heights
    // the earlier one stays.
    for (int i = 1, found = 0; i <= m; ++i) {
        const TCurvePoint& p = CurvePointAt(section, i);
        if (p.y == 0.0f && (found == 0 || p.z < CurvePointAt(section, deck).z)) {
            deck = i;
            found = 1;
        }
    }
    const TCurvePoint& d = CurvePointAt(section, deck);
    DebugTrace("Deck Pt: %f\t %f\t %f", z0 - d.z, static_cast<double>(d.y),
               static_cast<double>(d.x));
    // Starting just after the deck point makes the deck point the last one visited. With 5 points
    // and the deck at 2 the walk is 3, 4, 5, 1, 2.
    const int start = deck == m ? 1 : deck + 1;
    const TCurvePoint& s = CurvePointAt(section, start);
    DebugTrace("Keel Pt: %f\t %f\t %f", z0 - s.z, static_cast<double>(s.y),
               static_cast<double>(s.x));

    std::vector<TCurvePoint> copied; // as found, for the repeat test
    for (int step = 0; step < m; ++step) {
        // Wraps a 1-based index: with start 3 and 5 points, step 3 gives (3 - 1 + 3) % 5 + 1 = 1.
        const int i = (start - 1 + step) % m + 1;
        const TCurvePoint p = CurvePointAt(section, i);
        // The starting point is taken whatever its y. A later point is dropped when it lies on the
        // negative half or equals any point already copied, not just its neighbour, so a closing
        // point that repeats the start does not enter twice.
        if (step > 0 &&
            (p.y < 0.0f || std::any_of(copied.begin(), copied.end(),
                                       [&p](const TCurvePoint& q) { return SamePoint(p, q); }))) {
            continue;
        }
        copied.push_back(p);
        AppendCurvePointValue(p, work);
    }
    return work.count >= 2;
}

void TOndrelDocument::MeasureHullCommand() {
    TMeasureHullDialog dialog;
    FillMeasureHullDialog(engine, requestedSections, &dialog);
    if (!FillSurfaceSelection(&dialog)) {
        return;
    }
    // Reached only after OK, so cancelling keeps the earlier measurement and its results. Clearing
    // HullMeasured is what makes MeasureHull below cut the sections again instead of reusing them.
    flags.DataSaved = 0;
    flags.GeometryDefined = 0;
    flags.HullMeasured = 0;
    flags.MappedSectionsValid = 0;
    flags.ClearMotionResults();
    engine.SetMappingTerms(dialog.mappingTerms);
    // The count has to be stored before MeasureHull runs, because both the cutting and the spacing
    // read it back through MeasuredSectionRequest.
    SetRequestedSections(dialog.sectionCount);
    engine.SetNumSections(dialog.sectionCount, 1);
    SetSurfaceTrimmingMode(dialog.trimSurfaces != 0 ? 3 : 1);
    if (MeasureHull()) {
        ShowSectionsMeasured();
    } else {
        DebugTraceLine("Measure Hull failed");
    }
    UpdateDimensions();
    InvalidateView(kCurrentView);
    RefreshResults();
}

// Cutting and DefineGeometry must use this same capped number; with two different counts the
// computed spacing would no longer match the places where the sections were cut.
int TOndrelDocument::MeasuredSectionRequest() const {
    return std::min(requestedSections, kMaxHullSections);
}

// Works in two stages, each skipped while its flag is set: cutting the sections, then passing them
// to the engine. If only the second stage fails, HullMeasured stays 1 and the next call retries
// the hand-over without cutting again.
bool TOndrelDocument::MeasureHull() {
    if (flags.HullMeasured == 0) {
        flags.GeometryDefined = 0;
        flags.MappedSectionsValid = 0;
        flags.ClearMotionResults();
        const THullSectionsMade made = GenerateHullSections(MeasuredSectionRequest());
        const int n = HullSectionCount();
        if (n < 2 || !made.allComplete || made.failure != section_failure::none) {
            DebugTraceLine("The hull sections could not be cut");
            ShowSectionsRefused(made);
            return false;
        }
        TSectionLimits centrePlane;
        centrePlane.useYLow = true;
        centrePlane.yLow = 0.0;
        for (int i = 1; i <= n; ++i) {
            // A reference into the stored set: the clipping changes the section itself, so later
            // readers see only the half with y >= 0.
            TCurve& section = HullSectionSet().sectionCurves.At(i);
            if (!IsCentrePlaneSection(section)) { // a stem line is its own half already
                ClipCurveToLimits(section, centrePlane);
            }
        }
        RemoveAllStations();
        RemoveAllWaterlines();
        TDisplaySwitches& show = DisplaySwitches();
        show.ShowSections = 1;
        show.ShowWaterlines = 1;
        AddWaterlineIfRoom(FrameOfReference().dwl);
        // Number 1 is the design waterline because the list was emptied just above.
        SetWaterlineName(1, "DWL");
        for (int i = 1; i <= n; ++i) {
            // Sections are stored from aft to fore, so n + 1 - i reverses them: of 21 sections, i
            // = 1 takes number 21. A section without points has no x to place a station at and
            // gets none.
            const TCurve& curve = HullSectionCurve(n + 1 - i); // aft from the foremost
            if (curve.count >= 1) {
                AddStationIfRoom(CurvePointAt(curve, 1).x);
                SetStationName(StationCount(), "*");
            }
        }
        flags.HullMeasured = 1;
    }
    if (flags.GeometryDefined == 0 && !DefineGeometry()) {
        TraceEngineStatus();
        return false;
    }
    return true;
}

// After the progress window opens, failures are carried in ok rather than returned at once, so
// that CloseProgress and EndBusy run on every path.
bool TOndrelDocument::DefineGeometry() {
    const int n = HullSectionCount();
    if (n < 2) {
        return false;
    }
    const std::string title = GetIndString(kProgressTexts, kDefiningGeometryItem);
    BeginBusy(1);
    OpenProgress(title, title, n);
    const TFrameOfReference frame = FrameOfReference();
    UpdateDimensions();
    const Point3D zero = GetZeroPoint();
    // the sections were cut evenly from AP to FP: each keeps its place in that spacing
    const double spacing =
        (frame.forwardPerpendicular - frame.aftPerpendicular) / (MeasuredSectionRequest() - 1);
    // The highest section number lies foremost, and engine places are counted aft from it in steps
    // of the spacing. A request of 21 over 100 m between perpendiculars gives steps of 5 m.
    const double foremost = HullSectionPosition(n);
    const double firstPosition = foremost - zero.x;

    // The chain stops at the first call that returns 0, and the section loop is then skipped too.
    // The gyradii are turned from percentages into lengths: 25 percent of 100 m overall is 25 m.
    bool ok = engine.SetTrimAngle(0.0) != 0 && engine.SetVolumeFromHull(1) != 0 &&
              engine.SetDisplacedVolume(0.0) != 0 &&
              engine.SetWaterlineDatum(frame.dwl - zero.z) != 0 &&
              engine.SetSectionSpacing(spacing) != 0 &&
              engine.SetFirstSectionPosition(firstPosition) != 0 &&
              engine.SetGyradius(5, 5, pitchGyradiusPercent / 100.0 * overallLength) != 0 &&
              engine.SetGyradius(4, 4, rollGyradiusPercent / 100.0 * overallBeam) != 0 &&
              engine.SetNumSections(0, 0) != 0;
    if (!ok) {
        TraceEngineStatus();
    }
    DebugTraceLine("Scanning sections for duplicate points");

    // slot of each engine section, foremost first; 0 where no section was stored
    const long aftmost = std::lround((foremost - HullSectionPosition(1)) / spacing);
    // One entry per step from the foremost to the aftmost section: 100 m at 5 m steps gives 21
    // entries. It stays empty after an engine failure.
    std::vector<int> slotAt(ok && aftmost >= 0 ? static_cast<std::size_t>(aftmost) + 1 : 0, 0);
    for (int slot = n; slot >= 1; --slot) {
        // Rounding absorbs small errors in the positions: with the foremost at 100 and steps of 5,
        // a section at 90.001 lands on place 2. If two sections round to one place, the
        // higher-numbered one keeps it.
        const long k = std::lround((foremost - HullSectionPosition(slot)) / spacing);
        if (k >= 0 && k < static_cast<long>(slotAt.size()) && slotAt[k] == 0) {
            slotAt[static_cast<std::size_t>(k)] = slot;
        }
    }
    TCurve work;
    for (std::size_t k = 0; ok && k < slotAt.size(); ++k) {
        const int i = static_cast<int>(k);
        // A section is added even for an empty place, so that the index times the spacing remains
        // the true distance from the foremost section. Leaving gaps out would shift every section
        // behind them forward.
        ok = engine.AddSection() != 0 && engine.SetSectionMappingTerms(i, 3) != 0 &&
             engine.SetSectionMass(i, 1.0) != 0 && engine.SetWaterlineOffset(i, 0.0) != 0;
        // Empty places do not advance the progress, which was opened for n real sections.
        if (slotAt[k] == 0) {
            continue;
        }
        AdvanceProgress(1);
        const TCurve& section = HullSectionCurve(slotAt[k]);
        if (ok && IsCentrePlaneSection(section)) {
            for (const double height : CentrePlaneOffsets(section, frame.dwl, zero.z)) {
                ok = ok && engine.AddOffset(i, 0.0, height) != 0;
            }
        } else if (ok && PrepareEngineSection(section, work)) {
            // Walked backwards, since PrepareEngineSection puts the deck end last: the engine gets
            // the deck side first, the same top-down order as CentrePlaneOffsets. Subtracting from
            // the zero point turns z upward, so zero 10 and z 14 give -4.
            for (int j = work.count; ok && j >= 1; --j) {
                const TCurvePoint& p = CurvePointAt(work, j);
                ok = engine.AddOffset(i, p.y, zero.z - p.z) != 0;
            }
        }
        if (!ok) {
            TraceEngineStatus();
        }
    }
    if (ok) {
        ok = PassCentreOfGravityToEngine();
    }
    // The status text is copied before anything is closed, and the message box appears only once
    // the progress window and busy state are gone.
    const std::string refusal = ok ? std::string() : EngineStatusText();
    CloseProgress();
    EndBusy();
    if (!ok) {
        ShowMessageBox(refusal, kAlertOk, kAlertNoIcon);
        return false;
    }
    flags.GeometryDefined = 1;
    // Mapped sections and motion results were derived from the previous geometry and no longer
    // belong to this one.
    flags.MappedSectionsValid = 0;
    flags.ClearMotionResults();
    return true;
}
