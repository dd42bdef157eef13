// The IGES reader: the rational B-spline surfaces (entity 128) of an IGES file into the
// imported surface list, every control point mapped through the import configuration chosen
// in the Import Options dialog; every other entity is skipped. At most 200 surfaces are kept.
//
// Failures: a file whose start or global section cannot be read, whose lines are not of 80
// columns or that ends inside a record is refused with an alert naming the file, the reason
// and the line ("'<file>' is not an IGES file: line 9 is not a line of 80 columns. Nothing
// was imported.") and leaves the store empty. An entity 128 whose indices or degrees are out
// of range or not integral, with a value that is not finite (a NaN, an infinity or a number
// beyond double range) or with values missing is discarded; discarded surfaces and those
// beyond the 200 are counted in an alert naming the file after the reading. An entity with a
// value longer than 55 characters is left out (the value never cut), and an alert names the
// file, the line of the first such value and its entity. Reals take the exponent letter D as
// well as E. Escape during the reading stops it and empties the store.
#pragma once

#include <string>

class IgesEntityBase;
class TFile;

// file names the IGES file and is not open; the flags go to the Import Options dialog.
// Cancel there reads nothing (the store is emptied all the same).
void ReadIgesFile(TFile& file, bool labels, bool twoDimensional);
// The reading itself with the import options as they stand: the store emptied, the file
// opened, read and closed.
void ReadIgesGeometry(TFile& file);
// The progress message for an entity read: "Read: " and the type name for a surface kept,
// the name alone for the types 100, 106 and 110, else "Discarded: " and the name.
std::string IgesEntityMessage(const IgesEntityBase& entity);
