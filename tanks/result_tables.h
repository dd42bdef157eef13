// The further stability tables: KN values, limiting KG, the switched-on criteria, the tank
// calibrations, the down-flooding results, and the editable down-flooding and margin-line
// points. Grid sources with their column titles and units lines, retitles and tab-separated
// headers; rows and columns count from 1. Positions are shown from the zero point, heights
// upward (zero z - z).
#pragma once

#include <cstdint>
#include <string>

#include "results/browser_types.h" // TGridDataSource

// A length typed into a table cell (CheckTableLength): false when it is refused, with the
// message shown; *value untouched.
bool ReadTableLength(const std::string& text, const std::string& name, double* value);

inline constexpr int kKNLastColumn = 181; // a displacement and at most 180 heels

// One row per KN displacement: the displacement, then a KN value per heel stage.
class KNTableSource final : public TGridDataSource {
public:
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    std::int32_t RowCount() override;
};
std::string KNColumnTitle(std::int32_t column);
std::string KNColumnUnits(std::int32_t column);
int KNColumnCount(); // the KN heel stages and the displacement column
void RetitleKNColumns();
std::string KNHeaderText();

// Displacement, limiting KG and the limiting criterion's two texts.
class LimitingKGTableSource final : public TGridDataSource {
public:
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    std::int32_t RowCount() override;
};
std::string LimitingKGColumnTitle(std::int32_t column);
std::string LimitingKGColumnUnits(std::int32_t column);
void RetitleLimitingKGColumns();

// One row per switched-on criterion, in criterion order, as counted by RecountActiveCriteria.
class CriteriaTableSource final : public TGridDataSource {
public:
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    std::int32_t RowCount() override;
};
// Counts criteria 1..40 switched on and updates the criteria grid's rows; call it after every
// change of the switches.
void RecountActiveCriteria();
// No criteria rows counted.
void ResetCriteriaRowCount();

// The calibration rows of every tank (kind 0) in model order.
class TankCalibrationTableSource final : public TGridDataSource {
public:
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    std::int32_t RowCount() override;
};
int TankCalibrationRowTotal();
// Column 1..10 of calibration row `row` of item `tank`; the name on its first row only.
std::string TankCalibrationCellText(int tank, int row, int column);
std::string CalibrationColumnTitle(std::int32_t column);
std::string CalibrationColumnUnits(std::int32_t column);
void RetitleCalibrationColumns();
std::string CalibrationHeaderText();
void RefreshTankCalibrationTable(); // the calibration grid's rows and content

// A down-flooding point's name and the heel angles at which it immerses.
class DownFloodingResultsSource final : public TGridDataSource {
public:
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    std::int32_t RowCount() override;
};

// Name, position, offset and height of the down-flooding points. Edits and insertions wait
// for the results gate; RowHook inserts a point after *row (at most 40).
class DownFloodingPointsSource final : public TGridDataSource {
public:
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    void SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                     std::int32_t reserved) override;
    void RowHook(std::int32_t* row, std::int16_t number) override;
    std::int32_t RowCount() override;
};
std::string DownFloodingColumnTitle(std::int32_t column);
std::string DownFloodingColumnUnits(std::int32_t column);
void RetitleDownFloodingColumns();

// Position, offset and height of the margin-line points; an edit moves the point and its
// mirror. RowHook inserts a point after *row (at most 200).
class MarginLinePointsSource final : public TGridDataSource {
public:
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    void SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                     std::int32_t reserved) override;
    void RowHook(std::int32_t* row, std::int16_t number) override;
    std::int32_t RowCount() override;
};
std::string MarginLineColumnTitle(std::int32_t column);
std::string MarginLineColumnUnits(std::int32_t column);
void RetitleMarginLineColumns();

// The longitudinal-strength table's titles and one-line header; its columns and the damage
// cases' set up again on their grids when open.
std::string StrengthColumnTitle(std::int32_t column);
std::string StrengthHeaderText();
void SetUpStrengthTable();
void SetUpDamageTable();
