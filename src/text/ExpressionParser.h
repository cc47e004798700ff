#pragma once
#include <string>
#include <vector>

namespace quillstone {

// Computes the value of a braced caption. Stateless free functions; every intermediate value is
// number text in the token list being reduced.
namespace ExpressionParser {

// The entry the text engine uses: evaluates the bracket groups of a template, or the whole text
// when it has none. Always ends; a text that cannot be evaluated comes back unchanged.
std::string EvaluateTemplate(const std::string& text);

// Evaluates an expression without square brackets; throws quillstone::Error on a run-time error
// (a token that is not a number, division by zero, a domain error).
double Evaluate(const std::string& text);

// Removes the next token from the front of the text and returns it.
std::string NextToken(std::string& text);

// True when the first character is "_", "A"-"Z" or "a"-"z".
bool IsNameStart(const std::string& text);

double CallFunction(const std::string& callText);
bool ApplyFunction(std::string& callText);
double ValueOfName(const std::string& name);

// The functions a call may name ("sqrt"), each taking one number.
std::vector<std::string> FunctionNames();

} // namespace ExpressionParser
} // namespace quillstone
