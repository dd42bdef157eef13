// The one reset of the design dialogs' module state.
#pragma once

// Every module state of the library at its start: the Area table emptied, the Grid Space
// working lists emptied with their kind the sections and no cell clicked, the surface edit
// dialogs' remembered values unset, the Size Surfaces table emptied, no materials library
// (dropped unsaved; version 2, both counters 0, not ready) and no structure id handed out.
void ResetDesignDialogModules();
