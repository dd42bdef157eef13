// The one re-entrancy flag of design-view drawing, shared by the design views and the print
// and export drawing: a design-view draw that finds it set draws nothing. The print and export
// drawing read it, set it and restore it around their own drawing. User-interface thread only.
#pragma once

#include <cstdint>

int DrawingInProgress();
// Clearing the flag redraws the drawing area of every design view whose paint was skipped
// while a drawing was under way, so that no view keeps a half-erased picture.
void SetDrawingInProgress(int flag);
// The paint of view `view` (a window id) was skipped; it is redrawn when the flag clears.
void NoteSkippedDesignDraw(std::int16_t view);
// The flag clear and no paint noted as skipped, nothing redrawn.
void ResetDrawingInProgress();
