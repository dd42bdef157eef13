// The IGES reader.
#include "exchange/iges_import.h"

#include "exchange/iges_import_file.h"
#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"
#include "foundation/file.h"
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "framework/busy_state.h"

namespace {

constexpr int kImportMessages = 3500;
constexpr int kFileLabel = 4;
constexpr int kNotIges = 6;

void MapControlPoints(IgesRationalSurfaceEntity& surface) {
    TImportOptionsDialog& options = ImportOptions();
    for (int i = 0; i <= surface.K1; ++i) {
        for (int j = 0; j <= surface.K2; ++j) {
            const double x = surface.GetX(i, j);
            const double y = surface.GetY(i, j);
            const double z = surface.GetZ(i, j);
            surface.SetX(i, j, options.MapImportX(x, y, z, false));
            surface.SetY(i, j, options.MapImportY(x, y, z, false));
            surface.SetZ(i, j, options.MapImportZ(x, y, z, false));
        }
    }
}

} // namespace

std::string IgesEntityMessage(const IgesEntityBase& entity) {
    switch (entity.typeNumber) {
    case kIgesRationalSurfaceType:
        return (entity.IsValid() ? "Read: " : "Discarded: ") + entity.typeName;
    case 100:
    case kIgesCopiousDataType:
    case 110:
        return entity.typeName;
    default:
        return "Discarded: " + entity.typeName;
    }
}

void ReadIgesGeometry(TFile& file) {
    ResetImportedGeometry();
    IgesImportFile iges(&file);
    BeginBusy(0);
    if (!iges.OpenAndReadHeader()) {
        EndBusy();
        if (iges.Failure() == kIgesFileNotIges) {
            ErrorAlertFromList(0, kImportMessages, kNotIges);
        }
        return;
    }
    OpenProgress("Reading IGES file. Escape stops the reading.", "Please wait...",
                 iges.DirectoryCount());
    bool stopped = false;
    while (IgesEntityBase* entity = iges.ReadNextEntity()) {
        AdvanceProgress(1);
        ProgressTick();
        if (ProgressAborted()) {
            stopped = true;
            break;
        }
        if (entity->typeNumber == kIgesRationalSurfaceType && entity->IsValid()) {
            auto* surface = static_cast<IgesRationalSurfaceEntity*>(entity);
            MapControlPoints(*surface);
            StoreImportedSurface(*surface);
        }
        const std::string message = IgesEntityMessage(*entity);
        if (message != GetProgressMessage()) {
            SetProgressMessage(message);
        }
    }
    CloseProgress();
    EndBusy();
    if (stopped || iges.Failure() != kIgesFileFine) {
        ResetImportedGeometry();
    }
    if (!stopped && iges.Failure() == kIgesFileNotIges) {
        ErrorAlertFromList(0, kImportMessages, kNotIges);
    }
}

void ReadIgesFile(TFile& file, bool labels, bool twoDimensional) {
    ResetImportedGeometry();
    TImportOptionsDialog& options = ImportOptions();
    options.SetImportKind("IGES", kImportKindIges);
    if (!options.RunImportOptions(" " + GetIndString(kImportMessages, kFileLabel), labels,
                                  twoDimensional)) {
        return;
    }
    ReadIgesGeometry(file);
}
