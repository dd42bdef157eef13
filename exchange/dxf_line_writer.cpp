// The DXF line writer.
#include "exchange/dxf_line_writer.h"

#include "exchange/imported_geometry.h"
#include "foundation/file.h"
#include "foundation/number_text.h"

namespace {

// Writes a DXF file of lines through one static writer that holds the open file, the output column
// and the last point. Calls go BeginDxfFile, SetDxfLastPoint for the first start, WriteDxfLine for
// each segment, then EndDxfFile. All output passes through WriteDxfChar, which stores each write's
// result in ImportStopFlag(), a flag the DXF reader also uses, and drops further characters once
// it is not 0.
struct TDxfLineWriter {
    TFile* file = nullptr;
    int column = 1;
    float last[3] = {0.0f, 0.0f, 0.0f};
};

TDxfLineWriter& Writer() {
    static TDxfLineWriter writer;
    return writer;
}

bool CanWrite() {
    return Writer().file != nullptr && Writer().file->IsOpen() && ImportStopFlag() == 0;
}

void WriteString(const std::string& text) {
    for (char c : text) {
        WriteDxfChar(c);
    }
}

void Line(const std::string& text) {
    WriteDxfText(text, 0);
    WriteDxfChar('\r');
}

// Code 8 becomes two blanks and an 8, then the carriage return.
void Code(std::int16_t code) {
    WriteDxfInt(code, 3);
    WriteDxfChar('\r');
}

void Group(std::int16_t code, const std::string& text) {
    Code(code);
    Line(text);
}

void Section(const char* name) {
    Group(0, "SECTION");
    Group(2, name);
}

void Real(std::int16_t code, double value) {
    Code(code);
    WriteDxfReal(value, 12, 6);
    WriteDxfChar('\r');
}

} // namespace

int DxfColumn() {
    return Writer().column;
}

std::string PadTextLeft(const std::string& text, int width) {
    // The width is tested for being positive before the cast, since a negative one would turn into
    // a huge size.
    if (width > 0 && static_cast<std::size_t>(width) > text.size()) {
        return std::string(width - text.size(), ' ') + text;
    }
    return text;
}

void WriteDxfChar(char c) {
    if (!CanWrite()) {
        return;
    }
    ImportStopFlag() = Writer().file->WriteByte(static_cast<unsigned char>(c));
    Writer().column = c == '\r' ? 1 : Writer().column + 1;
}

void WriteDxfText(const std::string& text, int width) {
    WriteString(PadTextLeft(text, width));
}

void WriteDxfInt(std::int16_t value, int width) {
    WriteDxfText(IntToText(value), width);
}

void WriteDxfReal(double value, int width, int decimals) {
    if (width <= 0) {
        return;
    }
    // Forces a decimal point for this scope, so the user's decimal comma cannot get into the file.
    const TScopedDecimalComma point(false);
    WriteDxfText(RealToText(value, decimals), width);
}

bool BeginDxfFile(TFile& file) {
    TDxfLineWriter& w = Writer();
    w.column = 1;
    w.file = &file;
    // A code left by an earlier import or export would make CanWrite() refuse every character.
    ImportStopFlag() = 0;
    const int code = file.Open(1, 0, 0, 0, 0);
    if (code != 0) {
        ImportStopFlag() = code;
        file.ShowFileError(code);
        w.file = nullptr;
        return false;
    }
    Section("HEADER");
    Group(0, "ENDSEC");
    Section("TABLES");
    for (const char* table : {"LTYPE", "LAYER", "STYLE", "VIEW"}) {
        Group(0, "TABLE");
        Group(2, table);
        Group(70, "0");
        Group(0, "ENDTAB");
    }
    Group(0, "ENDSEC");
    Section("BLOCKS");
    Group(0, "ENDSEC");
    Section("ENTITIES");
    return ImportStopFlag() == 0;
}

void SetDxfLastPoint(double x, double y, double z) {
    float* last = Writer().last;
    last[0] = static_cast<float>(x);
    last[1] = static_cast<float>(y);
    last[2] = static_cast<float>(z);
}

void WriteDxfLine(double x, double y, double z) {
    Line("0");
    Line("LINE");
    Group(8, "0");
    const float* last = Writer().last;
    const double to[3] = {x, y, z};
    for (std::int16_t k = 0; k < 3; ++k) {
        // The start takes codes 10, 20, 30 and the end below takes 11, 21, 31.
        Real(static_cast<std::int16_t>(10 + 10 * k), last[k]);
    }
    for (std::int16_t k = 0; k < 3; ++k) {
        Real(static_cast<std::int16_t>(11 + 10 * k), to[k]);
    }
    // The end becomes the next start, so successive calls draw a connected chain.
    SetDxfLastPoint(x, y, z);
}

int EndDxfFile() {
    Group(0, "ENDSEC");
    Group(0, "EOF");
    TFile* file = Writer().file;
    // Cleared only after the closing groups, which still need it, and on failure too, so that
    // later writes go nowhere.
    Writer().file = nullptr;
    if (file == nullptr || !file->IsOpen()) {
        return ImportStopFlag();
    }
    int code = ImportStopFlag();
    if (code != 0) {
        file->Abandon(); // a failed write: the target stays as it was
    } else {
        code = file->Close(1);
    }
    if (code != 0) {
        file->ShowFileError(code);
    }
    ImportStopFlag() = code;
    return code;
}

void ResetDxfLineWriter() {
    Writer() = TDxfLineWriter{};
}
