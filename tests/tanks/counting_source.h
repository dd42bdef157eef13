// A grid row source that counts the cell texts its grid asks for: a redraw shows as a count.
#pragma once

#include <cstdint>
#include <string>

#include "results/browser_types.h"

struct TCountingSource final : TGridDataSource {
    int texts = 0;
    void GetCellText(std::int16_t, std::int16_t, std::string* text, std::int32_t) override {
        ++texts;
        *text = "x";
    }
    std::int32_t RowCount() override { return 3; }
};
