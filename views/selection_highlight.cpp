#include "views/selection_highlight.h"

void HighlightSelections(int /*kind*/) {}

void UnhighlightSelections(int /*kind*/) {}

void HoverAt(int /*x*/, int /*y*/) {}
