// The IGES import file model.
#include "exchange/iges_import_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <cstdio>

#include "foundation/file.h"
#include "foundation/number_text.h"

namespace {

// Reads an IGES file as fixed lines of 80 columns, section by section, and delivers its parameter
// records as entities. The start section settles the length of a line and the global section the
// two delimiters, so both must be read before any entity. Each section reads until a line belongs
// to another one, then moves back to that line for its successor. Parameter text passes through a
// character scanner into a number and on to the entity being filled, which is one of three objects
// reused from record to record.
constexpr int kColumns = 80;
constexpr int kSectionColumn = 72; // column 73: the section letter
constexpr int kGlobalColumns = 72;
constexpr int kParameterColumns = 64; // the data field of a P line

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// No line end among the 80 columns.
bool HasEightyColumns(const char* bytes) {
    return std::find_if(bytes, bytes + kColumns, IsLineEnd) == bytes + kColumns;
}

char Letter(const std::string& line) {
    return line.size() > kSectionColumn ? line[kSectionColumn] : '\0';
}

// Leading blanks skipped, then the longest number there, as atof reads it; 0 for none. The
// exponent may be written with D as well as E (1.0D3). A value beyond the range of a double
// gives a NaN, so that the entity holding it is refused; one below it underflows to 0.
double ValueOf(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) {
        return 0.0;
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    // One sign has been taken already. from_chars accepts a minus itself, so without this test
    // "--5" would come out as 5.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        return 0.0;
    }
    std::string number = text.substr(i);
    const std::size_t d = number.find_first_of("Dd");
    // Only a D straight after a digit or a point is an exponent. from_chars knows e but not D, so
    // "1.0D3" becomes "1.0e3" and gives 1000.
    if (d != std::string::npos && d > 0 &&
        (std::isdigit(static_cast<unsigned char>(number[d - 1])) != 0 || number[d - 1] == '.')) {
        number[d] = 'e';
    }
    double value = 0.0;
    const char* first = number.data();
    const auto [end, error] = std::from_chars(first, first + number.size(), value);
    // from_chars reports both directions with the same error and leaves the value untouched, so
    // the matched text decides: "1e400" gives a NaN, "1e-400" gives 0.
    if (error == std::errc::result_out_of_range) {
        // the exponent's sign tells an overflow from an underflow
        const std::string used(first, end);
        const std::size_t e = used.find_first_of("eE");
        const bool under = e != std::string::npos && e + 1 < used.size() && used[e + 1] == '-';
        return under ? 0.0 : std::numeric_limits<double>::quiet_NaN();
    }
    if (error != std::errc{}) {
        return 0.0;
    }
    return negative ? -value : value;
}

// Free-format parameter data, one character at a time: blanks between delimiters and values
// carry nothing, and a Hollerith string (nH and n characters) is taken whole, delimiters and
// blanks in it included.
class TFreeFormat {
public:
    enum TKind { kValueCharacter, kStringCharacter, kBlank, kParameterEnd, kRecordEnd };

    // Classifies one character; the order of the tests is the rule. A running string comes first,
    // so that delimiters in it are text: in "5HA,B;C," the five characters after H are the string
    // and only the last comma ends the parameter. The state lasts between calls, so a value or
    // string may run on over a line end as long as the same scanner is used.
    TKind Take(char c, char parameterDelimiter, char recordDelimiter) {
        if (stringLeft > 0) {
            --stringLeft;
            return kStringCharacter;
        }
        if (c == parameterDelimiter || c == recordDelimiter) {
            count = 0;
            digitsOnly = true;
            any = false;
            return c == recordDelimiter ? kRecordEnd : kParameterEnd;
        }
        // A blank leaves the digits collected so far alone, so "1 2H" still announces a string of
        // 12 characters.
        if (c == ' ') {
            return kBlank;
        }
        // H opens a string only after a plain digit count. In a value such as "AH" it is an
        // ordinary character.
        if (c == 'H' && any && digitsOnly) {
            stringLeft = count;
            digitsOnly = false;
            return kValueCharacter;
        }
        if (c >= '0' && c <= '9') {
            // The cap keeps a long run of digits from overflowing the count.
            count = std::min<std::int64_t>(count * 10 + (c - '0'), kLongestString);
        } else {
            digitsOnly = false;
        }
        any = true;
        return kValueCharacter;
    }

private:
    static constexpr std::int64_t kLongestString = 1'000'000'000;
    std::int64_t stringLeft = 0; // characters of the string still to come
    std::int64_t count = 0;      // the value's digits so far, while it is only digits
    bool digitsOnly = true;
    bool any = false;
};

bool IsIgesStringParameter(int k) {
    return (k >= 1 && k <= 6) || k == 12 || k == 15 || k == 18 || k == 21 || k == 22;
}

} // namespace

IgesImportFile::IgesImportFile(TFile* f) : file(f) {
    copious.Reset();
    surface.Reset();
}

IgesImportFile::~IgesImportFile() {
    Close();
}

void IgesImportFile::Close() {
    // The flag makes a second call harmless, so the destructor can follow ReadTerminate, which
    // closes the file too.
    if (open) {
        file->Close(0);
        open = false;
    }
}

const std::string& IgesImportFile::GlobalField(int k) const {
    static const std::string none;
    return k >= 0 && k < kIgesGlobalFields ? globalFields[k] : none;
}

std::int32_t IgesImportFile::DirectoryField(int k) const {
    return k >= 1 && k <= 20 ? directoryFields[k - 1] : 0;
}

void IgesImportFile::GoToLineStart() {
    file->SetPosition(1, lineStart);
}

IgesImportFile::TLineRead IgesImportFile::ReadLine(std::string* line) {
    // Remembered before the read, so that GoToLineStart can hand the same line to the next
    // section.
    lineStart = static_cast<std::int32_t>(file->GetPosition());
    char bytes[82] = {};
    std::uint32_t count = static_cast<std::uint32_t>(lineLength);
    const int error = file->ReadBytes(&count, bytes);
    // Reaching the end of the file is no failure here, since the last line may be short by its
    // line end; the count tells how much arrived.
    if (error != 0 && error != kEndOfFile) {
        return kLineBroken;
    }
    if (count == 0) {
        return kLineEnd;
    }
    // The last line may lack its line end; any other line must end at column 80.
    const bool whole = count == static_cast<std::uint32_t>(lineLength) &&
                       IsLineEnd(bytes[kColumns]) &&
                       (!crLf || (bytes[kColumns] == '\r' && bytes[kColumns + 1] == '\n'));
    const bool last = error == kEndOfFile && count >= kColumns &&
                      (count == kColumns || IsLineEnd(bytes[kColumns]));
    // The second test catches a line end inside the first 80 columns, which means a shorter line
    // and would shift all that follow.
    if ((!whole && !last) || !HasEightyColumns(bytes)) {
        return kLineBroken;
    }
    line->assign(bytes, kColumns);
    return kLineRead;
}

bool IgesImportFile::ReadStartSection() {
    file->SetPosition(1, 0);
    lineStart = 0;
    char bytes[82] = {};
    // Reads enough for 80 columns and a two-character line end, to find out which line end the
    // file uses. ReadLine depends on the length set here.
    std::uint32_t count = 82;
    const int error = file->ReadBytes(&count, bytes);
    if ((error != 0 && error != kEndOfFile) || count < kColumns + 1 ||
        !IsLineEnd(bytes[kColumns]) || !HasEightyColumns(bytes)) {
        return false;
    }
    if (count == 82 && bytes[kColumns] == '\r' && bytes[kColumns + 1] == '\n') {
        crLf = true;
        lineLength = 82;
    } else {
        lineLength = 81;
    }
    // Back to the start, so the first line is also judged by its section letter.
    file->SetPosition(1, 0);
    for (;;) {
        std::string line;
        const TLineRead read = ReadLine(&line);
        if (read == kLineBroken) {
            return false;
        }
        if (read == kLineEnd || (Letter(line) != 'S' && Letter(line) != 'B' &&
                                 Letter(line) != 'C')) {
            GoToLineStart();
            return true;
        }
    }
}

bool IgesImportFile::ReadGlobalSection() {
    directoryCount = 0;
    // The first two parameters are the delimiters themselves, which are taken by hand below; the
    // scanner starts in field 2.
    std::int32_t field = 2;
    bool first = true;
    TFreeFormat scanner;
    for (;;) {
        std::string line;
        const TLineRead read = ReadLine(&line);
        if (read == kLineBroken) {
            return false;
        }
        if (read == kLineEnd || Letter(line) != 'G') {
            GoToLineStart();
            return !first;
        }
        std::size_t i = 0;
        if (first) {
            first = false;
            // Four openings are known: ",," for both defaults, ",1H;," for a default parameter
            // delimiter, "1H,,1H;," for both given and "1H,,," for a default record delimiter. In
            // each, i is left on the delimiter that closes field 2, so the scanner moves to field
            // 3 with its first character.
            if (line[0] == ',' && line[1] == ',') {
                parameterDelimiter = ',';
                recordDelimiter = ';';
                i = 1;
            } else if (line[0] == ',') {
                parameterDelimiter = ',';
                recordDelimiter = line[3];
                i = 4;
            } else if (line[1] == 'H' && line[5] == 'H') {
                parameterDelimiter = line[2];
                recordDelimiter = line[6];
                i = 7;
            } else if (line[1] == 'H') {
                parameterDelimiter = line[2];
                recordDelimiter = ';';
                i = 4;
            } else {
                return false;
            }
            // Equal delimiters could not be told apart by the scanner, and a blank one would turn
            // every blank into a parameter end.
            if (parameterDelimiter == recordDelimiter || parameterDelimiter == ' ' ||
                recordDelimiter == ' ') {
                return false;
            }
        }
        for (; i < kGlobalColumns; ++i) {
            const char c = line[i];
            switch (scanner.Take(c, parameterDelimiter, recordDelimiter)) {
            // The rest of this line is ignored; the file already stands at the line after it.
            case TFreeFormat::kRecordEnd:
                StripIgesHolleriths();
                return true;
            case TFreeFormat::kParameterEnd:
                ++field;
                break;
            case TFreeFormat::kBlank:
                break;
            case TFreeFormat::kValueCharacter:
            case TFreeFormat::kStringCharacter:
                // Characters beyond the field's length or the last field are dropped, but the
                // scanner still follows them, so the later fields keep their numbers.
                if (field < kIgesGlobalFields &&
                    globalFields[field].size() < kIgesGlobalFieldLength) {
                    globalFields[field].push_back(c);
                }
                break;
            }
        }
    }
}

void IgesImportFile::StripIgesHolleriths() {
    for (int k = 3; k < kIgesGlobalFields; ++k) {
        if (!IsIgesStringParameter(k)) {
            continue;
        }
        std::string& f = globalFields[k];
        // The count before H is looked for in the first five characters only, so an H further on
        // in the text is left alone. "4Htest" becomes "test".
        const std::size_t h = f.substr(0, 5).find('H');
        if (h != std::string::npos) {
            f.erase(0, h + 1);
        }
    }
}

bool IgesImportFile::ReadDirectorySection() {
    for (;;) {
        // An entry takes two lines, and reading the second moves lineStart. Keeping the start of
        // the pair lets the reader go back over both when they are no entry.
        const std::int32_t pairStart = static_cast<std::int32_t>(file->GetPosition());
        std::string first;
        std::string second;
        const TLineRead a = ReadLine(&first);
        const TLineRead b = a == kLineRead ? ReadLine(&second) : a;
        if (a == kLineBroken || b == kLineBroken) {
            // Replaces the header reason set by OpenAndReadHeader, so that the alert can name the
            // line.
            breakKind = kIgesBrokenLine;
            return false;
        }
        if (a != kLineRead || b != kLineRead || Letter(first) != 'D' || Letter(second) != 'D') {
            lineStart = pairStart;
            GoToLineStart();
            return true;
        }
        ++directoryCount;
    }
}

bool IgesImportFile::OpenAndReadHeader() {
    failure = kIgesFileFine;
    // Set in advance, so the start and global sections need only return false.
    breakKind = kIgesBrokeInHeader;
    if (file->Open(0, 1, 0, 0, 1) != 0) {
        file->Close(0);
        open = false;
        failure = kIgesFileNotOpened;
        return false;
    }
    open = true;
    lineStart = 0;
    // The order is fixed: the line length is needed to read the global lines, and the directory
    // begins where the global section stopped. After a failure the file stays open until Close or
    // the destructor.
    if (!ReadStartSection() || !ReadGlobalSection() || !ReadDirectorySection()) {
        failure = kIgesFileNotIges;
        return false;
    }
    return true;
}

void IgesImportFile::TakeValue(const std::string& text, std::int32_t counter, bool tooLong) {
    // a value too long for its field is not read: a NaN refuses what it would have set
    const double value = tooLong ? std::numeric_limits<double>::quiet_NaN() : ValueOf(text);
    if (counter == 1) {
        const std::int32_t type =
            value >= 0.0 && value < 1.0e9 ? static_cast<std::int32_t>(value) : 0;
        current = type == kIgesCopiousDataType      ? static_cast<IgesEntityBase*>(&copious)
                  : type == kIgesRationalSurfaceType ? static_cast<IgesEntityBase*>(&surface)
                                                     : &generic;
        // Clears what the previous record of this kind left behind, before any value of the new
        // one arrives.
        current->Reset();
        current->SetType(type);
    } else if (current != nullptr) {
        // The type was value 1, so the entity's own numbering starts one lower: the second value
        // is its parameter 1.
        current->SetParameter(counter - 1, value);
    }
}

IgesEntityBase* IgesImportFile::ReadNextEntity() {
    if (!open) {
        return nullptr;
    }
    std::int32_t counter = 1;
    std::string text;
    bool tooLong = false; // the value being read
    bool started = false; // a character of the record seen
    TFreeFormat scanner;
    overlongLine = 0;
    for (;;) {
        std::string line;
        const TLineRead read = ReadLine(&line);
        // A record counts as begun with its first character that is not blank, or after its first
        // delimiter. Blank parameter lines before it move entityLine on, so it names the line
        // where the record really starts.
        const bool inRecord = counter > 1 || started;
        if (!inRecord) {
            entityLine = LineNumber();
        }
        // Inside a record, another section or the end of the file means that the record delimiter
        // never came. Outside one, the same line is the normal end and failure is left unchanged.
        if (read == kLineBroken || (read == kLineRead && Letter(line) != 'P' && inRecord) ||
            (read == kLineEnd && inRecord)) {
            failure = kIgesFileNotIges;
            breakKind = read == kLineBroken ? kIgesBrokenLine : kIgesCutEntity;
            return nullptr;
        }
        if (read == kLineEnd || Letter(line) != 'P') {
            GoToLineStart();
            return nullptr;
        }
        for (int i = 0; i < kParameterColumns; ++i) {
            const char c = line[static_cast<std::size_t>(i)];
            const TFreeFormat::TKind kind = scanner.Take(c, parameterDelimiter, recordDelimiter);
            started = started || kind != TFreeFormat::kBlank;
            switch (kind) {
            case TFreeFormat::kRecordEnd:
                TakeValue(text, counter, tooLong);
                current->Finish();
                // The rest of the line is skipped, so the next record is looked for on a new line.
                // current is set by now, because the first value of a record chooses it.
                return current;
            case TFreeFormat::kParameterEnd:
                // An empty parameter is passed on as well and counts as 0, which keeps the numbers
                // of the later ones right.
                TakeValue(text, counter, tooLong);
                ++counter;
                text.clear();
                tooLong = false;
                break;
            case TFreeFormat::kBlank:
            case TFreeFormat::kStringCharacter: // a string's text is no number: not kept
                break;
            case TFreeFormat::kValueCharacter:
                if (text.size() < kIgesValueLength) {
                    text.push_back(c);
                } else if (!tooLong) {
                    // The line is noted once per record, for its first overlong value; reading
                    // goes on so that the record's end is still found.
                    tooLong = true;
                    overlongLine = overlongLine == 0 ? LineNumber() : overlongLine;
                }
                break;
            }
        }
    }
}

// Looks for the terminate line from the present position on, and closes the file whether or not it
// is found.
bool IgesImportFile::ReadTerminate() {
    bool found = false;
    while (open && !found) {
        std::string line;
        if (ReadLine(&line) != kLineRead) {
            break;
        }
        found = Letter(line) == 'T';
    }
    Close();
    return found;
}

void IgesImportFile::ParseIgesDirectoryFields(const std::string& first,
                                              const std::string& second) {
    const std::string* lines[2] = {&first, &second};
    for (int l = 0; l < 2; ++l) {
        for (int k = 0; k < 10; ++k) {
            std::string f = lines[l]->substr(std::min<std::size_t>(lines[l]->size(), 8 * k), 8);
            // The last field of a line starts with the section letter in column 73. Blanking it
            // leaves the sequence number: "D     12" is read as 12.
            if (!f.empty() && ((f[0] >= 'A' && f[0] <= 'Z') || (f[0] >= 'a' && f[0] <= 'z'))) {
                f[0] = ' ';
            }
            // The second line follows on from the first, so its first field is index 10, which
            // DirectoryField returns for 11.
            directoryFields[10 * l + k] = TextToLong(f);
        }
    }
}

void IgesImportFile::FormatIgesDate() {
    const std::string& f = globalFields[18];
    // The highest index used below is 12, so a shorter field is left as it was read.
    if (f.size() < 13) {
        return;
    }
    char text[40];
    // Rearranges the characters by position: "abcdef.ghijkl" becomes "gh:ij.kl on ef-cd-19ab.".
    // The result is built in a separate buffer because f refers to the field that is overwritten
    // next.
    std::snprintf(text, sizeof text, "%c%c:%c%c.%c%c on %c%c-%c%c-19%c%c.", f[7], f[8], f[9],
                  f[10], f[11], f[12], f[4], f[5], f[2], f[3], f[0], f[1]);
    globalFields[18] = std::string(text).substr(0, kIgesGlobalFieldLength);
}
