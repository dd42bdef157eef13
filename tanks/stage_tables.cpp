// The large-angle stability table's columns on its grid window.
#include "tanks/stage_tables.h"

#include "foundation/string_list.h"
#include "results/browser_functions.h"
#include "sections/stage_records.h"
#include "tanks/heel_stages.h"
#include "tanks/stability_tables.h"

namespace {

constexpr int kKindLargeAngle = 2;
constexpr int kStabilityTitleList = 5100;
constexpr std::int16_t kJustifyLeft = 0;
constexpr std::int16_t kJustifyRight = -1;
constexpr std::int16_t kStartWidth = 60;
constexpr const char* kHeadingTemplate = "Displacement Long Ton";
constexpr const char* kValueTemplate = "000000.000";

int StageCount() {
    return AnalysisSettingsOf(kKindLargeAngle).stageCount;
}

bool Transposed() {
    return StageLayout(stage_table::largeAngle).transposed != 0;
}

int ColumnCount() {
    return Transposed() ? StageCount() + 1 : BuildColumnMap(stage_table::largeAngle);
}

int KindAt(int column) {
    return ColumnKindAt(stage_table::largeAngle, column);
}

std::string Joined(std::string (*text)(std::int32_t), int m) {
    std::string line;
    for (int c = 1; c <= m; ++c) {
        line += text(c);
        line += c < m ? '\t' : '\r';
    }
    return line;
}

} // namespace

std::string StabilityColumnTitle(std::int32_t column) {
    if (!Transposed()) {
        return StabilityQuantityTitle(KindAt(column));
    }
    if (column < 2 || column > StageCount() + 1) {
        return {};
    }
    const bool port = StabilityHeelStages().Direction() == heel_direction::port;
    return HeelText(StageArrayOf(kKindLargeAngle).At(column - 1).T[stage_value::appliedHeel], port);
}

std::string StabilityColumnUnits(std::int32_t column) {
    if (!Transposed()) {
        return StabilityQuantityUnits(KindAt(column));
    }
    return column >= 2 ? GetIndString(kStabilityTitleList, 1) : std::string();
}

void SetUpStabilityColumns() {
    StageTableLayout& layout = StageLayout(stage_table::largeAngle);
    TBrowserWnd* grid = StabilityGridSlot(stability_window::largeAngle);
    ColumnWidthMemory& widths = StabilityColumnWidths();
    if (grid != nullptr && layout.transposed == 0 && layout.wasTransposed == 0) {
        const int shown = BuildColumnMap(stage_table::largeAngle);
        for (int i = 1; i <= shown && i <= BrowserColumnCount(grid); ++i) {
            widths[KindAt(i)] = BrowserColumnWidth(i, grid);
        }
    }
    layout.wasTransposed = layout.transposed;
    const int shown = BuildColumnMap(stage_table::largeAngle);
    if (grid == nullptr) {
        return;
    }
    BrowserRemoveAllColumns(grid);
    const int m = ColumnCount();
    for (int c = 1; c <= m; ++c) {
        if (layout.transposed == 0) {
            const int k = KindAt(c);
            if (k != 0) {
                BrowserAddColumn(StabilityColumnTitle(c), "", kJustifyRight, widths[k], 0, grid, 0);
            }
        } else {
            BrowserAddColumn(StabilityColumnTitle(c), "", c == 1 ? kJustifyLeft : kJustifyRight,
                             kStartWidth, 0, grid, 0);
            BrowserFitColumnToText(c, c == 1 ? kHeadingTemplate : kValueTemplate, grid);
        }
    }
    RetitleStabilityColumns();
    BrowserUpdateRows(layout.transposed != 0 ? shown - 1 : StageCount(), grid);
    BrowserInvalidate(grid);
}

void RetitleStabilityColumns() {
    if (TBrowserWnd* grid = StabilityGridSlot(stability_window::largeAngle)) {
        const int m = ColumnCount();
        for (int c = 1; c <= m; ++c) {
            BrowserSetColumnTitles(StabilityColumnTitle(c), StabilityColumnUnits(c), c, grid);
        }
    }
    RefreshStabilityTable(stability_window::largeAngle);
}

std::string StabilityHeaderText() {
    const int m = ColumnCount();
    return Joined(StabilityColumnTitle, m) + Joined(StabilityColumnUnits, m);
}
