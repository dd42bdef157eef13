// TMeasureHullDialog (template 192): the number of mapped sections (11..200), the maximum
// number of mapping terms (held at 3), surface trimming, and which surfaces belong to the
// hull, one tickable line per surface; FillSurfaceSelection runs it over the surface list.
// A count outside its range is refused with a message naming it.
#pragma once

#include <cstdint>
#include <vector>

#include "document/setup_dialog.h"
#include "foundation/text_list.h"
#include "framework/check_list_box.h"

class TAnalysisEngine;

class TMeasureHullDialog : public TSetupDialog {
public:
    explicit TMeasureHullDialog(platform::Window* parentWindow = nullptr)
        : TSetupDialog(192, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    // With no surface ticked: says so and stays open, the ticks as they were.
    void OnOK() override;

    TCheckListBox checks{&surfaces}; // 1098
    TextList surfaces;               // per surface: name, tick (value), flag 0
    std::int16_t mappingTerms = 3;   // 1061
    std::int16_t sectionCount = 21;  // 1059
    int trimSurfaces = 1;            // 1082

protected:
    std::vector<int> CheckedFields() const override { return {1059, 1061}; }
    bool ReadField(int id) override;
    void ButtonClicked(int id) override;

private:
    void TickAll(int tick);
};

// Lists the surfaces with their visible flags as ticks and runs the dialog. On OK each
// surface's visible flag becomes its tick (a surface ticked anew has its contours marked for
// recomputation), its control points are refreshed for the current view, the sectional-area curve
// is marked out of date, and the answer is 1; otherwise 0 and nothing changes. The caller sets
// the counts and the trim state before and reads them after.
int FillSurfaceSelection(TMeasureHullDialog* dialog);

// The Measure Hull command's fill: the engine's mapping terms, the requested section count
// raised to 11 when it is 10 or less, and trimming ticked while the trimming mode is 3.
void FillMeasureHullDialog(TAnalysisEngine& engine, int requestedSections,
                           TMeasureHullDialog* dialog);
