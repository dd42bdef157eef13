// The Import Options dialog (template 3501) and the one import options object ImportOptions():
// the import kind, the current configuration through which every accessor and mapping goes,
// and the dialog in which the user picks, edits, adds and deletes configurations. Every edit
// goes into the configuration list at once, also when the dialog is then cancelled.
//
// While the current configuration number lies outside 1 .. count the getters answer
// configuration 1 (the registry defaults when the list is empty) and the setters do nothing.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/import_axis_controls.h"
#include "exchange/import_configurations.h"
#include "framework/control_item.h"
#include "framework/dialog.h"
#include "framework/list_item.h"

inline constexpr int kImportKindIges = 1;
inline constexpr int kImportKindDxf = 2;

class TImportOptionsDialog : public TDialog {
public:
    TImportOptionsDialog();

    // Stores the kind ("IGES" 1, "DXF" 2); a kind other than the one looked up is looked up
    // afresh at the next access.
    void SetImportKind(const std::string& kindName, std::int32_t kindNumber);
    void EnsureImportKind();
    // The import settings and dialog texts as constructed.
    void ResetSettings();

    double ImportUnitFactor();
    // One design coordinate of a file point; raw gives the point's own coordinate unscaled.
    double MapImportX(double x, double y, double z, bool raw);
    double MapImportY(double x, double y, double z, bool raw);
    double MapImportZ(double x, double y, double z, bool raw);

    std::int32_t GetUnits();
    void SetUnits(std::int32_t units);
    std::int32_t GetXDir();
    std::int32_t GetXPos();
    std::int32_t GetYDir();
    std::int32_t GetYPos();
    std::int32_t GetZDir();
    std::int32_t GetZPos();
    void SetXDir(std::int32_t v);
    void SetXPos(std::int32_t v);
    void SetYDir(std::int32_t v);
    void SetYPos(std::int32_t v);
    void SetZDir(std::int32_t v);
    void SetZPos(std::int32_t v);
    void GetXAxis(std::int32_t* dir, std::int32_t* pos);
    void GetYAxis(std::int32_t* dir, std::int32_t* pos);
    void GetZAxis(std::int32_t* dir, std::int32_t* pos);
    // By the swap rule; the open dialog's axis radios follow.
    void AssignXDir(std::int32_t d);
    void AssignYDir(std::int32_t d);
    void AssignZDir(std::int32_t d);
    std::int32_t GetRevU();
    std::int32_t GetRevW();
    std::int32_t GetSwapUW();
    double GetArcRes(); // m
    void SetArcRes(double metres);

    int GetConfigurationCount() const;
    // A copy of configuration n, or of configuration 1 for n outside 1 .. count.
    ImportConfiguration GetImportConfiguration(int n);
    // The new count; the new configuration has an empty name and every field 0.
    int AppendImportConfiguration();
    // Kinds that chose n fall back to 1; the current number becomes n or the new count.
    void DeleteImportConfiguration(int n);
    void CopyImportSettings(TImportOptionsDialog& other);

    // Runs the dialog: the heading's "^0" is label; labels: the rows read "Right:", "Up:",
    // "Front:"; twoDimensional hides the "Up" row. True after OK.
    bool RunImportOptions(const std::string& label, bool labels, bool twoDimensional);
    void ShowImportConfiguration(int n);
    void FillConfigurationList();
    void SelectConfigurationItem(int n); // its change notice is ours

    std::int32_t CurrentConfigurationNumber() const { return currentConfig; }
    void SetCurrentConfigurationNumber(std::int32_t n) { currentConfig = n; }
    std::int32_t KindNumber() const { return kindNumber; }
    const std::string& KindName() const { return kindName; }
    // Start of a run: no kind looked up, configuration 1 current.
    void ResetImportKind();

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    void OnOK() override;

private:
    ImportConfiguration* Current(); // nullptr outside the list
    const ImportConfiguration& Reading();
    TImportAxes Axes();
    void StoreAxes(const TImportAxes& axes);
    void StoreField(std::int32_t ImportConfiguration::*field, std::int32_t v); // current only
    void AssignDir(int axis, std::int32_t d);
    void RefreshAxisRadios();
    void ShowArcText();
    bool Exchange(bool save);

    // import settings
    std::string kindName;
    std::int32_t kindNumber = 0;
    std::int32_t currentConfig = 1;
    std::int32_t kindEntry = 1;
    std::int32_t lookedUp = 0;

    // dialog
    std::string nameText;
    std::string arcText;
    std::string labelText;
    bool labelsFlag = false;
    bool twoDimensionalFlag = false;
    bool writing = false; // controls being written: their change notices are ours
    TImportAxisControls axisControls;
    TCheckBoxItem flagBoxes[3]; // 3528 .. 3530
    TSelectListBox configList;
};

TImportOptionsDialog& ImportOptions();
// The import settings and dialog texts as constructed: no kind looked up, configuration 1.
void ResetImportOptions();
