// TEnvironmentDialog (template 188): the wave spectrum (type, wave height, modal, average and
// zero-crossing periods, peak enhancement factor, wind speed) and the operating condition
// (vessel speed, wave heading, water density; the depth held but not shown), on a working
// copy. The three periods are views of the one modal period. A field is read back when it
// loses the focus after its text changed (typed, or rewritten by the dialog); a text outside
// its range, or that does not read, is refused with a message naming the field and its range.
// A text typed and not yet read (the field clicked away from onto OK or Cancel) stays as typed
// while the dialog rewrites the other fields, and is read at OK.
#pragma once

#include <string>
#include <vector>

#include "document/setup_dialog.h"
#include "engine/wave_spectrum.h"

class TEnvironmentData;

class TEnvironmentDialog : public TSetupDialog {
public:
    explicit TEnvironmentDialog(platform::Window* parentWindow = nullptr)
        : TSetupDialog(188, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    // Texts exchanged with the controls.
    std::string heightText;  // 1025
    std::string modalText;   // 1028
    std::string averageText; // 1033
    std::string zeroText;    // 1036
    std::string gammaText;   // 1048
    std::string windText;    // 1052
    std::string typeName;    // 1075
    std::string headingText; // 1044
    std::string speedText;   // 1040
    std::string depthText;   // 1009
    std::string densityText; // 1006

    TWaveSpectrum spectrum;
    double depth = 100000.0;    // m
    double density = 1025.0;    // kg/m^3
    double heading = kEnginePi; // rad
    double speed = 7.7166;      // m/s

protected:
    void FieldChanged(int id) override;
    void FieldLeft(int id) override; // reads the field when its edited flag is set
    std::vector<int> CheckedFields() const override;
    bool ReadField(int id) override;
    // At OK: a field whose text is not the one the dialog wrote is read; an untouched one has
    // its held value checked against the field's range.
    bool CheckFields() override;
    void SelectionChanged(int id) override;

private:
    // For the one-parameter Bretschneider and the Pierson-Moskowitz spectra, T0 (and for the
    // latter H) from the spectrum's moments; then the texts of H, the periods and gamma.
    void RefreshSpectrumTexts();
    void UpdateSpectrumFields(); // enabled and read-only states by spectrum type
    // The wind spectrum takes at least 1 m/s: a calm gives no modal period to divide by.
    void RaiseCalmWind();
    TFieldCheck FieldCheckOf(int id); // the range of a field in the current sea
    const std::string* ShownText(int id) const;
    bool HeldValue(int id, double* value) const; // false for a field that is a view
    int EditedIndex(int id) const;               // 0..9, -1 for no edit field
    // The members into the controls, but for the texts typed and not yet read (other than
    // the field read, and than the other views of a period read).
    void WriteShownTexts(int readId);
    int edited[10] = {}; // per edit field: its text changed since it was read
    int typed[10] = {};  // per edit field: typed (not the dialog's rewrite) and not yet read
    bool writing = false; // the dialog is writing its texts into the controls
};

// The dialog's working values from the environment record, and back.
void FillEnvironmentDialog(const TEnvironmentData& environment, TEnvironmentDialog* dialog);
void StoreEnvironment(const TEnvironmentDialog& dialog, TEnvironmentData* environment);
