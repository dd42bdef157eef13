// Reading fields from the buffer and the clipboard transfers.
#include "results/byte_text_buffer.h"

#include <new>

#include "foundation/alerts.h"
#include "platform/clipboard.h"

namespace {
// These are passed on as plain numbers: the first is also the error returned when memory runs out,
// the other two pick the alert text.
constexpr int kOutOfMemory = 8;
constexpr int kClipboardTextList = 400;
constexpr int kCannotCopyItem = 5;
} // namespace

void ByteTextBuffer::SetText(const std::string& text) {
    SetSize(0);
    // The position counts bytes of the old text, so it has to go back to 0 together with the size.
    readPosition = 0;
    AppendText(text);
}

// Tabs stay in the line, and the row-end flag is dropped. An empty line gives true with empty
// text; false means no byte was left.
bool ByteTextBuffer::ReadLine(std::string* text) {
    bool endOfRow = false;
    return ReadField(text, false, &endOfRow);
}

bool ByteTextBuffer::ReadCell(std::string* text, bool* endOfRow) {
    return ReadField(text, true, endOfRow);
}

bool ByteTextBuffer::ReadField(std::string* text, bool tabSeparated, bool* endOfRow) {
    *endOfRow = false;
    text->clear();
    const std::uint8_t* bytes = Data();
    // For "a", TAB, "b", CR LF, three ReadCell calls give "a" with endOfRow false, "b" with
    // endOfRow true, then false with empty text.
    bool passed = false;
    while (readPosition < Count()) {
        const std::uint8_t current = bytes[readPosition++];
        passed = true;
        // The bound is tested before looking one byte ahead, so a CR as the last byte is kept as
        // text.
        if (current == '\r' && readPosition < Count() && bytes[readPosition] == '\n') {
            ++readPosition;
            *endOfRow = true;
            return true;
        }
        if (tabSeparated && current == '\t') {
            return true;
        }
        text->push_back(static_cast<char>(current));
    }
    // Reached when the bytes run out: a last field without a separator still counts as read, with
    // endOfRow false.
    return passed;
}

int ByteTextBuffer::PutOnClipboard(bool /*emptyFirst: setting the text replaces it all*/) {
    if (Count() == 0) {
        return 0;
    }
    int error = 0;
    try {
        const std::string text(reinterpret_cast<const char*>(Data()),
                               static_cast<std::size_t>(Count()));
        error = platform::SetClipboardText(text);
    } catch (const std::bad_alloc&) {
        error = kOutOfMemory;
    }
    if (error != 0) {
        AlertFromList(kClipboardTextList, kCannotCopyItem, kAlertOk, kAlertStop);
    }
    return error;
}

int ByteTextBuffer::TakeFromClipboard(std::int32_t* length) {
    *length = 0;
    std::string text;
    const int error = platform::ReadClipboardText(&text);
    if (error != 0) {
        return error;
    }
    if (AppendText(text) == 0) {
        return kOutOfMemory;
    }
    *length = static_cast<std::int32_t>(text.size());
    return 0;
}
