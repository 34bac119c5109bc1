// The list of our other games, as the server sends it and as it is kept in a file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json_fwd.hpp"

namespace ashvolo::crosspromo {

struct Game {
    /// The icon's address for a screen with this quality suffix.
    const std::string& iconAddress(const std::string& suffix) const;
    /// The name that this icon is kept under. It is empty unless it is the plain name of a picture, so that
    /// no answer can have an icon written over one of the game's own files.
    std::string iconFile(const std::string& suffix = {}) const;

    std::string app_id{}, app_name{};
    std::string url_icon{}, url_icon_hd{}, url_icon_xhd{};  ///< Without a scheme, like `url_store`.
    std::optional<std::string> url_store{};
    bool isNew = false;  ///< It was not in the list before, and the grid has not shown it yet.
};

/// Both readers leave out a game that has no usable icon for a screen with that quality suffix.
struct GamesList {
    static GamesList fromAnswer(const Json& games, const std::string& suffix);
    /// In a file the games stand under the keys "1" to "n".
    static GamesList fromFile(const Json& document, const std::string& suffix);
    Json toFile() const;

    bool hasNewGames() const;

    std::vector<Game> games{};
    bool from_web = false;
};

}  // namespace ashvolo::crosspromo
