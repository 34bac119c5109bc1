/*
 * Turns the server's answer or a kept file into a list of games, and a list back into a file
 * document. Both readers pass their entries through the same filter, which drops games without
 * usable icon names and adds none beyond a limit, so fresh and kept lists obey the same rules.
 */
#include "promotion/crosspromo/games_list.hpp"

#include "lib_ads/publisher_url.hpp"
#include "platform/json.hpp"

namespace ashvolo::crosspromo {
namespace {

/// Far more than we will ever make, and few enough to decode their icons in one go.
constexpr size_t maxGames = 200;

// Lowers the case of its own copy only: "Icon.PNG" passes and is still kept as "Icon.PNG".
bool hasImageExtension(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
}

// Both the plain icon and the one for `suffix` must yield a file name; a game with only one of
// them is left out.
void addGame(std::vector<Game>& games, const Json& entry, const std::string& suffix, bool isNew) {
    const auto text = [&entry](const char* key) { return asString(member(entry, key)).value_or(""); };
    Game game{.app_id = toText(member(entry, "app_id")),
              .app_name = text("app_name"),
              .url_icon = text("url_icon"),
              .url_icon_hd = text("url_icon_hd"),
              .url_icon_xhd = text("url_icon_xhd"),
              .url_store = asString(member(entry, "url_store")),
              .isNew = isNew};
    const bool hasIcons = !game.iconFile().empty() && !game.iconFile(suffix).empty();
    if (hasIcons && games.size() < maxGames) games.push_back(std::move(game));
}

}  // namespace

const std::string& Game::iconAddress(const std::string& suffix) const {
    if (suffix == "-xhd") return url_icon_xhd;
    return suffix == "-hd" ? url_icon_hd : url_icon;
}

std::string Game::iconFile(const std::string& suffix) const {
    const auto name = fileNameIn(iconAddress(suffix));
    return name && hasImageExtension(*name) ? *name : "";
}

GamesList GamesList::fromAnswer(const Json& games, const std::string& suffix) {
    GamesList list{.from_web = true};
    if (games.is_array())
        for (const Json& entry : games) addGame(list.games, entry, suffix, false);
    return list;
}

GamesList GamesList::fromFile(const Json& document, const std::string& suffix) {
    GamesList list{.from_web = isTruthy(member(document, "from_web"))};
    // Reading ends at the first missing number: with the keys "1", "2" and "4", the last is not
    // reached. A game that `addGame` drops ends nothing, since keys are counted here, not games.
    for (int position = 1;; ++position) {
        const Json& entry = member(document, std::to_string(position));
        if (entry.is_null()) return list;
        addGame(list.games, entry, suffix, isTruthy(member(entry, "new")));
    }
}

Json GamesList::toFile() const {
    Json document = Json::object();
    for (const Game& game : games) {
        Json entry{{"app_id", game.app_id},
                   {"app_name", game.app_name},
                   {"url_icon", game.url_icon},
                   {"url_icon_hd", game.url_icon_hd},
                   {"url_icon_xhd", game.url_icon_xhd}};
        if (game.url_store) entry["url_store"] = *game.url_store;
        if (game.isNew) entry["new"] = true;
        // Taken from the document's size, so the keys run from "1" without a gap. That is why
        // `from_web` goes in after the loop: before it, it would use up a number.
        const std::string position = std::to_string(document.size() + 1);
        document[position] = std::move(entry);
    }
    if (from_web) document["from_web"] = true;
    return document;
}

bool GamesList::hasNewGames() const {
    return std::ranges::any_of(games, &Game::isNew);
}

}  // namespace ashvolo::crosspromo
