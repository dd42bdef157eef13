// The mouse tools of the design views. Zoom, pan, shrink and home view are one-shot: armed
// over the persistent tool in force until they end.
#pragma once

#include <cstdint>

enum class TViewTool : std::int32_t {
    none = 0,
    addRowOrColumn = 1,    // insert a column (body plan) or a row (profile, plan)
    pick = 2,              // the default
    deleteRowOrColumn = 3, // delete a column (body plan) or a row (profile, plan)
    zoom = 4,
    pan = 6,
    moveSurface = 7,
    addMarker = 8,
    deleteMarker = 10,
    trim = 13,
    shrink = 14,
    homeView = 15,
};

constexpr bool IsOneShotTool(TViewTool tool) {
    return tool == TViewTool::zoom || tool == TViewTool::pan || tool == TViewTool::shrink ||
           tool == TViewTool::homeView;
}

constexpr bool IsPersistentTool(TViewTool tool) {
    return !IsOneShotTool(tool);
}
