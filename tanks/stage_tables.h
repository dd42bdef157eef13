// The large-angle stability table's columns: their titles and units lines, the column set-up
// on the table's grid window, the retitle and the tab-separated header. Columns count from 1;
// a transposed table has one heading column and one column per heel stage of kind 2.
#pragma once

#include <cstdint>
#include <string>

// Plain: the shown quantity's title ("" for an empty map position); transposed: "" for the
// heading column, else the stage's heel ("12 deg. Starb.").
std::string StabilityColumnTitle(std::int32_t column);
// Plain: the quantity's units line; transposed: "" for the heading column, else "Heel".
std::string StabilityColumnUnits(std::int32_t column);
// The columns of the current layout rebuilt on the grid (the layout's column map and
// transposed memory updated also without a grid); plain widths are remembered per quantity.
void SetUpStabilityColumns();
// Every column's title and units line set again, the table redrawn.
void RetitleStabilityColumns();
// The titles, each followed by a tab and the last by a carriage return, then the units lines
// in the same form.
std::string StabilityHeaderText();
