// Message boxes over QMessageBox, answered from the answer queue when one is queued.
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

#include "platform/answers.h"
#include "platform/qt_application.h"
#include "platform/qt_window.h"

namespace platform {
namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
    const char* text; // with its mnemonic: the desktop theme's texts may lack one
};

// The buttons of a button set in their order on the box, the first being the default;
// empty for a set that is not offered.
std::vector<ButtonChoice> ButtonsOf(int buttons) {
    switch (buttons) {
    case kOk:
        return {{QMessageBox::Ok, kAnswerOk, "OK"}};
    case kOkCancel:
        return {{QMessageBox::Ok, kAnswerOk, "OK"}, {QMessageBox::Cancel, kAnswerCancel, "Cancel"}};
    case kYesNoCancel:
        return {{QMessageBox::Yes, kAnswerYes, "&Yes"},
                {QMessageBox::No, kAnswerNo, "&No"},
                {QMessageBox::Cancel, kAnswerCancel, "Cancel"}};
    case kYesNo:
        return {{QMessageBox::Yes, kAnswerYes, "&Yes"}, {QMessageBox::No, kAnswerNo, "&No"}};
    default:
        return {};
    }
}

// What Escape gives, or Enter on a box without Cancel: Cancel where offered, else the default.
int NeutralAnswer(const std::vector<ButtonChoice>& choices) {
    for (const ButtonChoice& c : choices) {
        if (c.answer == kAnswerCancel) {
            return c.answer;
        }
    }
    return choices.front().answer;
}

QMessageBox::Icon IconOf(int icon) {
    switch (icon) {
    case kIconStop:
        return QMessageBox::Critical;
    case kIconQuestion:
        return QMessageBox::Question;
    case kIconExclamation:
        return QMessageBox::Warning;
    case kIconAsterisk:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int RunMessageBox(const std::string& text, int style, const std::string& caption) {
    const std::vector<ButtonChoice> choices = ButtonsOf(style & 0x0F);
    if (choices.empty()) {
        return kAnswerNone;
    }
    ModalAnswer queued;
    if (TakeAnswer("message", text, &queued)) {
        if (queued.neutral) {
            return NeutralAnswer(choices);
        }
        for (const ButtonChoice& c : choices) {
            if (c.answer == queued.button) {
                return c.answer;
            }
        }
        if (queued.button != kAnswerNone) { // kAnswerNone: the neutral answer
            ReportUnexpectedModal("message", text + " [answer " + std::to_string(queued.button) +
                                                 " is not a button of this box]");
        }
        return kAnswerNone;
    }

    QtApplication();
    QMessageBox box(IconOf(style & 0xF0),
                    QString::fromStdString(caption.empty() ? ProgramTitle() : caption),
                    QString::fromStdString(text), QMessageBox::NoButton, ModalOwnerWidget());
    for (const ButtonChoice& c : choices) {
        box.addButton(c.button)->setText(QString::fromUtf8(c.text));
    }
    box.setDefaultButton(choices.front().button);
    // Escape gives Cancel, or the only button; a Yes/No question takes no Escape
    const int escape = choices.size() == 1 ? choices.front().answer : NeutralAnswer(choices);
    for (const ButtonChoice& c : choices) {
        if (c.answer == escape && (c.answer == kAnswerCancel || choices.size() == 1)) {
            box.setEscapeButton(box.button(c.button));
        }
    }
    if (box.parentWidget() == nullptr) {
        KeepInFrontOf(&box, WidgetOf(MainWindow())); // a disabled frame owns it all the same
    }
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (const ButtonChoice& c : choices) {
        if (clicked != nullptr && clicked == box.button(c.button)) {
            return c.answer;
        }
    }
    return kAnswerNone;
}

} // namespace platform
