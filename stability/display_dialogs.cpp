/*
 * Runs two modal dialogs that load program-wide settings into check boxes when they open and store
 * them only after OK. The section options pass through public fields: CheckFields fills them and
 * RunSectionCalcOptionsDialog decides which ones to store. The contours dialog writes its switches
 * straight from CheckFields, through a table that pairs each control id with a setting. In both,
 * the position in an id array or table has to match the position in the array of box items.
 */
#include "stability/display_dialogs.h"

#include "design/design_file.h"  // DesignTrimmingInUse
#include "design/design_state.h" // DisplaySwitches
#include "foundation/display_units.h"
#include "framework/data_exchange.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"
#include "sections/hull_section_cut.h"  // DeleteRedundantSections
#include "sections/hull_section_set.h"  // HullSectionCapacity
#include "sections/stage_records.h"     // SetHullSectionCount
#include "stability/hull_view_curves.h" // InternalEdges
#include "tanks/stability_tables.h"     // StabilityDrawing
#include "tanks/tank_model.h"

// Section Calculation Options ------------------------------------------------------------------

namespace {

constexpr int kReadFromFile = 5063;
constexpr int kCalculate = 5064;
// The order is fixed by the indices 0, 1 and 2 used for plating, redundant and trimmed in
// OnInitDialog and CheckFields.
constexpr int kSwitchBoxes[3] = {5070, 5071, 5072};
constexpr int kStationButtons[4] = {5065, 5066, 5067, 5068};
// Runs parallel to kStationButtons: the button at index k stands for the count at index k, so 5067
// means 100.
constexpr std::int16_t kStationCounts[4] = {25, 50, 100, 200};
constexpr int kStationsLabel = 5069;

} // namespace

// The redundant switch comes before the plating switch here, unlike in the box order. All four
// switches have the same type, so swapped arguments would compile unnoticed.
TSectionCalcOptionsDialog::TSectionCalcOptionsDialog(std::int32_t initialSectionsInFile,
                                                     std::int32_t initialDeleteRedundant,
                                                     std::int32_t initialIncludePlating,
                                                     std::int32_t initialUseTrimmed,
                                                     platform::Window* parentWindow)
    : TSetupDialog(5061, parentWindow), includePlating(initialIncludePlating),
      deleteRedundant(initialDeleteRedundant), useTrimmed(initialUseTrimmed),
      sectionsInFile(initialSectionsInFile) {}

bool TSectionCalcOptionsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const int capacity = HullSectionCapacity();
    int shown = 1; // "50" for any other capacity
    for (int k = 0; k < 4; ++k) {
        if (capacity == kStationCounts[k]) {
            shown = k;
        }
    }
    stationButtons[static_cast<std::size_t>(shown)].SetValue(true);
    const bool fromFile = sectionsInFile != 0;
    readButton.SetValue(fromFile);
    calculateButton.SetValue(!fromFile);
    // Without sections in the file the read button is disabled, so calculation is the only choice
    // left. With them, reading is preselected and the calculation controls wait until Calculate is
    // clicked.
    EnableItem(kReadFromFile, fromFile);
    EnableCalculation(!fromFile);
    switchBoxes[0].SetValue(includePlating != 0);
    switchBoxes[1].SetValue(deleteRedundant != 0);
    switchBoxes[2].SetValue(useTrimmed != 0);
    return true;
}

void TSectionCalcOptionsDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, kReadFromFile, &readButton);
    ExchangeControl(dx, kCalculate, &calculateButton);
    for (std::size_t k = 0; k < stationButtons.size(); ++k) {
        ExchangeControl(dx, kStationButtons[k], &stationButtons[k]);
    }
    for (std::size_t k = 0; k < switchBoxes.size(); ++k) {
        ExchangeControl(dx, kSwitchBoxes[k], &switchBoxes[k]);
    }
}

// Only enables or disables the controls; their values stay. CheckFields therefore still reads them
// when the sections come from the file, and the caller ignores them.
void TSectionCalcOptionsDialog::EnableCalculation(bool enable) {
    for (const int id : kSwitchBoxes) {
        EnableItem(id, enable);
    }
    EnableItem(kStationsLabel, enable);
    for (const int id : kStationButtons) {
        EnableItem(id, enable);
    }
}

void TSectionCalcOptionsDialog::ButtonClicked(int id) {
    if (id == kReadFromFile || id == kCalculate) {
        EnableCalculation(id == kCalculate);
    }
}

bool TSectionCalcOptionsDialog::CheckFields() {
    // Both checks come before any assignment, so a refused OK leaves the public fields as they
    // were.
    if (!TSetupDialog::CheckFields() || !ReadFields()) {
        return false;
    }
    readFromFile = readButton.GetValue() != 0 ? 1 : 0;
    includePlating = switchBoxes[0].GetValue() != 0 ? 1 : 0;
    deleteRedundant = switchBoxes[1].GetValue() != 0 ? 1 : 0;
    useTrimmed = switchBoxes[2].GetValue() != 0 ? 1 : 0;
    // Stands if no station button is set; otherwise the first one set wins.
    stations = 50;
    for (std::size_t k = 0; k < stationButtons.size(); ++k) {
        if (stationButtons[k].GetValue() != 0) {
            stations = kStationCounts[k];
            break;
        }
    }
    return true;
}

int RunSectionCalcOptionsDialog(std::int32_t* includePlating, std::int32_t sectionsInFile,
                                std::int32_t* readSections) {
    TSectionCalcOptionsDialog dialog(sectionsInFile, DeleteRedundantSections(), *includePlating,
                                     DesignTrimmingInUse());
    const bool confirmed = dialog.DoModal() == platform::kIdOk;
    if (confirmed) {
        *readSections = dialog.readFromFile;
        // When the sections are read from the file, the count and switches in the dialog are
        // dropped and the stored settings keep their values.
        if (dialog.readFromFile == 0) {
            SetHullSectionCount(dialog.stations);
            *includePlating = dialog.includePlating;
            DeleteRedundantSections() = dialog.deleteRedundant;
            SetDesignTrimmingInUse(dialog.useTrimmed);
        }
    }
    UpdateDefaultDecimals();
    return confirmed ? 1 : 0;
}

// Hydrostatic Contours -------------------------------------------------------------------------

namespace {

struct TContourSwitch {
    int id;
    // A function instead of a pointer, so the setting is looked up at each use and not while the
    // static table is being built.
    std::int32_t& (*value)();
};

// Entry k belongs to boxes[k]. The ids are not in numeric order, so a box must be found through
// its entry and not by counting up from 5132. An entry missing from the list would leave a null
// function that the loops still call.
const TContourSwitch kContourSwitches[THydroContoursDialog::kBoxes] = {
    {5132, []() -> std::int32_t& { return TankModel().showIntactTanks; }},
    {5133, []() -> std::int32_t& { return TankModel().showDamagedTanks; }},
    {5134, []() -> std::int32_t& { return TankModel().showIntactCompartments; }},
    {5135, []() -> std::int32_t& { return TankModel().showDamagedCompartments; }},
    {5136, []() -> std::int32_t& { return TankModel().showTankNames; }},
    {5137, []() -> std::int32_t& { return TankModel().showTankSections; }},
    {5144, []() -> std::int32_t& { return StabilityDrawing().designEdges; }},
    {5145, []() -> std::int32_t& { return InternalEdges(); }},
    {5138, []() -> std::int32_t& { return StabilityDrawing().hydroSections; }},
    {5139, []() -> std::int32_t& { return DisplaySwitches().ShowDatumWaterline; }},
    {5140, []() -> std::int32_t& { return DisplaySwitches().ShowWaterlines; }},
    {5141, []() -> std::int32_t& { return StabilityDrawing().marginLine; }},
    {5142, []() -> std::int32_t& { return StabilityDrawing().dfPoints; }},
};

} // namespace

bool THydroContoursDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        // Any non-zero value shows as checked, but OK writes back 1, so a stored 2 becomes 1 even
        // if the box was not touched.
        boxes[k].SetValue(kContourSwitches[k].value() != 0);
    }
    return true;
}

void THydroContoursDialog::DoDataExchange(TDataExchange* dx) {
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        ExchangeControl(dx, kContourSwitches[k].id, &boxes[k]);
    }
}

bool THydroContoursDialog::CheckFields() {
    if (!TSetupDialog::CheckFields() || !ReadFields()) {
        return false;
    }
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        kContourSwitches[k].value() = boxes[k].GetValue() != 0 ? 1 : 0;
    }
    // Read after the loop, which has just stored the new switch. Surfaces are numbered from 1.
    const std::int32_t waterLines = DisplaySwitches().ShowWaterlines;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        GetSurface(s)->waterlinesDirty = waterLines;
    }
    return true;
}

int RunHydroContoursDialog() {
    THydroContoursDialog dialog;
    // The switches were already stored in CheckFields during DoModal, so only the answer is passed
    // on.
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
