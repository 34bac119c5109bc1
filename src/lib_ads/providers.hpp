// The ad networks that the current settings name: it loads each once, starts them one after another and
// passes the core's calls on.
#pragma once

#include "lib_ads/ad_settings.hpp"

namespace ashvolo {

class Providers : private Owner {
public:
    using Operation = ProviderLib::Operation;

    Providers(ProviderContext& context, ProviderFactory makeProvider);

    /// Whether this build may load that network at all.
    bool isListed(const std::string& key) const { return providerList_.contains(key); }

    /// Cancels the starts still pending and forgets the current settings' providers. They stay loaded, to be
    /// enrolled again.
    void cancelInitAndClear();
    /// Takes the entries of the settings in their order.
    void enrol(const AdSettings::Entry& entry);
    /// Starts the providers a second apart, and answers how long the last one waits.
    Seconds scheduleInit();
    void cancelInit() { cancelTasks(); }

    /// Enrolled and started.
    bool isReady(const std::string& key) const;
    bool offers(const std::string& key, Operation operation) const;
    /// Runs a load, show, hide or destroy if the hook's provider has it. The provider may answer at once,
    /// and the answer may rebuild the road map, so it gets a copy of the hook.
    void call(Operation operation, AdHook hook) const;
    bool is_rewarded_video_ready(AdHook hook) const;
    void forward(SystemEvent event) const;

private:
    struct Record {
        ProviderLib* module = nullptr;
        InitParams init_params{};
        bool initialized = false;
    };

    ProviderLib* load(const std::string& key);
    void init(const std::string& key);

    ProviderContext& context_;
    ProviderFactory makeProvider_;
    std::set<std::string> providerList_;
    std::map<std::string, std::unique_ptr<ProviderLib>> modules_;
    std::map<std::string, Record> providers_data_;
};

}  // namespace ashvolo
