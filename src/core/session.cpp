#include "core/session.hpp"

#include <algorithm>

#include "platform/json.hpp"

namespace ashvolo {
namespace {

constexpr int startingCoins = 5;

// Beyond what play can reach, and small enough that adding to them cannot overflow.
constexpr double largestCount = 2e9;
constexpr double largestTime = 1e15;

/// Calls `visit` with the key and the member of every field.
void forEachField(auto& session, const auto& visit) {
    visit("music", session.music);
    visit("sound", session.sound);
    visit("coins", session.coins);
    visit("solvedMinigames", session.solvedMinigames);
    visit("gender", session.gender);
    visit("boySuit", session.boySuit);
    visit("boyHelmet", session.boyHelmet);
    visit("girlSuit", session.girlSuit);
    visit("girlHelmet", session.girlHelmet);
    visit("unlockedItems", session.unlockedItems);
    visit("lastRunDay", session.lastRunDay);
    visit("dailyRewardsCount", session.dailyRewardsCount);
    visit("first_run", session.first_run);
    visit("first_day_rate", session.first_day_rate);
    visit("language_index", session.language_index);
    visit("notifications", session.notifications);
    visit("coppa", session.coppa);
}

template <class Integer>
std::optional<Integer> wholeNumber(const Json& value, double largest) {
    const auto number = asNumber(value);
    if (!number) return {};
    return static_cast<Integer>(std::clamp(*number, -largest, largest));
}

void read(const Json& value, std::optional<bool>& field) {
    field = asBool(value);
}

void read(const Json& value, std::optional<std::string>& field) {
    field = asString(value);
}

void read(const Json& value, std::optional<int>& field) {
    field = wholeNumber<int>(value, largestCount);
}

void read(const Json& value, std::optional<std::int64_t>& field) {
    field = wholeNumber<std::int64_t>(value, largestTime);
}

void read(const Json& value, int& count) {
    count = wholeNumber<int>(value, largestCount).value_or(0);
}

void read(const Json& value, std::optional<Gender>& field) {
    for (const Gender gender : {Gender::boy, Gender::girl})
        if (asString(value) == nameOf(gender)) field = gender;
}

void read(const Json& value, std::vector<std::string>& list) {
    if (!value.is_array()) return;
    for (const Json& entry : value)
        if (const auto text = asString(entry)) list.push_back(*text);
}

template <class T>
void write(Json& record, const char* key, const std::optional<T>& field) {
    if (!field)
        record.erase(key);
    else if constexpr (std::is_enum_v<T>)
        record[key] = nameOf(*field);
    else
        record[key] = *field;
}

/// A count or a list that the file lacked stays out of it for as long as it is 0 or empty.
template <class T>
void write(Json& record, const char* key, const T& field) {
    if (field != T{} || record.contains(key)) record[key] = field;
}

}  // namespace

std::string_view nameOf(Gender gender) {
    return gender == Gender::boy ? "boy" : "girl";
}

Session newSession(std::int64_t now, bool notifications) {
    return decodeSession({{"music", true},
                          {"sound", true},
                          {"coins", startingCoins},
                          {"solvedMinigames", 0},
                          {"gender", "boy"},
                          {"boySuit", "boy-basic"},
                          {"boyHelmet", "basic"},
                          {"girlSuit", "girl-basic"},
                          {"girlHelmet", "basic"},
                          {"first_run", now},
                          {"notifications", notifications}});
}

Session decodeSession(const Json& record) {
    Session session{.source = toJsonText(record)};
    forEachField(session, [&](const char* key, auto& field) { read(member(record, key), field); });
    return session;
}

Json encodeSession(const Session& session) {
    Json record = parseJson(session.source).value_or(Json::object());
    forEachField(session, [&](const char* key, const auto& field) { write(record, key, field); });
    return record;
}

}  // namespace ashvolo
