// The Preferences dialog (template 5060): the design-view preferences in one place. The
// control-point size, the sectional-area curve's quantity, stations and curve type, the
// control-point window's order, the refresh rule, surface colour for parametric lines, the
// surface tolerance (metres), the curvature scaling factor (shown x 1000 as a percentage) and
// the undo levels. OK checks every field before it stores anything.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/setup_dialog.h"
#include "framework/control_item.h"

inline constexpr double kMaxCurvatureField = 1000.0; // %, over 0
inline constexpr int kMinUndoLevelsField = 2;

class TPreferencesDialog final : public TSetupDialog {
public:
    TPreferencesDialog(int cpSize, int graphCurveType, int cpColumnType,
                       platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    // The focus in the tolerance field with its text selected.
    bool OnInitDialog() override;

protected:
    std::vector<int> CheckedFields() const override;
    // A refused text gets a message naming the field ("is not a number", or its range) and
    // stays, selected, to be mended.
    bool ReadField(int id) override;
    // Every field checked, then every setting stored.
    bool CheckFields() override;

private:
    bool ReadTolerance();
    bool ReadCurvature();
    bool ReadUndoLevels();
    void Apply();
    // The value of the checked radio of a group (values by radio), or keep when none is.
    int GroupValue(int firstRadio, const std::vector<int>& values, int keep);
    void SelectGroupValue(int firstRadio, const std::vector<int>& values, int value);
    TCheckBoxItem& Radio(int id); // 5063..5076 or 5085..5087

    std::array<TCheckBoxItem, 14> radios;       // 5063..5076
    std::array<TCheckBoxItem, 3> refreshRadios; // 5085..5087
    TCheckBoxItem surfaceColour;                // 5088
    std::string toleranceText;                  // 5077
    std::string curvatureText;                  // 5090
    std::string undoText;                       // 5091
    std::string writtenTolerance; // the text as last written, standing for workingTolerance
    int cpSize;
    int graphCurveType;
    int cpColumnType;
    double workingTolerance = 0.0; // m
    double curvature = 0.0;        // the field's value, %
    int undoLevels = 0;
};

// Runs the dialog on the current preferences; 1 after OK.
int RunPreferencesDialog();
