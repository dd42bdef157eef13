// The unit, axis and sign radio buttons and the row labels that the Import and the Import
// Options dialogs share. Rows by design axis: 0 "Forward" (x), 1 "Starboard" (y), 2 "Up" (z).
#pragma once

#include <cstdint>

#include "exchange/import_configurations.h"
#include "framework/control_item.h"
#include "framework/dialog.h"

inline constexpr int kImportHeading = 3527; // "Import parameters for^0."

// What a command of the shared controls asks for.
struct TImportAxisCommand {
    enum Kind { kNone, kUnits, kDirection, kSign } kind = kNone;
    int axis = 0;           // kDirection, kSign
    std::int32_t value = 0; // unit code, direction code, or the sign flag 1 "+ve", 0 "-ve"
};
TImportAxisCommand DecodeImportAxisCommand(int id);

class TImportAxisControls {
public:
    void Exchange(TDataExchange* dx);
    void ShowUnits(std::int32_t units); // all cleared, then the one of the code
    void ShowAxes(const TImportAxes& axes);
    // The code of the last checked unit radio; fallback when none is.
    std::int32_t CheckedUnits(std::int32_t fallback) const;
    // The heading's "^0" made label; the labels flag renames the rows, the two-dimensional flag
    // hides the "Up" row.
    static void Arrange(TDialogRef& ref, const std::string& label, bool labels,
                        bool twoDimensional);

private:
    TCheckBoxItem unitRadios[5];    // 3503 .. 3507
    TCheckBoxItem signRadios[3][2]; // by row: +ve, -ve
    TCheckBoxItem dirRadios[3][3];  // by row: X, Y, Z
};
