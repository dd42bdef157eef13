// IGES lines, sections and entities of the export.
#include "exchange/export_iges.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "drawing/graphics_port.h"
#include "exchange/export_output.h"
#include "exchange/export_state.h"
#include "foundation/check.h"
#include "foundation/number_text.h"
#include "framework/busy_state.h"

namespace {

constexpr char kSectionLetters[] = "SGDPT";
constexpr int kLineColumns = 80;
constexpr double kPointsPerMetre = 2834.6456693;

// Fills up but does not cut: "42" at width 7 becomes five blanks and 42, while a longer text comes
// back whole. Sequence numbers and pointers therefore keep their 7 columns up to 9999999.
std::string Padded(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The count in front tells a reader where the string ends, so a comma or semicolon inside it does
// not end the field: "a,b" becomes 3Ha,b. It counts bytes.
std::string Hollerith(const std::string& text) {
    return IntToText(static_cast<std::int32_t>(text.size())) + "H" + text;
}

// The decimal comma is off during the conversion, since a comma is the field delimiter here and
// 1,5 would read as two parameters.
std::string Fixed(double value, int decimals) {
    const TScopedDecimalComma point(false);
    return RealToText(value, decimals, 1);
}

// Each text fills two neighbouring global parameters, the IGES unit flag and the unit's name as a
// counted string: 10,2HCM is flag 10 and CM. An unlisted code falls back to metres.
const char* UnitText(std::int32_t code) {
    switch (code) {
    case 1:
        return "10,2HCM";
    case 2:
        return "2,2HMM";
    case 3:
        return "4,2HFT";
    case 4:
        return "1,2HIN";
    default:
        return "6,1HM";
    }
}

// YYMMDD.HHNNSS in local time.
std::string DateText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%02d%02d%02d.%02d%02d%02d", local.tm_year % 100,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// A new empty file of a unique name in the system's temporary folder; empty on failure.
std::string MakeParameterPath() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        folder = "/tmp";
    }
    std::string path = (folder / "corvalind-iges-XXXXXX").string();
    // mkstemp creates the file and writes the chosen name over the six X's in path itself. The
    // descriptor is not kept, because BeginIgesFile opens the file by its path.
    const int fd = ::mkstemp(path.data());
    if (fd < 0) {
        return std::string();
    }
    ::close(fd);
    return path;
}

// The width of the heaviest line weight, on paper.
constexpr double kLineWeightMetres = 0.0005;

double ExportFactor() {
    const TExportState& s = ExportState();
    return s.scale * s.unitFactor;
}

// A D-line field: the text right-justified in 8 columns.
std::string Field(const std::string& text) { return Padded(text, 8); }

} // namespace

void WriteIgesDirectoryLines(int type, std::int32_t lineCount, const std::string& form,
                             const std::string& status, const std::string& label,
                             std::int32_t subscript) {
    TIgesState& g = IgesState();
    const std::string typeField = Field(IntToText(type));
    // Counts back from the last P line written, so the entity's P lines must be the newest ones:
    // with 20 lines in the section, 3 of them this entity's, the pointer is 20 - 3 + 1 = 18.
    const std::int32_t pointer = g.counters[kIgesParameter] - lineCount + 1;
    const std::string blank(8, ' ');
    WriteIgesLine(typeField + Field(IntToText(pointer)) + blank + Field("1") + blank + blank +
                      blank + blank + Field(status),
                  kIgesDirectory, g.counters[kIgesDirectory] + 1);
    const std::string colour = label.empty() ? blank : Field("0");
    // line weight 1 of the one gradation the global section gives its width
    std::string second = typeField + Field("1") + colour + Field(IntToText(lineCount)) +
                         Field(form);
    if (!label.empty()) {
        second += blank + blank + Field(label) + Field(IntToText(subscript));
    }
    WriteIgesLine(second, kIgesDirectory, g.counters[kIgesDirectory] + 1);
}

TIgesState& IgesState() {
    static TIgesState state;
    return state;
}

// BeginIgesFile must have set the template first, as its tail supplies the blanks and the line
// end. Once the export has an error, nothing more is written or counted.
void WriteIgesLine(std::string text, int section, std::int32_t sequence) {
    TExportState& s = ExportState();
    TIgesState& g = IgesState();
    CORVALIND_CHECK(section >= kIgesStart && section <= kIgesTerminate,
                    "sections are 0 S to 4 T");
    const std::size_t columns = section == kIgesParameter ? kIgesParameterColumns
                                                          : kIgesDataColumns;
    CORVALIND_CHECK(text.size() <= columns, "a line holds its section's data columns");
    if (s.error != 0) {
        return;
    }
    text += g.lineTemplate.substr(text.size());
    if (section == kIgesParameter) {
        // The entity's D lines are not written yet, so the next D number is the one they will get:
        // after two entities with two D lines each, the third's P lines point to 5. Writing the D
        // lines first would break this link.
        const std::string pointer = Padded(IntToText(g.counters[kIgesDirectory] + 1), 7);
        text.replace(65, 7, pointer);
    }
    text[72] = kSectionLetters[section];
    text.replace(73, 7, Padded(IntToText(sequence), 7));
    if (section != kIgesTerminate) {
        ++g.counters[section];
    }
    TFile& file = section == kIgesParameter ? s.parameterFile : s.outputFile;
    std::uint32_t count = static_cast<std::uint32_t>(text.size());
    s.error = file.WriteBytes(&count, text.data());
    CheckExportError();
}

int WriteIgesRecord(const std::vector<std::string>& tokens, int section, int columns) {
    TIgesState& g = IgesState();
    int lines = 0;
    std::string line;
    const auto flush = [&] {
        WriteIgesLine(line, section, g.counters[section] + 1);
        line.clear();
        ++lines;
    };
    for (const std::string& token : tokens) {
        // A token that fits a line of its own starts a new one rather than being split. With 72
        // columns, 70 used and a token of 5, the line is flushed at 70.
        if (line.size() + token.size() > static_cast<std::size_t>(columns) &&
            token.size() <= static_cast<std::size_t>(columns) && !line.empty()) {
            flush();
        }
        std::size_t at = 0;
        // Only a token longer than a whole line is cut here, beginning in the room that is left:
        // at 64 columns with 10 used, a token of 100 gives 54 characters to this line and 46 to
        // the next.
        while (line.size() + (token.size() - at) > static_cast<std::size_t>(columns)) {
            const std::size_t room = columns - line.size();
            line += token.substr(at, room);
            at += room;
            flush();
        }
        line += token.substr(at);
    }
    if (!line.empty()) {
        flush();
    }
    return lines;
}

std::string IgesStatusNumber(int entityType) {
    // The digits go in pairs: 01 in the second pair marks an entity physically dependent on its
    // parent, 05 in the third a curve in parameter space. 144, the trimmed surface, keeps 00 in
    // the second and stands on its own.
    if (IgesState().subordinateMode == 0) {
        return "00000000";
    }
    switch (entityType) {
    case 106:
    case 128:
        return "00010000";
    case 126:
        return "00010500";
    case 142:
        return "00010001";
    case 144:
        return "00000001";
    default:
        return "00000000";
    }
}

bool BeginIgesFile(const DoubleRect& extents) {
    TExportState& s = ExportState();
    TIgesState& g = IgesState();
    // The template gives lines one common length, 81 or 82 characters with the end, which lets
    // EndIgesFile read the parameter lines back by size alone.
    g.lineTemplate = std::string(kLineColumns, ' ') +
                     (s.lineEndCode == 2   ? std::string("\r\n")
                      : s.lineEndCode == 3 ? std::string("\n")
                                           : std::string("\r"));
    std::fill(std::begin(g.counters), std::end(g.counters), 0);
    const std::string path = MakeParameterPath();
    s.parameterFile.Reset();
    s.parameterFile.SetFullPath(path);
    const int code = path.empty() ? kAccessDenied : s.parameterFile.Open(1, 0, 0, 0, 0);
    if (code != 0) {
        s.parameterFile.ShowFileError(code);
        RemoveParameterFile();
        return false;
    }
    WriteIgesRecord({"Data transfer to IGES file format"}, kIgesStart, kIgesDataColumns);
    WriteIgesRecord({"1H,,", "1H;,", "7HTrellin,", Hollerith(s.outputFile.GetFileName()) + ",",
                     "5HLinux,"},
                    kIgesGlobal, kIgesDataColumns);
    WriteIgesRecord({"11HVersion 6.0,", "32,", "38,", "6,", "38,", "15,", ",",
                     Fixed(s.scale, 5) + ",", std::string(UnitText(s.unitCode)) + ",", "1,",
                     Fixed(kLineWeightMetres * s.unitFactor, 5) + ","},
                    kIgesGlobal, kIgesDataColumns);
    // The largest of width, height and the four edges' distances from zero, so a small drawing far
    // from the origin counts in full: left 100 and right 103 give at least 103, not 3.
    const double span = std::max({std::fabs(extents.bottom - extents.top),
                                  std::fabs(extents.right - extents.left), std::fabs(extents.left),
                                  std::fabs(extents.right), std::fabs(extents.top),
                                  std::fabs(extents.bottom)});
    // The 13 is the fixed length of DateText: six digits, a point, six digits. A change of that
    // format must change the count as well.
    WriteIgesRecord({"13H" + DateText() + ",", "0.0001,", Fixed(span * ExportFactor(), 5) + ","},
                    kIgesGlobal, kIgesDataColumns);
    WriteIgesRecord({"9HQuennmark,", "9HQuennmark,", "6,", "0;"}, kIgesGlobal,
                    kIgesDataColumns);
    return true;
}

void WriteIgesCopiousData() {
    TExportState& s = ExportState();
    TIgesState& g = IgesState();
    const int n = g.pointBuffer.Count();
    if (n == 0) {
        return;
    }
    const bool threeD = s.threeD != 0;
    if (AllOnePoint(g.pointBuffer, threeD, s.precision)) { // a line seen end-on
        g.pointBuffer.SetCount(0);
        return;
    }
    std::vector<std::string> tokens;
    tokens.reserve(static_cast<std::size_t>(n) * 3 + 1);
    // Flag 1 means x, y pairs sharing one z, given once as 0.0; flag 2 means triples. Two points
    // in 2-D give 106,1,2,0.0, and then four coordinates.
    tokens.push_back(threeD ? "106,2," + IntToText(n) + ","
                            : "106,1," + IntToText(n) + ",0.0,");
    {
        const TScopedDecimalComma point(false);
        for (int i = 1; i <= n; ++i) {
            const Point3D& p = g.pointBuffer.At(i);
            tokens.push_back(RealToText(p.x, s.precision, 1) + ",");
            tokens.push_back(RealToText(p.y, s.precision, 1) + ",");
            if (threeD) {
                tokens.push_back(RealToText(p.z, s.precision, 1) + ",");
            }
        }
    }
    // The last coordinate's comma becomes the semicolon that ends the record.
    tokens.back().back() = ';';
    s.entityLineCount = WriteIgesRecord(tokens, kIgesParameter, kIgesPathColumns);
    WriteIgesDirectoryLines(106, s.entityLineCount, threeD ? "12" : "11", IgesStatusNumber(106));
    g.pointBuffer.SetCount(0);
}

void WriteIgesNote(const Point3D& at, const std::string& text, int pointSize) {
    TExportState& s = ExportState();
    // The width, the count and the string are all taken from the text after replacement, so they
    // agree with what is written.
    const std::string note = WithoutControlCharacters(text);
    const TGraphicsPort* port = CurrentPort();
    const double width = port != nullptr ? port->StringWidth(note) / kPointsPerMetre : 0.0;
    const double height = pointSize * 0.7 / kPointsPerMetre;
    const double k = ExportFactor();
    const std::string count = IntToText(static_cast<std::int32_t>(note.size()));
    const int first = WriteIgesRecord({"212,", "1,", count + ",", ExportRealToExpText(width) + ",",
                                       ExportRealToExpText(height) + ",", "1,", ",", "0.0,",
                                       "0,", "0,"},
                                      kIgesParameter, kIgesParameterColumns);
    const int second = WriteIgesRecord(
        {ExportRealToExpText(at.x * k) + ",", ExportRealToExpText(at.y * k) + ",",
         ExportRealToExpText(at.z * k) + ",", Hollerith(note) + ";"},
        kIgesParameter, kIgesParameterColumns);
    s.entityLineCount = first + second;
    WriteIgesDirectoryLines(212, s.entityLineCount, "", "00000100");
}

void EndIgesFile() {
    TExportState& s = ExportState();
    TIgesState& g = IgesState();
    // The last path may still be in the buffer, and its P lines must reach the parameter file
    // before that is closed and reopened for reading.
    WriteIgesCopiousData();
    if (s.error == 0) {
        s.error = s.parameterFile.Close(0);
        if (s.error == 0) {
            s.error = s.parameterFile.Open(0, 1, 0, 0, 0);
        }
        CheckExportError();
    }
    std::string line(g.lineTemplate.size(), ' ');
    for (std::int32_t i = 0; i < g.counters[kIgesParameter] && s.error == 0; ++i) {
        ProgressTick();
        std::uint32_t count = static_cast<std::uint32_t>(line.size());
        s.error = s.parameterFile.ReadBytes(&count, line.data());
        if (s.error == 0) {
            s.error = s.outputFile.WriteBytes(&count, line.data());
        }
        CheckExportError();
    }
    if (s.error == 0) {
        std::string terminate;
        // Gives the line counts of S, G, D and P in 8 columns each, 32 in all. It comes after the
        // last D and P lines, when the counts are final.
        for (int k = 0; k < 4; ++k) {
            terminate += kSectionLetters[k];
            terminate += Padded(IntToText(g.counters[k]), 7);
        }
        WriteIgesLine(terminate, kIgesTerminate, 1);
    }
    // Reached after an error too, so a failed export also drops its temporary file.
    RemoveParameterFile();
}
