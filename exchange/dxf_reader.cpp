// The DXF reader.
#include "exchange/dxf_reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"
#include "foundation/alerts.h"
#include "foundation/file.h"
#include "foundation/number_text.h"
#include "foundation/platform_file.h"
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "framework/busy_state.h"

namespace {

// Reads the lines, circles, polylines, faces and arcs of a DXF file into the imported geometry
// store. ReadDxfFile runs the options dialog, then ReadDxfGeometry opens the file, looks for
// ENTITIES and lets ReadEntities pick a reader by entity name. Each reader collects groups through
// ReadEntityGroups until the next group 0, which stays in the shared state and names the following
// entity. The end of the file and a broken line both set ImportStopFlag(), which ends the loops;
// the state's end field tells the two apart.
constexpr int kImportMessages = 3500;
constexpr int kNotDxf = 1;
constexpr int kDxfFileLabel = 5;
// The reasons of kNotDxf (^0 the line) and the messages of a reading cut short.
constexpr int kNoSection = 7;
constexpr int kLineTooLong = 8;
constexpr int kZeroByte = 9;
constexpr int kUnreadable = 10;
constexpr int kNoEntities = 11;
constexpr int kEntityCut = 12;
constexpr int kOneOutOfRange = 18;
constexpr int kSomeOutOfRange = 19;

// Why the line reader stopped the reading.
enum TDxfEnd { kDxfReading = 0, kDxfEndOfFile = 1, kDxfBroken = 2 };

// One reading's progress and findings. ReadDxfGeometry clears the findings before it opens the
// file and turns them into alerts at the end.
struct TDxfState {
    // ReadEntityGroups, ReadPolyline and ReadEntities hold references to this member across reads,
    // so it has to be refilled in place.
    TDxfGroup group;
    TDxfEnd end = kDxfReading;
    int brokenReason = 0;   // the reason item when broken
    std::int64_t line = 0;  // lines read
    std::string cutEntity; // the entity the end of the file came inside
    // Entities left out for a number out of range, and where the first such number stood.
    int outOfRange = 0;
    std::int64_t firstOutOfRangeLine = 0;
    std::string firstOutOfRangeEntity;
    std::int64_t entityFaultLine = 0; // the first number of this entity beyond a float, or 0
};

TDxfState& DxfReaderState() {
    static TDxfState state;
    return state;
}

// The flag says only that reading is over; why and the reason item are kept in the state, for
// ReadDxfGeometry to choose its alert.
void StopReading(TDxfEnd why, int reason = 0) {
    ImportStopFlag() = -1;
    DxfReaderState().end = why;
    DxfReaderState().brokenReason = reason;
}

bool Stopped() {
    return ImportStopFlag() != 0;
}

// "nan" and "inf" (any case, signed) read as NaN, so that their entity is left out; any other
// text as TextToReal reads it (the common form with a point and no comma directly).
double DxfNumber(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) {
        // An empty or blank text counts as 0.
        return 0.0;
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    std::string word = text.substr(i, 3);
    for (char& c : word) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    // Only three letters are compared, so "-Infinity" is caught as well.
    if (word == "nan" || word == "inf") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The sign was stepped over above because from_chars takes no leading plus; it is applied
    // again on return. A number that from_chars reports as out of range goes on to TextToReal with
    // the whole text.
    if (i < text.size() && (text[i] == '.' || (text[i] >= '0' && text[i] <= '9')) &&
        text.find(',') == std::string::npos) {
        double value = 0.0;
        const auto [end, error] =
            std::from_chars(text.data() + i, text.data() + text.size(), value);
        if (error == std::errc{}) {
            return negative ? -value : value;
        }
    }
    return TextToReal(text);
}

// A reason of list 3500 with the line number.
std::string ReasonText(int item, std::int64_t line) {
    std::string text = GetIndString(kImportMessages, item);
    ParamSubstitute(&text, std::to_string(line), "", "", "");
    return text;
}

float AsFloat(double v) {
    return static_cast<float>(v);
}

struct FilePoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

void Add(const FilePoint& p) {
    AddImportPoint(p.x, p.y, p.z);
}

// Sets the coordinate of a point a group code 10 + k, 20 + k, 30 + k gives; false for any
// other code.
bool TakeCoordinate(std::int32_t code, int k, double number, FilePoint* p) {
    // With k = 1, code 21 sets y of the second point, while code 20 is refused and left for k = 0.
    if (code == 10 + k) {
        p->x = AsFloat(number);
    } else if (code == 20 + k) {
        p->y = AsFloat(number);
    } else if (code == 30 + k) {
        p->z = AsFloat(number);
    } else {
        return false;
    }
    return true;
}

// Calls take(code, number) for every group of the entity, until the stop or a group 0.
// A number beyond what the store keeps (a NaN, an infinity, beyond single precision) marks
// the entity's first such line, which its alert names when the store leaves it out.
template <class Take> void ReadEntityGroups(TFile& file, Take take) {
    TDxfState& state = DxfReaderState();
    const TDxfGroup& g = state.group;
    for (;;) {
        ReadDxfPair(file);
        // The closing group 0 is not passed to take; it stays in the state for the caller to look
        // at.
        if (Stopped() || g.code == 0) {
            return;
        }
        // Tested as a float because the store keeps floats: 1e39 is finite as a double but not in
        // single precision. Lines count from 1, so 0 can mean that none was found.
        if (!std::isfinite(AsFloat(g.number)) && state.entityFaultLine == 0) {
            state.entityFaultLine = state.line;
        }
        take(g.code, g.number);
    }
}

void ReadLine(TFile& file) {
    FilePoint start;
    FilePoint end;
    ReadEntityGroups(file, [&](std::int32_t code, double v) {
        // The second call runs only when the code did not belong to the start point.
        TakeCoordinate(code, 0, v, &start) || TakeCoordinate(code, 1, v, &end);
    });
    Add(start);
    Add(end);
    FinishImportedLine();
}

void ReadCircle(TFile& file) {
    FilePoint centre;
    float radius = 0.0f;
    ReadEntityGroups(file, [&](std::int32_t code, double v) {
        if (code == 40) {
            radius = AsFloat(v);
        } else {
            TakeCoordinate(code, 0, v, &centre);
        }
    });
    Add(centre);
    // The radius travels through the point buffer as a second point, after the centre, with the
    // same value in all three coordinates.
    Add({radius, radius, radius});
    FinishImportedCircle();
}

void ReadPolyline(TFile& file) {
    const TDxfGroup& g = DxfReaderState().group;
    std::int32_t closed = 0;
    FilePoint origin;
    ReadEntityGroups(file, [&](std::int32_t code, double v) {
        if (code == 70) {
            // Bit 1 of the flags means closed: 9 gives a closed polyline, 8 an open one.
            closed = (RoundToNearest(v) & 1) != 0 ? 1 : 0;
        } else {
            TakeCoordinate(code, 0, v, &origin);
        }
    });
    // The group that ended the header decides: without a vertex behind it nothing is added. A stop
    // at a code line has emptied the text and leaves here too.
    if (g.text != "VERTEX") {
        return;
    }
    while (!Stopped()) {
        // A coordinate the vertex does not give keeps the value from the polyline's header, for
        // example a common height in code 30.
        FilePoint vertex = origin;
        bool seen = false;
        ReadEntityGroups(file, [&](std::int32_t code, double v) {
            // A vertex without an x is not added.
            seen = seen || code == 10;
            TakeCoordinate(code, 0, v, &vertex);
        });
        if (seen) {
            Add(vertex);
        }
        // SEQEND stays the current group, and ReadEntities steps over it as a name it does not
        // read.
        if (g.text == "SEQEND") {
            break;
        }
    }
    FinishImportedPolyline(closed);
}

void ReadFace(TFile& file) {
    FilePoint corners[4];
    ReadEntityGroups(file, [&](std::int32_t code, double v) {
        // The loop has no body: it stops at the first corner that takes the code, so 13 passes
        // three corners and sets x of the fourth.
        for (int k = 0; k < 4 && !TakeCoordinate(code, k, v, &corners[k]); ++k) {
        }
    });
    for (const FilePoint& c : corners) {
        Add(c);
    }
    FinishImportedPolyline(1);
}

// Segments of an arc of length `metres` at the segment length: rounded, 1 .. kMaxArcSegments.
int ArcSegments(double metres, double segment) {
    // Written as a negation so that a NaN segment length also gives one segment, as does a length
    // that is not finite.
    if (!(segment > 0.0) || !std::isfinite(metres)) {
        return 1;
    }
    const double n = std::round(metres / segment);
    // The limits are checked on the double, before the cast, since a huge quotient would not fit
    // an int. 10 m at 3 m gives 3 segments; 0.4 m at 1 m rounds to 0 and becomes 1.
    return n < 1.0 ? 1 : n > kMaxArcSegments ? kMaxArcSegments : static_cast<int>(n);
}

void ReadArc(TFile& file) {
    FilePoint centre;
    FilePoint extrusion;
    float radius = 0.0f;
    double startAngle = 0.0;
    double endAngle = 0.0;
    ReadEntityGroups(file, [&](std::int32_t code, double v) {
        switch (code) {
        case 40:
            radius = AsFloat(v);
            break;
        case 50:
            startAngle = v;
            break;
        case 51:
            endAngle = v;
            break;
        case 210:
            extrusion.x = AsFloat(v);
            break;
        case 220:
            extrusion.y = AsFloat(v);
            break;
        default:
            TakeCoordinate(code, 0, v, &centre);
        }
    });
    // An arc cut short may lack its radius or angles, so no segment is made from it; ReadEntities
    // still notes it as cut.
    if (Stopped()) {
        return;
    }
    // An arc across 0 degrees: 350 to 10 becomes 350 to 370, a sweep of 20 degrees instead of 340
    // backwards.
    if (startAngle > endAngle) {
        endAngle += 360.0;
    }
    const double start = startAngle * std::numbers::pi / 180.0;
    const double end = endAngle * std::numbers::pi / 180.0;
    TImportOptionsDialog& options = ImportOptions();
    // Radius times sweep, brought to metres by the unit factor. Radius 2 over 90 degrees at factor
    // 1 is about 3.14 m, which makes 6 segments at a resolution of 0.5 m.
    const double length = options.ImportUnitFactor() * radius * std::fabs(end - start);
    const int n = ArcSegments(length, options.GetArcRes());
    const auto pointAt = [&](double t) {
        return FilePoint{AsFloat(centre.x + radius * std::cos(t)),
                         AsFloat(centre.y + radius * std::sin(t)), centre.z};
    };
    const auto add = [&](const FilePoint& p) {
        if (extrusion.x != 0.0f) {
            Add({p.z, p.x, p.y});
        } else if (extrusion.y != 0.0f) {
            Add({p.y, p.z, p.x});
        } else {
            Add(p);
        }
    };
    FilePoint from = pointAt(start);
    for (int i = 1; i <= n && !Stopped(); ++i) {
        // Each angle is computed from i / n rather than by adding steps, so rounding does not pile
        // up towards the end angle.
        const FilePoint to = pointAt(start + (static_cast<double>(i) / n) * (end - start));
        add(from);
        add(to);
        // Each chord is stored as a line of its own; it starts from the very point the previous
        // one ended on, so there are no gaps.
        FinishImportedLine();
        from = to;
    }
}

void ReadEntities(TFile& file) {
    TDxfState& state = DxfReaderState();
    const TDxfGroup& g = state.group;
    while (!Stopped()) {
        // On the first pass this is ENTITIES itself, which matches no reader and is stepped over.
        const std::string entity = g.text;
        // Compared again after the entity: a higher count means the store refused something of it.
        // An arc with several refused chords still counts as one entity.
        const int leftOut = EntitiesLeftOutNotFinite();
        const std::int64_t entityLine = state.line;
        state.entityFaultLine = 0;
        if (entity == "LINE" || entity == "3DLINE") {
            ReadLine(file);
        } else if (entity == "CIRCLE") {
            ReadCircle(file);
        } else if (entity == "POLYLINE") {
            ReadPolyline(file);
        } else if (entity == "3DFACE") {
            ReadFace(file);
        } else if (entity == "ARC") {
            ReadArc(file);
        } else {
            ReadDxfPair(file);
            // Skips the checks below, which concern only entities that were read.
            continue;
        }
        if (Stopped() && state.end == kDxfEndOfFile) { // no group 0 closed it: left out
            state.cutEntity = entity;
        } else if (EntitiesLeftOutNotFinite() > leftOut) {
            if (state.outOfRange++ == 0) {
                // The entity's own line serves when no single number was too large but a computed
                // one was: an arc with centre x 3e38 and radius 3e38 reaches 6e38, beyond a float.
                state.firstOutOfRangeLine =
                    state.entityFaultLine != 0 ? state.entityFaultLine : entityLine;
                state.firstOutOfRangeEntity = entity;
            }
        }
    }
}

} // namespace

const TDxfGroup& DxfGroup() {
    return DxfReaderState().group;
}

void ReadDxfLine(TFile& file, std::string* text) {
    text->clear();
    // Every line read clears the stop, so callers have to test Stopped() before they read on, or a
    // stop would be lost.
    ImportStopFlag() = 0;
    ++DxfReaderState().line;
    for (;;) {
        std::uint8_t byte = 0;
        const int error = file.ReadByte(&byte);
        // A last line without a line end is still counted and its text kept, but the stop is set
        // along with it.
        if (error == kEndOfFile) {
            if (text->empty()) {
                --DxfReaderState().line; // no line there
            }
            StopReading(kDxfEndOfFile);
            return;
        }
        if (error != 0 || byte == 0) {
            StopReading(kDxfBroken, error != 0 ? kUnreadable : kZeroByte);
            return;
        }
        if (byte == '\n') {
            return;
        }
        if (byte == '\r') {
            std::uint8_t next = 0;
            // Accepts CR, LF and CR LF as line ends. After a CR the next byte is read as a trial,
            // and a byte of the next line is given back by stepping back one.
            if (file.ReadByte(&next) == 0 && next != 0 && next != '\n') {
                file.SetPosition(3, -1);
            }
            return;
        }
        text->push_back(static_cast<char>(byte));
        // Tested after the append: a line of exactly kMaxDxfLineLength characters passes, one more
        // breaks the reading. Line ends do not count.
        if (static_cast<int>(text->size()) > kMaxDxfLineLength) {
            StopReading(kDxfBroken, kLineTooLong);
            return;
        }
    }
}

// The code is set even when the reading stopped on this line, so it is valid only after a test of
// Stopped().
void ReadDxfGroupCode(TFile& file, std::int32_t* code) {
    std::string line;
    ReadDxfLine(file, &line);
    *code = TextToLong(line);
}

void ReadDxfPair(TFile& file) {
    TDxfGroup& g = DxfReaderState().group;
    do {
        ProgressTick();
        ReadDxfGroupCode(file, &g.code);
        if (Stopped()) { // a group cut at its code line is no group
            // Emptied so that no caller takes the previous group's text for a new one.
            g.text.clear();
            g.number = 0.0;
            return;
        }
        ReadDxfLine(file, &g.text);
        // Converted for every group, names included, so entity readers get a number without
        // knowing which codes carry one.
        g.number = DxfNumber(g.text);
    } while (g.code == 999 && !Stopped());
}

void ReadDxfGeometry(TFile& file) {
    ResetImportedGeometry();
    TDxfState& state = DxfReaderState();
    state.end = kDxfReading;
    state.brokenReason = 0;
    state.line = 0;
    state.cutEntity.clear();
    state.outOfRange = 0;
    state.firstOutOfRangeLine = 0;
    state.firstOutOfRangeEntity.clear();
    if (file.Open(0, 1, 0, 0, 1) != 0) {
        return;
    }
    const std::string name = file.GetFullPath();
    SetImportFileName(name);
    // The alert comes first, then the store is emptied, so a refused file leaves no partial
    // import.
    const auto refuse = [&](int reason) {
        ErrorAlertFromListParams(0, kImportMessages, kNotDxf, name,
                                 ReasonText(reason, state.line), "", "");
        ResetImportedGeometry();
    };
    const TDxfGroup& g = state.group;
    ReadDxfPair(file);
    // Tested before the SECTION check, so a broken first pair is reported with its own reason
    // instead of as a missing section.
    if (state.end == kDxfBroken) {
        refuse(state.brokenReason);
    } else if (g.code != 0 || g.text != "SECTION") {
        refuse(kNoSection);
    } else {
        while (!Stopped() && g.text != "ENTITIES") {
            ReadDxfPair(file);
        }
        // Has to be noted before ReadEntities, which returns only once reading has stopped. If
        // ENTITIES was not found, the stop is already set and ReadEntities does nothing.
        const bool entitiesFound = !Stopped();
        ReadEntities(file);
        if (state.end == kDxfBroken) {
            refuse(state.brokenReason);
        } else if (!entitiesFound) {
            ErrorAlertFromListParams(0, kImportMessages, kNoEntities, name,
                                     std::to_string(state.line), "", "");
        } else if (!state.cutEntity.empty()) {
            // The entities read before the cut stay imported; the alert gives their number as
            // lines, circles and polylines together.
            int lines = 0, circles = 0, polylines = 0, points = 0, segments = 0;
            GetImportedCounts(&lines, &circles, &polylines, &points, &segments);
            ErrorAlertFromListParams(0, kImportMessages, kEntityCut, name,
                                     std::to_string(state.line), state.cutEntity,
                                     std::to_string(lines + circles + polylines));
        }
        if (state.end == kDxfBroken) {
            // refused whole: nothing of it was imported
        } else if (state.outOfRange == 1) {
            ErrorAlertFromListParams(0, kImportMessages, kOneOutOfRange, name,
                                     std::to_string(state.firstOutOfRangeLine),
                                     state.firstOutOfRangeEntity, "");
        } else if (state.outOfRange > 1) {
            ErrorAlertFromListParams(0, kImportMessages, kSomeOutOfRange, name,
                                     std::to_string(state.outOfRange),
                                     std::to_string(state.firstOutOfRangeLine),
                                     state.firstOutOfRangeEntity);
        }
    }
    file.Close(0);
    file.ClearErrors();
    ResetImportedPointBuffer();
    // A reading that ran to the end of the file leaves the flag at -1, which a later user of it
    // would take for an error.
    ImportStopFlag() = 0;
    SetImportFileName("");
}

void ReadDxfFile(TFile& file, bool labels, bool twoDimensional) {
    // Runs before the dialog, so after Cancel the store is empty and the previous import is gone.
    ResetImportedGeometry();
    TImportOptionsDialog& options = ImportOptions();
    options.SetImportKind("DXF", kImportKindDxf);
    if (!options.RunImportOptions(" " + GetIndString(kImportMessages, kDxfFileLabel), labels,
                                  twoDimensional)) {
        return;
    }
    ReadDxfGeometry(file);
}

void ResetDxfReader() {
    DxfReaderState() = TDxfState{};
}
