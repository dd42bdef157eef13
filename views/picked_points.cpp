#include "views/picked_points.h"

void NudgePickedPoints(int /*key*/) {}

void ChangePickedWeights(int /*key*/) {}

void KeepEdgePickedPoints() {}

void ClearPickedPoints() {}
