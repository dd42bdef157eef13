// The installed application of the frames.
#include "framework/frame_app.h"

#include "foundation/service_seam.h"

namespace {

// Keeps one service seam for the whole program, made on first use, which the three functions below
// read, fill and query.
TServiceSeam<TFrameApp>& Seam() {
    static TServiceSeam<TFrameApp> seam;
    return seam;
}

} // namespace

TFrameApp& FrameApp() {
    return Seam().Get();
}

void SetFrameApp(TFrameApp* app) {
    Seam().Install(app);
}

bool FrameAppInstalled() {
    return Seam().IsInstalled();
}
