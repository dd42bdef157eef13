#include "views/surface_choices.h"

#include <algorithm>

#include "foundation/text_list.h"
#include "geometry/bond_groups.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"

namespace {

// The items that stand for an existing surface.
int ItemCount(const TextList& list) {
    return std::min(list.Count(), SurfaceCount());
}

bool IsLocked(int surface) {
    return GetSurface(surface)->lockState != 0;
}

// Marks the bonded group of surface i; its members then have a non-zero BondFollowState.
void MarkGroup(int i) {
    PropagateToBondedSurfaces(i, 1, 1);
}

bool GroupHasLockedSurface(int i) {
    MarkGroup(i);
    for (int j = 1; j <= SurfaceCount(); ++j) {
        if (BondFollowState(j) != 0 && IsLocked(j)) {
            return true;
        }
    }
    return false;
}

// Whether surface i may not be chosen.
bool IsUnavailable(int i, bool respectBonding) {
    return IsLocked(i) || (respectBonding && GroupHasLockedSurface(i));
}

} // namespace

void FillSurfaceListChoices(TextList& list, bool respectBonding, bool markLocked) {
    list.SetCount(SurfaceCount());
    for (int i = 1; i <= ItemCount(list); ++i) {
        TTextItem& item = list.Item(i);
        GetSurfaceName(i, &item.text);
        item.value = 0;
        item.flag = markLocked && IsUnavailable(i, respectBonding) ? 1 : 0;
    }
}

void ApplySurfaceListChoices(TextList& list, const TextList& previous, bool respectBonding,
                             bool markLocked) {
    const int n = ItemCount(list);
    if (respectBonding) {
        for (int i = 1; i <= n; ++i) {
            const std::int32_t value = list.Item(i).value;
            if (value == previous.Item(i).value) {
                continue;
            }
            MarkGroup(i);
            for (int j = 1; j <= n; ++j) {
                if (BondFollowState(j) != 0) {
                    list.Item(j).value = value;
                }
            }
        }
    }
    // After the pass, so that an item chosen from a later one is unchosen too.
    for (int i = 1; markLocked && i <= n; ++i) {
        if (list.Item(i).value != 0 && IsLocked(i)) {
            list.Item(i).value = 0;
        }
    }
}

void SyncBondedChoices(TextList& list, bool respectBonding, bool markLocked) {
    const int n = ItemCount(list);
    for (int i = 1; i <= n; ++i) {
        TTextItem& item = list.Item(i);
        if (respectBonding) {
            MarkGroup(i);
            for (int j = 1; j <= n; ++j) {
                if (BondFollowState(j) == 0) {
                    continue;
                }
                if (item.value != 0) {
                    list.Item(j).value = 1;
                } else {
                    item.value = list.Item(j).value != 0 ? 1 : 0;
                }
            }
        }
        item.flag = 0;
        if (markLocked && IsUnavailable(i, respectBonding)) {
            item.flag = 1;
            item.value = 0;
        }
    }
    // A later member of a group may have chosen an item made unavailable before it.
    for (int i = 1; markLocked && i <= n; ++i) {
        if (list.Item(i).flag != 0) {
            list.Item(i).value = 0;
        }
    }
}
