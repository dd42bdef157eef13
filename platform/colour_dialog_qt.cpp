// The colour dialog over QColorDialog, answered from the queue in tests.
#include "platform/colour_dialog.h"

#include <QColorDialog>

#include <cstdlib>
#include <string>

#include "platform/answers.h"
#include "platform/application.h"
#include "platform/qt_dc.h"
#include "platform/qt_window.h"

namespace platform {

bool ChooseColour(Colour initial, bool /*fullOpen*/, Colour* chosen) {
    ModalAnswer answer;
    if (TakeAnswer("colour", "", &answer)) {
        if (answer.button != 1 || answer.text.size() != 6) {
            return false;
        }
        const unsigned long rgb = std::strtoul(answer.text.c_str(), nullptr, 16);
        *chosen = MakeColour(static_cast<int>((rgb >> 16) & 0xFF),
                             static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
        return true;
    }
    EnsureApplication();
    // QColorDialog always shows its custom colours: the full-open form.
    const QColor colour = QColorDialog::getColor(QtColour(initial & 0xFFFFFFu), ModalOwnerWidget());
    if (!colour.isValid()) {
        return false;
    }
    *chosen = MakeColour(colour.red(), colour.green(), colour.blue());
    return true;
}

} // namespace platform
