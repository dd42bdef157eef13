// The units module's shared facilities: the cursor kind of the design views with the cursor of
// each kind, and the module's start-up (which also sets the tolerance of foundation/tolerance.h).
#pragma once

#include <cstdint>

#include "foundation/utilities.h" // PortCursor

// The current cursor kind, 1 (arrow) after start-up; any value is stored.
void SetCursorKind(std::int32_t kind);
// The cursor of the current kind: 0 cross (id 2), 1 arrow (1014), 2 cursor 131, 3 four-way
// (257), 4 cross (1012), 5 four-way (1008), 6 cursor 137, 7 I-beam (1), 8 cross (3),
// 9 left-right (256), 10 left-right (6), 11 up-down (5), 12 arrow (1006), 13 arrow (1007),
// 14 cursor 133; any other kind the arrow of kind 1. Kinds 2, 4, 5, 6 and 14 use the cursors
// the start-up loads; the others the standard cursors of InitUtilities (or, before those
// exist, the same ids straight from the platform). Null before the start-up for kinds 2, 4,
// 5, 6 and 14.
PortCursor GetCursorForKind();
// Cursor 132, which the mouse tools of the design views use directly; null before start-up.
PortCursor GetToolCursor();

// The module's flag that lets the station measurement run: 0 after start-up, set by no code of
// the program.
std::int32_t& UnitsModuleFlag();

// The first start-up step of the design modules: the export and busy resets of the foundation
// services, the mass unit back to kg,
// the module's cursors (ids 1012, 1008, 131, 132, 133, 137), the equality tolerance 1e-6, cursor
// kind 1, the default decimals 3 for lengths and 1 for masses, and the module's flag 0.
void StartUnitsModule();
