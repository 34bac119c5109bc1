/*
 * Evaluates arithmetic straight from the text, with no token list or tree in between. Each parsing
 * method takes its part off the front of the shared view `rest` and returns a number, so the order
 * of the calls is the order of reading. Precedence follows from who calls whom: conditional()
 * binds loosest and operand() tightest, and operand() and call() go back to conditional() for
 * brackets and arguments. expandExpressions() runs one evaluation for each placeholder and copies
 * the text between them unchanged. A fault ends the evaluation with an exception that quotes the
 * expression.
 */
#include "assets/pictures/expression.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assets {
namespace {

/// Recursive descent, one function for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables)
        : text(text), rest(text), variables(variables) {}

    // The whole text has to be used up, so "2 3" fails at the 3. Division by zero is not caught
    // where it happens: 1/0 as the result is rejected here, but "1/0 > 1" passes and gives 1.
    double run() {
        const double value = conditional();
        skipSpace();
        if (!rest.empty()) fail("unexpected \"" + std::string(rest) + '"');
        if (!std::isfinite(value)) fail("no finite result");
        return value;
    }

private:
    // Both branches are evaluated whatever the condition, because evaluating is what moves `rest`
    // past them. An unknown name therefore throws even in the branch that is not taken.
    double conditional() {
        const double condition = comparison();
        if (!accept('?')) return condition;
        const double ifTrue = conditional();
        expect(':');
        const double ifFalse = conditional();
        return condition != 0 ? ifTrue : ifFalse;
    }

    // Gives 1 or 0, and takes one comparison at most: "1 < 2 < 3" leaves "< 3" behind for run() to
    // reject.
    double comparison() {
        const double left = sum();
        if (accept('<')) return left < sum();
        if (accept('>')) return left > sum();
        return left;
    }

    double sum() {
        double value = product();
        while (const char op = acceptAny("+-")) value += op == '+' ? product() : -product();
        return value;
    }

    double product() {
        double value = operand();
        while (const char op = acceptAny("*/%")) {
            const double right = operand();
            // The loop works from left to right, so 8 / 4 / 2 is 1. The remainder takes the sign
            // of the left side: -7 % 3 is -1.
            value = op == '*' ? value * right : op == '/' ? value / right : std::fmod(value, right);
        }
        return value;
    }

    double operand() {
        if (const char sign = acceptAny("+-")) return sign == '+' ? operand() : -operand();
        if (accept('(')) {
            const double value = conditional();
            expect(')');
            return value;
        }
        // The attempts above have already skipped the space, which number() relies on. Whatever
        // does not begin with a letter goes there too, even the end of the text, so that it is
        // reported as a missing number.
        if (rest.empty() || !std::isalpha(static_cast<unsigned char>(rest.front()))) return number();
        const std::string name = identifier();
        // The bracket is tried before the variables, so a variable called min does not get in the
        // way of the function. Likewise pi comes before a variable of that name.
        if (accept('(')) return call(name);
        if (name == "pi") return std::numbers::pi;
        if (!variables.contains(name)) fail("unknown variable " + name);
        return variables.at(name);
    }

    // Starts behind the opening bracket. The name is checked only after the first argument has
    // been read. min and max take one or more arguments, the others exactly one, and angles are in
    // radians.
    double call(const std::string& name) {
        double value = conditional();
        if (name == "min" || name == "max") {
            while (accept(',')) {
                const double other = conditional();
                value = name == "min" ? std::min(value, other) : std::max(value, other);
            }
            expect(')');
            return value;
        }
        expect(')');
        if (name == "sin") return std::sin(value);
        if (name == "cos") return std::cos(value);
        if (name == "abs") return std::abs(value);
        if (name == "floor") return std::floor(value);
        fail("unknown function " + name);
    }

    double number() {
        double value = 0;
        // from_chars ignores the locale, so the decimal point is a point everywhere. It reads
        // exponents such as 1e3 but no leading plus, which operand() has consumed by now.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc{}) fail("number expected");
        rest.remove_prefix(static_cast<size_t>(end - rest.data()));
        return value;
    }

    std::string identifier() {
        const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        std::string name(rest.begin(), std::ranges::find_if_not(rest, isLetter));
        rest.remove_prefix(name.size());
        return name;
    }

    /// Consumes and returns the next character if it is one of `symbols`; otherwise returns 0.
    char acceptAny(std::string_view symbols) {
        skipSpace();
        if (rest.empty() || symbols.find(rest.front()) == std::string_view::npos) return 0;
        const char symbol = rest.front();
        rest.remove_prefix(1);
        return symbol;
    }

    bool accept(char symbol) { return acceptAny({&symbol, 1}) != 0; }

    void expect(char symbol) {
        if (!accept(symbol)) fail(std::string{'\'', symbol} + "' expected");
    }

    // With nothing but space left the search returns npos, which min() cuts down to the length
    // that remove_prefix() allows.
    void skipSpace() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())); }

    [[noreturn]] void fail(const std::string& problem) const {
        throw std::runtime_error(problem + " in {=" + std::string(text) + '}');
    }

    // `text` stays whole for the error messages while `rest` shrinks. Both views and the reference
    // below borrow from the caller, so an Evaluator must not outlive its arguments.
    std::string_view text;
    std::string_view rest;
    const Variables& variables;
};

/// Whole numbers come without a fraction, so that they can be part of an id.
std::string format(double value) {
    // to_string writes six decimals: 2.5 is cut from "2.500000" to "2.5", and 100 from
    // "100.000000" to "100." and then "100". The point keeps the zeros before it from being
    // stripped. A tiny negative value ends as "-0" and loses its sign.
    std::string digits = std::to_string(value);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    return digits == "-0" ? "0" : digits;
}

}  // namespace

double evaluate(std::string_view expression, const Variables& variables) {
    return Evaluator(expression, variables).run();
}

std::string expandExpressions(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open = text.find("{="); open != std::string_view::npos; open = text.find("{=")) {
        // The first closing brace ends the expression, so an expression cannot contain one.
        // Inserted values are not searched again.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw std::runtime_error("{= is never closed");
        result += text.substr(0, open);
        result += format(evaluate(text.substr(open + 2, close - open - 2), variables));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace assets
