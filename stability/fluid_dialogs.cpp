/*
 * Lets the user edit the shared fluid table in a grid and choose how tank fluids enter the
 * stability analyses. The grid asks its data source for cell texts and hands typed texts back;
 * both sides find the fluid by row number through FluidRowSlot. Density is stored once per fluid
 * in kg/m^3, and the four value columns are views of it, converted on reading and back on writing.
 * Because edits act on the live table, the Density dialog depends on the copy it takes while
 * opening. The two Run functions clear tank loads only after their dialog closed with OK.
 */
#include "stability/fluid_dialogs.h"

#include <cctype>
#include <cmath>

#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/string_utils.h" // ChangeCase
#include "foundation/value_text.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "results/browser_functions.h"
#include "results/dialog_browser_wnd.h"
#include "sections/stage_records.h" // SimulateFluids
#include "tanks/fluid_lookup.h"
#include "tanks/load_conditions.h"
#include "tanks/stability_setup_dialogs.h" // TypedNumberRefusal
#include "tanks/stability_tables.h" // StabilityGridSlot
#include "tanks/tank_list.h"
#include "tanks/tank_table.h" // ClearTankLoadsById

namespace {

constexpr int kTemplate = 5109;
constexpr int kGrid = 5112;
constexpr int kDefaultDensities = 5113;
constexpr int kTitles = 148;     // 5 "Fluid" .. 11 "API Gravity"
constexpr int kCubicPrefix = 10; // "cu."
constexpr int kStabilityTexts = 5167;
constexpr int kInvalidDensity = 44;
// String list 1794: the value columns' names (specific gravity, density, barrels, API gravity),
// the refusals of a code another fluid has and of a water's API gravity.
constexpr int kFieldNames = 1794;
// Base item for the value columns: column 3 takes item 40 and column 6 item 43, so the four names
// must stay consecutive.
constexpr int kNameGravity = 40;
constexpr int kCodeTaken = 44;
constexpr int kNoApiGravity = 51;
constexpr int kSeaWaterSlot = 2;
constexpr std::size_t kCodeLength = 2;
// One character longer than a typed code can be, so no entered code equals it.
constexpr const char* kUnusedCode = "***";

// Slot shown by each grid row, in display order: row 1 shows slot 2, row 2 slot 18, row 18 slot
// 20. Slots 17 and 19 have no row. The entry count must match kDensityRows.
constexpr int kRowSlots[kDensityRows] = {2, 18, 1,  4,  3,  5,  7,  6,  9,
                                         8, 10, 11, 12, 13, 14, 15, 16, 20};

struct TDensityColumn {
    int titleItem;
    int unitsItem; // list item; 0 made from the current units, -1 none
    std::int16_t width;
};
// Columns 4 and 5 share title item 9, so only their units line tells them apart.
constexpr TDensityColumn kColumns[kDensityColumns] = {{5, -1, 88}, {6, -1, 40}, {7, 8, 75},
                                                      {9, 0, 75},  {9, 0, 75},  {11, -1, 73}};

bool IsWaterSlot(int slot) {
    return slot == 1 || slot == 2 || slot == 18;
}

bool IsFeetUnit(std::int32_t length) {
    return length == kLengthFeet || length == kLengthFeetInches;
}

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are taken along with its
    // first byte and never split from it. "é" (C3 A9) counts as one character but moves end by
    // two.
    std::size_t end = 0;
    for (std::size_t n = 0; n < count && end < text.size(); ++n) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return text.substr(0, end);
}

// Called for the columns whose unitsItem is 0, which are 4 and 5. Feet units give volume per mass,
// the reverse of the usual density unit.
std::string DensityUnitsLine(int column) {
    const std::int32_t length = GetLengthUnit();
    const std::string mass = MassUnitName(GetMassUnit(), true);
    if (column == 5) {
        return "bbls/" + mass;
    }
    if (IsFeetUnit(length)) {
        return GetIndString(kTitles, kCubicPrefix) + LengthUnitName(length) + "/" + mass;
    }
    return DensityUnitName(length, GetMassUnit());
}

} // namespace

int FluidRowSlot(int row) {
    // The range test comes before the lookup because rows count from 1 and the array from 0.
    return row >= 1 && row <= kDensityRows ? kRowSlots[row - 1] : 19;
}

// The density table ---------------------------------------------------------------------------

void TDensityTableSource::GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                                      std::int32_t /*reserved*/) {
    const int slot = FluidRowSlot(row);
    const FluidEntry& fluid = Fluid(slot);
    const double d = fluid.density;
    switch (column) {
    case 1:
        *text = fluid.name;
        break;
    case 2:
        *text = fluid.code;
        break;
    case 3:
        *text = NumToStr(d / 1000.0, 4, false);
        break;
    case 4:
        *text = DensityToString(d, GetLengthUnit(), GetMassUnit(), 4, false, false, false);
        break;
    // The conversion yields mass per barrel; its reciprocal is the barrels per mass unit that the
    // column shows.
    case 5:
        *text = NumToStr(1.0 / DensityToUnit(d, kVolumeBarrels, GetMassUnit()), 4, false);
        break;
    // API gravity from specific gravity: 1000 kg/m^3 gives 141.5 / 1.0 - 131.5 = 10.00. SetDensity
    // holds the inverse, so the two formulas must change together.
    case 6:
        *text =
            IsWaterSlot(slot) ? std::string() : NumToStr(141.5 / (d / 1000.0) - 131.5, 2, false);
        break;
    default:
        text->clear();
    }
}

void TDensityTableSource::SetCellText(std::int16_t row, std::int16_t column,
                                      const std::string& text, std::int32_t /*reserved*/) {
    const int slot = FluidRowSlot(row);
    FluidEntry& fluid = Fluid(slot);
    switch (column) {
    case 1:
        // A name typed for sea water is dropped without a message; its code and density can still
        // be edited.
        if (slot != kSeaWaterSlot) {
            fluid.name = FirstCharacters(text, kFluidNameLength);
        }
        break;
    case 2: {
        std::string code = FirstCharacters(text, kCodeLength);
        ChangeCase(&code, true);
        const std::string old = fluid.code;
        // The search covers this slot too, so retyping its present code would otherwise be
        // refused. Both branches below write a real code again, so the placeholder does not
        // outlive this case.
        fluid.code = kUnusedCode; // the slot's own code is no clash
        double gravity = 0.0;
        std::int32_t holder = 0;
        FindFluidByCode(code, &gravity, &holder);
        if (holder != 0) {
            fluid.code = old;
            std::string message = GetIndString(kFieldNames, kCodeTaken);
            ParamSubstitute(&message, code, Fluid(holder).name, "", "");
            ShowRefusal(message);
        } else {
            fluid.code = code;
        }
        break;
    }
    case 3:
    case 4:
    case 5:
    case 6:
        SetDensity(row, column, slot, text);
        break;
    default:
        break;
    }
}

// Turns the typed value of any of the four columns into kg/m^3 and stores it only if it is in
// range; a refusal leaves the old density in place.
void TDensityTableSource::SetDensity(int row, int column, int slot, const std::string& text) {
    if (column == 6 && IsWaterSlot(slot)) {
        if (!text.empty()) { // its empty cell back is no edit
            std::string message = GetIndString(kFieldNames, kNoApiGravity);
            ParamSubstitute(&message, Fluid(slot).name, "", "", "");
            ShowRefusal(message);
        }
        return;
    }
    // the whole text: a number or expression, the density also with a density unit word
    double n = 0.0;
    const std::string refusal =
        TypedNumberRefusal(column == 4 ? TFieldKind::kDensity : TFieldKind::kExpression, text,
                           GetIndString(kFieldNames, kNameGravity + column - 3), &n);
    if (!refusal.empty()) {
        ShowRefusal(refusal);
    } else {
        const std::int32_t mass = GetMassUnit();
        double d = 0.0;
        switch (column) {
        case 3:
            d = n * 1000.0;
            break;
        case 4:
            d = n; // read in SI
            break;
        case 5:
            // Barrels per mass unit are inverted to mass per barrel before the conversion to
            // kg/m^3.
            d = DensityFromUnit(1.0 / n, kVolumeBarrels, mass);
            break;
        default:
            // Inverse of the API formula: n = 10 gives 141.5 / 141.5 * 1000 = 1000 kg/m^3. An n
            // below -131.5 gives a negative density, which the range test refuses.
            d = 141.5 / (n + 131.5) * 1000.0;
        }
        // Both bounds are exclusive. Infinity and NaN fail the test as well, so a division by zero
        // above, as with n = -131.5, is not stored.
        if (d > 0.0 && d < kMaxFluidDensity) {
            Fluid(slot).density = d;
        } else {
            ShowRefusal(GetIndString(kStabilityTexts, kInvalidDensity));
        }
    }
    // The other value cells derive from the same density and would go on showing the old one. This
    // also runs after a refusal, when they redraw unchanged.
    for (int c = 3; c <= kDensityColumns; ++c) {
        if (c != column) {
            BrowserRedrawCell(row, c, grid);
        }
    }
}

// The Density dialog ---------------------------------------------------------------------------

TDensityDialog::TDensityDialog(platform::Window* parentWindow)
    : TGridDialog(kTemplate, parentWindow) {}

bool TDensityDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    MakeGrid(kGrid, &source);
    source.SetGrid(Grid());
    if (Grid() != nullptr) {
        Grid()->SetBrowserRowSorting(false, false);
        AddColumns();
        BrowserUpdateRows(0, Grid());
    }
    // Whole entries are copied, name and code included, before the user can edit anything;
    // OnCancel writes them back.
    for (int slot = 0; slot < kFluidSlots; ++slot) {
        saved[static_cast<std::size_t>(slot)] = Fluid(slot);
    }
    UpdateDialogData(Ref(), false);
    return true;
}

void TDensityDialog::AddColumns() {
    for (int c = 1; c <= kDensityColumns; ++c) {
        const TDensityColumn& column = kColumns[c - 1];
        std::string units;
        if (column.unitsItem > 0) {
            units = GetIndString(kTitles, column.unitsItem);
        } else if (column.unitsItem == 0) {
            units = DensityUnitsLine(c);
        }
        BrowserAddColumn(GetIndString(kTitles, column.titleItem), units, 1, column.width, 1, Grid(),
                         0);
    }
}

bool TDensityDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    // The high word of wParam is the notification code and the low word the control's id.
    if ((wParam >> 16) == platform::kBnClicked && (wParam & 0xFFFF) == kDefaultDensities) {
        // The saved copy is left alone, so Cancel also undoes this button.
        RestoreStandardFluids();
        BrowserInvalidate(Grid());
        return true;
    }
    return TGridDialog::OnCommand(wParam, lParam);
}

void TDensityDialog::OnOK() {
    if (Grid() != nullptr) {
        // Must precede the results question: the transfer writes the cell into the table, so
        // declining afterwards rolls that edit back with the others.
        Grid()->TransferPendingEdit(); // a cell still being typed into counts
    }
    if (ConfirmInvalidateResults() == 0) {
        OnCancel();
        return;
    }
    if (UpdateDialogData(Ref(), true)) {
        EndDialog(platform::kIdOk);
    }
}

void TDensityDialog::OnCancel() {
    // Restores the table before the base class handles the cancel. OnOK also comes here when the
    // results question is declined.
    for (int slot = 0; slot < kFluidSlots; ++slot) {
        Fluid(slot) = saved[static_cast<std::size_t>(slot)];
    }
    TGridDialog::OnCancel();
}

void TDensityDialog::OnDestroy() {
    // The source keeps a plain pointer to the grid for its redraws, so it is detached before the
    // base class handles the destruction.
    source.SetGrid(nullptr);
    TGridDialog::OnDestroy();
}

int RunDensityDialog() {
    TDensityDialog dialog;
    if (RunGridDialog(dialog) != platform::kIdOk) {
        return 0;
    }
    // Runs after every OK, even if no density was changed.
    for (int i = 1; i <= TankCount(); ++i) {
        ClearTankLoadsById(TankId(i));
    }
    BrowserInvalidate(StabilityGridSlot(stability_window::tankDefinitions));
    return 1;
}

// The Fluid Analysis dialog --------------------------------------------------------------------

TFluidAnalysisDialog::TFluidAnalysisDialog(std::int32_t initialSimulate,
                                           platform::Window* parentWindow)
    : TStabilityDialog(5120, parentWindow), simulate(initialSimulate) {}

bool TFluidAnalysisDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // The two buttons show one choice; any value other than 1 appears as corrected.
    simulateButton.SetValue(simulate == 1);
    correctedButton.SetValue(simulate != 1);
    return true;
}

void TFluidAnalysisDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, 5123, &correctedButton);
    ExchangeControl(dx, 5124, &simulateButton);
}

bool TFluidAnalysisDialog::CheckFields() {
    // If either step fails, simulate keeps its earlier value and the check reports failure.
    if (!CheckFieldsAndGate() || !ReadFields()) {
        return false;
    }
    // Only this button decides the result, which is therefore exactly 0 or 1.
    simulate = simulateButton.GetValue() != 0 ? 1 : 0;
    return true;
}

int RunFluidAnalysisDialog() {
    TFluidAnalysisDialog dialog(SimulateFluids());
    if (dialog.DoModal() != platform::kIdOk) {
        return 0;
    }
    // SimulateFluids() still returns the old setting here, so this test must come before
    // SetSimulateFluids. Only a change from 1 to 0 clears the items; 0 to 0 and 0 to 1 leave them.
    if (dialog.simulate == 0 && SimulateFluids() == 1) {
        LoadCondition& condition = CurrentLoadCondition();
        for (int i = 1; i <= TankCount(); ++i) {
            condition.ClearTankItemLoad(TankId(i));
        }
    }
    SetSimulateFluids(dialog.simulate);
    return 1;
}
