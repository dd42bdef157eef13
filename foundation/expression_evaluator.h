// The expression evaluator of numeric fields: numbers with either decimal separator,
// + - * / ^, parentheses, functions, named values; and a runner of small assignment programs.
//
// Grammar (spaces are ignored everywhere, also inside numbers and names; letters are taken
// in upper case):
//   expression = [sign] term { sign term }      the leading sign negates the first term only
//   term       = power { ("*" | "/") power }
//   power      = factor { "^" factor }          left-associative: 2^3^2 = 64
//   factor     = [sign] ( "(" expression ")" | function "(" expression ")" | name | number )
// So -2^2 = -4 while 2*-2^2 = 8. Functions: SIN COS TAN (radians), SQR (x*x), SQRT, ARCSIN
// ARCCOS ARCTAN (radians), ASIN ACOS ATAN (degrees), EXP, LN, LOG (base 10), ABS. The
// keywords IF THEN ELSE ENDIF never stand for a value. A number is digits with at most one
// decimal separator and an optional exponent ("1E3", "2.5E-2"); EvaluateNumberText ignores
// the text after a complete expression ("10 M" gives 10, "1.2.3" 1.2), and
// EvaluateLeadingExpression says where that text begins, so that a field can read its whole
// text. Not reentrant: one evaluation at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/text_buffer.h"

// Error codes of an evaluation.
enum TEvalError : std::int16_t {
    kEvalOk = 0,             // no error (also a keyword where a value was expected)
    kEvalNumberExpected = 1, // no number character where a number was expected
    kEvalUnknownName = 2,    // a name in neither value table (EvaluatorErrorName has it)
    kEvalCloseExpected = 3,  // ')' missing after a parenthesised expression or argument
    kEvalOpenExpected = 4,   // '(' missing after a function name
    kEvalEqualsExpected = 5, // '=' missing after the name of a statement
    kEvalNameExpected = 6,   // a statement does not begin with a name
    kEvalNotFinite = 7,      // a statement's value is infinite or not a number
    kEvalTooDeep = 8,        // parentheses or function calls nested more than 100 deep
    kEvalNumberTooLong = 9,  // a number of more than 28 characters, which is not read whole
};

// A table of named values: a binary search tree by name, ignoring case.
struct TValueEntry {
    std::string name; // normalised (upper case)
    double value = 0.0;
    std::unique_ptr<TValueEntry> less;
    std::unique_ptr<TValueEntry> greater;
};
struct TValueTable {
    std::unique_ptr<TValueEntry> root;
    TValueTable() = default;
    TValueTable(const TValueTable&) = delete;
    TValueTable& operator=(const TValueTable&) = delete;
    ~TValueTable();
};

// The statement runner's variables (emptied at every reset) and the values other modules
// define; the evaluator looks names up in that order.
TValueTable& StatementVariables();
TValueTable& NamedValues();

void InitEvaluator();  // both tables empty, then ResetEvaluator
void ResetEvaluator(); // error cleared, character classes from the current separators

// The value of the expression at the front of text; NaN when the text does not begin with an
// expression, and also when the value is infinite or NaN ("1/0", "0/0", "SQRT(-1)"), so that
// a field never takes such a value.
double EvaluateNumberText(const std::string& text);
// The same: 1 with *value set, or 0 (then *value holds what the parse left).
int EvaluateExpression(const std::string& text, double* value);

// The same, and *end the index in text just past the expression and the blanks after it
// (text.size() when it is all read; meaningful only when 1 is returned).
int EvaluateLeadingExpression(const std::string& text, double* value, std::size_t* end);

// The code and unknown name left by the last evaluation or statement run.
std::int16_t EvaluatorError();
const std::string& EvaluatorErrorName();

void DefineValue(TValueTable* table, const std::string& name, double value); // add or replace
void RemoveValue(TValueTable* table, const std::string& name); // nothing when absent
double GetNamedValue(const std::string& name);                               // 0.0 when absent
void FreeValueTable(TValueTable* table);

struct TStatementResult {
    std::int16_t line = -1;  // last line read, counting from 0; -1 for an empty program
    std::int16_t column = 1; // 1-based position in that line where parsing stopped
    std::int16_t error = kEvalOk;
    std::string errorName; // for kEvalUnknownName
    TTextBuffer output;    // per line read: the value with 3 decimals, then CR LF
};

// Runs "name = expression" lines separated by CR LF; empty lines and lines beginning with '$'
// are skipped (an empty output line each). Stops at the first failing statement.
TStatementResult RunStatements(const ByteArray& program);
