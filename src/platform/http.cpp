/*
 * Runs HTTP GETs on a libcurl multi handle that moves on only when poll() drives it. get() hands a
 * transfer to its owner as a task, starts it unless the network is off, and lists it; poll() drops
 * the ended transfers, lets curl work, then calls the handlers of those with an outcome. The easy
 * handle doubles as the state: set while curl is at work, null once the response holds a status or
 * an error. Handlers run from poll() alone, so even an offline failure arrives after get() has
 * returned.
 */
#include "platform/http.hpp"

#include <curl/curl.h>

#include "platform/engine.hpp"

namespace ashvolo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t maxBodyBytes = 16 << 20;
constexpr long maxRedirects = 5;

// Curl takes any count other than the one it passed as a write error, so returning 0 aborts the
// transfer and finish() reports it as failed. A body of exactly 16,777,216 bytes still fits. The
// unnamed parameter is an item size that curl always gives as 1.
size_t appendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > maxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

std::string withServer(const std::string& url, const std::string& server) {
    const size_t schemeEnd = url.find("://");
    if (server.empty() || schemeEnd == url.npos) return url;
    // Starts behind the "://", whose own slashes would otherwise end the host at once.
    const size_t hostEnd = url.find_first_of("/?#", schemeEnd + 3);
    // The server loses its trailing slashes because the rest of the URL brings its own. A URL that
    // ends with its host adds nothing.
    return server.substr(0, server.find_last_not_of('/') + 1) +
           (hostEnd == url.npos ? "" : url.substr(hostEnd));
}

}  // namespace

std::string Response::header(const std::string& lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? "" : found->second;
}

struct Http::Transfer : TaskState {
    Transfer(Engine& engine, std::function<void(const Response&)> handler)
        : TaskState(listenerCount(engine)), engine(engine), handler(std::move(handler)) {}

    Engine& engine;
    std::function<void(const Response&)> handler;
    Response response;
    CURL* easy = nullptr;  ///< Null once there is an outcome.
    Clock::time_point startedAt = Clock::now();
};

struct Http::Transfers {
    // Requests and owners may hold a transfer longer than this list does, so each is marked as
    // ended. Curl wants the easy handles gone before the multi handle is cleaned up.
    ~Transfers() {
        for (const auto& transfer : list) {
            transfer->end();
            close(*transfer);
        }
        if (multi) curl_multi_cleanup(multi);
    }

    // Curl copies the URL but keeps the pointers to the body and the transfer, so a Transfer must
    // stay at its address until close().
    void open(Transfer& transfer, const std::string& url, std::chrono::milliseconds timeout) {
        if (!multi) multi = curl_multi_init();  // A build that never asks never pays for it.
        CURL* easy = transfer.easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same schemes, so an answer cannot lead to a local file, say.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        // Keeps curl from using signals for its timeouts, which is unsafe in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_multi_add_handle(multi, easy);
    }

    // Does nothing the second time. It leaves the task itself unended, so poll() can still call
    // the handler.
    void close(Transfer& transfer) {
        if (!transfer.easy) return;
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }

    // A status such as 404 is still CURLE_OK here: `error` is only for transfers that broke off,
    // and isOk() judges the status.
    void finish(Transfer& transfer, CURLcode result) {
        Response& response = transfer.response;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            curl_header* header = nullptr;
            // -1 picks the last request of a redirect chain, so headers of the redirects
            // themselves are left out. A name that comes twice keeps its last value.
            while ((header = curl_easy_nextheader(transfer.easy, CURLH_HEADER, -1, header))) {
                std::string name = header->name;
                for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                response.headers[name] = header->value;
            }
        } else {
            response.error = curl_easy_strerror(result);
            response.body.clear();
        }
        // Comes last, since the status and the headers are read from the handle that this frees.
        close(transfer);
    }

    void perform() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value because closing the handle invalidates the message.
            finish(*transfer, message->data.result);
        }
    }

    // With a patience of 0 this is false at once, so poll() never blocks.
    bool isWorthWaiting(std::chrono::milliseconds patience) const {
        return std::ranges::any_of(list, [&](const auto& transfer) {
            return transfer->easy && Clock::now() < transfer->startedAt + patience;
        });
    }

    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<Transfer>> list;
};

Http::Http(NetworkOptions options)
    : options_(std::move(options)), transfers_(std::make_unique<Transfers>()) {}

Http::~Http() = default;

Request Http::get(Owner& owner, const std::string& url, std::function<void(const Response&)> handler) {
    const auto transfer = std::make_shared<Transfer>(owner.engine, std::move(handler));
    owner.adopt(transfer);
    // The owner may end the task while adopting it; then nothing is sent or listed.
    if (transfer->hasEnded()) return {};

    owner.engine.host.noteRequest(url);
    transfer->response.url = url;
    // With an error and no easy handle the transfer already counts as finished, and the next
    // poll() hands it to the handler.
    if (options_.isOffline)
        transfer->response.error = "The network is not available";
    else
        transfers_->open(*transfer, withServer(url, options_.server), options_.timeout);
    transfers_->list.push_back(transfer);
    return Request(transfer);
}

void Http::poll() {
    auto& list = transfers_->list;
    // Must come before the erase: dropping a Transfer does not free its handle, and curl would go
    // on writing to a body that is gone.
    for (const auto& transfer : list)
        if (transfer->hasEnded()) transfers_->close(*transfer);
    std::erase_if(list, [](const auto& transfer) { return transfer->hasEnded(); });
    if (list.empty()) return;

    if (transfers_->multi) transfers_->perform();
    // Waits in slices of up to 10 ms. With a patience of 50 ms, a request made 20 ms ago holds the
    // step for about 30 ms more at most.
    while (transfers_->isWorthWaiting(options_.patience)) {
        curl_multi_poll(transfers_->multi, nullptr, 0, 10, nullptr);
        transfers_->perform();
    }

    // By index, because handlers make requests; those wait for the next step.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        // Refers to the transfer and not to its place in the list, which may be reallocated when
        // the handler makes a request.
        Transfer& transfer = *list[i];
        if (transfer.easy || transfer.hasEnded()) continue;
        // Ended before the call, so the handler runs once and the next poll() removes the
        // transfer.
        transfer.end();
        transfer.engine.guard([&transfer] { transfer.handler(transfer.response); });
    }
}

}  // namespace ashvolo
