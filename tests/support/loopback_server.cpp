/*
 * Answers HTTP requests on a thread of its own and logs their targets. serve() fills a table of
 * handlers by path; a GET reaches answer(), which logs it, looks up its path and turns the
 * handler's Answer into a response. The test's thread and the server share the table and the log,
 * so both are touched under one mutex.
 */
#include "support/loopback_server.hpp"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace ashvolo {

struct LoopbackServer::State {
    void answer(const httplib::Request& request, httplib::Response& response) {
        // The handler is copied under the lock and called outside it, so it may itself call
        // serve() or requests() without a deadlock, and a serve() meanwhile cannot destroy it as
        // it runs.
        Handler handler;
        {
            const std::scoped_lock lock(mutex);
            requests.push_back(request.target);
            handler = handlers[request.path];
        }
        const Answer answer = handler
                                  ? handler({request.target, {request.params.begin(), request.params.end()}})
                                  : Answer{"Not found", 404, "text/html"};
        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        if (!answer.isCutShort) return response.set_content(answer.body, answer.contentType);
        // Announces the whole length but sends half, say 50 of 100 bytes; returning false then
        // makes httplib drop the connection. The body is copied because this runs after answer()
        // has returned.
        response.set_content_provider(answer.body.size(), answer.contentType,
                                      [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    server.set_keep_alive_max_count(1);  // Or stopping would wait for idle connections.
    server.Get(".*", [this](const auto& request, auto& response) { state_->answer(request, response); });
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("cannot listen on the loopback address");
    // The loop below waits for the listening to begin, so that the destructor's stop() cannot come
    // before it.
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    state_->server.stop();
    state_->thread.join();
}

void LoopbackServer::serve(const std::string& path, Handler handler) {
    const std::scoped_lock lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

void LoopbackServer::serve(const std::string& path, Answer answer) {
    serve(path, Handler([answer = std::move(answer)](const Query&) { return answer; }));
}

std::string LoopbackServer::url() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

}  // namespace ashvolo
