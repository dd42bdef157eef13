// The Tank Specifications dialog (template 5130): the structure surfaces that bound one item
// of the tank model, at most 16, ticked in a check list of every "Structure" surface.
#pragma once

#include <cstdint>
#include <vector>

#include "document/setup_dialog.h"
#include "foundation/text_list.h"
#include "framework/check_list_box.h"
#include "tanks/tank_model.h"

class TTankSpecificationsDialog : public TSetupDialog {
public:
    explicit TTankSpecificationsDialog(int item, platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override; // the ticked surfaces stored, the first 16 in list order
    void DoDataExchange(TDataExchange* dx) override;
    virtual void SelectAllSurfaces();
    virtual void UnselectAllSurfaces();

    // Listed surface n (1..count) ticked; 0 outside.
    int IsSurfaceItemSelected(int n) const;
    int Count() const { return count; }

protected:
    void ButtonClicked(int id) override; // 5136 Select All, 5135 Unselect All

private:
    void TickAll(int value);

    std::int32_t item;
    std::int32_t count = 0;
    TTank copy;
    TextList surfaceList;    // per listed surface: name, tick, flag 0
    std::vector<int> listed; // the surface index of each list item
    TCheckListBox checks{&surfaceList};
};

// 1 when the dialog for item i was closed with OK (the item then has its new boundaries).
int RunTankSpecifications(int i);
