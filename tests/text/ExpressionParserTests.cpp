/*
 * Checks the ExpressionParser functions against fixed texts. A table of template cases runs
 * through EvaluateTemplate and compares whole strings, and a case that cannot be computed expects
 * its text back unchanged. Separate tests call NextToken, Evaluate, CallFunction, ApplyFunction
 * and IsNameStart directly. The last tests feed very deep nesting and a very long sum to show the
 * evaluator returns a result instead of running out of stack.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Error.h"
#include "text/ExpressionParser.h"

using namespace quillstone;
using namespace quillstone::ExpressionParser;

namespace {

// why is printed beside the input when the case fails; expected is the whole text after
// evaluation.
struct TemplateCase {
    const char* why;
    const char* text;
    const char* expected;
};

class EvaluateTemplateCases : public ::testing::TestWithParam<TemplateCase> {};

// A failure shows the case's reason and its input next to the two strings.
TEST_P(EvaluateTemplateCases, GivesTheValueText) {
    const TemplateCase& c = GetParam();
    EXPECT_EQ(EvaluateTemplate(c.text), c.expected) << c.why << ": " << c.text;
}

// Worked cases: 2^3^2 is (2^3)^2 = 64, and 7.6%3 rounds 7.6 to 8 first, so 8 mod 3 = 2.
// [1+1]/[1+1] gives 2/2 because the slash outside the groups is plain text. Every error case
// expects its input unchanged, not a partial result.
const TemplateCase kTemplates[] = {
    {"multiplication binds before addition", "1+2*3", "7"},
    {"powers associate to the left", "2^3^2", "64"},
    {"a leading minus subtracts from 0", "-3+2", "-1"},
    {"subtraction associates to the left, also from a negative value", "2-3-4", "-5"},
    {"remainder rounds its operands half to even first (8 mod 3)", "7.6%3", "2"},
    {"remainder of integers", "7%3", "1"},
    {"a half rounds to the even neighbour before the remainder", "2.5%2", "0"},
    {"the remainder takes the sign of the dividend", "(0-7)%3", "-1"},
    {"remainder binds before addition", "1+2%2", "1"},
    {"multiplication binds before remainder", "7%3*2", "1"},
    {"parentheses first", "(1+2)*3", "9"},
    {"nested parentheses", "((2+3)*(1+1))^2", "100"},
    {"function call is an operand", "sqrt(16)+1", "5"},
    {"nested function calls, commas inside a call argument", "abs(int(-2.5,7))", "3"},
    {"only the first argument counts", "sign(-4,9)", "-1"},
    {"frac stays in [0,1) for negatives", "frac(-1.25)", "0.75"},
    {"int is the floor", "int(-0.5)", "-1"},
    {"logarithms", "log(1000)+ln(1)", "3"},
    {"a name that is no call is 0", "width*3+1", "1"},
    {"blanks around operands are ignored", " 1 + 2 * 3 ", "7"},
    {"division and decimal point", "1/4", "0.25"},
    {"fifteen significant digits", "2/3", "0.666666666666667"},
    {"large values in exponent form", "10^20", "1E+20"},
    {"exponent-form operands read as one number", "1E+20/1E+19", "10"},
    {"two groups keep the text between them", "Sum: [1+2] and [2*3] pieces", "Sum: 3 and 6 pieces"},
    {"the same group twice", "[1+1]/[1+1]", "2/2"},
    {"a nested group is replaced from the inside out", "x[1+[2*3]]y", "x7y"},
    {"a negative inner group keeps its sign in the outer group", "[2*[1-6]]", "-10"},
    {"unbalanced: an opening bracket too many", "a [1+2", "a [1+2"},
    {"unbalanced: a closing bracket too many", "1+2]", "1+2]"},
    {"unbalanced: closing before opening", "]1+2[", "]1+2["},
    {"unknown function in capitals", "SIN(1)", "SIN(1)"},
    {"unknown function name", "foo(1)+2", "foo(1)+2"},
    {"division by zero", "[1/0] items", "[1/0] items"},
    {"remainder by zero", "5%0", "5%0"},
    {"domain error", "sqrt(-1)", "sqrt(-1)"},
    {"overflow", "10^400", "10^400"},
    {"an operator followed by a sign is not supported", "2*-3", "2*-3"},
    {"operator without a right operand", "7%", "7%"},
    {"operator without a left operand", "*3", "*3"},
    {"unclosed parenthesis", "(1+2", "(1+2"},
    {"empty group", "a[]b", "a[]b"},
    {"empty text", "", ""},
};

// Makes one test per table entry.
INSTANTIATE_TEST_SUITE_P(ExpressionParser, EvaluateTemplateCases, ::testing::ValuesIn(kTemplates));

// NextToken takes the next piece off the front of text: a call or a parenthesised group whole with
// its parentheses, or a single operator. The blank before * is dropped, and text ends empty.
TEST(ExpressionParser, NextTokenSplitsOperandsOperatorsAndCalls) {
    std::string text = "sqrt(1+2) *(3-(4))-x";
    EXPECT_EQ(NextToken(text), "sqrt(1+2)");
    EXPECT_EQ(NextToken(text), "*");
    EXPECT_EQ(NextToken(text), "(3-(4))");
    EXPECT_EQ(NextToken(text), "-");
    EXPECT_EQ(NextToken(text), "x");
    EXPECT_EQ(text, "");
}

// Evaluate throws Error for division by zero, for two operands with no operator between them and
// for a capitalised name. CallFunction rejects a capitalised name too.
TEST(ExpressionParser, EvaluateReportsRunTimeErrors) {
    EXPECT_NEAR(Evaluate("2^0.5*2^0.5"), 2.0, 1e-12); // intermediate values carry 15 digits
    EXPECT_THROW(Evaluate("1/0"), Error);
    EXPECT_THROW(Evaluate("2 3 + 1"), Error);
    EXPECT_THROW(Evaluate("COS(0)"), Error);
    EXPECT_THROW(CallFunction("Sqrt(4)"), Error);
    EXPECT_DOUBLE_EQ(CallFunction("sqrt(2*8)"), 4.0);
}

// ApplyFunction replaces a known call with its value and returns true; an unknown one is left
// untouched and false comes back.
TEST(ExpressionParser, ApplyFunctionKnowsOnlyLowerCaseNames) {
    std::string call = "cos(0)";
    EXPECT_TRUE(ApplyFunction(call));
    EXPECT_EQ(call, "1");
    call = "Cos(0)";
    EXPECT_FALSE(ApplyFunction(call));
    EXPECT_EQ(call, "Cos(0)");
    EXPECT_TRUE(IsNameStart("_a"));
    EXPECT_FALSE(IsNameStart("1a"));
}

// Fifty draws, each a whole number from 0 up to but not including 10.
TEST(ExpressionParser, RandomStaysBelowItsArgument) {
    for (int i = 0; i < 50; ++i) {
        const double v = Evaluate("rnd(10)");
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
        EXPECT_EQ(v, std::floor(v));
    }
}

// Nesting 100000 parentheses, 20000 abs calls or 50000 brackets deep returns each text unchanged.
TEST(ExpressionParser, DeepNestingGivesUpInsteadOfOverflowingTheStack) {
    const std::string parens = std::string(100000, '(') + "1" + std::string(100000, ')');
    EXPECT_EQ(EvaluateTemplate(parens), parens);
    const std::string calls = [] {
        std::string s;
        for (int i = 0; i < 20000; ++i) s += "abs(";
        return s + "1" + std::string(20000, ')');
    }();
    EXPECT_EQ(EvaluateTemplate(calls), calls);
    const std::string brackets = std::string(50000, '[') + "1" + std::string(50000, ']');
    EXPECT_EQ(EvaluateTemplate(brackets), brackets);
    // Moderate nesting still works.
    EXPECT_EQ(EvaluateTemplate(std::string(40, '(') + "2" + std::string(40, ')')), "2");
    EXPECT_EQ(EvaluateTemplate(std::string(40, '[') + "2" + std::string(40, ']')), "2");
}

// Builds 0 followed by 50000 +1 terms, 50001 operands in all; the result 50000 shows no term was
// dropped.
TEST(ExpressionParser, LongFlatSumCountsEveryTerm) {
    std::string sum = "0";
    for (int i = 0; i < 50000; ++i) sum += "+1";
    EXPECT_EQ(EvaluateTemplate(sum), "50000");
}

} // namespace
