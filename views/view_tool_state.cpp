/*
 * Holds the mouse tool in one record created on first use, where a pending one-shot tool hides the
 * current persistent tool until it is reset or replaced.
 */
#include "views/view_tool_state.h"

#include "drawing/graphics_port.h"
#include "foundation/units_module.h"

TViewToolState& ViewToolState() {
    static TViewToolState state;
    return state;
}

void ResetViewTool() {
    TViewToolState& state = ViewToolState();
    // Tested before pending is cleared: a first reset uncovers the current tool, and a second one
    // replaces it with the default.
    if (state.pending == TViewTool::none) {
        state.current = state.defaultTool;
    }
    state.pending = TViewTool::none;
}

void SetDefaultTool(TViewTool tool) {
    ViewToolState().defaultTool = tool;
}

void SetViewTool(TViewTool tool) {
    TViewToolState& state = ViewToolState();
    if (IsPersistentTool(tool)) {
        state.current = tool;
        state.pending = TViewTool::none;
    } else {
        state.pending = tool;
    }
}

TViewTool GetViewTool() {
    const TViewToolState& state = ViewToolState();
    return state.pending != TViewTool::none ? state.pending : state.current;
}

void InitViewToolState() {
    ViewToolState() = TViewToolState{};
}

void ShowCursorKind(int kind) {
    SetCursorKind(kind);
    SetPortCursor(GetCursorForKind(), false);
}
