// The encoder list of movie files over QInputDialog, answered from the queue in tests.
#include "platform/movie_file.h"

#include <QInputDialog>
#include <QStringList>

#include <algorithm>

#include "platform/answers.h"
#include "platform/application.h"
#include "platform/qt_window.h"

namespace platform {

// Settles which movie encoder to use, setting *chosen only on success: a queued "codec" answer
// decides without showing anything, and otherwise a modal Qt list of the names does.
bool ChooseMovieEncoder(const std::vector<std::string>& names, std::string* chosen) {
    ModalAnswer answer;
    if (TakeAnswer("codec", "", &answer)) {
        if (answer.button != 1) {
            return false;
        }
        // An answer outside the offered names is reported and then treated like Cancel, so the
        // caller only gets a name it passed in.
        if (std::find(names.begin(), names.end(), answer.text) == names.end()) {
            ReportUnexpectedModal("codec", answer.text);
            return false;
        }
        *chosen = answer.text;
        return true;
    }
    EnsureApplication();
    QStringList items;
    for (const std::string& name : names) {
        items << QString::fromStdString(name);
    }
    bool ok = false;
    const QString item =
        QInputDialog::getItem(ModalOwnerWidget(), QStringLiteral("Video Compression"),
                              QStringLiteral("Compressor:"), items, 0, false, &ok);
    if (!ok || item.isEmpty()) {
        return false;
    }
    *chosen = item.toStdString();
    return true;
}

} // namespace platform
