// The dialogs of the stability program's hull sections and hull views: Section Calculation
// Options (5061), asked after a design was read for stability work, and Hydrostatic Contours
// (5129), the display switches of the stability hull views.
#pragma once

#include <array>
#include <cstdint>

#include "document/setup_dialog.h" // TSetupDialog
#include "framework/control_item.h"

class TSectionCalcOptionsDialog final : public TSetupDialog {
public:
    // Switches 0 or 1: whether the file holds sections, then the three calculation switches.
    TSectionCalcOptionsDialog(std::int32_t sectionsInFile, std::int32_t deleteRedundant,
                              std::int32_t includePlating, std::int32_t useTrimmed,
                              platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    // Read at OK.
    std::int32_t readFromFile = 0;
    std::int32_t includePlating;
    std::int32_t deleteRedundant;
    std::int32_t useTrimmed;
    std::int16_t stations = 50; // 25, 50, 100 or 200

protected:
    void ButtonClicked(int id) override;
    bool CheckFields() override;

private:
    void EnableCalculation(bool enable);

    std::int32_t sectionsInFile;
    TCheckBoxItem readButton, calculateButton;
    std::array<TCheckBoxItem, 3> switchBoxes;    // plating, redundant, trimmed
    std::array<TCheckBoxItem, 4> stationButtons; // 25, 50, 100, 200
};

// The thirteen display switches, each checked when non-zero; OK stores them all and sets every
// surface's waterline-recompute mark to the waterlines switch.
class THydroContoursDialog final : public TSetupDialog {
public:
    explicit THydroContoursDialog(platform::Window* parentWindow = nullptr)
        : TSetupDialog(5129, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    static constexpr int kBoxes = 13;

protected:
    bool CheckFields() override;

private:
    std::array<TCheckBoxItem, kBoxes> boxes;
};

// *includePlating is read and, when the sections are calculated, written. On OK *readSections
// becomes 1 for "Read sections from file"; else 0, with the hull section count set to the
// stations chosen and the switches stored. The default decimals follow the units either way.
// 1 on OK, else 0 (nothing written).
int RunSectionCalcOptionsDialog(std::int32_t* includePlating, std::int32_t sectionsInFile,
                                std::int32_t* readSections);
int RunHydroContoursDialog(); // 1 on OK
