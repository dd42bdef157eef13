// A window with a drawing port for 3-D views, and views whose orientations all show a chosen
// number of pixels per world unit over the extents +-10.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "platform/dc.h"
#include "platform/window.h"
#include "views/view3d.h"

class View3DFixture : public testing::Test {
protected:
    void SetUp() override {
        platform::WindowCreation creation;
        creation.text = "3-D view";
        creation.rect = {40, 40, 640, 540};
        creation.style = platform::kWsVisible;
        window = platform::CreateWindowOfClass(creation);
        ASSERT_NE(window, nullptr);
        port = std::make_unique<TGraphicsPort>(&window->Surface());
        SetCurrentPort(port.get());
        port->BeginDrawing(nullptr, false);
        const int ppi = port->Context()->PixelsPerInchX();
        port->EndDrawing();
        margin = static_cast<std::int32_t>(std::lround(15.0 * ppi / 72.0)); // 15 points
    }
    void TearDown() override {
        DestroyView3D(view);
        SetCurrentView3DPointer(nullptr);
        SetCurrentTransform(nullptr);
        SetCurrentPort(nullptr);
        port.reset();
        platform::DestroyWindow(window);
    }

    // A square view rectangle whose inner area is 20 s pixels wide: s pixels per unit.
    TView3D* MakeView(std::int32_t s, bool sliders = false, bool rollSlider = false) {
        const std::int32_t side = 20 * s + 2 * margin;
        view = CreateView3D({0, 0, side, side}, nullptr,
                            {.sliders = sliders, .rollSlider = rollSlider});
        return view;
    }

    platform::Window* window = nullptr;
    std::unique_ptr<TGraphicsPort> port;
    std::int32_t margin = 0;
    TView3D* view = nullptr;
};
