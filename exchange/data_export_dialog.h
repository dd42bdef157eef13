// The Data Export dialog (template 3900): the format, the geometry type, the drawing scale as
// 1:n and the line ends of an export to a file; OK writes them into the export state and names
// the output file through the save-file dialog.
#pragma once

#include <cstdint>
#include <string>

#include "framework/control_item.h"
#include "framework/dialog.h"
#include "framework/list_item.h"

inline constexpr int kExportChoiceCount = 10; // the format choices 5..14
inline constexpr int kExportGeometryTypeCount = 5;

// Which geometry types (Polylines, NURBS curves, 3D Faces, 3D Meshes, NURBS surfaces) each
// format choice 5..14 allows; 1 = allowed.
struct TExportGeometryTable {
    std::int32_t allowed[kExportChoiceCount][kExportGeometryTypeCount] = {};
};
// The fixed table of the dialog's formats.
void BuildExportGeometryTable(TExportGeometryTable* table);

class TDataExportDialog : public TDialog {
public:
    TDataExportDialog(const std::string& message, double* scale, std::int32_t* lengthUnit,
                      std::int32_t* viewExport3D, const TExportGeometryTable* table,
                      platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void UpdateEnabling();
    void OnScaleSelChange();
    void OnScaleKillFocus();
    void OnScales();
    void SelectCurrentScale();

    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    TCheckBoxItem formatRadios[kExportChoiceCount]; // 3905..3914
    TSelectListBox scaleList;
    std::string scaleText;
    TCheckBoxItem scalesButton;
    TCheckBoxItem lineEndRadios[3];                        // 3921..3923
    TCheckBoxItem geometryRadios[kExportGeometryTypeCount]; // 3925..3929
    std::string messageText;
    double* scale;
    std::int32_t* lengthUnit;
    std::int32_t* viewExport3D;
    const TExportGeometryTable* table;
    std::int32_t geometryType = 1;
    std::int16_t formatChoice = 0;   // 5..14, 0 before a format is known
    std::int16_t geometryChoice = 0; // 25..29
    bool ending = false;
};

// Runs the dialog modally: true after OK, with the export state and the caller's scale and
// 3-D flag written.
bool RunDataExportDialog(const std::string& message, double* scale, std::int32_t* lengthUnit,
                         std::int32_t* viewExport3D, const TExportGeometryTable* table);
