// The perspective view turned through a number of frames, each redrawn and handed to a movie
// recorder, which plays the frames back and may write them to a movie file.
#pragma once

#include "foundation/rectangles.h" // IntRect
#include "foundation/service_seam.h"

// What draws each frame: the perspective scene at the frame's angles (whole degrees).
class TAnimationSceneDrawer {
public:
    virtual ~TAnimationSceneDrawer() = default;
    virtual void Draw(const IntRect& rect, int kind, int roll, int pitch, int yaw);
};
TServiceSeam<TAnimationSceneDrawer>& AnimationSceneDrawer();

// The angle of frame w (1..n) for a step: angle + w step - (n step) / 2 - step, the division
// a whole-number one, so that the frames swing about the angle.
int AnimationAngle(int angle, int w, int n, int step);

// Turns the current view kind's window through the design preference's number of frames,
// in pitch, roll and yaw as the drawing settings' switches say (yaw by 6 degrees a frame for
// 60 frames, a full turn, else by 2; pitch by 2, roll by 3); the frames go to memory or
// disk, or to a movie file with SaveAnimationToDisk. Then plays them in a loop (60 frames)
// or under the mouse, closes the recorder and invalidates the view rectangle. Nothing is
// played when a frame fails.
void AnimateDesignView();
