// Shows players in the EU a privacy notice, once in the life of an install. The server decides who they are
// and what it says.
#pragma once

#include "lib_ads/publisher_url.hpp"
#include "promotion/gdpr_strip.hpp"

namespace ashvolo {

class LibAdsV2;

class LibGdprNotice : private Owner {
public:
    /// Asks the server unless the matter was settled in an earlier run. The notice belongs to the current
    /// scene: once that is left, there is none for the rest of the run.
    LibGdprNotice(App& app, LibAdsV2& lib_ads);

    /// Forgets the request and takes the strip away.
    void destroy();

    Handle<GdprStrip> notice;

private:
    void get_remote_data();
    void onConfig(const Response& response);
    void onShown();
    void removeStrip();
    void saveMarker() const;
    void print(const std::string& message) const;

    App& app_;
    LibAdsV2& lib_ads_;
    PublisherUrl configUrl_;
    Request request_;
    Listener sceneHiding_;
    bool notify_ = false;  ///< The server wants to hear when the strip opens and closes.
};

}  // namespace ashvolo
