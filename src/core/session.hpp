// The saved player record. Change its fields, as many as belong together, and then call
// utils.persistence.saveSession() once: the file never holds half of a purchase or a reward.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/json_fwd.hpp"

namespace ashvolo {

enum class Gender { boy, girl };

std::string_view nameOf(Gender gender);

constexpr Gender opposite(Gender gender) {
    return gender == Gender::boy ? Gender::girl : Gender::boy;
}

/// A field that the file lacks, or holds in a form the game cannot read, is absent; the two counts are 0
/// then. A whole number may also be written as a text that holds one.
struct Session {
    std::optional<bool> music{}, sound{};
    std::int64_t coins = 0;
    std::int64_t solvedMinigames = 0;
    std::optional<Gender> gender{};
    std::optional<std::string> boySuit{}, boyHelmet{}, girlSuit{}, girlHelmet{};
    std::vector<std::string> unlockedItems{};  ///< The ids of the wardrobe items that were bought.
    std::optional<std::string> lastRunDay{};   ///< Of the last daily reward, as "31-12-2026".
    std::optional<std::int64_t> dailyRewardsCount{};
    std::optional<std::int64_t> first_run{};  ///< Seconds since the epoch.
    std::optional<int> first_day_rate{};
    std::optional<int> language_index{};
    std::optional<bool> notifications{};
    std::optional<bool> coppa{};

    /// The record as the file last held it, a JSON object. A save writes back, as they stood, the keys we do
    /// not know and every field that the game has not changed since, even one that it could not read.
    JsonBox source{};
};

/// `count + amount`, held at the ends of the range where it would overflow: a count never wraps.
constexpr std::int64_t saturatingAdd(std::int64_t count, std::int64_t amount) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(count, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

/// A girl unless the record says "boy".
inline Gender playerGender(const Session& session) {
    return session.gender.value_or(Gender::girl);
}

/// A new player's record.
Session newSession(std::int64_t now, bool notifications);
/// `record` is a JSON object; it becomes the session's source.
Session decodeSession(Json record);
/// The source record, with the fields that differ from what it decodes to written over it.
Json encodeSession(const Session& session);
/// Writes those fields over the source itself and hands its text to `write`, so that a save costs one
/// encoding. When `write` fails, or anything throws (such as an allocation for the text), the source is put
/// back as it was, and the next save finds the change again; the exception goes on to the caller.
bool writeSession(Session& session, const std::function<bool(const std::string& text)>& write);

}  // namespace ashvolo
