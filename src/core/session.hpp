// The saved player record. Change its fields, as many as belong together, and then call
// utils.saveSession() once: the file never holds half of a purchase or a reward.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json_fwd.hpp"

namespace ashvolo {

enum class Gender { boy, girl };

std::string_view nameOf(Gender gender);

/// A field that the file lacks, or holds with the wrong type, is absent; the two counts are 0 then.
struct Session {
    std::optional<bool> music{}, sound{};
    int coins = 0;
    int solvedMinigames = 0;
    std::optional<Gender> gender{};
    std::optional<std::string> boySuit{}, boyHelmet{}, girlSuit{}, girlHelmet{};
    std::vector<std::string> unlockedItems{};  ///< The ids of the wardrobe items that were bought.
    std::optional<std::string> lastRunDay{};   ///< Of the last daily reward, as "31-12-2026".
    std::optional<int> dailyRewardsCount{};
    std::optional<std::int64_t> first_run{};  ///< Seconds since the epoch.
    std::optional<int> first_day_rate{};
    std::optional<int> language_index{};
    std::optional<bool> notifications{};
    std::optional<bool> coppa{};

    /// The JSON text that the record was read from, so that keys we do not know survive a save.
    std::string source = "{}";
};

/// A new player's record.
Session newSession(std::int64_t now, bool notifications);
/// `record` is a JSON object.
Session decodeSession(const Json& record);
Json encodeSession(const Session& session);

}  // namespace ashvolo
