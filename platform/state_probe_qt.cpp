// The state probe over the platform's module state.
#include "platform/state_probe.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "platform/qt_module_state.h"

namespace platform {

void SetKeyDownForTest(int keyCode, bool down) {
    OverrideKeyState(keyCode, down);
}

void ClearKeysForTest() {
    ForgetKeyStates();
    // The toolkit keeps the modifiers of the last input event it took from the window system
    // (the offscreen one's held Shift outlives the test that pressed it); a release of each,
    // taken the same way by a window of its own, lets them go.
    if (QGuiApplication::instance() != nullptr && QGuiApplication::keyboardModifiers() != 0) {
        QWindow neutral;
        for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt}) {
            QTest::keyRelease(&neutral, key, Qt::NoModifier);
        }
    }
}

void FailNextClipboardOpenForTest() {
    RefuseNextClipboardOpen();
}

bool AddResourcesForTest(const std::string& path, std::string* error) {
    return AddResourceScript(path, error);
}

std::vector<std::string> ParsedResourceScriptsForTest() {
    return ParsedResourceScripts();
}

std::vector<std::string> ParsedResourceKeysForTest() {
    return ParsedResourceKeys();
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
