/*
 * Brings the library's separate module states back to their start in one call. Modules with a
 * reset function clear themselves, the IGES record is overwritten with a default-built one, and
 * the two import lists are cut to length zero.
 */
#include "exchange/exchange_modules.h"

#include "exchange/dxf_line_writer.h"
#include "exchange/dxf_reader.h"
#include "exchange/export_iges.h"
#include "exchange/export_nurbs.h"
#include "exchange/export_page.h"
#include "exchange/export_scene.h"
#include "exchange/export_state.h"
#include "exchange/export_writers.h"
#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"

void ResetExchangeModules() {
    ResetExportState();
    ResetExportFraming();
    ResetNurbsWriters();
    IgesState() = TIgesState{};
    ResetDxfLineWriter();
    ResetDxfReader();
    ResetPageWriter();
    ResetVrmlShapeCount();
    ImportConfigurationList().SetSize(0);
    ImportKindList().SetSize(0);
    ResetImportOptions();
    ResetImportedGeometry();
}
