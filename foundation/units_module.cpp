// The units module's cursors and start-up.
#include "foundation/units_module.h"

#include <array>

#include "foundation/display_units.h"
#include "foundation/foundation_services.h"
#include "foundation/tolerance.h"
#include "platform/cursor.h"

namespace {

// Cursors the start-up loads, in this order.
constexpr std::array<std::int32_t, 6> kModuleCursorIds = {1012, 1008, 131, 132, 133, 137};
constexpr std::size_t kToolCursorIndex = 3; // id 132

struct TUnitsModuleState {
    std::int32_t cursorKind = 0;
    std::array<PortCursor, 6> cursors{};
};

TUnitsModuleState& State() {
    static TUnitsModuleState state;
    return state;
}

// The cursor id of each kind 0..14.
constexpr std::array<std::int32_t, 15> kKindCursorIds = {2, 1014, 131, 257, 1012, 1008, 137, 1,
                                                         3, 256,  6,   5,   1006, 1007, 133};
constexpr std::int32_t kArrowKind = 1;

PortCursor ModuleCursor(std::int32_t id) {
    for (std::size_t i = 0; i < kModuleCursorIds.size(); ++i) {
        if (kModuleCursorIds[i] == id) {
            return State().cursors[i];
        }
    }
    return nullptr;
}

PortCursor StandardCursor(std::int32_t id) {
    for (std::size_t i = 0; i < kStandardCursorIds.size(); ++i) {
        if (kStandardCursorIds[i] == id && StandardCursors()[i] != nullptr) {
            return StandardCursors()[i];
        }
    }
    return platform::LoadCursor(id);
}

} // namespace

void SetCursorKind(std::int32_t kind) {
    State().cursorKind = kind;
}

PortCursor GetCursorForKind() {
    std::int32_t kind = State().cursorKind;
    if (kind < 0 || kind >= static_cast<std::int32_t>(kKindCursorIds.size())) {
        kind = kArrowKind;
    }
    const std::int32_t id = kKindCursorIds[static_cast<std::size_t>(kind)];
    switch (kind) {
    case 2:
    case 4:
    case 5:
    case 6:
    case 14:
        return ModuleCursor(id);
    default:
        return StandardCursor(id);
    }
}

PortCursor GetToolCursor() {
    return State().cursors[kToolCursorIndex];
}

std::int32_t& UnitsModuleFlag() {
    static std::int32_t flag = 0;
    return flag;
}

void StartUnitsModule() {
    TUnitsModuleState& state = State();
    FoundationServices().ResetExportState();
    FoundationServices().ResetBusyState();
    SetMassUnit(kMassKilograms);
    for (std::size_t i = 0; i < kModuleCursorIds.size(); ++i) {
        state.cursors[i] = platform::LoadCursor(kModuleCursorIds[i]);
    }
    SetEqualityTolerance(1e-6);
    state.cursorKind = kArrowKind;
    SetDefaultDecimals(3, 1);
    UnitsModuleFlag() = 0;
}
