// Fetches one creative at a time, with whatever the cache lacks of its template and pictures, and shows it.
#pragma once

#include <deque>

#include "lib_ads/house_ads/ad_server.hpp"
#include "lib_ads/house_ads/creative_view.hpp"

namespace ashvolo::house_ads {

/// What has become of the creative.
struct TolvikAdsEvent {
    enum class Status { loaded, noads, displayed, clicked, closed, display_error };

    Status status = Status::loaded;
    std::string request_id{};
    std::optional<std::string> info{}, url{}, details{};
};

std::string_view nameOf(TolvikAdsEvent::Status status);

class CreativeLoader : private Owner {
public:
    using Handler = std::function<void(const TolvikAdsEvent&)>;

    CreativeLoader(App& app, AdServer& server, const std::string& app_id, Handler handler);

    /// Starts over, and ends in "loaded" or "noads". `url_params` are appended to the request as they are.
    void load_creative(const std::string& url_params);
    bool is_ready() const { return is_ready_; }
    /// A creative is shown once.
    void show_creative();
    void cancel_request() { download_request_.cancel(); }

    /// Downloads every template and picture again, for trying out new ones.
    bool _force_reload = false;

private:
    using Status = TolvikAdsEvent::Status;

    struct Download {
        std::string key, filename, url;
    };

    /// Hands an accepted answer to `step`. `what` names the request in the report of any other status.
    void fetch(const std::string& url, const char* what, std::function<void(const Response&)> step);
    void on_creative_request(const Response& response);
    bool needsTemplate() const;
    void on_template_request(const Response& response);
    void queueImages();
    /// Checks the next picture in the cache, and downloads it unless it is one that decodes. One that could
    /// not be decoded for want of memory ends the load instead: nothing is known of it.
    void checkNext();
    void download(const Download& next);
    void on_image_request(const Response& response, const Download& image);
    /// Goes on to the next picture, unless this one takes the creative past what it may hold.
    void accept(const Download& image, Size pixels, std::optional<std::string> url = {});

    void on_close(bool clicked, const CreativeIds& shown);
    void fail(std::string info, std::optional<std::string> url = {}, std::optional<std::string> details = {});
    /// Takes a copy of the ids, because whoever hears the event may start the next load.
    void notify(TolvikAdsEvent event, CreativeIds ids);
    void notify_ad_server(Status status, const CreativeIds& ids);

    App& app_;
    AdServer& server_;
    Logger print_;
    Handler handler_;
    const PublisherUrl request_url_;

    bool is_ready_ = false;
    Request download_request_;
    std::deque<Download> download_queue_;   ///< Those still to be checked or downloaded.
    std::map<std::string, Size> drawings_;  ///< See CreativeTemplate::largestDrawings().
    double heldBytes_ = 0;                  ///< By the pictures accepted so far.
    Creative creative_data_;
    CreativeIds ids_;

    Handle<CreativeView> view_;
    Handle<Shape> bg_overlay_;
};

}  // namespace ashvolo::house_ads
