// The design views' mouse tool: one process-wide record of the persistent tool in force, the
// armed one-shot tool and the default tool (design/view_tool.h). User-interface thread only.
#pragma once

#include "design/view_tool.h"

struct TViewToolState {
    TViewTool current = TViewTool::pick;     // the persistent tool in force
    TViewTool pending = TViewTool::none;     // the armed one-shot tool
    TViewTool defaultTool = TViewTool::pick; // what a reset without a pending tool returns to
};

TViewToolState& ViewToolState();

// Ends a one-shot tool: a pending tool is cleared and the current one stays; with none
// pending the current tool becomes the default. Pending is 0 afterwards.
void ResetViewTool();
void SetDefaultTool(TViewTool tool);
// A persistent tool becomes current and clears the pending one; a one-shot tool becomes
// pending over the current one.
void SetViewTool(TViewTool tool);
// The active tool: the pending one when set, else the current one.
TViewTool GetViewTool();
// The record back to its start: pick current and default, nothing pending.
void InitViewToolState();
// The cursor kind selected and its cursor applied to the current port, not forced.
void ShowCursorKind(int kind);
