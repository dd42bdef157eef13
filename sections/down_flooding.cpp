/*
 * Keeps a fixed table of points in one static store and finds, for each point, the heel angles at
 * which it crosses the water surface. A scan feeds clearances through AddScanSample, which fills
 * the first search of a record until it can interpolate an angle and then the second;
 * FindImmersionAngles reads both. The searches keep their samples until they are reset, so a new
 * scan needs ResetAllImmersionSearches first.
 */
#include "sections/down_flooding.h"

#include <algorithm>

#include "foundation/check.h"
#include "foundation/string_list.h" // GetIndString

namespace {

constexpr int kNameList = 5167; // item 57: "DF point"
constexpr int kNameItem = 57;

struct TDownFloodingPoints {
    std::int32_t count = 0;
    std::int32_t saved = 1;
    DownFloodRecord records[kMaxDownFloodingPoints];
    Point3D stage[kMaxDownFloodingPoints];
};

TDownFloodingPoints& Points() {
    static TDownFloodingPoints points;
    return points;
}

} // namespace

int DownFloodingPointCount() {
    return Points().count;
}

void ClearDownFloodingPoints() {
    Points().count = 0;
    Points().saved = 1;
}

std::int32_t& DownFloodingPointsSaved() {
    return Points().saved;
}

void InsertDownFloodingPoint(int i) {
    TDownFloodingPoints& d = Points();
    if (d.count >= kMaxDownFloodingPoints || i < 1 || i > d.count + 1) {
        return;
    }
    ++d.count;
    // Runs from the top down, so each record is copied before its slot is overwritten.
    for (int j = d.count - 1; j >= i; --j) {
        d.records[j] = d.records[j - 1];
        d.stage[j] = d.stage[j - 1];
    }
    DownFloodRecord& r = d.records[i - 1];
    r.name = GetIndString(kNameList, kNameItem);
    r.position = Point3D{0.0, 0.0, 0.0};
    d.stage[i - 1] = Point3D{0.0, 0.0, 0.0};
}

void DeleteDownFloodingPoint(int i) {
    TDownFloodingPoints& d = Points();
    if (d.count == 0) {
        return;
    }
    // The empty list has returned above, because std::clamp needs a lower bound that does not
    // exceed the upper.
    i = std::clamp(i, 1, static_cast<int>(d.count));
    --d.count;
    // With 5 points and i 2, the count is now 4 and the 0-based slots 1 to 3 take the records of
    // slots 2 to 4.
    for (int j = i; j <= d.count; ++j) {
        d.records[j - 1] = d.records[j];
    }
}

DownFloodRecord& DownFloodRecordAt(int index) {
    CORVALIND_CHECK(index >= 0 && index < Points().count,
                    "a down-flooding record is 0..DownFloodingPointCount() - 1");
    return Points().records[index];
}

Point3D* DownFloodStagePositions() {
    return Points().stage;
}

Point3D& Point3DAt(Point3D* points, int index) {
    return points[index];
}

void ResetImmersionSearches(DownFloodRecord& record) {
    record.first = ImmersionSearch();
    record.second = ImmersionSearch();
}

void ResetAllImmersionSearches() {
    for (int i = 0; i < Points().count; ++i) {
        ResetImmersionSearches(Points().records[i]);
    }
}

void AddClearanceSample(ImmersionSearch& search, double angle, double clearance) {
    // A clearance of exactly 0 counts as wet. On ties the earlier sample stays, as both
    // comparisons are strict.
    if (clearance > 0.0) {
        if (search.hasDry == 0 || clearance < search.dryClearance) {
            search.dryAngle = angle;
            search.dryClearance = clearance;
            search.hasDry = 1;
        }
    } else if (search.hasWet == 0 || clearance > search.wetClearance) {
        search.wetAngle = angle;
        search.wetClearance = clearance;
        search.hasWet = 1;
    }
}

int FindDownFloodingAngle(ImmersionSearch& search) {
    if (search.hasDry == 0 || search.hasWet == 0) {
        return search.found;
    }
    if (search.dryClearance != search.wetClearance) {
        // Dry 0.3 at 10 degrees and wet -0.2 at 20 degrees give 20 + (10 - 20) / 0.5 * 0.2 = 16.
        search.angle = search.wetAngle + (search.dryAngle - search.wetAngle) /
                                             (search.dryClearance - search.wetClearance) *
                                             (0.0 - search.wetClearance);
        search.found = 1;
    }
    return search.found;
}

int SearchAngle(ImmersionSearch& search, double* angle) {
    const int found = FindDownFloodingAngle(search);
    if (found != 0) {
        *angle = search.angle;
    }
    return found;
}

void AddScanSample(DownFloodRecord& record, double angle, double clearance) {
    if (angle < 0.0) {
        return;
    }
    double first = 0.0;
    // The sample that completes the first search is not given to the second, which needs a dry and
    // a wet sample of its own. Clearances 0.2, -0.1, -0.05, 0.3 at 10, 20, 30, 40 degrees give a
    // first crossing between 10 and 20 and a second between 30 and 40.
    if (SearchAngle(record.first, &first) != 0) {
        AddClearanceSample(record.second, angle, clearance);
    } else {
        AddClearanceSample(record.first, angle, clearance);
    }
}

std::int16_t FindImmersionAngles(DownFloodRecord& record, double* first, double* second) {
    double a = 0.0, b = 0.0;
    const bool hasFirst = SearchAngle(record.first, &a) != 0;
    const bool hasSecond = SearchAngle(record.second, &b) != 0;
    if (hasFirst && hasSecond) {
        *first = std::min(a, b);
        *second = b < a ? a : b;
        return 2;
    }
    if (hasFirst || hasSecond) {
        *first = hasFirst ? a : b;
        return 1;
    }
    return 0;
}
