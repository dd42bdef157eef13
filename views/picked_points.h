// The picked control points of the design views: the keyboard edits of the picked points and
// the perspective's rule that only points on surface edges stay picked. The pick tool and
// its list fill these in; until then nothing is ever picked, so each does nothing.
#pragma once

// The arrow keys (codes 37..40) move the picked points.
void NudgePickedPoints(int key);
// Any other key changes the weights of the picked points.
void ChangePickedWeights(int key);
// Unpicks the picked points that do not lie on a surface edge.
void KeepEdgePickedPoints();
// Unpicks every picked point.
void ClearPickedPoints();
