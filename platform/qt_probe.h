// For the probe library's own *_qt.cpp files only: what its sources share.
#pragma once

#include <QImage>
#include <QScrollBar>

#include "platform/window_probe.h"

namespace platform {

// Tab, Escape, Return, Space, Backspace, 'A'..'Z', '0'..'9', F1..F24; 0 for any other code.
int QtKeyOfProbeCode(int keyCode);

// The probe's copy of an image, and of a scroll bar's state.
ProbeImage ProbeImageOf(const QImage& image);
ProbeScrollBar ProbeScrollBarOf(const QScrollBar* bar);

} // namespace platform
