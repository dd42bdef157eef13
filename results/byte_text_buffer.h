// ByteTextBuffer: text bytes with a read position, read back field by field or line by line,
// and passed to and from the clipboard.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/text_buffer.h"

// The program's UTF-8 text with no terminating zero; rows end with CR LF, cells of a row are
// separated by TAB.
class ByteTextBuffer : public TTextBuffer {
public:
    ByteTextBuffer() = default;
    explicit ByteTextBuffer(int growth) { SetSize(0, growth); }

    // Empties the buffer, rewinds, and appends the text.
    void SetText(const std::string& text);
    // 1, or 0 when the buffer could not grow (error 8). Without bytes only the growth happens.
    int AppendBytes(const void* bytes, std::int32_t n) {
        return TTextBuffer::AppendBytes(bytes, n);
    }
    int AppendString(const std::string& text) { return AppendText(text); }
    int AppendLineEnd() { return AppendText("\r\n"); }

    // The next line, or with TAB separation the next cell and whether it ended its row. The
    // separators are never part of the text; a lone CR or LF is an ordinary character. Fields
    // come back whole. True when any byte was read.
    bool ReadLine(std::string* text);
    bool ReadCell(std::string* text, bool* endOfRow);
    bool ReadField(std::string* text, bool tabSeparated, bool* endOfRow);
    std::int32_t ReadPosition() const { return readPosition; }

    // Puts the bytes on the clipboard as its text; an empty buffer touches nothing. 0 or the
    // error number, after the alert "That text could not be copied to the clipboard".
    int PutOnClipboard(bool emptyFirst);
    // Appends the clipboard's text: 0, or the error number (kClipboardNoText when it holds no
    // text) with the buffer unchanged. *length is the number of bytes taken.
    int TakeFromClipboard(std::int32_t* length);

private:
    std::int32_t readPosition = 0;
};
