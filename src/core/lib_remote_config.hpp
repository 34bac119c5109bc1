// Lets the maker's server switch the rate dialog and the cross-promotion of a shipped build. Nothing is
// saved: a run without an answer keeps the built-in settings.
#pragma once

#include "core/app.hpp"

namespace ashvolo {

class RemoteConfig : private Owner {
public:
    /// `local` asks a development machine.
    enum class Mode { remote, local };

    explicit RemoteConfig(App& app);

    Mode mode() const { return mode_; }
    /// Only a debug build can leave the remote mode.
    void set_mode(Mode mode);
    std::string get_url() const;

    /// Asks the server, in place of any request that is still under way.
    void get_config();
    void cancel_request() { download_request_.cancel(); }
    /// Applies an answer to the settings and sends `remote_config_event`.
    void parse_config(const Json& answer);
    void notify(const std::string& status);
    void onSystemEvent(SystemEvent event) const;

    /// A developer's panel that asks for the configuration and switches the mode.
    static Handle<Group> test(App& app, Point position = {});

private:
    void onResponse(const Response& response);
    std::optional<bool> readSwitch(const Json& answer, std::string_view key, std::string_view setting) const;

    App& app_;
    Logger log_;
    Mode mode_ = Mode::remote;
    Request download_request_;
};

}  // namespace ashvolo
