// The IGES reader.
#include "exchange/iges_import.h"

#include "exchange/iges_import_file.h"
#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"
#include "foundation/alerts.h"
#include "foundation/file.h"
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "framework/busy_state.h"

namespace {

// Reads the surfaces of an IGES file into the imported surface store and reports what was left
// out. The options dialog runs first, because its settings steer the mapping of each control
// point. Entities are then pulled one at a time from the file model, counted or stored, and shown
// in the progress window. A stop or a broken file empties the store again, so it holds either the
// result of a finished reading or nothing.
constexpr int kImportMessages = 3500;
constexpr int kFileLabel = 4;
constexpr int kNotIges = 6;
// The reasons of kNotIges (^0 a line) and the counts of surfaces left out.
constexpr int kNoHeader = 13;
constexpr int kBrokenLine = 14;
constexpr int kCutEntity = 15;
constexpr int kSurfacesDiscarded = 16;
constexpr int kSurfacesBeyondLimit = 17;
constexpr int kOneOverlong = 20;
constexpr int kSomeOverlong = 21;

void MapControlPoints(IgesRationalSurfaceEntity& surface) {
    TImportOptionsDialog& options = ImportOptions();
    for (int i = 0; i <= surface.K1; ++i) {
        for (int j = 0; j <= surface.K2; ++j) {
            // All three coordinates are fetched before the first is set, because each mapped
            // coordinate is computed from all of them.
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
    const std::string name = file.GetFullPath();
    // Builds the alert from the state of the file model at the moment of the call, so it serves
    // both the header and the entity loop.
    const auto refuse = [&] {
        std::string reason;
        if (iges.Break() == kIgesBrokeInHeader) {
            reason = GetIndString(kImportMessages, kNoHeader);
        } else {
            reason = GetIndString(kImportMessages,
                                  iges.Break() == kIgesBrokenLine ? kBrokenLine : kCutEntity);
            // A broken line is reported by its own number, a cut entity by the line where its
            // record began.
            ParamSubstitute(&reason,
                            std::to_string(iges.Break() == kIgesBrokenLine ? iges.LineNumber()
                                                                           : iges.EntityLine()),
                            "", "", "");
        }
        ErrorAlertFromListParams(0, kImportMessages, kNotIges, name, reason, "", "");
    };
    BeginBusy(0);
    if (!iges.OpenAndReadHeader()) {
        EndBusy();
        // A file that could not be opened returns from here without this alert; only the refusal
        // of its content is reported.
        if (iges.Failure() == kIgesFileNotIges) {
            refuse();
        }
        return;
    }
    OpenProgress("Reading IGES file. Escape stops the reading.", "Please wait...",
                 iges.DirectoryCount());
    bool stopped = false;
    int discarded = 0;
    int beyondLimit = 0;
    int overlong = 0; // entities with a value too long for its field, left out
    std::int32_t firstOverlongLine = 0;
    std::string firstOverlongEntity;
    // The entity belongs to the file model and is overwritten by the next call, so it must be
    // dealt with inside this pass. A null ends the loop both at the proper end and at a broken
    // line; Failure tells them apart afterwards.
    while (IgesEntityBase* entity = iges.ReadNextEntity()) {
        AdvanceProgress(1);
        ProgressTick();
        if (ProgressAborted()) {
            stopped = true;
            break;
        }
        // This test comes first because an overlong value also makes a surface invalid; otherwise
        // the entity would be counted as discarded instead.
        if (iges.OverlongValueLine() != 0) {
            if (overlong++ == 0) {
                firstOverlongLine = iges.OverlongValueLine();
                firstOverlongEntity = entity->typeName;
            }
        } else if (entity->typeNumber == kIgesRationalSurfaceType) {
            auto* surface = static_cast<IgesRationalSurfaceEntity*>(entity);
            if (!entity->IsValid()) {
                // Invalid surfaces are counted before the limit is looked at, so one surface
                // enters only one of the counts.
                ++discarded;
            } else if (CountImportedSurfaces() >= kMaxImportedSurfaces) {
                ++beyondLimit;
            } else {
                MapControlPoints(*surface);
                StoreImportedSurface(*surface);
            }
        }
        const std::string message = IgesEntityMessage(*entity);
        // The text is set only when it changes, so a run of like entities does not set it again
        // and again.
        if (message != GetProgressMessage()) {
            SetProgressMessage(message);
        }
    }
    CloseProgress();
    EndBusy();
    // Surfaces stored before the stop or the break are dropped as well; a partial import is not
    // kept.
    if (stopped || iges.Failure() != kIgesFileFine) {
        ResetImportedGeometry();
    }
    if (stopped) {
        return;
    }
    if (iges.Failure() == kIgesFileNotIges) {
        refuse();
        return;
    }
    // Taken after the loop, so the alerts give the final number of surfaces in the store.
    const std::string kept = std::to_string(CountImportedSurfaces());
    if (discarded > 0) {
        ErrorAlertFromListParams(0, kImportMessages, kSurfacesDiscarded, name,
                                 std::to_string(discarded), kept, "");
    }
    if (beyondLimit > 0) {
        ErrorAlertFromListParams(0, kImportMessages, kSurfacesBeyondLimit, name,
                                 std::to_string(kMaxImportedSurfaces), kept,
                                 std::to_string(beyondLimit));
    }
    // A single case names its line and entity; several give their number first, then the line and
    // entity of the first one.
    if (overlong == 1) {
        ErrorAlertFromListParams(0, kImportMessages, kOneOverlong, name,
                                 std::to_string(firstOverlongLine), firstOverlongEntity, "");
    } else if (overlong > 1) {
        ErrorAlertFromListParams(0, kImportMessages, kSomeOverlong, name, std::to_string(overlong),
                                 std::to_string(firstOverlongLine), firstOverlongEntity);
    }
}

void ReadIgesFile(TFile& file, bool labels, bool twoDimensional) {
    // Emptied before the dialog opens, so Cancel leaves no surfaces of an earlier import.
    ResetImportedGeometry();
    TImportOptionsDialog& options = ImportOptions();
    options.SetImportKind("IGES", kImportKindIges);
    if (!options.RunImportOptions(" " + GetIndString(kImportMessages, kFileLabel), labels,
                                  twoDimensional)) {
        return;
    }
    ReadIgesGeometry(file);
}
