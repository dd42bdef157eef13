// The program tests' midship station: added to the grid and shown as the current section.
#pragma once

#include "design/design_grid.h"
#include "design/design_state.h"

// The number of the station at x 0, now current with the current-section switch on; 0 when
// the grid has no room for it.
inline int ShowMidshipSection() {
    AddStationIfRoom(0.0);
    int midship = 0;
    for (int i = 1; i <= StationCount(); ++i) {
        midship = StationPosition(i) == 0.0 ? i : midship;
    }
    if (midship > 0) {
        SetCurrentStation(midship);
        DisplaySwitches().ShowCurrentSection = 1;
    }
    return midship;
}
