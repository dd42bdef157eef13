// For the layer's own *_qt.cpp files only: the Qt side of the application object.
#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>

#include <string>

class QApplication;

namespace platform {

// The windowing application, created on first need (see EnsureApplication).
QApplication* QtApplication();
// True while an event is being delivered: a window ended then is freed once it has returned.
bool InsideEventDispatch();
// The program's title (string-table entry 57344), empty when the resources lack it.
std::string ProgramTitle();
// Sets the application's style (application_style_qt.cpp): the desktop's, with the menu bars'
// extension arrows read without loading any image-format plugin.
void InstallProgramStyle(QApplication* application);
// The names of the entries of an embedded folder (":/..."), as the resource tree lists them.
QStringList EmbeddedFolderNames(const QString& folder);
// Installs the key-event tracking of keys_qt.cpp on a new application.
void StartKeyTracking(QApplication* application);
// Keeps an input event while input is held (input_queue_qt.cpp); true when kept.
bool HoldInputEvent(QObject* receiver, QEvent* event);
// A dialog's modal run: its input is never held meanwhile.
class Window;
void BeginModalInput(Window* dialog);
void EndModalInput(Window* dialog);
// The dialog of the innermost modal run, or nullptr when none runs.
Window* InnermostModalDialog();

// Keeps a quit request from ending anything inside a nested pump while installed on the
// application; the pump posts it again afterwards.
class QuitWatch : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Quit) {
            seen = true;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace platform
