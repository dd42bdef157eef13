// Test helpers for copying a results sheet as a person does (a click on the grid's corner,
// Copy with Shift held) and reading the text back as a spreadsheet would.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/keys.h"
#include "platform/tab_window.h"
#include "platform/window_probe.h"
#include "resources/resource_ids.h"
#include "results/browser_wnd.h"
#include "results/results_tab_window.h"
#include "platform/state_probe.h"

namespace sheet_copy {

// The sheet brought to the front, all its cells selected from the corner and copied with
// their titles; false when nothing reached the clipboard.
inline bool CopyWholeSheet(TOndrelResultsTabWnd& window, int sheet, std::string* text) {
    platform::ClickTab(*window.Tabs(), sheet - 1);
    platform::ProcessPendingEvents();
    TBrowserWnd* grid = ResultSheetGrid(sheet);
    if (grid == nullptr) {
        return false;
    }
    grid->Data().RefreshRows(false);
    const platform::ProbeRect corner = platform::GridCellRect(grid->Grid(), 0, 0);
    platform::SendGridMouse(grid->Grid(), platform::ProbeMouse::kClick,
                            platform::ProbeButton::kLeft, (corner.left + corner.right) / 2,
                            (corner.top + corner.bottom) / 2);
    constexpr int kShift = 0x10;
    platform::SetKeyDownForTest(kShift, true);
    const bool copied = window.DoCommand(IDM_GRID_COPY);
    platform::SetKeyDownForTest(kShift, false);
    return copied && platform::GetClipboardText(text);
}

// The text's lines split at CR LF, each into its fields at TAB; false when a line does not
// end with CR LF.
inline bool SplitLines(const std::string& text, std::vector<std::vector<std::string>>* lines) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            return false;
        }
        std::vector<std::string> fields;
        std::size_t field = start;
        for (std::size_t tab = text.find('\t', field); tab < end; tab = text.find('\t', field)) {
            fields.push_back(text.substr(field, tab - field));
            field = tab + 1;
        }
        fields.push_back(text.substr(field, end - field));
        lines->push_back(fields);
        start = end + 2;
    }
    return true;
}

// A number and nothing else (no unit, no blank).
inline bool PlainNumber(const std::string& field) {
    char* end = nullptr;
    std::strtod(field.c_str(), &end);
    return !field.empty() && *end == '\0';
}

} // namespace sheet_copy
