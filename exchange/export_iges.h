// The IGES side of the export: fixed 80-column lines in the start, global, directory,
// parameter and terminate sections. Directory lines go straight to the output file; each
// entity's parameter lines go to a temporary parameter file that the end of the export
// appends before the terminate line.
//
// Entities: 106 copious data (forms 11 for 2-D, 12 for 3-D paths) and 212 general notes. A
// record too long for its columns continues on the next line after a delimiter, a string
// where it reaches the last column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/dyn_array.h" // Point3DArray
#include "foundation/rectangles.h" // DoubleRect
#include "foundation/vectors.h"    // Point3D

enum IgesSection : int { kIgesStart = 0, kIgesGlobal = 1, kIgesDirectory = 2, kIgesParameter = 3,
                         kIgesTerminate = 4 };

inline constexpr int kIgesDataColumns = 72;      // S, G, D and T lines
inline constexpr int kIgesParameterColumns = 64; // P lines
inline constexpr int kIgesPathColumns = 63;      // the P lines of entity 106

struct TIgesState {
    std::string lineTemplate; // 80 blanks and the line end
    std::int32_t counters[4] = {0, 0, 0, 0}; // lines written in S, G, D and P
    Point3DArray pointBuffer; // the path being collected, times scale and unit factor
    std::int32_t subordinateMode = 0;
};
TIgesState& IgesState();

// The template, counters zeroed, the parameter file made in the temporary folder, the S line
// and the G lines. False, after the file alert, when the parameter file cannot be made.
bool BeginIgesFile(const DoubleRect& extents);
// The pending path, the parameter lines appended, the terminate line, the parameter file
// removed.
void EndIgesFile();

// One line of at most the section's data columns: filled to 80 columns, the section letter
// in 73, the sequence number ending in 80 (P lines: the entity's directory line ending in 72);
// P lines to the parameter file, the rest to the output file.
void WriteIgesLine(std::string text, int section, std::int32_t sequence);
// Tokens, each ending with its delimiter, packed into lines of at most columns characters;
// a token longer than a line continues on the next. Returns the lines written.
int WriteIgesRecord(const std::vector<std::string>& tokens, int section, int columns);
// "00000000" or the subordinate status of the entity type while the subordinate mode is on.
std::string IgesStatusNumber(int entityType);

// The two D lines of the entity whose lineCount P lines were written last: the type, its first
// P line, line font 1, the status; the type, the line count, the form and, with a label, line
// weight and colour 0, the label in columns 57-64 and the entity subscript in 65-72.
void WriteIgesDirectoryLines(int type, std::int32_t lineCount, const std::string& form,
                             const std::string& status, const std::string& label = {},
                             std::int32_t subscript = 0);

// The buffered points as one entity 106, the buffer emptied; nothing without points.
void WriteIgesCopiousData();
// Entity 212 for the text at the export point (times scale and unit factor here); the box
// width from the current port's font, the height point size x 0.7 in metres.
void WriteIgesNote(const Point3D& at, const std::string& text, int pointSize);
