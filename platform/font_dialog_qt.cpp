// The font dialog over QFontDialog, answered from the queue in tests.
#include "platform/font_dialog.h"

#include <QFontDialog>

#include <algorithm>
#include <cmath>

#include "platform/answers.h"
#include "platform/application.h"
#include "platform/qt_font.h"
#include "platform/qt_window.h"

namespace platform {

bool ChooseFont(LogicalFont* font, std::uint32_t flags, int minSize, int maxSize) {
    ModalAnswer answer;
    if (TakeAnswer("font", "", &answer)) {
        if (answer.button != 1) {
            return false;
        }
        if (answer.fill) {
            answer.fill(font);
        }
        return true;
    }
    EnsureApplication();
    bool ok = false; // the toolkit's dialog always offers the effects
    const QFont chosen = QFontDialog::getFont(&ok, RealiseFont(*font, 96), ModalOwnerWidget());
    if (!ok) {
        return false;
    }
    double points =
        chosen.pointSizeF() > 0 ? chosen.pointSizeF() : chosen.pixelSize() * 72.0 / 96.0;
    if (flags & kFontLimitSize) {
        points = std::clamp(points, static_cast<double>(minSize), static_cast<double>(maxSize));
    }
    font->height = -static_cast<std::int32_t>(std::lround(points * 96.0 / 72.0));
    font->width = 0;
    if (!(flags & kFontNoStyleSelection)) {
        font->weight = chosen.bold() ? 700 : 400;
        font->italic = chosen.italic() ? 1 : 0;
    }
    font->underline = chosen.underline() ? 1 : 0;
    font->strikeOut = chosen.strikeOut() ? 1 : 0;
    if (!(flags & kFontNoFaceSelection)) {
        const QByteArray face = chosen.family().toLatin1().left(31);
        font->faceName.fill(0);
        std::copy(face.begin(), face.end(), font->faceName.begin());
    }
    return true;
}

} // namespace platform
