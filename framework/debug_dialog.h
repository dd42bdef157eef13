// The debug dialog (template 1437): one debug message and the action chosen for it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/base_dialog.h"

class TDebugDialog : public TBaseDialog {
public:
    static constexpr int kMaxMessageChars = 250;
    // action: 0 continue, 1 drop into the debugger, 2 ignore the message, 3 exit to the shell
    TDebugDialog(const std::string& message, std::int32_t action, platform::Window* parent);
    void DoDataExchange(TDataExchange* dx) override;

    std::int32_t action;
    std::string message;
};
