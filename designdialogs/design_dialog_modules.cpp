#include "designdialogs/design_dialog_modules.h"

#include "designdialogs/area_dialog.h"
#include "designdialogs/grid_space_dialog.h"

void ResetDesignDialogModules() {
    AreaTable() = TAreaTable{};
    ClearGridSpaceLists();
    GridSpaceLists().kind = grid_kind::sections;
}
