// Expression parser: an LR parser driven by an action table and a goto
// table, evaluating while it reduces, on a fixed stack of 20 entries.
#include "MCPARSER.h"

#include "DegreesPerRadian.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace {

// The tokens index the columns of the action table, and TokenCount is its column count, so a new
// token must go before it. No row shifts tkBad, so a bad character ends the parse once the
// reductions reach a row without an action for it.
enum TToken : std::uint8_t {
    tkPlus,
    tkMinus,
    tkTimes,
    tkDivide,
    tkPower,
    tkOpen,
    tkClose,
    tkNumber,
    tkFunc,
    tkEnd,
    tkBad,
    TokenCount
};

// Left-hand sides of the grammar rules.
enum TSymbol : std::uint8_t { syExpr, syTerm, syFactor, sySigned, syPrimary, syAtom };

// Reduce refuses a rule when fewer than Length entries lie above the start entry. Every rule pops
// exactly Length entries.
struct TRule {
    TSymbol Lhs;
    int Length; // entries of the right-hand side
};

// Grammar rules 1 to 14 (index 0 unused):
//  1 Expr -> Expr + Term       2 Expr -> Expr - Term      3 Expr -> Term
//  4 Term -> Term * Factor     5 Term -> Term / Factor    6 Term -> Factor
//  7 Factor -> Signed ^ Factor 8 Factor -> Signed
//  9 Signed -> - Primary      10 Signed -> Primary
// 11 Primary -> Atom
// 12 Atom -> ( Expr )         13 Atom -> number          14 Atom -> function ( Expr )
constexpr std::array<TRule, 15> Rules{{{syExpr, 0},
                                       {syExpr, 3},
                                       {syExpr, 3},
                                       {syExpr, 1},
                                       {syTerm, 3},
                                       {syTerm, 3},
                                       {syTerm, 1},
                                       {syFactor, 3},
                                       {syFactor, 1},
                                       {sySigned, 2},
                                       {sySigned, 1},
                                       {syPrimary, 1},
                                       {syAtom, 3},
                                       {syAtom, 1},
                                       {syAtom, 4}}};

// akError is 0, so every entry the table builder leaves untouched is an error.
enum TActKind : std::uint8_t { akError, akShift, akReduce, akAccept };

struct TAction {
    TActKind Kind = akError;
    std::uint8_t N = 0; // state to shift to or rule to reduce by
};

// States 0 to 26, one table row each.
constexpr int StateCount = 27;
using TActionTable = std::array<std::array<TAction, TokenCount>, StateCount>;

// Built at compile time. reduceAll fills a whole row with one reduction, and the shifts set
// afterwards override single columns, so the order of those calls matters. In state 2, for
// example, any token reduces Term to Expr except "*" and "/", which shift. That is what gives them
// precedence over "+" and "-".
constexpr TActionTable makeActionTable()
{
    TActionTable t{};
    const auto shift = [](int n) { return TAction{akShift, static_cast<std::uint8_t>(n)}; };
    const auto reduceAll = [&t](int state, int rule) {
        for (auto &a : t[static_cast<std::size_t>(state)])
            a = TAction{akReduce, static_cast<std::uint8_t>(rule)};
    };
    // States that expect an operand: start, "(", Expr "+", Expr "-",
    // Term "*", Term "/", Signed "^", function "(".
    for (int s : {0, 8, 11, 12, 13, 14, 15, 18}) {
        auto &row = t[static_cast<std::size_t>(s)];
        row[tkNumber] = shift(9);
        row[tkFunc] = shift(10);
        // A minus in an operand position is unary and shifts to state 5. State 5 takes no further
        // minus, so "--3" is a syntax error.
        row[tkMinus] = shift(5);
        row[tkOpen] = shift(8);
    }
    // State 1 holds a complete top-level Expr. Only the end accepts and only "+" and "-" continue,
    // so an unmatched ")" is an error here.
    t[1][tkEnd] = TAction{akAccept, 0};
    t[1][tkPlus] = shift(11);
    t[1][tkMinus] = shift(12);

    reduceAll(2, 3);
    t[2][tkTimes] = shift(13);
    t[2][tkDivide] = shift(14);

    reduceAll(3, 6);

    // Signed followed by "^" shifts, otherwise it becomes a Factor. Because rule 7 recurses on its
    // right, 2^3^2 reads as 2^(3^2) = 512.
    reduceAll(4, 8);
    t[4][tkPower] = shift(15);

    // The unary minus applies to a Primary, so it binds tighter than "^". "-2^2" is (-2)^2, which
    // the power rejects as a math error.
    t[5][tkNumber] = shift(9);
    t[5][tkFunc] = shift(10);
    t[5][tkOpen] = shift(8);

    reduceAll(6, 10);
    reduceAll(7, 11);
    reduceAll(9, 13);

    // After a function name only "(" is allowed. "SIN 30" loses its blank and reads as SIN
    // followed by 30, which is a syntax error here.
    t[10][tkOpen] = shift(18);

    reduceAll(16, 9);

    t[17][tkPlus] = shift(11);
    t[17][tkMinus] = shift(12);
    t[17][tkClose] = shift(24);

    // Expr + Term reduces unless "*" or "/" follows. In 1+2*3 the 2 waits for the product, giving
    // 7.
    reduceAll(19, 1);
    t[19][tkTimes] = shift(13);
    t[19][tkDivide] = shift(14);

    reduceAll(20, 2);
    t[20][tkTimes] = shift(13);
    t[20][tkDivide] = shift(14);

    reduceAll(21, 4);
    reduceAll(22, 5);
    reduceAll(23, 7);
    reduceAll(24, 12);

    // The Expr inside a function's parentheses. ")" shifts to state 26, which reduces by rule 14.
    t[25][tkPlus] = shift(11);
    t[25][tkMinus] = shift(12);
    t[25][tkClose] = shift(26);

    reduceAll(26, 14);
    return t;
}

constexpr TActionTable ActionTable = makeActionTable();

// The goto table: the state of an entry built by a reduction, from the rule's
// left-hand side and the state on top after the pop; -1 where none is defined.
int GotoState(TSymbol lhs, int top)
{
    switch (lhs) {
    case syExpr:
        switch (top) {
        case 0: return 1;
        case 8: return 17;
        case 18: return 25;
        default: return -1;
        }
    case syTerm:
        switch (top) {
        case 0: case 8: case 18: return 2;
        case 11: return 19;
        case 12: return 20;
        default: return -1;
        }
    case syFactor:
        switch (top) {
        case 0: case 8: case 11: case 12: case 18: return 3;
        case 13: return 21;
        case 14: return 22;
        case 15: return 23;
        default: return -1;
        }
    case sySigned:
        switch (top) {
        case 0: case 8: case 11: case 12: case 13: case 14: case 15: case 18: return 4;
        default: return -1;
        }
    case syPrimary:
        switch (top) {
        case 5: return 16;
        case 0: case 8: case 11: case 12: case 13: case 14: case 15: case 18: return 6;
        default: return -1;
        }
    case syAtom:
        switch (top) {
        case 0: case 5: case 8: case 11: case 12: case 13: case 14: case 15: case 18: return 7;
        default: return -1;
        }
    }
    // Reached only for a value outside the enum.
    return -1;
}

// Function names in the order they are tried (SQRT before SQR).
constexpr std::array<std::string_view, 12> FuncNames{
    "ABS", "ATAN", "TAN", "COTAN", "COS", "EXP", "LN", "ROUND", "SIN", "SQRT", "SQR", "TRUNC"};

// One stack entry. State is the parser state reached on pushing it, VALUE is the operand value
// (ignored for operator entries), and FuncName is set on function-name entries.
struct TokenRec {
    std::uint8_t State = 0;
    double VALUE = 0.0;
    std::string FuncName;
};

// Each open parenthesis keeps an entry until its ")" is reduced. A single number inside 18 nested
// parentheses already overflows when the ")" is shifted, which gives psSyntaxError; 17 still fit.
constexpr int StackSize = 20;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Lower case counts as a letter, but the function names are upper case, so "sin(30)" reads as a
// bad token.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Converts the scanned characters of a number token (digits with at most one
// point, then optionally "E", a sign and up to three digits). Returns false
// when they do not form a number or the number is too large for a double; a
// number too small for a double becomes 0.
bool convertNumber(std::string_view text, double &value)
{
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v,
                                           std::chars_format::general);
    // The whole text must convert. "1E" (an exponent with no digits) stops at the "E", so it is
    // rejected and becomes a math fault rather than a syntax error.
    if (ptr != text.data() + text.size())
        return false;
    // On out of range from_chars leaves v unset, so overflow and underflow are told apart here.
    if (ec == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the decimal position of the first
        // significant digit.
        const std::size_t ePos = text.find('E');
        const std::string_view mantissa = text.substr(0, ePos);
        long magnitude = 0;
        const std::size_t point = mantissa.find('.');
        const std::size_t intDigits = point == std::string_view::npos ? mantissa.size() : point;
        const std::size_t first = mantissa.find_first_not_of("0.");
        if (first == std::string_view::npos) {
            value = 0.0;
            return true;
        }
        // magnitude is the decimal position of the first significant digit. For "0.00012E-400":
        // intDigits 1, first 4, magnitude -(4-1-1) = -2, plus -400 gives -402, an underflow to 0.
        // "12E400" gives 2 + 400 > 0, an overflow, so the number is rejected.
        magnitude = first < intDigits ? static_cast<long>(intDigits - first)
                                      : -static_cast<long>(first - intDigits - 1);
        if (ePos != std::string_view::npos) {
            long e = 0;
            std::string_view exp = text.substr(ePos + 1);
            const bool negative = !exp.empty() && exp.front() == '-';
            if (!exp.empty() && (exp.front() == '-' || exp.front() == '+'))
                exp.remove_prefix(1);
            std::from_chars(exp.data(), exp.data() + exp.size(), e);
            magnitude += negative ? -e : e;
        }
        if (magnitude > 0)
            return false;
        value = 0.0;
        return true;
    }
    if (ec != std::errc() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// Removes every blank (U+0020); other white space stays and is read as a bad
// character.
std::string strip_spaces(const std::string &S)
{
    std::string text;
    text.reserve(S.size());
    for (char c : S)
        if (c != ' ')
            text.push_back(c);
    return text;
}

// Rounds to the nearest integer, a half to the even neighbour.
double roundHalfEven(double x)
{
    // Only an exact half takes the even branch. 2.5 gives 2 * round(1.25) = 2, 3.5 gives 2 *
    // round(1.75) = 4, and -2.5 gives -2.
    const double t = std::trunc(x);
    if (std::fabs(x - t) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

class TParser {
public:
    double Parse(const std::string &S, int &Status);

private:
    std::array<TokenRec, StackSize> ParseStack{};
    // The number of entries; the top entry is ParseTop - 1.
    int ParseTop = 0;
    // Read one token ahead; it picks the table column before each step.
    TToken Lookahead = tkEnd;
    // The entry being built. NextToken stores numbers and names in it, Shift stamps the state and
    // pushes it, and Reduce leaves the computed value in it. An operator shifted after a number
    // carries the stale value, which no rule reads.
    TokenRec WorkRec;
    // A math fault does not stop the parse, so a later syntax error still decides the status.
    bool MathFault = false;
    bool SyntaxFault = false;
    std::string RestText;
    std::size_t RestPos = 0; // RestText is consumed from here on

    TToken NextToken();
    bool IsFunc(std::string_view name);
    void Push(const TokenRec &rec);
    TokenRec Pop();
    void Shift(int state);
    void Reduce(int rule);
    void setValue(double v);
};

void TParser::Push(const TokenRec &rec)
{
    // On overflow the entry is dropped and SyntaxFault ends the parse loop.
    if (ParseTop >= StackSize) {
        SyntaxFault = true;
        return;
    }
    ParseStack[static_cast<std::size_t>(ParseTop)] = rec;
    ++ParseTop;
}

TokenRec TParser::Pop()
{
    // Underflow yields an empty entry with value 0 and a syntax fault.
    if (ParseTop <= 0) {
        SyntaxFault = true;
        return TokenRec{};
    }
    --ParseTop;
    return ParseStack[static_cast<std::size_t>(ParseTop)];
}

bool TParser::IsFunc(std::string_view name)
{
    const std::string_view rest = std::string_view(RestText).substr(RestPos);
    // This is a prefix match, not a whole word. "COSH(1)" matches COS, and then "H" is a bad
    // token.
    if (!rest.starts_with(name))
        return false;
    WorkRec.FuncName = std::string(name);
    RestPos += name.size();
    return true;
}

TToken TParser::NextToken()
{
    const std::size_t n = RestText.size();
    if (RestPos >= n)
        return tkEnd;
    const char c = RestText[RestPos];

    if (isDigit(c) || c == '.') {
        // A leading point reads as "0.".
        std::string text = c == '.' ? "0" : "";
        std::size_t i = RestPos;
        bool point = false;
        // A second point ends the number. "1.2.3" reads as 1.2 followed by .3, and two numbers in
        // a row are a syntax error.
        while (i < n && (isDigit(RestText[i]) || (RestText[i] == '.' && !point))) {
            if (RestText[i] == '.')
                point = true;
            ++i;
        }
        // Only an upper-case "E" starts an exponent, and at most three digits are taken. "1E1234"
        // reads as 1E123 followed by 4, a syntax error, and "1e5" meets "e" as a bad token.
        if (i < n && RestText[i] == 'E') {
            ++i;
            if (i < n && (RestText[i] == '+' || RestText[i] == '-'))
                ++i;
            for (int d = 0; d < 3 && i < n && isDigit(RestText[i]); ++d)
                ++i;
        }
        text.append(RestText, RestPos, i - RestPos);
        RestPos = i;
        double v = 0.0;
        // A number that fails to convert is still a number token, so the parse goes on and only
        // the status records the fault.
        if (convertNumber(text, v))
            WorkRec.VALUE = v;
        else
            MathFault = true;
        return tkNumber;
    }

    if (isLetter(c)) {
        for (std::string_view name : FuncNames)
            if (IsFunc(name))
                return tkFunc;
        // A letter that starts no function name is bad. RestPos is not advanced, because no row
        // shifts tkBad.
        return tkBad;
    }

    // Any other character, tabs and other white space included, is consumed as a bad token.
    ++RestPos;
    switch (c) {
    case '+': return tkPlus;
    case '-': return tkMinus;
    case '*': return tkTimes;
    case '/': return tkDivide;
    case '^': return tkPower;
    case '(': return tkOpen;
    case ')': return tkClose;
    default: return tkBad;
    }
}

void TParser::Shift(int state)
{
    WorkRec.State = static_cast<std::uint8_t>(state);
    Push(WorkRec);
    // The next token is read only when the push succeeded.
    if (!SyntaxFault)
        Lookahead = NextToken();
}

// Stores a computed value; a result that is not finite is an arithmetic
// fault and leaves the value as it was.
void TParser::setValue(double v)
{
    if (std::isfinite(v))
        WorkRec.VALUE = v;
    else
        MathFault = true;
}

void TParser::Reduce(int rule)
{
    const TRule &r = Rules[static_cast<std::size_t>(rule)];
    // The start entry is never popped. Rule 14, for example, needs four entries above it.
    if (ParseTop - 1 < r.Length) { // never pop the start entry
        SyntaxFault = true;
        return;
    }
    switch (rule) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 7: {
        // The right operand is on top, above the operator and then the left operand.
        const double b = Pop().VALUE;
        Pop(); // the operator
        const double a = Pop().VALUE;
        switch (rule) {
        case 1: setValue(a + b); break;
        case 2: setValue(a - b); break;
        case 4: setValue(a * b); break;
        case 5:
            // Only a divisor of exactly 0 is a fault.
            if (b == 0.0)
                MathFault = true;
            else
                setValue(a / b);
            break;
        default: { // power
            // The power is computed as exp(b * ln a), so the base must be positive. 0^2 and (-2)^2
            // are math errors.
            if (a <= 0.0) {
                MathFault = true;
                break;
            }
            const long double t = static_cast<long double>(b) * std::log(static_cast<long double>(a));
            // The limit is on b * ln a, not on the result. 2^126 gives about 87.3 and passes, but
            // 2^127 gives about 88.03 and is a math error although a double would hold it.
            if (t < -88.0L || t > 88.0L)
                MathFault = true;
            else
                setValue(static_cast<double>(std::exp(t)));
            break;
        }
        }
        break;
    }
    case 9: {
        const double b = Pop().VALUE;
        Pop(); // the minus
        setValue(-b);
        break;
    }
    case 12: {
        Pop(); // ")"
        // The inner entry's value is kept; its state is replaced by the goto below.
        const TokenRec inner = Pop();
        Pop(); // "("
        WorkRec = inner;
        break;
    }
    case 14: {
        Pop(); // ")"
        const double x = Pop().VALUE;
        Pop(); // "("
        const TokenRec func = Pop();
        WorkRec.FuncName = func.FuncName;
        const std::string &f = func.FuncName;
        // Trigonometric functions take their argument in degrees, and ATAN returns degrees.
        // SIN(30) gives 0.5 up to rounding.
        const long double rad = static_cast<long double>(x) / kDegPerRadLong;
        if (f == "ABS") {
            setValue(std::fabs(x));
        } else if (f == "ATAN") {
            setValue(static_cast<double>(std::atan(static_cast<long double>(x)) * kDegPerRadLong));
        } else if (f == "TAN") {
            setValue(static_cast<double>(std::tan(rad)));
        } else if (f == "COTAN") {
            const long double t = std::tan(rad);
            // COTAN(0) has a tangent of exactly 0 and is a math fault.
            if (t == 0.0L)
                MathFault = true;
            else
                setValue(static_cast<double>(1.0L / t));
        } else if (f == "COS") {
            setValue(static_cast<double>(std::cos(rad)));
        } else if (f == "EXP") {
            // EXP has the same ±88 limit as the power.
            if (x < -88.0 || x > 88.0)
                MathFault = true;
            else
                setValue(static_cast<double>(std::exp(static_cast<long double>(x))));
        } else if (f == "LN") {
            if (x <= 0.0)
                MathFault = true;
            else
                setValue(static_cast<double>(std::log(static_cast<long double>(x))));
        } else if (f == "ROUND") {
            // ROUND and TRUNC accept only arguments within ±1e9.
            if (x < -1e9 || x > 1e9)
                MathFault = true;
            else
                setValue(roundHalfEven(x));
        } else if (f == "SIN") {
            setValue(static_cast<double>(std::sin(rad)));
        } else if (f == "SQRT") {
            if (x < 0.0)
                MathFault = true;
            else
                setValue(std::sqrt(x));
        } else if (f == "SQR") {
            // A limit of ±1e18 keeps the square within 1e36.
            if (x < -1e18 || x > 1e18)
                MathFault = true;
            else
                setValue(x * x);
        } else if (f == "TRUNC") {
            if (x < -1e9 || x > 1e9)
                MathFault = true;
            else
                setValue(std::trunc(x));
        } else {
            SyntaxFault = true;
        }
        break;
    }
    // Rules 3, 6, 8, 10, 11 and 13 move the operand up unchanged.
    default: // single-symbol rules: the operand entry itself is carried over
        WorkRec = Pop();
        break;
    }
    if (SyntaxFault)
        return;

    // The goto reads the state of the entry exposed by the pops. After "3" is reduced by rule 13
    // over the start entry, state 0 and Atom give state 7.
    const int state = GotoState(r.Lhs, ParseStack[static_cast<std::size_t>(ParseTop - 1)].State);
    if (state < 0) {
        SyntaxFault = true;
        return;
    }
    WorkRec.State = static_cast<std::uint8_t>(state);
    Push(WorkRec);
}

double TParser::Parse(const std::string &S, int &Status)
{
    std::string text = strip_spaces(S);
    // Blanks only (or nothing) report psEmpty.
    if (text.empty()) {
        Status = psEmpty;
        return 0.0;
    }

    MathFault = false;
    SyntaxFault = false;
    RestText = std::move(text);
    RestPos = 0;
    ParseTop = 0;
    WorkRec = TokenRec{};
    // The start entry sits in state 0 and stays below everything that is pushed afterwards.
    Push(TokenRec{});
    Lookahead = NextToken();

    bool accepted = false;
    while (!accepted && !SyntaxFault) {
        const int top = ParseStack[static_cast<std::size_t>(ParseTop - 1)].State;
        const TAction act = ActionTable[static_cast<std::size_t>(top)][Lookahead];
        switch (act.Kind) {
        case akShift: Shift(act.N); break;
        case akReduce: Reduce(act.N); break;
        case akAccept: accepted = true; break;
        case akError: SyntaxFault = true; break;
        }
    }

    // A syntax error is checked before a math error. "1/0+" reports psSyntaxError, not
    // psMathError.
    if (SyntaxFault) {
        Status = psSyntaxError;
        return 0.0;
    }
    if (MathFault) {
        Status = psMathError;
        return 0.0;
    }
    Status = psValue;
    // On acceptance the Expr in state 1 sits directly on the start entry, and its value is the
    // result.
    return ParseStack[static_cast<std::size_t>(ParseTop - 1)].VALUE;
}

} // namespace

double Parse(const std::string &S, int &Status)
{
    // A fresh parser for each call, so no state carries over between calls.
    TParser parser;
    return parser.Parse(S, Status);
}

double parsew(const std::string &S)
{
    // Every failure returns 0, so a result of 0 cannot be told from an error.
    int status = psSyntaxError;
    return Parse(S, status);
}
