/*
 * Shows the column, layout and LCB/LCF reference settings of a result table in check boxes and
 * radios, and stores them when the user confirms. The shared base class maps box k to column 3 +
 * k, and the two dialogs differ in the window kinds whose table they show and store. Settings are
 * read in OnInitDialog and written in OnOK, so Cancel has nothing to undo. The Run functions
 * refresh the grids and result tables after an OK.
 */
#include "stability/column_dialogs.h"

#include "foundation/check.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "stability/analysis_state.h"
#include "tanks/stability_settings.h" // StabilitySettingsRecord: showToAmidships
#include "tanks/stability_tables.h"   // RefreshAllStabilityTables
#include "tanks/stage_tables.h"       // RebuildResultTable

namespace {

// Column Selection: boxes 5111..5135 show columns 3..27.
constexpr int kSelectionTemplate = 5108;
constexpr int kFirstSelectionBox = 5111;
constexpr int kSelectionBoxes = 25;
constexpr int kSelectionHorizontal = 5136; // "Vertical" the next id
constexpr int kMatchBox = 5143;

// Select Stability Columns: boxes 5110..5123 show columns 3..16 of kind 9.
constexpr int kStabilityTemplate = 5107;
constexpr int kFirstStabilityBox = 5110;
constexpr int kStabilityBoxes = 14;
constexpr int kStabilityHorizontal = 5124;

// The reference radios have the same ids in both templates, so the base class exchanges them
// without a constructor argument.
constexpr int kFromAmidships = 5138;
constexpr int kFromZeroPoint = 5139;
// Columns 0 to 2 have no box, so these dialogs leave their flags as they are.
constexpr int kFirstColumn = 3;

std::int32_t& ShowToAmidships() {
    return StabilitySettingsRecord().showToAmidships;
}

// The grids redrawn, then the result tables rebuilt from the settings.
void RefreshResultTables() {
    RefreshAllStabilityTables();
    for (int kind : {result_window::specifiedCondition, result_window::equilibrium,
                     result_window::hydrostatics, result_window::stability}) {
        RebuildResultTable(kind);
    }
}

} // namespace

// Both dialogs ------------------------------------------------------------------------------

TColumnChoiceDialog::TColumnChoiceDialog(int dialogTemplate, int windowKind, int boxTotal,
                                         int firstBoxId, int horizontalId,
                                         platform::Window* parentWindow)
    : TDialog(dialogTemplate, parentWindow), kind(windowKind), boxCount(boxTotal),
      firstBox(firstBoxId), horizontalRadio(horizontalId) {
    // The box count bounds each loop over the fixed array of 25 items, so a larger one would index
    // past its end.
    CORVALIND_CHECK(boxTotal >= 0 && boxTotal <= kMaxBoxes, "a column dialog has 0..25 boxes");
}

void TColumnChoiceDialog::DoDataExchange(TDataExchange* dx) {
    for (int k = 0; k < boxCount; ++k) {
        ExchangeControl(dx, firstBox + k, &boxes[static_cast<std::size_t>(k)]);
    }
    ExchangeControl(dx, horizontalRadio, &horizontal);
    // The vertical radio is found as the id after the horizontal one; a template must keep the two
    // adjacent.
    ExchangeControl(dx, horizontalRadio + 1, &vertical);
    ExchangeControl(dx, kFromAmidships, &fromAmidships);
    ExchangeControl(dx, kFromZeroPoint, &fromZeroPoint);
}

void TColumnChoiceDialog::ShowLayout(bool known, bool down) {
    horizontal.SetValue(known && !down ? 1 : 0);
    vertical.SetValue(known && down ? 1 : 0);
}

void TColumnChoiceDialog::ShowColumns(int tableKind) {
    const bool amidships = ShowToAmidships() != 0;
    fromAmidships.SetValue(amidships ? 1 : 0);
    fromZeroPoint.SetValue(amidships ? 0 : 1);
    for (int k = 0; k < boxCount; ++k) {
        // Kind 0 is tested first because ResultColumnShown accepts only the four result window
        // kinds and fails its check on 0.
        const bool shown = tableKind != 0 && ResultColumnShown(tableKind, kFirstColumn + k) != 0;
        boxes[static_cast<std::size_t>(k)].SetValue(shown ? 1 : 0);
    }
    // Runs the exchange with false, the opposite direction to the true with which OnOK reads the
    // controls.
    UpdateDialogData(Ref(), false);
}

void TColumnChoiceDialog::StoreColumns(int tableKind) {
    VerticalLayout(tableKind) = vertical.GetValue() != 0 ? 1 : 0;
    for (int k = 0; k < boxCount; ++k) {
        // With 14 boxes, box 0 sets column 3 and box 13 column 16; higher columns of that table
        // keep their flags.
        ResultColumnShown(tableKind, kFirstColumn + k) =
            boxes[static_cast<std::size_t>(k)].GetValue() != 0 ? 1 : 0;
    }
}

void TColumnChoiceDialog::StoreReference() {
    ShowToAmidships() = fromAmidships.GetValue() != 0 ? 1 : 0;
}

// Column Selection ---------------------------------------------------------------------------

TColumnSelectionDialog::TColumnSelectionDialog(int windowKind, platform::Window* parentWindow)
    : TColumnChoiceDialog(kSelectionTemplate, windowKind, kSelectionBoxes, kFirstSelectionBox,
                          kSelectionHorizontal, parentWindow) {}

bool TColumnSelectionDialog::OwnsTable() const {
    return kind == result_window::hydrostatics || kind == result_window::equilibrium ||
           kind == result_window::specifiedCondition;
}

void TColumnSelectionDialog::DoDataExchange(TDataExchange* dx) {
    TColumnChoiceDialog::DoDataExchange(dx);
    ExchangeCheck(dx, kMatchBox, &match);
}

bool TColumnSelectionDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // For a window kind without a table here the dialog opens with Horizontal checked and no
    // column ticked. OwnsTable also keeps such a kind, for instance 9, from being shown or stored
    // through this dialog.
    ShowLayout(true, OwnsTable() && VerticalLayout(kind) != 0);
    ShowColumns(OwnsTable() ? kind : 0);
    return true;
}

void TColumnSelectionDialog::OnOK() {
    // When the exchange fails the dialog stays open and no setting has been touched.
    if (!UpdateDialogData(Ref(), true)) {
        return;
    }
    // For a kind without a table here only the LCB/LCF reference is stored, since it is common to
    // the result tables.
    if (OwnsTable()) {
        StoreColumns(kind);
    }
    StoreReference();
    EndDialog(platform::kIdOk);
}

// Select Stability Columns -------------------------------------------------------------------

TStabilityColumnsDialog::TStabilityColumnsDialog(int windowKind, platform::Window* parentWindow)
    : TColumnChoiceDialog(kStabilityTemplate, windowKind, kStabilityBoxes, kFirstStabilityBox,
                          kStabilityHorizontal, parentWindow) {}

bool TStabilityColumnsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // Opened for another window kind, the dialog still shows the columns of kind 9 but checks
    // neither layout radio.
    const bool own = kind == result_window::stability;
    ShowLayout(own, own && VerticalLayout(result_window::stability) != 0);
    ShowColumns(result_window::stability); // whatever the kind
    return true;
}

void TStabilityColumnsDialog::OnOK() {
    if (!UpdateDialogData(Ref(), true)) {
        return;
    }
    // Stored under kind 9 rather than the dialog's own kind, to match what OnInitDialog showed.
    StoreColumns(result_window::stability);
    StoreReference();
    EndDialog(platform::kIdOk);
}

void RunColumnSelectionDialog() {
    TColumnSelectionDialog dialog(CurrentResultWindowKind());
    // Set before DoModal so that the first exchange finds it. Only an OK copies it back, so Cancel
    // leaves the graph setting alone.
    dialog.match = MatchGraphGridlines();
    if (dialog.DoModal() == platform::kIdOk) {
        MatchGraphGridlines() = dialog.match;
        RefreshResultTables();
    }
}

void RunStabilityColumnsDialog() {
    TStabilityColumnsDialog dialog(CurrentResultWindowKind());
    if (dialog.DoModal() == platform::kIdOk) {
        RefreshResultTables();
    }
}
