// The one reset of the design dialogs' module state.
#pragma once

// The Area table emptied, the Grid Space working lists emptied and their kind the sections.
void ResetDesignDialogModules();
