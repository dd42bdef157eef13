// The edits of the tank model.
#include "tanks/tank_edits.h"

#include <algorithm>
#include <utility>

#include "drawing/view_transform.h" // SetTransformMatrix, TransformPoint3D
#include "foundation/string_utils.h" // EqualIgnoringCase
#include "tanks/damage_cases.h"
#include "tanks/tank_list.h"

namespace {

bool IsLinkedKind(std::int32_t kind) {
    return UnlinkedKindOf(kind) != kind;
}

// Exact comparison on purpose: the smallest change of a limit counts as a new box and discards the
// sections.
bool SameBox(const TTank& a, const TTank& b) {
    return a.foreX == b.foreX && a.aftX == b.aftX && a.aftPortY == b.aftPortY &&
           a.aftStarboardY == b.aftStarboardY && a.aftTopZ == b.aftTopZ &&
           a.aftBottomZ == b.aftBottomZ && a.forePortY == b.forePortY &&
           a.foreStarboardY == b.foreStarboardY && a.foreTopZ == b.foreTopZ &&
           a.foreBottomZ == b.foreBottomZ;
}

void CopyBox(TTank* to, const TTank& from) {
    to->foreX = from.foreX;
    to->aftX = from.aftX;
    to->aftPortY = from.aftPortY;
    to->aftStarboardY = from.aftStarboardY;
    to->aftTopZ = from.aftTopZ;
    to->aftBottomZ = from.aftBottomZ;
    to->forePortY = from.forePortY;
    to->foreStarboardY = from.foreStarboardY;
    to->foreTopZ = from.foreTopZ;
    to->foreBottomZ = from.foreBottomZ;
}

// Rounds to float precision and back, so sectionLimits may differ from the box in the last digits
// and should not be compared with it for equality.
double Single(double v) {
    return static_cast<double>(static_cast<float>(v));
}

// sectionLimits from the box: the x pair larger first, each end's y and z pairs smaller first.
void SetLimitsFromBox(TTank* tank) {
    tank->sectionLimits = {
        Single(std::max(tank->foreX, tank->aftX)),
        Single(std::min(tank->foreX, tank->aftX)),
        Single(std::min(tank->forePortY, tank->foreStarboardY)),
        Single(std::max(tank->forePortY, tank->foreStarboardY)),
        Single(std::min(tank->foreTopZ, tank->foreBottomZ)),
        Single(std::max(tank->foreTopZ, tank->foreBottomZ)),
        Single(std::min(tank->aftPortY, tank->aftStarboardY)),
        Single(std::max(tank->aftPortY, tank->aftStarboardY)),
        Single(std::min(tank->aftTopZ, tank->aftBottomZ)),
        Single(std::max(tank->aftTopZ, tank->aftBottomZ)),
    };
}

// Must be called once for each insertion or removal, with the position of that item, or the damage
// cases' entries no longer line up with the tank list.
void UpdateDamageCasesForItem(int position, bool inserted) {
    TDamageCaseList& cases = DamageCases();
    if (inserted) {
        cases.InsertTank(position, 0);
    } else {
        cases.RemoveTank(position);
    }
    cases.UpdateAnyDamage();
}

} // namespace

// Name, id and calibration rows are not taken from tank; callers set them separately, as
// AppendStagedTanks does.
void SetTankSpecification(int i, const TTank& tank) {
    if (!TankIndexValid(i)) {
        return;
    }
    // The copy is taken before anything is written, because the tests for changed surfaces and a
    // changed box need the old values.
    TTank old;
    GetTankCopy(&old, i);
    TTank& item = TankAt(i);
    item.intactPermeability = tank.intactPermeability;
    item.damagedPermeability = tank.damagedPermeability;
    item.specificGravity = tank.specificGravity;
    CopyBox(&item, tank);
    // The flag is 1 only if top, bottom, port and starboard limits are each equal at both ends.
    item.sameEnds = tank.aftTopZ == tank.foreTopZ && tank.aftBottomZ == tank.foreBottomZ &&
                            tank.aftPortY == tank.forePortY &&
                            tank.aftStarboardY == tank.foreStarboardY
                        ? 1
                        : 0;
    item.kind = tank.kind;
    item.fluid = tank.fluid;
    for (std::size_t s = 0; s < item.boundarySurfaces.size(); ++s) {
        if (tank.boundarySurfaces[s] != old.boundarySurfaces[s]) {
            ClearTankSections(i);
        }
        item.boundarySurfaces[s] = tank.boundarySurfaces[s];
    }
    if (!SameBox(tank, old)) {
        // Runs after CopyBox, since both the limits and the centres are derived from the box now
        // stored in the item.
        SetLimitsFromBox(&item);
        ClearTankSections(i);
        UpdateTankCentroid(i);
    }
    TankModel().saved = 0;
}

void SetTankCentroid(int i, double x, double y, double z, const double matrix[16]) {
    if (!TankIndexValid(i)) {
        return;
    }
    TTank& tank = TankAt(i);
    tank.centroid = Point3D{x, y, z};
    // The matrix stays set after the call, so code that draws or transforms later has to set its
    // own again.
    SetTransformMatrix(matrix);
    TransformPoint3D(tank.centroid, &tank.stageCentroid);
}

void UpdateTankCentroid(int i) {
    if (!TankIndexValid(i)) {
        return;
    }
    TTank& tank = TankAt(i);
    tank.centroid = Point3D{TankCentreX(i), TankCentreY(i), TankCentreZ(i)};
    // Without a matrix the stage centroid falls back to the design position, which drops a result
    // set earlier by SetTankCentroid.
    tank.stageCentroid = tank.centroid;
}

void UpdateAllTankCentroids() {
    for (int i = 1; i <= TankCount(); ++i) {
        UpdateTankCentroid(i);
    }
}

void InsertNewTank(int a) {
    TTankList& model = TankModel();
    // The array is enlarged before count changes, so a failed SetSize leaves the model as it was.
    if (model.count >= kMaxTanks || model.tanks.SetSize(model.count + 1) == 0) {
        return;
    }
    // With a = 0 in a filled list the item goes to the end, not to the front; no value of a puts
    // an item before the first.
    if (a < 1 || a > model.count) {
        a = model.count;
    }
    model.count += 1;
    // Runs from the end downwards so that no item is overwritten before it has moved. With 3 items
    // and a = 1, item 3 goes to 4, 2 goes to 3, and the new one takes place 2.
    for (int k = model.count; k > a + 1; --k) {
        model.tanks.At(k) = std::move(model.tanks.At(k - 1));
    }
    TTank& fresh = model.tanks.At(a + 1);
    // The slot may still hold what a move left behind, so it is reset before the defaults are
    // filled in.
    fresh = TTank();
    NewTankDefaults(model, &fresh);
    fresh.calibrationRows.SetSize(fresh.calibrationRowCount);
    // The items that moved up lose their sections too, not only the new one, and have to be built
    // again.
    for (int k = a + 1; k <= model.count; ++k) {
        ClearTankSections(k);
    }
    model.saved = 0;
    UpdateDamageCasesForItem(a + 1, true);
}

void DeleteTank(int a) {
    if (!TankIndexValid(a)) {
        return;
    }
    TTankList& model = TankModel();
    ClearTankSections(a);
    model.tanks.At(a).calibrationRows.SetSize(0);
    // Runs upwards, the reverse of the insertion: each item moves one place down into a slot
    // already vacated, then the last slot is dropped.
    for (int k = a; k < model.count; ++k) {
        model.tanks.At(k) = std::move(model.tanks.At(k + 1));
    }
    model.count -= 1;
    model.tanks.SetSize(model.count);
    model.saved = 0;
    ResetAllTankLevelGuesses();
    UpdateDamageCasesForItem(a, false);
}

// Links are found by kind and name alone, so this must run again after names or kinds change or
// items are loaded.
void ResolveTankLinks() {
    for (int i = 1; i <= TankCount(); ++i) {
        TTank& item = TankAt(i);
        if (!IsLinkedKind(item.kind)) {
            item.parentId = kNoTankId;
            continue;
        }
        const std::int32_t partner = UnlinkedKindOf(item.kind);
        bool bound = false;
        for (int j = 1; j <= TankCount() && !bound; ++j) {
            const TTank& owner = TankAt(j);
            if (j != i && owner.kind == partner && EqualIgnoringCase(owner.name, item.name)) {
                item.parentId = owner.id;
                item.specificGravity = owner.specificGravity;
                item.fluid = owner.fluid;
                bound = true;
            }
        }
        if (!bound) {
            item.parentId = kNoTankId;
            // The new kind takes effect within the same pass. If two linked items share a name and
            // have no owner, the first becomes unlinked and the second is then bound to it.
            item.kind = partner;
        }
    }
}
