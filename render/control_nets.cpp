// Control nets and the pixel cache: nothing drawn or cached yet.
#include "render/control_nets.h"

void DrawControlNets(const IntRect& /*rect*/, int /*kind*/, int /*record*/,
                     const TViewScale& /*scale*/) {}

void ResetControlPointPixels(int /*kind*/) {}
