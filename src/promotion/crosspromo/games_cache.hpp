// Keeps the list of our other games and their icons in the documents directory, and fetches what is missing
// or a day old. It does nothing until it is asked.
#pragma once

#include <set>

#include "core/app.hpp"
#include "promotion/crosspromo/games_list.hpp"

namespace ashvolo::crosspromo {

/// Where the pictures and the fallback lists lie in the resources.
inline constexpr const char* artFolder = "cross_v3/";

inline std::string art(const std::string& name) {
    return artFolder + name;
}

/// The icons that the grid asks for are a few hundred pixels a side. A larger one is refused, as a broken
/// one is: a grid of two hundred would take seconds to check and a gigabyte to draw.
inline constexpr int largestIcon = 1024;

Logger debugLog(const App& app);

class GamesCache : private Owner {
public:
    explicit GamesCache(App& app);

    /// The saved list when it is fresh and has all its icons. Otherwise nothing, and a download has begun.
    std::optional<GamesList> load_or_refresh_games();
    /// Brings the list up to date to learn of new games, and leaves their icons until someone looks.
    void prefetch();
    /// False without a saved list. An icon file that does not decode, or is larger than `largestIcon`, counts
    /// as missing, and so does one that has not been checked as it is now. An icon whose answer in this run
    /// was no such picture counts as there, so that the grid shows the others; it is asked for again with the
    /// next list. So does one that could not be checked for want of memory.
    bool all_icons_present() const;
    /// The list that came with the game, where this store has one. Its icons lie in `artFolder`.
    std::optional<GamesList> load_fallback_list() const;
    /// Goes on to download the missing icons, unless the list was only prefetched.
    void save_games_list(GamesList list);
    /// The document that the game's icon is fetched to, and drawn from, on this screen.
    std::string iconFileOf(const Game& game) const { return game.iconFile(suffix_); }

    /// True when there are games that the player has not seen; false once a grid has been built.
    Signal<void(bool status)> new_crosspromo_apps;

private:
    /// The numbers appear in the debug log.
    enum class Download { whatIsMissing = 0, newList = 1 };

    std::optional<GamesList> loadOrAsk();
    /// Checks the icons of the saved list that have not been checked as they are now, and then fetches what
    /// is missing if `thenFetches`. Answers whether there were any.
    bool checkKeptIcons(bool thenFetches);
    void onKeptIconChecked(const std::string& file, const CheckedPicture& checked);
    bool isDayOld() const;
    void askForDownload(Download mode);

    std::string read_list_version();
    void save_list_version(const Json& version);
    GamesList load_games_list() const;
    void request_games_list();
    void on_games_list(const Response& response);
    void markNewGames(GamesList& list);
    std::optional<bool> hasIcon(const Game& game) const;
    bool isSettled(const Game& game) const;
    /// Checks an icon that has not been checked as it is now before it is downloaded.
    void download_next_icon();
    void downloadIcon(const Game& game);
    void on_icon(const Response& response, const std::string& file);
    /// Of an icon that is not kept: it counts as there until the next list.
    void onFailedIcon(int status, const std::string& url, const std::string& file);

    App& app_;
    Logger print_;
    const std::string suffix_;
    std::optional<GamesList> data_;  ///< As last saved in this run.
    int refreshCount_ = 0;
    bool isPrefetching_ = false;
    Request iconDownload_;  ///< Or the check of an icon, before or after its download.
    std::vector<Request> keptIconChecks_;
    bool fetchesWhenChecked_ = false;
    /// Of icons not kept, or not checked for want of memory: their files, since the last list answer.
    std::set<std::string> failedIcons_;
};

}  // namespace ashvolo::crosspromo
