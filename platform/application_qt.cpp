// The application object over QApplication, and the plain main window.
#include "platform/application.h"

#include <QApplication>
#include <QMainWindow>
#include <QPixmap>

#include "platform/font.h"
#include "platform/qt_application.h"
#include "platform/qt_window.h"
#include "platform/resources.h"

namespace platform {
namespace {

const int kProgramTitleId = 57344;

// Arguments of an application made on first need; Qt keeps references to them.
int gLazyArgc = 1;
char gLazyName[] = "corvalind";
char* gLazyArgv[] = {gLazyName, nullptr};

int gDispatchDepth = 0;

// Counts the events being delivered, so that a window ended inside one is freed afterwards.
class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {
        // The menus are drawn in the frame, with their own items and keys: none is handed to a
        // desktop's global menu (which also spares each menu bar a session-bus connection).
        setAttribute(Qt::AA_DontUseNativeMenuBar);
        InstallProgramStyle(this);
    }

    bool notify(QObject* receiver, QEvent* event) override {
        struct Depth {
            Depth() { ++gDispatchDepth; }
            ~Depth() { --gDispatchDepth; }
        } depth;
        return QApplication::notify(receiver, event);
    }
};

} // namespace

bool InsideEventDispatch() {
    return gDispatchDepth > 0;
}

QApplication* QtApplication() {
    if (QCoreApplication::instance() == nullptr) {
        // Made once and kept until the process ends: tearing Qt down during static
        // destruction is not safe.
        auto* application = new ProgramApplication(gLazyArgc, gLazyArgv);
        StartKeyTracking(application);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

void EnsureApplication() {
    QtApplication();
}

bool HasApplication() {
    return QCoreApplication::instance() != nullptr;
}

std::string ProgramTitle() {
    return FindTableString(kProgramTitleId).value_or(std::string());
}

struct Application::Impl {
    std::unique_ptr<QApplication> application; // null when one existed already
    std::unique_ptr<QMainWindow> mainWindow;
};

Application::Application(int& argc, char** argv) : impl(std::make_unique<Impl>()) {
    if (QCoreApplication::instance() == nullptr) {
        StartFaceSearch(); // alongside Qt's own start
        impl->application = std::make_unique<ProgramApplication>(argc, argv);
        FaceSearchMayFillDatabase();
        StartKeyTracking(impl->application.get());
    }
    QApplication::setApplicationName(QString::fromStdString(ProgramTitle()));
}

Application::~Application() {
    WaitForFaceSearch();
    impl->mainWindow.reset();
    if (HasApplication()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    impl->application.reset();
}

void Application::ShowMainWindow() {
    if (!impl->mainWindow) {
        impl->mainWindow = std::make_unique<QMainWindow>();
        impl->mainWindow->setWindowTitle(QString::fromStdString(ProgramTitle()));
        impl->mainWindow->resize(800, 600);
    }
    impl->mainWindow->show();
}

std::string Application::MainWindowTitle() const {
    return impl->mainWindow ? impl->mainWindow->windowTitle().toStdString() : std::string();
}

bool Application::GrabMainWindow(const std::string& pngPath) const {
    if (!impl->mainWindow) {
        return false;
    }
    return impl->mainWindow->grab().save(QString::fromStdString(pngPath), "PNG");
}

void CloseProgramMainWindow() {
    if (QWidget* frame = WidgetOf(MainWindow())) {
        frame->close(); // its close request
    }
}

void Application::CloseMainWindow() {
    if (WidgetOf(MainWindow()) != nullptr) {
        CloseProgramMainWindow();
        return;
    }
    if (impl->mainWindow) {
        impl->mainWindow->close();
    }
}

int Application::Run() {
    return QApplication::exec();
}

} // namespace platform
