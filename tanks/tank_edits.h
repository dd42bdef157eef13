// The edits of the tank model: an item's specification replaced, discarding exactly the
// derived data the change invalidates; the item centres; inserting and deleting items; binding
// linked items to their owners. Items count from 1; an invalid index changes nothing.
#pragma once

#include "tanks/tank_model.h"

// Permeabilities, specific gravity, box, kind, fluid and boundary surfaces from tank. A changed
// boundary surface discards the sections; a changed box also sets sectionLimits from the box
// and the centres from it. saved 0.
void SetTankSpecification(int i, const TTank& tank);
// centroid (x, y, z); stageCentroid the centroid through the 4x4 matrix, which becomes the
// current transform.
void SetTankCentroid(int i, double x, double y, double z, const double matrix[16]);
// centroid and stageCentroid := (TankCentreX, TankCentreY, TankCentreZ).
void UpdateTankCentroid(int i);
void UpdateAllTankCentroids();
// A new default item at position a + 1 (appended for a outside 1..count); nothing once the
// model holds 256 items or memory runs out. Every damage case gets an undamaged entry. saved 0.
void InsertNewTank(int a);
// Removes item a and its entry in every damage case; every level guess reset. saved 0.
void DeleteTank(int a);
// Each linked item is bound to the first item of its unlinked partner kind with the same name
// ignoring case, taking its id as parentId, its specific gravity and its fluid; an item with
// no partner becomes unlinked. Unlinked items get parentId 99.
void ResolveTankLinks();
