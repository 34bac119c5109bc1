// HTTP GET that never blocks the game. Requests are made through Owner::httpGet() and download().
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/task.hpp"

namespace ashvolo {

class Owner;

struct Response {
    std::string url;
    std::optional<std::string> error{};  ///< Set when there was no whole answer.
    int status = 0;
    std::map<std::string, std::string> headers{};  ///< Names in lower case.
    std::string body{};

    /// An answer with status 200 or 304.
    bool isOk() const { return !error && (status == 200 || status == 304); }
    std::string header(const std::string& lowerCaseName) const;
};

struct NetworkOptions {
    bool isOffline = false;  ///< Every request fails, unsent.
    std::string server{};    ///< When set, replaces the scheme and host of every request.
    /// How long, in real time, a step waits for a new request's answer. It makes scripted runs repeatable.
    std::chrono::milliseconds patience{0};
    std::chrono::milliseconds timeout{30'000};
};

class Http {
public:
    explicit Http(NetworkOptions options);
    ~Http();

    Request get(Owner& owner, const std::string& url, std::function<void(const Response&)> handler);
    /// Moves the transfers on and calls the handlers of those that have finished.
    void poll();

private:
    struct Transfer;
    struct Transfers;

    NetworkOptions options_;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace ashvolo
