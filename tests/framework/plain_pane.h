// A frame's client pane made of one plain child window, for the frame and application tests.
#pragma once

#include <cstdint>

#include "framework/runtime_class.h"
#include "platform/window.h"

class TPlainPane : public TPaneObject {
public:
    bool CreatePane(platform::Window* frame, std::uint32_t style, int id,
                    const TCreateContext* /*context*/) override {
        platform::WindowCreation creation;
        creation.parent = frame;
        creation.style = style;
        creation.id = id;
        window = platform::CreateWindowOfClass(creation);
        return window != nullptr;
    }
    platform::Window* PaneWindow() const override { return window; }
    platform::Window* window = nullptr;
};
