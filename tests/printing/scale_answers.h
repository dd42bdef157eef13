// The Customize Scales dialog answered from the queue.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/dialog.h"
#include "platform/window_probe.h"
#include "printing/scale_list.h"
#include "tests/support/dialog_answers.h"

// The next scales dialog takes the named scale of the list, or a custom 1:n typed as the
// number n, and ends with the button.
inline void QueueScaleAnswer(const std::string& name, int button = platform::kIdOk) {
    constexpr int kScalesDialog = 3100;
    constexpr int kScaleList = 3104;
    constexpr int kCustomScale = 3106;
    QueueDialogAnswer(
        kScalesDialog,
        [name](platform::Window* w) {
            const int position = GetScaleList().FindScale(name);
            if (position >= 0) {
                ASSERT_TRUE(platform::ClickListItem(w, kScaleList, position));
            } else {
                ASSERT_TRUE(platform::TypeIntoControl(w, kCustomScale, name));
            }
        },
        button);
}
