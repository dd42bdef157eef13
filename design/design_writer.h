// Writing the design model as a hull-design file of version 607, Save Design As, the design
// backup, and the curve point records of the family's section and structure files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "geometry/curve.h"

class TFile;

// The file's bytes for surfaces 1 .. surfaceCount, the grid, markers and planes. The save
// stamp is the low 16 bits of `now`.
std::vector<std::uint8_t> DesignFileBytes(int surfaceCount, std::time_t now);
// Opens the file for writing through its mirror and writes the design bytes, leaving it open
// for what follows; its Close(1) replaces the target. 0; else the error, the file closed and
// the target as it was. Bytes the reader would refuse (a value not finite or beyond
// kMaxDesignCoordinate) are not written: a message names the value and the result is 13.
int BeginDesignWrite(std::size_t* endPosition, int surfaceCount, TFile& file);
// BeginDesignWrite, then the close. 1; 0 when opening, a write or the close failed (the old
// file stays).
int WriteDesign(std::size_t* endPosition, int surfaceCount, TFile& file);
// The save dialog when asked for a name or when the design file object has no path: 1 with
// the path set, 0 on Cancel.
int ChooseDesignSaveName(bool askForName);
// ChooseDesignSaveName, then WriteDesign into the design file object, clearing the modified
// level on success. The write's result; 0 on Cancel.
int SaveDesignAs(std::size_t* endPosition, int surfaceCount, bool askForName);

// The backup's clock and the probe of its folder, replaceable by tests.
struct TBackupEnvironment {
    std::function<std::time_t()> now;                  // seconds since 1 January 1970
    std::function<int(const std::string& path)> probe; // 0, or the error of a trial create
    std::string programFolder;                         // ends with '/'
};
TBackupEnvironment& BackupEnvironment();
// The backup inactive, its start time the environment's now (the design-module start-up).
void ResetDesignBackup();
// "9_05 AM": the hour without a leading zero, minutes, AM or PM.
std::string BackupTimeText(std::time_t time);
// Chooses the backup's name ("Corvalind Data" and the time text, "_2", "_3" .. on collisions,
// in the program's folder when the current one refuses with error 19 or 112) and writes the
// first backup. Nothing while active.
void StartDesignBackup();
// A backup when the interval has passed (an interval of 0 always; otherwise only after a
// change of shape); a shape change then counts as level 3.
void BackupDesign(std::int64_t interval);
// Deletes the backup file; inactive.
void EndDesignBackup();
bool DesignBackupActive();
std::string DesignBackupPath();

// Curve point records: x, y, z, w as floats, the flag set big-endian (18 bytes), with
// parameters u, v as two more floats (26 bytes). Reading checks n against the bytes left and
// leaves the curve untouched after any failure. 1 or 0.
int ReadCurvePoints(TFile& file, TCurve& curve, int n, bool withParameters);
int WriteCurvePoints(TFile& file, const TCurve& curve, bool withParameters);
// Three floats x, y, z. The status of the file object.
int ReadFloatPoint(TFile& file, float xyz[3]);
int WriteFloatPoint(TFile& file, const float xyz[3]);
