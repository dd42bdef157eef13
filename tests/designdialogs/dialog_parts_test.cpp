// The dialog parts the design dialogs share: a control item's Enable answers the state it
// found, and a TextList frees its items and then its array.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "designdialogs/save_question_dialog.h"
#include "foundation/text_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window_probe.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/main_frame.h"

namespace {

// Heap blocks freed while counting.
bool counting = false;
int freed = 0;

void Free(void* p) noexcept {
    if (p != nullptr && counting) {
        ++freed;
    }
    std::free(p);
}

} // namespace

void* operator new(std::size_t size) {
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Free(p);
}

namespace {

// The blocks freed by destroying a list of n items.
int FreedByDestroying(int n, bool keepStorage) {
    auto* list = new TextList;
    list->SetCount(keepStorage ? 3 : n);
    if (keepStorage) {
        list->SetCount(n); // shrinking keeps the array's storage
    }
    for (int i = 1; i <= n; ++i) {
        list->Item(i).text = "short"; // no heap block of its own
    }
    freed = 0;
    counting = true;
    list->~TextList();
    counting = false;
    ::operator delete(static_cast<void*>(list));
    return freed;
}

TEST(DialogParts, DestroyingATextListFreesItsItemsThenItsArray) {
    EXPECT_EQ(FreedByDestroying(0, true), 1);  // emptied, its storage kept: the array only
    EXPECT_EQ(FreedByDestroying(0, false), 0); // never grown: nothing at all
    EXPECT_EQ(FreedByDestroying(2, false), 3); // two items and the array
}

TEST(DialogParts, EnableAnswersWhetherTheControlWasEnabled) {
    platform::Window* main = testsupport::OpenMainFrame(400, 300);
    TSaveQuestionDialog dialog(2);
    QueueDialogAnswer(
        5000,
        [](platform::Window* w) {
            TStaticItem question;
            ASSERT_TRUE(question.Attach(platform::DialogItem(w, 5004)));
            EXPECT_TRUE(question.Enable(false));
            EXPECT_FALSE(platform::ProbeControl(w, 5004).enabled);
            EXPECT_FALSE(question.Enable(false));
            EXPECT_FALSE(question.Enable(true));
            EXPECT_TRUE(platform::ProbeControl(w, 5004).enabled);
            EXPECT_EQ(question.GetText(), "Save Design Changes?");
            question.Detach();
        },
        kSaveQuestionCancel);
    EXPECT_EQ(dialog.DoModal(), 2);
    platform::DestroyWindow(main);
    platform::SetMainWindow(nullptr);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

} // namespace
