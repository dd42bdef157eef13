// The Import dialog (template 3500): the unit, axis and sign radio buttons of one unnamed set
// of import settings that the dialog keeps itself, and the mapping of file points with them.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/import_axis_controls.h"
#include "framework/dialog.h"

// Defaults: metres, Forward +X, Starboard +Y, Up +Z.
struct TImportDialogSettings {
    std::int32_t Units = 2;
    TImportAxes axes;
};

class TImportDialog : public TDialog {
public:
    explicit TImportDialog(platform::Window* parent = nullptr);

    // The heading's "^0" made label; labels: the rows read "Right:", "Up:", "Front:";
    // twoDimensional hides the "Up" row. True after OK.
    bool Run(const std::string& label, bool labels, bool twoDimensional);
    double UnitFactor() const;
    double MapX(double x, double y, double z) const;
    double MapY(double x, double y, double z) const;
    double MapZ(double x, double y, double z) const;
    void CopySettings(const TImportDialog& other); // Units and the six axis fields
    const TImportDialogSettings& Settings() const { return settings; }

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    void OnOK() override;

private:
    TImportDialogSettings settings;
    std::string labelText;
    bool labelsFlag = false;
    bool twoDimensionalFlag = false;
    TImportAxisControls axisControls;
};
