// A real HTTP server on this machine, standing in for the publisher's.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ashvolo {

class LoopbackServer {
public:
    struct Query {
        std::string target;  ///< Path and query, as sent.
        std::map<std::string, std::string> parameters;
    };

    struct Answer {
        std::string body{};
        int status = 200;
        std::string contentType = "application/json";
        std::string location{};
        bool isCutShort = false;  ///< The connection drops half-way through the body.
    };

    /// Runs on the server's thread.
    using Handler = std::function<Answer(const Query&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// Sets or replaces what a path answers; any other path answers 404.
    void serve(const std::string& path, Handler handler);
    void serve(const std::string& path, Answer answer);

    /// For DeviceOptions::server.
    std::string url() const;
    /// The target of every request so far.
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace ashvolo
