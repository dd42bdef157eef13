// Set Grid Size (template 5070): snapping to the grid on or off and the grid spacing that
// snapping uses ("Snap To Grid" and "Snap Size", metres).
#pragma once

#include <cstdint>
#include <string>

#include "document/setup_dialog.h"
#include "framework/control_item.h"

inline constexpr double kMinSnapSize = 0.0001; // m
inline constexpr double kMaxSnapSize = 10.0;   // m, the largest the preferences keep

class TGridSizeDialog final : public TSetupDialog {
public:
    TGridSizeDialog(std::int32_t* snapOn, double* snapSize, platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;

protected:
    std::vector<int> CheckedFields() const override;
    bool ReadField(int id) override;
    // The spacing validated, then the switch stored and, with snapping on, the spacing.
    bool CheckFields() override;

private:
    // A typed spacing read into the working spacing and its text rewritten from it; one below
    // 0.0001 m, above 10 m or no length is refused with a message naming the field and its
    // range, the text kept selected to be mended (false).
    bool ValidateSpacing();

    std::int32_t* snapOn;
    double* snapSize;
    double workingSpacing = 0.0;
    std::string spacingText;
    std::string writtenText; // the text as last written, which stands for workingSpacing
    TCheckBoxItem onButton;  // 5074
    TCheckBoxItem offButton; // 5075
};

// Runs the dialog on the zero-point module's snap switch and snap size; 1 after OK.
int RunGridSizeDialog();
