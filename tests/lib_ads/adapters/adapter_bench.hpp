// One adapter on its own, with a trace of all that it does to the outside.
#pragma once

#include "core/app.hpp"
#include "lib_ads/adapters/adapters.hpp"
#include "simulator/recording_host.hpp"
#include "support/test_device.hpp"

namespace ashvolo {

/// A debug build with analytics, live ads and a player outside the EU who gave consent.
Settings adapterSettings(Store store = Store::play);

inline const AdHook fullHook{.pid = "P", .sid = "S", .tid = "T"};
inline const InitParams fullInit{.pid = "P", .sid = "S", .tid = "T"};

class AdapterBench : public TestDevice {
public:
    /// The adapter is not made yet, so that a test can prepare its plugin.
    explicit AdapterBench(std::string key, Settings settings = adapterSettings());
    ~AdapterBench() override;

    adapters::Adapter& load();
    /// Loads the adapter, initialises it with every id, and forgets the trace so far.
    adapters::Adapter& start();

    RecordingPlugin& plugin() { return host().plugin(pluginName()); }
    std::string pluginName() const;
    /// Makes the plugin answer every question about what it has loaded, by result and by reply.
    void setLoaded(bool isLoaded);
    /// Reports as the network's plugin does, always with a reason and a reward. Gives what it sent.
    Json report(const std::string& type, const std::string& status,
                const std::optional<std::string>& provider = {});

    /// What has happened since the last call, in order: "#action" for analytics, "call(arguments)" for the
    /// plugin, "name.call(arguments)" for any other, and "> name action success +info +data" for the core.
    std::string trace();
    /// Whether the debug log holds this line of the adapter.
    bool printed(std::string_view line);

    /// Taps a button of a developer panel.
    void press(const std::string& label);

    const std::string key;
    Settings settings;
    App app;
    ProviderContext context;
    std::unique_ptr<adapters::Adapter> adapter;
    std::vector<AdEvent> sent;

private:
    std::string describe(const Json& event) const;

    Owner core_;
};

}  // namespace ashvolo
