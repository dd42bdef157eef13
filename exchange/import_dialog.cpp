// The Import dialog.
#include "exchange/import_dialog.h"

#include "platform/dialog.h"

namespace {

// Runs a modal dialog that edits one set of import settings and later maps file points with it.
// Run keeps the heading options for OnInitDialog, which fills the controls from settings. Axis and
// sign clicks go into settings as they happen, while the units wait for OnOK. UnitFactor and the
// three Map methods then read whatever settings hold.
constexpr int kTemplate = 3500;

} // namespace

TImportDialog::TImportDialog(platform::Window* parentWindow) : TDialog(kTemplate, parentWindow) {}

bool TImportDialog::Run(const std::string& label, bool labels, bool twoDimensional) {
    labelText = label;
    labelsFlag = labels;
    twoDimensionalFlag = twoDimensional;
    return DoModal() == platform::kIdOk;
}

double TImportDialog::UnitFactor() const {
    return ImportUnitFactorOf(settings.Units);
}

// All three file coordinates are passed because the chosen axis may take its value from any of
// them; the index 0, 1 or 2 names the design axis.
double TImportDialog::MapX(double x, double y, double z) const {
    return MapImportAxis(settings.axes, 0, UnitFactor(), x, y, z);
}

double TImportDialog::MapY(double x, double y, double z) const {
    return MapImportAxis(settings.axes, 1, UnitFactor(), x, y, z);
}

double TImportDialog::MapZ(double x, double y, double z) const {
    return MapImportAxis(settings.axes, 2, UnitFactor(), x, y, z);
}

void TImportDialog::CopySettings(const TImportDialog& other) {
    settings = other.settings;
}

void TImportDialog::DoDataExchange(TDataExchange* dx) {
    axisControls.Exchange(dx);
}

bool TImportDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    TImportAxisControls::Arrange(Ref(), labelText, labelsFlag, twoDimensionalFlag);
    axisControls.ShowUnits(settings.Units);
    axisControls.ShowAxes(settings.axes);
    // Comes last, so that DoDataExchange writes out the values that the two Show calls have just
    // set.
    UpdateData(false);
    return true;
}

bool TImportDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    const TImportAxisCommand command = DecodeImportAxisCommand(id);
    if (platform::HighWord(wParam) != platform::kBnClicked ||
        command.kind == TImportAxisCommand::kNone) {
        return TDialog::OnCommand(wParam, lParam);
    }
    // A units click matches neither branch and is simply consumed; OnOK reads that choice.
    if (command.kind == TImportAxisCommand::kDirection) {
        AssignImportAxis(&settings.axes, command.axis, command.value);
        axisControls.ShowAxes(settings.axes);
    } else if (command.kind == TImportAxisCommand::kSign) {
        settings.axes.pos[command.axis] = command.value;
    }
    return true;
}

void TImportDialog::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    settings.Units = axisControls.CheckedUnits(settings.Units);
    TDialog::OnOK();
}
