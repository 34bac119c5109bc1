// An adapter's line to a native plugin, or to one entry of our platform bridge. A line that leads nowhere
// takes every call and answers every question with no.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/host.hpp"

namespace ashvolo::adapters {

/// One value of a native call. What is absent keeps its place in the call, as null.
struct Argument {
    Argument(std::nullopt_t) {}
    Argument(bool flag) : value(flag) {}
    Argument(int number) : value(number) {}
    Argument(double number) : value(number) {}
    Argument(const char* text) : value(std::string(text)) {}
    Argument(std::string_view text) : value(std::string(text)) {}
    Argument(std::string text) : value(std::move(text)) {}
    Argument(std::vector<std::string> texts) : value(std::move(texts)) {}
    Argument(const std::optional<std::string>& text) {
        if (text) value = *text;
    }

    std::variant<std::nullptr_t, bool, int, double, std::string, std::vector<std::string>> value;
};

using Arguments = std::vector<Argument>;

inline Arguments operator+(Arguments first, const Arguments& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

class PluginLink {
public:
    /// Replies are heard only while `listener` lives, since a plugin may keep them for ever. With a
    /// `bridgeEntry`, every call goes to that entry with the operation as its command word.
    PluginLink(Plugin* plugin, std::weak_ptr<const void> listener, std::string_view bridgeEntry = {})
        : plugin_(plugin), listener_(std::move(listener)), bridgeEntry_(bridgeEntry) {}

    explicit operator bool() const { return plugin_ != nullptr; }
    bool offers(std::string_view operation) const { return plugin_ && plugin_->offers(operation); }

    void call(std::string_view operation, const Arguments& arguments = {}) const;
    void callIfOffered(std::string_view operation, const Arguments& arguments = {}) const;
    /// A question that is answered within the call.
    bool ask(std::string_view operation, const Arguments& arguments = {}) const;
    /// A question that is answered through a reply, at once or later.
    void askLater(std::string_view operation, const Arguments& arguments,
                  std::function<void(bool)> onAnswer) const;
    /// For what the forms above cannot say. `arguments` is an array.
    Json exchange(std::string_view operation, Json arguments, Plugin::Reply reply = {}) const;

private:
    Plugin* plugin_;
    std::weak_ptr<const void> listener_;
    std::string_view bridgeEntry_;
};

}  // namespace ashvolo::adapters
