// The four stage result tables (hydrostatics, large-angle stability, equilibrium, specified
// condition): their grid data sources over the stage arrays, column titles and units lines,
// column set-ups, retitles and tab-separated headers. Rows and columns count from 1. Plain: a
// row per stage, a column per shown quantity. Transposed: a column per stage after a heading
// column; the equilibrium and specified tables show every shown quantity as a row, the
// hydrostatics and large-angle tables take the first (draft or heel) as the stage columns'
// heading.
#pragma once

#include <cstdint>
#include <string>

#include "results/browser_types.h" // TGridDataSource

// The grid source of a stage table (stage_table 1..4).
class TStageTableSource : public TGridDataSource {
public:
    explicit TStageTableSource(int stageTable) : table(stageTable) {}
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    std::int32_t RowCount() override;

private:
    int table;
};

class EquilibriumTableSource final : public TStageTableSource {
public:
    EquilibriumTableSource();
};
class SpecifiedConditionTableSource final : public TStageTableSource {
public:
    SpecifiedConditionTableSource();
};
class StabilityTableSource final : public TStageTableSource {
public:
    StabilityTableSource();
};
class HydrostaticsTableSource final : public TStageTableSource {
public:
    HydrostaticsTableSource();
};

// Column titles and units lines.
std::string EquilibriumColumnTitle(std::int32_t column);
std::string EquilibriumColumnUnits(std::int32_t column);
std::string SpecifiedColumnTitle(std::int32_t column);
std::string SpecifiedColumnUnits(std::int32_t column);
std::string StabilityColumnTitle(std::int32_t column);
std::string StabilityColumnUnits(std::int32_t column);
std::string HydrostaticsColumnTitle(std::int32_t column);
std::string HydrostaticsColumnUnits(std::int32_t column);

// The columns of the current layout rebuilt on the table's grid (the column map and the
// transposed memory updated also without a grid); plain widths are remembered per quantity
// from one plain set-up to the next.
void SetUpEquilibriumColumns();
void SetUpSpecifiedColumns();
void SetUpStabilityColumns();
// The result table of window kind 34, 27 or 9 set up again, 15 through the tank services'
// RebuildResultTable; another kind nothing.
void RebuildResultTable(int windowKind);

// Every column's title and units line set again, the table redrawn.
void RetitleEquilibriumColumns();
void RetitleSpecifiedColumns();
void RetitleStabilityColumns();
void RetitleHydrostaticsColumns();

// The titles, each followed by a tab and the last by a carriage return, then the units lines
// in the same form.
std::string EquilibriumHeaderText();
std::string StabilityHeaderText();
std::string HydrostaticsHeaderText();
