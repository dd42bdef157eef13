// Key state, ticks and the beep. Modifiers come from the windowing system; other keys are
// tracked by an event filter on the application.
#include "platform/keys.h"

#include <QApplication>
#include <QKeyEvent>

#include <chrono>
#include <map>

#include "platform/application.h"
#include "platform/qt_application.h"
#include "platform/qt_module_state.h"
#include "platform/qt_window.h"

namespace platform {
namespace {

// Answers whether a key is down from three sources asked in turn: overrides, the windowing system
// for the three modifiers, and a map filled by an application-wide event filter. That filter
// updates the map first and then offers the event to HoldInputEvent, so a key press that is held
// back still counts as down. StartKeyTracking must have installed the filter before the map can
// learn anything. The tick count runs from kStart, taken when the program's statics are set up.
const auto kStart = std::chrono::steady_clock::now();

std::map<int, bool>& Tracked() {
    static std::map<int, bool> keys;
    return keys;
}

std::map<int, bool>& Overrides() {
    static std::map<int, bool> keys;
    return keys;
}

int& Beeps() {
    static int count = 0;
    return count;
}

// The virtual-key code of a Qt key, 0 for keys that are not tracked.
int KeyCodeOf(int qtKey) {
    const int code = VirtualKeyOfQtKey(qtKey);
    const bool tracked = (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') ||
                         (code >= 0x70 && code <= 0x87) || code == kKeyTab || code == kKeyEscape ||
                         code == 0x0D || code == 0x20 || code == 0x08;
    return tracked ? code : 0;
}

class KeyTracker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const int code = KeyCodeOf(key->key());
            // Qt reports a key kept down as repeated release and press pairs; taking those
            // releases would make the key read as up while it is still held.
            if (code != 0 && !(type == QEvent::KeyRelease && key->isAutoRepeat())) {
                Tracked()[code] = type == QEvent::KeyPress;
            }
        } else if (type == QEvent::ApplicationDeactivate) {
            Tracked().clear(); // releases while another program has the keyboard go unseen
        }
        // HoldInputEvent has stored a clone when it answers true, so the original stops here and
        // the receiver does not get it now.
        if (HoldInputEvent(watched, event)) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void StartKeyTracking(QApplication* application) {
    application->installEventFilter(new KeyTracker(application));
}

bool IsKeyDown(int keyCode) {
    // An override wins over the modifiers too, and lasts until ForgetKeyStates clears it.
    auto overridden = Overrides().find(keyCode);
    if (overridden != Overrides().end()) {
        return overridden->second;
    }
    if (keyCode == kKeyShift || keyCode == kKeyControl || keyCode == kKeyAlt) {
        if (!HasApplication()) {
            return false;
        }
        const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
        const Qt::KeyboardModifier wanted = keyCode == kKeyShift     ? Qt::ShiftModifier
                                            : keyCode == kKeyControl ? Qt::ControlModifier
                                                                     : Qt::AltModifier;
        return held.testFlag(wanted);
    }
    auto tracked = Tracked().find(keyCode);
    return tracked != Tracked().end() && tracked->second;
}

void OverrideKeyState(int keyCode, bool down) {
    Overrides()[keyCode] = down;
}

void ForgetKeyStates() {
    Overrides().clear();
    Tracked().clear();
}

std::uint32_t MillisecondTicks() {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - kStart);
    // The narrowing makes the wrap: 4294967301 ms elapsed gives 5, so compare ticks by unsigned
    // difference.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(elapsed.count()));
}

void Beep() {
    ++Beeps();
    if (HasApplication()) {
        QApplication::beep();
    }
}

int BeepCount() {
    return Beeps();
}

} // namespace platform
