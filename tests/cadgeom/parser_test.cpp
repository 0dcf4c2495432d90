/*
 * Table-driven tests for an arithmetic expression evaluator with two entry points: Parse, which
 * returns the value and writes a status code, and parsew, which returns only the value. ValueCases
 * pins results and precedence, and requires both entry points to agree within each row's
 * tolerance. StatusCases pins which failures count as syntax errors, math errors or empty input,
 * and requires both entry points to return exactly 0 for them. The stack tests build deep texts
 * with nested and powerChain to fix the nesting limits. The remaining tests check that a syntax
 * error outranks a math error and that no result carries over from one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "MCPARSER.h"

namespace {

// One valid expression, its expected value and the absolute tolerance passed to EXPECT_NEAR; a
// tolerance of 0 demands an exact match.
struct ValueCase {
    const char *text;
    double value;
    double tol;
};

// Found by argument-dependent lookup, so a failing parameter is named by its expression text
// instead of a byte dump of the struct.
void PrintTo(const ValueCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

// Valid expressions and their values.
const ValueCase ValueCases[] = {
    // precedence and grouping
    {"1+2*3", 7, 0},
    {"3-2-1", 0, 0},
    {"8/4/2", 1, 0},
    {"2^3^2", 512, 1e-9},
    {"2*(3+4)", 14, 0},
    {"(1+2)*(3-4)/2", -1.5, 0},
    {"2^3", 8, 1e-12},
    {"2^3*2", 16, 1e-12},
    {"2*3^2", 18, 1e-12},
    // unary minus
    {"-2*3", -6, 0},
    {"2*-3", -6, 0},
    {"2^-1", 0.5, 1e-15},
    {"2--3", 5, 0},
    {"2+-3", -1, 0},
    {"-(2+3)", -5, 0},
    {"-SQRT(4)", -2, 0},
    {"(-2)*(-2)", 4, 0},
    {"-(-2)*-(-2)", 4, 0},
    // numbers and exponents
    {"2E3", 2000, 0},
    {"2E+3", 2000, 0},
    {"2E-3", 0.002, 1e-18},
    {"1.5E2", 150, 0},
    {".5", 0.5, 0},
    {"3.", 3, 0},
    {"007", 7, 0},
    {"12.5E-002", 0.125, 1e-17},
    {"1E-400", 0, 0},
    // blanks
    {" 3 * 12.5 + 4 ", 41.5, 0},
    {"10 1/2", 50.5, 0},
    {"1 E 3", 1000, 0},
    {"S I N ( 3 0 )", 0.5, 2e-13},
    // functions (degrees)
    {"SIN(30)", 0.5, 2e-13},
    {"COS(60)", 0.5, 5e-13}, // the degree constant is not exactly 180/pi
    {"TAN(45)", 1, 1e-12},
    {"COTAN(45)", 1, 1e-12},
    {"ATAN(1)", 45, 2e-11},
    {"ABS(-2.5)", 2.5, 0},
    {"EXP(1)", 2.718281828459045, 1e-15},
    {"EXP(88)", 1.6516362549940018e38, 1e24},
    {"LN(EXP(2))", 2, 1e-15},
    {"ROUND(2.5)", 2, 0},
    {"ROUND(3.5)", 4, 0},
    {"ROUND(-2.5)", -2, 0},
    {"ROUND(2.6)", 3, 0},
    {"TRUNC(-2.7)", -2, 0},
    {"TRUNC(2.7)", 2, 0},
    {"SQR(3)", 9, 0},
    {"SQRT(2)*SQRT(2)", 2, 1e-15},
    {"2*SQRT(2)", 2.8284271247461903, 1e-15},
    {"SQRT(0)", 0, 0},
    // range limits are inclusive
    {"EXP(-88)", 6.0546018954011858e-39, 1e-52},
    {"ROUND(1E9)", 1e9, 0},
    {"TRUNC(-1E9)", -1e9, 0},
    {"SQR(-1E18)", 1e36, 1e21},
    {"2^126", 8.507059173023462e37, 1e24},
    {"SIN(COS(90)*0+30)", 0.5, 2e-13},
};

class ParserValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ParserValue, Evaluates)
{
    const ValueCase &c = GetParam();
    int status = -1;
    const double v = Parse(c.text, status);
    EXPECT_EQ(status, psValue) << c.text;
    EXPECT_NEAR(v, c.value, c.tol) << c.text;
    // parsew gets the same text and must meet the same expectation, which keeps the two entry
    // points in step.
    EXPECT_NEAR(parsew(c.text), c.value, c.tol) << c.text;
}

// ValuesIn makes one test instance for each row of ValueCases.
INSTANTIATE_TEST_SUITE_P(Table, ParserValue, ::testing::ValuesIn(ValueCases));

struct StatusCase {
    const char *text;
    int status;
};

// Prints the text and the expected status code, so a failing row can be found in the table.
void PrintTo(const StatusCase &c, std::ostream *os) { *os << '"' << c.text << "\" -> " << c.status; }

// Texts that fail: the value is always 0.
const StatusCase StatusCases[] = {
    // syntax
    {"--2", psSyntaxError},
    {"+3", psSyntaxError},
    {"2+", psSyntaxError},
    {"2*/3", psSyntaxError},
    {"(2", psSyntaxError},
    {"2)", psSyntaxError},
    {"()", psSyntaxError},
    {"2(3)", psSyntaxError},
    {"(2)(3)", psSyntaxError},
    {"sin(30)", psSyntaxError},
    {"SIN 30", psSyntaxError},
    {"SIN", psSyntaxError},
    {"PI", psSyntaxError},
    {"ABSX(3)", psSyntaxError},
    {"2e3", psSyntaxError},
    {"1E1234", psSyntaxError},
    {"1.2.3", psSyntaxError},
    {"3,5", psSyntaxError},
    {"1:2", psSyntaxError},
    {"2\t+3", psSyntaxError},
    {"1/0+)", psSyntaxError},
    {"SQRT(-1)+", psSyntaxError},
    {"-", psSyntaxError},
    {"1E)", psSyntaxError},      // a number that does not convert, then a syntax error
    {"1E0001", psSyntaxError},   // at most three exponent digits
    {"2\xC2\xB2", psSyntaxError}, // a non-ASCII character
    // arithmetic
    {"1/0", psMathError},
    {"LN(0)", psMathError},
    {"LN(-1)", psMathError},
    {"SQRT(-1)", psMathError},
    {"EXP(89)", psMathError},
    {"EXP(-88.5)", psMathError},
    {"0^2", psMathError},
    {"-2^2", psMathError},
    {"2^200", psMathError},
    {"2^127", psMathError},
    {"ROUND(2E9)", psMathError},
    {"TRUNC(-2E9)", psMathError},
    {"SQR(2E18)", psMathError},
    {"COTAN(0)", psMathError},
    {"1E300*1E300", psMathError},
    {"-1E300*1E300", psMathError},
    {"1E308+1E308", psMathError},
    {"1E300/1E-300", psMathError},
    {"1E400", psMathError},
    {"1E", psMathError},
    {"1E+", psMathError},
    {"1/0*3+2", psMathError},
    // empty
    {"", psEmpty},
    {"   ", psEmpty},
};

class ParserStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ParserStatus, ReportsStatus)
{
    const StatusCase &c = GetParam();
    int status = -1;
    const double v = Parse(c.text, status);
    EXPECT_EQ(status, c.status) << c.text;
    // The shown rows never expect psValue, so this branch runs for each of them: whatever the kind
    // of failure, both entry points must return exactly 0.
    if (c.status != psValue) {
        EXPECT_EQ(v, 0.0) << c.text;
        EXPECT_EQ(parsew(c.text), 0.0) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ParserStatus, ::testing::ValuesIn(StatusCases));

// Repeats open depth times, then appends inner and depth closing parentheses; for example
// nested("SIN(", 2, "0") gives "SIN(SIN(0))". This works only because each opener ends with '('.
std::string nested(const std::string &open, int depth, const std::string &inner)
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += open;
    s += inner;
    s += std::string(static_cast<std::size_t>(depth), ')');
    return s;
}

// powerChain(3) gives "1^1^1^1": the argument counts the '^' operators. Power groups to the right
// ("2^3^2" is 512 above), so each '^' nests one level deeper, and a chain exercises the depth
// limit without any parentheses.
std::string powerChain(int powers)
{
    std::string s = "1";
    for (int i = 0; i < powers; ++i)
        s += "^1";
    return s;
}

TEST(ParserStack, LimitsNesting)
{
    int status = -1;
    // The limit for bare parentheses: 17 levels evaluate and 18 are a syntax error with the value
    // 0.
    EXPECT_EQ(Parse(nested("(", 17, "4"), status), 4.0);
    EXPECT_EQ(status, psValue);
    EXPECT_EQ(Parse(nested("(", 18, "4"), status), 0.0);
    EXPECT_EQ(status, psSyntaxError);

    // Function calls have a lower limit than bare parentheses: 8 nested calls are accepted and 9
    // are refused.
    EXPECT_NEAR(Parse(nested("SIN(", 8, "0"), status), 0.0, 1e-15);
    EXPECT_EQ(status, psValue);
    EXPECT_NEAR(Parse(nested("ABS(", 8, "-3"), status), 3.0, 0);
    EXPECT_EQ(status, psValue);
    EXPECT_EQ(Parse(nested("SIN(", 9, "0"), status), 0.0);
    EXPECT_EQ(status, psSyntaxError);

    // Nine '^' operators are accepted and ten are refused.
    EXPECT_NEAR(Parse(powerChain(9), status), 1.0, 1e-15);
    EXPECT_EQ(status, psValue);
    EXPECT_EQ(Parse(powerChain(10), status), 0.0);
    EXPECT_EQ(status, psSyntaxError);
}

TEST(ParserStack, LongFlatExpressionsNeedNoDepth)
{
    // Five hundred additions stay within the limits above, so '+' chains do not nest the way '^'
    // chains do.
    std::string sum = "1";
    for (int i = 0; i < 500; ++i)
        sum += "+1";
    int status = -1;
    EXPECT_EQ(Parse(sum, status), 501.0);
    EXPECT_EQ(status, psValue);
}

TEST(ParserStack, SyntaxErrorOutranksMathError)
{
    int status = -1;
    // Both texts also hold a math error: 1/0 inside too many parentheses, and LN(0) followed by a
    // stray 2. The status is still the syntax error.
    EXPECT_EQ(Parse(nested("(", 18, "1/0"), status), 0.0);
    EXPECT_EQ(status, psSyntaxError);
    EXPECT_EQ(Parse("LN(0)2", status), 0.0);
    EXPECT_EQ(status, psSyntaxError);
}

TEST(ParserState, NothingCarriesOverBetweenCalls)
{
    int status = -1;
    // A math error followed by a valid text, then a syntax error followed by a valid text: each
    // call's status and value come only from its own text.
    Parse("1/0", status);
    EXPECT_EQ(status, psMathError);
    EXPECT_EQ(Parse("2+2", status), 4.0);
    EXPECT_EQ(status, psValue);
    Parse("(((", status);
    EXPECT_EQ(status, psSyntaxError);
    EXPECT_EQ(Parse("3", status), 3.0);
    EXPECT_EQ(status, psValue);
}

} // namespace
