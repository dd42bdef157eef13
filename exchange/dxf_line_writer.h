// A stand-alone writer of ASCII DXF files holding only lines: BeginDxfFile writes a header
// with empty HEADER, TABLES and BLOCKS sections and opens the ENTITIES section, WriteDxfLine
// appends a LINE on layer "0" from the last point, EndDxfFile closes the section and the
// file. Every line of the file ends in a carriage return alone. Group codes take three
// columns, reals 6 decimals in 12 columns with a point. The error is ImportStopFlag(): once a
// write fails, nothing more is written. The file goes through a mirror: its target is replaced
// only when every write, the sync, the close and the rename went through; else it stays as it
// was and the file error alert names the file and the reason.
#pragma once

#include <cstdint>
#include <string>

class TFile;

// Opens the file and writes the header; true when both went through. A file that cannot be
// opened shows the file error alert and sets the error to its code.
bool BeginDxfFile(TFile& file);
void SetDxfLastPoint(double x, double y, double z); // kept as floats
void WriteDxfLine(double x, double y, double z);
// The closing groups, then the file closed at the position, replacing its target. 0; else the
// error (also ImportStopFlag()), shown in the file error alert, the target as it was.
int EndDxfFile();

void WriteDxfChar(char c);                                 // column 1 after a CR
void WriteDxfInt(std::int16_t value, int width);           // right-aligned in the width
void WriteDxfText(const std::string& text, int width);     // right-aligned in the width
void WriteDxfReal(double value, int width, int decimals);  // nothing for a width of 0 or less
// Blanks before the text up to the width; a longer text is left as it is.
std::string PadTextLeft(const std::string& text, int width);
// Column of the next character, 1 at a line start.
int DxfColumn();
// No file, column 1, the last point the origin.
void ResetDxfLineWriter();
