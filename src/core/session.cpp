#include "core/session.hpp"

#include <algorithm>
#include <ranges>

#include "platform/json.hpp"

namespace ashvolo {
namespace {

constexpr int startingCoins = 5;

// Far beyond what a clock can show, and small enough that the age of the record cannot overflow.
constexpr std::int64_t largestTime = 1'000'000'000'000'000;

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

void read(const Json& value, std::optional<bool>& field) {
    field = asBool(value);
}

void read(const Json& value, std::optional<std::string>& field) {
    field = asString(value);
}

// A count written as "12", by hand or by another build, is still the player's twelve coins.
void read(const Json& value, std::optional<int>& field) {
    field.reset();
    if (const auto number = readWholeNumber(value))
        field = static_cast<int>(std::clamp<std::int64_t>(*number, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
}

void read(const Json& value, std::optional<std::int64_t>& field) {
    field = readWholeNumber(value);
}

void read(const Json& value, std::int64_t& count) {
    count = readWholeNumber(value).value_or(0);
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

void readFields(const Json& record, Session& session) {
    forEachField([&](const char* key, auto field) { read(member(record, key), session.*field); });
    if (session.first_run) session.first_run = std::clamp(*session.first_run, -largestTime, largestTime);
}

/// A member of the record as it stood before a save wrote over it; nothing when it was absent.
struct Overwritten {
    const char* key;
    std::optional<Json> value;
};

/// Compared with what the record's own value reads as, so that a value the game cannot read, or reads
/// from a text, stays in the file until the game changes the field. Notes in `overwritten` each member
/// before it is written over, so that an allocation that fails half way leaves what to put back.
void writeChanges(const Session& session, Json& record, std::vector<Overwritten>& overwritten) {
    Session stored;
    readFields(record, stored);
    size_t fields = 0;
    forEachField([&fields](const char*, auto) { ++fields; });
    overwritten.reserve(fields);  // So that no member is moved out into a list that then fails to grow.
    forEachField([&](const char* key, auto field) {
        if (session.*field == stored.*field) return;
        const auto found = record.find(key);
        overwritten.push_back({key, found == record.end() ? std::nullopt : std::optional(std::move(*found))});
        write(record, key, session.*field);
    });
}

void putBack(Json& record, std::vector<Overwritten>& overwritten) {
    for (auto& [key, value] : overwritten | std::views::reverse) {
        if (value)
            record[key] = std::move(*value);
        else
            record.erase(key);
    }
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

Session decodeSession(Json record) {
    Session session{.source = JsonBox(record.is_object() ? std::move(record) : Json::object())};
    readFields(*session.source, session);
    return session;
}

Json encodeSession(const Session& session) {
    Json record = *session.source;
    std::vector<Overwritten> overwritten;
    writeChanges(session, record, overwritten);
    return record;
}

bool writeSession(Session& session, const std::function<bool(const std::string& text)>& write) {
    Json& record = *session.source;
    std::vector<Overwritten> overwritten;
    try {
        writeChanges(session, record, overwritten);
        if (write(toJsonText(record))) return true;
    } catch (...) {
        putBack(record, overwritten);
        throw;
    }
    putBack(record, overwritten);
    return false;
}

}  // namespace ashvolo
