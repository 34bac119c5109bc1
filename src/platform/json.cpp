/*
 * Parses JSON without throwing on bad text and turns values into plain types, with an empty
 * optional where a value does not fit. Text passes a nesting check before the library parses it.
 * The as...() functions insist on the JSON type, while the read...() functions also take numbers
 * written as strings. JsonBox keeps a value on the heap and copies it deeply.
 */
#include "platform/json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ashvolo {
namespace {

/// Copying, comparing and writing a value all recurse, so its depth must be bounded.
constexpr int maxDepth = 64;
constexpr size_t maxAnswerBytes = 256 << 10;
// Above 2^53 neighbouring doubles lie two or more apart, so a whole double no longer names one
// integer.
constexpr double largestExactInteger = 0x1p53;

// Answers a view into the given text, which must outlive it. For "  12 " it starts at 2 and is 2
// long.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::int64_t wholePart(double number) {
    // 2^63 is a double and the first number past the range; the lowest end, -2^63, is exact.
    constexpr double beyond = 0x1p63;
    if (number >= beyond) return std::numeric_limits<std::int64_t>::max();
    if (number <= -beyond) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(number);
}

// Only counts brackets outside strings and leaves malformed text to the parser. A depth of 64
// passes, 65 does not.
bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            isInString = !isInString;
        } else if (isInString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

JsonBox::JsonBox() : value_(std::make_unique<Json>(Json::object())) {}
JsonBox::JsonBox(Json value) : value_(std::make_unique<Json>(std::move(value))) {}
JsonBox::JsonBox(const JsonBox& other) : value_(std::make_unique<Json>(*other)) {}
JsonBox::JsonBox(JsonBox&& other) noexcept = default;
JsonBox& JsonBox::operator=(const JsonBox& other) {
    // The copy is complete before the old value goes, so a failed allocation leaves this box as it
    // was.
    if (this != &other) value_ = std::make_unique<Json>(*other);
    return *this;
}
JsonBox& JsonBox::operator=(JsonBox&& other) noexcept = default;
JsonBox::~JsonBox() = default;
Json& JsonBox::operator*() {
    return *value_;
}
const Json& JsonBox::operator*() const {
    return *value_;
}
Json* JsonBox::operator->() {
    return value_.get();
}
const Json* JsonBox::operator->() const {
    return value_.get();
}

std::optional<Json> parseJson(std::string_view text) {
    if (isNestedTooDeeply(text)) return {};
    // With exceptions turned off, a syntax error comes back as a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return {};
    return std::optional<Json>(std::in_place, std::move(value));
}

std::optional<Json> parseAnswer(std::string_view body) {
    if (body.size() > maxAnswerBytes) return {};
    return parseJson(body);
}

std::string toJsonText(const Json& value) {
    // The library's default is to throw on invalid UTF-8. An indent of -1 keeps the text on one
    // line.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A value that is no object finds nothing, as a missing key does. The shared null is static so
// that the reference stays valid; any other result lives only as long as `object`.
const Json& member(const Json& object, std::string_view key) {
    static const Json null;
    const auto found = object.find(std::string(key));
    return found == object.end() ? null : *found;
}

std::optional<bool> asBool(const Json& value) {
    if (!value.is_boolean()) return {};
    return value.get<bool>();
}

std::optional<double> asNumber(const Json& value) {
    if (!value.is_number()) return {};
    return value.get<double>();
}

std::optional<std::int64_t> asInteger(const Json& value) {
    const auto number = asNumber(value);
    // 3.0 passes and 3.5 does not. Infinity fails the size test, and NaN is unequal even to
    // itself.
    if (!number || *number != std::floor(*number) || std::abs(*number) > largestExactInteger) return {};
    return static_cast<std::int64_t>(*number);
}

std::optional<std::string> asString(const Json& value) {
    if (!value.is_string()) return {};
    return value.get<std::string>();
}

std::optional<double> readNumber(const Json& value) {
    return value.is_string() ? parseNumber(value.get_ref<const std::string&>()) : asNumber(value);
}

std::optional<std::int64_t> readWholeNumber(const Json& value) {
    // Asked first, because is_number_integer() is true for unsigned numbers too, and one from 2^63
    // up would turn negative without the clamp.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return static_cast<std::int64_t>(
            std::min<std::uint64_t>(number, std::numeric_limits<std::int64_t>::max()));
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_string()) {
        // Digits alone are read as they stand, since a double holds only 53 bits of them.
        const std::string_view text = trimmed(value.get_ref<const std::string&>());
        std::int64_t number = 0;
        const char* end = text.data() + text.size();
        // The whole text must be used up: "12.7" stops at the point and goes on to be read as a
        // double, giving 12.
        if (const auto result = std::from_chars(text.data(), end, number);
            result.ec == std::errc{} && result.ptr == end)
            return number;
        // Beyond a double's range too, the text is read as its nearer end, as a number is: strtod()
        // tells a text too large (infinite) from one too small (zero or nearly).
        double ignored = 0;
        // "1e400" becomes the largest integer, "-1e400" the smallest and "1e-400" zero.
        // from_chars() leaves its number untouched in these cases, hence the second reading.
        if (const auto result = std::from_chars(text.data(), end, ignored);
            result.ec == std::errc::result_out_of_range && result.ptr == end)
            return wholePart(std::strtod(std::string(text).c_str(), nullptr));
    }
    // Twenty nines overflow the integer but fit a double, so they arrive here and are cut to the
    // largest integer.
    const auto number = readNumber(value);
    if (!number) return {};
    return wholePart(*number);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return {};

    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // from_chars() also accepts "inf" and "nan", which the last test turns away.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return {};
    return number;
}

bool isTruthy(const Json& value) {
    // What is no boolean counts as true, including 0 and an empty string.
    return !value.is_null() && asBool(value).value_or(true);
}

std::string toText(const Json& value) {
    if (value.is_null()) return "nil";
    if (const auto text = asString(value)) return *text;
    // Catches doubles such as 3.0, which JSON would write as "3.0" and this writes as "3".
    if (const auto whole = asInteger(value)) return std::to_string(*whole);
    return toJsonText(value);
}

}  // namespace ashvolo
