// The column set-ups of the stability grid windows: each keeps the user's column widths,
// removes every column, adds them again with their titles, justifications and widths, lets
// the table's title routine write the title and units lines and re-reads the rows. Without the
// table's grid window each does nothing visible. Also the tank table's row insertion and
// deletion and the damage-case hook. Rows and columns count from 1.
#pragma once

#include <string>

// The hydrostatics data table (result window 15) for its VerticalLayout and ResultColumnShown:
// laid out horizontally, one column per shown quantity (1, 2 and each shown 3..27) with the
// width last saved for that quantity while the table was horizontal; vertically, a heading
// column and one column per stage of the upright-hydrostatics run.
void RebuildResultTable();

void SetupLimitingKGColumns();
void SetupKNColumns(); // then the stage result lists reset
void SetupTankCalibrationColumns();
void SetupTankColumns(); // then the upright-condition record reset
void SetupDownFloodingColumns();
void SetupMarginLineColumns();
void SetupStrengthColumns();
void SetupStrengthLimitColumns();
void SetupCriteriaColumns();

// Item i of the strength limit table's title list.
void StrengthLimitColumnTitle(std::string* text, int i);

// After the results-invalidation gate: a new tank after the last selected row of the tank
// table (after the last row without a selection), selected across the selection's columns,
// *row its row, answer 1. 0 (*row 0) when the gate declined or the model holds 256 tanks.
int InsertTankRow(int* row);
// After the gate: the selected rows' tanks deleted from the last to the first, each with its
// load cleared in every loading condition, and the row above the block selected. 0 when the
// gate declined or nothing is selected.
int DeleteTankRows();

// A new current damage case: the criteria marked for evaluation.
void DamageCaseChanged();

// Start-up: every saved width back to its default.
void ResetResultColumns();
