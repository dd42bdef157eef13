// The export record and its small accessors.
#include "exchange/export_state.h"

#include <algorithm>

#include "exchange/export_writers.h"
#include "foundation/string_utils.h"

namespace {

// Keeps the process-wide export record and the flag that says an export is running, each a
// function-local static built on first use and reached by reference. The writers and the drawing
// code share that one record, so a format, scale or colour stored here holds for the calls that
// follow. Layer names pass a filter before they are stored, and ResetExportState puts the defaults
// back.
int& ActiveFlag() {
    static int active = 0;
    return active;
}

// The characters a DXF symbol name may hold besides letters and digits.
bool LayerCharacter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-' || c == '$';
}

} // namespace

TExportState& ExportState() {
    static TExportState state;
    return state;
}

int ExportActive() { return ActiveFlag(); }
void SetExportActive(int active) { ActiveFlag() = active != 0 ? 1 : 0; }

void ResetExportState() {
    ActiveFlag() = 0;
    TExportState& s = ExportState();
    s.format = TExportFormat::dxf2D;
    s.scale = 1.0;
    s.threeD = 0;
    s.parameterFile.Reset();
    s.outputFile.Reset();
    s.previousPoint = Point3D{};
    s.projectionCode = 1;
    s.error = 0;
    s.fileCreated = 0;
    s.polylineOpen = 0;
    s.surfaceOpen = 0;
    s.meshOpen = 0;
    s.meshRows = 0;
    s.meshRowLength = 0;
    s.layerName.assign(1, '0');
    s.colour = 0;
    s.precision = 6;
    s.unitCode = 0;
    s.unitFactor = 1.0;
    s.penPoint = Point3D{};
    s.pathStarted = 0;
    s.curveMode = 0;
    s.lineEndCode = 2;
    // This choice lives in the writers' framing state, not in the record, so it needs its own
    // call.
    SetViewExport3D(0);
    std::copy(std::begin(kDefaultGeometryTypes), std::end(kDefaultGeometryTypes),
              std::begin(s.geometryTypes));
    if (s.picture.RecordingState() != TkvPicture::kRecording) {
        s.picture.Discard();
    }
}

void GetExportState(TExportFormat* format, std::int32_t* threeD, double* scale) {
    const TExportState& s = ExportState();
    *format = s.format;
    *threeD = s.threeD;
    *scale = s.scale;
}

void SetExportState(TExportFormat format, std::int32_t threeD, double scale) {
    TExportState& s = ExportState();
    s.format = format;
    s.threeD = threeD;
    s.scale = scale;
}

double GetExportScale(double* scale) {
    *scale = ExportState().scale;
    return *scale;
}

void GetExportGeometryType(std::int32_t* geometryType) {
    const TExportState& s = ExportState();
    const int code = ExportFormatCode(s.format);
    // Format codes count from 1 and the array from 0: code 8 reads geometryTypes[7], which is 5 by
    // default.
    if (code >= 1 && code <= kExportFormatCount) {
        *geometryType = s.geometryTypes[code - 1];
    }
}

bool IsExportWriting() {
    return ExportActive() == 1 && !IsPictureFormat(ExportState().format);
}

void SetExportLayerName(std::string text) {
    if (ExportActive() != 1) {
        return;
    }
    RemoveCharFromString(' ', &text);
    RemoveCharFromString('.', &text);
    RemoveCharFromString(',', &text);
    // "Wall 1.a" arrives here as "Wall1a" and is stored as "WALL1A", while "*.*" ends up empty and
    // becomes "0". Bytes above 127 lie in none of the accepted ranges, so accented letters are
    // dropped.
    std::erase_if(text, [](char c) { return !LayerCharacter(static_cast<unsigned char>(c)); });
    ChangeCase(&text, true);
    ExportState().layerName = text.empty() ? std::string("0") : text;
}

void GetExportLayerName(std::string* text) { *text = ExportState().layerName; }
void GetExportColour(std::int16_t* colour) { *colour = ExportState().colour; }
void SetExportColour(std::int16_t colour) { ExportState().colour = colour; }

void RemoveCharFromString(char c, std::string* text) {
    std::erase(*text, c);
}

void AssignExportFile(const TFile& file) {
    TExportState& s = ExportState();
    // An open file keeps its path, since the export under way is still writing to it.
    if (!s.outputFile.IsOpen()) {
        s.outputFile.Assign(file);
    }
}
