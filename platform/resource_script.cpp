// The resource-script parser: menus, string tables, dialog templates, accelerators, toolbars
// and bitmaps.
#include "platform/resources.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "platform/ascii_case.h"

namespace platform {
namespace {

// Character classes of the script language, ASCII only (whatever the C locale).
constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsAlnum(char c) { return IsAlpha(c) || IsDigit(c); }
constexpr bool IsXDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Characters outside a..z come back unchanged, so digits and signs may be passed too. IsWord
// relies on this when it compares a token with an upper-case word.
constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The name an #include is known by: "resources/resource_ids.h" and "resource_ids.h" are one.
std::string IncludeKey(const std::string& name) {
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// A token carries its place twice: file and line for error texts, byte offsets for the spans of a
// layout. Since file points into the parser's own list of names, a token must not outlive the
// parser that made it.
struct Token {
    enum Kind { kEnd, kIdent, kNumber, kString, kPunct };
    Kind kind = kEnd;
    std::string text;                        // identifier, string contents or punctuation character
    long long value = 0;                     // numbers
    const std::string* file = nullptr; // the parser's copy of the file name
    int line = 0;
    // Bytes [begin, end) of a token of the script itself; begin is npos for others.
    std::size_t begin = std::string::npos;
    std::size_t end = 0;
};

// Thrown inside the parser only; ParseResourceScripts turns it into the error text.
struct ScriptError {
    std::string message;
};

// Gives a text such as "a.rc:12: bad number '9z'". It never returns, which is why methods like
// Term and ParseControl can end with a call to it and no return value.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw ScriptError{file + ":" + std::to_string(line) + ": " + what};
}

// Characters of one file, or of a part of one from a given line, with the line count.
class Lexer {
public:
    // Decides what a token counts for: a kScript token keeps its byte offsets, a kIncluded one
    // shows that an included file holds more than directives, and a kDefineBody one does neither.
    enum Origin { kScript, kIncluded, kDefineBody };

    // The view is taken from this->owned because the parameter has been moved from by then.
    // Members are initialised in the order they are declared, so owned must stay above text, and
    // text above end. A copied Lexer would still view the other object's string; Parser keeps each
    // one behind a unique_ptr, so none is moved as the stack grows.
    Lexer(std::string owned, const std::string* file, Origin origin)
        : owned(std::move(owned)), text(this->owned), end(text.size()), file(file), origin(origin) {
        SkipByteOrderMark();
    }
    // The bytes [begin, end) of text, which outlives the lexer; begin lies at the start of line.
    Lexer(std::string_view text, const std::string* file, std::size_t begin, std::size_t end,
          int line)
        : text(text), pos(begin), end(std::min(end, text.size())), file(file), line(line),
          origin(kScript) {
        // A byte order mark can stand only at the start of the whole text, so a part that begins
        // further on is not searched for one.
        if (begin == 0) {
            SkipByteOrderMark();
        }
    }

    Origin From() const { return origin; }
    std::size_t Pos() const { return pos; }
    const std::string& File() const { return *file; }
    const std::string* FileName() const { return file; }
    int Line() const { return line; }
    bool AtEnd() const { return pos >= end; }
    // Gives '\0' past the end, which for a part is the end of the part, so no look-ahead sees the
    // text behind it. A zero byte in the text looks the same; AtEnd tells the two apart.
    char Peek(std::size_t ahead = 0) const { return pos + ahead < end ? text[pos + ahead] : '\0'; }
    // Must not be called at the end, as it does not check. Blanks leave atLineStart as it is, so
    // an indented '#' still opens a directive.
    char Get() {
        const char c = text[pos++];
        if (c == '\n') {
            ++line;
            atLineStart = true;
        } else if (!IsSpace(c)) {
            atLineStart = false;
        }
        return c;
    }
    bool AtLineStart() const { return atLineStart; }

    // The characters from here up to the first a, b or line feed, on this line.
    std::string_view TakeUntil(char a, char b) {
        // The character that stops the scan is not taken. As a line feed is one of them, the line
        // count needs no update here.
        const std::size_t from = pos;
        while (pos < end && text[pos] != '\n' && text[pos] != a && text[pos] != b) {
            ++pos;
        }
        if (pos > from) {
            atLineStart = false;
        }
        return text.substr(from, pos - from);
    }

    // Letters and digits (and underscores when withUnderscore) from here, at least one.
    std::string_view TakeWord(bool withUnderscore) {
        const std::size_t from = pos;
        while (pos < end && (IsAlnum(text[pos]) ||
                             (withUnderscore && text[pos] == '_'))) {
            ++pos;
        }
        // Callers have already seen a letter, digit or underscore at pos, so at least one
        // character was taken and the flag can be cleared without a test.
        atLineStart = false;
        return text.substr(from, pos - from);
    }

    // Skips blanks and comments; false at the end of the text.
    bool SkipSpace() {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == '\n') {
                ++pos;
                ++line;
                atLineStart = true;
            } else if (IsSpace(c)) {
                ++pos;
            } else if (c == '/' && Peek(1) == '/') {
                while (!AtEnd() && Peek() != '\n') {
                    Get();
                }
            } else if (c == '/' && Peek(1) == '*') {
                const bool lineStart = atLineStart;
                SkipBlockComment();
                atLineStart = lineStart && atLineStart;
            } else {
                return true;
            }
        }
        return false;
    }

    // The rest of the current line, without its comment.
    std::string RestOfLine() {
        std::string rest;
        while (!AtEnd() && Peek() != '\n') {
            if (Peek() == '/' && Peek(1) == '/') {
                while (!AtEnd() && Peek() != '\n') {
                    Get();
                }
            } else if (Peek() == '/' && Peek(1) == '*') {
                SkipBlockComment();
                rest += ' ';
            } else {
                rest += Get();
            }
        }
        // Trailing blanks include the carriage return of a CR LF line end. Left in, it would hide
        // the closing quote of an #include and become part of a #define's body.
        while (!rest.empty() && IsSpace(rest.back())) {
            rest.pop_back();
        }
        return rest;
    }

private:
    // The mark is stepped over rather than cut off, so Pos() goes on counting from the first byte
    // of the text, as the spans of a layout need.
    void SkipByteOrderMark() {
        if (text.substr(pos, 3) == "\xEF\xBB\xBF") {
            pos += 3;
        }
    }

    // Skips /* ... */ from its opening slash.
    void SkipBlockComment() {
        // Kept for the error: an unclosed comment is noticed at the end of the text, but the line
        // where it opened is the one to report.
        const int startLine = line;
        Get();
        Get();
        while (!AtEnd() && !(Peek() == '*' && Peek(1) == '/')) {
            Get();
        }
        if (AtEnd()) {
            Fail(*file, startLine, "unterminated comment");
        }
        Get();
        Get();
    }

    std::string owned;
    std::string_view text;
    std::size_t pos = 0;
    std::size_t end = 0;
    const std::string* file;
    int line = 1;
    bool atLineStart = true;
    Origin origin;
};

// The body is stored as written and worked out by DefineValue at its first use. It may therefore
// name a #define that comes later, as long as that one has been read by the time of use.
struct Define {
    std::string body; // the text after the name
    std::string file;
    int line = 0;
};

// A recursive-descent parser over a stack of lexers: the script lies at the bottom, included files
// and #define bodies on top of it. Next and Peek hand out tokens with one token of look-ahead and
// carry out directives on the way, so the statement methods never meet one. Errors leave as a
// ScriptError thrown by Fail. ParseFile reads a whole script and can note where things lie;
// ParseOneStatement later reads a single statement from those notes.
class Parser {
public:
    // out may be null at first, since ParseOneStatement sets it for each call. includes is held by
    // reference and must live as long as the parser.
    Parser(ResourceSet* out, const IncludeReader& includes) : out(out), includes(includes) {}

    // Parses a whole script; with a layout, notes where its directives and statements lie.
    void ParseFile(const std::string& text, const std::string& fileName, ScriptLayout* layout) {
        Reset();
        this->layout = layout;
        lexers.push_back(std::make_unique<Lexer>(text, Name(fileName), 0, text.size(), 1));
        for (;;) {
            Token t = Next();
            if (t.kind == Token::kEnd) {
                break;
            }
            // One statement can claim several keys, and they share its span: a STRINGTABLE with
            // the ids 1 and 2 adds string#1 and string#2 with the same begin. A LANGUAGE statement
            // claims none and leaves no entry.
            const std::size_t keysBefore = claimed.size();
            ParseStatement(t);
            if (layout != nullptr) {
                // The span ends with the last token taken, not where the lexer stands. After a
                // statement that ends in an expression, the first token of the next statement has
                // already been read into pending.
                const ScriptSpan span{t.begin, consumedEnd, t.line};
                // A statement whose first token comes from an included file has no offset in this
                // script, so the layout cannot be used to find it again.
                layout->complete = layout->complete && t.begin != std::string::npos;
                for (std::size_t k = keysBefore; k < claimed.size(); ++k) {
                    layout->keys.emplace_back(claimed[k], span);
                }
            }
        }
        if (layout != nullptr && includedTokens) {
            layout->complete = false; // an included file holds statements
        }
        this->layout = nullptr;
    }

    // Parses the one statement at span after the directives that lie before it.
    // The directives read by an earlier call stay read when this one needs them as well.
    void ParseOneStatement(std::string_view text, const std::string& fileName,
                           const std::vector<ScriptSpan>& directives, const ScriptSpan& span,
                           ResourceSet* into) {
        // Counts the directives in front of the statement, which relies on the list being in
        // script order. If more than that were read before, #defines from further down would be
        // visible here, so the parser starts again. Having read 5, it resets for a statement that
        // needs 3 and reads those, while for one that needs 7 it reads just the two missing.
        std::size_t needed = 0;
        while (needed < directives.size() && directives[needed].begin < span.begin) {
            ++needed;
        }
        if (needed < directivesRead) {
            Reset();
        }
        const std::size_t from = directivesRead;
        // kUnknown is greater than any count, so if a directive throws, the next call finds needed
        // below it and resets instead of going on from a half-read state.
        directivesRead = kUnknown; // until the directives are read without an error
        for (std::size_t k = from; k < needed; ++k) {
            const ScriptSpan& d = directives[k];
            lexers.clear();
            lexers.push_back(std::make_unique<Lexer>(text, Name(fileName), d.begin, d.end, d.line));
            // The lexer covers just the directive, which Next carries out on its way to the end
            // token. An #include pushes its file first, so a statement inside that file turns up
            // here and is refused.
            const Token t = Next();
            if (t.kind != Token::kEnd) {
                Fail(fileName, d.line, "expected only a directive here, found " + Describe(t));
            }
        }
        directivesRead = needed;
        out = into;
        // Each statement is parsed for itself into its own set, so keys from earlier calls must
        // not count as duplicates; the same statement may be asked for twice.
        origins.clear();
        claimed.clear();
        lexers.clear();
        lexers.push_back(
            std::make_unique<Lexer>(text, Name(fileName), span.begin, span.end, span.line));
        const Token t = Next();
        if (t.kind == Token::kEnd) {
            Fail(fileName, span.line, "expected a resource here, found the end of the file");
        }
        ParseStatement(t);
        // The lexer stops at span.end, so a span that holds exactly one statement gives the end
        // token here. Anything else means that the span does not fit the text.
        const Token rest = Next();
        if (rest.kind != Token::kEnd) {
            Fail(*rest.file, rest.line, "expected the end of the resource, found " + Describe(rest));
        }
    }

private:
    ResourceSet* out;
    const IncludeReader& includes;
    static constexpr std::size_t kUnknown = ~std::size_t{0};
    std::size_t directivesRead = 0; // of the script that ParseOneStatement reads
    std::vector<std::unique_ptr<Lexer>> lexers;
    std::map<std::string, Define> defines;
    std::set<std::string> included;
    std::map<std::string, std::string> origins; // resource key -> "file:line"
    // The one token of look-ahead, from whichever lexer was on top when it was read. Code that
    // pushes a lexer while this is set must put the token aside first, as DefineValue does.
    std::optional<Token> pending;
    std::set<std::string> evaluating;              // #defines being expanded (cycle guard)
    std::map<std::string, long long> defineValues; // #defines already evaluated
    int nesting = 0; // terms and popups now open, bounded so that the stack cannot run out
    ScriptLayout* layout = nullptr; // noted while parsing a whole script, when asked for
    std::vector<std::string> claimed; // resource keys in the order of their statements
    std::size_t consumedEnd = 0;      // the end of the script's last token taken by Next
    bool includedTokens = false;      // an included file held more than directives

    // A deque keeps its elements in place while it grows at the end. With a vector, growth would
    // move the strings and the file pointers of earlier tokens would dangle.
    std::deque<std::string> fileNames; // that tokens point to

    const std::string* Name(const std::string& fileName) {
        if (fileNames.empty() || fileNames.back() != fileName) {
            fileNames.push_back(fileName);
        }
        return &fileNames.back();
    }

    // Forgets what belongs to one script, its #defines and includes above all. origins and claimed
    // are left alone, so in a run over several scripts a resource defined in two of them is still
    // reported as a duplicate.
    void Reset() {
        defines.clear();
        defineValues.clear();
        included.clear();
        lexers.clear();
        pending.reset();
        consumedEnd = 0;
        includedTokens = false;
        directivesRead = 0;
    }

    // ---- tokens -----------------------------------------------------------------------

    Token Next() {
        Token t;
        if (pending) {
            t = std::move(*pending);
            pending.reset();
        } else {
            t = Fetch();
        }
        // Counted when a token is taken, not when it is peeked at, so that look-ahead does not
        // stretch the span of a statement. Tokens from includes and #define bodies have no begin
        // and do not count.
        if (t.begin != std::string::npos && t.end > consumedEnd) {
            consumedEnd = t.end;
        }
        return t;
    }

    Token Fetch() {
        for (;;) {
            Lexer& lex = *lexers.back();
            if (!lex.SkipSpace()) {
                // The bottom lexer is never popped: at its end the end token can be given again
                // and again. An exhausted included file is popped, and reading goes on behind its
                // #include.
                if (lexers.size() == 1) {
                    Token end;
                    end.file = lex.FileName();
                    end.line = lex.Line();
                    return end;
                }
                lexers.pop_back();
                continue;
            }
            if (lex.Peek() == '#' && lex.AtLineStart()) {
                // An #include pushes another lexer here. lex stays valid because the vector holds
                // pointers, but the next turn must take lexers.back() afresh.
                Directive(lex);
                continue;
            }
            return Lex(lex);
        }
    }

    // The reference is to pending itself, and Next empties that. A caller has to finish its tests
    // on the token before it takes it, or copy it as ParseStringTable does.
    const Token& Peek() {
        if (!pending) {
            pending = Fetch();
        }
        return *pending;
    }

    Token Lex(Lexer& lex) {
        Token t = LexToken(lex);
        // Offsets have a meaning only within the script's own text. For other sources begin is set
        // to npos, the mark that Next and ParseFile test for.
        if (lex.From() == Lexer::kScript) {
            t.end = lex.Pos();
        } else {
            t.begin = std::string::npos;
            includedTokens = includedTokens || lex.From() == Lexer::kIncluded;
        }
        return t;
    }

    Token LexToken(Lexer& lex) {
        Token t;
        t.file = lex.FileName();
        t.line = lex.Line();
        t.begin = lex.Pos();
        const char c = lex.Peek();
        // The prefix of a wide string is dropped, so L"abc" and "abc" give the same text. An L
        // without a quote right behind it starts an identifier.
        if (c == '"' || ((c == 'L' || c == 'l') && lex.Peek(1) == '"')) {
            if (c != '"') {
                lex.Get();
            }
            t.kind = Token::kString;
            t.text = LexString(lex);
        } else if (IsAlpha(c) || c == '_') {
            t.kind = Token::kIdent;
            t.text = lex.TakeWord(true);
        } else if (IsDigit(c)) {
            t.kind = Token::kNumber;
            // Takes letters along with the digits, so "12ab" is one token and NumberValue refuses
            // it, instead of it splitting into 12 and ab.
            t.text = lex.TakeWord(false);
            t.value = NumberValue(t.text, *t.file, t.line);
        } else if (c != '\0' && std::strchr(",|&+-()~{}", c) != nullptr) {
            // strchr would also find the zero that closes its string, so the condition excludes
            // '\0' and a zero byte is reported as an unexpected character.
            t.kind = Token::kPunct;
            t.text = std::string(1, lex.Get());
        } else {
            Fail(*t.file, t.line, std::string("unexpected character '") + c + "'");
        }
        return t;
    }

    // Drops any L and U suffixes, then reads hexadecimal after 0x and decimal otherwise. A leading
    // zero does not mean octal: "010" is 10.
    static long long NumberValue(const std::string& text, const std::string& file, int line) {
        std::string_view digits = text;
        while (!digits.empty() &&
               (ToUpper(digits.back()) == 'L' ||
                ToUpper(digits.back()) == 'U')) {
            digits.remove_suffix(1);
        }
        int base = 10;
        std::size_t start = 0;
        if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
            base = 16;
            start = 2;
        }
        // Allows 8 hexadecimal or 10 decimal digits, which cannot overflow the 64-bit sum below.
        // The size is tested again afterwards: "4294967296" has ten digits and passes here, but
        // lies one above 0xFFFFFFFF.
        if (start >= digits.size() || digits.size() - start > 8 + (base == 10 ? 2 : 0)) {
            Fail(file, line, "bad number '" + text + "'");
        }
        long long value = 0;
        // "0x1F" runs 0 * 16 + 1 = 1, then 1 * 16 + 15 = 31. A character that is no digit at all
        // becomes 99, so the one test against the base catches it as well as an 'a' in a decimal
        // number.
        for (std::size_t i = start; i < digits.size(); ++i) {
            const int d =
                IsDigit(digits[i])
                    ? digits[i] - '0'
                    : (IsXDigit(digits[i])
                           ? ToUpper(digits[i]) - 'A' + 10
                           : 99);
            if (d >= base) {
                Fail(file, line, "bad number '" + text + "'");
            }
            value = value * base + d;
        }
        if (value > 0xFFFFFFFFLL) {
            Fail(file, line, "number out of range '" + text + "'");
        }
        return value;
    }

    // A quoted text. \t and \n become tab and line feed, "" a quote; every other backslash
    // pair stays as written (\", \', \\ are reduced where the text is used).
    static std::string LexString(Lexer& lex) {
        const int line = lex.Line();
        lex.Get(); // the opening quote
        std::string text;
        for (;;) {
            if (lex.AtEnd() || lex.Peek() == '\n') {
                Fail(lex.File(), line, "unterminated string");
            }
            // Copies a whole run up to the next quote or backslash. Since it also stops at a line
            // feed, the test is made again: a string has to close on the line where it opens.
            text += lex.TakeUntil('"', '\\');
            if (lex.AtEnd() || lex.Peek() == '\n') {
                Fail(lex.File(), line, "unterminated string");
            }
            const char c = lex.Get();
            if (c == '"') {
                // Two quotes in a row stand for one and the string goes on, so "a""b" reads as
                // a"b.
                if (lex.Peek() == '"') {
                    lex.Get();
                    text += '"';
                    continue;
                }
                return text;
            }
            if (c == '\\' && !lex.AtEnd() && lex.Peek() != '\n') {
                // Taking the character after a backslash here is what keeps \" from closing the
                // string.
                const char e = lex.Get();
                if (e == 't') {
                    text += '\t';
                } else if (e == 'n') {
                    text += '\n';
                } else {
                    text += '\\';
                    text += e;
                }
                continue;
            }
            // Reached only by a backslash with nothing behind it on its line; the next turn
            // reports the string as unterminated.
            text += c;
        }
    }

    // Notes the span of a directive of the script itself in the layout. The entry is made before
    // the line is read, so that it begins at the '#', and its end is filled in afterwards. An
    // #include merely pushes its lexer meanwhile, so no nested directive can come between and
    // back() is still this entry.
    void Directive(Lexer& lex) {
        const int line = lex.Line();
        if (layout != nullptr && lex.From() == Lexer::kScript) {
            layout->directives.push_back(ScriptSpan{lex.Pos(), lex.Pos(), line});
        }
        DirectiveLine(lex, line);
        if (layout != nullptr && lex.From() == Lexer::kScript) {
            layout->directives.back().end = lex.Pos();
        }
    }

    void DirectiveLine(Lexer& lex, int line) {
        lex.Get(); // '#'
        while (lex.Peek() == ' ' || lex.Peek() == '\t') {
            lex.Get();
        }
        std::string word;
        while (IsAlpha(lex.Peek())) {
            word += lex.Get();
        }
        // The line is used up before anything is done with it. When an #include pushes its file,
        // this lexer already stands behind the directive and resumes there.
        std::string rest = lex.RestOfLine();
        std::size_t first = rest.find_first_not_of(" \t");
        rest = first == std::string::npos ? std::string() : rest.substr(first);
        if (word == "pragma") {
            return;
        }
        if (word == "define") {
            std::size_t end = 0;
            while (end < rest.size() &&
                   (IsAlnum(rest[end]) || rest[end] == '_')) {
                ++end;
            }
            // The first test refuses a missing name, the second one such as 9A.
            if (end == 0 || IsDigit(rest[0])) {
                Fail(lex.File(), line, "#define needs a name");
            }
            const std::string name = rest.substr(0, end);
            // What follows the name belongs to the body even without a blank. There are no macros
            // with parameters: "F(x) x" defines F with the body "(x) x".
            std::string body = rest.substr(end);
            first = body.find_first_not_of(" \t");
            body = first == std::string::npos ? std::string() : body.substr(first);
            // The same body may be given twice, for instance by two included files. A different
            // one is refused, which is also why the values stored in defineValues never have to be
            // cleared within a script.
            auto found = defines.find(name);
            if (found != defines.end() && found->second.body != body) {
                Fail(lex.File(), line,
                     "'" + name + "' redefined (first at " + found->second.file + ":" +
                         std::to_string(found->second.line) + ")");
            }
            defines[name] = Define{body, lex.File(), line};
            return;
        }
        if (word == "include") {
            if (rest.size() < 2 || !((rest.front() == '"' && rest.back() == '"') ||
                                     (rest.front() == '<' && rest.back() == '>'))) {
                Fail(lex.File(), line, "#include needs a quoted file name");
            }
            const std::string name = rest.substr(1, rest.size() - 2);
            // The folder is dropped both for the test and for the reader: "sub/ids.h" is asked for
            // as "ids.h". Files of the same name in different folders therefore count as one.
            const std::string key = IncludeKey(name);
            if (included.count(key) != 0) {
                return; // every file is read once
            }
            std::string text;
            if (!includes || !includes(key, &text)) {
                Fail(lex.File(), line, "cannot read included file '" + name + "'");
            }
            // Noted before the file is read, so a file that includes itself, directly or through
            // another, is passed over the second time.
            included.insert(key);
            lexers.push_back(std::make_unique<Lexer>(std::move(text), Name(key), Lexer::kIncluded));
            return;
        }
        // Conditional directives and #undef end up here too. A #define, once read, holds for the
        // rest of its script.
        Fail(lex.File(), line, "unsupported directive #" + word);
    }

    // ---- expressions ------------------------------------------------------------------

    static bool IsPunct(const Token& t, char c) {
        return t.kind == Token::kPunct && t.text.size() == 1 && t.text[0] == c;
    }
    // Compares without regard to case; word itself has to be in upper case. Names of #defines, by
    // contrast, are looked up exactly as written.
    static bool IsWord(const Token& t, const char* word) {
        if (t.kind != Token::kIdent) {
            return false;
        }
        std::size_t i = 0;
        for (; i < t.text.size() && word[i] != '\0'; ++i) {
            if (ToUpper(t.text[i]) != word[i]) {
                return false;
            }
        }
        // Both must have ended together, or "EN" and "ENDS" would pass for "END".
        return i == t.text.size() && word[i] == '\0';
    }
    bool IsDefined(const Token& t) const {
        return t.kind == Token::kIdent && defines.count(t.text) != 0;
    }

    void Expect(char c, const char* where) {
        Token t = Next();
        if (!IsPunct(t, c)) {
            Fail(*t.file, t.line,
                 std::string("expected '") + c + "' " + where + ", found " + Describe(t));
        }
    }

    // Takes the token only when it matches; otherwise it stays in pending for the next test.
    bool Accept(char c) {
        if (IsPunct(Peek(), c)) {
            Next();
            return true;
        }
        return false;
    }

    static std::string Describe(const Token& t) {
        switch (t.kind) {
        case Token::kEnd:
            return "the end of the file";
        case Token::kString:
            return "a string";
        case Token::kNumber:
            return "'" + t.text + "'";
        default:
            return "'" + t.text + "'";
        }
    }

    // Values beyond this are refused, so that sums of #defines cannot overflow.
    static constexpr long long kMaxMagnitude = 1LL << 40;
    // Decoder::Items has the same limit of its own. If only this one were raised, a menu could be
    // parsed and encoded that can no longer be decoded.
    static constexpr int kMaxNesting = 200;

    // Counts one level of recursion for its lifetime.
    class NestingGuard {
    public:
        NestingGuard(int* nesting, const Token& at) : nesting(nesting) {
            if (++*nesting > kMaxNesting) {
                // The destructor does not run for an object whose constructor throws, so the count
                // has to be put back here.
                --*nesting;
                Fail(*at.file, at.line, "nested too deeply");
            }
        }
        ~NestingGuard() { --*nesting; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        int* nesting;
    };

    // Applied after each operation. Two operands within 2^40 cannot give a sum beyond 2^41, so the
    // arithmetic itself stays far inside 64 bits before the test is made.
    static long long InRange(long long value, const Token& at) {
        if (value < -kMaxMagnitude || value > kMaxMagnitude) {
            Fail(*at.file, at.line, "number out of range");
        }
        return value;
    }

    long long DefineValue(const Token& at) {
        const Define& d = defines.at(at.text);
        // A #define cannot change once made, so its value is worked out once: a chain of
        // names each used twice in the next would otherwise take exponential time.
        const auto known = defineValues.find(at.text);
        if (known != defineValues.end()) {
            return known->second;
        }
        // Catches a cycle such as A defined as B and B as A: while A is being worked out its name
        // is in the set, so meeting it again stops the recursion.
        if (evaluating.count(at.text) != 0) {
            Fail(*at.file, at.line, "'" + at.text + "' is defined in terms of itself");
        }
        // The body is read by a lexer of its own so that names in it expand as well.
        evaluating.insert(at.text);
        lexers.push_back(std::make_unique<Lexer>(d.body, Name(d.file), Lexer::kDefineBody));
        // The look-ahead token belongs to the text around the name. Left in pending, it would be
        // read as the first token of the body.
        std::optional<Token> saved = std::move(pending);
        pending.reset();
        // The body's lexer is at index depth - 1. Bodies of names used inside it are pushed above
        // and popped again, so that index stays right throughout.
        const std::size_t depth = lexers.size();
        long long value = 0;
        try {
            value = Expression(depth);
        } catch (ScriptError&) {
            // Replaces the inner error with one at the place of use that also names the place of
            // the definition, since the faulty body may lie in another file.
            Fail(*at.file, at.line,
                 "'" + at.text + "' (defined at " + d.file + ":" + std::to_string(d.line) +
                     ") is not a number");
        }
        // The body must be used up: "1 2" yields 1 as an expression and leaves the 2, so it is no
        // number.
        Token rest = PeekIn(depth);
        if (rest.kind != Token::kEnd) {
            Fail(*at.file, at.line,
                 "'" + at.text + "' (defined at " + d.file + ":" + std::to_string(d.line) +
                     ") is not a number");
        }
        // Undoes the steps above: the body's lexer goes, and restoring pending also throws away
        // the end token of the body that PeekIn left there.
        lexers.pop_back();
        pending = std::move(saved);
        evaluating.erase(at.text);
        defineValues[at.text] = value;
        return value;
    }

    // Inside a #define body the tokens end with the body: depth > 0 limits Next to it.
    Token NextIn(std::size_t depth) {
        if (depth == 0) {
            return Next();
        }
        if (pending) {
            Token t = std::move(*pending);
            pending.reset();
            return t;
        }
        // Reads straight from the body's lexer and not through Fetch, which would pop it at its
        // end and go on in the file beneath. That way "A MENU" cannot draw MENU into the value of
        // A.
        Lexer& lex = *lexers[depth - 1];
        if (!lex.SkipSpace()) {
            Token end;
            end.file = lex.FileName();
            end.line = lex.Line();
            return end;
        }
        return Lex(lex);
    }
    const Token& PeekIn(std::size_t depth) {
        if (!pending) {
            pending = NextIn(depth);
        }
        return *pending;
    }

    // expression := term { ('|' | '&' | '+' | '-') term }, evaluated left to right.
    long long Expression(std::size_t depth = 0) {
        // There is no precedence among the operators: 1 | 1 + 1 is (1 | 1) + 1 = 2, where C would
        // give 3. Parentheses set another order.
        long long value = Term(depth);
        for (;;) {
            const Token& peeked = PeekIn(depth);
            if (IsPunct(peeked, '|') || IsPunct(peeked, '&') || IsPunct(peeked, '+') ||
                IsPunct(peeked, '-')) {
                // peeked refers to pending, which this call empties, so from here on the operator
                // is read from the copy.
                const Token t = NextIn(depth);
                const long long rhs = Term(depth);
                switch (t.text[0]) {
                case '|':
                    value |= rhs;
                    break;
                case '&':
                    value &= rhs;
                    break;
                case '+':
                    value += rhs;
                    break;
                default:
                    value -= rhs;
                    break;
                }
                value = InRange(value, t);
            } else {
                return value;
            }
        }
    }

    // Reads one operand; a sign or '~' applies to just that, so -1 + 2 is 1. The guard counts
    // signs, parentheses and the names of #defines alike, since each of them leads to another Term
    // inside this one.
    long long Term(std::size_t depth) {
        Token t = NextIn(depth);
        const NestingGuard guard(&nesting, t);
        if (t.kind == Token::kNumber) {
            return t.value;
        }
        if (IsPunct(t, '-')) {
            // The bounds of InRange are symmetric, so a negated value needs no new test. '~' does:
            // it turns 2^40 into -2^40 - 1.
            return -Term(depth);
        }
        if (IsPunct(t, '~')) {
            return InRange(~Term(depth), t);
        }
        if (IsPunct(t, '(')) {
            const long long value = Expression(depth);
            Token close = NextIn(depth);
            if (!IsPunct(close, ')')) {
                Fail(*close.file, close.line, "expected ')', found " + Describe(close));
            }
            return value;
        }
        if (t.kind == Token::kIdent) {
            if (defines.count(t.text) == 0) {
                Fail(*t.file, t.line, "undefined name '" + t.text + "'");
            }
            return DefineValue(t);
        }
        Fail(*t.file, t.line, "expected a number, found " + Describe(t));
    }

    int IntExpression(const char* what) {
        // Taken before the expression is read, as its first token is gone afterwards and an error
        // should name the line where the value starts.
        const std::string* file = Peek().file;
        const int line = Peek().line;
        const long long value = Expression();
        // Narrower than a number token may be: 0xFFFFFFFF is a valid token but is refused here,
        // while -1 is accepted.
        if (value < -2147483648LL || value > 2147483647LL) {
            Fail(*file, line, std::string(what) + " out of range");
        }
        return static_cast<int>(value);
    }

    // style := ['NOT'] term { '|' ['NOT'] term }; names that are not #defined are kept as
    // written in *names.
    void StyleExpression(unsigned long* style, std::vector<std::string>* names) {
        for (;;) {
            bool negate = false;
            if (IsWord(Peek(), "NOT")) {
                Next();
                negate = true;
            }
            if (Peek().kind == Token::kIdent && !IsDefined(Peek())) {
                // With WS_CHILD and WS_VISIBLE not defined, "WS_CHILD | NOT WS_VISIBLE | 0x10"
                // leaves the names "WS_CHILD" and "NOT WS_VISIBLE" and sets the bit 0x10. Turning
                // the names into bits is left to whoever uses the set.
                Token t = Next();
                names->push_back(negate ? "NOT " + t.text : std::move(t.text));
            } else {
                // Reads a single Term and not an Expression, because the '|' has to come back to
                // this loop for a NOT to be possible after it. The mask cuts a negative value to
                // 32 bits: ~1 becomes 0xFFFFFFFE. NOT clears bits that are already set, so the
                // order of the terms matters.
                const unsigned long bits = static_cast<unsigned long>(Term(0)) & 0xFFFFFFFFUL;
                *style = negate ? (*style & ~bits) : (*style | bits);
            }
            if (!Accept('|')) {
                return;
            }
        }
    }

    // ---- statements -------------------------------------------------------------------

    void BeginBlock(const char* what) {
        // BEGIN and '{' are equal, and AtBlockEnd likewise takes END or '}' without looking at how
        // the block was opened.
        Token t = Next();
        if (!(IsWord(t, "BEGIN") || IsPunct(t, '{'))) {
            Fail(*t.file, t.line, std::string("expected BEGIN ") + what + ", found " + Describe(t));
        }
    }
    // Takes the closing token when it answers true, so a loop on it leaves the parser behind the
    // block. The end of the file is an error, which is what ends such a loop when END is missing.
    bool AtBlockEnd() {
        const Token& t = Peek();
        if (t.kind == Token::kEnd) {
            Fail(*t.file, t.line, "unexpected end of the file (END missing)");
        }
        if (IsWord(t, "END") || IsPunct(t, '}')) {
            Next();
            return true;
        }
        return false;
    }

    void SkipMemoryOptions() {
        static const char* const kOptions[] = {"DISCARDABLE", "MOVEABLE", "FIXED",     "PURE",
                                               "IMPURE",      "PRELOAD",  "LOADONCALL"};
        for (;;) {
            const Token& t = Peek();
            bool option = false;
            for (const char* o : kOptions) {
                option = option || IsWord(t, o);
            }
            if (!option) {
                return;
            }
            Next();
        }
    }

    // LANGUAGE a, b; CHARACTERISTICS n; VERSION n: accepted and not kept. True if one was read.
    bool OptionalStatement() {
        const Token& t = Peek();
        if (IsWord(t, "LANGUAGE")) {
            Next();
            Expression();
            Expect(',', "in LANGUAGE");
            Expression();
            return true;
        }
        if (IsWord(t, "CHARACTERISTICS") || IsWord(t, "VERSION")) {
            Next();
            Expression();
            return true;
        }
        return false;
    }

    std::string StringToken(const char* what) {
        Token t = Next();
        if (t.kind != Token::kString) {
            Fail(*t.file, t.line,
                 std::string("expected a quoted ") + what + ", found " + Describe(t));
        }
        return std::move(t.text);
    }

    // Refuses a second resource with the same key and records the first place for the message. The
    // key is also what layouts and the index carry, so its form has to match ResourceKeys; the
    // label is just for the message.
    void Claim(const std::string& key, const std::string& label, const Token& at) {
        auto found = origins.find(key);
        if (found != origins.end()) {
            Fail(*at.file, at.line, "duplicate " + label + " (first at " + found->second + ")");
        }
        origins[key] = *at.file + ":" + std::to_string(at.line);
        claimed.push_back(key);
    }

    void ParseStatement(const Token& t) {
        if (IsWord(t, "STRINGTABLE")) {
            ParseStringTable();
            return;
        }
        if (IsWord(t, "LANGUAGE")) {
            // Puts the token back so that OptionalStatement, which starts with Peek, finds it.
            // This works because Next has just emptied pending.
            pending = t;
            OptionalStatement();
            return;
        }
        // name-or-id TYPE ...
        int number = 0;
        std::string name;
        if (t.kind == Token::kNumber || IsDefined(t) || IsPunct(t, '(')) {
            // The first token is put back because the id may be a whole expression, such as (100 +
            // 1). Whether a name is #defined decides the kind of key: with IDR_MAIN defined as 128
            // a menu becomes menu#128, without it menu:IDR_MAIN.
            pending = t;
            number = IntExpression("resource id");
        } else if (t.kind == Token::kIdent || t.kind == Token::kString) {
            name = t.text;
        } else {
            Fail(*t.file, t.line, "expected a resource, found " + Describe(t));
        }
        Token type = Next();
        const std::string label = name.empty() ? std::to_string(number) : name;
        if (IsWord(type, "MENU")) {
            // Names are put in upper case for the key, so "Main" and "MAIN" are duplicates, while
            // the menu keeps the name as written.
            Claim(name.empty() ? "menu#" + label : "menu:" + AsciiUpper(name), "menu " + label, t);
            ParseMenu(number, name);
        } else if (IsWord(type, "DIALOG") || IsWord(type, "DIALOGEX")) {
            RequireNumber(name, t, "dialog");
            Claim("dialog#" + label, "dialog " + label, t);
            ParseDialog(number, IsWord(type, "DIALOGEX"));
        } else if (IsWord(type, "ACCELERATORS")) {
            RequireNumber(name, t, "accelerator table");
            Claim("accel#" + label, "accelerator table " + label, t);
            ParseAccelerators(number);
        } else if (IsWord(type, "TOOLBAR")) {
            RequireNumber(name, t, "toolbar");
            Claim("toolbar#" + label, "toolbar " + label, t);
            ParseToolbar(number);
        } else if (IsWord(type, "BITMAP")) {
            Claim(name.empty() ? "bitmap#" + label : "bitmap:" + AsciiUpper(name),
                  "bitmap " + label, t);
            SkipMemoryOptions();
            BitmapResource bitmap;
            bitmap.id = number;
            bitmap.name = name;
            bitmap.fileName = StringToken("bitmap file name");
            // The file in which the statement stands, which may be an included one. The bitmap's
            // own file name is kept as written and the image is not opened here.
            bitmap.script = *t.file;
            out->bitmaps.push_back(std::move(bitmap));
        } else if (type.kind == Token::kIdent) {
            Fail(*type.file, type.line, "unsupported resource type '" + type.text + "'");
        } else {
            Fail(*type.file, type.line,
                 "expected a resource type after '" + label + "', found " + Describe(type));
        }
    }

    // Menus and bitmaps may go by a name; the resource types that call this are keyed by number
    // alone.
    static void RequireNumber(const std::string& name, const Token& at, const char* what) {
        if (!name.empty()) {
            Fail(*at.file, at.line, std::string(what) + " '" + name + "' needs a numeric id");
        }
    }

    void ParseMenu(int number, const std::string& name) {
        Menu menu;
        menu.number = number;
        menu.name = name;
        SkipMemoryOptions();
        while (OptionalStatement()) {
        }
        BeginBlock("of the menu");
        ParseMenuItems(&menu.items);
        // Added once it is complete, so an error inside a menu leaves no part of it in the set.
        out->menus.push_back(std::move(menu));
    }

    unsigned MenuFlags() {
        unsigned flags = 0;
        for (;;) {
            // The comma before a flag may be left out, but after one a flag must follow. So ",
            // GRAYED CHECKED" gives both flags, an unknown word after a comma is an error, and one
            // without a comma ends the list and stays for the caller.
            const bool comma = Accept(',');
            const Token& t = Peek();
            unsigned flag = 0;
            if (IsWord(t, "GRAYED")) {
                flag = kMenuGrayed;
            } else if (IsWord(t, "INACTIVE")) {
                flag = kMenuInactive;
            } else if (IsWord(t, "CHECKED")) {
                flag = kMenuChecked;
            } else if (IsWord(t, "HELP")) {
                flag = kMenuHelp;
            } else if (comma) {
                Fail(*t.file, t.line, "unknown menu flag " + Describe(t));
            } else {
                return flags;
            }
            Next();
            flags |= flag;
        }
    }

    // Reads up to and including the END of its own block. A POPUP calls this again for its
    // children, so each level takes exactly one END.
    void ParseMenuItems(std::vector<MenuItem>* items) {
        while (!AtBlockEnd()) {
            Token t = Next();
            MenuItem item;
            if (IsWord(t, "MENUITEM")) {
                if (IsWord(Peek(), "SEPARATOR")) {
                    Next();
                    item.flags = kMenuSeparator;
                } else {
                    item.text = StringToken("menu text");
                    Expect(',', "after the menu text");
                    item.id = IntExpression("menu item id");
                    item.flags = MenuFlags();
                }
            } else if (IsWord(t, "POPUP")) {
                const NestingGuard guard(&nesting, t);
                item.text = StringToken("popup text");
                // The popup flag is added whatever the script says, so a popup with no children
                // can still be told from a plain item.
                item.flags = MenuFlags() | kMenuPopup;
                BeginBlock("of the popup");
                ParseMenuItems(&item.children);
            } else {
                Fail(*t.file, t.line, "expected MENUITEM, POPUP or END, found " + Describe(t));
            }
            items->push_back(std::move(item));
        }
    }

    void ParseStringTable() {
        SkipMemoryOptions();
        while (OptionalStatement()) {
        }
        BeginBlock("of the string table");
        while (!AtBlockEnd()) {
            // A copy, because IntExpression takes the token away and Claim still needs its file
            // and line.
            const Token at = Peek();
            const int id = IntExpression("string id");
            Accept(',');
            std::string text = StringToken("string");
            // Ids are claimed one by one across tables, so two STRINGTABLE blocks with the same id
            // clash.
            Claim("string#" + std::to_string(id), "string " + std::to_string(id), at);
            out->strings.emplace_back(id, std::move(text));
        }
    }

    int Coordinate() { return IntExpression("coordinate"); }

    void ParseDialog(int id, bool extended) {
        DialogTemplate dialog;
        dialog.id = id;
        dialog.extended = extended;
        SkipMemoryOptions();
        dialog.x = Coordinate();
        Expect(',', "after x");
        dialog.y = Coordinate();
        Expect(',', "after y");
        dialog.width = Coordinate();
        Expect(',', "after the width");
        dialog.height = Coordinate();
        // Just DIALOGEX has a help id, which is read and dropped. After DIALOG the comma stays,
        // and BeginBlock reports it.
        if (extended && Accept(',')) {
            Expression(); // help id
        }
        // The options may come in any order. The first token that starts none of them ends the
        // loop and has to be the BEGIN.
        for (;;) {
            const Token& t = Peek();
            if (IsWord(t, "STYLE")) {
                Next();
                StyleExpression(&dialog.style, &dialog.styleNames);
            } else if (IsWord(t, "EXSTYLE")) {
                Next();
                // Names from STYLE and EXSTYLE go into the same list in script order; the list
                // does not say which of the two a name came from.
                StyleExpression(&dialog.exStyle, &dialog.styleNames);
            } else if (IsWord(t, "CAPTION")) {
                Next();
                dialog.caption = StringToken("caption");
            } else if (IsWord(t, "FONT")) {
                Next();
                dialog.fontSize = IntExpression("font size");
                Expect(',', "after the font size");
                dialog.fontName = StringToken("font name");
                while (Accept(',')) {
                    Expression(); // weight, italic, character set
                }
            } else if (!OptionalStatement()) {
                break;
            }
        }
        BeginBlock("of the dialog");
        while (!AtBlockEnd()) {
            dialog.controls.push_back(ParseControl());
        }
        out->dialogs.push_back(std::move(dialog));
    }

    // A control's text: a quoted text, a number or #defined name kept as its digits, or an
    // undefined name (of an icon resource) as written.
    std::string ControlText() {
        const Token& t = Peek();
        if (t.kind == Token::kString || (t.kind == Token::kIdent && !IsDefined(t))) {
            return Next().text;
        }
        return std::to_string(IntExpression("control text"));
    }

    void ControlRect(DialogControl* c, bool sizeOptional) {
        c->x = Coordinate();
        Expect(',', "after x");
        c->y = Coordinate();
        // For a control whose size may be left out, the missing comma after y decides. Once the
        // comma is there, both width and height are required.
        if (sizeOptional && !IsPunct(Peek(), ',')) {
            return;
        }
        Expect(',', "after y");
        c->width = Coordinate();
        Expect(',', "after the width");
        c->height = Coordinate();
    }

    // [, style [, extended style [, help id]]]
    void ControlTail(DialogControl* c, bool styleRead) {
        // A CONTROL statement has its style before the rectangle and passes styleRead, so a comma
        // here leads straight to the extended style. For the other controls the style comes first.
        // A help id is read and dropped.
        if (!styleRead) {
            if (!Accept(',')) {
                return;
            }
            StyleExpression(&c->style, &c->styleNames);
        }
        if (!Accept(',')) {
            return;
        }
        StyleExpression(&c->exStyle, &c->styleNames);
        if (Accept(',')) {
            Expression();
        }
    }

    DialogControl ParseControl() {
        static const char* const kTextControls[] = {
            "LTEXT",   "RTEXT",      "CTEXT",        "PUSHBUTTON",  "DEFPUSHBUTTON",
            "PUSHBOX", "CHECKBOX",   "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON",
            "STATE3",  "AUTO3STATE", "GROUPBOX",     "ICON"};
        static const char* const kPlainControls[] = {"EDITTEXT", "LISTBOX", "COMBOBOX",
                                                     "SCROLLBAR"};
        Token t = Next();
        DialogControl c;
        // The keyword serves as the kind in upper case, so "ltext" and "LTEXT" give the same
        // control. The tests below also ask for an identifier, or a quoted "CONTROL" would pass.
        c.kind = AsciiUpper(t.text);
        if (t.kind == Token::kIdent && c.kind == "CONTROL") {
            c.text = ControlText();
            Expect(',', "after the control text");
            c.id = IntExpression("control id");
            Expect(',', "after the control id");
            Token cls = Next();
            if (cls.kind != Token::kString && cls.kind != Token::kIdent) {
                Fail(*cls.file, cls.line, "expected a control class, found " + Describe(cls));
            }
            c.className = cls.text;
            Expect(',', "after the control class");
            StyleExpression(&c.style, &c.styleNames);
            Expect(',', "after the style");
            ControlRect(&c, false);
            ControlTail(&c, true);
            return c;
        }
        if (t.kind == Token::kIdent) {
            for (const char* k : kTextControls) {
                if (c.kind == k) {
                    c.text = ControlText();
                    Expect(',', "after the control text");
                    c.id = IntExpression("control id");
                    Expect(',', "after the control id");
                    // ICON is the one keyword here that may leave out its size; width and height
                    // then keep their defaults.
                    ControlRect(&c, c.kind == "ICON");
                    ControlTail(&c, false);
                    return c;
                }
            }
            for (const char* k : kPlainControls) {
                if (c.kind == k) {
                    c.id = IntExpression("control id");
                    Expect(',', "after the control id");
                    ControlRect(&c, false);
                    ControlTail(&c, false);
                    return c;
                }
            }
        }
        Fail(*t.file, t.line, "expected a control or END, found " + Describe(t));
    }

    void ParseToolbar(int id) {
        ToolbarResource toolbar;
        toolbar.id = id;
        SkipMemoryOptions();
        toolbar.width = IntExpression("button width");
        Expect(',', "after the button width");
        toolbar.height = IntExpression("button height");
        BeginBlock("of the toolbar");
        while (!AtBlockEnd()) {
            Token t = Next();
            if (IsWord(t, "SEPARATOR")) {
                // A separator keeps its place in the list as command 0: BUTTON 101, SEPARATOR,
                // BUTTON 102 gives 101, 0, 102.
                toolbar.commands.push_back(0);
            } else if (IsWord(t, "BUTTON")) {
                toolbar.commands.push_back(IntExpression("button command"));
            } else {
                Fail(*t.file, t.line, "expected BUTTON, SEPARATOR or END, found " + Describe(t));
            }
        }
        out->toolbars.push_back(std::move(toolbar));
    }

    void ParseAccelerators(int id) {
        AcceleratorTable table;
        table.id = id;
        SkipMemoryOptions();
        while (OptionalStatement()) {
        }
        BeginBlock("of the accelerators");
        while (!AtBlockEnd()) {
            Accelerator a;
            Token key = Peek();
            bool fromText = false;
            if (key.kind == Token::kString) {
                Next();
                const std::string& k = key.text;
                if (k.size() == 2 && k[0] == '^' &&
                    IsAlpha(k[1])) {
                    // "^C" and "^c" both give 'C' - 'A' + 1 = 3, the control character. fromText
                    // stays false, so the change to capitals below does not touch it.
                    a.key = ToUpper(k[1]) - 'A' + 1;
                } else if (k.size() == 1 && static_cast<unsigned char>(k[0]) < 0x80) {
                    // One byte below 0x80 only: a letter outside ASCII takes several bytes in
                    // UTF-8 and is refused.
                    a.key = static_cast<unsigned char>(k[0]);
                    fromText = true;
                } else {
                    Fail(*key.file, key.line, "an accelerator key is one character or ^letter");
                }
            } else {
                a.key = IntExpression("accelerator key");
            }
            Expect(',', "after the accelerator key");
            a.command = IntExpression("accelerator command");
            // Options come in any order, and of VIRTKEY and ASCII the last one counts. NOINVERT is
            // accepted without being stored.
            while (Accept(',')) {
                Token o = Next();
                if (IsWord(o, "VIRTKEY")) {
                    a.virtKey = true;
                } else if (IsWord(o, "ASCII")) {
                    a.virtKey = false;
                } else if (IsWord(o, "SHIFT")) {
                    a.shift = true;
                } else if (IsWord(o, "CONTROL")) {
                    a.control = true;
                } else if (IsWord(o, "ALT")) {
                    a.alt = true;
                } else if (!IsWord(o, "NOINVERT")) {
                    Fail(*o.file, o.line, "unknown accelerator option " + Describe(o));
                }
            }
            // Has to wait until the options are read, since VIRTKEY stands behind the key. "a"
            // with VIRTKEY becomes 65, and without it stays 97.
            if (a.virtKey && fromText) {
                a.key = ToUpper(static_cast<char>(a.key)); // virtual keys of letters: capitals
            }
            table.entries.push_back(a);
        }
        out->accelerators.push_back(std::move(table));
    }
};

} // namespace

// Builds the same keys that ParseStatement and ParseStringTable claim; a change to the form of a
// key has to be made in both places. The order goes by type of resource, not by place in the
// script.
std::vector<std::string> ResourceKeys(const ResourceSet& set) {
    std::vector<std::string> keys;
    for (const Menu& m : set.menus) {
        keys.push_back(m.name.empty() ? "menu#" + std::to_string(m.number)
                                      : "menu:" + AsciiUpper(m.name));
    }
    for (const auto& [id, text] : set.strings) {
        keys.push_back("string#" + std::to_string(id));
    }
    for (const DialogTemplate& d : set.dialogs) {
        keys.push_back("dialog#" + std::to_string(d.id));
    }
    for (const AcceleratorTable& a : set.accelerators) {
        keys.push_back("accel#" + std::to_string(a.id));
    }
    for (const ToolbarResource& t : set.toolbars) {
        keys.push_back("toolbar#" + std::to_string(t.id));
    }
    for (const BitmapResource& b : set.bitmaps) {
        keys.push_back(b.name.empty() ? "bitmap#" + std::to_string(b.id)
                                      : "bitmap:" + AsciiUpper(b.name));
    }
    return keys;
}

std::uint64_t ResourceScriptHash(std::string_view text) {
    // 64-bit FNV-1a over little-endian words of eight bytes, then the bytes left.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    std::size_t at = 0;
    // A text of 19 bytes is taken as two words and three single bytes. Building the word by shifts
    // gives the same hash on machines of either byte order.
    for (; at + 8 <= text.size(); at += 8) {
        const auto byte = [&](std::size_t b) {
            // Without the cast to unsigned char, a byte of 0x80 or more could be extended with its
            // sign and fill the higher bytes of the word.
            return static_cast<std::uint64_t>(static_cast<unsigned char>(text[at + b])) << (8 * b);
        };
        const std::uint64_t word = byte(0) | byte(1) | byte(2) | byte(3) | byte(4) | byte(5) |
                                   byte(6) | byte(7);
        hash = (hash ^ word) * kPrime;
    }
    for (; at < text.size(); ++at) {
        hash = (hash ^ static_cast<unsigned char>(text[at])) * kPrime;
    }
    return hash;
}

namespace {

std::string SpanText(const ScriptSpan& span) {
    return std::to_string(span.begin) + " " + std::to_string(span.end) + " " +
           std::to_string(span.line);
}

// A decimal number that fills the text.
bool ReadNumber(std::string_view text, std::uint64_t* value, int base = 10) {
    // Sixteen digits are just enough for a hash in hexadecimal, and as many decimal digits stay
    // below 2^64, so the sum cannot overflow.
    if (text.empty() || text.size() > 16) {
        return false;
    }
    *value = 0;
    for (const char c : text) {
        // Hexadecimal letters are accepted in lower case only, as ResourceIndexText writes them.
        const int d = IsDigit(c) ? c - '0'
                      : (base == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                             : 99;
        if (d >= base) {
            return false;
        }
        *value = *value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    }
    return true;
}

// Splits "<head> <a> <b> <c>" from the right; false unless the three are numbers.
bool SplitSpan(std::string_view line, std::string_view* head, ScriptSpan* span) {
    // Works from the right because a key can hold blanks, as a quoted bitmap name may: "bitmap:MY
    // MAP 10 50 3" gives the head "bitmap:MY MAP" and the span 10, 50, 3. The values are filled
    // from the last to the first.
    std::uint64_t values[3] = {};
    for (int i = 2; i >= 0; --i) {
        const std::size_t space = line.rfind(' ');
        if (space == std::string_view::npos || !ReadNumber(line.substr(space + 1), &values[i])) {
            return false;
        }
        line = line.substr(0, space);
    }
    // A span may be empty but not run backwards, and its line is counted from 1 and has to fit an
    // int.
    if (values[1] < values[0] || values[2] == 0 || values[2] > 0x7FFFFFFF) {
        return false;
    }
    *head = line;
    *span = ScriptSpan{static_cast<std::size_t>(values[0]), static_cast<std::size_t>(values[1]),
                       static_cast<int>(values[2])};
    return true;
}

} // namespace

// Writes one line per script and under it, indented by two blanks, its directives and keys, as in
// "  # 0 25 1" and "  menu#128 40 90 3" with begin, end and line. A script whose layout is not
// complete gets its bare name and bare keys, and ParseResourceIndex recognises it by the missing
// size and hash.
std::string ResourceIndexText(const std::vector<IndexedScript>& scripts) {
    std::string text;
    for (const IndexedScript& script : scripts) {
        text += script.fileName;
        if (script.layout.complete) {
            // Sixteen digits and the closing zero. The padding matters, since the reader insists
            // on exactly sixteen.
            char hash[17];
            std::snprintf(hash, sizeof hash, "%016llx",
                          static_cast<unsigned long long>(script.hash));
            text += " " + std::to_string(script.size) + " " + hash + "\n";
            // Directives are written before the keys; the reader refuses one that comes after a
            // key.
            for (const ScriptSpan& d : script.layout.directives) {
                text += "  # " + SpanText(d) + "\n";
            }
            for (const auto& [key, span] : script.layout.keys) {
                text += "  " + key + " " + SpanText(span) + "\n";
            }
        } else {
            text += "\n";
            for (const auto& key : script.layout.keys) {
                text += "  " + key.first + "\n";
            }
        }
    }
    return text;
}

// Adds to *scripts without emptying it first, and on false leaves there what was read up to the
// bad line.
bool ParseResourceIndex(const std::string& text, std::vector<IndexedScript>* scripts) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        // The last line may lack its line feed.
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view line(text.data() + at, end - at);
        at = end + 1;
        if (line.empty() || line == " " || (line.size() > 2 && line[2] == ' ')) {
            return false;
        }
        if (line.rfind("  ", 0) == 0) {
            if (scripts->empty()) {
                return false;
            }
            IndexedScript& script = scripts->back();
            std::string_view entry = line.substr(2);
            if (!script.layout.complete) {
                // Without offsets the rest of the line is the key as it stands, and the span stays
                // at its defaults.
                script.layout.keys.emplace_back(std::string(entry), ScriptSpan{});
                continue;
            }
            std::string_view head;
            ScriptSpan span;
            // Holding each span within the recorded size of the script refuses offsets that could
            // not lie in a script of that size.
            if (!SplitSpan(entry, &head, &span) || head.empty() || span.end > script.size) {
                return false;
            }
            if (head == "#") {
                if (!script.layout.keys.empty()) {
                    return false; // directives come first
                }
                script.layout.directives.push_back(span);
            } else if (head[0] == '#') {
                return false;
            } else {
                script.layout.keys.emplace_back(std::string(head), span);
            }
        } else if (line[0] == ' ') {
            return false;
        } else {
            IndexedScript script;
            const std::size_t space = line.find(' ');
            if (space == std::string_view::npos) {
                script.fileName = std::string(line);
                script.layout.complete = false;
            } else {
                std::uint64_t size = 0;
                std::uint64_t hash = 0;
                const std::string_view rest = line.substr(space + 1);
                const std::size_t second = rest.find(' ');
                // There must be a size, one blank and sixteen digits that reach the end of the
                // line; anything after the hash makes the length wrong.
                if (second == std::string_view::npos || rest.size() - second - 1 != 16 ||
                    !ReadNumber(rest.substr(0, second), &size) ||
                    !ReadNumber(rest.substr(second + 1), &hash, 16)) {
                    return false;
                }
                script.fileName = std::string(line.substr(0, space));
                script.size = static_cast<std::size_t>(size);
                script.hash = hash;
            }
            scripts->push_back(std::move(script));
        }
    }
    return true;
}

namespace {

// Runs parse, turning a script error into false and *error.
template <typename Parse>
bool Parsing(const Parse& parse, std::string* error) {
    try {
        // Just a ScriptError is turned into a result. Other exceptions, such as a failed
        // allocation, pass through to the caller.
        parse();
    } catch (ScriptError& e) {
        if (error != nullptr) {
            *error = e.message;
        }
        return false;
    }
    return true;
}

} // namespace

bool ParseResourceScripts(const std::vector<ResourceScript>& scripts, ResourceSet* out,
                          std::string* error, const IncludeReader& includes) {
    *out = ResourceSet{};
    // One parser reads the whole list, so its origins find a resource defined in two scripts. The
    // first error ends the run, and *out then holds what had been read before it.
    Parser parser(out, includes);
    return Parsing(
        [&] {
            for (const ResourceScript& script : scripts) {
                parser.ParseFile(script.text, script.fileName, nullptr);
            }
        },
        error);
}

bool ParseResourceScript(const std::string& text, const std::string& fileName, ResourceSet* out,
                         std::string* error, const IncludeReader& includes) {
    return ParseResourceScripts({ResourceScript{fileName, text}}, out, error, includes);
}

bool ParseResourceScript(const std::string& text, const std::string& fileName, ResourceSet* out,
                         ScriptLayout* layout, std::string* error, const IncludeReader& includes) {
    *out = ResourceSet{};
    *layout = ScriptLayout{};
    Parser parser(out, includes);
    return Parsing([&] { parser.ParseFile(text, fileName, layout); }, error);
}

// The parser refers to the includes member, so that has to be declared first and live beside it.
// The initialiser names this->includes because the parameter of the same name has been moved from.
struct ResourceStatementParser::Impl {
    explicit Impl(IncludeReader includes) : includes(std::move(includes)), parser(nullptr, this->includes) {}
    IncludeReader includes;
    Parser parser;
};

ResourceStatementParser::ResourceStatementParser(IncludeReader includes)
    : impl(std::make_unique<Impl>(std::move(includes))) {}

// Defined here because destroying the unique_ptr needs the complete Impl, which only this source
// has.
ResourceStatementParser::~ResourceStatementParser() = default;

// One object serves one script: the parser keeps the directives read by earlier calls and does not
// check that text is still the same. Asking for statements in script order avoids reading
// directives again.
bool ResourceStatementParser::Parse(std::string_view text, const std::string& fileName,
                                    const std::vector<ScriptSpan>& directives,
                                    const ScriptSpan& statement, ResourceSet* out,
                                    std::string* error) {
    *out = ResourceSet{};
    return Parsing(
        [&] { impl->parser.ParseOneStatement(text, fileName, directives, statement, out); }, error);
}

} // namespace platform

namespace platform {
namespace {

// The compact form: unsigned numbers in groups of seven bits (low first, the high bit set on
// all but the last), signed ones zigzagged first, texts and lists after their length.
class Encoder {
public:
    std::string bytes;

    void Unsigned(std::uint64_t value) {
        // 300 becomes 0xAC 0x02: its low seven bits are 44 with the high bit set, then 300 >> 7 =
        // 2. Zero still takes one byte, and Decoder::List counts on no item being shorter than
        // that.
        while (value >= 0x80) {
            bytes += static_cast<char>((value & 0x7F) | 0x80);
            value >>= 7;
        }
        bytes += static_cast<char>(value);
    }
    void Signed(long long value) {
        // Maps 0, -1, 1, -2 to 0, 1, 2, 3, so small negative numbers stay short. The left shift is
        // made on the unsigned value, where it cannot overflow; value >> 63 gives all ones for a
        // negative number and zero otherwise.
        Unsigned((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
    }
    void Text(const std::string& text) {
        Unsigned(text.size());
        bytes += text;
    }
    template <typename T, typename Put>
    void List(const std::vector<T>& items, const Put& put) {
        Unsigned(items.size());
        for (const T& item : items) {
            put(item);
        }
    }
    void Texts(const std::vector<std::string>& texts) {
        List(texts, [this](const std::string& t) { Text(t); });
    }
    // Goes down into the children after the item's own fields. An item without children writes the
    // count 0, which is where the recursion ends.
    void Items(const std::vector<MenuItem>& items) {
        List(items, [this](const MenuItem& item) {
            Signed(item.id);
            Text(item.text);
            Unsigned(item.flags);
            Items(item.children);
        });
    }
};

// Reads the compact form; every read fails once the bytes run out or do not fit.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : bytes(bytes) {}

    // Once false it stays false. The decoding code can therefore read on without a test after each
    // field and look at it at the end.
    bool ok = true;

    bool AtEnd() const { return at == bytes.size(); }

    std::uint64_t Unsigned() {
        std::uint64_t value = 0;
        // Ten groups of seven bits cover 64 bits. A number that still goes on after the tenth
        // byte, or is cut off by the end of the bytes, falls out of the loop and fails.
        for (int shift = 0; shift < 64; shift += 7) {
            if (at >= bytes.size()) {
                break;
            }
            const auto byte = static_cast<unsigned char>(bytes[at++]);
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        ok = false;
        return 0;
    }
    long long Signed() {
        const std::uint64_t z = Unsigned();
        // Undoes the zigzag: for 3, z >> 1 is 1 and ~(z & 1) + 1 is all ones, so the exclusive or
        // gives -2. For 2 the second part is 0 and the result is 1.
        return static_cast<long long>((z >> 1) ^ (~(z & 1) + 1));
    }
    int Int() {
        const long long value = Signed();
        if (value < -2147483648LL || value > 2147483647LL) {
            ok = false;
            return 0;
        }
        return static_cast<int>(value);
    }
    unsigned long Bits() {
        const std::uint64_t value = Unsigned();
        if (value > 0xFFFFFFFFULL) {
            ok = false;
        }
        return static_cast<unsigned long>(value);
    }
    bool Flag() {
        const std::uint64_t value = Unsigned();
        ok = ok && value <= 1;
        return value == 1;
    }
    std::string Text() {
        const std::uint64_t size = Unsigned();
        // Compared with the bytes left, not by adding size to at, as that sum could wrap around
        // for a damaged length.
        if (!ok || size > bytes.size() - at) {
            ok = false;
            return {};
        }
        std::string text(bytes.substr(at, static_cast<std::size_t>(size)));
        at += static_cast<std::size_t>(size);
        return text;
    }
    // A list of at most as many items as bytes are left (each takes one at least).
    template <typename T, typename Get>
    void List(std::vector<T>* items, const Get& get) {
        const std::uint64_t count = Unsigned();
        // Tested before the resize, so a damaged count cannot ask for more items than there are
        // bytes left.
        if (!ok || count > bytes.size() - at) {
            ok = false;
            return;
        }
        items->resize(static_cast<std::size_t>(count));
        for (T& item : *items) {
            get(&item);
            // Stops at the first bad item; those behind it keep their defaults until the caller
            // throws the result away.
            if (!ok) {
                return;
            }
        }
    }
    void Texts(std::vector<std::string>* texts) {
        List(texts, [this](std::string* t) { *t = Text(); });
    }
    void Items(std::vector<MenuItem>* items, int depth = 0) {
        if (depth > 200) { // as deep as the parser lets popups nest
            ok = false;
            return;
        }
        List(items, [this, depth](MenuItem* item) {
            item->id = Int();
            item->text = Text();
            item->flags = static_cast<unsigned>(Bits());
            Items(&item->children, depth + 1);
        });
    }

    std::size_t Position() const { return at; }
    void Skip(std::size_t count) { at += count; } // within the bytes left

private:
    std::string_view bytes;
    std::size_t at = 0;
};

} // namespace

// The bytes hold no field names or type marks: the order of the calls is the format.
// DecodeResourceSet must read the same fields in the same order with the matching kind of number,
// so the two can only be changed together.
std::string EncodeResourceSet(const ResourceSet& set) {
    Encoder e;
    e.List(set.menus, [&e](const Menu& m) {
        e.Signed(m.number);
        e.Text(m.name);
        e.Items(m.items);
    });
    e.List(set.strings, [&e](const std::pair<int, std::string>& s) {
        e.Signed(s.first);
        e.Text(s.second);
    });
    e.List(set.dialogs, [&e](const DialogTemplate& d) {
        e.Signed(d.id);
        e.Text(d.caption);
        for (const int v : {d.x, d.y, d.width, d.height, d.fontSize}) {
            e.Signed(v);
        }
        e.Text(d.fontName);
        e.Unsigned(d.style);
        e.Unsigned(d.exStyle);
        e.Texts(d.styleNames);
        e.Unsigned(d.extended ? 1 : 0);
        e.List(d.controls, [&e](const DialogControl& c) {
            e.Text(c.kind);
            e.Text(c.text);
            e.Signed(c.id);
            e.Text(c.className);
            e.Unsigned(c.style);
            e.Unsigned(c.exStyle);
            e.Texts(c.styleNames);
            for (const int v : {c.x, c.y, c.width, c.height}) {
                e.Signed(v);
            }
        });
    });
    e.List(set.accelerators, [&e](const AcceleratorTable& t) {
        e.Signed(t.id);
        e.List(t.entries, [&e](const Accelerator& a) {
            e.Signed(a.key);
            e.Signed(a.command);
            // Four flags share one number: a key with VIRTKEY and CONTROL is stored as 1 + 4 = 5.
            e.Unsigned((a.virtKey ? 1U : 0U) | (a.shift ? 2U : 0U) | (a.control ? 4U : 0U) |
                       (a.alt ? 8U : 0U));
        });
    });
    e.List(set.toolbars, [&e](const ToolbarResource& t) {
        for (const int v : {t.id, t.width, t.height}) {
            e.Signed(v);
        }
        e.List(t.commands, [&e](int command) { e.Signed(command); });
    });
    e.List(set.bitmaps, [&e](const BitmapResource& b) {
        e.Signed(b.id);
        e.Text(b.name);
        e.Text(b.fileName);
        e.Text(b.script);
        e.Text(b.path);
    });
    // A member of a local object is not moved by itself on return, so without the move the bytes
    // would be copied.
    return std::move(e.bytes);
}

bool DecodeResourceSet(std::string_view bytes, ResourceSet* out) {
    *out = ResourceSet{};
    Decoder d(bytes);
    d.List(&out->menus, [&d](Menu* m) {
        m->number = d.Int();
        m->name = d.Text();
        d.Items(&m->items);
    });
    d.List(&out->strings, [&d](std::pair<int, std::string>* s) {
        s->first = d.Int();
        s->second = d.Text();
    });
    d.List(&out->dialogs, [&d](DialogTemplate* t) {
        t->id = d.Int();
        t->caption = d.Text();
        for (int* v : {&t->x, &t->y, &t->width, &t->height, &t->fontSize}) {
            *v = d.Int();
        }
        t->fontName = d.Text();
        t->style = d.Bits();
        t->exStyle = d.Bits();
        d.Texts(&t->styleNames);
        t->extended = d.Flag();
        d.List(&t->controls, [&d](DialogControl* c) {
            c->kind = d.Text();
            c->text = d.Text();
            c->id = d.Int();
            c->className = d.Text();
            c->style = d.Bits();
            c->exStyle = d.Bits();
            d.Texts(&c->styleNames);
            for (int* v : {&c->x, &c->y, &c->width, &c->height}) {
                *v = d.Int();
            }
        });
    });
    d.List(&out->accelerators, [&d](AcceleratorTable* t) {
        t->id = d.Int();
        d.List(&t->entries, [&d](Accelerator* a) {
            a->key = d.Int();
            a->command = d.Int();
            const std::uint64_t keys = d.Unsigned();
            // Four flags give at most 15; a greater number cannot come from EncodeResourceSet.
            d.ok = d.ok && keys < 16;
            a->virtKey = (keys & 1) != 0;
            a->shift = (keys & 2) != 0;
            a->control = (keys & 4) != 0;
            a->alt = (keys & 8) != 0;
        });
    });
    d.List(&out->toolbars, [&d](ToolbarResource* t) {
        for (int* v : {&t->id, &t->width, &t->height}) {
            *v = d.Int();
        }
        d.List(&t->commands, [&d](int* command) { *command = d.Int(); });
    });
    d.List(&out->bitmaps, [&d](BitmapResource* b) {
        b->id = d.Int();
        b->name = d.Text();
        b->fileName = d.Text();
        b->script = d.Text();
        b->path = d.Text();
    });
    // Bytes left over count as damage just like bytes missing. The set is emptied in both cases,
    // so a caller never sees half of one.
    if (!d.ok || !d.AtEnd()) {
        *out = ResourceSet{};
        return false;
    }
    return true;
}

} // namespace platform

namespace platform {

// Folds keys that share a statement and returns, for each key in order, the index of its span in
// *statements. With string#1 and string#2 both beginning at 50 and menu#3 at 200, two spans are
// added to an empty list and the result is 0, 0, 1.
std::vector<int> LayoutStatements(const ScriptLayout& layout, std::vector<ScriptSpan>* statements) {
    std::vector<int> ofKeys;
    std::map<std::size_t, int> byBegin;
    for (const auto& entry : layout.keys) {
        // emplace leaves an existing entry alone, so at points to the first index given for this
        // begin, and added tells whether the span is new.
        const auto [at, added] =
            byBegin.emplace(entry.second.begin, static_cast<int>(statements->size()));
        if (added) {
            statements->push_back(entry.second);
        }
        ofKeys.push_back(at->second);
    }
    return ofKeys;
}

std::string CompiledScriptsBytes(const std::vector<CompiledScript>& scripts) {
    Encoder e;
    e.List(scripts, [&e](const CompiledScript& script) {
        e.Text(script.fileName);
        e.Unsigned(script.hash);
        // Each statement goes in as a text, with its length in front, so a reader can step over it
        // without decoding what is inside.
        e.List(script.statements, [&e](std::string_view bytes) { e.Text(std::string(bytes)); });
    });
    return std::move(e.bytes);
}

// The statements become views into bytes and are not copied, so the bytes must outlive *scripts.
// Their contents are not looked at here; DecodeResourceSet does that for a single statement.
bool ReadCompiledScripts(std::string_view bytes, std::vector<CompiledScript>* scripts) {
    Decoder d(bytes);
    std::size_t consumed = 0;
    d.List(scripts, [&](CompiledScript* script) {
        script->fileName = d.Text();
        script->hash = d.Unsigned();
        d.List(&script->statements, [&](std::string_view* statement) {
            const std::uint64_t size = d.Unsigned();
            consumed = d.Position();
            // Skip does not check its count, so the size is held against the bytes left before the
            // view is taken and the position moved.
            if (!d.ok || size > bytes.size() - consumed) {
                d.ok = false;
                return;
            }
            *statement = bytes.substr(consumed, static_cast<std::size_t>(size));
            d.Skip(static_cast<std::size_t>(size));
        });
    });
    if (!d.ok || !d.AtEnd()) {
        scripts->clear();
        return false;
    }
    return true;
}

} // namespace platform
