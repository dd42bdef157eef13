// A plain main window with a focused child and the registered main status bar, for tests of
// busy work and progress.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/status_bar.h"
#include "platform/window.h"

struct TStatusWindow {
    // The child is of the window class named (a plain window for "").
    void Create(const std::string& childClass) {
        platform::WindowCreation creation;
        creation.text = "Main";
        creation.rect = {0, 0, 600, 300};
        creation.style = platform::kWsVisible;
        main = platform::CreateWindowOfClass(creation);
        platform::WindowCreation child;
        child.className = childClass;
        child.style = platform::kWsVisible | platform::kWsChild;
        child.rect = {10, 10, 200, 100};
        child.parent = main;
        target = platform::CreateWindowOfClass(child);
        ASSERT_TRUE(bar.CreateBar(main, platform::kWsVisible, kStatusBarId));
        SetMainStatusBar(&bar);
        platform::ProcessPendingEvents();
        target->SetFocus();
        platform::ProcessPendingEvents();
    }
    void Destroy() {
        platform::ProcessPendingEvents();
        SetMainStatusBar(nullptr);
        platform::DestroyWindow(main);
    }

    platform::Window* main = nullptr;
    platform::Window* target = nullptr; // has the keyboard focus
    TStatusBar bar;
};
