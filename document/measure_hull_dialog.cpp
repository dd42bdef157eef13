/*
 * Lets the user pick the surfaces that form the hull and the numbers for cutting it.
 * FillMeasureHullDialog sets the numbers first; FillSurfaceSelection then copies the surfaces in,
 * runs the dialog and, on OK, writes the ticks back. The ticks live in the surfaces list that the
 * check list box points to, so code changes the list and then repaints the box.
 */
#include "document/measure_hull_dialog.h"

#include <string>

#include "design/design_state.h"
#include "document/document_services.h"
#include "engine/analysis_engine.h"
#include "foundation/string_list.h"
#include "framework/control_item.h"
#include "framework/data_exchange.h"
#include "framework/view_services.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"
#include "trimming/trim_operations.h"

namespace {

constexpr int kSurfaceCapacity = 400;
constexpr int kDocumentMessages = 1792;
constexpr int kNoSurfaceTickedItem = 17;

} // namespace

bool TMeasureHullDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    checks.FillFromList();
    WriteFields();
    DialogChangedHook(Ref(), true, true);
    EnableItem(1059, true);
    return true;
}

void TMeasureHullDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeChecked(dx, 1061, &mappingTerms);
    ExchangeChecked(dx, 1059, &sectionCount);
    ExchangeCheck(dx, 1082, &trimSurfaces);
    ExchangeControl(dx, 1098, &checks);
}

bool TMeasureHullDialog::ReadField(int id) {
    static const TFieldCheck kChecks[] = {
        {1059, kNameMappedSections, TFieldKind::kInteger, 11, 200},
        {1061, kNameMappingTerms, TFieldKind::kInteger, 3, 3},
    };
    for (const TFieldCheck& check : kChecks) {
        if (check.id == id) {
            // Only two ids are in the table, so anything but 1059 here is 1061, whose range 3 to 3
            // accepts a single value.
            return CheckField(check, id == 1059 ? &sectionCount : &mappingTerms);
        }
    }
    return true;
}

void TMeasureHullDialog::ButtonClicked(int id) {
    if (id == 1099) {
        TickAll(1);
    } else if (id == 1100) {
        TickAll(0);
    }
}

// Changes only the dialog's copy; the surfaces themselves follow after OK.
void TMeasureHullDialog::TickAll(int tick) {
    for (int i = 1; i <= surfaces.Count(); ++i) {
        surfaces.Item(i).value = tick;
    }
    checks.Invalidate(true);
}

void TMeasureHullDialog::OnOK() {
    for (int i = 1; i <= surfaces.Count(); ++i) {
        if (surfaces.Item(i).value != 0) {
            TSetupDialog::OnOK();
            return;
        }
    }
    // nothing to measure: said in words, the ticks left as the user set them
    ShowRefusal(Ref(), 1098, GetIndString(kDocumentMessages, kNoSurfaceTickedItem));
}

int FillSurfaceSelection(TMeasureHullDialog* dialog) {
    const int count = SurfaceCount();
    // Entry 0 is unused, so that ticks share the 1-based surface numbers.
    int ticks[kSurfaceCapacity + 1] = {};
    for (int i = 1; i <= kSurfaceCapacity && i <= count; ++i) {
        ticks[i] = GetSurface(i)->visible != 0 ? 1 : 0;
    }
    if (!dialog->surfaces.SetCount(count)) {
        return 0;
    }
    for (int i = 1; i <= count; ++i) {
        TTextItem& item = dialog->surfaces.Item(i);
        GetSurfaceName(i, &item.text);
        item.value = ticks[i];
        item.flag = 0;
    }
    // Up to this point only the dialog's own list was written, so cancelling needs no undoing.
    if (dialog->DoModal() != platform::kIdOk) {
        return 0;
    }
    for (int i = 1; i <= count; ++i) {
        const int tick = i <= dialog->surfaces.Count() && dialog->surfaces.Item(i).value != 0;
        TSurface* surface = GetSurface(i);
        // Must be tested before visible is overwritten below, or a newly ticked surface could no
        // longer be told from one already shown.
        if (surface->visible == 0 && tick != 0) {
            InvalidateSurface(i);
        }
        surface->visible = tick;
        SetControlPointVisibility(CurrentViewId(), i, true);
    }
    DocumentServices().views->SetSACOutOfDate();
    return 1;
}

void FillMeasureHullDialog(TAnalysisEngine& engine, int requestedSections,
                           TMeasureHullDialog* dialog) {
    // Preset to 3, the value shown if the engine call leaves it untouched.
    int terms = 3;
    engine.GetMappingTerms(&terms);
    dialog->mappingTerms = static_cast<std::int16_t>(terms);
    // A request of 5 becomes 11 and 300 becomes 200, while 45 passes unchanged; the result always
    // fits 16 bits.
    dialog->sectionCount = static_cast<std::int16_t>(requestedSections <= 10   ? 11
                                                     : requestedSections > 200 ? 200
                                                                               : requestedSections);
    dialog->trimSurfaces = SurfaceTrimmingMode() == 3 ? 1 : 0;
}
