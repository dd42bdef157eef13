// A loading condition as the row source of its loading grid: the nine logical columns, the
// texts of item, total and summary rows, the parsing of edited cells, the refusal of derived
// cells and the shared column widths.
#include "tanks/load_conditions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "foundation/value_parsing.h"
#include "foundation/value_text.h"
#include "drawing/window_utilities.h"
#include "results/browser_functions.h"
#include "tanks/stability_setup_dialogs.h" // the refusal texts
#include "tanks/tank_list.h"
#include "tanks/tank_services.h"

namespace {

// Turns a loading condition's items into grid text and edited text back into item values. The grid
// counts displayed columns while the code works on nine logical ones, so LogicalColumn translates
// before a cell is read, edited, titled or sized. GetCell builds item, total and summary rows;
// SetCellText passes an edit to the weight or the tank path, which stores the value and marks the
// item and the next total as changed. Column widths sit in one static array shared by the
// conditions. SetColumnOptions sets flags and counts before it adds columns, because LogicalColumn
// and the column loops read them.
constexpr int kTitles = 5906;
constexpr int kLoadingTexts = 5907;  // 1 "%", 3 "?", 4 "Damaged", 5 "0"
constexpr int kSummaryLabels = 5900; // 1 "Disp=" .. 6 "VCG fluid="
constexpr int kLoadingDialogTexts = 5902;
constexpr int kCompartmentDerived = 10;
constexpr int kCalibrationDerived = 11;
constexpr int kSummaryDerived = 12;

const char* const kTitleFallbacks[kLoadingColumns] = {
    "Item Name", "Qty.", "Weight", "Long.Arm", "Fwd. Limit", "Aft. Limit",
    "Vert.Arm", "Trans.Arm", "FS Mom."};
// Justification of each logical column: 0 left, 1 centre, -1 right.
constexpr std::int16_t kJustification[kLoadingColumns] = {0, 1, -1, -1, -1, -1, -1, -1, -1};
// Name, weight and longitudinal arm are measured against the wider sample number in
// DefaultLoadingColumnWidths.
constexpr bool kWide[kLoadingColumns] = {true, false, true, true, false, false, false, false,
                                         false};

// The widths are 0 until SetLoadingColumnWidth stores them; DefaultLoadingColumnWidths only
// returns its values and leaves this array alone.
std::array<std::int16_t, kLoadingColumns>& LoadingColumnWidths() {
    static std::array<std::int16_t, kLoadingColumns> widths{};
    return widths;
}

// c must be 1 to 9: the string list is indexed from 1, the fallback array from 0.
std::string Title(int c) {
    return GetIndStringOr(kTitles, c, kTitleFallbacks[c - 1]).substr(0, kLoadItemNameLength);
}

std::string Units(int c) {
    switch (c) {
    case 1:
    case 2:
        return " ";
    case 3:
        return MassUnitName(GetMassUnit(), false);
    case 9:
        return MomentUnitName(GetLengthUnit(), GetMassUnit());
    default:
        return LengthUnitName(GetLengthUnit());
    }
}

std::string Text(int list, int item, const char* fallback) {
    return GetIndStringOr(list, item, fallback);
}

std::string Length(double v) {
    return LengthToString(v, GetLengthUnit(), DefaultLengthDecimals(), false, false, false);
}

// A total-row length: the unit name appended, trailing zeros kept or stripped.
std::string LengthWithUnit(double v, bool strip) {
    return LengthToString(v, GetLengthUnit(), DefaultLengthDecimals(), strip, true, false);
}

std::string Moment(double v, bool strip) {
    return MomentToString(v, GetLengthUnit(), GetMassUnit(), DefaultLengthDecimals(), strip, false,
                          false);
}

// The text of a percentage without the "%" that may follow its number.
std::string WithoutPercentSign(const std::string& text) {
    std::string plain = text;
    const std::size_t last = plain.find_last_not_of(" \t");
    if (last != std::string::npos && plain[last] == '%') {
        // Erasing from the sign to the end also drops blanks after it, so "45% " becomes "45".
        // Text without a final sign is returned unchanged.
        plain.erase(last);
    }
    return plain;
}

// Why a cell's text did not read, naming its column: what is wrong with a number or length
// typed ("is not a number: '0.2x'.", "'parsecs' is not a unit of length."), else that it is
// no number.
std::string UnreadCellText(int column, const std::string& text, const std::string& name) {
    const bool plain = column == 2;
    const bool length = column >= 4 && column <= 8;
    if (!plain && !length) {
        return NotANumberText(name);
    }
    const TFieldCheck check{0, 0, plain ? TFieldKind::kExpression : TFieldKind::kLength,
                            -kMaxFieldLength, kMaxFieldLength};
    return UnreadFieldText(check, plain ? WithoutPercentSign(text) : text, name);
}

// The width of a text in the current port's font, an offscreen port standing in for none.
std::int32_t PortTextWidth(const std::string& text) {
    TGraphicsPort* port = CurrentPort();
    // Declared outside the branch so that the offscreen port is still alive when StringWidth runs.
    std::unique_ptr<TGraphicsPort> scratch;
    if (port == nullptr) {
        scratch = std::make_unique<TGraphicsPort>();
        port = scratch.get();
    }
    return port->StringWidth(text);
}

} // namespace

std::array<std::int16_t, kLoadingColumns> DefaultLoadingColumnWidths() {
    std::array<std::int16_t, kLoadingColumns> widths{};
    const std::int32_t wide = PortTextWidth("0000000.000");
    const std::int32_t narrow = PortTextWidth("0000.000");
    for (int c = 1; c <= kLoadingColumns; ++c) {
        const std::int32_t title = PortTextWidth(Title(c));
        std::int32_t w = std::max(title, kWide[c - 1] ? wide : narrow);
        // This column also carries the summary labels with their values in a single cell, so a
        // label and number sample replaces the title and number widths.
        if (c == 7) {
            w = PortTextWidth("VCG Fluid = 000.00");
        }
        // Half as much again is added as room around the text and the fraction dropped: a text 61
        // wide gives 91.
        widths[c - 1] = static_cast<std::int16_t>(std::floor(1.5 * w));
    }
    return widths;
}

std::int16_t GetLoadingColumnWidth(int n) {
    return n >= 1 && n <= kLoadingColumns ? LoadingColumnWidths()[n - 1] : 0;
}

void SetLoadingColumnWidth(int n, int w) {
    // A width outside 0 to 999, or an unknown column, is ignored and the earlier width stays.
    if (n >= 1 && n <= kLoadingColumns && w >= 0 && w < 1000) {
        LoadingColumnWidths()[n - 1] = static_cast<std::int16_t>(w);
    }
}

std::string LoadCondition::LoadMassText(double mass) {
    const std::int32_t code = GetMassUnit();
    return MassToString(mass, code, MassDecimals(mass, code), false, false, false);
}

// Skips the hidden columns. With limits and transverse arm both hidden, display column 5 becomes
// 7, while 6 becomes 8 and then 9. The limits step has to come first, because the second test
// compares a number already moved past columns 5 and 6. The free-surface column needs no step: it
// is the last, so hiding it only lowers columnCount.
int LoadCondition::LogicalColumn(int d) const {
    int c = d;
    if (c > 4 && showLimits == 0) {
        c += 2;
    }
    if (c > 7 && showTransverse == 0) {
        c += 1;
    }
    return std::min(c, kLoadingColumns);
}

std::int32_t LoadCondition::RowCount() {
    return inUse != 0 ? itemCount + summaryRows : 0;
}

void LoadCondition::GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                                std::int32_t) {
    BrowserCell cell;
    GetCell(row, column, &cell);
    *text = cell.text;
}

void LoadCondition::GetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) {
    cell->style.bold = 0;
    cell->text.clear();
    // Items are stored from 1, with the summary rows behind the item rows in the same array. A row
    // outside it gives an empty cell that is not bold.
    if (row <= 0 || row > items.Count()) {
        return;
    }
    const int c = LogicalColumn(column);
    const Point3D zero = GetZeroPoint();
    const LoadItem& item = items.At(row);
    const std::string unknown = Text(kLoadingTexts, 3, "?");
    std::string& t = cell->text;
    if (row <= itemCount) {
        if (IsCommentName(item.name)) {
            if (c == 1) {
                // The first character marks the comment and is not shown. The test for an empty
                // name is needed because substr(1) throws on an empty string.
                t = item.name.empty() ? std::string() : item.name.substr(1);
                cell->style.bold = 1;
            }
            return;
        }
        if (IsTotalName(item.name)) {
            cell->style.bold = (c <= 4 || c == 7 || c == 8) ? 1 : 0;
            // A total whose items were edited shows "?" in its figures until it is worked out
            // again, so a stale sum is not taken for a current one.
            const bool changed = item.changed != 0;
            switch (c) {
            case 1: t = item.name; break;
            case 3: t = changed ? unknown : LoadMassText(item.weight); break;
            case 4: t = changed ? unknown : Length(item.lcg - zero.x); break;
            // Heights are shown as zero.z minus the stored value, the opposite sense to the other
            // two axes: with zero.z 5, a stored 2 shows as 3. EditWeightItem applies the same
            // formula to get back.
            case 7: t = changed ? unknown : Length(zero.z - item.vcg); break;
            case 8: t = changed ? unknown : Length(item.tcg - zero.y); break;
            case 9: t = changed ? unknown : Moment(item.fsMoment, false); break;
            default: break;
            }
            return;
        }
        switch (c) {
        case 1: t = item.name; break;
        case 2:
            // A tank's quantity is a filled fraction, so 0.455 is shown as 45.5 with the sign; a
            // weight item's quantity is shown as it is.
            t = item.isTank != 0 ? NumToStr(item.quantity * 100.0, 2, true) +
                                       Text(kLoadingTexts, 1, "%")
                                 : NumToStr(item.quantity, 3, true);
            break;
        case 3: t = LoadMassText(item.weight); break;
        case 4: t = Length(item.lcg - zero.x); break;
        // Limits are stored as distances from the item's own centre, so they move with it. With
        // the zero point at 0, a centre at 10 and extents of 2 forward and 3 aft, the cells show
        // 12 and 7.
        case 5: t = item.isTank != 0 ? "" : Length(item.lcg - zero.x + item.forwardExtent); break;
        case 6: t = item.isTank != 0 ? "" : Length(item.lcg - zero.x - item.aftExtent); break;
        case 7: t = Length(zero.z - item.vcg); break;
        case 8: t = Length(item.tcg - zero.y); break;
        case 9: t = Moment(item.fsMoment, false); break;
        default: break;
        }
        if (item.isTank == 0) {
            return;
        }
        // After an edit, the figure the user typed stays visible and what depends on it turns to
        // "?": the quantity if the weight was given, the weight if the quantity was, and the
        // centre and moment in both cases.
        if (item.changed != 0 &&
            ((c == 2 && item.weightGiven != 0) || (c == 3 && item.weightGiven == 0) || c == 4 ||
             c >= 7)) {
            t = unknown;
        }
        // Tested last so that damage overrides both the computed text and the "?". The name in
        // column 1 stays.
        if (IsTankItemDamaged(row) != 0 && c >= 2) {
            t = c == 2 ? Text(kLoadingTexts, 4, "Damaged")
                       : (c == 5 || c == 6 ? "" : Text(kLoadingTexts, 5, "0"));
        }
        return;
    }
    // Summary figures count only while totalsState is 1; otherwise the labels remain and "?"
    // stands in for the numbers.
    const bool valid = totalsState == 1;
    if (row == itemCount + 1) {
        cell->style.bold = c == 1 ? 0 : 1;
        switch (c) {
        case 2: t = Text(kSummaryLabels, 1, "Disp="); break;
        case 3: t = valid ? LoadMassText(item.weight) : unknown; break;
        case 4:
            t = Text(kSummaryLabels, 2, "LCG=") +
                (valid ? LengthWithUnit(item.lcg - zero.x, false) : unknown);
            break;
        case 7:
            t = Text(kSummaryLabels, 3, "VCG=") +
                (valid ? LengthWithUnit(zero.z - item.vcg, false) : unknown);
            break;
        case 8:
            t = Text(kSummaryLabels, 4, "TCG=") +
                (valid ? LengthWithUnit(item.tcg - zero.y, false) : unknown);
            break;
        case 9: t = valid ? Moment(item.fsMoment, true) : unknown; break;
        // Columns without summary text are set back to plain; column 1 was already plain.
        default: cell->style.bold = c >= 5 && c <= 6 ? 0 : cell->style.bold; break;
        }
        return;
    }
    if (c != 7) {
        return;
    }
    cell->style.bold = 1;
    if (row == itemCount + 2) {
        // The correction is a difference of heights, so it is shown as stored, without the zero
        // point; the fluid height in the row below does need it.
        t = Text(kSummaryLabels, 5, "FS corr.=") +
            (valid ? LengthWithUnit(item.vcg, true) : unknown);
    } else {
        t = Text(kSummaryLabels, 6, "VCG fluid=") +
            (valid ? LengthWithUnit(zero.z - item.vcg, true) : unknown);
    }
}

void LoadCondition::SetCellText(std::int16_t row, std::int16_t column, const std::string& typed,
                                std::int32_t) {
    const int c = LogicalColumn(column);
    // Handled before the confirmation, so typing in a summary row never puts the results at stake.
    if (row > itemCount && row <= itemCount + summaryRows) { // worked out from the items
        RefuseDerivedCell(row, c, typed, kSummaryDerived);
        return;
    }
    if (ConfirmInvalidateResults() == 0 || !IsValidItemRow(row)) {
        return;
    }
    // Clearing a number cell counts as typing zero; an empty name is kept as empty.
    const std::string text = c > 1 && typed.empty() ? std::string("0") : typed;
    // Stays 1 unless the text could not be read. The edit methods also leave it at 1 when they
    // have shown a refusal of their own, so the user does not get a second message.
    int parsed = 1;
    if (items.At(row).isTank != 0) {
        EditTankItem(row, c, text, &parsed);
    } else {
        EditWeightItem(row, c, text, &parsed);
    }
    if (parsed == 0) {
        ShowRefusal(UnreadCellText(c, text, Title(c))); // the item keeps its value
    }
    // The criteria do not depend on an item's name, so column 1 leaves their results alone.
    if (c > 1) {
        TankServices().ResetCriteriaResults();
    }
}

void LoadCondition::EditWeightItem(int r, int c, const std::string& text, int* parsed) {
    const Point3D zero = GetZeroPoint();
    LoadItem& item = items.At(r);
    double v = 0.0;
    switch (c) {
    case 1:
        item.name = text.substr(0, kLoadItemNameLength);
        // A row that becomes blank or a total has no figures of its own, so the old ones are
        // cleared rather than left to be summed.
        if (item.name.empty() || IsTotalName(item.name)) {
            item.quantity = item.weight = item.lcg = item.vcg = item.tcg = 0.0;
            item.longMoment = item.fsMoment = 0.0;
        }
        break;
    case 2:
        if (ReadPlainNumber(text, &v)) {
            item.quantity = v;
        } else {
            *parsed = 0;
        }
        break;
    case 3:
        // Read into a local first, so that unreadable text leaves the stored weight untouched.
        v = MassStr2Num(text, parsed);
        if (*parsed != 0) {
            item.weight = v;
        }
        break;
    case 9:
        v = MomentStr2Num(text, parsed);
        if (*parsed != 0) {
            item.fsMoment = v;
        }
        break;
    default:
        if (!ReadFieldText(TFieldKind::kLength, text, &v)) { // the whole text, m
            *parsed = 0;
            break;
        }
        if (c == 4) {
            item.lcg = v + zero.x;
        } else if (c == 5) {
            // A forward limit typed behind the centre is held at the centre. With the centre at
            // 10, typing 12 stores 2 and typing 8 stores 0; the aft limit mirrors this, 7 storing
            // 3.
            item.forwardExtent = std::fabs(std::max(item.lcg, v + zero.x) - item.lcg);
        } else if (c == 6) {
            item.aftExtent = std::fabs(std::min(item.lcg, v + zero.x) - item.lcg);
        } else if (c == 7) {
            item.vcg = zero.z - v;
        } else if (c == 8) {
            item.tcg = v + zero.y;
        }
        break;
    }
    // Nothing is marked after a failed read, since the item has not changed.
    if (*parsed != 0) {
        MarkItemChanged(r);
        MarkNextTotalChanged(r);
    }
}

void LoadCondition::EditTankItem(int r, int c, const std::string& text, int* parsed) {
    LoadItem& item = items.At(r);
    int tank = 0;
    const bool known = FindTankById(item.tankId, &tank);
    if (c == 1) {
        RefuseDerivedCell(r, c, text, kCompartmentDerived);
        return;
    }
    // A tank's centre and moment follow from its filling, so only quantity and weight can be
    // typed.
    if (c >= 4) {
        RefuseDerivedCell(r, c, text, kCalibrationDerived);
        return;
    }
    double v = 0.0;
    if (c == 2) {
        if (!ReadPlainNumber(WithoutPercentSign(text), &v)) {
            *parsed = 0;
            return;
        }
        if (v < 0.0 || v > 100.0) {
            // Both ends are allowed: 0 and 100 pass, 100.5 is refused and the old filling stays.
            ShowRefusal(RangeText(Title(c), "0", "100", Text(kLoadingTexts, 1, "%")));
            return;
        }
        v /= 100.0;
        // Retyping the present filling returns early and keeps the computed weight and centre.
        if (v == item.quantity) {
            return;
        }
        // Quantity and weight determine each other, so the one not typed is zeroed and weightGiven
        // records which is the input. Typing 50 stores 0.5 with weightGiven 0; a typed mass sets
        // it to 1.
        item.quantity = v;
        item.weight = 0.0;
        item.weightGiven = 0;
    } else {
        v = MassStr2Num(text, parsed);
        if (*parsed == 0 || v == item.weight) {
            return;
        }
        item.weight = v;
        item.quantity = 0.0;
        item.weightGiven = 1;
    }
    // These belonged to the old filling. GetCell shows "?" for them while the item is marked
    // changed.
    item.lcg = item.vcg = item.tcg = item.fsMoment = 0.0;
    if (known) {
        // A level found for the old filling is no longer a fitting start, and the guess is reset
        // only if the tank id was found.
        ResetTankLevelGuess(tank);
    }
    MarkItemChanged(r);
    MarkNextTotalChanged(r);
}

void LoadCondition::RefuseDerivedCell(int row, int column, const std::string& text,
                                      int message) {
    int display = 1; // the grid column showing logical column `column`
    // Searches backwards through LogicalColumn, because GetCell expects a display column; the
    // search stops at the last column at the latest.
    while (display < columnCount && LogicalColumn(display) != column) {
        ++display;
    }
    BrowserCell shown;
    GetCell(static_cast<std::int16_t>(row), static_cast<std::int16_t>(display), &shown);
    if (text != shown.text) { // the cell's own text back is no edit
        ShowRefusal(Text(kLoadingDialogTexts, message, ""));
    }
}

void LoadCondition::SetColumnOptions(bool transverse, bool freeSurface, bool limits) {
    showTransverse = transverse ? 1 : 0;
    showFreeSurface = freeSurface ? 1 : 0;
    showLimits = limits ? 1 : 0;
    // All options on gives 9 columns, all off gives 9 - 2 - 1 - 1 = 5.
    columnCount = static_cast<std::int16_t>(kLoadingColumns - (limits ? 0 : 2) -
                                            (transverse ? 0 : 1) - (freeSurface ? 0 : 1));
    // Without free surface only the displacement row remains; the correction and the fluid height
    // have no meaning then.
    summaryRows = freeSurface ? 3 : 1;
    // The item array must match the new number of summary rows even when there is no grid to
    // rebuild.
    if (grid == nullptr) {
        WarningBeep();
        ResizeItems();
        return;
    }
    // The columns are rebuilt from nothing, since hiding one shifts the logical meaning of those
    // after it.
    BrowserRemoveAllColumns(grid);
    for (int d = 1; d <= columnCount; ++d) {
        const int c = LogicalColumn(d);
        BrowserAddColumn("", "", kJustification[c - 1], GetLoadingColumnWidth(c), 1, grid,
                         kCellEdit);
    }
    ResizeItems();
    SetColumnTitles();
    BrowserInvalidate(grid);
}

void LoadCondition::SetColumnTitles() {
    InvalidateAllWindows();
    for (int d = 1; d <= columnCount; ++d) {
        const int c = LogicalColumn(d);
        BrowserSetColumnTitles(Title(c), Units(c).substr(0, kLoadItemNameLength), d, grid);
    }
}

void LoadCondition::ApplyColumnWidths() {
    // Widths are kept by logical column, so a column has the same width wherever hidden neighbours
    // place it.
    for (int d = 1; d <= columnCount; ++d) {
        BrowserSetColumnWidth(d, GetLoadingColumnWidth(LogicalColumn(d)), grid);
    }
}
