// The views library's module state as one whole.
#pragma once

// Every module state of the library at its start: the view tools (their state, no cross-hairs,
// no hover kind), the drawing flag clear with no paint skipped, the hull view's state, no
// picked points, no fitting parameters, the sectional area's graph deleted and its stations
// emptied, the selection sets with their stamps and modes, no rubber-band rectangle and no
// current 3D view. The tool actions a caller installed stay, as the services do.
void ResetViewsModules();
