// Menu commands as the menu sends them: to the main frame, only when its update route enables
// them.
#pragma once

#include <gtest/gtest.h>

#include "framework/command_target.h"
#include "framework/main_frame.h"
#include "platform/application.h"
#include "platform/window.h"

inline bool MenuCommandEnabled(int id) {
    class TEnableProbe : public TCmdUI {
    public:
        explicit TEnableProbe(int id) : TCmdUI(id) {}
        void Enable(bool on) override { enabled = on; }
        bool enabled = false;
    } probe(id);
    GetMainFrame()->OnUpdateCommand(&probe);
    return probe.enabled;
}

// Fails the test when the command is greyed; then the events it posted are processed.
inline void SendMenuCommand(int id) {
    ASSERT_TRUE(MenuCommandEnabled(id)) << "command " << id;
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}
