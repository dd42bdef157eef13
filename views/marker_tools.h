// The marker tools of the design views: add a marker at a click (tool 8; body plan, profile,
// plan) and delete the marker under a click (tool 10; any view kind), and the search for the
// marker under the mouse by its last drawn pixel.
#pragma once

// A marker at the click in the current view kind on the current station; nothing with the
// marker list full. Redraws the view, restores the default tool, a design change of level 1.
void AddMarkerAtClick(int x, int y);
// The 1-based index of the first shown marker whose pixel lies within "CP Size" of (x, y);
// false with index 0 when there is none.
bool FindMarkerAtClick(int x, int y, int* index);
// Removes the marker under the click with the delete cursor shown for more than 30 ticks,
// then restores the default tool; a design change of level 1. Nothing without a hit.
void DeleteMarkerAtClick(int x, int y);
