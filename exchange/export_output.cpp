// Export text output and file errors.
#include "exchange/export_output.h"

#include <algorithm>
#include <cmath>

#include "exchange/export_state.h"
#include "foundation/number_text.h"

namespace {

// Sends characters, text and formatted numbers to the export's output file through one byte
// writer, with the error in ExportState as the gate. The first failed write stores its code there
// and later writes do nothing, so callers can write several pieces and check once, through
// EndExportLine or CheckExportError. That check abandons the output and removes the parameter
// file. The point comparisons at the end work on coordinates alone and leave the file untouched.
void WriteBytes(const char* bytes, std::size_t count) {
    TExportState& s = ExportState();
    if (s.error != 0 || count == 0) {
        return;
    }
    std::uint32_t n = static_cast<std::uint32_t>(count);
    s.error = s.outputFile.WriteBytes(&n, bytes);
}

void WritePadded(const std::string& text, int width) {
    if (ExportState().error != 0) {
        return;
    }
    if (width > 0 && static_cast<std::size_t>(width) > text.size()) {
        const std::string padded = std::string(width - text.size(), ' ') + text;
        WriteBytes(padded.data(), padded.size());
    } else {
        WriteBytes(text.data(), text.size());
    }
}

} // namespace

std::string ExportLineEndBytes(std::int32_t lineEndCode) {
    switch (lineEndCode) {
    case 1:
        return "\r";
    case 2:
        return "\r\n";
    case 3:
        return "\n";
    default:
        return std::string();
    }
}

void WriteExportChar(char c) {
    if (c == kExportLineEnd) {
        const std::string end = ExportLineEndBytes(ExportState().lineEndCode);
        WriteBytes(end.data(), end.size());
    } else {
        WriteBytes(&c, 1);
    }
}

void WriteExportText(const std::string& text, int width) { WritePadded(text, width); }

void WriteExportInt(std::int32_t value, int width) { WritePadded(IntToText(value), width); }

void WriteExportReal(double value, int width, int decimals) {
    if (width <= 0 || ExportState().error != 0) {
        return;
    }
    // Has to be in force during the conversion, or a decimal comma setting could reach the file.
    const TScopedDecimalComma point(false);
    WritePadded(RealToText(value, decimals, 1), width);
}

std::string ExportRealToExpText(double value) {
    const TScopedDecimalComma point(false);
    return RealToExpText(value, ExportState().precision);
}

void EndExportLine() {
    WriteExportChar(kExportLineEnd);
    CheckExportError();
}

bool CheckExportError() {
    TExportState& s = ExportState();
    if (s.error == 0) {
        return false;
    }
    // The alert needs the file still open, so it comes before the abandoning.
    if (s.outputFile.IsOpen()) {
        s.outputFile.ShowFileError(s.error);
    }
    AbandonExportFile();
    return true;
}

void AbandonExportFile() {
    TExportState& s = ExportState();
    s.outputFile.Abandon(); // the target stays as it was; a file the export would make is never made
    RemoveParameterFile();
}

void RemoveParameterFile() {
    TFile& file = ExportState().parameterFile;
    if (file.GetFullPath().empty()) {
        return;
    }
    file.Close(0);
    file.Delete();
    file.Reset();
}

std::string WithoutControlCharacters(std::string text) {
    for (char& c : text) {
        // Without the cast, bytes from 128 up would be negative where char is signed, and would be
        // blanked as if below 32.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) {
            c = ' ';
        }
    }
    return text;
}

bool OnePoint(const Point3D& a, const Point3D& b, bool threeD, int decimals) {
    // Half a unit of the last decimal: 2 decimals give 0.005, so 1.000 and 1.004 count as one
    // point, 1.000 and 1.006 do not.
    const double tolerance = 0.5 * std::pow(10.0, -std::clamp(decimals, 0, 15));
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance &&
           (!threeD || std::fabs(a.z - b.z) < tolerance);
}

// Compares with the first point, not the neighbour, so a path of many tiny steps is not taken for
// one point. No points or a single one give true.
bool AllOnePoint(const Point3DArray& points, bool threeD, int decimals) {
    for (int i = 2; i <= points.Count(); ++i) {
        if (!OnePoint(points.At(i), points.At(1), threeD, decimals)) {
            return false;
        }
    }
    return true;
}
