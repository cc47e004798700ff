/*
 * Evaluates caption arithmetic held as strings. tokenAt cuts the text into numbers, names,
 * operators and whole parenthesised groups. evaluateAt turns names, calls and groups into number
 * text, recursing one level deeper for each, then reducePass folds the list once per level: "^"
 * first, then "*" and "/", then "%", then "+" and "-". Each intermediate result is written back
 * with numberText and read again with parseNumber or leadingNumber. EvaluateTemplate sits above
 * this: it replaces square-bracket groups innermost first, and any Error gives back the unchanged
 * input.
 */
#include "text/ExpressionParser.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "platform/Error.h"
#include "platform/Numbers.h"

namespace quillstone {
namespace ExpressionParser {

namespace {

// Nesting of parentheses, calls and square brackets beyond this gives up, so that a hostile
// caption cannot exhaust the stack or take quadratic time.
constexpr int kMaxDepth = 100;

constexpr int32_t kErrOverflow = 6;
constexpr int32_t kErrDivisionByZero = 11;
constexpr int32_t kErrTooDeep = 28;

bool isOperator(char c) { return c == '*' || c == '/' || c == '+' || c == '-' || c == '%' || c == '^'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Strips spaces and tabs only, so other whitespace such as a line break stays part of the token.
std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// True when text[from, to) is a number mantissa followed by "E"/"e" at `to - 1`, so that a sign
// after it belongs to the exponent ("1E+20", the form large results are written in).
bool endsInExponentMark(const std::string& text, size_t from, size_t to) {
    // Example: in "1E+20" the '+' at index 2 leaves text[from, 2) = "1E", which is one digit and
    // then the mark, so the result is true. A mark with no digit before it, as in "E+" or "x1E",
    // gives false, and the sign then splits the token.
    if (to - from < 2 || (text[to - 1] != 'E' && text[to - 1] != 'e')) return false;
    size_t i = from;
    while (i < to - 1 && isBlank(text[i])) ++i;
    size_t digits = 0;
    while (i < to - 1 && isDigit(text[i])) ++i, ++digits;
    if (i < to - 1 && text[i] == '.') {
        ++i;
        while (i < to - 1 && isDigit(text[i])) ++i, ++digits;
    }
    return digits > 0 && i == to - 1;
}

// The token starting at `pos`; `pos` moves past it.
std::string tokenAt(const std::string& text, size_t& pos) {
    // A '(' token runs to its matching ')' with the parentheses kept, for evaluateAt to strip. Any
    // other token runs to the next operator outside parentheses, so "sqrt(2+2)" stays one token
    // because its '+' sits at depth 1.
    const size_t start = pos;
    if (pos >= text.size()) return {};
    if (text[pos] == '(') {
        int depth = 1;
        size_t i = pos + 1;
        for (; i < text.size() && depth > 0; ++i) {
            if (text[i] == '(')
                ++depth;
            else if (text[i] == ')')
                --depth;
        }
        pos = i; // an unclosed parenthesis takes the rest of the text
        return text.substr(start, pos - start);
    }
    if (isOperator(text[pos])) {
        ++pos;
        return text.substr(start, 1);
    }
    int depth = 0;
    size_t i = pos;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        if (depth <= 0 && isOperator(c)) {
            if ((c == '+' || c == '-') && endsInExponentMark(text, start, i)) continue;
            break;
        }
    }
    pos = i;
    return trimmed(text.substr(start, i - start));
}

double operand(const std::string& token) {
    double v;
    if (!parseNumber(token, v)) throw Error(qerr_TypeMismatch, "not a number: " + token);
    return v;
}

// A NaN result such as sqrt(-1) is reported as a domain error, and an infinite one such as 10^400
// as an overflow.
double finite(double v) {
    if (std::isnan(v)) throw Error(qerr_InvalidCall, "argument outside the domain");
    if (!std::isfinite(v)) throw Error(kErrOverflow, "overflow");
    return v;
}

bool isOp(const std::string& t, char a, char b) { return t.size() == 1 && (t[0] == a || t[0] == b); }

// One left-to-right operator pass: each operator of the level combines its neighbours into the
// left one. Linear in the number of tokens.
template <typename Combine> void reducePass(std::vector<std::string>& tokens, char opA, char opB, Combine combine) {
    // Example for the "*" "/" pass on 8 / 2 * 4 + 1: out gets "8", "/" turns it into "4" and skips
    // the "2", "*" turns it into "16", then "+" and "1" are copied, leaving 16 + 1 for the last
    // pass. Operators of one level group to the left, so 2^3^2 is 64.
    std::vector<std::string> out;
    out.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!isOp(tokens[i], opA, opB)) {
            out.push_back(std::move(tokens[i]));
            continue;
        }
        if (out.empty() || i + 1 >= tokens.size()) throw Error(qerr_TypeMismatch, "operator without an operand");
        const double a = operand(out.back());
        const double b = operand(tokens[i + 1]);
        out.back() = numberText(finite(combine(a, tokens[i][0], b)));
        ++i;
    }
    tokens = std::move(out);
}

// Splits call arguments at the commas that are not inside parentheses.
std::vector<std::string> splitArguments(const std::string& args) {
    // Always returns at least one piece. An empty argument list gives one empty piece, which
    // evaluateAt rejects as an empty expression, so "rnd()" is an error.
    std::vector<std::string> parts;
    int depth = 0;
    size_t from = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == '(')
            ++depth;
        else if (args[i] == ')')
            --depth;
        else if (args[i] == ',' && depth == 0) {
            parts.push_back(args.substr(from, i - from));
            from = i + 1;
        }
    }
    parts.push_back(args.substr(from));
    return parts;
}

// Example: x = 6 gives a whole number from 0 to 5, and x = -6 gives one from -6 to 0.
double randomBelow(double x) {
    // A generator of its own per call, seeded from the clock: nothing is shared between reports.
    std::mt19937_64 gen(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    return std::floor(unit(gen) * x);
}

struct Function {
    const char* Name;
    double (*Value)(double x);
};

const Function kFunctions[] = {
    {"sin", [](double x) { return std::sin(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"tan", [](double x) { return std::tan(x); }},
    {"asin", [](double x) { return std::asin(x); }},
    {"acos", [](double x) { return std::acos(x); }},
    {"atan", [](double x) { return std::atan(x); }},
    {"int", [](double x) { return std::floor(x); }},
    {"frac", [](double x) { return x - std::floor(x); }},
    {"log", [](double x) { return std::log10(x); }},
    {"ln", [](double x) { return std::log(x); }},
    {"abs", [](double x) { return std::fabs(x); }},
    {"sign", [](double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"rnd", randomBelow},
};

bool functionValue(const std::string& name, double x, double& out) {
    for (const Function& f : kFunctions)
        if (name == f.Name) {
            out = f.Value(x);
            return true;
        }
    return false;
}

double evaluateAt(const std::string& text, int depth);

// Each comma-separated argument is evaluated one level deeper, and the call is rebuilt as name
// plus number texts, so "sqrt(2*8)" becomes "sqrt(" + numberText(16) + ")". ApplyFunction replaces
// that with the result's number text, which operand reads back. With no ')' after the '(', the
// rest of the text is taken as the argument list.
double callFunctionAt(const std::string& callText, int depth) {
    const size_t open = callText.find('(');
    if (open == std::string::npos) throw Error(qerr_InvalidCall, "not a function call: " + callText);
    const size_t close = callText.rfind(')');
    const std::string args = close != std::string::npos && close > open ? callText.substr(open + 1, close - open - 1)
                                                                        : callText.substr(open + 1);
    std::string call = callText.substr(0, open + 1);
    bool first = true;
    for (const std::string& piece : splitArguments(args)) {
        if (!first) call += ',';
        call += numberText(evaluateAt(piece, depth + 1));
        first = false;
    }
    call += ')';
    // An unknown name (or one in capitals) is an error rather than a call evaluated again forever.
    if (!ApplyFunction(call)) throw Error(qerr_InvalidCall, "unknown function: " + callText.substr(0, open));
    return operand(call);
}

// Example: "-2^2" tokenises to "-", "2", "^", "2". The "^" pass leaves "-", "4", and only then
// does the leading sign become 0 - 4, so the result is -4.
double evaluateAt(const std::string& text, int depth) {
    if (depth > kMaxDepth) throw Error(kErrTooDeep, "expression nested too deeply");
    std::vector<std::string> tokens;
    for (size_t pos = 0; pos < text.size();) {
        std::string t = tokenAt(text, pos);
        if (!t.empty()) tokens.push_back(std::move(t)); // a blank stretch is no operand
    }
    if (tokens.empty()) throw Error(qerr_TypeMismatch, "empty expression");

    // A name without '(' takes ValueOfName, which answers 0 for every name, so "x+1" is 1. A name
    // with '(' is a call.
    for (std::string& t : tokens) {
        t = trimmed(t);
        if (IsNameStart(t))
            t = numberText(t.find('(') != std::string::npos ? callFunctionAt(t, depth) : ValueOfName(t));
    }
    for (std::string& t : tokens) {
        if (t.empty() || t[0] != '(') continue;
        if (t.size() < 2 || t.back() != ')') throw Error(qerr_TypeMismatch, "unbalanced parentheses");
        t = numberText(evaluateAt(t.substr(1, t.size() - 2), depth + 1));
    }
    reducePass(tokens, '^', '^', [](double a, char, double b) { return std::pow(a, b); });
    reducePass(tokens, '*', '/', [](double a, char op, double b) {
        if (op == '*') return a * b;
        if (b == 0) throw Error(kErrDivisionByZero, "division by zero");
        return a / b;
    });
    // Modulo binds looser than "*" and "/" here: 7 % 3 * 2 is 7 % 6 = 1. The operands are rounded
    // to int32, and C++ keeps the dividend's sign, so -7 % 3 is -1.
    reducePass(tokens, '%', '%', [](double a, char, double b) {
        int32_t x, y;
        if (!roundToInt32(a, x) || !roundToInt32(b, y)) throw Error(kErrOverflow, "overflow");
        if (y == 0) throw Error(kErrDivisionByZero, "division by zero");
        if (y == -1) return 0.0; // INT_MIN % -1 would trap
        return static_cast<double>(x % y);
    });
    // A minus in front is a sign: it subtracts from 0.
    if (tokens.front() == "-") tokens.insert(tokens.begin(), "0");
    reducePass(tokens, '+', '-', [](double a, char op, double b) { return op == '+' ? a + b : a - b; });
    return leadingNumber(tokens.front());
}

} // namespace

// Unlike evaluateAt, this keeps blank-only tokens: for "  + 1" it returns "" and removes the
// blanks, leaving "+ 1".
std::string NextToken(std::string& text) {
    size_t pos = 0;
    std::string token = tokenAt(text, pos);
    text.erase(0, pos);
    return token;
}

bool IsNameStart(const std::string& text) {
    if (text.empty()) return false;
    const char c = text[0];
    return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

double ValueOfName(const std::string&) { return 0.0; }

// Reads only the number that starts right after '(', through leadingNumber. callText is left as it
// was when there is no '(' or the name is not in the table.
bool ApplyFunction(std::string& callText) {
    const size_t open = callText.find('(');
    if (open == std::string::npos) return false;
    double value;
    if (!functionValue(callText.substr(0, open), leadingNumber(callText.substr(open + 1)), value)) return false;
    callText = numberText(value);
    return true;
}

double CallFunction(const std::string& callText) { return callFunctionAt(callText, 0); }

double Evaluate(const std::string& text) { return evaluateAt(text, 0); }

// The first scan rejects a ']' with no '[' open, an unclosed '[' and nesting deeper than
// kMaxDepth, and returns the text as given in each case. closed records whether any group exists.
std::string EvaluateTemplate(const std::string& text) {
    int depth = 0, deepest = 0;
    bool closed = false;
    for (char c : text) {
        if (c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']') {
            if (--depth < 0) return text; // a "]" before its "[" is unbalanced too
            closed = true;
        }
    }
    if (depth != 0 || deepest > kMaxDepth) return text;
    try {
        if (!closed) return numberText(Evaluate(text));
        // Innermost groups first, round after round, so a nested group sees its inner values and
        // every group ends up replaced. Equal group texts within a round share one value.
        std::string current = text;
        // Each round takes only the innermost groups. open is the last '[' seen and is cleared
        // after a replacement, so an enclosing ']' in the same round only lowers level. Example:
        // "[1+[2*3]]" becomes "[1+6]", and then "7".
        while (current.find('[') != std::string::npos) {
            std::map<std::string, std::string> values;
            std::string next;
            size_t copied = 0, open = std::string::npos;
            int level = 0;
            for (size_t i = 0; i < current.size(); ++i) {
                if (current[i] == '[') {
                    open = i;
                    ++level;
                } else if (current[i] == ']') {
                    if (open != std::string::npos) {
                        const std::string group = current.substr(open, i - open + 1);
                        auto it = values.find(group);
                        // Because values are shared within a round, two identical "[rnd(6)]"
                        // groups in one round show the same number.
                        if (it == values.end())
                            it = values.emplace(group, numberText(Evaluate(group.substr(1, group.size() - 2)))).first;
                        next.append(current, copied, open - copied);
                        // Inside an enclosing group a negative value keeps its sign as a sub-expression.
                        const bool enclosed = level > 1 && it->second[0] == '-';
                        next += enclosed ? "(" + it->second + ")" : it->second;
                        copied = i + 1;
                        open = std::string::npos;
                    }
                    --level;
                }
            }
            next.append(current, copied, std::string::npos);
            current = std::move(next);
        }
        return current;
    } catch (const Error&) {
        return text;
    }
}

std::vector<std::string> FunctionNames() {
    std::vector<std::string> names;
    for (const Function& f : kFunctions) names.emplace_back(f.Name);
    return names;
}

} // namespace ExpressionParser
} // namespace quillstone
