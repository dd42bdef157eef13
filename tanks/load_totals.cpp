// The totals pass of a loading condition and the recomputation of its tank items from the
// tanks' calibrations.
#include "tanks/load_conditions.h"

#include <algorithm>

#include "design/zero_point.h"
#include "results/browser_functions.h"
#include "sections/stage_records.h"
#include "sections/tank_fluids.h"
#include "tanks/damage_cases.h"
#include "tanks/tank_list.h"
#include "tanks/tank_services.h"

namespace {

constexpr int kStrengthKind = 7;
// A filling strictly between these two bounds has a free surface: 0.5 counts, 0.001 and 0.98 do
// not.
constexpr double kNoFreeSurfaceBelow = 0.001;
constexpr double kNoFreeSurfaceFrom = 0.98;

// The last tank of the model with the id; 0 when there is none.
int TankWithId(std::int32_t id) {
    // Tanks count from 1, which leaves 0 free to mean that none was found.
    int index = 0;
    return FindTankById(id, &index) ? index : 0;
}

// When this holds, no free-surface inertia is gathered and ComputeTotals reports the uncorrected
// vcg, so the movement of the fluid isn't counted a second time as a correction.
bool FluidShiftSimulated() {
    return AnalysisKind() == kStrengthKind || SimulateFluids() != 0;
}

} // namespace

std::int32_t LoadCondition::IsTankItemDamaged(int r) const {
    if (r < 1 || r > items.Count() || items.At(r).isTank == 0) {
        return 0;
    }
    for (int i = 1; i <= TankCount(); ++i) {
        if (TankId(i) == items.At(r).tankId) {
            return TankDamageState(DamageCases().CurrentCaseIndex(), i);
        }
    }
    return 0;
}

// Derives the weight from the filling, or the filling from a typed weight, then the centre and the
// free-surface moment. When the tank is not in the model the item is left untouched.
void LoadCondition::RecomputeTankItem(LoadItem* item) {
    const int tank = TankWithId(item->tankId);
    if (tank == 0) {
        return;
    }
    // Cleared and marked changed at the start, so each early return below leaves an item that
    // still counts as not recomputed. Only the last line sets changed to 0.
    item->lcg = item->vcg = item->tcg = item->fsMoment = 0.0;
    item->changed = 1;
    item->name = TankName(tank).substr(0, kLoadItemNameLength);
    const double s = TankSpecificGravity(tank);
    // Written as a negation so that NaN is refused as well as zero and negative values.
    if (!(s > 0.0)) {
        return; // no fluid to weigh: the item stays changed
    }
    double target = 0.0;
    if (item->weightGiven == 0) {
        item->weight = 0.0;
        target = item->quantity;
    } else {
        item->quantity = 0.0;
        // A typed weight is turned into a volume: 8000 kg at a gravity of 0.8 is 8000 / 800 = 10
        // cubic metres. In the other case the target is the fraction itself, and TankFillState is
        // told which of the two it gets.
        target = item->weight / (s * 1000.0);
    }
    double inertia = 0.0;
    if (!FluidShiftSimulated()) {
        if (!TankCalibrated(tank)) {
            CalibrateTank(tank);
            TankServices().MarkCriteriaDirty();
        }
        // With a typed weight the filling is not known yet (quantity is 0 here), so the bounds
        // can't be tested and the inertia is always taken. It is the largest over the calibration
        // rows, not the one at the present level.
        if (item->weightGiven != 0 ||
            (item->quantity > kNoFreeSurfaceBelow && item->quantity < kNoFreeSurfaceFrom)) {
            for (int k = 1; k <= TankCalibrationRowCount(tank); ++k) {
                inertia = std::max(inertia, GetCalibrationRow(tank, k).freeSurfaceInertia);
            }
        }
    }
    TTankCalibrationRow row;
    if (TankFillState(tank, target, item->weightGiven != 0, &row) != 1) {
        return;
    }
    if (item->weightGiven == 0) {
        item->weight = s * (row.volume * 1000.0);
    } else {
        item->quantity = row.fillFraction;
        // At a full tank the typed weight gives way to what the tank holds: a volume of 15 at
        // gravity 1.0 makes it 15000 kg.
        if (row.fillFraction == 1.0) {
            item->weight = s * row.volume * 1000.0;
        }
    }
    item->lcg = row.centreX;
    item->vcg = row.centreZ;
    item->tcg = row.centreY;
    item->fsMoment = s * inertia * 1000.0;
    item->changed = 0;
}

int LoadCondition::ComputeTotals(LoadTotals* out, int recomputeTanks) {
    *out = LoadTotals{};
    if (inUse == 0) {
        return 0;
    }
    // The pass runs on request or when the totals were invalidated; otherwise the summary rows of
    // the last pass are reported. An empty condition runs no pass.
    if ((recomputeTanks == 1 || totalsState == 0) && itemCount > 0) {
        const Point3D zero = GetZeroPoint();
        // Capitals sum the whole condition, small letters the rows since the last total row.
        // Weights 100 and 200, a subtotal, 50 and a total give 300 and 50 in the total rows and
        // 350 overall.
        double W = 0.0, Mx = 0.0, Mz = 0.0, My = 0.0, F = 0.0;
        double w = 0.0, mx = 0.0, mz = 0.0, my = 0.0, f = 0.0;
        bool waiting = false; // a changed tank item left unrecomputed
        for (int r = 1; r <= itemCount; ++r) {
            LoadItem& item = items.At(r);
            if (IsTotalRow(r)) {
                item.weight = w;
                item.fsMoment = f;
                if (w > 0.0) {
                    item.lcg = mx / w + zero.x;
                    item.vcg = zero.z - mz / w;
                    item.tcg = my / w + zero.y;
                }
                w = mx = mz = my = f = 0.0;
            } else if (IsTankItemDamaged(r) == 0) {
                if (item.isTank != 0 && item.changed != 0) {
                    if (recomputeTanks == 1) {
                        // Recomputed on a copy. The fields taken back are those RecomputeTankItem
                        // writes, so one added there needs its line here.
                        LoadItem copy = item;
                        RecomputeTankItem(&copy);
                        item.name = copy.name;
                        item.quantity = copy.quantity;
                        item.weight = copy.weight;
                        item.lcg = copy.lcg;
                        item.vcg = copy.vcg;
                        item.tcg = copy.tcg;
                        item.fsMoment = copy.fsMoment;
                        item.changed = copy.changed;
                        RedrawRow(r);
                    }
                    if (item.changed != 0) {
                        waiting = true;
                    }
                }
                // A tank item's weight is already that of its whole content, so its filling must
                // not multiply it again. Three units of 75 kg count 225 kg, a half-full tank
                // weighing 8000 kg counts 8000.
                const double m = item.isTank != 0 ? 1.0 : item.quantity;
                W += m * item.weight;
                w += m * item.weight;
                item.longMoment = (item.lcg - zero.x) * m * item.weight;
                Mx += item.longMoment;
                mx += item.longMoment;
                // z grows downward, so zero.z - vcg is the height above the zero point; the totals
                // turn it back the same way.
                item.vertMoment = (zero.z - item.vcg) * m * item.weight;
                Mz += item.vertMoment;
                mz += item.vertMoment;
                item.transMoment = (item.tcg - zero.y) * m * item.weight;
                My += item.transMoment;
                my += item.transMoment;
                F += m * item.fsMoment;
                f += m * item.fsMoment;
            }
            if (item.changed != 0) {
                // For a weight the flag only asks for a redraw and ends here; a tank item keeps it
                // until a recomputation succeeds.
                if (item.isTank == 0) {
                    item.changed = 0;
                }
                RedrawRow(r);
            }
        }
        LoadItem total = NewItem();
        total.weight = W;
        total.fsMoment = F;
        double correction = 0.0;
        // Avoids dividing by zero: a condition without weight has its centre at the zero point.
        if (W == 0.0) {
            total.lcg = zero.x;
            total.vcg = zero.z;
            total.tcg = zero.y;
        } else {
            total.lcg = Mx / W + zero.x;
            total.vcg = zero.z - Mz / W;
            total.tcg = My / W + zero.y;
            correction = F / W;
        }
        // A tank item left changed makes the totals unknown, unless the pass recomputed the
        // tanks: then it counts with the values it has.
        totalsState = waiting && recomputeTanks != 1 ? 2 : 1;
        items.At(itemCount + 1) = total;
        RedrawRow(itemCount + 1);
        // More than one summary row has to mean three, as the rows up to itemCount + 3 are
        // written: the total, the correction and the corrected vcg. With F = 50000 and W = 100000
        // the correction is 0.5, and a vcg of 6.0 becomes 5.5, which is higher.
        if (summaryRows > 1) {
            LoadItem corrected = NewItem();
            corrected.weight = corrected.lcg = corrected.tcg = corrected.fsMoment = 0.0;
            corrected.vcg = correction;
            items.At(itemCount + 2) = corrected;
            corrected.vcg = total.vcg - correction;
            items.At(itemCount + 3) = corrected;
            RedrawRow(itemCount + 2);
            RedrawRow(itemCount + 3);
        }
    }
    // State 2 ends here too, with the outputs still zero from the start.
    if (totalsState != 1 || itemCount + 1 > items.Count()) {
        return 0;
    }
    const LoadItem& total = items.At(itemCount + 1);
    out->displacement = total.weight;
    out->lcg = total.lcg;
    out->tcg = total.tcg;
    out->vcg = FluidShiftSimulated() || summaryRows < 2 ? total.vcg
                                                         : items.At(itemCount + 3).vcg;
    return 1;
}
