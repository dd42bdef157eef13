// Message boxes over QMessageBox, answered from the answer queue when one is queued.
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include <vector>

#include "platform/answers.h"
#include "platform/qt_application.h"

namespace platform {
namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

// The buttons of a button set in their order on the box, the first being the default;
// empty for a set that is not offered.
std::vector<ButtonChoice> ButtonsOf(int buttons) {
    switch (buttons) {
    case kOk:
        return {{QMessageBox::Ok, kAnswerOk}};
    case kOkCancel:
        return {{QMessageBox::Ok, kAnswerOk}, {QMessageBox::Cancel, kAnswerCancel}};
    case kYesNoCancel:
        return {{QMessageBox::Yes, kAnswerYes},
                {QMessageBox::No, kAnswerNo},
                {QMessageBox::Cancel, kAnswerCancel}};
    case kYesNo:
        return {{QMessageBox::Yes, kAnswerYes}, {QMessageBox::No, kAnswerNo}};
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
                    QString::fromStdString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    for (const ButtonChoice& c : choices) {
        box.addButton(c.button);
    }
    box.setDefaultButton(choices.front().button);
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
