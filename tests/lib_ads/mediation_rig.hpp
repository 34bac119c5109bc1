// The ads core on a bare device, with scripted networks in place of the real ones.
#pragma once

#include <utility>

#include "lib_ads/lib_ads_v2.hpp"
#include "simulator/recording_host.hpp"
#include "support/test_device.hpp"

namespace ashvolo {

/// One entry of a store's list, named by its `pid`. Entries of equal priority keep their order.
Json adEntry(const std::string& provider, const std::string& pid, const std::string& type = "interstitial",
             const Json& more = Json::object());
/// Valid ad settings that give every store the same list.
Json adDocument(const std::vector<Json>& entries, const Json& more = Json::object());

class MediationRig : public TestDevice {
public:
    struct Options {
        /// Stored as if an earlier run had downloaded it.
        std::optional<Json> document{};
        Store store = Store::play;
        DeviceOptions device{};
        std::function<void(Settings&)> adjust{};
    };

    explicit MediationRig(const Options& options);
    ~MediationRig() override;

    /// Waits until the settings have been applied and every unit has begun to load.
    void waitForFirstLoads() { wait(30s); }
    /// The calls to the networks since this was last asked, as "load_interstitial A".
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }
    void send(AdEvent::Name name, AdEvent::Action action, std::optional<bool> success = {},
              const std::string& provider = "admob");
    /// Forces an interstitial, closes it and waits for the next. Answers with the `pid` that was shown.
    std::string watchInterstitial();
    void leaveFor(std::chrono::seconds time);
    Json file(const std::string& name);

    Settings settings;
    App app;
    LibAdsV2 ads;

    /// By `pid`: how a load is answered, from inside the call. Unless listed here, it succeeds.
    std::map<std::string, std::optional<bool>> answers;
    std::map<std::string, std::set<ProviderLib::Operation>> missingOperations;
    bool hasVideo = true;

    std::map<std::string, InitParams> initParams;
    std::vector<LibAdsEvent> coreEvents;
    /// The outcome of each rewarded video that the game was told of.
    std::vector<bool> rewards;

private:
    class Network;

    Owner listeners_;
    std::vector<std::string> calls_;
};

}  // namespace ashvolo
