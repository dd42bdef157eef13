// A hull design opened for stability work: the design read with its stability data block
// (hull sections, down-flooding points, section lines, loading conditions, tanks and damage
// cases), the block written behind the design data, the closing that removes it all, and the
// separate tank data files.
#pragma once

#include <string>

class TFile;

inline constexpr int kStabilitySurfaceCapacity = 200; // while a stability design is read

// useFile: the design file object takes the file's path and settings; else choose: the open
// dialog; else the object's own path ("Hullfile" by default, the dialog when it has none).
// Then the design and its block are read and the stages set up. 1 when a design is open for
// stability work (also after Cancel in the section options, the design then closed again); 0
// when no design was read or the block was refused (everything closed again, the block's
// error shown).
int OpenStabilityDesign(int choose, const TFile* file, int useFile);
// The design data (the save dialog first when askForName is set or the file has no path),
// then the block behind them and header bytes 22 and 23 last, all in one mirror file that
// replaces the target at the close. 1 when all was written and the file closed; after any
// failure the old file stays byte for byte.
int SaveStabilityDesign(bool askForName);
// The surfaces, the design, the hull sections and lines, the down-flooding points, the tank
// model, the loading conditions' items and the damage cases removed.
void CloseStabilityDesign();
// The hydrostatic sections refreshed, the zero point recomputed, the sections refreshed again.
void RefreshStageSectionsAndZeroPoint();
// Tank data files (type row 20), the boxes relative to the zero point. Open: the open dialog
// when ask is set (0 on Cancel), the items appended and added to the conditions in use; 1 when
// read and closed. Save: the save dialog named defaultName when ask is set (0 on Cancel); 1 when
// written and closed.
int OpenTankDataFile(TFile& file, int ask);
int SaveTankDataFile(TFile& file, int ask, const std::string& defaultName);
