// Engineering unit sets: the built-in quantity and set tables, the current set and the
// settings section "Units".
#include "foundation/unit_sets.h"

#include <new>

#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "foundation/system_info.h"

namespace {

struct TBuiltInUnit {
    int quantity;
    const char* name;
    double factor; // units per SI unit
};

// The units of quantities 1..22, each quantity's in its order.
constexpr TBuiltInUnit kBuiltInUnits[] = {
    {1, "in", 39.3701},
    {1, "ft", 3.28084},
    {1, "mm", 1000},
    {1, "cm", 100},
    {1, "m", 1},
    {2, "deg", 57.295779513082},
    {2, "rad", 1},
    {2, "radE-3", 1000},
    {3, "in", 39.3701},
    {3, "ft", 3.28084},
    {3, "mm", 1000},
    {3, "cm", 100},
    {3, "m", 1},
    {4, "deg", 57.295779513082},
    {4, "rad", 1},
    {4, "radE-3", 1000},
    {5, "lbf", 0.224809},
    {5, "kip", 0.000224809},
    {5, "kg", 0.101936799},
    {5, "tonne", 0.000101936799},
    {5, "N", 1},
    {5, "kN", 0.001},
    {6, "lbf-in", 8.850752811},
    {6, "kip-in", 0.008850752},
    {6, "lbf-ft", 0.737562359},
    {6, "kip-ft", 0.000737562},
    {6, "kg-cm", 10.1936799},
    {6, "t-cm", 0.0101936799},
    {6, "N-cm", 100},
    {6, "kN-cm", 0.1},
    {6, "kg-m", 0.101936799},
    {6, "t-m", 0.000101936799},
    {6, "N-m", 1},
    {6, "kN-m", 0.001},
    {6, "N-mm", 1000}, // 1 N m is 1000 N mm
    {7, "lbf/in", 0.005710145},
    {7, "kip/in", 5.7101455e-6},
    {7, "lbf/ft", 0.068521781},
    {7, "kip/ft", 6.8521e-5},
    {7, "kg/cm", 0.00101936799},
    {7, "t/cm", 1.019368e-6},
    {7, "N/cm", 0.01},
    {7, "kN/cm", 1e-5},
    {7, "kg/m", 0.101936799},
    {7, "t/m", 0.000101936799},
    {7, "N/m", 1},
    {7, "kN/m", 0.001},
    {8, "psi", 0.00014503761},
    {8, "ksi", 1.4503761e-7},
    {8, "lbf/ft^2", 0.020885438},
    {8, "kip/ft^2", 2.0885438e-5},
    {8, "Pa", 1},
    {8, "MPa", 1e-6},
    {8, "kg/mm^2", 1.0193679e-7},
    {8, "t/mm^2", 1.01936799e-10},
    {8, "N/mm^2", 1e-6},
    {8, "kN/mm^2", 1e-9},
    {8, "kg/cm^2", 1.0193679e-5},
    {8, "t/cm^2", 1.01936799e-8},
    {8, "N/cm^2", 0.0001},
    {8, "kN/cm^2", 1e-7},
    {8, "kg/m^2", 0.101936799},
    {8, "t/m^2", 0.000101936799},
    {8, "N/m^2", 1},
    {8, "kN/m^2", 0.001},
    {9, "lb", 2.2046},
    {9, "ton", 0.0011023},
    {9, "kg", 1},
    {9, "tonne", 0.001},
    {9, "kip-s^2/in", 5.7101455e-6},
    {9, "kip-s^2/ft", 6.8521e-5},
    {10, "lb/ft", 0.671962058},
    {10, "ton/ft", 0.000335981},
    {10, "kg/m", 1},
    {10, "t/m", 0.001},
    {11, "in^2", 1550.004774},
    {11, "ft^2", 10.76391111},
    {11, "mm^2", 1000000},
    {11, "cm^2", 10000},
    {11, "m^2", 1},
    {12, "in^4", 2402514.8},
    {12, "ft^4", 115.861782},
    {12, "mm^4", 1000000000000},
    {12, "10^6mm^4", 1000000},
    {12, "cm^4", 100000000},
    {12, "m^4", 1},
    {13, "lb/ft^3", 0.062427314},
    {13, "kg/m^3", 1},
    {14, "in^3", 61023.8429},
    {14, "ft^3", 35.3146701},
    {14, "mm^3", 1000000000},
    {14, "10^3mm^3", 1000000},
    {14, "cm^3", 1000000},
    {14, "m^3", 1},
    {15, "lbf/in", 0.0057101455},
    {15, "lbf/ft", 0.06852178101},
    {15, "kip/in", 5.7101455e-6},
    {15, "kip/ft", 6.8521781e-5},
    {15, "kg/mm", 0.00010193679},
    {15, "kg/cm", 0.0010193679},
    {15, "kg/m", 0.10193679},
    {15, "t/mm", 1.0193679e-7},
    {15, "t/cm", 1.0193679e-6},
    {15, "t/m", 0.00010193679},
    {15, "N/mm", 0.001},
    {15, "N/cm", 0.01},
    {15, "N/m", 1},
    {15, "kN/mm", 1e-6},
    {15, "kN/cm", 1e-5},
    {15, "kN/m", 0.001},
    {16, "lbf-in/deg", 0.15447475495},
    {16, "kip-in/deg", 0.00015447474},
    {16, "lbf-ft/deg", 0.0128728897},
    {16, "kip-ft/deg", 1.2872883e-5},
    {16, "kg-cm/rad", 10.1936799},
    {16, "kg-m/rad", 0.101936799},
    {16, "t-cm/rad", 0.0101936799},
    {16, "t-m/rad", 0.000101936799},
    {16, "N-cm/rad", 100},
    {16, "N-m/rad", 1},
    {16, "kN-cm/rad", 0.1},
    {16, "kN-m/rad", 0.001},
    {16, "N-mm/rad", 1000},
    {16, "kip-in/rad", 0.008850752},
    {16, "kip-ft/rad", 0.000737562},
    {17, "°F", 1.8},
    {17, "°C", 1},
    {18, "1/°F", 0.55555555},
    {18, "µE-6/°F", 555555.55},
    {18, "1/°C", 1},
    {18, "µE-6/°C", 1000000},
    {19, "lb-in^2", 3417.17189821},
    {19, "ton-in^2", 1.70858594911},
    {19, "lb-ft^2", 23.7303604013},
    {19, "ton-ft^2", 0.011865180202},
    {19, "kg-mm^2", 1000000},
    {19, "kg-cm^2", 10000},
    {19, "kg-m^2", 1},
    {19, "t-mm^2", 1000},
    {19, "t-cm^2", 10},
    {19, "t-m^2", 0.001},
    {20, "in/s", 39.3701},
    {20, "ft/s", 3.28084},
    {20, "mm/s", 1000},
    {20, "cm/s", 100},
    {20, "m/s", 1},
    {21, "in/s^2", 39.3701},
    {21, "ft/s^2", 3.28084},
    {21, "mm/s^2", 1000},
    {21, "cm/s^2", 100},
    {21, "m/s^2", 1},
    {22, "10^6in^6", 3723.9094022838804},
    {22, "ft^6", 1247.125924271834},
    {22, "10^9mm^6", 1000000000},
    {22, "10^6cm^6", 1000000},
    {22, "m^6", 1},
};

// Selections of quantities 1..22 (rows) in sets 1..6 (columns).
constexpr std::int16_t kBuiltInSelections[kUnitQuantityCount][kUnitSetCount] = {
    {2, 5, 5, 5, 5, 5}, {1, 1, 1, 1, 1, 1},      {1, 3, 3, 3, 4, 4},      {1, 3, 1, 1, 1, 1},
    {2, 6, 6, 6, 6, 4}, {4, 12, 12, 12, 12, 10}, {4, 12, 12, 12, 12, 10}, {2, 6, 9, 6, 6, 12},
    {1, 3, 3, 3, 3, 3}, {1, 3, 3, 3, 3, 3},      {1, 3, 4, 3, 4, 4},      {1, 4, 5, 4, 5, 5},
    {1, 2, 2, 2, 2, 2}, {1, 4, 5, 4, 5, 5},      {3, 14, 14, 14, 14, 6},  {4, 12, 12, 12, 12, 5},
    {1, 2, 2, 2, 2, 2}, {2, 4, 4, 4, 4, 4},      {3, 7, 7, 7, 7, 7},      {1, 3, 3, 3, 4, 4},
    {1, 3, 3, 3, 4, 4}, {1, 3, 3, 3, 4, 4},
};

// Used when string list 4300 is not among the resources.
constexpr const char* kUnitsSection = "Units";
constexpr const char* kIndexValue = "Index";

struct TUnitTables {
    std::array<TUnitQuantity, kUnitQuantityCount> quantities;
    std::array<TUnitSet, kUnitSetCount> sets;
    std::int16_t currentSet = 1;
    std::int16_t smallSizeUnit = 3;
};

TUnitTables& Tables() {
    static TUnitTables tables;
    return tables;
}

// "<set name><quantity>": "American1".
std::string SelectionValueName(const TUnitSet& set, int quantity) {
    return set.name + IntToText(quantity);
}

} // namespace

const TUnitQuantity* GetUnitQuantity(int quantity) {
    if (quantity < 1 || quantity > kUnitQuantityCount) {
        return nullptr;
    }
    return &Tables().quantities[static_cast<std::size_t>(quantity - 1)];
}

TUnitSet* GetUnitSet(int set) {
    if (set < 1 || set > kUnitSetCount) {
        return nullptr;
    }
    return &Tables().sets[static_cast<std::size_t>(set - 1)];
}

int AddUnit(int quantity, const std::string& name, double factor) {
    if (quantity < 1 || quantity > kUnitQuantityCount) {
        return 0;
    }
    TUnitQuantity& q = Tables().quantities[static_cast<std::size_t>(quantity - 1)];
    if (q.unitCount >= kMaxUnitsPerQuantity) {
        return 0;
    }
    try {
        std::string stored = GetIndString(2200 + quantity, q.unitCount + 1);
        if (stored.empty()) {
            stored = name;
        }
        TUnitEntry& entry = q.units[static_cast<std::size_t>(q.unitCount)];
        entry.name = std::move(stored);
        entry.factor = factor;
    } catch (const std::bad_alloc&) {
        return 0;
    }
    ++q.unitCount;
    return 1;
}

void BuildUnitTables() {
    TUnitTables& tables = Tables();
    for (int q = 1; q <= kUnitQuantityCount; ++q) {
        TUnitQuantity& quantity = tables.quantities[static_cast<std::size_t>(q - 1)];
        quantity = TUnitQuantity();
        quantity.name = GetIndString(2100, q);
        quantity.inUse = 1;
    }
    for (const TBuiltInUnit& unit : kBuiltInUnits) {
        AddUnit(unit.quantity, unit.name, unit.factor);
    }
    for (int s = 1; s <= kUnitSetCount; ++s) {
        TUnitSet& set = tables.sets[static_cast<std::size_t>(s - 1)];
        set.inUse = 1;
        set.measurementSystem = s == 1 ? kUSCustomarySystem : kMetricSystem;
        set.name = GetIndString(2101, s);
        for (int q = 1; q <= kUnitQuantityCount; ++q) {
            set.selected[static_cast<std::size_t>(q - 1)] = kBuiltInSelections[q - 1][s - 1];
        }
    }
    SelectUnitSetBySystem(GetTheSystemInfo().metric != 0 ? kMetricSystem : kUSCustomarySystem);
}

std::int16_t GetUnitSystem() {
    return Tables().sets[static_cast<std::size_t>(Tables().currentSet - 1)].measurementSystem;
}

std::int16_t GetCurrentUnitSet() {
    return Tables().currentSet;
}

void SetCurrentUnitSet(std::int16_t set) {
    if (set < 1 || set > kUnitSetCount) {
        return;
    }
    TUnitTables& tables = Tables();
    tables.currentSet = set;
    tables.smallSizeUnit =
        tables.sets[static_cast<std::size_t>(set - 1)].measurementSystem == kMetricSystem ? 1 : 3;
}

void SelectUnitSetBySystem(std::int16_t system) {
    for (int s = 1; s <= kUnitSetCount; ++s) {
        if (Tables().sets[static_cast<std::size_t>(s - 1)].measurementSystem == system) {
            SetCurrentUnitSet(static_cast<std::int16_t>(s));
            return;
        }
    }
}

std::int16_t GetSmallSizeUnit() {
    return Tables().smallSizeUnit;
}

void SetSmallSizeUnit(std::int16_t unit) {
    Tables().smallSizeUnit = unit;
}

void LoadUnitSets() {
    const TRegistry section(GetIndStringOr(4300, 6, kUnitsSection));
    const std::int32_t index =
        section.GetInt(GetIndStringOr(4300, 7, kIndexValue),
                       static_cast<std::int16_t>(TextToLong(GetIndString(2102, 1))));
    if (index >= 1 && index <= kUnitSetCount) {
        SetCurrentUnitSet(static_cast<std::int16_t>(index));
    }
    for (TUnitSet& set : Tables().sets) {
        for (int q = 1; q <= kUnitQuantityCount; ++q) {
            const std::int32_t unit = section.GetInt(SelectionValueName(set, q), 0);
            if (unit > 0 &&
                unit <= Tables().quantities[static_cast<std::size_t>(q - 1)].unitCount) {
                set.selected[static_cast<std::size_t>(q - 1)] = static_cast<std::int16_t>(unit);
            }
        }
    }
}

int SaveUnitSets() {
    const TRegistry section(GetIndStringOr(4300, 6, kUnitsSection));
    int written = section.PutInt(GetIndStringOr(4300, 7, kIndexValue), Tables().currentSet);
    for (const TUnitSet& set : Tables().sets) {
        for (int q = 1; q <= kUnitQuantityCount; ++q) {
            if (section.PutInt(SelectionValueName(set, q),
                               set.selected[static_cast<std::size_t>(q - 1)]) == 0) {
                written = 0;
            }
        }
    }
    return written;
}
