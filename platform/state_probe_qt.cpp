// The state probe over the platform's module state.
#include "platform/state_probe.h"

#include "platform/qt_module_state.h"

namespace platform {

void SetKeyDownForTest(int keyCode, bool down) {
    OverrideKeyState(keyCode, down);
}

void ClearKeysForTest() {
    ForgetKeyStates();
}

void FailNextClipboardOpenForTest() {
    RefuseNextClipboardOpen();
}

bool AddResourcesForTest(const std::string& path, std::string* error) {
    return AddResourceScript(path, error);
}

void SetCommonControlsVersionForTest(int version) {
    SetCommonControlsVersion(version);
}

std::string LastShownToolTip() {
    return ShownToolTipText();
}

int ToolTipShowCount() {
    return ShownToolTipCount();
}

void UseFakePrinterForTest(int offsetX, int offsetY) {
    InstallFakePrinter(offsetX, offsetY);
}

void RemoveFakePrinterForTest() {
    RemoveFakePrinter();
}

std::vector<PixelImage> FakePrinterPagesForTest() {
    return TakeFakePrinterPages();
}

} // namespace platform
