// The fluid dialogs of the stability analyses: Density (5109), the fluid table in a grid whose
// edits go into the table at once, put back by Cancel; Fluid Analysis (5120), corrected VCG or
// simulated fluid movement. Densities in kg/m^3; grid rows and columns count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "designdialogs/dialog_parts.h" // TGridDialog
#include "framework/control_item.h"
#include "results/browser_types.h"         // TGridDataSource
#include "tanks/stability_setup_dialogs.h" // TStabilityDialog
#include "tanks/tank_model.h"              // FluidEntry, kFluidSlots

class TBrowserWnd;

inline constexpr int kDensityRows = 18;
inline constexpr int kDensityColumns = 6;
inline constexpr std::size_t kFluidNameLength = 15; // characters
inline constexpr double kMaxFluidDensity = 15000.0; // kg/m^3, exclusive; 0 the lower bound

// The fluid slot of grid row 1..18 (sea water, water ballast, fresh water, the oils, then the
// custom slots 13..16 and 20); 19 for any other row.
int FluidRowSlot(int row);

// The grid's rows: name, code, specific gravity, density in the current units (volume per mass
// in feet units), barrels per mass unit and API gravity (none for the water slots 1, 2, 18).
class TDensityTableSource final : public TGridDataSource {
public:
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    // Names cut to 15 characters (sea water's kept); codes of two upper-case characters that no
    // other slot holds; densities 0 < d < 15000 kg/m^3. A code or value refused keeps the
    // slot's own with a message saying why. A value edit redraws the row's other value cells.
    void SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                     std::int32_t reserved) override;
    std::int32_t RowCount() override { return kDensityRows; }

    void SetGrid(TBrowserWnd* window) { grid = window; }

private:
    void SetDensity(int row, int column, int slot, const std::string& text);

    TBrowserWnd* grid = nullptr;
};

class TDensityDialog final : public TGridDialog {
public:
    explicit TDensityDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    void OnOK() override;     // the results gate (declined: Cancel), then closed with OK
    void OnCancel() override; // every slot back as at opening

protected:
    void OnDestroy() override;

private:
    void AddColumns();

    TDensityTableSource source;
    std::array<FluidEntry, kFluidSlots> saved;
};

class TFluidAnalysisDialog final : public TStabilityDialog {
public:
    explicit TFluidAnalysisDialog(std::int32_t simulate, platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    std::int32_t simulate; // 1 simulated fluid movement, 0 corrected VCG; read at OK

protected:
    bool CheckFields() override; // the results gate, then the choice read

private:
    TCheckBoxItem correctedButton, simulateButton;
};

// 1 when closed with OK; then every tank's load item in the four loading conditions is
// cleared and the tank table redrawn.
int RunDensityDialog();
// SimulateFluids chosen; 1 on OK. Switching simulation off clears the tank items of the
// current loading condition.
int RunFluidAnalysisDialog();
