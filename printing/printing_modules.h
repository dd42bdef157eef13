// The printing library's module state as one whole.
#pragma once

// Every module state of the library at its start: the page titles' settings, the scale list
// (empty until loaded), the world drawing's resolution and mapping, the column table and page
// nesting, and the printer settings back at their defaults when they exist (the start-up
// makes and releases them).
void ResetPrintingModules();
