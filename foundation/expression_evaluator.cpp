// Recursive-descent evaluation over the normalised text with one character of lookahead.
#include "foundation/expression_evaluator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/char_set.h"
#include "foundation/number_text.h"
#include "foundation/string_utils.h"
#include "foundation/toolbox.h"

namespace {

// Longer names are still read to their end, but the rest is dropped, so two names that agree in
// their first 31 characters are the same name.
constexpr std::size_t kMaxNameLength = 31;
constexpr std::size_t kMaxNumberLength = 28;
// Counts open ParseExpression calls, and the outermost expression is one of them, so 99 nested
// parentheses pass and the 100th fails with kEvalTooDeep.
constexpr int kMaxNesting = 100; // parentheses and function calls inside one another
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

enum TFunction {
    kSin,
    kCos,
    kTan,
    kSqr,
    kSqrt,
    kArcSin,
    kArcCos,
    kArcTan,
    kASin,
    kACos,
    kATan,
    kExp,
    kLn,
    kLog,
    kAbs
};

// A row ties the upper-case spelling to its function. Spellings are compared whole, so SQR and
// SQRT can stand in any order.
struct TFunctionName {
    const char* name;
    TFunction function;
};
constexpr TFunctionName kFunctions[] = {
    {"SIN", kSin},       {"COS", kCos},       {"TAN", kTan},       {"SQR", kSqr},   {"SQRT", kSqrt},
    {"ARCSIN", kArcSin}, {"ARCCOS", kArcCos}, {"ARCTAN", kArcTan}, {"ASIN", kASin}, {"ACOS", kACos},
    {"ATAN", kATan},     {"EXP", kExp},       {"LN", kLn},         {"LOG", kLog},   {"ABS", kAbs},
};
constexpr const char* kKeywords[] = {"IF", "THEN", "ELSE", "ENDIF"};

// SIN, COS and TAN take radians. ARCSIN and its kin answer radians while ASIN, ACOS and ATAN
// answer degrees: ARCSIN(1) is about 1.571, ASIN(1) is 90. SQR squares. An argument outside the
// domain, such as SQRT(-1), gives NaN and sets no error here; the callers test the final value.
double Apply(TFunction function, double x) {
    switch (function) {
    case kSin:
        return std::sin(x);
    case kCos:
        return std::cos(x);
    case kTan:
        return std::tan(x);
    case kSqr:
        return x * x;
    case kSqrt:
        return std::sqrt(x);
    case kArcSin:
        return std::asin(x);
    case kArcCos:
        return std::acos(x);
    case kArcTan:
        return std::atan(x);
    case kASin:
        return std::asin(x) * kDegreesPerRadian;
    case kACos:
        return std::acos(x) * kDegreesPerRadian;
    case kATan:
        return std::atan(x) * kDegreesPerRadian;
    case kExp:
        return std::exp(x);
    case kLn:
        return std::log(x);
    case kLog:
        return std::log10(x);
    case kAbs:
        return std::fabs(x);
    }
    return x;
}

// The module's working state: character classes, the text, the position and the error.
struct TEvaluatorState {
    // The four sets are filled by ResetEvaluator, which has to run before anything is parsed.
    TCharSet letters;
    TCharSet numberCharacters;
    TCharSet signs;
    TCharSet multiplicative;
    std::string text; // normalised
    // Moves up to one past the last character, where Peek answers 0.
    int position = 1; // 1-based
    int nesting = 0;  // ParseExpression calls now open
    std::int16_t evalError = kEvalOk;
    std::string evalErrorName;
};

TEvaluatorState& State() {
    static TEvaluatorState state;
    return state;
}

// Keeps the first error, so the code reported is the one nearest the cause and callers further up
// may report their own without hiding it. ResetEvaluator clears it.
void SetError(std::int16_t code) {
    if (State().evalError == kEvalOk) {
        State().evalError = code;
    }
}

// Peek's 0 for the end of the text belongs to no class, which is what stops the reading loops
// there. The cast keeps bytes from 0x80 up, such as 0xAF, from turning negative.
bool In(const TCharSet& set, char c) {
    return c != 0 && InCharSet(set, static_cast<unsigned char>(c)) != 0;
}

// Upper case, and the byte 0xBF as its capital 0xAF.
std::string NormaliseExpressionText(const std::string& text) {
    std::string normalised = text;
    ChangeCase(&normalised, true);
    for (char& c : normalised) {
        if (static_cast<unsigned char>(c) == 0xBF) {
            c = static_cast<char>(0xAF);
        }
    }
    return normalised;
}

// The character at the position after skipping blanks (0 past the end); not consumed.
char Peek() {
    // Skipping moves the stored position, even though the character itself stays. Since the
    // readers call this before each character, blanks inside a token vanish too: "A B" reads as
    // the name AB and "1 2" as 12. Only the space character is skipped.
    TEvaluatorState& s = State();
    while (s.position >= 1 && s.position <= static_cast<int>(s.text.size()) &&
           s.text[static_cast<std::size_t>(s.position - 1)] == ' ') {
        ++s.position;
    }
    if (s.position < 1 || s.position > static_cast<int>(s.text.size())) {
        return 0;
    }
    return s.text[static_cast<std::size_t>(s.position - 1)];
}

// Steps over the character that Peek has just shown. Without a Peek first, the position could
// still be on a blank.
void Consume() {
    ++State().position;
}

// The run of letters at the position (its first 31 count), consumed.
std::string ReadLetters() {
    std::string run;
    while (In(State().letters, Peek())) {
        run += Peek();
        Consume();
    }
    return run.substr(0, kMaxNameLength);
}

// On a match the position stays behind the word; otherwise it goes back, so that the same letters
// can be tried as a function or a name.
bool IsKeyword() {
    const int start = State().position;
    const std::string run = ReadLetters();
    for (const char* keyword : kKeywords) {
        if (run == keyword) {
            return true;
        }
    }
    State().position = start;
    return false;
}

// Only the run of letters is compared, so SIN followed by a digit still counts as the function.
// Without a match the position is restored and *function is left alone.
bool IsFunction(TFunction* function) {
    const int start = State().position;
    const std::string run = ReadLetters();
    for (const TFunctionName& entry : kFunctions) {
        if (run == entry.name) {
            *function = entry.function;
            return true;
        }
    }
    State().position = start;
    return false;
}

// A letter, then letters and number characters; the first 31 form the name. false (and the
// name empty) when no letter comes next.
bool ReadName(std::string* name) {
    name->clear();
    if (!In(State().letters, Peek())) {
        return false;
    }
    while (In(State().letters, Peek()) || In(State().numberCharacters, Peek())) {
        *name += Peek();
        Consume();
    }
    *name = name->substr(0, kMaxNameLength);
    return true;
}

// Walks the binary tree by CompareText. DefineValue and RemoveValue must use the same comparison,
// or entries would be looked for on the wrong side.
const TValueEntry* Find(const TValueTable& table, const std::string& name) {
    const TValueEntry* entry = table.root.get();
    while (entry != nullptr) {
        const int order = CompareText(name, entry->name, false);
        if (order == 0) {
            return entry;
        }
        entry = order < 0 ? entry->less.get() : entry->greater.get();
    }
    return nullptr;
}

// A statement variable hides a named value of the same name.
const TValueEntry* Lookup(const std::string& name) {
    const TValueEntry* entry = Find(StatementVariables(), name);
    return entry != nullptr ? entry : Find(NamedValues(), name);
}

// Declared ahead because function arguments and parentheses lead back into it.
bool ParseExpression(double* value);

// The length of the longest number at the front of characters: digits with at most one
// separator (a digit somewhere), then an exponent mark only when digits follow it. 0 when
// there is none.
std::size_t NumberLength(const std::string& characters) {
    std::size_t i = 0;
    std::size_t digits = 0;
    bool separator = false;
    for (; i < characters.size(); ++i) {
        const char c = characters[i];
        if (c >= '0' && c <= '9') {
            // Any character that is neither a digit, an E nor a sign is taken as the separator.
            // This relies on ParseNumber passing nothing but number characters and signs.
            ++digits;
        } else if (c != 'E' && !separator && !In(State().signs, c)) {
            separator = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (i < characters.size() && characters[i] == 'E') {
        std::size_t k = i + 1;
        if (k < characters.size() && In(State().signs, characters[k])) {
            ++k;
        }
        const std::size_t first = k;
        while (k < characters.size() && characters[k] >= '0' && characters[k] <= '9') {
            ++k;
        }
        // Without exponent digits i stays on the E: "1.5E+" has length 3, while "1.5E+2" has
        // length 6.
        if (k > first) {
            i = k;
        }
    }
    return i;
}

bool ParseNumber(double* value) {
    // the run of number characters, then the number at its front: what follows it ("1.2.3"
    // leaves ".3", "2E" leaves "E") is left for the caller
    std::string characters;
    // Needed because skipped blanks make the distance in the text differ from the count of
    // characters. For "1 2+3" the characters are "12" and after holds 2 and 4, so parsing resumes
    // at position 4, on the plus.
    std::vector<int> after; // the position after each character taken
    bool afterExponentMark = false;
    for (;;) {
        const char c = Peek();
        // A sign belongs to the number only directly after an E, so "2E-3" is one number but "2-3"
        // stops at the minus.
        if (!In(State().numberCharacters, c) && !(afterExponentMark && In(State().signs, c))) {
            break;
        }
        characters += c;
        Consume();
        after.push_back(State().position);
        afterExponentMark = c == 'E';
    }
    const std::size_t length = NumberLength(characters);
    if (length == 0) {
        if (!after.empty()) {
            // Back to the first character taken, so the reported position points at the start of
            // the bad number.
            State().position = after.front() - 1;
        }
        SetError(kEvalNumberExpected);
        return false;
    }
    State().position = after[length - 1];
    characters.resize(length);
    if (characters.size() > kMaxNumberLength) {
        SetError(kEvalNumberTooLong);
        return false;
    }
    *value = TextToReal(characters);
    return true;
}

bool ParseFunctionCall(TFunction function, double* value) {
    if (Peek() != '(') {
        SetError(kEvalOpenExpected);
        return false;
    }
    Consume();
    double argument = 0.0;
    if (!ParseExpression(&argument)) {
        return false;
    }
    if (Peek() != ')') {
        SetError(kEvalCloseExpected);
        return false;
    }
    Consume();
    *value = Apply(function, argument);
    return true;
}

// The sign read here binds tighter than '^', unlike the one ParseExpression reads: "-2^2" is -4,
// but "3*-2^2" is 3 * (-2)^2 = 12.
bool ParseFactor(double* value) {
    bool negate = false;
    if (In(State().signs, Peek())) {
        negate = Peek() == '-';
        Consume();
    }
    bool ok = false;
    TFunction function = kSin;
    std::string name;
    if (Peek() == '(') {
        Consume();
        ok = ParseExpression(value);
        if (ok) {
            if (Peek() == ')') {
                Consume();
            } else {
                SetError(kEvalCloseExpected);
                ok = false;
            }
        }
    } else if (IsKeyword()) {
        ok = false;
    } else if (IsFunction(&function)) {
        ok = ParseFunctionCall(function, value);
    } else if (ReadName(&name)) {
        const TValueEntry* entry = Lookup(name);
        ok = entry != nullptr;
        *value = ok ? entry->value : 0.0;
        if (!ok) {
            SetError(kEvalUnknownName);
            if (State().evalErrorName.empty()) {
                State().evalErrorName = name;
            }
        }
    } else {
        ok = ParseNumber(value);
    }
    if (negate) {
        *value = -*value;
    }
    return ok;
}

// Groups from the left: 2^3^2 is (2^3)^2 = 64.
bool ParsePower(double* value) {
    bool ok = ParseFactor(value);
    while (ok && Peek() == '^') {
        Consume();
        double exponent = 0.0;
        ok = ParseFactor(&exponent);
        *value = std::pow(*value, exponent);
    }
    return ok;
}

// Works from the left, so 8/4*2 is 4. Division by zero follows floating-point rules and gives an
// infinity or NaN, which the callers test for at the end.
bool ParseTerm(double* value) {
    bool ok = ParsePower(value);
    while (ok && In(State().multiplicative, Peek())) {
        const char op = Peek();
        Consume();
        double operand = 0.0;
        ok = ParsePower(&operand);
        *value = op == '*' ? *value * operand : *value / operand;
    }
    return ok;
}

bool ParseExpression(double* value) {
    // A bound on the recursion, so that a text of many '(' fails instead of exhausting the stack.
    struct TNestingGuard {
        // Counting in a constructor and destructor keeps nesting balanced on every return,
        // including the early one just below.
        TNestingGuard() { ++State().nesting; }
        ~TNestingGuard() { --State().nesting; }
    } guard;
    if (State().nesting > kMaxNesting) {
        SetError(kEvalTooDeep);
        return false;
    }
    // This sign covers the whole first term and no more: "-2*3+10" is -6 + 10 = 4.
    bool negate = false;
    if (In(State().signs, Peek())) {
        negate = Peek() == '-';
        Consume();
    }
    bool ok = ParseTerm(value);
    if (negate) {
        *value = -*value;
    }
    while (ok && In(State().signs, Peek())) {
        const char op = Peek();
        Consume();
        double operand = 0.0;
        ok = ParseTerm(&operand);
        *value = op == '+' ? *value + operand : *value - operand;
    }
    return ok;
}

// Leaves the error and the variables alone, so RunStatements can call it for line after line.
void SetParseText(const std::string& text) {
    State().text = NormaliseExpressionText(text);
    State().position = 1;
    State().nesting = 0;
}

} // namespace

TValueTable::~TValueTable() {
    // Empties the tree first; otherwise destroying the root would destroy its children
    // recursively, one stack level per link.
    FreeValueTable(this);
}

TValueTable& StatementVariables() {
    static TValueTable table;
    return table;
}

// Unlike the statement variables, these survive ResetEvaluator and so stay available from one
// evaluation to the next.
TValueTable& NamedValues() {
    static TValueTable table;
    return table;
}

void InitEvaluator() {
    FreeValueTable(&StatementVariables());
    FreeValueTable(&NamedValues());
    ResetEvaluator();
}

// Runs at the start of each evaluation and each program. It rebuilds the character sets every
// time, so the decimal separators are those in force at that moment, and it discards the statement
// variables.
void ResetEvaluator() {
    TEvaluatorState& s = State();
    s.evalError = kEvalOk;
    s.evalErrorName.clear();
    MakeCharSet(&s.letters, "'A'..'Z','a'..'z'");
    SetCharSetMember(&s.letters, 0xAF, true);
    SetCharSetMember(&s.letters, 0xBF, true);
    MakeCharSet(&s.numberCharacters, "'0'..'9','E'");
    CharSetAddSet(&s.numberCharacters, GetDecimalSeparators());
    MakeCharSet(&s.signs, "'-','+'");
    MakeCharSet(&s.multiplicative, "'*','/'");
    FreeValueTable(&StatementVariables());
}

// Text after a complete expression is no failure: "2+3)" gives 5 and returns 1. Callers that care
// where it ended use EvaluateLeadingExpression. *value is written even when the answer is 0.
int EvaluateExpression(const std::string& text, double* value) {
    ResetEvaluator();
    SetParseText(text);
    *value = 0.0;
    const bool ok = ParseExpression(value);
    return ok && std::isfinite(*value) ? 1 : 0;
}

// *end is the 0-based offset of the first character not used, blanks skipped: for "2+3 )" parsing
// stops at position 5, so *end is 4. The position counts in the normalised text, so normalising
// must keep the length.
int EvaluateLeadingExpression(const std::string& text, double* value, std::size_t* end) {
    const int ok = EvaluateExpression(text, value);
    *end = std::min(text.size(), static_cast<std::size_t>(std::max(State().position, 1) - 1));
    return ok;
}

// NaN can only mean failure here, since EvaluateExpression accepts finite results alone.
double EvaluateNumberText(const std::string& text) {
    double value = 0.0;
    return EvaluateExpression(text, &value) ? value : MakeNaN();
}

std::int16_t EvaluatorError() {
    return State().evalError;
}

// Refers to the shared state, so the text changes with the next evaluation; copy it to keep it.
const std::string& EvaluatorErrorName() {
    return State().evalErrorName;
}

void DefineValue(TValueTable* table, const std::string& name, double value) {
    // Points at the owning link rather than the entry, so an empty root and an empty child are
    // filled the same way.
    std::unique_ptr<TValueEntry>* place = &table->root;
    while (*place) {
        const int order = CompareText(name, (*place)->name, false);
        if (order == 0) {
            (*place)->value = value;
            return;
        }
        place = order < 0 ? &(*place)->less : &(*place)->greater;
    }
    *place = std::make_unique<TValueEntry>();
    (*place)->name = NormaliseExpressionText(name);
    (*place)->value = value;
}

void RemoveValue(TValueTable* table, const std::string& name) {
    std::unique_ptr<TValueEntry>* place = &table->root;
    while (*place) {
        const int order = CompareText(name, (*place)->name, false);
        if (order == 0) {
            break;
        }
        place = order < 0 ? &(*place)->less : &(*place)->greater;
    }
    if (!*place) {
        return;
    }
    // Taking the entry out of its link leaves the link empty, ready for the replacement, while
    // gone keeps both subtrees alive.
    std::unique_ptr<TValueEntry> gone = std::move(*place);
    if (!gone->less) {
        *place = std::move(gone->greater);
    } else if (!gone->greater) {
        *place = std::move(gone->less);
    } else {
        // The smallest entry of the greater side takes the removed entry's place.
        std::unique_ptr<TValueEntry>* smallest = &gone->greater;
        while ((*smallest)->less) {
            smallest = &(*smallest)->less;
        }
        // The smallest entry has no lesser side, so its greater side can take over its link.
        // Removing M with children D and T, where P is T's lesser child, puts P in M's place above
        // D and T.
        std::unique_ptr<TValueEntry> successor = std::move(*smallest);
        *smallest = std::move(successor->greater);
        successor->less = std::move(gone->less);
        // Must follow the relinking of *smallest: when the greater child is itself the smallest,
        // that link is gone->greater, and it already holds the child's own greater side.
        successor->greater = std::move(gone->greater);
        *place = std::move(successor);
    }
}

// An unknown name also answers 0, so the result cannot tell it from a stored 0.
double GetNamedValue(const std::string& name) {
    const TValueEntry* entry = Lookup(name);
    return entry != nullptr ? entry->value : 0.0;
}

void FreeValueTable(TValueTable* table) {
    // Iterative, so that a tree grown from sorted names (a long chain) cannot exhaust the stack.
    std::vector<std::unique_ptr<TValueEntry>> pending;
    if (table->root) {
        pending.push_back(std::move(table->root));
    }
    while (!pending.empty()) {
        // Both children are moved to pending before entry goes out of scope, so each entry is
        // destroyed alone.
        std::unique_ptr<TValueEntry> entry = std::move(pending.back());
        pending.pop_back();
        if (entry->less) {
            pending.push_back(std::move(entry->less));
        }
        if (entry->greater) {
            pending.push_back(std::move(entry->greater));
        }
    }
}

// Runs lines of the form name=expression, where a line may use names set by earlier ones. It calls
// ParseExpression directly because EvaluateExpression would reset the evaluator and lose those
// variables between lines.
TStatementResult RunStatements(const ByteArray& program) {
    TStatementResult result;
    TTextBuffer lines(program);
    ResetEvaluator();
    std::string line;
    while (lines.ReadLine(&line)) {
        ++result.line;
        result.column = 1;
        // Empty lines and those starting with '$' still produce a line end, which keeps output
        // lines level with program lines.
        if (!line.empty() && line[0] != '$') {
            SetParseText(line);
            std::string name;
            double value = 0.0;
            bool ok = ReadName(&name);
            if (!ok) {
                SetError(kEvalNameExpected);
            } else if (Peek() != '=') {
                SetError(kEvalEqualsExpected);
                ok = false;
            } else {
                Consume();
                ok = ParseExpression(&value);
                // Tested before DefineValue, so no infinity or NaN is stored for later lines to
                // use.
                if (ok && !std::isfinite(value)) {
                    SetError(kEvalNotFinite);
                    ok = false;
                }
            }
            result.column = static_cast<std::int16_t>(State().position);
            if (!ok) {
                result.error = State().evalError;
                result.errorName = State().evalErrorName;
                // Leaves before the line end is appended, so the output holds just the lines
                // before the failing one.
                break;
            }
            DefineValue(&StatementVariables(), name, value);
            result.output.AppendText(RealToText(value, 3));
        }
        result.output.AppendText("\r\n");
    }
    FreeValueTable(&StatementVariables());
    return result;
}
