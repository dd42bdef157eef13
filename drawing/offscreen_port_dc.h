// Offscreen buffers with a temporary drawing port of their own.
#pragma once

#include "drawing/graphics_port.h"
#include "drawing/offscreen_dc.h"

class TOffscreenPortDC : public TOffscreenDC {
public:
    TOffscreenPortDC() = default;
    ~TOffscreenPortDC() override;

    // The current port's context is the reference when none is given.
    bool Create(TSize size, platform::Dc* reference) override;
    void Release() override; // closes the port first
    virtual bool CreateSizedPlain(TSize size, platform::Dc* reference);
    virtual bool CreateForWindowPlain(const platform::WindowSurface& window,
                                      platform::Dc* reference);

    // A temporary port on the buffer for the current port's window, with that port's pen
    // state, font and colours, made current; false without a current window or when invalid.
    bool OpenPort();
    void ClosePort();
    TGraphicsPort* Port() const { return port.Port(); }

private:
    TTempPort port;
};
