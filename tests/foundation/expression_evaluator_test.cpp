// The evaluator of numeric fields: precedence, functions, names, separators, failures, and
// the statement runner.
#include "foundation/expression_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/foundation/user_locale_scope.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The locale member is built before SetUp and destroyed after TearDown, so both calls of
// InitEvaluator run while the '.' locale is in force. The second call leaves the evaluator freshly
// initialised for whatever test follows.
class Evaluator : public testing::Test {
protected:
    void SetUp() override { InitEvaluator(); }
    void TearDown() override { InitEvaluator(); }
    UserLocaleScope locale{"."};
};

struct ValueCase {
    const char* name;
    const char* text;
    double expected;
};

// Expected values by hand from the grammar (factor signs bind tighter than '^', the leading
// sign of an expression looser; '^' associates to the left).
const ValueCase kPrecedence[] = {
    {"product before sum", "2+3*4", 14.0},
    {"parentheses", "(2+3)*4", 20.0},
    {"powers to the left", "2^3^2", 64.0},
    {"leading sign after the power", "-2^2", -4.0},
    {"factor sign before the power", "2*-2^2", 8.0},
    {"power before product", "2*3^2", 18.0},
    {"sign of the first term only", "-2+3", 1.0},
    {"double sign", "--2", 2.0},
    {"minus a negative factor", "5--2", 7.0},
    {"negative exponent", "2^-2", 0.25},
    {"division to the left", "12/3/2", 2.0},
    {"subtraction to the left", "10-4-3", 3.0},
    {"nested", "((1+2)*(3+4))/7", 3.0},
    {"spaces inside numbers", "1 000", 1000.0},
    {"spaces inside function names", "S Q R T(16)", 4.0},
    {"exponent", "1E3", 1000.0},
    {"negative exponent mark", "1E-3", 0.001},
    {"signed exponent", "2.5E+2", 250.0},
    {"lower-case exponent", "2.5e2", 250.0},
    {"exponent without digits", "2E", 2.0},
    {"second point ends the number", "1.2.3", 1.2},
};

// Functions against closed forms: degrees for ASIN, ACOS, ATAN; radians for the rest.
const ValueCase kFunctions[] = {
    {"SIN of pi/6", "SIN(0.52359877559829887)", 0.5},
    {"SIN takes radians", "SIN(90)", 0.8939966636005579}, // sin 90 rad, tables
    {"COS of pi/3", "COS(1.0471975511965976)", 0.5},
    {"TAN of pi/4", "TAN(0.78539816339744831)", 1.0},
    {"SQR", "SQR(3)", 9.0},
    {"SQRT", "SQRT(2)", 1.4142135623730951},
    {"ARCSIN in radians", "ARCSIN(1)", kPi / 2},
    {"ARCCOS in radians", "ARCCOS(-1)", kPi},
    {"ARCTAN in radians", "ARCTAN(1)", kPi / 4},
    {"ASIN in degrees", "ASIN(1)", 90.0},
    {"ACOS in degrees", "ACOS(0.5)", 60.0},
    {"ATAN in degrees", "ATAN(1)", 45.0},
    {"ATAN of a quotient", "ATAN(0.5)/2", 13.282525588538995}, // atan(1/2) = 26.565051177 deg
    {"EXP", "EXP(1)", 2.718281828459045},
    {"LN", "LN(EXP(2))", 2.0},
    {"LOG is base 10", "LOG(100)", 2.0},
    {"ABS", "ABS(-3)", 3.0},
    {"lower case", "sqrt(abs(-9))", 3.0},
    {"function of an expression", "SQR(1+2)*2", 18.0},
};

// The expression ends where the next character cannot continue it.
const ValueCase kTrailingText[] = {
    {"unit after a number", "10 M", 10.0},
    {"closing parenthesis", "2)", 2.0},
    {"word after an expression", "3*4 metres", 12.0},
    {"comma in a point locale", "2,5", 2.0},
    {"a second decimal point", "1.2.3", 1.2},
    {"an exponent mark without digits", "2E", 2.0},
};

void ExpectValues(const ValueCase* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(cases[i].name);
        const double value = EvaluateNumberText(cases[i].text);
        // The tolerance is relative above 1 and absolute below it: 1e-9 for an expected 1000,
        // 1e-12 for 0.25. A purely relative bound would shrink to nothing near zero.
        EXPECT_NEAR(value, cases[i].expected, 1e-12 * std::max(1.0, std::fabs(cases[i].expected)))
            << cases[i].text;
    }
}

struct FailureCase {
    const char* name;
    const char* text;
    // What EvaluatorError must report. kEvalOk does not mean success here: a keyword or an
    // infinite result is refused without a code, so a caller has to check the NaN or the return
    // value as well.
    std::int16_t code;
    const char* unknownName;
};

// SINE is not taken as SIN followed by E, and E3 starts with a letter, so it is a name and not an
// exponent. LOG10, in contrast, is read as the function LOG, which then finds a digit where '('
// must stand.
const FailureCase kFailures[] = {
    {"empty", "", kEvalNumberExpected, ""},
    {"blanks", "   ", kEvalNumberExpected, ""},
    {"three signs", "---2", kEvalNumberExpected, ""},
    {"operator first", "*2", kEvalNumberExpected, ""},
    {"operand missing", "2+", kEvalNumberExpected, ""},
    {"closing parenthesis missing", "(2+3", kEvalCloseExpected, ""},
    {"argument parenthesis missing", "SQRT(2", kEvalCloseExpected, ""},
    {"function without parenthesis", "SIN 2", kEvalOpenExpected, ""},
    {"LOG then digits", "LOG10(100)", kEvalOpenExpected, ""},
    {"keyword", "IF", kEvalOk, ""},
    {"keyword inside", "2*ELSE", kEvalOk, ""},
    {"undefined name", "X+1", kEvalUnknownName, "X"},
    {"longer word is a name", "SINE(1)", kEvalUnknownName, "SINE"},
    {"exponent alone is a name", "E3", kEvalUnknownName, "E3"},
    {"division by zero", "1/0", kEvalOk, ""},
    {"zero by zero", "0/0", kEvalOk, ""},
    {"outside the domain", "SQRT(-1)", kEvalOk, ""},
    {"logarithm of zero", "LN(0)", kEvalOk, ""},
    {"overflowing number", "1E999", kEvalOk, ""},
    {"overflowing product", "1E300*1E300", kEvalOk, ""},
};

ByteArray ProgramBytes(const std::string& program) {
    ByteArray bytes;
    // Data() has room for the program's bytes only after SetSize, so the copy must follow it. An
    // empty program gives an empty range and nothing is copied, even if Data() is null.
    bytes.SetSize(static_cast<int>(program.size()));
    std::copy(program.begin(), program.end(), bytes.Data());
    return bytes;
}

std::string OutputText(const TStatementResult& result) {
    return std::string(result.output.Data(), result.output.Data() + result.output.Count());
}

} // namespace

TEST_F(Evaluator, FollowsPrecedenceAndAssociativity) {
    ExpectValues(kPrecedence, std::size(kPrecedence));
}

TEST_F(Evaluator, AppliesEveryFunctionInItsAngleUnit) {
    ExpectValues(kFunctions, std::size(kFunctions));
}

TEST_F(Evaluator, IgnoresTextAfterACompleteExpression) {
    ExpectValues(kTrailingText, std::size(kTrailingText));
}

// Where the expression at the front ends: the rest is what a field must read as a unit.
TEST_F(Evaluator, SaysWhereTheLeadingExpressionEnds) {
    // end is a zero-based offset to the first character not used, and blanks after the number
    // count as used: in "10 M" it is 3, the M. An E that no digits follow is given back, so "2E+x"
    // ends at 1, before the E.
    const struct {
        const char* text;
        double value;
        std::size_t end;
    } kCases[] = {
        {"10 M", 10.0, 3},      {"3*4 metres", 12.0, 4}, {"1.2.3", 1.2, 3},
        {"2E", 2.0, 1},         {"1E3 mm", 1000.0, 4},   {"2.5E-2", 0.025, 6},
        {"1 . 5", 1.5, 5},      {"(1+2) x", 3.0, 6},     {" 7 ", 7.0, 3},
        {"2E+x", 2.0, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        double value = 0.0;
        std::size_t end = 99;
        ASSERT_EQ(EvaluateLeadingExpression(c.text, &value, &end), 1);
        EXPECT_DOUBLE_EQ(value, c.value);
        EXPECT_EQ(end, c.end);
    }
}

// An infinite value is refused like a text that does not evaluate: a field never takes it.
TEST_F(Evaluator, GivesNaNWhenNoFiniteValueBeginsTheText) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        // EvaluateNumberText marks a refusal by NaN, EvaluateExpression by returning 0. The code
        // and the name are read in between, before the second call can replace them.
        EXPECT_TRUE(std::isnan(EvaluateNumberText(c.text))) << c.text;
        EXPECT_EQ(EvaluatorError(), c.code);
        EXPECT_EQ(EvaluatorErrorName(), c.unknownName);
        double value = 0.0;
        EXPECT_EQ(EvaluateExpression(c.text, &value), 0);
    }
    double value = 0.0;
    EXPECT_EQ(EvaluateExpression("2*3.5+1", &value), 1);
    EXPECT_EQ(value, 8.0);
    EXPECT_EQ(EvaluatorError(), kEvalOk);
}

// A damaged field of many '(' fails cleanly instead of running the stack out.
TEST_F(Evaluator, RefusesNestingDeeperThanItsBound) {
    const std::string deep = std::string(100000, '(') + "1";
    EXPECT_TRUE(std::isnan(EvaluateNumberText(deep)));
    EXPECT_EQ(EvaluatorError(), kEvalTooDeep);
    EXPECT_TRUE(std::isnan(EvaluateNumberText(std::string(100000, 'S') + "QRT(4)")));
    std::string calls;
    for (int i = 0; i < 50000; ++i) {
        calls += "ABS(";
    }
    EXPECT_TRUE(std::isnan(EvaluateNumberText(calls + "1")));
    EXPECT_EQ(EvaluatorError(), kEvalTooDeep);
    // Within the bound, nesting still works, and the count starts afresh for each text.
    const std::string fifty = std::string(50, '(') + "2" + std::string(50, ')') + "*3";
    EXPECT_EQ(EvaluateNumberText(fifty), 6.0);
    EXPECT_EQ(EvaluateNumberText(fifty), 6.0);
}

TEST_F(Evaluator, RefusesNumbersLongerThanItReadsAndCutsNames) {
    EXPECT_EQ(EvaluateNumberText("1" + std::string(27, '0')), 1e27);         // 28 characters: whole
    EXPECT_TRUE(std::isnan(EvaluateNumberText("1" + std::string(30, '0')))); // 31: refused
    EXPECT_EQ(EvaluatorError(), kEvalNumberTooLong);
    EXPECT_TRUE(std::isnan(EvaluateNumberText("2*0." + std::string(27, '0') + "1")));
    EXPECT_EQ(EvaluatorError(), kEvalNumberTooLong);
    // The extra letters are dropped: 35 letters in the text find the name defined with 31, with
    // case ignored, and give 5 * 2 = 10. Names that differ only in such a tail are therefore one
    // name.
    DefineValue(&NamedValues(), std::string(31, 'A'), 5.0);
    EXPECT_EQ(EvaluateNumberText(std::string(35, 'a') + "*2"), 10.0);
}

TEST_F(Evaluator, LooksUpNamedValuesIgnoringCase) {
    DefineValue(&NamedValues(), "Beam", 12.5);
    DefineValue(&NamedValues(), "Draft", 4.0);
    DefineValue(&NamedValues(), "Lpp2", 100.0);
    EXPECT_EQ(EvaluateNumberText("beam*2"), 25.0);
    EXPECT_EQ(EvaluateNumberText("BEAM/DRAFT"), 3.125);
    EXPECT_EQ(EvaluateNumberText("-Lpp2+1"), -99.0);
    DefineValue(&NamedValues(), "BEAM", 10.0); // replaces
    EXPECT_EQ(EvaluateNumberText("Beam"), 10.0);
    EXPECT_EQ(GetNamedValue("beam"), 10.0);
    // An undefined name reads as 0 here, which cannot be told from a stored zero; the evaluator,
    // in contrast, refuses it with kEvalUnknownName.
    EXPECT_EQ(GetNamedValue("depth"), 0.0);

    FreeValueTable(&NamedValues());
    EXPECT_TRUE(std::isnan(EvaluateNumberText("BEAM")));
    EXPECT_EQ(EvaluatorError(), kEvalUnknownName);
}

// Every entry removed in turn from a tree with leaves, one-child and two-child entries: the
// others keep their values.
TEST_F(Evaluator, RemovesOneNamedValueAndKeepsTheRest) {
    // The order matters, because it shapes the tree. In a plain search tree A, G, R and Z become
    // leaves, B, H and W have one child, and M, F and T have two. A sorted list would give a chain
    // without the two-child case.
    const std::vector<std::string> names = {"M", "F", "T", "B", "H", "R", "W", "A", "G", "Z"};
    for (const std::string& gone : names) {
        SCOPED_TRACE(gone);
        FreeValueTable(&NamedValues());
        for (std::size_t k = 0; k < names.size(); ++k) {
            DefineValue(&NamedValues(), names[k], double(k + 1));
        }
        // Passing m for M checks that removal ignores case like the lookup does; the absent name
        // after it must change nothing.
        RemoveValue(&NamedValues(), gone == "M" ? "m" : gone);
        RemoveValue(&NamedValues(), "NONE");
        for (std::size_t k = 0; k < names.size(); ++k) {
            const double value = EvaluateNumberText(names[k]);
            if (names[k] == gone) {
                EXPECT_TRUE(std::isnan(value));
            } else {
                EXPECT_EQ(value, double(k + 1)) << names[k];
            }
        }
    }
    FreeValueTable(&NamedValues());
    RemoveValue(&NamedValues(), "M"); // an empty table
}

TEST(EvaluatorSeparators, TakeTheCommaOnlyWhileItIsAccepted) {
    // Uses TEST and not the fixture, which would bring in its '.' locale. Here both marks work:
    // 2,5 and 2.5 give the same number.
    UserLocaleScope locale(",");
    EXPECT_EQ(EvaluateNumberText("2,5"), 2.5);
    EXPECT_EQ(EvaluateNumberText("2.5"), 2.5);
    EXPECT_EQ(EvaluateNumberText("1,5*2"), 3.0);
    // With the comma switched off, reading stops at it: 2,5 gives 2 and the rest is ignored as
    // trailing text, while the point goes on working.
    SetDecimalCommaAccepted(false);
    EXPECT_EQ(EvaluateNumberText("2,5"), 2.0);
    EXPECT_EQ(EvaluateNumberText("2.5"), 2.5);
}

TEST_F(Evaluator, RunsStatementsLineByLine) {
    // Lines are counted from 0, so B on the third line gives 2. The $ line computes nothing but
    // still adds an empty line to the output, which keeps output lines level with program lines.
    const TStatementResult result = RunStatements(ProgramBytes("A = 2\r\n$ note\r\nB = A*3"));
    EXPECT_EQ(result.line, 2);
    EXPECT_EQ(result.error, kEvalOk);
    EXPECT_EQ(OutputText(result), "2.000\r\n\r\n6.000\r\n");
    EXPECT_EQ(GetNamedValue("A"), 0.0); // the variables live for one run only
}

TEST_F(Evaluator, StatementVariablesComeBeforeNamedValues) {
    DefineValue(&NamedValues(), "BEAM", 12.5);
    DefineValue(&NamedValues(), "DRAFT", 4.0);
    // BEAM takes the 1 assigned in the program instead of the stored 12.5, while DRAFT, not
    // assigned there, comes from the named values: 1 + 4 = 5.
    const TStatementResult result = RunStatements(ProgramBytes("BEAM = 1\r\nX = BEAM + DRAFT"));
    EXPECT_EQ(OutputText(result), "1.000\r\n5.000\r\n");
}

TEST_F(Evaluator, StopsAtTheFirstFailingStatement) {
    struct Case {
        const char* name;
        const char* program;
        // Zero-based number of the failing line, or -1 when the program is empty and no line was
        // run.
        std::int16_t line;
        std::int16_t error;
        const char* errorName;
        const char* output;
    };
    // Output of the statements before the failure is kept, and the lines after it do not run: E =
    // 1 leaves no trace. A / 0 gives kEvalNotFinite here, whereas a division by zero in a field is
    // refused with kEvalOk.
    const Case cases[] = {
        {"unknown name", "A = 2\r\nC = D\r\nE = 1", 1, kEvalUnknownName, "D", "2.000\r\n"},
        {"no name", "= 2", 0, kEvalNameExpected, "", ""},
        {"no equals sign", "A 2", 0, kEvalEqualsExpected, "", ""},
        {"infinite value", "A = 1\r\nB = A/0", 1, kEvalNotFinite, "", "1.000\r\n"},
        {"empty program", "", -1, kEvalOk, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TStatementResult result = RunStatements(ProgramBytes(c.program));
        EXPECT_EQ(result.line, c.line);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.errorName, c.errorName);
        EXPECT_EQ(OutputText(result), c.output);
    }
}

TEST(TTextBuffer, ReadsLinesEndedByCarriageReturnAndLineFeed) {
    TTextBuffer buffer;
    ASSERT_EQ(buffer.AppendText("one\r\n\r\ntwo\rthree\r\n" + std::string(300, 'x')), 1);
    std::string line;
    ASSERT_TRUE(buffer.ReadLine(&line));
    EXPECT_EQ(line, "one");
    ASSERT_TRUE(buffer.ReadLine(&line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(buffer.ReadLine(&line));
    EXPECT_EQ(line, "two\rthree"); // a CR without LF is an ordinary byte
    ASSERT_TRUE(buffer.ReadLine(&line));
    // Of the 300 characters 255 are returned, although no line end follows them. The other 45 are
    // dropped and do not come back as a further line, which the next two checks confirm: nothing
    // is left to read, and the position is at the end.
    EXPECT_EQ(line, std::string(255, 'x')); // the rest of a long line is consumed
    EXPECT_FALSE(buffer.ReadLine(&line));
    EXPECT_EQ(buffer.ReadPosition(), buffer.Count());
}
