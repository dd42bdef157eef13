#include "stability/strength_results.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "graphs/graph.h"
#include "results/browser_functions.h"
#include "sections/stage_records.h"
#include "stability/longitudinal_strength.h"
#include "stability/strength_limits.h"

namespace {

constexpr int kColumnTitles = 5142;
constexpr int kMomentTitle = 8; // items 7 and 9 are the allowable values' words
constexpr int kGraphNames = 5151;
constexpr int kStabilityTexts = 5167;
constexpr int kThousandsItem = 39;
constexpr double kThousandsAbove = 100000.0;

const TStrengthResults& ConstStrengthResults() {
    return StrengthResults();
}

int PointCount() {
    return ConstStrengthResults().positions.Count();
}

double Position(int i) {
    return LengthToUnit(ConstStrengthResults().positions.At(i) - StageModule().referenceZeroPoint.x,
                        GetLengthUnit());
}

double Thousands(double v) {
    return ShowInThousands() ? v / 1000.0 : v;
}

std::string Number(double v) {
    UpdateDefaultDecimals();
    return NumToStr(v, DefaultLengthDecimals(), false);
}

// The segment-end value shown at point c: the first, the last, else the next segment's aft.
double AtPoint(const RealArray& ends, int c) {
    const int n = PointCount();
    if (c <= 1) {
        return ends.At(1);
    }
    return c >= n ? ends.At(2 * n - 2) : ends.At(2 * c - 1);
}

struct TCurveSetup {
    int yAxis;
    bool (*shown)();
};

bool Always() {
    return true;
}

constexpr TCurveSetup kCurves[kStrengthCurves] = {
    {1, Always}, {1, Always}, {1, Always}, {2, Always}, {3, Always},
    {2, HasAllowableShear}, {3, HasAllowableMoment}, {2, HasAllowableShear},
    {3, HasAllowableMoment}};

} // namespace

int NamedStrengthPointCount() {
    int named = 0;
    for (int i = 1; i <= PointCount(); ++i) {
        named += ConstStrengthResults().names.At(i).empty() ? 0 : 1;
    }
    return named;
}

int NamedStrengthPointIndex(int row) {
    int named = 0;
    for (int i = 1; i <= PointCount(); ++i) {
        if (!ConstStrengthResults().names.At(i).empty() && ++named == row) {
            return i;
        }
    }
    return PointCount();
}

bool ShowInThousands() {
    return ConstStrengthResults().maxShear > kThousandsAbove;
}

double ForceValueToUnit(double v) {
    return MassToUnit(Thousands(v), GetMassUnit());
}

double MomentValueToUnit(double v) {
    return MomentToUnit(Thousands(v), GetLengthUnit(), GetMassUnit());
}

double LoadIntensityToUnit(double v) {
    return MassToUnit(v, GetMassUnit()) / LengthToUnit(1.0, GetLengthUnit());
}

std::string StrengthForceUnitText() {
    return ShowInThousands()
               ? MassUnitName(GetMassUnit(), true) + GetIndString(kStabilityTexts, kThousandsItem)
               : MassUnitName(GetMassUnit(), false);
}

std::string StrengthMomentUnitText() {
    const std::string name = MomentUnitName(GetLengthUnit(), GetMassUnit());
    return ShowInThousands() ? name + GetIndString(kStabilityTexts, kThousandsItem) : name;
}

std::string StrengthLoadUnitText() {
    return MassUnitName(GetMassUnit(), true) + "/" + LengthUnitName(GetLengthUnit());
}

int StrengthRowCount() {
    return NamedStrengthPointCount();
}

std::string StrengthCellText(int row, int column, bool* bold) {
    *bold = false;
    const int c = NamedStrengthPointIndex(row);
    if (c < 1 || c > PointCount()) {
        return {};
    }
    const double x = ConstStrengthResults().positions.At(c);
    switch (column) {
    case 1:
        return ConstStrengthResults().names.At(c);
    case 2:
        return Number(Position(c));
    case 3:
        return Number(LoadIntensityToUnit(ConstStrengthResults().buoyancy.At(c)));
    case 4:
        return Number(LoadIntensityToUnit(AtPoint(ConstStrengthResults().weight, c)));
    case 5:
        return Number(LoadIntensityToUnit(AtPoint(ConstStrengthResults().netLoad, c)));
    case 6:
        *bold = HasAllowableShear() && std::fabs(AllowableShearAt(x)) < std::fabs(ConstStrengthResults().shear.At(c));
        return Number(ForceValueToUnit(-ConstStrengthResults().shear.At(c)));
    case 7:
        *bold =
            HasAllowableMoment() && std::fabs(AllowableMomentAt(x)) < std::fabs(ConstStrengthResults().moment.At(c));
        return Number(MomentValueToUnit(ConstStrengthResults().moment.At(c)));
    default:
        return {};
    }
}

void SetStrengthColumnTitles(TBrowserWnd* grid) {
    const std::string load = StrengthLoadUnitText();
    const std::string units[kStrengthColumns] = {"",   LengthUnitName(GetLengthUnit()),
                                                 load, load,
                                                 load, StrengthForceUnitText(),
                                                 StrengthMomentUnitText()};
    for (int c = 1; c <= kStrengthColumns; ++c) {
        const int item = c == kStrengthColumns ? kMomentTitle : c;
        BrowserSetColumnTitles(GetIndString(kColumnTitles, item), units[c - 1], c, grid);
    }
    BrowserUpdateRows(NamedStrengthPointCount(), grid);
}

void SetupStrengthGraph(TGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    struct TColours {
        RGBColour16 fore, back;
    };
    std::vector<TColours> kept(static_cast<std::size_t>(GraphCurveCount(graph)));
    for (int i = 1; i <= static_cast<int>(kept.size()); ++i) {
        GetGraphColours(i, &kept[i - 1].fore, &kept[i - 1].back, graph);
    }
    for (int i = GraphCurveCount(graph); i >= 1; --i) {
        DeleteGraphCurve(i, graph);
    }
    for (int i = GraphAxisCount(graph); i >= 2; --i) {
        DeleteGraphAxis(i, graph);
    }
    SetGraphKind(0, graph);
    const std::string length = LengthUnitName(GetLengthUnit());
    const std::string units[3] = {StrengthLoadUnitText(), StrengthForceUnitText(),
                                  StrengthMomentUnitText()};
    for (int a = 1; a <= 3; ++a) {
        if (a > GraphAxisCount(graph)) {
            AddGraphAxis(graph);
        }
        SetGraphXRange(a, 1, 0.0, 0.0, graph);
        SetGraphAxisNames(a, GetIndString(kGraphNames, 1), GetIndString(kGraphNames, a + 1), graph);
        SetGraphYRange(a, 1, 0.0, 0.0, graph);
        SetGraphAxisOption(a, 1, graph);
        SetGraphAxisUnits(a, length, units[a - 1], graph);
    }
    for (int j = 1; j <= kStrengthCurves; ++j) {
        const TCurveSetup& setup = kCurves[j - 1];
        AddGraphCurve(2, 1, setup.yAxis, GetIndString(kGraphNames, j + 4), graph);
        SetGraphCurveFlag(1, j, graph);
        SetGraphCurveType(1, j, graph);
        if (j <= static_cast<int>(kept.size())) {
            SetGraphColours(j, kept[j - 1].fore, kept[j - 1].back, graph);
        }
        SetGraphCurveVisible(setup.shown() ? 1 : 0, j, graph);
    }
    const int n = PointCount();
    for (int j : {1, 4, 5}) {
        SetGraphCurvePointCount(n, j, graph);
    }
    for (int j : {2, 3}) {
        SetGraphCurvePointCount(2 * n - 2, j, graph);
    }
    for (int j = 1; j <= 5; ++j) {
        ResetGraphCurve(j, graph);
    }
    UpdateStrengthGraphCounts(graph);
}

void UpdateStrengthGraphCounts(TGraph* graph) {
    for (int j = 6; j <= kStrengthCurves; ++j) {
        SetGraphCurvePointCount(PointCount(), j, graph);
        ResetGraphCurve(j, graph);
    }
}

void StrengthGraphPoint(int curve, int index, double* x, double* y) {
    const int n = PointCount();
    const bool segmentEnds = curve == 2 || curve == 3;
    const int point = segmentEnds ? index / 2 + 1 : index;
    if (point < 1 || point > n || index < 1 || index > (segmentEnds ? 2 * n - 2 : n)) {
        return;
    }
    *x = Position(point);
    const double at = ConstStrengthResults().positions.At(point);
    switch (curve) {
    case 1:
        *y = LoadIntensityToUnit(-ConstStrengthResults().buoyancy.At(index));
        break;
    case 2:
        *y = LoadIntensityToUnit(ConstStrengthResults().weight.At(index));
        break;
    case 3:
        *y = LoadIntensityToUnit(ConstStrengthResults().netLoad.At(index));
        break;
    case 4:
        *y = ForceValueToUnit(-ConstStrengthResults().shear.At(index));
        break;
    case 5:
        *y = MomentValueToUnit(ConstStrengthResults().moment.At(index));
        break;
    case 6:
    case 8:
        *y = (curve == 8 ? -1.0 : 1.0) * ForceValueToUnit(AllowableShearAt(at));
        break;
    case 7:
    case 9:
        *y = (curve == 9 ? -1.0 : 1.0) * MomentValueToUnit(AllowableMomentAt(at));
        break;
    default:
        break;
    }
}
