#include "lib_ads/publisher_answer.hpp"

#include "platform/files.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

/// Reading an object takes time by the square of the number of its keys.
constexpr size_t maxAnswerBytes = 256 << 10;

}  // namespace

std::optional<Json> parseAnswer(std::string_view body) {
    if (body.size() > maxAnswerBytes) return {};
    return parseJson(body);
}

std::optional<std::string> fileNameIn(std::string_view address) {
    const size_t slash = address.rfind('/');
    if (slash == address.npos) return {};
    const std::string_view name = address.substr(slash + 1);
    if (!isPlainFileName(name)) return {};
    return std::string(name);
}

}  // namespace ashvolo
