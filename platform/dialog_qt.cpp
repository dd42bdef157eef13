// Template dialogs over QWidget: a top-level widget with one Qt control per template control.
#include "platform/dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "platform/answers.h"
#include "platform/ascii_case.h"
#include "platform/font.h" // MulDiv
#include "platform/help_window.h"
#include "platform/keys.h"
#include "platform/list_control.h"
#include "platform/qt_application.h"
#include "platform/qt_font.h"
#include "platform/qt_window.h"
#include "platform/resources.h"

namespace platform {

// The 8-point sans-serif font of dialogs; faces Linux lacks become the sans-serif face.
QFont DialogFont(const std::string& fontName, int pointSize) {
    // One sans-serif face serves whatever name the template gives, so the dialog units depend on
    // the point size alone.
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    (void)fontName;
    // The size is fixed in pixels at 96 per inch, whatever the screen's own resolution: 9 points
    // give 9 * 96 / 72 = 12 pixels. A size of 0 or below counts as 8 points.
    font.setPixelSize(MulDiv(pointSize > 0 ? pointSize : 8, 96, 72));
    return font;
}

namespace {

// What a dialog carries beyond an ordinary window. The window's impl holds it through a shared
// pointer, and a modal run keeps a second one, so ended and result can still be read once the
// window is gone.
struct DialogData {
    int templateId = 0;
    DialogBaseUnits units;
    bool modal = false;
    bool ended = false;
    int result = 0;
    // The event loop of the modal run while it waits, nullptr at other times. It points at a local
    // of RunModalDialog, which clears it before that local ends.
    QEventLoop* loop = nullptr;
};

// Having this record is what makes a window a dialog: IsDialog and the other queries rest on the
// nullptr given for plain windows and for windows that no longer exist.
DialogData* DataOf(const Window* window) {
    return IsWindow(window) ? static_cast<DialogData*>(window->impl()->dialogData.get()) : nullptr;
}

DialogBaseUnits MeasureFont(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average letter width over the 52 letters, rounded to the nearest pixel by halving the
    // width per 26. With a total of 338 pixels, 338 / 26 = 13 and (13 + 1) / 2 = 7, for an average
    // of 6.5.
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(width / 26 + 1) / 2, metrics.height()};
}

// Style terms by name; the numbers are the classic ones.
std::uint32_t StyleOfName(const std::string& name) {
    static const std::map<std::string, std::uint32_t> kNames = {
        {"WS_POPUP", kWsPopup},
        {"WS_CHILD", kWsChild},
        {"WS_VISIBLE", kWsVisible},
        {"WS_DISABLED", kWsDisabled},
        {"WS_CAPTION", kWsCaption},
        {"WS_BORDER", kWsBorder},
        {"WS_VSCROLL", kWsVScroll},
        {"WS_HSCROLL", kWsHScroll},
        {"WS_SYSMENU", kWsSysMenu},
        {"WS_GROUP", kWsGroup},
        {"WS_TABSTOP", kWsTabStop},
        {"BS_PUSHBUTTON", kBsPushButton},
        {"BS_DEFPUSHBUTTON", kBsDefPushButton},
        {"BS_CHECKBOX", kBsCheckBox},
        {"BS_AUTOCHECKBOX", kBsAutoCheckBox},
        {"BS_RADIOBUTTON", kBsRadioButton},
        {"BS_3STATE", kBs3State},
        {"BS_AUTO3STATE", kBsAuto3State},
        {"BS_GROUPBOX", kBsGroupBox},
        {"BS_AUTORADIOBUTTON", kBsAutoRadioButton},
        {"BS_NOTIFY", kBsNotify},
        {"ES_LEFT", 0},
        {"ES_CENTER", kEsCenter},
        {"ES_RIGHT", kEsRight},
        {"ES_MULTILINE", kEsMultiline},
        {"ES_AUTOHSCROLL", kEsAutoHScroll},
        {"ES_READONLY", kEsReadOnly},
        {"ES_WANTRETURN", kEsWantReturn},
        {"ES_NUMBER", kEsNumber},
        {"SS_LEFT", 0},
        {"SS_CENTER", kSsCenter},
        {"SS_RIGHT", kSsRight},
        {"DS_MODALFRAME", kDsModalFrame},
        {"LBS_NOTIFY", kLbsNotify},
        {"LBS_SORT", kLbsSort},
        {"LBS_MULTIPLESEL", kLbsMultipleSel},
        {"LBS_OWNERDRAWFIXED", kLbsOwnerDrawFixed},
        {"LBS_OWNERDRAWVARIABLE", kLbsOwnerDrawVariable},
        {"LBS_HASSTRINGS", kLbsHasStrings},
        {"LBS_NOINTEGRALHEIGHT", kLbsNoIntegralHeight},
        {"LBS_EXTENDEDSEL", kLbsExtendedSel},
        {"CBS_SIMPLE", kCbsSimple},
        {"CBS_DROPDOWN", kCbsDropDown},
        {"CBS_DROPDOWNLIST", kCbsDropDownList},
        {"CBS_OWNERDRAWFIXED", kCbsOwnerDrawFixed},
        {"CBS_AUTOHSCROLL", kCbsAutoHScroll},
        {"CBS_SORT", kCbsSort},
        {"CBS_HASSTRINGS", kCbsHasStrings},
    };
    // The case of the name is ignored. An unknown name gives 0, so it neither adds a bit nor,
    // behind "NOT", removes one.
    const auto found = kNames.find(AsciiUpper(name));
    return found == kNames.end() ? 0 : found->second;
}

// The style of a template control: the kind's default, the numeric terms, the named terms
// ("NOT name" removes).
std::uint32_t ControlStyle(const DialogControl& c, std::string* className) {
    struct KindDefault {
        const char* kind;
        const char* className;
        std::uint32_t style;
    };
    static const KindDefault kKinds[] = {
        {"LTEXT", "Static", kWsGroup},
        {"CTEXT", "Static", kWsGroup | kSsCenter},
        {"RTEXT", "Static", kWsGroup | kSsRight},
        {"ICON", "Static", 0},
        {"EDITTEXT", "Edit", kWsBorder | kWsTabStop},
        {"PUSHBUTTON", "Button", kWsTabStop | kBsPushButton},
        {"PUSHBOX", "Button", kWsTabStop | kBsPushButton},
        {"DEFPUSHBUTTON", "Button", kWsTabStop | kBsDefPushButton},
        {"CHECKBOX", "Button", kWsTabStop | kBsCheckBox},
        {"AUTOCHECKBOX", "Button", kWsTabStop | kBsAutoCheckBox},
        {"RADIOBUTTON", "Button", kBsRadioButton},
        {"AUTORADIOBUTTON", "Button", kBsAutoRadioButton},
        {"STATE3", "Button", kWsTabStop | kBs3State},
        {"AUTO3STATE", "Button", kWsTabStop | kBsAuto3State},
        {"GROUPBOX", "Button", kBsGroupBox},
        {"LISTBOX", "ListBox", kWsBorder | kLbsNotify},
        {"COMBOBOX", "ComboBox", kWsTabStop | kCbsSimple},
        {"SCROLLBAR", "ScrollBar", 0},
    };
    // Each control starts as a visible child, so a template hides one with "NOT WS_VISIBLE".
    std::uint32_t style = kWsChild | kWsVisible;
    *className = c.className;
    // A kind missing from the table keeps the class name written in the template and gets no
    // default bits.
    for (const KindDefault& k : kKinds) {
        if (c.kind == k.kind) {
            style |= k.style;
            *className = k.className;
        }
    }
    // The bits the template itself asks for are gathered apart from the kind's defaults; the combo
    // box step below needs to tell the two from each other.
    std::uint32_t given = static_cast<std::uint32_t>(c.style);
    style |= given;
    // The terms apply in the order written, so "NOT" also takes away default bits and bits added
    // by earlier terms, and a later term can bring a bit back.
    for (const std::string& term : c.styleNames) {
        if (term.rfind("NOT ", 0) == 0) {
            style &= ~StyleOfName(term.substr(4));
        } else {
            given |= StyleOfName(term);
            style |= StyleOfName(term);
        }
    }
    // A combo box's given kind replaces the default simple kind instead of adding to it.
    if (*className == "ComboBox" && (given & 0x3) != 0) {
        // The combo kinds are numbers in the low two bits, not flags. Adding drop-down (2) to the
        // default simple kind (1) would give 3, a drop-down list, so the old number is cleared
        // first.
        style = (style & ~std::uint32_t{0x3}) | (given & 0x3);
    }
    return style;
}

void Notify(Window* control, int code) {
    NotifyParent(control, code);
}

// The radio buttons of a control's group: from the control with WS_GROUP at or before it to
// the next one with WS_GROUP.
std::vector<Window*> GroupOf(Window* control) {
    std::vector<Window*> group;
    if (control->Parent() == nullptr) {
        return {control};
    }
    // The siblings are collected in order and the collection restarts at each WS_GROUP. With A
    // (group), B, C, D (group), asking for B gathers A, B, C and stops at D. Controls ahead of the
    // first WS_GROUP form a group of their own. Other kinds of control are included, so callers
    // filter with IsRadio.
    for (Window* sibling : control->Parent()->Children()) {
        if (sibling->Style() & kWsGroup) {
            if (std::find(group.begin(), group.end(), control) != group.end()) {
                break;
            }
            group.clear();
        }
        group.push_back(sibling);
    }
    return group;
}

bool IsRadio(const Window* w) {
    const int type = ButtonType(w);
    return type == kBsRadioButton || type == kBsAutoRadioButton;
}

// Check boxes and radio buttons that change their state only when they are automatic.
class CheckButton : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // A click anywhere in the control counts, not only on its mark and text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // Automatic three-state boxes go unchecked, checked, indeterminate.
    void nextCheckState() override {
        // The type is read from the window's style at each click, which lets SetButtonType change
        // the behaviour of an existing widget. For the types that are not automatic nothing
        // changes here; the click is still notified and the dialog sets the state itself.
        const int type = ButtonType(WindowOfWidget(this));
        if (type == kBsAutoCheckBox) {
            QCheckBox::nextCheckState();
        } else if (type == kBsAuto3State) {
            // Qt's own three-state cycle goes from unchecked to partially checked first, so the
            // order is spelled out here.
            setCheckState(checkState() == Qt::Unchecked ? Qt::Checked
                          : checkState() == Qt::Checked ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
        }
    }
};

class RadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void nextCheckState() override {
        Window* self = WindowOfWidget(this);
        if (ButtonType(self) != kBsAutoRadioButton) {
            return;
        }
        // Exclusion is done by hand within the WS_GROUP range, since Qt's automatic exclusion
        // would join the radio buttons of the whole parent. Clearing a peer by SetCheckState sends
        // no kBnClicked, so the dialog hears only of the button that was clicked.
        for (Window* peer : GroupOf(self)) {
            if (peer != self && IsRadio(peer)) {
                SetCheckState(peer, kUnchecked);
            }
        }
        setChecked(true);
    }
};

// Escape gives the kIdCancel command; Enter presses the focused push button, else the
// default button (kIdOk when there is none); F1 opens the manual at the dialog's topic. False
// for other keys.
bool DialogKey(Window* dialog, int keyCode) {
    if (keyCode == kKeyF1) { // the manual's topic of the dialog
        ShowHelpTopic("dialog-" + std::to_string(DialogTemplateId(dialog)));
        return true;
    }
    if (keyCode == kKeyEscape) {
        // The dialog may have no Cancel button. The command goes out all the same, with an lParam
        // of 0.
        Window* cancel = DialogItem(dialog, kIdCancel);
        SendMessageTo(dialog, kWmCommand, MakeWParam(kIdCancel, kBnClicked),
                      reinterpret_cast<std::intptr_t>(cancel));
        return true;
    }
    if (keyCode != kKeyReturn) {
        return false;
    }
    // Only a push button that is a direct child of this dialog takes Enter by its focus. With the
    // focus on an edit, a check box or a radio button, the first child of the default type is
    // used.
    Window* button = FocusWindow();
    if (button == nullptr || button->Parent() != dialog ||
        !(ButtonType(button) == kBsPushButton || ButtonType(button) == kBsDefPushButton)) {
        button = nullptr;
        for (Window* child : dialog->Children()) {
            if (ButtonType(child) == kBsDefPushButton) {
                button = child;
                break;
            }
        }
    }
    // Enter on a disabled button is swallowed: it neither presses the button nor falls back to
    // kIdOk.
    if (button != nullptr && !button->IsEnabled()) {
        return true;
    }
    const int id = button != nullptr ? button->Id() : kIdOk;
    SendMessageTo(dialog, kWmCommand, MakeWParam(id, kBnClicked),
                  reinterpret_cast<std::intptr_t>(button));
    return true;
}

// A read-only edit looks and acts so: the dialog's face behind its text, no caret and no
// stop of Tab or a mnemonic (its text can still be read and selected with the mouse).
void ShowReadOnly(QWidget* edit, bool readOnly) {
    // Without a focus policy neither Tab nor a click gives the edit the focus. StopsTab leaves
    // read-only edits out on its own, for the dialog's keyboard steps.
    edit->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    QPalette palette = edit->palette();
    // The colours come from the application's palette for this widget, not from the edit's present
    // one. That one may already hold the read-only face, and the normal background could then not
    // be restored.
    const QPalette standard = QApplication::palette(edit);
    palette.setColor(QPalette::Base, readOnly ? standard.color(QPalette::Window)
                                              : standard.color(QPalette::Base));
    edit->setPalette(palette);
}

// A control Tab and the mnemonics stop at: a tab stop, not a read-only edit.
bool StopsTab(const Window* control) {
    return (control->Style() & kWsTabStop) != 0 && !IsEditReadOnly(control);
}

// Moves the focus to the next (or previous) shown, enabled tab-stop control after the one
// holding the focus, wrapping around.
void NextDialogControl(Window* dialog, bool previous) {
    std::vector<Window*> stops;
    int at = -1;
    Window* focus = FocusWindow();
    for (Window* child : dialog->Children()) {
        bool holds = false;
        // The focus may sit in a window nested inside a child, so the search climbs the parents
        // until it meets the child that contains it.
        for (Window* w = focus; w != nullptr && !holds; w = w->Parent()) {
            holds = w == child;
        }
        if (holds) {
            // The child with the focus joins the list even when it is no tab stop, such as a
            // button without WS_TABSTOP. Its place among the siblings is what next and previous
            // are counted from.
            at = static_cast<int>(stops.size());
            stops.push_back(child);
        } else if (StopsTab(child) && child->IsVisible() && child->IsEnabled()) {
            stops.push_back(child);
        }
    }
    const int n = static_cast<int>(stops.size());
    if (n == 0 || (n == 1 && at == 0)) {
        return;
    }
    // Without a focus in the dialog the start is chosen so that the step lands on the first stop,
    // or on the last one going back. With three stops, next from index 2 gives (2 + 1) % 3 = 0,
    // and previous from index 0 gives (0 + 2) % 3 = 2.
    const int from = at < 0 ? (previous ? 0 : n - 1) : at;
    stops[(from + (previous ? n - 1 : 1)) % n]->SetFocus();
}

// Enter and Escape of a dialog: the events reach the dialog's widget when no control took them.
class DialogWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Keys that DialogKey does not handle go to the base class, which leaves the event ignored
        // so that Qt can pass it on.
        if (!DialogKey(WindowOfWidget(this), VirtualKeyOfQtKey(event->key()))) {
            QWidget::keyPressEvent(event);
        }
    }
};

// Edits, statics and buttons answer their focus with notifications to the dialog.
std::intptr_t ControlProcedure(Window* control, unsigned code, std::uintptr_t wParam,
                               std::intptr_t lParam) {
    // The notification goes to the parent first and the default handling follows in every case.
    // Edits and combo boxes notify without being asked; buttons and list boxes need their notify
    // style bit.
    if (code == kWmSetFocus || code == kWmKillFocus) {
        const bool in = code == kWmSetFocus;
        if (IsEdit(control)) {
            Notify(control, in ? kEnSetFocus : kEnKillFocus);
        } else if (IsButton(control) && (control->Style() & kBsNotify)) {
            Notify(control, in ? kBnSetFocus : kBnKillFocus);
        } else if (IsListBox(control) && (control->Style() & kLbsNotify)) {
            Notify(control, in ? kLbnSetFocus : kLbnKillFocus);
        } else if (IsComboBox(control)) {
            Notify(control, in ? kCbnSetFocus : kCbnKillFocus);
        }
    }
    return DefaultWindowProcedure(control, code, wParam, lParam);
}

// Enter in a multi-line edit without kEsWantReturn goes to the dialog (its default button).
class ReturnToDialog : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        // Key_Return is the main key and Key_Enter the one on the keypad; both count.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        auto* edit = static_cast<QWidget*>(watched);
        // The event is handed straight to the top-level widget, where DialogWidget turns it into a
        // button press. Returning true afterwards keeps the edit from also inserting a line break.
        QApplication::sendEvent(edit->window(), event);
        return true;
    }
};

// The parent widget owns the edit made here. Multi-line edits are QPlainTextEdit and single-line
// ones QLineEdit, and the edit functions further down have to deal with both.
QWidget* MakeEdit(std::uint32_t style, QWidget* parent) {
    if (style & kEsMultiline) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setReadOnly(style & kEsReadOnly);
        if (style & kEsReadOnly) {
            ShowReadOnly(edit, true);
        }
        edit->setFrameShape((style & kWsBorder) ? QFrame::StyledPanel : QFrame::NoFrame);
        if (!(style & kEsWantReturn)) {
            // The filter is a child of the edit, so it lives just as long as the edit does.
            edit->installEventFilter(new ReturnToDialog(edit));
        }
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(style & kEsReadOnly);
    if (style & kEsReadOnly) {
        ShowReadOnly(edit, true);
    }
    edit->setFrame(style & kWsBorder);
    if (style & kEsNumber) {
        // The pattern also matches an empty text, so the user can clear the field. The validator
        // belongs to the edit.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    if (style & kEsCenter) {
        edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    } else if (style & kEsRight) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return edit;
}

// Multi-line text is held with plain line feeds in Qt and handed out with CR LF: "a\nb" comes out
// as "a\r\nb". WithoutCr is the way back, so text read from an edit can be set again without
// gaining blank lines.
std::string WithCrLf(const QString& text) {
    std::string out;
    for (char c : text.toStdString()) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

QString WithoutCr(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Every CR goes, not only one before a line feed, so a lone CR joins the text on its two
        // sides.
        if (c != '\r') {
            out += c;
        }
    }
    return QString::fromStdString(out);
}

// Connects a control's widget to its window: text, notifications.
void WireControl(Window* window, QWidget* widget, int kind) {
    Window::Impl* impl = window->impl();
    // The kind must be set before any notification or query, because IsEdit, IsButton and the
    // control procedure decide by it.
    impl->controlKind = kind;
    window->SetProcedure(ControlProcedure);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        impl->showText = [edit](const std::string& text) {
            edit->setText(QString::fromStdString(text));
        };
        impl->readText = [edit] { return edit->text().toStdString(); };
        // textChanged fires for text set by the program as well as for typing, so a handler that
        // sets the text of the edit it is told about is called again from within itself.
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [window] { Notify(window, kEnChange); });
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        impl->showText = [multi](const std::string& text) { multi->setPlainText(WithoutCr(text)); };
        impl->readText = [multi] { return WithCrLf(multi->toPlainText()); };
        QObject::connect(multi, &QPlainTextEdit::textChanged, multi,
                         [window] { Notify(window, kEnChange); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // The text keeps its "&", which Qt's buttons read as their own mnemonic. That is why
        // WireNamingMnemonics leaves buttons out.
        impl->showText = [button](const std::string& text) {
            button->setText(QString::fromStdString(text));
        };
        // Qt emits clicked for the user's presses, not for setChecked or setCheckState, so setting
        // a state in code sends no kBnClicked.
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [window] { Notify(window, kBnClicked); });
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        impl->showText = [group](const std::string& text) { group->setTitle(DisplayTextOf(text)); };
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        impl->showText = [label](const std::string& text) { label->setText(DisplayTextOf(text)); };
    }
    // Shows the text the window already has. The signals are connected by now, so an edit starting
    // with text sends kEnChange while it is being made. In a template dialog the default procedure
    // is still in place then and ignores it.
    if (impl->showText) {
        impl->showText(impl->text);
    }
}

// The record of a Qt font at a device's vertical resolution.
LogicalFont LogicalFontOf(const QFont& font, int pixelsPerInchY) {
    LogicalFont record;
    // Qt gives a pixel size of -1 for a font set in points, which is then converted: 12 points at
    // 96 pixels per inch are 12 * 96 / 72 = 16 pixels, with 0.5 added to round.
    const int pixels = font.pixelSize() > 0
                           ? font.pixelSize()
                           : static_cast<int>(font.pointSizeF() * pixelsPerInchY / 72.0 + 0.5);
    // A negative height means the height of the characters without the internal leading, as in the
    // classic font record.
    record.height = -pixels;
    record.weight = font.bold() ? 700 : 400;
    record.italic = font.italic() ? 1 : 0;
    record.underline = font.underline() ? 1 : 0;
    // The face name is cut to 31 characters, the classic record's limit ahead of its closing zero.
    const QByteArray face = font.family().toLatin1().left(31);
    std::copy(face.begin(), face.end(), record.faceName.begin());
    return record;
}

// A static text that asks itself for its colouring before it paints.
class StaticLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        Window* window = WindowOfWidget(this);
        // The window is asked only when this label is its own widget; otherwise the label is
        // painted as plain Qt text.
        if (window != nullptr && WidgetOf(window) == this) {
            StaticColouring colouring;
            colouring.font = LogicalFontOf(font(), logicalDpiY());
            // The message is sent at every paint, so the answer can follow a changing state. A
            // zero answer leaves the font and colours the label has at that moment.
            if (SendMessageTo(window, kWmControlColour, 0,
                              reinterpret_cast<std::intptr_t>(&colouring)) != 0) {
                const QFont made = RealiseFont(colouring.font, logicalDpiY());
                // Setting a font or a palette schedules another paint. Doing it only on a real
                // difference keeps the label from repainting itself without end.
                if (made != font()) {
                    setFont(made);
                }
                const Colour c = colouring.textColour;
                QPalette shown = palette();
                // The colour holds red in its lowest byte: 0x000000FF is pure red and 0x00FF0000
                // pure blue.
                shown.setColor(QPalette::WindowText,
                               QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
                if (shown != palette()) {
                    setPalette(shown);
                }
                setAutoFillBackground(!colouring.transparent);
            }
        }
        QLabel::paintEvent(event);
    }
};

// The widget of a standard control class, or nullptr for another class.
QWidget* MakeStandardControl(const std::string& className, std::uint32_t style, QWidget* parent,
                             int* kind) {
    // Class names are compared without regard to case, and the list controls get the upper-case
    // form.
    const std::string cls = AsciiUpper(className);
    if (cls == "STATIC") {
        auto* label = new StaticLabel(parent);
        label->setAlignment((style & kSsCenter)  ? Qt::AlignHCenter | Qt::AlignTop
                            : (style & kSsRight) ? Qt::AlignRight | Qt::AlignTop
                                                 : Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        *kind = kStaticControl;
        return label;
    }
    if (cls == "EDIT") {
        *kind = kEditControl;
        return MakeEdit(style, parent);
    }
    if (cls == "BUTTON") {
        *kind = kButtonControl;
        switch (style & kBsTypeMask) {
        case kBsCheckBox:
        case kBsAutoCheckBox:
            // Plain and automatic boxes share one widget class; the click handler tells them apart
            // by the style.
            return new CheckButton(parent);
        case kBs3State:
        case kBsAuto3State: {
            auto* box = new CheckButton(parent);
            box->setTristate(true);
            return box;
        }
        case kBsRadioButton:
        case kBsAutoRadioButton: {
            auto* radio = new RadioButton(parent);
            // With Qt's exclusion on, a checked radio button could not be cleared by
            // setChecked(false), which both SetCheckState and the clearing of the group's peers
            // rely on.
            radio->setAutoExclusive(false);
            return radio;
        }
        case kBsGroupBox:
            return new QGroupBox(parent);
        default: {
            auto* push = new QPushButton(parent);
            push->setAutoDefault(false);
            // The flag marks the button as default for Qt. Which button Enter presses is settled
            // by DialogKey from the style bits, since the dialog is a plain QWidget and not a
            // QDialog.
            push->setDefault((style & kBsTypeMask) == kBsDefPushButton);
            return push;
        }
        }
    }
    // Whatever is not a static, an edit or a button is left to the list controls; nullptr from
    // there means that the class is none of the standard ones.
    return MakeListControl(cls, style, parent, kind);
}

// A control of a standard or registered class; an unknown class gives an empty window and one
// line on stderr.
Window* MakeControlWindow(const WindowCreation& creation) {
    int kind = kNoControl;
    QWidget* widget =
        MakeStandardControl(creation.className, creation.style, WidgetOf(creation.parent), &kind);
    // Registered classes and unknown ones both end in CreateWindowOfClass; only an unknown one is
    // reported, and the dialog goes on being built.
    if (widget == nullptr) {
        if (!IsWindowClassRegistered(creation.className)) {
            std::fprintf(stderr, "corvalind: dialog %d: control %d of unknown class \"%s\"\n",
                         DialogTemplateId(creation.parent), creation.id,
                         creation.className.c_str());
        }
        return CreateWindowOfClass(creation);
    }
    const std::uint32_t style = creation.style;
    // This call replaces the policy that MakeEdit may have set, so read-only edits must be named
    // here again or they would take the focus. Group boxes are buttons by kind but never take it.
    widget->setFocusPolicy(kind == kStaticControl || kind == kProgressControl ||
                                   (kind == kButtonControl && (style & kBsTypeMask) == kBsGroupBox) ||
                                   (kind == kEditControl && (style & kEsReadOnly))
                               ? Qt::NoFocus
                               : Qt::StrongFocus);
    // The window must exist before the wiring, which stores its text functions and procedure in
    // it. The list wiring comes second, on top of the general one.
    Window* window = WindowFactory::Make(widget, creation);
    WireControl(window, widget, kind);
    WireListControl(window, widget);
    window->Move(creation.rect, false);
    // Hiding a child explicitly keeps it hidden when the dialog is shown later; a visible child
    // appears together with its dialog.
    widget->setVisible(style & kWsVisible);
    return window;
}

// Turns one template entry into a control, scaling its dialog units to pixels by the dialog's base
// units. With units.x = 7, an x of 40 becomes 40 * 7 / 4 = 70 pixels; with units.y = 16, a y of 10
// becomes 10 * 16 / 8 = 20.
void MakeControl(Window* dialog, const DialogControl& c, const DialogBaseUnits& units) {
    WindowCreation creation;
    creation.style = ControlStyle(c, &creation.className);
    creation.text = c.text;
    creation.id = c.id;
    creation.parent = dialog;
    creation.rect.left = MulDiv(c.x, units.x, 4);
    creation.rect.top = MulDiv(c.y, units.y, 8);
    // Width and height are scaled by themselves and then added, so controls of equal template size
    // get equal pixel sizes wherever they stand. Scaling the far edges instead could make them
    // differ by a pixel.
    creation.rect.right = creation.rect.left + MulDiv(c.width, units.x, 4);
    creation.rect.bottom = creation.rect.top + MulDiv(c.height, units.y, 8);
    MakeControlWindow(creation);
}

// The mnemonic of a control's text ("&Name": 'N'), upper case; 0 for none.
int MnemonicKeyOf(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            // "&&" stands for a literal ampersand and both characters are skipped: "R&&D &Save"
            // gives 'S'. The first single "&" decides, so one before a sign that is neither letter
            // nor digit gives 0 even if another follows. A closing "&" is never looked at.
            if (text[i + 1] != '&') {
                return std::isalnum(static_cast<unsigned char>(text[i + 1]))
                           ? std::toupper(static_cast<unsigned char>(text[i + 1]))
                           : 0;
            }
            ++i;
        }
    }
    return 0;
}

// A static with this bit has no mnemonic, its "&" being plain text. The value is also that of
// kEsAutoHScroll and kDsModalFrame, so it may be tested only once the control is known to be a
// static.
constexpr std::uint32_t kSsNoPrefix = 0x0080;

// A text with a mnemonic that only names the control after it: a static or a group box.
bool IsNamingControl(const Window* control) {
    if (control->impl()->controlKind == kStaticControl) {
        return (control->Style() & kSsNoPrefix) == 0;
    }
    return ButtonType(control) == kBsGroupBox;
}

// Alt and the mnemonic of a static or a group box moves the focus to the tab stop after it;
// pressed again, to the one after the next text with that mnemonic.
void StepToMnemonic(Window* dialog, int key) {
    std::vector<Window*> targets;
    // Texts and states are read at each key press, so controls that were hidden, disabled or
    // renamed since the dialog was built are judged as they are now.
    const std::vector<Window*> children = dialog->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!IsNamingControl(children[i]) || MnemonicKeyOf(children[i]->Text()) != key ||
            !children[i]->IsVisible()) {
            continue;
        }
        // The first usable tab stop after the text is its target, however many controls lie
        // between. A text without one adds nothing.
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            Window* c = children[j];
            if (!IsNamingControl(c) && StopsTab(c) && c->IsVisible() && c->IsEnabled()) {
                targets.push_back(c);
                break;
            }
        }
    }
    if (targets.empty()) {
        return;
    }
    // With two texts "&Name" naming edits A and B, the key goes to A from elsewhere, from A to B
    // and from B back to A.
    const auto at = std::find(targets.begin(), targets.end(), FocusWindow());
    Window* next =
        at == targets.end() || std::next(at) == targets.end() ? targets.front() : *std::next(at);
    next->SetFocus();
    // A single-line edit reached this way has its text selected, so typing replaces it.
    if (auto* line = qobject_cast<QLineEdit*>(WidgetOf(next))) {
        line->selectAll();
    }
}

// Buttons take their own mnemonics (the toolkit's); statics and group boxes get one shortcut
// per letter that no button of the dialog takes.
void WireNamingMnemonics(Window* dialog) {
    // The letters of the buttons are gathered from the whole dialog first, so a button wins even
    // when it comes after the text in the template.
    std::set<int> taken;
    for (Window* child : dialog->Children()) {
        if (IsButton(child) && !IsNamingControl(child)) {
            taken.insert(MnemonicKeyOf(child->Text()));
        }
    }
    for (Window* child : dialog->Children()) {
        const int key = IsNamingControl(child) ? MnemonicKeyOf(child->Text()) : 0;
        // insert answers false for a letter already in the set. A second text with the same letter
        // therefore gets no shortcut of its own; StepToMnemonic reaches it by repeated presses.
        if (key == 0 || !taken.insert(key).second) {
            continue;
        }
        // Qt's key codes for letters and digits equal their upper-case ASCII codes, which is what
        // MnemonicKeyOf returns. The shortcut belongs to the dialog's widget and goes with it.
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(key)), WidgetOf(dialog));
        shortcut->setContext(Qt::WindowShortcut);
        const auto step = [dialog, key] { StepToMnemonic(dialog, key); };
        QObject::connect(shortcut, &QShortcut::activated, shortcut, step);
        // Qt sends this signal instead of activated when another shortcut claims the same keys, so
        // the step works in that case too.
        QObject::connect(shortcut, &QShortcut::activatedAmbiguously, shortcut, step);
    }
}

Window* BuildDialog(const DialogTemplate& t, Window* owner) {
    // The Qt application must exist before the first widget or font is made.
    QtApplication();
    auto* widget = new DialogWidget(nullptr, Qt::Dialog);
    // Closing the widget must not free it, since the Window still refers to it; the lifetime ends
    // through DestroyWindow.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    const QFont font = DialogFont(t.fontName, t.fontSize);
    // The controls inherit this font, the same one the base units are measured on below, so texts
    // fit the rectangles scaled from the template.
    widget->setFont(font);
    widget->setAutoFillBackground(true);
    WindowCreation creation;
    creation.className = "#dialog";
    creation.text = t.caption;
    creation.style = static_cast<std::uint32_t>(t.style);
    for (const std::string& term : t.styleNames) {
        creation.style |= StyleOfName(term);
    }
    // a pop-up with neither caption nor frame (the start-up window) has no window decoration
    if ((creation.style & (kWsCaption | kWsChild)) == 0 && (creation.style & kDsModalFrame) == 0) {
        widget->setWindowFlag(Qt::FramelessWindowHint);
    }
    Window* dialog = WindowFactory::Make(widget, creation);
    auto data = std::make_shared<DialogData>();
    data->templateId = t.id;
    data->units = MeasureFont(font);
    // The record has to be attached before the controls are made, because from here on the window
    // counts as a dialog and answers its template id.
    dialog->impl()->dialogData = data;
    // The default procedure serves while the controls are built. The created callback comes later,
    // so a procedure installed there does not see the messages of the construction.
    dialog->SetProcedure(DefaultDialogProcedure);
    dialog->SetOwner(owner);
    widget->setWindowTitle(QString::fromStdString(t.caption));
    // The size is fixed, so the user cannot resize a template dialog. A width of 200 units with
    // units.x = 7 gives 200 * 7 / 4 = 350 pixels.
    widget->setFixedSize(MulDiv(t.width, data->units.x, 4), MulDiv(t.height, data->units.y, 8));
    for (const DialogControl& c : t.controls) {
        MakeControl(dialog, c, data->units);
    }
    // All controls must exist by now, as the letters taken by buttons are collected from the
    // finished list of children.
    WireNamingMnemonics(dialog);
    return dialog;
}

// The order of the template decides, since the children are walked as they were made. nullptr when
// no control qualifies; kWmInitDialog then carries a wParam of 0.
Window* FirstTabStop(const Window* dialog) {
    for (Window* child : dialog->Children()) {
        if (StopsTab(child) && child->IsShown() && child->IsEnabled()) {
            return child;
        }
    }
    return nullptr;
}

// The callback runs before kWmInitDialog so that a procedure it installs receives that message.
// Both happen while the dialog is still hidden, which lets them fill the controls unseen.
void InitialiseDialog(Window* dialog, const DialogCreated& created) {
    if (created) {
        created(dialog);
    }
    Window* first = FirstTabStop(dialog);
    const std::intptr_t focus =
        SendMessageTo(dialog, kWmInitDialog, reinterpret_cast<std::uintptr_t>(first));
    // The handler may have destroyed the control or ended the dialog. A handler that sets the
    // focus itself answers 0 to keep it from being moved here.
    if (focus != 0 && IsWindow(first) && !DataOf(dialog)->ended) {
        first->SetFocus();
    }
}

void ShowDialog(Window* dialog) {
    QWidget* widget = WidgetOf(dialog);
    // The dialog is tied to its owner's widget, or to the current modal owner when it has none,
    // before it is shown.
    KeepInFrontOf(widget, WidgetOf(dialog->Owner()) != nullptr ? WidgetOf(dialog->Owner())
                                                               : ModalOwnerWidget());
    widget->show();
    widget->activateWindow();
    ProcessPendingEvents();
}

// Presses by message and not through the widget: the dialog gets the same command as from a click,
// but a check box or radio button of that id does not change its mark. With no such control the
// command still goes out, with an lParam of 0.
void PressAnswerButton(Window* dialog, int button) {
    Window* control = DialogItem(dialog, button);
    SendMessageTo(dialog, kWmCommand, MakeWParam(button, kBnClicked),
                  reinterpret_cast<std::intptr_t>(control));
}

} // namespace

// The parent handles the notification before this returns, and may even destroy the control in
// doing so. Nothing is sent for a window that is gone or has no parent.
void NotifyParent(Window* control, int code) {
    if (IsWindow(control) && control->Parent() != nullptr) {
        SendMessageTo(control->Parent(), kWmCommand, MakeWParam(control->Id(), code),
                      reinterpret_cast<std::intptr_t>(control));
    }
}

DialogBaseUnits BaseUnitsOfDialog(const Window* dialog) {
    const DialogData* data = DataOf(dialog);
    return data != nullptr ? data->units : DialogBaseUnits{};
}

DialogBaseUnits MeasureDialogBaseUnits(const std::string& fontName, int pointSize) {
    // The font metrics need the Qt application, and this may be called before any dialog exists.
    // Measuring goes the same way as in BuildDialog, so both give the same units for one font.
    QtApplication();
    return MeasureFont(DialogFont(fontName, pointSize));
}

Window* CreateDialogFromTemplate(int templateId, Window* owner, const DialogCreated& created) {
    const DialogTemplate* t = FindDialog(templateId);
    if (t == nullptr) {
        return nullptr;
    }
    Window* dialog = BuildDialog(*t, owner);
    InitialiseDialog(dialog, created);
    // The callback or the kWmInitDialog handler may have destroyed the dialog, so it is checked
    // before each further use and nullptr is returned in that case.
    if (IsWindow(dialog) && (dialog->Style() & kWsVisible)) {
        ShowDialog(dialog);
    }
    return IsWindow(dialog) ? dialog : nullptr;
}

int RunModalDialog(int templateId, Window* owner, const DialogCreated& created) {
    const DialogTemplate* t = FindDialog(templateId);
    if (t == nullptr) {
        return -1;
    }
    if (owner == nullptr) {
        // A dialog opened from within another modal one belongs to that one, so it is the inner
        // dialog that gets disabled and not just the main window behind it.
        owner = InnermostModalDialog() != nullptr ? InnermostModalDialog() : MainWindow();
    }
    Window* dialog = BuildDialog(*t, owner);
    // This copy keeps the record alive when the window is destroyed during the run; the loop
    // condition and the final result read it afterwards.
    std::shared_ptr<DialogData> data =
        std::static_pointer_cast<DialogData>(dialog->impl()->dialogData);
    // Set before the initialisation, so that an EndDialog from kWmInitDialog is treated as that of
    // a modal dialog.
    data->modal = true;
    // Remembers whether this run did the disabling. An owner that was already disabled, for
    // instance by another run, stays so when this one ends.
    const bool disableOwner = IsWindow(owner) && owner->IsEnabled();
    if (disableOwner) {
        owner->Enable(false);
    }
    InitialiseDialog(dialog, created);
    // A dialog ended during its initialisation is never shown; the loop below is skipped as well
    // and its result is returned.
    if (IsWindow(dialog) && !data->ended) {
        dialog->CentreOver(nullptr);
        ShowDialog(dialog);
    }
    const std::string text = std::to_string(templateId);
    BeginModalInput(dialog); // a busy period does not hold the dialog's input
    // Each pass takes one queued answer or waits in an event loop. A dialog that refuses a button,
    // say because a field is wrong, simply stays open for the next pass.
    while (IsWindow(dialog) && !data->ended) {
        ModalAnswer answer;
        if (TakeAnswer("dialog", text, &answer)) {
            if (answer.fill) {
                answer.fill(dialog);
            }
            // The fill function works on the live dialog and may end or destroy it, in which case
            // no button is pressed any more.
            if (!IsWindow(dialog) || data->ended) {
                break;
            }
            if (answer.button == 0) { // the neutral answer of an unexpected dialog
                // Ends the dialog directly instead of pressing Cancel, because the dialog's own
                // command handling could decline to close and the run would not end.
                EndDialog(dialog, kIdCancel);
                break;
            }
            PressAnswerButton(dialog, answer.button);
            continue;
        }
        // The loop is published in the record so that EndDialog can stop it, and withdrawn before
        // it goes out of scope. If it returns for another reason, the condition above is checked
        // again and a new loop starts.
        QEventLoop loop;
        data->loop = &loop;
        loop.exec();
        data->loop = nullptr;
    }
    EndModalInput(dialog);
    // The owner may have been destroyed during the run. It is enabled before the dialog goes, so
    // that it can take the activation back.
    if (disableOwner && IsWindow(owner)) {
        owner->Enable(true);
    }
    DestroyWindow(dialog);
    // The result is 0 when the dialog was destroyed without EndDialog, as that is the record's
    // starting value.
    return data->result;
}

// Only marks the dialog as ended; the window remains usable for the caller, which is often one of
// its own message handlers. A modal dialog is destroyed later by RunModalDialog, a modeless one is
// merely hidden. Until a modal run returns, a further call replaces the result.
void EndDialog(Window* dialog, int result) {
    DialogData* data = DataOf(dialog);
    if (data == nullptr) {
        return;
    }
    data->result = result;
    data->ended = true;
    // There is no loop while the dialog is being initialised or a queued answer is handled; the
    // ended flag alone stops the run then.
    if (data->loop != nullptr) {
        data->loop->quit();
    }
    if (!data->modal) {
        dialog->Show(kSwHide);
    }
}

bool IsDialog(const Window* window) {
    return DataOf(window) != nullptr;
}

int DialogTemplateId(const Window* dialog) {
    const DialogData* data = DataOf(dialog);
    return data != nullptr ? data->templateId : 0;
}

std::intptr_t DefaultDialogProcedure(Window* dialog, unsigned code, std::uintptr_t wParam,
                                     std::intptr_t lParam) {
    switch (code) {
    case kWmInitDialog:
        return 1;
    case kWmCommand:
        // Both halves matter: kEnChange from an edit whose id is 1 has 0x0300 in the high word and
        // must not end the dialog, while a click on OK arrives as 1 with a high word of 0.
        if (HighWord(wParam) == kBnClicked &&
            (LowWord(wParam) == kIdOk || LowWord(wParam) == kIdCancel)) {
            EndDialog(dialog, LowWord(wParam));
        }
        return 0;
    case kWmClose:
        // The close box goes through the command and not straight to EndDialog, so a procedure
        // that handles kIdCancel itself also decides about closing.
        SendMessageTo(dialog, kWmCommand, MakeWParam(kIdCancel, kBnClicked),
                      reinterpret_cast<std::intptr_t>(DialogItem(dialog, kIdCancel)));
        return 0;
    case kWmNextDlgCtl:
        // A non-zero wParam asks for the previous control, zero for the next.
        NextDialogControl(dialog, wParam != 0);
        return 0;
    case kWmKeyDown:
        if (DialogKey(dialog, static_cast<int>(wParam))) {
            return 0;
        }
        return DefaultWindowProcedure(dialog, code, wParam, lParam);
    default:
        return DefaultWindowProcedure(dialog, code, wParam, lParam);
    }
}

// The parent is checked here because a control's widget is made inside its parent's; the rectangle
// is taken in pixels as given, with no scaling from dialog units.
Window* CreateControl(const WindowCreation& creation) {
    if (!IsWindow(creation.parent)) {
        return nullptr;
    }
    return MakeControlWindow(creation);
}

void SetButtonType(Window* button, std::uint32_t type) {
    if (!IsButton(button)) {
        return;
    }
    // Only the type bits change: 0x50010003 with type 6 becomes 0x50010006. The widget stays the
    // one made at first, so a check box can switch among the check box types but does not turn
    // into a push button.
    button->impl()->style = (button->Style() & ~kBsTypeMask) | (type & kBsTypeMask);
    if (auto* box = qobject_cast<QCheckBox*>(WidgetOf(button))) {
        box->setTristate(type == kBs3State || type == kBsAuto3State);
    }
}

Window* DialogItem(const Window* dialog, int id) {
    return IsWindow(dialog) ? dialog->ChildById(id) : nullptr;
}

// The -1 is needed because kBsPushButton is 0; other controls would otherwise pass for push
// buttons in DialogKey.
int ButtonType(const Window* control) {
    if (!IsButton(control)) {
        return -1;
    }
    return static_cast<int>(control->Style() & kBsTypeMask);
}

// Group boxes count as buttons here, being of the same class; where that matters, callers test for
// kBsGroupBox as well.
bool IsButton(const Window* control) {
    return IsWindow(control) && control->impl()->controlKind == kButtonControl;
}

int CheckStateOf(const Window* control) {
    auto* button = qobject_cast<QAbstractButton*>(WidgetOf(control));
    if (button == nullptr || !button->isCheckable()) {
        return kUnchecked;
    }
    // Check boxes are asked first because isChecked cannot tell a partial mark from a full one.
    // Radio buttons have just the two states.
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        switch (box->checkState()) {
        case Qt::Checked:
            return kChecked;
        case Qt::PartiallyChecked:
            return kIndeterminate;
        default:
            return kUnchecked;
        }
    }
    return button->isChecked() ? kChecked : kUnchecked;
}

void SetCheckState(Window* control, int state) {
    auto* button = qobject_cast<QAbstractButton*>(WidgetOf(control));
    if (button == nullptr || !button->isCheckable()) {
        return;
    }
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        // An indeterminate state on a two-state box becomes unchecked, as does any unknown number.
        box->setCheckState(state == kChecked                              ? Qt::Checked
                           : state == kIndeterminate && box->isTristate() ? Qt::PartiallyChecked
                                                                          : Qt::Unchecked);
        return;
    }
    button->setChecked(state == kChecked);
}

bool IsEdit(const Window* control) {
    return IsWindow(control) && control->impl()->controlKind == kEditControl;
}

void SelectEditText(Window* control, int start, int end) {
    QWidget* widget = WidgetOf(control);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // An editable combo box keeps its text in an inner line edit. A combo without one gives
        // nullptr here, and both casts below then fail, so nothing happens.
        widget = combo->lineEdit();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        const int length = static_cast<int>(edit->text().size());
        // The end is brought into the text first and the start is then held between 0 and that
        // end. For "12345", 2 and 4 select "34", 2 and -1 select "345", and a start past the end
        // gives an empty selection.
        const int to = end < 0 || end > length ? length : end;
        const int from = std::min(std::max(start, 0), to);
        edit->setSelection(from, to - from);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        QTextCursor cursor = multi->textCursor();
        const int length = static_cast<int>(multi->toPlainText().size());
        const int to = end < 0 || end > length ? length : end;
        // The first call sets the anchor and the second moves the caret away from it, which makes
        // the selection. The cursor is a copy, so the edit changes only at setTextCursor. A line
        // break counts as one position here, although the text read from the window has CR LF.
        cursor.setPosition(std::min(std::max(start, 0), to));
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        multi->setTextCursor(cursor);
        multi->ensureCursorVisible();
    }
}

void EditSelection(const Window* control, int* start, int* end) {
    *start = 0;
    *end = 0;
    QWidget* widget = WidgetOf(control);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        widget = combo->lineEdit();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // selectionStart gives -1 in a QLineEdit without a selection, so the caret position stands
        // for both ends then.
        if (edit->hasSelectedText()) {
            *start = static_cast<int>(edit->selectionStart());
            *end = *start + static_cast<int>(edit->selectedText().size());
        } else {
            *start = *end = static_cast<int>(edit->cursorPosition());
        }
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        *start = multi->textCursor().selectionStart();
        *end = multi->textCursor().selectionEnd();
    }
}

void SetEditReadOnly(Window* control, bool readOnly) {
    QWidget* widget = WidgetOf(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setReadOnly(readOnly);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        multi->setReadOnly(readOnly);
    } else {
        return;
    }
    // The widget's flag, its look and focus policy, and the style bit have to change together:
    // IsEditReadOnly reads the widget, while others may look at the style.
    ShowReadOnly(widget, readOnly);
    const std::uint32_t style = control->Style();
    control->SetStyle(readOnly ? style | kEsReadOnly : style & ~kEsReadOnly);
}

bool IsEditReadOnly(const Window* control) {
    QWidget* widget = WidgetOf(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->isReadOnly();
    }
    if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        return multi->isReadOnly();
    }
    return false;
}

void LimitEditText(Window* control, int maxChars) {
    QWidget* widget = WidgetOf(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // 32767 is Qt's own default length, so a limit of 0 puts the edit back to its initial
        // state.
        edit->setMaxLength(maxChars > 0 ? maxChars : 32767);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        // QPlainTextEdit has no length limit, so the limit is kept as a property and enforced
        // after each change. A later call only changes the property, and 0 switches the cutting
        // off.
        multi->setProperty("corvalindLimit", maxChars);
        static const char kConnected[] = "corvalindLimitConnected";
        // The second property marks that the handler is connected, so repeated calls do not add
        // further ones.
        if (!multi->property(kConnected).isValid()) {
            multi->setProperty(kConnected, true);
            QObject::connect(multi, &QPlainTextEdit::textChanged, multi, [multi] {
                const int limit = multi->property("corvalindLimit").toInt();
                const QString text = multi->toPlainText();
                if (limit > 0 && text.size() > limit) {
                    // Setting the shortened text fires textChanged again, but that inner call
                    // finds it within the limit and ends there. With a limit of 5, "abcdefg"
                    // becomes "abcde". The caret would be left at the start, so it is moved to the
                    // end.
                    multi->setPlainText(text.left(limit));
                    multi->moveCursor(QTextCursor::End);
                }
            });
        }
    }
}

} // namespace platform
