// The house-ads server as the game addresses it: the tokens that identify this device, the query that
// every request starts with, and the two requests that nothing waits for.
#pragma once

#include "core/app.hpp"
#include "lib_ads/publisher_url.hpp"

namespace ashvolo {
struct Response;
}

namespace ashvolo::house_ads {

Logger debugLog(const App& app);
/// The area that creatives are laid out in.
Size creativeSize(const App& app);

/// The body of an answer when its "success" is set; else `info` tells why not, if the server said so.
struct Verdict {
    explicit Verdict(const Response& response);

    std::shared_ptr<const Json> answer;
    std::optional<std::string> info;
};

/// What the server knows a creative by.
struct CreativeIds {
    std::string request_id{};
    std::optional<std::string> sku{};  ///< Of the advertised app.
};

class AdServer : private Owner {
public:
    /// The tokens are made from the advertising id as it stands now, and kept for the run.
    AdServer(App& app, const std::optional<std::string>& advertisingId);

    /// The endpoint with the query that creative, template and statistics requests share.
    PublisherUrl baseUrl(const std::string& app_id) const;
    /// Counts a creative as "loaded", "displayed" or "clicked".
    void ping(const PublisherUrl& base, std::string_view status, const CreativeIds& ids);
    /// Tells the server of this install, in every run until it has once agreed.
    void checkReferrer();

    const PublisherUrl _AD_REQUEST_URL;
    const std::string ADID, AAID, ASKU;

private:
    void on_referrer_request(const Response& response);

    App& app_;
    Logger print_;
};

}  // namespace ashvolo::house_ads
