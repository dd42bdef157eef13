// The clipboard text buffer: fields and lines read back, and the clipboard transfers with
// their failures.
#include "results/byte_text_buffer.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/alerts.h"
#include "platform/answers.h"
#include "platform/clipboard.h"
#include "platform/state_probe.h"

namespace {

// Checks a byte buffer that is filled as a whole, by appends or from the clipboard, and then read
// back cell by cell or line by line. Reads advance a position kept in the buffer, so successive
// calls walk through the text until one returns false. The clipboard tests arm a one-shot failure
// before a call, then look at the buffer, the clipboard and the pending alert answers to see what
// the failure left behind.
struct Field {
    std::string text;
    bool endOfRow = false;
    bool read = false;
};

Field NextCell(ByteTextBuffer* buffer) {
    Field field;
    field.read = buffer->ReadCell(&field.text, &field.endOfRow);
    return field;
}

TEST(ByteTextBuffer, CellsEndAtTabsAndRowsAtLineEnds) {
    ByteTextBuffer buffer(15);
    buffer.SetText("a\tb\r\nc");
    const Field expected[] = {
        {"a", false, true}, {"b", true, true}, {"c", false, true}, {"", false, false}};
    // The tab ends "a" but not its row, CR LF ends both "b" and its row, and the end of the text
    // ends "c" with endOfRow still false. The fourth call finds nothing left and returns false.
    for (const Field& e : expected) {
        const Field got = NextCell(&buffer);
        EXPECT_EQ(got.text, e.text);
        EXPECT_EQ(got.endOfRow, e.endOfRow) << e.text;
        EXPECT_EQ(got.read, e.read) << e.text;
    }

    buffer.SetText("\t\r\n");
    EXPECT_TRUE(NextCell(&buffer).read) << "an empty cell before the tab";
    const Field last = NextCell(&buffer);
    EXPECT_TRUE(last.read);
    EXPECT_TRUE(last.endOfRow);
    EXPECT_EQ(last.text, "");
}

TEST(ByteTextBuffer, LoneLineEndCharactersAndLongFieldsStayText) {
    // ReadLine splits only where CR is directly followed by LF: "a\rb\r\n" gives "a\rb", so a lone
    // CR, a lone LF or a tab stays in the line.
    const struct {
        const char* name;
        std::string bytes;
        std::string line;
    } cases[] = {
        {"a single CR", "\r", "\r"},
        {"a single LF", "\n", "\n"},
        {"CR then text", "a\rb\r\n", "a\rb"},
        {"a tab without separation", "a\tb", "a\tb"},
        {"300 characters", std::string(300, 'q') + "\r\nz", std::string(300, 'q')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteTextBuffer buffer;
        buffer.SetText(c.bytes);
        std::string line;
        EXPECT_TRUE(buffer.ReadLine(&line));
        EXPECT_EQ(line, c.line);
    }

    ByteTextBuffer buffer;
    buffer.SetText("x");
    std::string line;
    ASSERT_TRUE(buffer.ReadLine(&line));
    buffer.SetText("y");
    EXPECT_EQ(buffer.ReadPosition(), 0) << "setting the text rewinds";
    EXPECT_TRUE(buffer.ReadLine(&line));
    EXPECT_EQ(line, "y");
}

TEST(ByteTextBuffer, AppendsGrowTheBuffer) {
    ByteTextBuffer buffer;
    EXPECT_EQ(buffer.AppendString("ab"), 1);
    EXPECT_EQ(buffer.AppendLineEnd(), 1);
    // A null source still adds to the count: 2 bytes for "ab", 2 for the line end and 2 here make
    // 6. At counts from 1, so the CR after "ab" is at 3.
    EXPECT_EQ(buffer.AppendBytes(nullptr, 2), 1);
    EXPECT_EQ(buffer.Count(), 6);
    EXPECT_EQ(buffer.At(3), '\r');
    EXPECT_EQ(buffer.At(4), '\n');

    ByteArray::FailNextAllocation();
    EXPECT_EQ(buffer.AppendString(std::string(100, 'z')), 0);
    EXPECT_EQ(buffer.Error(), 8);
    EXPECT_EQ(buffer.Count(), 6) << "the contents stay";
}

TEST(ByteTextBufferClipboard, PutsTheTextAndReportsAFailure) {
    ByteTextBuffer empty;
    platform::FailNextClipboardOpenForTest();
    EXPECT_EQ(empty.PutOnClipboard(true), 0);
    // The failure armed above is still waiting, because the empty buffer returned 0 without
    // opening the clipboard. This call uses it up, which leaves the next transfer free to succeed.
    EXPECT_EQ(platform::SetClipboardText("kept"), platform::kClipboardCannotOpen)
        << "the empty buffer opened nothing";

    ByteTextBuffer buffer;
    buffer.SetText("a\tb\r\n");
    EXPECT_EQ(buffer.PutOnClipboard(true), 0);
    std::string text;
    ASSERT_TRUE(platform::GetClipboardText(&text));
    EXPECT_EQ(text, "a\tb\r\n");

    platform::FailNextClipboardOpenForTest();
    platform::QueueMessageAnswer(kAlertAnswerOk);
    buffer.SetText("lost");
    EXPECT_EQ(buffer.PutOnClipboard(true), platform::kClipboardCannotOpen);
    EXPECT_EQ(platform::PendingAnswerCount(), 0) << "the alert was shown";
    EXPECT_EQ(platform::LastModalText(), "That text could not be copied to the clipboard");
    ASSERT_TRUE(platform::GetClipboardText(&text));
    EXPECT_EQ(text, "a\tb\r\n");
}

TEST(ByteTextBufferClipboard, TakesTheTextOrLeavesTheBufferAlone) {
    ASSERT_EQ(platform::SetClipboardText("xy\r\nz"), 0);
    ByteTextBuffer buffer;
    buffer.SetText("ab");
    std::int32_t length = -1;
    EXPECT_EQ(buffer.TakeFromClipboard(&length), 0);
    // The length covers the clipboard's five bytes alone. They are appended to "ab", so the buffer
    // holds 7 and its first line reads "abxy".
    EXPECT_EQ(length, 5);
    std::string line;
    ASSERT_TRUE(buffer.ReadLine(&line));
    EXPECT_EQ(line, "abxy");

    platform::FailNextClipboardOpenForTest();
    EXPECT_EQ(buffer.TakeFromClipboard(&length), platform::kClipboardCannotOpen);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(buffer.Count(), 7);
}

} // namespace
