#include "promotion/crosspromo/games_cache.hpp"

#include "core/common.hpp"
#include "lib_ads/publisher_url.hpp"
#include "platform/display/texture.hpp"
#include "platform/json.hpp"

namespace ashvolo::crosspromo {
namespace {

constexpr const char* listFile = "crosspromo_v3.json";
constexpr const char* versionFile = "crosspromo_v3_version_local.json";
constexpr int initialVersion = 0;
constexpr std::chrono::seconds listLifetime = 24h;
constexpr int refreshLimit = 20;  ///< In one run.

/// A version goes into the next request as it stands; one that would spoil the address counts as none.
bool fitsInAddress(const std::string& version) {
    constexpr size_t longest = 64;
    return version.size() <= longest &&
           std::ranges::all_of(version, [](unsigned char c) { return std::isgraph(c); });
}

std::string inNewIconsFolder(const std::string& address) {
    return fmt::format("{}", fmt::join(common::split(address, "/icons/"), "/new_icons/"));
}

}  // namespace

Logger debugLog(const App& app) {
    return app.logger("MORE TOLVIK GAMES:");
}

GamesCache::GamesCache(App& app) : Owner(app.engine), app_(app), print_(debugLog(app)), suffix_(app.suffix) {}

std::optional<GamesList> GamesCache::load_or_refresh_games() {
    // Someone is waiting for the icons now, even if a prefetch's answer is still to come.
    isPrefetching_ = false;
    return loadOrAsk();
}

void GamesCache::prefetch() {
    isPrefetching_ = true;
    loadOrAsk();
}

std::optional<GamesList> GamesCache::loadOrAsk() {
    if (!app_.utils.persistence.fileExists(listFile)) {
        print_("Load from web because file doesnt exist");
        askForDownload(Download::whatIsMissing);
        return {};
    }
    print_("New version?");
    if (isDayOld() && refreshCount_ < refreshLimit) {
        print_("Refresh datafile after 1 day: {}", refreshCount_);
        ++refreshCount_;
        askForDownload(Download::newList);
        // So that the list can be shown when the refreshes are over.
        checkKeptIcons(false);
        return {};
    }
    if (!all_icons_present()) {
        if (checkKeptIcons(true)) return {};
        print_("Download from web because we are missing some images");
        askForDownload(Download::whatIsMissing);
        return {};
    }
    print_("Load existing datafile");
    GamesList list = load_games_list();
    if (list.hasNewGames()) new_crosspromo_apps.emit(true);
    return list;
}

bool GamesCache::checkKeptIcons(bool thenFetches) {
    fetchesWhenChecked_ = fetchesWhenChecked_ || thenFetches;
    if (!keptIconChecks_.empty()) return true;
    for (const Game& game : load_games_list().games) {
        if (isSettled(game) || hasIcon(game).has_value()) continue;
        const std::string file = game.iconFile(suffix_);
        keptIconChecks_.push_back(engine.textures.check(
            *this, document(file), largestIcon,
            [this, file](const CheckedPicture& checked) { onKeptIconChecked(file, checked); }));
    }
    if (keptIconChecks_.empty()) fetchesWhenChecked_ = false;
    return !keptIconChecks_.empty();
}

void GamesCache::onKeptIconChecked(const std::string& file, const CheckedPicture& checked) {
    if (checked.outcome == CheckedPicture::Outcome::outOfMemory) failedIcons_.insert(file);
    // The one that answers has ended already.
    std::erase_if(keptIconChecks_, [](const Request& check) { return !check; });
    if (!keptIconChecks_.empty() || !std::exchange(fetchesWhenChecked_, false) || all_icons_present()) return;
    print_("Download from web because we are missing some images");
    askForDownload(Download::whatIsMissing);
}

bool GamesCache::isDayOld() const {
    const Json record = app_.utils.persistence.loadTable(versionFile).value_or(Json());
    return asNumber(member(record, "last_update")).value_or(0) + listLifetime.count() <= engine.wallClock();
}

void GamesCache::askForDownload(Download mode) {
    if (mode == Download::newList) {
        request_games_list();
    } else if (data_) {
        download_next_icon();
    } else {
        save_list_version(initialVersion);
        request_games_list();
    }
    print_("askForDownload {}", static_cast<int>(mode));
}

std::string GamesCache::read_list_version() {
    const Json record = app_.utils.persistence.loadTable(versionFile).value_or(Json());
    const Json& version = member(record, "version");
    if ((version.is_number() || version.is_string()) && fitsInAddress(toText(version)))
        return toText(version);
    save_list_version(initialVersion);
    return std::to_string(initialVersion);
}

void GamesCache::save_list_version(const Json& version) {
    app_.utils.persistence.saveTable({{"version", version}, {"last_update", engine.wallClock()}},
                                     versionFile);
}

GamesList GamesCache::load_games_list() const {
    return GamesList::fromFile(app_.utils.persistence.loadTable(listFile).value_or(Json()), suffix_);
}

std::optional<GamesList> GamesCache::load_fallback_list() const {
    const std::string name =
        fmt::format("crosspromo_v3_{}.json", nameOf(app_.tolvik_settings.targetPlatform));
    const auto document = app_.utils.persistence.loadTable(art(name), Directory::resources);
    if (!document) return {};
    return GamesList::fromFile(*document, {});
}

void GamesCache::request_games_list() {
    const Settings& settings = app_.tolvik_settings;
    const PublisherUrl url = PublisherUrl(app_, settings.ad_settings_host, "/cooking_games/list.php")
                                 .with("store", nameOf(settings.targetPlatform))
                                 .with("app", settings.more_games_app_id)
                                 .with("version", read_list_version());
    httpGet(url.text(), [this](const Response& response) { on_games_list(response); });
}

void GamesCache::on_games_list(const Response& response) {
    if (response.error) return print_("Network error!");
    print_("Success: {}", response.url);
    const auto answer = parseAnswer(response.body);
    if (!answer) return;

    save_list_version(member(*answer, "version"));
    GamesList list = GamesList::fromAnswer(member(*answer, "games"), suffix_);
    if (list.games.empty()) return;
    markNewGames(list);
    failedIcons_.clear();
    save_games_list(std::move(list));
}

void GamesCache::markNewGames(GamesList& list) {
    const GamesList before = load_games_list();
    if (!before.from_web) return;
    for (Game& game : list.games)
        game.isNew = std::ranges::find(before.games, game.app_id, &Game::app_id) == before.games.end();
    if (list.hasNewGames()) new_crosspromo_apps.emit(true);
    print_("CHECK NEW APPS {}", list.hasNewGames());
}

void GamesCache::save_games_list(GamesList list) {
    app_.utils.persistence.saveTable(list.toFile(), listFile);
    data_ = std::move(list);
    if (!std::exchange(isPrefetching_, false)) download_next_icon();
}

std::optional<bool> GamesCache::hasIcon(const Game& game) const {
    // An older build kept whatever came, sign-in pages and pictures of any size too: those are fetched again.
    // What the textures know of a file costs nothing to ask, so the icon check can ask at every tick.
    return engine.textures.verdictOn(document(game.iconFile(suffix_)), largestIcon);
}

bool GamesCache::isSettled(const Game& game) const {
    return failedIcons_.contains(game.iconFile(suffix_)) || hasIcon(game) == true;
}

bool GamesCache::all_icons_present() const {
    const GamesList list = load_games_list();
    return !list.games.empty() &&
           std::ranges::all_of(list.games, [this](const Game& game) { return isSettled(game); });
}

void GamesCache::download_next_icon() {
    if (!data_ || iconDownload_) return;
    const auto game =
        std::ranges::find_if(data_->games, [this](const Game& each) { return !isSettled(each); });
    if (game == data_->games.end()) return;
    if (hasIcon(*game).has_value()) return downloadIcon(*game);  // It is known to be missing.

    iconDownload_ = engine.textures.check(
        *this, document(game->iconFile(suffix_)), largestIcon,
        [this, game = *game](const CheckedPicture& checked) {
            using Outcome = CheckedPicture::Outcome;
            // Nothing is known of one that could not be decoded for want of memory: it is not fetched again,
            // and is checked again with the next list.
            if (checked.outcome == Outcome::outOfMemory) failedIcons_.insert(game.iconFile(suffix_));
            if (checked.outcome == Outcome::picture || checked.outcome == Outcome::outOfMemory)
                return download_next_icon();
            downloadIcon(game);
        });
}

void GamesCache::downloadIcon(const Game& game) {
    const std::string file = game.iconFile(suffix_);
    print_("download image ({}): {}", game.app_id, file);
    const PublisherUrl url(app_, inNewIconsFolder(game.iconAddress(suffix_)));
    iconDownload_ = httpGet(url.text(), [this, file](const Response& response) { on_icon(response, file); });
}

void GamesCache::on_icon(const Response& response, const std::string& file) {
    // Without a network the others would fail alike; the next grid or list starts again.
    if (response.error) return print_("Download error: {}: {}", response.url, *response.error);
    // Error pages and portals' sign-in pages come as 200 too, and a server may give a picture any type:
    // what decodes is kept, whatever its type says.
    if (!response.isOk()) {
        onFailedIcon(response.status, response.url, file);
        return download_next_icon();
    }
    // Written only once it has decoded, so that no broken icon ever stands under its name, and the version
    // written is known as checked: the grid decodes it no more.
    iconDownload_ = engine.textures.keep(
        *this, file, response.body, largestIcon,
        [this, status = response.status, url = response.url, file](const KeptPicture& kept) {
            using Outcome = KeptPicture::Outcome;
            if (kept.outcome == Outcome::kept) {
                print_("Download success: {}", url);
            } else if (kept.outcome == Outcome::outOfMemory) {
                print_("Download not checked for want of memory: {}", url);
                failedIcons_.insert(file);
            } else {
                onFailedIcon(status, url, file);
            }
            download_next_icon();
        });
}

void GamesCache::onFailedIcon(int status, const std::string& url, const std::string& file) {
    print_("Download failed ({}): {}", status, url);
    failedIcons_.insert(file);
}

}  // namespace ashvolo::crosspromo
