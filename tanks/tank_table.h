// The tank definition table: one row per item of the tank model with its name, type,
// permeabilities, fluid, boundary mark and box, edited in place with the loading conditions
// kept in step. Positions are shown from the zero point, heights upward (zero z - z).
#pragma once

#include <cstdint>
#include <string>

#include "results/browser_types.h" // TGridDataSource

inline constexpr int kTankTableColumns = 17;

class TankTableSource final : public TGridDataSource {
public:
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    // Waits for the results gate. Name and type leave the fillings; every other column
    // clears the item's filling in every loading condition.
    void SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                     std::int32_t reserved) override;
    // The Boundary column opens Tank Specifications for the item.
    std::int32_t CellCommand(std::int32_t row, std::int32_t column) override;
    std::int32_t RowCount() override;
};

std::string TankColumnTitle(std::int32_t column);
std::string TankColumnUnits(std::int32_t column);
void RetitleTankColumns();
// "DITTO" in any case, or any text beginning with D: the aft limit repeats the forward one.
bool IsDittoText(const std::string& text);
// A tank gets its load item (or its item is renamed and reset) in every condition in use.
void SyncTankLoadItems(int i);
void SyncAllTankLoadItems();
// The filling of the tank with the id cleared in conditions 4, 3, 2, 1.
void ClearTankLoadsById(std::int32_t id);
