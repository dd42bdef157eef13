// The render library's module state as one whole.
#pragma once

// Every module state of the library at its start: the design drawing's settings, flags and
// last pass (no trim surface, identity view matrix), the element colours, the export drawing
// and mesh flags off, no placed labels, the rotation point's pixel (0, 0), no rubber band, the
// renderer's switches (Ctrl-Shift off, plain drawing on) and no kept buffers. The services
// stay installed.
void ResetRenderModules();
