// The DXF reader: the wire geometry of an ASCII DXF file (LINE, 3DLINE, CIRCLE, ARC broken
// into segments of the configuration's arc segment length, POLYLINE with its VERTEX entities,
// 3DFACE as a closed four-point polyline) into the imported geometry store, every point mapped
// through the import configuration chosen in the Import Options dialog. Everything else in
// the file is skipped. Lines may end in CR LF, LF or CR.
//
// Failures: a file that does not start with the group 0 SECTION, a read error, a zero byte
// or a line of 254 characters or more are refused with an alert naming the file, the reason
// and the line ("'<file>' is not a DXF file: line 12 is longer than 253 characters."), and
// leave the store empty. The end of the file ends the reading with what was read; when it
// comes before the ENTITIES section or inside an entity (which is then left out), an alert
// names the file, the line and what was kept. An ARC gives at most kMaxArcSegments segments.
// An entity with a number out of range (a NaN, an infinity, beyond single precision) is left
// out; after the reading an alert names the file, how many were left out and the line of the
// first one's number.
#pragma once

#include <cstdint>
#include <string>

class TFile;

inline constexpr int kMaxArcSegments = 10000;
inline constexpr int kMaxDxfLineLength = 253; // characters; a longer line is an error

// The group last read.
struct TDxfGroup {
    std::int32_t code = 0;    // TextToLong of the code line
    std::string text;         // the value line as read
    double number = 0.0;      // its number; NaN for a "nan" or "inf" text, 0 for no number
};
const TDxfGroup& DxfGroup();

// file names the DXF file and is not open; the flags go to the Import Options dialog. Cancel
// there reads nothing (the store is emptied all the same).
void ReadDxfFile(TFile& file, bool labels, bool twoDimensional);
// The reading itself with the import options as they stand: the store emptied, the file
// opened, read and closed.
void ReadDxfGeometry(TFile& file);

// The next group, comments (999) skipped.
void ReadDxfPair(TFile& file);
// One line without its end; ImportStopFlag() -1 at the end of the file, on a read error or a
// line too long.
void ReadDxfLine(TFile& file, std::string* text);
void ReadDxfGroupCode(TFile& file, std::int32_t* code);
// No group read, reading, no break and no line counted.
void ResetDxfReader();
