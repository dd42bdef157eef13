// The further stability tables: stateless views of the stage module's KN and limiting-KG
// results, the criteria switches, the tank calibrations and the two point lists.
#include "tanks/result_tables.h"

#include <algorithm>
#include <cctype>

#include "design/zero_point.h" // GetZeroPoint
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h" // NumToStr
#include "results/browser_functions.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/stage_records.h"
#include "sections/stage_refresh.h" // TransformSectionOutlines
#include "tanks/damage_cases.h"
#include "tanks/heel_stages.h"
#include "tanks/load_conditions.h"         // ConfirmInvalidateResults
#include "tanks/stability_setup_dialogs.h" // the refusal texts
#include "tanks/stability_tables.h"
#include "tanks/tank_list.h"
#include "tanks/tank_services.h"

namespace {

// Supplies cell texts, row counts, titles and units for the stability tables, and takes edits for
// two of them, the down-flooding points and the margin line. Values are fetched on request from
// the stage module, the tank services, the tanks and the hull sections. The one value kept here is
// the number of active criteria, so it has to be recounted after a switch changes. Rows and
// columns count from 1. An edit goes through ConfirmInvalidateResults, then the length check, then
// the conversion to design coordinates, and finally clears the saved flag of its list.
constexpr int kKNKind = 5;
constexpr int kNoteList = 5103;
constexpr int kKNNote = 6;
constexpr int kLimitKGTitles = 5156;
constexpr int kCalibrationTitles = 5117;
constexpr int kStrengthTitles = 5142;
constexpr int kPointTitles = 5143;
constexpr int kImmersionTexts = 5159;
constexpr int kNeverImmersed = 11;
constexpr int kCriteria = 40;
constexpr int kLimitKGColumns = 4;
constexpr int kCalibrationColumns = 10;
constexpr int kDownFloodingColumns = 4;
constexpr int kMarginLineColumns = 3;
constexpr int kStrengthHeaderColumns = 7;
constexpr int kNameLength = 31;

// Cached for RowCount; GetCellText reads the switches directly, so the two agree only after
// RecountActiveCriteria has run.
int criteriaRows = 0;

std::int32_t LengthUnit() {
    return GetLengthUnit();
}

std::string Length3(double metres) {
    return NumToStr(LengthToUnit(metres, LengthUnit()), 3, false);
}

std::string Length2(double metres) {
    return NumToStr(LengthToUnit(metres, LengthUnit()), 2, true);
}

std::string LengthName() {
    return LengthUnitName(LengthUnit());
}

std::string MassName() {
    return MassUnitName(GetMassUnit(), false);
}

// Axis 0 x, 1 y from the zero point, 2 the height; 2 decimals, stripped.
std::string PointCellText(int axis, const Point3D& p) {
    const Point3D zero = GetZeroPoint();
    return Length2(axis == 0 ? p.x - zero.x : axis == 1 ? p.y - zero.y : zero.z - p.z);
}

// The design coordinate of a value typed for the axis.
double DesignCoordinate(int axis, double value) {
    const Point3D zero = GetZeroPoint();
    return axis == 0 ? value + zero.x : axis == 1 ? value + zero.y : zero.z - value;
}

// Row 0 and rows past the end are both outside, so an empty list has no valid row.
bool InPoints(int row, int count) {
    return row >= 1 && row <= count;
}

// Titles, then units lines, each cell followed by a tab and the last by a carriage return.
template <class Title, class Units>
std::string HeaderOf(int columns, Title title, Units units, bool withUnits) {
    // Titles and units are gathered in one pass but joined as two lines: three columns give "a, b,
    // c" and then their units, with tabs between and a carriage return after each line.
    std::string titles, unitsLine;
    for (int c = 1; c <= columns; ++c) {
        const char separator = c < columns ? '\t' : '\r';
        titles += title(c) + separator;
        // The units function is not called when units are off, so a caller may then pass any
        // function that fits.
        if (withUnits) {
            unitsLine += units(c) + separator;
        }
    }
    return titles + unitsLine;
}

template <class Title, class Units>
void RetitleOf(int window, int columns, Title title, Units units) {
    // A table that is not open has no grid to retitle, but the refresh below still runs.
    if (TBrowserWnd* grid = StabilityGridSlot(window)) {
        for (int c = 1; c <= columns; ++c) {
            BrowserSetColumnTitles(title(c), units(c), c, grid);
        }
    }
    RefreshStabilityTable(window);
}

int KNDisplacementCount() {
    // The stage count is clamped because it is used as the bound for rows of the displacement and
    // result arrays.
    return std::clamp(AnalysisSettingsOf(kKNDisplacementRecord).stageCount, 0, kKNDisplacements);
}

// The criterion shown on row r: the r-th switched on; 0 beyond them.
int ActiveCriterion(int r) {
    int seen = 0;
    for (int s = 1; s <= kCriteria; ++s) {
        if (TankServices().CriterionSwitch(s) != 0 && ++seen == r) {
            return s;
        }
    }
    return 0;
}

} // namespace

// Shows the refusal itself, so a caller only has to stop when the result is false.
bool ReadTableLength(const std::string& text, const std::string& name, double* value) {
    const TRefusal refusal = CheckTableLength(text, name, value);
    if (refusal) {
        ShowRefusal(*refusal);
    }
    return !refusal;
}

// KN values ---------------------------------------------------------------------------------

void KNTableSource::GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                                std::int32_t /*reserved*/) {
    text->clear();
    if (!InPoints(row, KNDisplacementCount())) {
        return;
    }
    const TStageModule& module = StageModule();
    if (column == 1) {
        *text = StageMassText(module.knDisplacements[row]);
    } else if (column >= 2 && column <= kKNLastColumn) {
        // Column 1 holds the displacement, so result n stands in column n + 1. A row with fewer
        // results than there are columns leaves the remaining cells empty.
        const RealArray& values = module.knResults[row];
        if (column - 1 <= values.Count()) {
            *text = Length3(values.At(column - 1));
        }
    }
}

std::int32_t KNTableSource::RowCount() {
    return KNDisplacementCount();
}

std::string KNColumnTitle(std::int32_t column) {
    // The columns after the first share one title; their units line, which gives the heel angle,
    // tells them apart.
    return column == 1 ? HydroQuantityTitle(2) : GetIndString(kNoteList, kKNNote);
}

std::string KNColumnUnits(std::int32_t column) {
    if (column == 1) {
        return MassName();
    }
    const THydroStageArray& stages = StageArrayOf(kKNKind);
    if (column < 2 || column - 1 > stages.Count()) {
        return {};
    }
    // Column 2 is stage 1, the same offset as in the cells. The second argument says whether the
    // heel is to port.
    return HeelText(stages.At(column - 1).T[stage_value::appliedHeel],
                    KNHeelStages().Direction() == heel_direction::port);
}

int KNColumnCount() {
    // One column more than there are stages, for the displacement, and never more than the cells
    // can serve.
    return std::min(StageArrayOf(kKNKind).Count() + 1, kKNLastColumn);
}

void RetitleKNColumns() {
    RetitleOf(stability_window::kn, KNColumnCount(), KNColumnTitle, KNColumnUnits);
}

std::string KNHeaderText() {
    return HeaderOf(KNColumnCount(), KNColumnTitle, KNColumnUnits, true);
}

// Limiting KG -------------------------------------------------------------------------------

void LimitingKGTableSource::GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                                        std::int32_t /*reserved*/) {
    text->clear();
    TTankServices& services = TankServices();
    double displacement = 0.0, kg = 0.0;
    // The row is checked first, so LimitKGPoint is asked only for rows that exist; a row for which
    // it has no point stays blank.
    if (!InPoints(row, services.LimitKGRowCount()) ||
        !services.LimitKGPoint(row, &displacement, &kg)) {
        return;
    }
    const int criterion = services.LimitKGCriterion(row);
    switch (column) {
    case 1:
        *text = StageMassText(displacement);
        break;
    case 2:
        *text = Length3(kg);
        break;
    case 3:
    case 4:
        // Columns 3 and 4 borrow columns 1 and 2 of the criteria table for the governing
        // criterion. Without one, they stay empty while the displacement and KG are still shown.
        if (criterion > 0) {
            *text = services.CriterionCellText(criterion, column - 2);
        }
        break;
    default:
        break;
    }
}

std::int32_t LimitingKGTableSource::RowCount() {
    return TankServices().LimitKGRowCount();
}

std::string LimitingKGColumnTitle(std::int32_t column) {
    return GetIndString(kLimitKGTitles, column);
}

std::string LimitingKGColumnUnits(std::int32_t column) {
    return column == 1 ? MassName() : column == 2 ? LengthName() : std::string();
}

void RetitleLimitingKGColumns() {
    RetitleOf(stability_window::limitKG, kLimitKGColumns, LimitingKGColumnTitle,
              LimitingKGColumnUnits);
}

// Criteria ----------------------------------------------------------------------------------

void ResetCriteriaRowCount() {
    criteriaRows = 0;
}

// Call this after a criterion is switched. The count is renewed even with no grid open, so a table
// opened later asks RowCount and gets the right number.
void RecountActiveCriteria() {
    criteriaRows = 0;
    for (int s = 1; s <= kCriteria; ++s) {
        criteriaRows += TankServices().CriterionSwitch(s) != 0 ? 1 : 0;
    }
    if (TBrowserWnd* grid = StabilityGridSlot(stability_window::criteria)) {
        BrowserUpdateRows(criteriaRows, grid);
    }
}

void CriteriaTableSource::GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                                      std::int32_t /*reserved*/) {
    // A row beyond the active criteria gives 0 and so an empty text, which covers a grid asking
    // before its rows were recounted.
    const int s = ActiveCriterion(row);
    *text = s > 0 ? TankServices().CriterionCellText(s, column) : std::string();
}

std::int32_t CriteriaTableSource::RowCount() {
    return criteriaRows;
}

// Tank calibration --------------------------------------------------------------------------

int TankCalibrationRowTotal() {
    int total = 0;
    for (int i = 1; i <= TankCount(); ++i) {
        // Only entries of kind tank have calibration rows here. GetCellText skips the same
        // entries, and the two must keep to one rule or rows would be lost or left blank at the
        // end.
        total += TankKind(i) == tank_kind::tank ? TankCalibrationRowCount(i) : 0;
    }
    return total;
}

void TankCalibrationTableSource::GetCellText(std::int16_t row, std::int16_t column,
                                             std::string* text, std::int32_t /*reserved*/) {
    text->clear();
    int passed = 0;
    for (int i = 1; i <= TankCount(); ++i) {
        if (TankKind(i) != tank_kind::tank) {
            continue;
        }
        const int rows = TankCalibrationRowCount(i);
        // Finds the tank by walking the row counts. With tanks of 10 and 8 rows, row 12 passes the
        // first ten and becomes row 2 of the second tank. A tank with no rows is stepped over.
        if (passed + rows >= row) {
            *text = TankCalibrationCellText(i, row - passed, column);
            return;
        }
        passed += rows;
    }
}

std::int32_t TankCalibrationTableSource::RowCount() {
    return TankCalibrationRowTotal();
}

std::string TankCalibrationCellText(int tank, int row, int column) {
    const CalibrationRow r = GetCalibrationRow(tank, row);
    const Point3D zero = GetZeroPoint();
    // Specific gravity times 1000 gives kilograms per cubic metre, so 2 m^3 at 1.025 weighs 2050
    // kg before conversion to the display unit.
    const double density = TankSpecificGravity(tank) * 1000.0; // kg/m^3
    const std::int32_t length = LengthUnit();
    const std::int32_t mass = GetMassUnit();
    switch (column) {
    case 1:
        // The name stands only on a tank's first row, which marks where its block begins in the
        // joined table.
        return row <= 1 ? TankName(tank) : std::string();
    case 2:
        return Length3(r.sounding);
    case 3:
        return Length3(r.ullage);
    case 4:
        return NumToStr(r.fillFraction * 100.0, 1, false);
    case 5:
        return NumToStr(VolumeToUnit(r.volume, length), 3, false);
    case 6:
        return NumToStr(MassToUnit(density * r.volume, mass), DefaultMassDecimals(), false);
    case 7:
        return Length3(r.centreX - zero.x);
    case 8:
        return Length3(r.centreY - zero.y);
    case 9:
        // Height is taken as zero.z minus the stored value, while the other two axes subtract the
        // zero point.
        return Length3(zero.z - r.centreZ);
    case 10:
        // Inertia times density gives the free-surface moment, in the same mass and length units
        // as the moment heading.
        return NumToStr(MomentToUnit(density * r.freeSurfaceInertia, length, mass), 3, false);
    default:
        return {};
    }
}

std::string CalibrationColumnTitle(std::int32_t column) {
    return GetIndString(kCalibrationTitles, column);
}

std::string CalibrationColumnUnits(std::int32_t column) {
    switch (column) {
    case 2:
    case 3:
    case 7:
    case 8:
    case 9:
        return LengthName();
    case 5:
        return LengthName() + "^3";
    case 6:
        return MassName();
    case 10:
        return MomentUnitName(LengthUnit(), GetMassUnit());
    // The name column has no unit, nor does the fill percentage in column 4.
    default:
        return {};
    }
}

void RetitleCalibrationColumns() {
    RetitleOf(stability_window::calibration, kCalibrationColumns, CalibrationColumnTitle,
              CalibrationColumnUnits);
}

std::string CalibrationHeaderText() {
    return HeaderOf(kCalibrationColumns, CalibrationColumnTitle, CalibrationColumnUnits, true);
}

void RefreshTankCalibrationTable() {
    if (TBrowserWnd* grid = StabilityGridSlot(stability_window::calibration)) {
        // The row total can change with the tanks, so the grid gets the new count before it is
        // redrawn.
        BrowserUpdateRows(TankCalibrationRowTotal(), grid);
        BrowserInvalidate(grid);
    }
}

// Down-flooding results ---------------------------------------------------------------------

void DownFloodingResultsSource::GetCellText(std::int16_t row, std::int16_t column,
                                            std::string* text, std::int32_t /*reserved*/) {
    text->clear();
    if (!InPoints(row, DownFloodingPointCount())) {
        return;
    }
    // Table rows count from 1, the records from 0.
    DownFloodRecord& record = DownFloodRecordAt(row - 1);
    double first = 0.0, second = 0.0;
    const int found = FindImmersionAngles(record, &first, &second);
    switch (column) {
    case 1:
        *text = record.name;
        break;
    case 2:
        *text =
            found >= 1 ? NumToStr(first, 2, true) : GetIndString(kImmersionTexts, kNeverImmersed);
        break;
    case 3:
        if (found >= 2) {
            *text = NumToStr(second, 2, true);
        }
        break;
    default:
        break;
    }
}

std::int32_t DownFloodingResultsSource::RowCount() {
    return DownFloodingPointCount();
}

// Down-flooding points ----------------------------------------------------------------------

void DownFloodingPointsSource::GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                                           std::int32_t /*reserved*/) {
    text->clear();
    if (!InPoints(row, DownFloodingPointCount())) {
        return;
    }
    const DownFloodRecord& record = DownFloodRecordAt(row - 1);
    if (column == 1) {
        *text = record.name;
    } else if (column <= kDownFloodingColumns) {
        *text = PointCellText(column - 2, record.position);
    }
}

void DownFloodingPointsSource::SetCellText(std::int16_t row, std::int16_t column,
                                           const std::string& text, std::int32_t /*reserved*/) {
    // The column is tested first, so a cell that cannot be edited does not lead to the
    // confirmation.
    if (column < 1 || column > kDownFloodingColumns || ConfirmInvalidateResults() == 0 ||
        !InPoints(row, DownFloodingPointCount())) {
        return;
    }
    DownFloodRecord& record = DownFloodRecordAt(row - 1);
    double value = 0.0;
    if (column == 1) {
        // Names are cut to 31 characters and need no length check; an empty name is accepted.
        record.name = text.substr(0, kNameLength);
    } else if (!ReadTableLength(text, DownFloodingColumnTitle(column), &value)) {
        return;
    } else {
        Point3D& p = record.position;
        (column == 2 ? p.x : column == 3 ? p.y : p.z) = DesignCoordinate(column - 2, value);
    }
    // Reached only after a value was stored; a refused length returns earlier and leaves the flag
    // as it was.
    DownFloodingPointsSaved() = 0;
}

void DownFloodingPointsSource::RowHook(std::int32_t* row, std::int16_t /*number*/) {
    if (ConfirmInvalidateResults() == 1) {
        // Moved on before the insertion, so the new point comes after the current row and the
        // caller's row ends up on it.
        ++*row;
        InsertDownFloodingPoint(*row);
    }
}

std::int32_t DownFloodingPointsSource::RowCount() {
    return DownFloodingPointCount();
}

std::string DownFloodingColumnTitle(std::int32_t column) {
    return GetIndString(kPointTitles, column);
}

std::string DownFloodingColumnUnits(std::int32_t column) {
    return column >= 2 && column <= kDownFloodingColumns ? LengthName() : std::string();
}

void RetitleDownFloodingColumns() {
    RetitleOf(stability_window::downFlooding, kDownFloodingColumns, DownFloodingColumnTitle,
              DownFloodingColumnUnits);
}

// Margin-line points ------------------------------------------------------------------------

namespace {

TCurve& MarginLine(int line) {
    return HullSectionSet().lines[line];
}

} // namespace

void MarginLinePointsSource::GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                                         std::int32_t /*reserved*/) {
    text->clear();
    if (!InPoints(row, PointTableCount())) {
        return;
    }
    // Only the one side is listed; the mirrored line is its image and SetCellText keeps it in
    // step.
    const TCurvePoint& p = CurvePointAt(MarginLine(section_line::marginLine), row);
    if (column >= 1 && column <= kMarginLineColumns) {
        *text = PointCellText(column - 1, Point3D{p.x, p.y, p.z});
    }
}

void MarginLinePointsSource::SetCellText(std::int16_t row, std::int16_t column,
                                         const std::string& text, std::int32_t /*reserved*/) {
    if (column < 1 || column > kMarginLineColumns || ConfirmInvalidateResults() == 0 ||
        !InPoints(row, PointTableCount())) {
        return;
    }
    // Both lines are addressed by the same row, so they must hold their points in the same order
    // and number.
    TCurvePoint& p = CurvePointAt(MarginLine(section_line::marginLine), row);
    TCurvePoint& mirror = CurvePointAt(MarginLine(section_line::marginLineMirror), row);
    double value = 0.0;
    if (!ReadTableLength(text, MarginLineColumnTitle(column), &value)) {
        return;
    }
    // Curve points are stored in single precision, so the value is narrowed once and both sides
    // receive the same number.
    const auto stored = static_cast<float>(DesignCoordinate(column - 1, value));
    switch (column) {
    case 1:
        p.x = mirror.x = stored;
        break;
    case 2:
        // The mirrored point lies across the centre plane: a stored 4 gives -4 on the other side,
        // while x and z are equal on both.
        p.y = stored;
        mirror.y = -stored;
        break;
    default:
        p.z = mirror.z = stored;
        break;
    }
    // The outlines are derived from the edited points, so they are renewed before the design view
    // is drawn again.
    TransformSectionOutlines();
    RedrawStabilityDesignView();
    HullSectionSet().marginLineSaved = 0;
}

void MarginLinePointsSource::RowHook(std::int32_t* row, std::int16_t /*number*/) {
    if (ConfirmInvalidateResults() == 1) {
        // As for the down-flooding points, the new point follows the current row.
        ++*row;
        InsertMarginLinePoint(*row);
    }
}

std::int32_t MarginLinePointsSource::RowCount() {
    return PointTableCount();
}

std::string MarginLineColumnTitle(std::int32_t column) {
    // Shares the title list of the down-flooding points, whose first entry is the name.
    // Margin-line points have no name, so column 1 takes title 2.
    return column >= 1 && column <= kMarginLineColumns ? GetIndString(kPointTitles, column + 1)
                                                       : std::string();
}

std::string MarginLineColumnUnits(std::int32_t column) {
    return column >= 1 && column <= kMarginLineColumns ? LengthName() : std::string();
}

void RetitleMarginLineColumns() {
    RetitleOf(stability_window::marginLine, kMarginLineColumns, MarginLineColumnTitle,
              MarginLineColumnUnits);
}

// Longitudinal strength and damage cases ----------------------------------------------------

std::string StrengthColumnTitle(std::int32_t column) {
    return GetIndString(kStrengthTitles, column);
}

std::string StrengthHeaderText() {
    // The strength header has no units line. The title function is passed a second time only to
    // fill the parameter and is not called through it.
    return HeaderOf(kStrengthHeaderColumns, StrengthColumnTitle, StrengthColumnTitle, false);
}

void SetUpStrengthTable() {
    // The slot is used only to learn whether the table is open; the set-up call is given no grid.
    if (StabilityGridSlot(stability_window::strength) != nullptr) {
        TankServices().SetupStrengthColumns();
    }
}

void SetUpDamageTable() {
    if (TBrowserWnd* grid = StabilityGridSlot(stability_window::damageCases)) {
        // Here the columns are rebuilt on the grid passed in, and nothing happens while the table
        // is closed.
        DamageCases().RebuildDamageColumns(grid);
    }
}
