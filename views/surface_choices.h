// Surface choice lists of the surface-editing dialogs: one TextList item per surface (item i
// for surface i), text the surface's name, value the choice (0 not chosen), flag 1 when the
// surface may not be chosen (locked, or bonded to a locked surface), else 0.
//
// Two switches recur: respectBonding spreads a choice and a lock over the bonded group (the
// surface and every surface reached from it through edge bonds); markLocked makes locked
// surfaces unavailable and unchosen. Computing a group overwrites the bond marks
// (BondGroupMarks). A list that cannot grow keeps its old size (error 8) and the operations
// work on the items it has.
#pragma once

class TextList;

// Rebuilds the list from the surfaces, every item unchosen.
void FillSurfaceListChoices(TextList& list, bool respectBonding, bool markLocked);
// After the user changed choices: each item whose value differs from the same item of
// previous spreads its value over its bonded group (with respectBonding), then every chosen
// item on a locked surface is unchosen (with markLocked). The caller copies the list into
// previous afterwards.
void ApplySurfaceListChoices(TextList& list, const TextList& previous, bool respectBonding,
                             bool markLocked);
// Re-applies both rules after a switch changed: with respectBonding every group with a chosen
// member is chosen whole; the flags are set afresh, and with markLocked a locked item (or,
// with respectBonding, one bonded to a locked surface) ends unavailable and unchosen.
void SyncBondedChoices(TextList& list, bool respectBonding, bool markLocked);
