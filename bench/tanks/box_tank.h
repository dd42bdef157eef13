// Benchmark set-up: a box tank 12 m wide on the centre plane added to the tank model.
#pragma once

#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"

// Adds a box from aftX to aftX + length between the design heights topZ and bottomZ (z grows
// downward); answers the new item's number.
inline int AddBoxTank(double aftX, double length, double topZ, double bottomZ) {
    InsertNewTank(TankCount());
    const int i = TankCount();
    TTank box;
    GetTankCopy(&box, i);
    box.aftX = aftX;
    box.foreX = aftX + length;
    box.aftPortY = box.forePortY = -6.0;
    box.aftStarboardY = box.foreStarboardY = 6.0;
    box.aftTopZ = box.foreTopZ = topZ;
    box.aftBottomZ = box.foreBottomZ = bottomZ;
    SetTankSpecification(i, box);
    return i;
}
