/*
 * Holds the hull's sections as parallel arrays and curve lists in which slot i, counted from 1,
 * describes one section. AddHullSection cuts at a position and stores the result only when the cut
 * is complete; GenerateHullSections empties the set, adds evenly spaced sections between the
 * perpendiculars and sorts them once at the end. Sorting and deleting move positions and curves
 * together, and KeelPointAt needs the ascending order. The margin line lives beside the sections
 * in four curves that are edited in step. All of it is one static set, so references handed out
 * show later changes.
 */
#include "sections/hull_section_set.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "design/design_grid.h"     // FrameOfReference, AddStationIfRoom
#include "foundation/string_list.h" // GetIndString
#include "geometry/curve_ops.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_cut.h"
#include "sections/section_pieces.h"
#include "sections/section_services.h"

namespace {

constexpr int kProgressList = 5095; // item 2: "Calculating hull shape. Please wait."
constexpr int kProgressItem = 2;

bool InSlots(int i) {
    return i >= 1 && i <= kMaxHullSections;
}

void EmptyKeepFlags(TCurve& c) {
    ClearCurveKeepFlags(c);
}

void MoveSlot(THullSectionSet& s, int from, int to) {
    s.position[to - 1] = s.position[from - 1];
    s.stagePosition[to - 1] = s.stagePosition[from - 1];
    std::swap(s.sectionCurves.At(to), s.sectionCurves.At(from));
    std::swap(s.stageImmersedCurves.At(to), s.stageImmersedCurves.At(from));
    std::swap(s.immersedCurves.At(to), s.immersedCurves.At(from));
}

// The lowest point (largest z, the first on ties) of a non-empty curve.
Point3D LowestPoint(const TCurve& c) {
    int best = 1;
    for (int i = 2; i <= c.count; ++i) {
        if (CurvePointAt(c, i).z > CurvePointAt(c, best).z) {
            best = i;
        }
    }
    return CurvePointVector(CurvePointAt(c, best));
}

// The line top - bottom - top: a closed section of no breadth, every segment drawn.
void CentrePlaneSection(TCurvePoint top, TCurvePoint bottom, TCurve& section) {
    ClearCurve(section);
    SetCurvePointFlag(top, section_flag::segment, true);
    SetCurvePointFlag(bottom, section_flag::segment, true);
    AppendCurvePointValue(top, section);
    AppendCurvePointValue(bottom, section);
    AppendCurvePointValue(top, section);
}

// Table 0 supplies the point count for the other three, so an insert or delete must reach all
// four.
TCurve& MarginTableCurve(int k) {
    THullSectionSet& s = HullSectionSet();
    switch (k) {
    case 0:
        return s.lines[section_line::marginLine];
    case 1:
        return s.lines[section_line::marginLineMirror];
    case 2:
        return s.stageLines[section_line::marginLine];
    default:
        return s.stageLines[section_line::marginLineMirror];
    }
}

const TCurve& EmptyCurve() {
    static const TCurve empty;
    return empty;
}

} // namespace

THullSectionSet& HullSectionSet() {
    static THullSectionSet set;
    return set;
}

void SetUpHullSectionSet() {
    THullSectionSet& s = HullSectionSet();
    // The 50 slots counted here have empty curves, so a loop over 1..count must accept a curve of
    // no points.
    s.count = 50;
    s.capacityClass = 50;
    s.includePlating = 0;
    s.deleteRedundant = 0;
    s.marginLineSaved = 1;
    ClearDownFloodingPoints();
    s.sectionCurves.SetSize(kMaxHullSections);
    s.stageImmersedCurves.SetSize(kMaxHullSections);
    s.immersedCurves.SetSize(kMaxHullSections);
    for (int i = 1; i <= kMaxHullSections; ++i) {
        ClearCurve(s.sectionCurves.At(i));
        ClearCurve(s.stageImmersedCurves.At(i));
        ClearCurve(s.immersedCurves.At(i));
        s.topZ[i - 1] = 0.0;
        s.bottomZ[i - 1] = 0.0;
    }
    for (int k = 0; k < 4; ++k) {
        ClearCurve(s.lines[k]);
        ClearCurve(s.stageLines[k]);
    }
}

int HullSectionCount() {
    return HullSectionSet().count;
}

int HullSectionCapacity() {
    return HullSectionSet().capacityClass;
}

void SetHullSectionCountBucket(int n) {
    THullSectionSet& s = HullSectionSet();
    n = std::clamp(n, 0, kMaxHullSections);
    s.count = n;
    // The smallest class that holds n: 26 gives 50, 101 gives 200. AddHullSection and
    // DeleteHullSection change the count alone, not the class.
    s.capacityClass = n <= 25 ? 25 : n <= 50 ? 50 : n <= 100 ? 100 : 200;
}

TSectionCutSettings HullSectionCutSettings() {
    TSectionCutSettings settings;
    settings.kind = HullSectionSet().includePlating != 0 ? 1 : 0;
    return settings;
}

int AddHullSection(double x, int sortAfter, std::int32_t* cutStatus, int* failure) {
    THullSectionSet& s = HullSectionSet();
    TCurve cut;
    std::int32_t status = 0;
    int cutPoints = 0;
    CutHullSection(cut, x, HullSectionCutSettings(), &status, &cutPoints);
    if (cutStatus != nullptr) {
        *cutStatus = status;
    }
    const auto fail = [failure](int why) {
        if (failure != nullptr) {
            *failure = why;
        }
        return 0;
    };
    // Clears the caller's value first, so a full table, which returns 0 below, reports no failure.
    fail(section_failure::none);
    if (status != 1) {
        return fail(section_failure::piecesLost);
    }
    if (s.count >= kMaxHullSections) {
        return 0;
    }
    TCurvePoint top{}, bottom{};
    // A stem or stern post in the centre plane gives a section of no area; it is kept as a line
    // when CentrePlaneCutAt finds one. Otherwise points without area are a failure, while a plane
    // that misses the hull is not. The negated test also sends a NaN area this way.
    if (!(SignedSectionArea(cut) > 0.0)) {
        if (!CentrePlaneCutAt(x, HullSectionCutSettings(), &top, &bottom)) {
            return fail(cutPoints > 0 ? section_failure::noArea : section_failure::none);
        }
        CentrePlaneSection(top, bottom, cut);
    }
    ++s.count;
    s.position[s.count - 1] = static_cast<float>(x);
    CopyCurve(s.sectionCurves.At(s.count), cut);
    // A caller adding many sections passes 0 and sorts once itself, as GenerateHullSections does;
    // until then KeelPointAt cannot rely on the order.
    if (sortAfter != 0) {
        SortHullSections();
    }
    return 1;
}

THullSectionsMade GenerateHullSections(int n) {
    THullSectionsMade made;
    TSectionSeams& services = SectionServices();
    const std::string text = GetIndString(kProgressList, kProgressItem);
    // One step for the clearing, one for each section and one for the sort.
    services.framework->OpenProgress(text, text, std::max(n, 0) + 2);
    ClearHullSectionCurves();
    ClearSectionLines();
    HullSectionSet().count = 0;
    const TFrameOfReference frame = FrameOfReference();
    const double step =
        n > 1 ? (frame.forwardPerpendicular - frame.aftPerpendicular) / (n - 1) : 0.0;
    services.framework->AdvanceProgress();
    for (int k = 1; k <= n; ++k) {
        // The last position is taken from the frame itself, as the sum could round to just past
        // the hull's end and miss it. From -30 to 30 with n 13 the step is 5: -30, -25 and so on
        // to exactly 30. With n 1 only the aft perpendicular is cut.
        const double x = k == n && n > 1 ? frame.forwardPerpendicular
                                         : frame.aftPerpendicular + step * (k - 1);
        std::int32_t status = 0;
        int failure = section_failure::none;
        if (AddHullSection(x, 0, &status, &failure) != 0) {
            AddStationIfRoom(x);
            ++made.stored;
        }
        if (status != 1) {
            made.allComplete = false;
        }
        if (failure != section_failure::none && made.failure == section_failure::none) {
            made.failure = failure;
            made.failedAt = x;
        }
        services.framework->AdvanceProgress();
    }
    SortHullSections();
    services.framework->AdvanceProgress();
    services.framework->CloseProgress();
    return made;
}

void SortHullSections() {
    THullSectionSet& s = HullSectionSet();
    const int n = s.count;
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    // Sorts slot numbers, not the slots: the comparison reads the positions, which must stay in
    // place until the order is known. Positions 30, 10, 20 give the order 2, 3, 1. Sections at
    // equal positions may come out in either order.
    std::sort(order.begin(), order.end(),
              [&s](int a, int b) { return s.position[a - 1] < s.position[b - 1]; });
    std::vector<float> position(order.size()), stagePosition(order.size());
    std::vector<TCurve> curves[3];
    for (auto& list : curves) {
        list.resize(order.size());
    }
    for (int k = 0; k < n; ++k) {
        const int from = order[static_cast<std::size_t>(k)];
        position[k] = s.position[from - 1];
        stagePosition[k] = s.stagePosition[from - 1];
        std::swap(curves[0][k], s.sectionCurves.At(from));
        std::swap(curves[1][k], s.stageImmersedCurves.At(from));
        std::swap(curves[2][k], s.immersedCurves.At(from));
    }
    for (int k = 0; k < n; ++k) {
        s.position[k] = position[k];
        s.stagePosition[k] = stagePosition[k];
        std::swap(curves[0][k], s.sectionCurves.At(k + 1));
        std::swap(curves[1][k], s.stageImmersedCurves.At(k + 1));
        std::swap(curves[2][k], s.immersedCurves.At(k + 1));
    }
}

void DeleteHullSection(int i) {
    THullSectionSet& s = HullSectionSet();
    if (i < 1 || i > s.count) {
        return;
    }
    // The emptied curves travel upwards with the swaps in MoveSlot: deleting 2 of 5 moves 3, 4 and
    // 5 down by one and leaves the emptied curves in slot 5, which is then reset.
    EmptyKeepFlags(s.sectionCurves.At(i));
    EmptyKeepFlags(s.stageImmersedCurves.At(i));
    EmptyKeepFlags(s.immersedCurves.At(i));
    for (int j = i + 1; j <= s.count; ++j) {
        MoveSlot(s, j, j - 1);
    }
    s.position[s.count - 1] = 0.0f;
    s.stagePosition[s.count - 1] = 0.0f;
    ClearCurve(s.sectionCurves.At(s.count));
    ClearCurve(s.stageImmersedCurves.At(s.count));
    ClearCurve(s.immersedCurves.At(s.count));
    --s.count;
}

void ClearHullSectionCurves() {
    THullSectionSet& s = HullSectionSet();
    // Goes over all slots, not just 1..count, and leaves count and positions alone;
    // GenerateHullSections sets the count to 0 itself.
    for (int i = 1; i <= s.sectionCurves.Count(); ++i) {
        EmptyKeepFlags(s.sectionCurves.At(i));
        EmptyKeepFlags(s.stageImmersedCurves.At(i));
        EmptyKeepFlags(s.immersedCurves.At(i));
    }
}

void ClearSectionLines() {
    for (TCurve& line : HullSectionSet().lines) {
        EmptyKeepFlags(line);
    }
}

bool IsCentrePlaneSection(const TCurve& section) {
    if (section.count < 2) {
        return false;
    }
    for (int i = 1; i <= section.count; ++i) {
        if (CurvePointAt(section, i).y != 0.0f) {
            return false;
        }
    }
    return true;
}

bool KeelPointAt(double x, Point3D* point) {
    const THullSectionSet& s = HullSectionSet();
    *point = Point3D{0.0, 0.0, 0.0};
    for (int i = 2; i <= s.count; ++i) {
        // Needs ascending positions. An x on a shared station falls in the interval aft of it, and
        // an x outside the sections finds none and returns false with the origin.
        if (!(s.position[i - 2] <= x && x <= s.position[i - 1])) {
            continue;
        }
        const TCurve& aft = s.sectionCurves.At(i - 1);
        const TCurve& fore = s.sectionCurves.At(i);
        if (aft.count < 1 || fore.count < 1) {
            return false;
        }
        const Point3D p0 = LowestPoint(aft);
        const Point3D p1 = LowestPoint(fore);
        if (x <= p0.x || p1.x == p0.x) {
            *point = p0;
        } else if (x >= p1.x) {
            *point = p1;
        } else {
            // Between lowest points at x -10, z 5 and x 0, z 6, an x of -4 gives t 0.6 and z 5.6.
            // The branches above leave only x strictly between the two, so the divisor is
            // positive.
            const double t = (x - p0.x) / (p1.x - p0.x);
            *point = Point3D{x, p0.y + (p1.y - p0.y) * t, p0.z + (p1.z - p0.z) * t};
        }
        return true;
    }
    return false;
}

void InsertMarginLinePoint(int i) {
    if (MarginTableCurve(0).count >= kMaxMarginLinePoints) {
        return;
    }
    TCurvePoint point;
    DefaultCurvePoint(&point);
    for (int k = 0; k < 4; ++k) {
        InsertCurvePoint(point, MarginTableCurve(k), i);
    }
}

void DeleteMarginLinePoint(int i) {
    if (MarginTableCurve(0).count < 1) {
        return;
    }
    for (int k = 0; k < 4; ++k) {
        DeleteCurvePoint(MarginTableCurve(k), i);
    }
}

int PointTableCount() {
    return MarginTableCurve(0).count;
}

float HullSectionPosition(int i) {
    // Checks against the table size, not the count, so a slot beyond the count answers with what
    // it still holds.
    return InSlots(i) ? HullSectionSet().position[i - 1] : 0.0f;
}

float HullSectionStagePosition(int i) {
    return InSlots(i) ? HullSectionSet().stagePosition[i - 1] : 0.0f;
}

double HullSectionTopZ(int i) {
    return InSlots(i) ? HullSectionSet().topZ[i - 1] : 0.0;
}

double HullSectionBottomZ(int i) {
    return InSlots(i) ? HullSectionSet().bottomZ[i - 1] : 0.0;
}

const TCurve& HullSectionCurve(int i) {
    // The reference belongs to the slot, not the section: after a sort or a delete it can show
    // another section.
    return InSlots(i) ? HullSectionSet().sectionCurves.At(i) : EmptyCurve();
}

const TCurve& HullStageImmersedCurve(int i) {
    return InSlots(i) ? HullSectionSet().stageImmersedCurves.At(i) : EmptyCurve();
}

const TCurve& HullImmersedCurve(int i) {
    return InSlots(i) ? HullSectionSet().immersedCurves.At(i) : EmptyCurve();
}
