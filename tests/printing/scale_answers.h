// The Customize Scales dialog answered from the queue.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/dialog.h"
#include "platform/window_probe.h"
#include "printing/scale_list.h"
#include "tests/support/dialog_answers.h"

namespace scales_dialog {
inline constexpr int kTemplate = 3100;
inline constexpr int kList = 3104;
inline constexpr int kCustomScale = 3106;
} // namespace scales_dialog

// The next scales dialog takes the named scale of the list, or a custom 1:n typed as the
// number n, and ends with the button.
inline void QueueScaleAnswer(const std::string& name, int button = platform::kIdOk) {
    QueueDialogAnswer(
        scales_dialog::kTemplate,
        [name](platform::Window* w) {
            const int position = GetScaleList().FindScale(name);
            if (position >= 0) {
                ASSERT_TRUE(platform::ClickListItem(w, scales_dialog::kList, position));
            } else {
                ASSERT_TRUE(platform::TypeIntoControl(w, scales_dialog::kCustomScale, name));
            }
        },
        button);
}

// The next scales dialog takes the scale at the list position with OK; a negative position
// leaves the list as it is and cancels.
inline void QueueScaleAnswerAt(int position) {
    QueueDialogAnswer(
        scales_dialog::kTemplate,
        [position](platform::Window* w) {
            if (position >= 0) {
                ASSERT_TRUE(platform::ClickListItem(w, scales_dialog::kList, position));
            }
        },
        position >= 0 ? platform::kIdOk : platform::kIdCancel);
}
