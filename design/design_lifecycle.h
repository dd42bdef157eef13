// Clearing the design model, the start-up of the design modules in their fixed order and their
// shut-down.
#pragma once

// Empties the design model: no surfaces' state beyond the list, reset switches, views at
// their home values, empty grid and markers, no design loaded, design size 20, zero point
// (0, 0, 0) with every axis fixed, frame of reference zero, trimming off, the undo history
// emptied when it holds anything.
void ClearDesign();
// Units, zero point, drawing, intersection lists, surface list, grid, design-file state, view
// and mouse tools, spline fitting, section engine, tanks, hull sections, stage hydrostatics,
// column type and undo levels, the preferences, ClearDesign and the table titles under a busy
// period, the viewing transform.
void InitDesignModules();
// The element colours, then the preferences, written to the registry.
void ShutDownDesignModules();
// Every module state of the design library at its start, without the start-up's calls into
// the libraries above: the zero point module, an empty grid and markers, no offsets, no
// design loaded, control-point column type 0, the view tables, the display and reference
// switches and the read-out anchor at their start values. A test resets the library with it.
void ResetDesignModules();
