/*
 * Holds the state that the design's views, tables and file code share, and the rules for changing
 * it. Most of it sits in one static frame that the accessors read and write directly. Edits report
 * themselves through DesignChanged, which merges their levels into one value that saving clears
 * and the timed backup reads. The display switches can be saved, zeroed and put back as a cycle,
 * in which five switches keep their current values throughout. Control-point visibility is worked
 * out afresh from the surface, the view and the switches, and stored as a flag in each point.
 */
#include "design/design_state.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "design/cursor_readout.h"
#include "design/design_services.h"
#include "design/offsets_rows.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/string_list.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h"

namespace {

struct TDesignFrame {
    TDisplaySwitches switches;
    TDisplaySwitches saved;
    double savedProfileAspect = 1.0;
    int savedFlag = 0;
    int designLoaded = 0;
    int modifiedLevel = 0;
    int cpColumnType = 0;
    int bodyPlanPanels = 0;
};

// The frame is built at the first call, so it is ready even for code that runs during static
// initialisation.
TDesignFrame& Frame() {
    static TDesignFrame frame;
    return frame;
}

// The switches of `from` that the save cycle covers, the others of `to`.
TDisplaySwitches SavedPart(const TDisplaySwitches& from, const TDisplaySwitches& to) {
    // Starts from a full copy, so a switch newly added to the struct joins the save cycle unless
    // it is also listed below.
    TDisplaySwitches result = from;
    result.OffsetsValid = to.OffsetsValid;
    result.ReservedDisplaySwitch = to.ReservedDisplaySwitch;
    result.NetRowLines = to.NetRowLines;
    result.NetColumnLines = to.NetColumnLines;
    result.AuxSwitchC = to.AuxSwitchC;
    return result;
}

void SetShown(TControlPoint& p, bool on) {
    SetControlPointFlag(p, control_flag::shown, on);
}

bool Hidden(const TControlPoint& p) {
    return HasControlPointFlag(p, control_flag::hidden);
}

} // namespace

TDisplaySwitches& DisplaySwitches() {
    return Frame().switches;
}

TReferenceSwitches& ReferenceSwitches() {
    static TReferenceSwitches switches;
    return switches;
}

int DesignLoaded() {
    return Frame().designLoaded;
}

void SetDesignLoaded(int loaded) {
    Frame().designLoaded = loaded;
}

void DesignChanged(int level) {
    if (level == 0) {
        return;
    }
    ShowModifiedIndicator(1);
    if (level == 2) {
        RecomputeZeroPoint();
        DiscardOffsets();
        ZeroPointState().SectionalAreaStale = 1;
    }
    // Merges the new level into the old one. Level 2 replaces 1 or 3, level 3 replaces any level,
    // and level 1 counts only on an unchanged design: the calls 1, 2, 1 leave 2, a following 3
    // gives 3, and the next shape change gives 2 again.
    int& m = Frame().modifiedLevel;
    if (m == 0) {
        m = level;
    } else if ((m == 1 || m == 3) && level == 2) {
        m = 2;
    } else if (level == 3) {
        m = 3;
    }
}

int ModifiedLevel() {
    return Frame().modifiedLevel;
}

void ClearDesignModified() {
    ShowModifiedIndicator(0);
    Frame().modifiedLevel = 0;
}

void ResetDisplayFlags() {
    Frame().switches = TDisplaySwitches{};
}

void SaveDisplayFlags() {
    TDesignFrame& f = Frame();
    // Only the first save copies. A second one after ClearDisplayFlags would otherwise overwrite
    // the user's switches with zeros.
    if (f.savedFlag == 0) {
        f.saved = f.switches;
        f.savedProfileAspect = ViewTables().aspect[view_kind::profile];
    }
    f.savedFlag = 1;
}

void ClearDisplayFlags() {
    static_assert(std::is_trivially_copyable_v<TDisplaySwitches>);
    TDisplaySwitches zero;
    // A value-initialised struct would not do here, since its member initialisers turn some
    // switches on, ShowEdges and ShowGrid among them.
    std::memset(static_cast<void*>(&zero), 0, sizeof zero); // every switch is a 32-bit word
    Frame().switches = SavedPart(zero, Frame().switches);
    ViewTables().aspect[view_kind::profile] = 1.0;
    ViewTables().aspect[view_kind::plan] = 1.0;
}

void RestoreDisplayFlags() {
    TDesignFrame& f = Frame();
    if (f.savedFlag != 1) {
        return;
    }
    f.switches = SavedPart(f.saved, f.switches);
    ViewTables().aspect[view_kind::profile] = f.savedProfileAspect;
    ViewTables().aspect[view_kind::plan] = f.savedProfileAspect;
    f.savedFlag = 0;
}

void ReduceDrawingSet() {
    TDisplaySwitches& switches = Frame().switches;
    // Walks a table of member pointers, so the set is changed in kReducedDrawingSet alone.
    for (std::int32_t TDisplaySwitches::*member : kReducedDrawingSet) {
        switches.*member = 0;
    }
}

int BodyPlanPanelsSwitch() {
    return Frame().bodyPlanPanels;
}

void SetBodyPlanPanelsSwitch(int on) {
    Frame().bodyPlanPanels = on;
}

int CPColumnType() {
    return Frame().cpColumnType;
}

void SetCPColumnType(int type) {
    Frame().cpColumnType = type;
}

void SetControlPointVisibility(int view, int surface, bool enable) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return;
    }
    const bool all = DisplaySwitches().ShowAllControlPoints != 0;
    for (int i = 0; i <= s->maxRow; ++i) {
        for (int j = 0; j <= s->maxCol; ++j) {
            TControlPoint& p = SurfaceNetPoint(*s, i, j);
            if (!enable || s->visible == 0 || s->lockState != 0) {
                SetShown(p, false);
            } else if (view == view_kind::perspective || view == view_kind::profile ||
                       view == view_kind::plan) {
                // Without ShowAllControlPoints these views show only the border of the net: with
                // maxRow = 3 and maxCol = 3, the 4 points with i and j in 1..2 are turned off and
                // the other 12 stay, unless hidden.
                const bool interior = i != 0 && i != s->maxRow && j != 0 && j != s->maxCol;
                SetShown(p, interior && !all ? false : !Hidden(p));
            } else if (view == view_kind::bodyPlan) {
                // The body plan shows a single row, the one SetBodyPlanRow chose, unless all
                // points are asked for.
                SetShown(p, !Hidden(p) && (all || i == s->bodyPlanRow));
            } else if (view == 20) { // not a design view: every point
                SetShown(p, true);
            }
        }
    }
}

void UpdateControlPointVisibility(int surface) {
    InvalidateSurfaceMesh(surface);
    SetControlPointVisibility(DesignServices().framework->CurrentViewNumber(), surface, true);
}

void SetBodyPlanRow(int view, int surface, int row) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return;
    }
    // With maxRow = 4, row -1 gives 0 and row 9 gives 4, so the stored row always exists in the
    // net.
    s->bodyPlanRow = row < 0 ? 0 : std::min(row, s->maxRow);
    SetControlPointVisibility(view, surface, true);
}

void RestoreDefaultTool(bool endTool) {
    TDesignSeams& services = DesignServices();
    if (DesignLoaded() != 0 && endTool) {
        services.views->SetDefaultTool(TViewTool::pick);
        services.views->ResetViewTool();
    }
    services.views->SetDefaultTool(TViewTool::pick);
    services.views->ShowCursorKind(1);
}

std::int16_t IncrementShort(std::int16_t& counter) {
    // 32767 becomes 32768 in unsigned arithmetic and is stored as -32768.
    counter = static_cast<std::int16_t>(static_cast<std::uint16_t>(counter) + 1u);
    return counter;
}

std::int32_t IncrementLowShort(std::int32_t& counter) {
    // The upper half is lost: 65535 becomes 0, and 98303 (0x17FFF) becomes -32768.
    const auto low = static_cast<std::uint16_t>(static_cast<std::uint32_t>(counter) + 1u);
    counter = static_cast<std::int16_t>(low);
    return counter;
}

void EditElementColours() {
    TDesignSeams& services = DesignServices();
    std::vector<TColourItem> items;
    for (int k = 1; k <= kElementColourCount; ++k) {
        try {
            items.push_back(
                TColourItem{GetIndString(kElementNameList, k), services.drawing->ElementColour(k)});
        } catch (const std::bad_alloc&) {
            // When memory runs out the dialog opens with the elements gathered so far. They were
            // added in order without gaps, so items[k] is still element k + 1 when the colours are
            // written back.
            break;
        }
    }
    if (services.framework->RunColourPicker(&items)) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            services.drawing->SetElementColour(static_cast<int>(k) + 1, items[k].colour);
        }
    }
    services.framework->InvalidateView(kCurrentView);
}

int DesignExactContourSwitch() {
    return DisplaySwitches().ExactContourSwitch != 0 ? 1 : 0;
}
