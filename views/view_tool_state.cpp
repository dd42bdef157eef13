#include "views/view_tool_state.h"

#include "drawing/graphics_port.h"
#include "foundation/units_module.h"

TViewToolState& ViewToolState() {
    static TViewToolState state;
    return state;
}

void ResetViewTool() {
    TViewToolState& state = ViewToolState();
    if (state.pending == 0) {
        state.current = state.defaultTool;
    }
    state.pending = 0;
}

void SetDefaultTool(int tool) {
    ViewToolState().defaultTool = tool;
}

void SetViewTool(int tool) {
    TViewToolState& state = ViewToolState();
    if (IsPersistentTool(tool)) {
        state.current = tool;
        state.pending = 0;
    } else {
        state.pending = tool;
    }
}

int GetViewTool() {
    const TViewToolState& state = ViewToolState();
    return state.pending != 0 ? state.pending : state.current;
}

bool IsPersistentTool(int tool) {
    return tool != 4 && tool != 6 && tool != 14 && tool != 15;
}

bool IsOneShotTool(int tool) {
    return !IsPersistentTool(tool);
}

void InitViewToolState() {
    ViewToolState() = TViewToolState{};
}

void ShowCursorKind(int kind) {
    SetCursorKind(kind);
    SetPortCursor(GetCursorForKind(), false);
}
