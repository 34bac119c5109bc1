// What the ads core and every provider share: the advertising id, the GDPR flags, the test devices and
// the way into analytics.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/logger.hpp"

namespace ashvolo {

class App;

/// One call to a network, or one result from it.
struct AdLogEntry {
    std::string category{}, action{};
    std::optional<std::string> label{};
};

class LibAdsUtils {
public:
    static constexpr const char* ADID_FILENAME = "adid.json";
    static constexpr bool vungle_restrict_device_id = true;

    explicit LibAdsUtils(App& app);

    /// Reads the id that an earlier run stored into `ADID`.
    std::optional<std::string> load_adid();
    /// `is_uuid` marks a random id, made because the device gave none.
    void save_adid(const std::optional<std::string>& adid, bool is_uuid = false);

    /// Of this build's store, unless another is named. Null for a store that has none.
    const std::vector<std::string>* get_test_devices(std::optional<Store> store = {}) const;

    /// Sends an analytics event, unless the settings switch these events off.
    void log(const AdLogEntry& entry) const;

    std::optional<std::string> ADID;
    const bool use_android_plugins;
    bool gdpr_request;  ///< The player falls under the GDPR. The core sets it before any provider starts.
    const bool gdpr_consent;

private:
    App& app_;
    Logger print_;
    Store store_;
    bool isLogging_;
};

}  // namespace ashvolo
