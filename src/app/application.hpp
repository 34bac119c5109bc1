// Start-up: builds the game's shared state and services in their order, and opens the home screen.
#pragma once

#include "core/app.hpp"
#include "core/lib_system_ui.hpp"
#include "lib_ads/house_ads/creative.hpp"
#include "platform/folder_lock.hpp"

namespace ashvolo {

class Advertising;
class BackKey;
class Notifications;
class Promotion;
class RemoteConfig;

/// The name of the store that this build was configured for.
std::string configuredStore();

/// What a second copy of the game says before it exits, in every program that runs the game: the first
/// holds the documents folder (see FolderLock), and the second leaves it as it was.
inline constexpr const char* alreadyRunning =
    "Ashvolo is already running, so this copy closes and leaves the saved game alone.";

/// What a copy says when it may not play on its documents folder (see FolderLock::mayPlay()): held by
/// another copy, or not to be locked, for the system's reason.
std::string refusalOf(const FolderLock& documents);

/// The folders that the game makes in its documents folder, where the holder of the folder clears what
/// writes cut short left behind. Any other folder there is not the game's.
inline constexpr std::string_view madeFolders[]{house_ads::cacheFolder};

struct LaunchOptions {
    std::string store = configuredStore();
    bool debug = false;
    /// Pairs of a setting's key and its value as JSON text, applied to the store's finished settings.
    std::vector<std::pair<std::string, std::string>> overrides{};
};

class Application : private Owner {
public:
    /// The launch step; the game starts half a second later. Throws std::invalid_argument for an unknown
    /// store or a bad override.
    Application(Engine& engine, const LaunchOptions& options);
    ~Application() override;

    /// Null until the game has started.
    App* app() { return app_.get(); }
    Advertising* advertising() { return advertising_.get(); }

private:
    void start();
    void clearBadgeOnResume();

    // In the order in which they start, so that each ends before what it stands on.
    Settings settings_;
    std::optional<SystemUi> systemUi_;
    std::unique_ptr<App> app_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
    std::unique_ptr<Advertising> advertising_;
    std::unique_ptr<Promotion> promotion_;
    std::unique_ptr<Notifications> notifications_;
    std::unique_ptr<BackKey> backKey_;
};

}  // namespace ashvolo
