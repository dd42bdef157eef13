// What a design-view export must leave as it found it: the current view kind, every kind's
// zoom, aspect and view rectangle, the display switches and the surfaces switch; no export open.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "design/design_state.h"
#include "design/view_tables.h"
#include "exchange/export_state.h"
#include "framework/window_list.h"
#include "render/element_pens.h" // DesignDrawingSettings

struct TExportViewState {
    int kind = 0;
    double zoom[kViewCount] = {};
    double aspect[kViewCount] = {};
    IntRect rect[kViewCount] = {};
    TDisplaySwitches switches;
    std::int32_t showSurfaces = 0;

    static TExportViewState Now() {
        TExportViewState s;
        s.kind = CurrentViewNumber();
        for (int k = 0; k < kViewCount; ++k) {
            s.zoom[k] = ViewTables().zoom[k];
            s.aspect[k] = ViewTables().aspect[k];
            s.rect[k] = ViewTables().viewRect[k];
        }
        s.switches = DisplaySwitches();
        s.showSurfaces = DesignDrawingSettings().ShowSurfaces;
        return s;
    }
    void ExpectSame(const TExportViewState& o) const {
        EXPECT_EQ(kind, o.kind);
        for (int k = 0; k < kViewCount; ++k) {
            EXPECT_EQ(zoom[k], o.zoom[k]) << k;
            EXPECT_EQ(aspect[k], o.aspect[k]) << k;
            EXPECT_EQ(std::memcmp(&rect[k], &o.rect[k], sizeof rect[k]), 0) << k;
        }
        EXPECT_EQ(std::memcmp(&switches, &o.switches, sizeof switches), 0);
        EXPECT_EQ(showSurfaces, o.showSurfaces);
        EXPECT_EQ(ExportActive(), 0);
    }
};
