// The texts of the stability criteria table: rule set, criterion with its parameters, unit,
// required and found values and the pass/fail status of one criterion, in the current length
// unit, with GZ areas in metre-degrees or metre-radians by UseRadians.
#pragma once

#include <string>

// Cell `column` (1 Rule, 2 Criteria, 3 Units, 4 Required, 5 Actual, 6 Status) of criterion
// 1..40's row; " " for a column outside 1..6 and for the cells the table leaves out.
std::string CriterionCellText(int criterion, int column);
