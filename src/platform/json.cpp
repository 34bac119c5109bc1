#include "platform/json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ashvolo {
namespace {

/// Copying, comparing and writing a value all recurse, so its depth must be bounded.
constexpr int maxDepth = 64;
constexpr size_t maxAnswerBytes = 256 << 10;
/// Reading an object takes time by the square of the number of its keys.
constexpr std::ptrdiff_t maxAnswerKeys = 10'000;
constexpr double largestExactInteger = 0x1p53;

bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            isInString = !isInString;
        } else if (isInString) {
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

std::optional<Json> parseJson(std::string_view text) {
    if (isNestedTooDeeply(text)) return {};
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return {};
    return std::optional<Json>(std::in_place, std::move(value));
}

std::optional<Json> parseAnswer(std::string_view body) {
    // Every key is followed by a colon.
    if (body.size() > maxAnswerBytes || std::ranges::count(body, ':') > maxAnswerKeys) return {};
    return parseJson(body);
}

std::string toJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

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

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);

    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return {};
    return number;
}

bool isTruthy(const Json& value) {
    return !value.is_null() && asBool(value).value_or(true);
}

std::string toText(const Json& value) {
    if (value.is_null()) return "nil";
    if (const auto text = asString(value)) return *text;
    if (const auto whole = asInteger(value)) return std::to_string(*whole);
    return toJsonText(value);
}

}  // namespace ashvolo
