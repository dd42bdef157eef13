// The tank definition table: a stateless view of the tank model; edits go through the
// tank-list operations and keep the four loading conditions in step.
#include "tanks/tank_table.h"

#include <algorithm>
#include <cmath>

#include "design/zero_point.h" // GetZeroPoint
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/string_utils.h" // ChangeCase
#include "foundation/value_text.h"   // NumToStr
#include "foundation/alerts.h"       // ParamSubstitute
#include "framework/view_services.h" // InvalidatePortRect
#include "results/browser_functions.h"
#include "tanks/fluid_lookup.h"
#include "tanks/load_conditions.h"
#include "tanks/result_tables.h"
#include "tanks/stability_setup_dialogs.h" // the refusal texts
#include "tanks/stability_tables.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_sections.h" // TankHasBoundarySurfaces
#include "tanks/tank_specifications_dialog.h"

namespace {

constexpr int kTitles = 5114;
constexpr int kSurfacesWord = 18;
constexpr int kPermWord = 19;
constexpr int kNoteList = 5103;
constexpr int kPercentNote = 3;
constexpr int kGravityNote = 4;
constexpr int kTexts = 5167;
constexpr int kCompartmentLetter = 8;
constexpr int kLinkedLetter = 9;
constexpr int kTankLetter = 10;
constexpr int kNonBuoyantLetter = 51;
constexpr int kTankText = 11;
constexpr int kLinkedText = 12;
constexpr int kCompartmentText = 13;
constexpr int kDittoText = 14;
constexpr int kNonBuoyantText = 52;
constexpr int kConditions = 4;
constexpr int kBoundaryColumn = 7;
// Below this difference the two ends of a limit count as equal when a forward cell is edited; the
// display of DITTO asks for exact equality instead.
constexpr double kSameEndTolerance = 0.001; // m
constexpr int kWholePort = 32767;
// String list 1794: the permeabilities' names, their unit, the refusals of a damaged
// permeability, of a type (^0..^3 the type letters), of a specific gravity and of a linked
// item's name.
constexpr int kFieldNames = 1794;
constexpr int kUnitPercent = 38;
constexpr int kNameIntactPermeability = 45;
constexpr int kNameDamagedPermeability = 46;
constexpr int kNoDamagedPermeability = 47;
constexpr int kNotAType = 48;
constexpr int kNameGravity = 40;
constexpr int kGravityOutside = 49;
constexpr int kLinkedName = 50;
constexpr int kUnknownFluid = 52; // ^0 the text typed
constexpr double kMaxGravity = 10.0; // exclusive, as ParseSpecificGravity takes it
const char* const kBoundaryMark = "\u2022";

// The box columns 8..17: the limit a column edits, the forward limit an aft column repeats,
// the axis (0 x, 1 y, 2 z shown as a height).
struct TBoxColumn {
    double TTank::*limit;
    double TTank::*fore; // null for the two x columns
    int axis;
    bool aft; // columns 14..17: DITTO shown and typed
};
// Indexed by column - 8, so the order of the entries is the order of the columns. The member fore
// always names the opposite end: in the forward y and z columns it is the aft limit that may
// follow an edit, in the aft columns the forward limit that DITTO repeats. Column 10 edits
// forePortY with aftPortY as its partner, column 14 the reverse.
const TBoxColumn kBoxColumns[10] = {
    {&TTank::aftX, nullptr, 0, false},
    {&TTank::foreX, nullptr, 0, false},
    {&TTank::forePortY, &TTank::aftPortY, 1, false},
    {&TTank::foreStarboardY, &TTank::aftStarboardY, 1, false},
    {&TTank::foreTopZ, &TTank::aftTopZ, 2, false},
    {&TTank::foreBottomZ, &TTank::aftBottomZ, 2, false},
    {&TTank::aftPortY, &TTank::forePortY, 1, true},
    {&TTank::aftStarboardY, &TTank::foreStarboardY, 1, true},
    {&TTank::aftTopZ, &TTank::foreTopZ, 2, true},
    {&TTank::aftBottomZ, &TTank::foreBottomZ, 2, true},
};

bool IsBoxColumn(int column) {
    return column >= 8 && column <= kTankTableColumns;
}

// The column must have passed IsBoxColumn; there is no range check here, and 7 or 18 would index
// outside the array.
const TBoxColumn& BoxColumn(int column) {
    return kBoxColumns[column - 8];
}

// The sign of LinkedKindOf's answer is the test, so this covers the linked tank and the linked
// non-buoyant volume alike.
bool IsLinked(std::int32_t kind) {
    return LinkedKindOf(kind) < 0;
}

// The value shown for an axis: x and y from the zero point, z as a height.
double Shown(int axis, double v) {
    const Point3D zero = GetZeroPoint();
    return axis == 0 ? v - zero.x : axis == 1 ? v - zero.y : zero.z - v;
}

// The inverse of Shown. For z both use the same formula, as subtracting from the zero point undoes
// itself: with zero z 5, a stored 2 is shown as 3, and a typed 3 is stored as 5 - 3 = 2.
double Stored(int axis, double v) {
    const Point3D zero = GetZeroPoint();
    return axis == 0 ? v + zero.x : axis == 1 ? v + zero.y : zero.z - v;
}

std::string LengthText(double metres) {
    return NumToStr(LengthToUnit(metres, GetLengthUnit()), 3, true);
}

// The default case takes every kind not named above it, so both linked kinds read the same in the
// Type column.
std::string KindText(std::int32_t kind) {
    switch (kind) {
    case tank_kind::tank:
        return GetIndString(kTexts, kTankText);
    case tank_kind::compartment:
        return GetIndString(kTexts, kCompartmentText);
    case tank_kind::nonBuoyant:
        return GetIndString(kTexts, kNonBuoyantText);
    default:
        return GetIndString(kTexts, kLinkedText);
    }
}

void RedrawTankGrids() {
    BrowserInvalidate(StabilityGridSlot(stability_window::tankDefinitions));
    BrowserInvalidate(StabilityGridSlot(stability_window::calibration));
}

// Goes through all four conditions, in use or not, so that none keeps an item for something that
// can no longer be filled.
void RemoveFromConditions(int i) {
    for (int n = 1; n <= kConditions; ++n) {
        LoadConditionAt(n).RemoveTankItem(i);
    }
}

// "C" and "N": the item becomes a compartment or a non-buoyant volume without load items.
void MakeUnloaded(int i, std::int32_t kind) {
    SetTankKind(i, kind);
    RefreshTankCalibrationTable();
    RemoveFromConditions(i);
    RedrawTankGrids();
}

void MakeTank(int i) {
    int p = 0;
    // Done before SetTankKind, because afterwards the kind no longer tells that the item was
    // linked and the former owner would keep loads and a calibration that still counted this item.
    // Loads are found by id, the calibration by position.
    if (TankKind(i) == tank_kind::linkedTank && FindTankById(TankParentId(i), &p)) {
        ClearTankLoadsById(TankId(p));
        InvalidateTankCalibration(p);
    }
    SetTankKind(i, tank_kind::tank);
    RefreshTankCalibrationTable();
    SyncTankLoadItems(i);
    InvalidateTankCalibration(i);
    RedrawTankGrids();
}

void MakeLinked(int i) {
    SetTankKind(i, LinkedKindOf(TankKind(i)));
    RefreshTankCalibrationTable();
    // The kind is read back from the model, and the owner is looked up only when the item really
    // is linked now. If the parent id finds no item, the load items are gone but the item stays
    // where it is.
    if (IsLinked(TankKind(i))) {
        RemoveFromConditions(i);
        int p = 0;
        if (FindTankById(TankParentId(i), &p)) {
            ClearTankLoadsById(TankId(p));
            InvalidateTankCalibration(p);
            // Right after the owner, whether the item stood above or below it.
            const int target = i < p ? p : p + 1;
            // Taking out an item above the owner moves the owner up one place, so p itself is then
            // the place after it. With item 2 and owner 5 the owner ends at 4 and the item at 5;
            // item 7 goes to 6; item 6 is already there. From here on i and p may name other
            // items, so everything addressed through them comes before the move.
            if (i != target) {
                MoveTank(i, target);
                InvalidatePortRect(-kWholePort, -kWholePort, kWholePort, kWholePort, true);
            }
        }
    }
    RedrawTankGrids();
}

void EditType(int i, const std::string& text) {
    // Only the first letter counts, in either case, and it is compared with the letters of the
    // string list, not with fixed characters. Empty text changes nothing. A letter that matches
    // the present kind is ignored as well, so retyping "T" on a tank does not reset its loads.
    std::string upper = text.substr(0, 1);
    ChangeCase(&upper, true);
    const std::int32_t kind = TankKind(i);
    if (upper.empty()) {
        return;
    }
    if (upper == GetIndString(kTexts, kCompartmentLetter)) {
        if (kind != tank_kind::compartment) {
            MakeUnloaded(i, tank_kind::compartment);
        }
    } else if (upper == GetIndString(kTexts, kNonBuoyantLetter)) {
        if (kind != tank_kind::nonBuoyant) {
            MakeUnloaded(i, tank_kind::nonBuoyant);
        }
    } else if (upper == GetIndString(kTexts, kTankLetter)) {
        if (kind != tank_kind::tank) {
            MakeTank(i);
        }
    } else if (upper == GetIndString(kTexts, kLinkedLetter)) {
        if (!IsLinked(kind)) {
            MakeLinked(i);
        }
    } else {
        std::string message = GetIndString(kFieldNames, kNotAType);
        ParamSubstitute(&message, GetIndString(kTexts, kTankLetter),
                        GetIndString(kTexts, kLinkedLetter),
                        GetIndString(kTexts, kCompartmentLetter),
                        GetIndString(kTexts, kNonBuoyantLetter));
        ShowRefusal(message);
    }
}

// Whether a specific gravity cell's text is a number typed (and read as one, whole) rather
// than a fluid's name or code: its first character, after blanks and a sign, is a digit, or a
// decimal separator before one.
bool BeginsWithNumber(const std::string& text) {
    // "-,5" and " 0.2x" count as numbers, ".x" and a lone "+" do not. A fluid name that begins
    // with a digit is also taken as a number. The digit test checks the length itself, so looking
    // one character past a separator is allowed at the end of the text.
    std::size_t i = text.find_first_not_of(" \t");
    if (i != std::string::npos && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    const auto digit = [&text](std::size_t k) {
        return k < text.size() && text[k] >= '0' && text[k] <= '9';
    };
    return i != std::string::npos &&
           (digit(i) || ((text[i] == '.' || text[i] == ',') && digit(i + 1)));
}

// A permeability typed in per cent, 0..100 and a "%" allowed: false with a message naming
// the column (nameItem of list 1794) when it is no number or lies outside.
bool ReadPercent(const std::string& text, int nameItem, double* fraction) {
    // One trailing "%" is removed together with any blanks after it, so "85 %" is read as 85 and
    // gives 0.85. The result is written only when the text is accepted; on a refusal the caller's
    // value is untouched.
    std::string plain = text;
    const std::size_t last = plain.find_last_not_of(" \t");
    if (last != std::string::npos && plain[last] == '%') { // its unit after the number
        plain.erase(last);
    }
    const std::string name = GetIndString(kFieldNames, nameItem);
    double percent = 0.0;
    if (const std::string refusal =
            TypedNumberRefusal(TFieldKind::kExpression, plain, name, &percent);
        !refusal.empty()) {
        ShowRefusal(refusal);
        return false;
    }
    if (percent < 0.0 || percent > 100.0) {
        ShowRefusal(RangeText(name, "0", "100", GetIndString(kFieldNames, kUnitPercent)));
        return false;
    }
    *fraction = percent / 100.0;
    return true;
}

// Columns 8..17 into the copy; false when the text does not read.
bool EditBox(TTank& copy, int column, const std::string& text) {
    // Changes only the copy; the caller stores it when this returns true. The DITTO text is
    // recognised in the aft columns only, and elsewhere it is read as a length like any other
    // text.
    const TBoxColumn& box = BoxColumn(column);
    if (box.aft && IsDittoText(text)) {
        copy.*box.limit = copy.*box.fore;
        return true;
    }
    double value = 0.0;
    if (!ReadTableLength(text, TankColumnTitle(column), &value)) {
        return false;
    }
    // Has to be worked out before the limit is overwritten, since it compares the old values. With
    // both ends at 4.0, typing 5 in the forward cell moves both to 5; with the aft end at 4.5 only
    // the forward one changes. An aft cell never drags the forward end along, which is how the two
    // ends are made to differ.
    const bool follows = !box.aft && box.fore != nullptr &&
                         std::fabs(copy.*box.fore - copy.*box.limit) < kSameEndTolerance;
    copy.*box.limit = Stored(box.axis, value);
    if (follows) {
        copy.*box.fore = copy.*box.limit;
    }
    return true;
}

} // namespace

void TankTableSource::GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                                  std::int32_t /*reserved*/) {
    text->clear();
    if (!TankIndexValid(row)) {
        return;
    }
    const std::int32_t kind = TankKind(row);
    const bool tank = kind == tank_kind::tank;
    // The two linked kinds show an empty name; SetCellText relies on this when it takes an empty
    // text back without a message.
    if (column == 1) {
        *text = IsLinked(kind) ? std::string() : TankName(row);
    } else if (column == 2) {
        *text = KindText(kind);
    } else if (column == 3) {
        *text = NumToStr(TankIntactPermeability(row) * 100.0, 3, true);
    } else if (column == 4) {
        if (tank || kind == tank_kind::linkedTank) {
            *text = NumToStr(TankDamagedPermeability(row) * 100.0, 3, true);
        }
    } else if (column == 5) {
        if (tank) {
            *text = NumToStr(TankSpecificGravity(row), 4, true);
        }
    } else if (column == 6) {
        if (tank) {
            *text = TankFluidName(row);
        }
    } else if (column == kBoundaryColumn) {
        if (TankHasBoundarySurfaces(row)) {
            *text = kBoundaryMark;
        }
    } else if (IsBoxColumn(column)) {
        const TTank& t = TankAt(row);
        // Exact comparison works here because EditBox copies the value from one end to the other.
        // An aft limit that differs by 0.0005 is shown as a number, yet still follows a forward
        // edit.
        const TBoxColumn& box = BoxColumn(column);
        *text = box.aft && t.*box.limit == t.*box.fore ? GetIndString(kTexts, kDittoText)
                                                       : LengthText(Shown(box.axis, t.*box.limit));
    }
}

void TankTableSource::SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                                  std::int32_t /*reserved*/) {
    const int i = row;
    // The question about the results comes last in the condition, so it is not raised for a row or
    // column that cannot be edited.
    if (!TankIndexValid(i) || column < 1 || column > kTankTableColumns ||
        ConfirmInvalidateResults() == 0) {
        return;
    }
    // Typed values go into this copy first, so a refused number returns with the model unchanged.
    TTank copy;
    GetTankCopy(&copy, i);
    const std::int32_t kind = copy.kind;
    const bool tank = kind == tank_kind::tank;
    if (column == 1) {
        if (IsLinked(kind)) {
            if (!text.empty()) { // its empty cell back is no edit
                ShowRefusal(GetIndString(kFieldNames, kLinkedName));
            }
            return;
        }
        SetTankName(i, text);
        // The load items are found by the tank's id and hold a name of their own, so each
        // condition has to be told the new one.
        for (int n = 1; n <= kConditions; ++n) {
            LoadConditionAt(n).RenameTankItem(TankId(i), text);
        }
        SetTankSpecification(i, copy);
    } else if (column == 2) {
        EditType(i, text);
    } else if (column == 3) {
        if (!ReadPercent(text, kNameIntactPermeability, &copy.intactPermeability)) {
            return;
        }
        SetTankIntactPermeability(i, copy.intactPermeability);
    } else if (column == 4) {
        if (tank || kind == tank_kind::linkedTank) {
            if (!ReadPercent(text, kNameDamagedPermeability, &copy.damagedPermeability)) {
                return;
            }
            SetTankDamagedPermeability(i, copy.damagedPermeability);
        } else {
            ShowRefusal(GetIndString(kFieldNames, kNoDamagedPermeability));
            return;
        }
    } else if (column == 5 || column == 6) {
        if (tank) {
            // Text that ParseSpecificGravity rejects but that begins like a number still counts as
            // one. "1.2.3" is therefore refused as a bad number and not searched for among the
            // fluids.
            const bool number = ParseSpecificGravity(text, &copy.specificGravity, &copy.fluid) ||
                                BeginsWithNumber(text);
            // The fluid column always searches by name, even for a number; the gravity column does
            // so only for text that is not a number, so a fluid can be typed in either cell.
            if (column == 6 || !number) {
                FindFluidByName(text, &copy.specificGravity, &copy.fluid);
                // Fluid 0 after the search means nothing was found. Clearing the cell also ends
                // with 0 but is accepted, and the item is stored without a fluid.
                if (copy.fluid == 0 && !text.empty()) { // not the fresh water of no fluid
                    std::string message = GetIndString(kFieldNames, kUnknownFluid);
                    ParamSubstitute(&message, text, "", "", "");
                    ShowRefusal(message);
                    return; // the fluid and the loads kept
                }
            } else {
                // a number typed: read whole ("1.2.3" and "0.2x" refused, never cut short)
                double sg = 0.0;
                const std::string refusal = TypedNumberRefusal(
                    TFieldKind::kExpression, text, GetIndString(kFieldNames, kNameGravity), &sg);
                if (!refusal.empty()) {
                    ShowRefusal(refusal);
                    return; // the fluid and the loads kept
                }
                // Both bounds are exclusive: 0.85 passes, 0 and 10 are refused. Written as a
                // negation, the test also refuses a value that is not a number, for which every
                // comparison is false.
                if (!(sg > 0.0 && sg < kMaxGravity)) {
                    ShowRefusal(GetIndString(kFieldNames, kGravityOutside));
                    return;
                }
                // The whole reading replaces whatever ParseSpecificGravity left in the copy, and
                // fluid 0 cuts the tie to a listed fluid, so the gravity stands by itself.
                copy.specificGravity = sg;
                copy.fluid = 0;
            }
            SetTankFluid(i, copy.specificGravity, copy.fluid);
        }
        TBrowserWnd* grid = StabilityGridSlot(stability_window::tankDefinitions);
        // Gravity and fluid name are two views of one stored choice, so an edit in column 5 turns
        // to column 6 and the reverse.
        BrowserSelectColumn(column == 5 ? 6 : 5, grid);
    } else if (column == kBoundaryColumn) {
        // The typed text is not read in this column; the boundaries are chosen in the dialog that
        // CellCommand opens.
        SetTankSpecification(i, copy);
    } else {
        if (!EditBox(copy, column, text)) {
            return;
        }
        SetTankSpecification(i, copy);
    }
    TankModel().saved = 0;
    // The id is looked up from the row, which holds because only a type edit can move the item,
    // and that is column 2. A refused number has already returned, so it does not cost the item
    // its loads.
    if (column >= 3) {
        ClearTankLoadsById(TankId(i));
    }
}

std::int32_t TankTableSource::CellCommand(std::int32_t row, std::int32_t column) {
    if (column == kBoundaryColumn && TankIndexValid(row)) {
        // The dialog's answer is not needed, as the item already has its new boundaries when it
        // was closed with OK.
        RunTankSpecifications(row);
    }
    return 0;
}

std::int32_t TankTableSource::RowCount() {
    return TankCount();
}

// A column outside 1..17 gives an empty title. EditBox also uses the title to name the cell when a
// length cannot be read.
std::string TankColumnTitle(std::int32_t column) {
    return column >= 1 && column <= kTankTableColumns ? GetIndString(kTitles, column)
                                                      : std::string();
}

std::string TankColumnUnits(std::int32_t column) {
    switch (column) {
    case 3:
    case 4:
        return GetIndString(kTitles, kPermWord) + GetIndString(kNoteList, kPercentNote);
    case 5:
        return GetIndString(kNoteList, kGravityNote);
    case kBoundaryColumn:
        return GetIndString(kTitles, kSurfacesWord);
    default:
        return IsBoxColumn(column) ? LengthUnitName(GetLengthUnit()) : std::string();
    }
}

void RetitleTankColumns() {
    // The length unit is part of the heads of columns 8..17 and is written into the grid here, so
    // a change of unit needs this call. Without a grid the titles are skipped and the refresh is
    // still requested.
    if (TBrowserWnd* grid = StabilityGridSlot(stability_window::tankDefinitions)) {
        for (int c = 1; c <= kTankTableColumns; ++c) {
            BrowserSetColumnTitles(TankColumnTitle(c), TankColumnUnits(c), c, grid);
        }
    }
    RefreshStabilityTable(stability_window::tankDefinitions);
}

bool IsDittoText(const std::string& text) {
    std::string upper = text;
    ChangeCase(&upper, true);
    const std::string ditto = GetIndString(kTexts, kDittoText);
    // Since one matching first letter is enough, "d", "Ditto" and "D 5" all repeat the forward
    // limit. Both texts are checked for being empty before their first characters are compared.
    return upper == ditto || (!upper.empty() && !ditto.empty() && upper[0] == ditto[0]);
}

// The kind is not tested here, so AddTankItem is handed whatever item the caller names;
// SyncAllTankLoadItems passes compartments and linked items too.
void SyncTankLoadItems(int i) {
    for (int n = 1; n <= kConditions; ++n) {
        if (LoadConditionAt(n).IsInUse()) {
            LoadConditionAt(n).AddTankItem(i);
        }
    }
}

void SyncAllTankLoadItems() {
    for (int i = 1; i <= TankCount(); ++i) {
        SyncTankLoadItems(i);
    }
}

// Takes the id and not the position, because an id still names the same tank after MoveTank has
// changed the order.
void ClearTankLoadsById(std::int32_t id) {
    for (int n = kConditions; n >= 1; --n) {
        LoadConditionAt(n).ClearTankItemLoad(id);
    }
}
