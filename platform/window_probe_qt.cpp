// The window probe over Qt: the active modal widget, synthetic key events, QImage and QCursor.
#include "platform/window_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QXmlStreamReader>

#include <cmath>

#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/qt_application.h"
#include "platform/qt_cursor.h"
#include "platform/qt_dc.h"
#include "platform/qt_help.h"
#include "platform/qt_probe.h"
#include "platform/qt_window.h"
#include "platform/qt_window_surface.h"

namespace platform {
namespace {

// A box without an icon reports NoIcon, which has no case of its own and comes out as kIconNone.
int IconCodeOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Critical:
        return kIconStop;
    case QMessageBox::Question:
        return kIconQuestion;
    case QMessageBox::Warning:
        return kIconExclamation;
    case QMessageBox::Information:
        return kIconAsterisk;
    default:
        return kIconNone;
    }
}

// Qt gives NoButton for a button added with its own text or role, so such a button ends in the
// default as kAnswerNone. PressModalButton relies on this code meaning "no answer".
int AnswerCodeOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return kAnswerOk;
    case QMessageBox::Cancel:
        return kAnswerCancel;
    case QMessageBox::Abort:
        return kAnswerAbort;
    case QMessageBox::Retry:
        return kAnswerRetry;
    case QMessageBox::Ignore:
        return kAnswerIgnore;
    case QMessageBox::Yes:
        return kAnswerYes;
    case QMessageBox::No:
        return kAnswerNo;
    default:
        return kAnswerNone;
    }
}

// The names are those CursorView lists. A shape without a case, such as the splitter cursors,
// reads as "other".
const char* ShapeNameOf(Qt::CursorShape shape) {
    switch (shape) {
    case Qt::ArrowCursor:
        return "arrow";
    case Qt::IBeamCursor:
        return "i-beam";
    case Qt::CrossCursor:
        return "cross";
    case Qt::WaitCursor:
        return "wait";
    case Qt::SizeVerCursor:
        return "up-down";
    case Qt::SizeHorCursor:
        return "left-right";
    case Qt::SizeAllCursor:
        return "four-way";
    case Qt::SizeFDiagCursor:
        return "nw-se";
    case Qt::SizeBDiagCursor:
        return "ne-sw";
    case Qt::ForbiddenCursor:
        return "no-entry";
    case Qt::PointingHandCursor:
        return "pointing-hand";
    case Qt::BusyCursor:
        return "busy";
    case Qt::BitmapCursor:
        return "picture";
    default:
        return "other";
    }
}

// Null covers three cases at once: no application, no modal widget, and a modal widget that is not
// a message box, since qobject_cast passes null through and rejects other classes. Callers need
// only one test.
QMessageBox* ActiveMessageBox() {
    return HasApplication() ? qobject_cast<QMessageBox*>(QApplication::activeModalWidget())
                            : nullptr;
}

} // namespace

ModalWindowView ActiveModalWindow() {
    ModalWindowView view;
    QWidget* modal = HasApplication() ? QApplication::activeModalWidget() : nullptr;
    if (modal == nullptr) {
        modal = WidgetOf(InnermostModalDialog()); // a template dialog's own modal run
    }
    // The view goes back untouched, and its empty kind is what tells the caller that nothing modal
    // is open.
    if (modal == nullptr) {
        return view;
    }
    view.caption = modal->windowTitle().toStdString();
    // Mapping the widget's own (0, 0) gives the corner inside the frame, which keeps the title bar
    // out of the rectangle.
    const QRect shown(modal->mapToGlobal(QPoint(0, 0)), modal->size());
    // Right and bottom are summed because QRect::right() is the last pixel inside: a box at left
    // 100 and 300 wide gives 400 here, where right() would give 399.
    view.rect = {shown.left(), shown.top(), shown.left() + shown.width(),
                 shown.top() + shown.height()};
    // A widget has no window handle until its native window exists, and a window may have no
    // transient parent; ownerCaption then stays empty.
    if (modal->windowHandle() != nullptr && modal->windowHandle()->transientParent() != nullptr) {
        view.ownerCaption = modal->windowHandle()->transientParent()->title().toStdString();
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        view.kind = "other";
        return view;
    }
    view.kind = "message";
    view.text = box->text().toStdString();
    view.icon = IconCodeOf(box->icon());
    for (QAbstractButton* button : box->buttons()) {
        view.buttons.push_back(AnswerCodeOf(box->standardButton(button)));
    }
    if (box->defaultButton() != nullptr) {
        view.defaultButton = AnswerCodeOf(box->standardButton(box->defaultButton()));
    }
    return view;
}

bool HelpWindowOpen(std::string* topic) {
    return HelpWindowShown(topic);
}

void ActivateHelpWindow() {
    ActivateHelpWindowNow();
}

// Pending events run first, so that a scroll or layout still queued has taken effect before the
// line is read.
std::string HelpTopLine() {
    ProcessPendingEvents();
    return HelpWindowTopLine();
}

void CloseHelp() {
    CloseHelpWindow();
}

bool PressModalButton(int answer) {
    QMessageBox* box = ActiveMessageBox();
    // kAnswerNone is refused because AnswerCodeOf gives it to every button without a listed code;
    // searching for it would click whichever of those came first.
    if (box == nullptr || answer == kAnswerNone) {
        return false;
    }
    for (QAbstractButton* button : box->buttons()) {
        if (AnswerCodeOf(box->standardButton(button)) == answer) {
            // The click runs the button's handlers before it returns and may close the box, so
            // neither box nor button is used afterwards.
            button->click();
            return true;
        }
    }
    return false;
}

void RunOnEventLoop(std::function<void()> work) {
    // A zero timer fires only when an event loop turns, and a modal window's nested loop counts as
    // one. The application is the context object, so the work runs in its thread.
    QTimer::singleShot(0, QtApplication(), std::move(work));
}

bool SendKeyEvent(int keyCode, bool press, bool autoRepeat) {
    // The code is checked before anything is created, so a refused key does not start the
    // application.
    const int qtKey = QtKeyOfProbeCode(keyCode);
    if (qtKey == 0) {
        return false;
    }
    // Qt allows no QWidget before the application exists, so this call must stay ahead of the
    // receiver.
    QtApplication();
    QWidget receiver; // the application's event filter sees the event on its way
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier, QString(),
                    autoRepeat);
    // sendEvent delivers at once and takes no ownership, which is why event and receiver can live
    // on the stack. True means the event was sent, not that anything acted on it.
    QApplication::sendEvent(&receiver, &event);
    return true;
}

bool ReadPngSize(const std::string& pngPath, int* width, int* height) {
    QImage image;
    // On failure width and height keep the values the caller gave them.
    if (!image.load(QString::fromStdString(pngPath), "PNG")) {
        return false;
    }
    *width = image.width();
    *height = image.height();
    return true;
}

CursorView WindowCursorOf(CursorHandle cursor) {
    const QCursor qtCursor = QtCursor(cursor);
    CursorView view;
    view.shape = ShapeNameOf(qtCursor.shape());
    if (qtCursor.shape() == Qt::BitmapCursor) {
        view.width = qtCursor.pixmap().width();
        view.height = qtCursor.pixmap().height();
        view.hotX = qtCursor.hotSpot().x();
        view.hotY = qtCursor.hotSpot().y();
    }
    return view;
}

// Lets through only the codes SendKeyEvent promises and gives 0 for others, whatever
// QtKeyOfVirtualKey would make of them. The range 0x70 to 0x87 holds 24 codes, F1 to F24; an arrow
// such as 0x25 gives 0.
int QtKeyOfProbeCode(int keyCode) {
    const bool typed = (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9') ||
                       (keyCode >= 0x70 && keyCode <= 0x87) || keyCode == 0x08 || keyCode == 0x09 ||
                       keyCode == 0x0D || keyCode == 0x1B || keyCode == 0x20;
    return typed ? QtKeyOfVirtualKey(keyCode) : 0;
}

bool GrabShownPixels(const WindowSurface& surface, PixelImage* image) {
    QWidget* widget = surface.State().widget;
    if (widget == nullptr || !widget->isVisible() || image == nullptr) {
        return false;
    }
    QWidget* top = widget->window();
    QScreen* screen = top->screen();
    if (screen == nullptr) {
        return false;
    }
    // The offset inside the top-level window is in units, not device pixels; the two branches
    // below treat it differently.
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    const double ratio = widget->devicePixelRatioF();
    QImage shown;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // The offscreen screen composes each window's backing store, in device pixels, at the
        // window's position in units; a grab of one window would cut it to its size in units.
        const QImage all = screen->grabWindow(0).toImage();
        const QPoint corner = top->geometry().topLeft();
        // Only the offset and size are scaled, not the window's corner. With the window at (100,
        // 50), the widget at (10, 20) in it, 200 by 100 units, and ratio 2, the copy starts at
        // (120, 90) and measures 400 by 200.
        shown = all.copy(static_cast<int>(corner.x() + std::lround(at.x() * ratio)),
                         static_cast<int>(corner.y() + std::lround(at.y() * ratio)),
                         static_cast<int>(std::lround(widget->width() * ratio)),
                         static_cast<int>(std::lround(widget->height() * ratio)));
    } else {
        // Here grabWindow takes offset and size in units itself, so nothing is multiplied by the
        // ratio.
        shown = screen->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height())
                    .toImage();
    }
    *image = PixelImageOf(shown);
    return true;
}

bool ParseXml(const std::string& text, std::vector<XmlElement>* elements, std::string* error) {
    QXmlStreamReader reader(QByteArray::fromStdString(text));
    // Elements gather in a local list, so a text that breaks off halfway leaves the caller's list
    // as it was.
    std::vector<XmlElement> found;
    while (!reader.atEnd()) {
        // Start tags arrive in document order and nesting is not kept: <a><b/></a> gives a, then
        // b.
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            XmlElement e;
            // name() leaves out a namespace prefix, so x:row is stored as row; attribute names are
            // treated alike.
            e.name = reader.name().toString().toStdString();
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                e.attributes.emplace_back(a.name().toString().toStdString(),
                                          a.value().toString().toStdString());
            }
            found.push_back(std::move(e));
        }
    }
    // atEnd() also turns true on an error, so the loop's end alone does not show that the text was
    // well formed.
    if (reader.hasError()) {
        if (error != nullptr) {
            *error = reader.errorString().toStdString();
        }
        return false;
    }
    if (elements != nullptr) {
        *elements = std::move(found);
    }
    return true;
}

void PutClipboardBytes(const std::string& mimeType, const std::vector<std::uint8_t>& bytes) {
    EnsureApplication();
    // The clipboard takes ownership in setMimeData, so the object is not deleted here.
    auto* data = new QMimeData;
    data->setData(QString::fromStdString(mimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    QApplication::clipboard()->setMimeData(data);
}

std::vector<std::uint8_t> ClipboardBytes(const std::string& mimeType) {
    EnsureApplication();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data == nullptr) {
        return {};
    }
    // A type the clipboard lacks gives an empty array, so the caller cannot tell it from a type
    // held with no bytes.
    const QByteArray bytes = data->data(QString::fromStdString(mimeType));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool WritePixelImagePng(const PixelImage& image, const std::string& pngPath) {
    const QImage out = QtImageOf(image);
    if (out.isNull()) {
        return false;
    }
    return out.save(QString::fromStdString(pngPath), "PNG");
}

void SetDesktopColour(std::int32_t index, Colour colour) {
    EnsureApplication();
    QPalette::ColorGroup group = QPalette::Active;
    QPalette::ColorRole role = QPalette::Window;
    // An index without a palette role leaves before the palette is touched; group and role hold
    // mere starting values until this call succeeds.
    if (!RoleOfSystemColour(index, &group, &role)) {
        return;
    }
    // The change is made on a copy of the current palette, so colours set by earlier calls stay.
    // Colour holds red in its low byte: 0x00FF8000 becomes red 0, green 128, blue 255.
    QPalette palette = QApplication::palette();
    // the grey text is the disabled group's; the others hold for every group
    palette.setColor(group == QPalette::Disabled ? group : QPalette::All, role,
                     QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                            static_cast<int>((colour >> 16) & 0xFF)));
    QApplication::setPalette(palette);
}

} // namespace platform
