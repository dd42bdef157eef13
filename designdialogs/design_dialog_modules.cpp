/*
 * Puts the state that the design dialogs keep between uses back to its start, with the grid
 * spacing lists emptied and set to sections.
 */
#include "designdialogs/design_dialog_modules.h"

#include "designdialogs/area_dialog.h"
#include "designdialogs/grid_space_dialog.h"
#include "designdialogs/materials_library.h"
#include "designdialogs/size_surfaces_dialog.h"
#include "designdialogs/structure_shapes.h"
#include "designdialogs/surface_edit_dialogs.h"

void ResetDesignDialogModules() {
    AreaTable() = TAreaTable{};
    ClearGridSpaceLists();
    GridSpaceLists().kind = grid_kind::sections;
    int row = 0;
    int column = 0;
    // Row and column are discarded; the call is made only for its effect on the source.
    GridSpaceSource().TakeClickedCell(&row, &column);
    ResetSurfaceEditDialogs();
    SurfaceSizeTable().clear();
    ResetMaterialsLibraryModule();
    ResetStructureIds();
}
