// A drawing step's pen: saved, reset and set to a raster mode, restored at the scope's end.
#pragma once

#include <cstdint>

#include "drawing/graphics_port.h"

class TPenScope {
public:
    TPenScope(TGraphicsPort* scopedPort, std::int32_t mode) : port(scopedPort) {
        scopedPort->GetPenState(&pen);
        scopedPort->ResetPen();
        scopedPort->SetPenMode(mode);
    }
    ~TPenScope() { port->SetPenState(pen); }
    TPenScope(const TPenScope&) = delete;
    TPenScope& operator=(const TPenScope&) = delete;

private:
    TGraphicsPort* port;
    PenState pen;
};
