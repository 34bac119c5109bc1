// The arithmetic that lets one SVG stand for many frames or variants.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace assets {

using Variables = std::map<std::string, double, std::less<>>;

/// Knows + - * / % < > ?:, brackets, pi, sin, cos, abs, floor, min and max. Throws on anything else.
double evaluate(std::string_view expression, const Variables& variables);

/// Replaces every `{= expression}` in the text by its value.
std::string expandExpressions(std::string_view text, const Variables& variables);

}  // namespace assets
