/*
 * Turns native calls into JSON arrays and sends them through exchange(), which picks the target
 * and guards the reply. call() drops the result, ask() reads it as yes or no, and askLater()
 * passes a reply's answer to its callback as a bool.
 */
#include "lib_ads/adapters/plugin_link.hpp"

#include "platform/json.hpp"

namespace ashvolo::adapters {
namespace {

Json toJson(const Arguments& arguments) {
    Json array = Json::array();
    for (const Argument& argument : arguments)
        std::visit([&](const auto& value) { array.push_back(value); }, argument.value);
    return array;
}

}  // namespace

void PluginLink::call(std::string_view operation, const Arguments& arguments) const {
    exchange(operation, toJson(arguments));
}

void PluginLink::callIfOffered(std::string_view operation, const Arguments& arguments) const {
    if (offers(operation)) call(operation, arguments);
}

bool PluginLink::ask(std::string_view operation, const Arguments& arguments) const {
    return isTruthy(exchange(operation, toJson(arguments)));
}

void PluginLink::askLater(std::string_view operation, const Arguments& arguments,
                          std::function<void(bool)> onAnswer) const {
    exchange(operation, toJson(arguments),
             [onAnswer = std::move(onAnswer)](const Json& answer) { onAnswer(isTruthy(answer)); });
}

Json PluginLink::exchange(std::string_view operation, Json arguments, Plugin::Reply reply) const {
    if (!plugin_) return {};

    Plugin::Reply guarded;
    // The wrapper captures copies of the weak pointer and the reply, not `this`, so it may outlive
    // the link.
    if (reply)
        guarded = [listener = listener_, reply = std::move(reply)](const Json& answer) {
            if (!listener.expired()) reply(answer);
        };
    if (bridgeEntry_.empty()) return plugin_->call(operation, arguments, std::move(guarded));

    // The command word goes first: "show" with [1, true] is sent to the entry as ["show", 1,
    // true].
    arguments.insert(arguments.begin(), Json(operation));
    return plugin_->call(bridgeEntry_, arguments, std::move(guarded));
}

}  // namespace ashvolo::adapters
