// A design view printed through the preview into a PDF file, as the user prints it: the view
// command, Print (the preview) with the Customize Scales dialog answered, then the preview's
// Print answered with the file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/kv_view.h"
#include "framework/main_frame.h"
#include "framework/preview_view.h"
#include "platform/answers.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "printing/print_job.h"
#include "tests/printing/scale_answers.h"
#include "tests/support/dialog_answers.h"

inline void SendFrameCommand(int id) {
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

// The scale as QueueScaleAnswer takes it: a list name or the n of a custom 1:n.
inline void PrintViewToFile(int viewCommand, const std::string& scale, const std::string& path) {
    SendFrameCommand(viewCommand);
    QueueScaleAnswer(scale);
    SendFrameCommand(kCommandPrintPreview);
    ASSERT_EQ(platform::PendingAnswerCount(), 0);
    TPreviewView* preview = CurrentPreview();
    ASSERT_NE(preview, nullptr);
    QueuePrintToFile(path);
    ASSERT_TRUE(platform::ClickControl(preview->Host().Bar(), kPreviewPrint));
    platform::ProcessWindowEvents();
    EXPECT_EQ(CurrentPreview(), nullptr);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}
