// The clipboard's text over QClipboard.
#include "platform/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "platform/application.h"

namespace platform {
namespace {

bool& FailNextOpen() {
    static bool fail = false;
    return fail;
}

bool Open() {
    if (FailNextOpen()) {
        FailNextOpen() = false;
        return false;
    }
    EnsureApplication();
    return true;
}

} // namespace

int SetClipboardText(const std::string& text) {
    if (!Open()) {
        return kClipboardCannotOpen;
    }
    QApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    return kClipboardOk;
}

bool GetClipboardText(std::string* text) {
    return ReadClipboardText(text) == kClipboardOk;
}

int ReadClipboardText(std::string* text) {
    text->clear();
    if (!Open()) {
        return kClipboardCannotOpen;
    }
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return kClipboardNoText;
    }
    *text = data->text().toUtf8().toStdString();
    return kClipboardOk;
}

void FailNextClipboardOpenForTest() {
    FailNextOpen() = true;
}

} // namespace platform
