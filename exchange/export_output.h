// The text output of the export files: characters, line ends, padded numbers, and what a
// failed write does to the export. Everything goes byte for byte into the record's output
// file; numbers always carry a decimal point.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h" // Point3DArray

inline constexpr char kExportLineEnd = 13; // WriteExportChar writes the line end for it

// The bytes of a line end for the line-end code: 1 CR, 2 CR LF, 3 LF, any other nothing.
std::string ExportLineEndBytes(std::int32_t lineEndCode);

// While no error is pending: 13 writes the line end, any other character itself.
void WriteExportChar(char c);
// While no error is pending: blanks up to the width before the text; a longer text is
// written whole.
void WriteExportText(const std::string& text, int width);
void WriteExportInt(std::int32_t value, int width);
// Fixed notation with the decimals, padded to the width; a width of 0 or less writes nothing.
void WriteExportReal(double value, int width, int decimals);
// Mantissa with the export precision, "e", sign and two or more exponent digits.
std::string ExportRealToExpText(double value);
// The line end, then CheckExportError.
void EndExportLine();

// With an error pending: the file error alert naming the output file, then the output
// abandoned (its target stays as it was before the export, a new one is never made) and the
// IGES parameter file removed. The error stays set. Returns whether an error is pending.
bool CheckExportError();
// The abandoning step of CheckExportError, without the alert.
void AbandonExportFile();
// Closes, deletes and forgets the IGES parameter file when it has a path.
void RemoveParameterFile();

// True when the points (one at least) all write as the first with the decimals: x and y, and
// z too in 3-D. Such a path is a line seen end-on, no curve.
bool AllOnePoint(const Point3DArray& points, bool threeD, int decimals);
bool OnePoint(const Point3D& a, const Point3D& b, bool threeD, int decimals);

// The text with every control character (CR, LF, tab, ...) as a blank.
std::string WithoutControlCharacters(std::string text);
