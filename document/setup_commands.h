// The document's set-up commands: each fills its dialog from the engine, the environment record
// or the document, runs it and on OK writes the values back, clears the state flags of the
// results that depend on them and refreshes the results; Cancel changes nothing. Beside them
// the operations no menu reaches: the surface-precision commands and the re-measure.
#pragma once

class TCmdUI;
class TOndrelDocument;

// True for the commands RunSetupCommand runs.
bool IsSetupCommand(int id);
// Runs the set-up command; false when id is none of them.
bool RunSetupCommand(TOndrelDocument& document, int id);

// Sets the surface precision 0..4 in a busy period; a level the memory did not allow is
// reported; then the views are redrawn, the trimming rebuilt and the selection sets resized.
void ApplySurfacePrecision(int level);
// Enabled while a design is attached; checked while the precision is the level.
void UpdateSurfacePrecisionCommand(int level, TCmdUI* ui);
// Enabled while the design has surfaces; the second also needs a hull view (window 1..4) to
// be current.
void UpdateDesignSurfacesCommand(TCmdUI* ui);
void UpdateHullViewCommand(TCmdUI* ui);

// Ends a one-shot view tool, measures the hull when the design query 135 asks for it, and
// forgets the picked points.
void ReMeasureHull(TOndrelDocument& document);
// The design views' surface dialog; on OK the selection sets follow the surfaces and the
// current view is redrawn. True when confirmed.
bool RunSurfaceDesignDialog();
