// The design views' mouse tool: one process-wide record of the persistent tool in force, the
// armed one-shot tool and the default tool. Tools are plain numbers: 1 add row or column,
// 2 pick (the default), 3 delete row or column, 4 zoom, 6 pan, 7 move surface, 8 add marker,
// 10 delete marker, 13 trim, 14 shrink, 15 home view; 4, 6, 14 and 15 are one-shot, every
// other number (0 included) is persistent. User-interface thread only.
#pragma once

#include <cstdint>

struct TViewToolState {
    std::int32_t current = 2;     // the persistent tool in force
    std::int32_t pending = 0;     // the armed one-shot tool; 0 none
    std::int32_t defaultTool = 2; // what a reset without a pending tool returns to
};

TViewToolState& ViewToolState();

// Ends a one-shot tool: a pending tool is cleared and the current one stays; with none
// pending the current tool becomes the default. Pending is 0 afterwards.
void ResetViewTool();
void SetDefaultTool(int tool);
// A persistent tool becomes current and clears the pending one; a one-shot tool becomes
// pending over the current one. Any number is accepted.
void SetViewTool(int tool);
// The active tool: the pending one when set, else the current one.
int GetViewTool();
bool IsPersistentTool(int tool); // false exactly for 4, 6, 14 and 15
bool IsOneShotTool(int tool);
// The record back to its start: current 2, nothing pending, default 2.
void InitViewToolState();
// The cursor kind selected and its cursor applied to the current port, not forced.
void ShowCursorKind(int kind);
