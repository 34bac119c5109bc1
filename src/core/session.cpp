#include "core/session.hpp"

#include <algorithm>

#include "platform/json.hpp"

namespace ashvolo {
namespace {

constexpr int startingCoins = 5;

// Beyond what play can reach, and small enough that adding to them cannot overflow.
constexpr double largestCount = 2e9;
constexpr double largestTime = 1e15;

/// Calls `visit` with the key and the member pointer of every field.
void forEachField(const auto& visit) {
    visit("music", &Session::music);
    visit("sound", &Session::sound);
    visit("coins", &Session::coins);
    visit("solvedMinigames", &Session::solvedMinigames);
    visit("gender", &Session::gender);
    visit("boySuit", &Session::boySuit);
    visit("boyHelmet", &Session::boyHelmet);
    visit("girlSuit", &Session::girlSuit);
    visit("girlHelmet", &Session::girlHelmet);
    visit("unlockedItems", &Session::unlockedItems);
    visit("lastRunDay", &Session::lastRunDay);
    visit("dailyRewardsCount", &Session::dailyRewardsCount);
    visit("first_run", &Session::first_run);
    visit("first_day_rate", &Session::first_day_rate);
    visit("language_index", &Session::language_index);
    visit("notifications", &Session::notifications);
    visit("coppa", &Session::coppa);
}

template <class Integer>
std::optional<Integer> wholeNumber(const Json& value, double largest) {
    // A count written as "12", by hand or by another build, is still the player's twelve coins.
    const auto number = readNumber(value);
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

template <class T>
void write(Json& record, const char* key, const T& field) {
    record[key] = field;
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
    forEachField([&](const char* key, auto field) { read(member(record, key), session.*field); });
    return session;
}

Json encodeSession(const Session& session) {
    Json record = parseJson(session.source).value_or(Json::object());
    if (!record.is_object()) record = Json::object();
    // Compared with what the file's own value reads as, so that a value the game cannot read, or reads
    // from a text, stays in the file until the game changes the field.
    const Session stored = decodeSession(record);
    forEachField([&](const char* key, auto field) {
        if (session.*field != stored.*field) write(record, key, session.*field);
    });
    return record;
}

}  // namespace ashvolo
