// The Data Export dialog answered as a person answers it: a format and a geometry picked, the
// scale typed, the file named in the save-file dialog.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/support/dialog_answers.h"

namespace data_export {
inline constexpr int kDialog = 3900;
inline constexpr int kScaleField = 3918;
} // namespace data_export

// Queues the dialog's answer: the format radio clicked (0: the format it opens on), the
// geometry radio, 1:1 typed, then OK with the save-file dialog given path; an alert the export
// shows (alerted) answered with OK. An empty path cancels the save-file dialog, and then the
// Data Export dialog too.
inline void QueueDataExportAnswer(int format, int geometry, const std::string& path,
                                  bool alerted = false) {
    QueueDialogAnswer(
        data_export::kDialog,
        [=](platform::Window* w) {
            if (format != 0) {
                ASSERT_TRUE(platform::ClickControl(w, format));
            }
            ASSERT_TRUE(platform::ClickControl(w, geometry));
            ASSERT_TRUE(platform::TypeIntoControl(w, data_export::kScaleField, "1"));
            QueueFileAnswer("save", path);
            if (alerted) {
                platform::QueueMessageAnswer(1);
            }
            if (path.empty()) {
                ASSERT_TRUE(platform::ClickControl(w, platform::kIdOk));
            }
        },
        path.empty() ? platform::kIdCancel : platform::kIdOk);
}
