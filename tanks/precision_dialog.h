// The Precision notice (template 5141) of the heel-equilibrium iteration, and the growable
// array of named rows that the longitudinal-strength tables keep.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"
#include "framework/dialog.h"

class TPrecisionDialog : public TDialog {
public:
    TPrecisionDialog() : TDialog(5141, nullptr) {}
    bool OnInitDialog() override;
};

// Shows the notice modally; returns when it was closed (OK or Escape).
void ShowPrecisionMessage();

// One row of the strength tables; values[0] is the key the rows are ordered by.
struct NamedResultRecord {
    std::string name;
    double values[12] = {};
    float furtherValues[10] = {};
    std::int32_t flag = 0;
};

// 1-based; grows by 15; new rows have an empty name and zeros.
class NamedResultRecordArray : public TDynArray<NamedResultRecord> {
public:
    NamedResultRecordArray() { SetSize(0, 15); }
};
