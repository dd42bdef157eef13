// The debug output view (runtime class "CDebugView"), a read-only text filling its frame, and
// the debug dialog (template 1437): one debug message and the action chosen for it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/base_dialog.h"
#include "framework/control_item.h"
#include "framework/runtime_class.h"

// Registered as the debug output view while it exists; the new-window command stays
// disabled while it is active.
class TDebugView : public TEditItem, public TPaneObject {
public:
    static constexpr int kNewWindowCommand = 57648;
    TDebugView();
    ~TDebugView() override;
    bool CreatePane(platform::Window* frame, std::uint32_t style, int id,
                    const TCreateContext* context) override;
    platform::Window* PaneWindow() const override { return GetSafeHwnd(); }
    void OnInitialUpdate() override; // then the text is read-only
    bool OnUpdateCommand(TCmdUI* ui) override;
};
// Registers the runtime class "CDebugView" (once; later calls do nothing).
void RegisterDebugViewClass();

class TDebugDialog : public TBaseDialog {
public:
    static constexpr int kMaxMessageChars = 250;
    // action: 0 continue, 1 drop into the debugger, 2 ignore the message, 3 exit to the shell
    TDebugDialog(const std::string& message, std::int32_t action, platform::Window* parent);
    void DoDataExchange(TDataExchange* dx) override;

    std::int32_t action;
    std::string message;
};
