// JSON at the edges: parsing that survives anything, and lookups that answer "absent" for a missing
// key, a wrong type or a container that is no object.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json_fwd.hpp"
#include "platform/json_object.hpp"

namespace ashvolo {

/// Nothing for text that is not JSON, or is nested deeper than any honest document.
std::optional<Json> parseJson(std::string_view text);
/// For what a server sent: also nothing for a body so large that reading it would freeze the game.
std::optional<Json> parseAnswer(std::string_view body);
/// Never fails: invalid UTF-8 is replaced.
std::string toJsonText(const Json& value);

/// The member of that name, or null.
const Json& member(const Json& object, std::string_view key);

std::optional<bool> asBool(const Json& value);
std::optional<double> asNumber(const Json& value);
/// A number without a fraction that is small enough to be exact.
std::optional<std::int64_t> asInteger(const Json& value);
std::optional<std::string> asString(const Json& value);

/// A number, or a text that reads as a finite one.
std::optional<double> readNumber(const Json& value);
/// The same as a whole number, exact over the whole range of 64 bits: a fraction is cut toward zero, and a
/// number beyond the range reads as its nearer end.
std::optional<std::int64_t> readWholeNumber(const Json& value);
std::optional<double> parseNumber(std::string_view text);
/// Anything but null and false.
bool isTruthy(const Json& value);
/// A text as it stands, a whole number without a fraction, null as "nil", the rest as JSON.
std::string toText(const Json& value);

}  // namespace ashvolo
