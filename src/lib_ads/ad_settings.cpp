#include "lib_ads/ad_settings.hpp"

#include <algorithm>
#include <sstream>

#include "platform/json.hpp"

namespace ashvolo {
namespace {

/// The server sends some ids as texts and some as numbers.
std::optional<std::string> readText(const Json& value) {
    if (!value.is_string() && !value.is_number()) return {};
    return toText(value);
}

std::set<std::string> readPlacements(const Json& value) {
    std::string list = asString(value).value_or("");
    std::erase_if(list, [](unsigned char c) { return std::isspace(c); });

    std::set<std::string> names;
    std::istringstream pieces(list);
    for (std::string name; std::getline(pieces, name, ',');)
        if (!name.empty()) names.insert(name);
    return names;
}

/// It goes into the next request as it stands, so one that could break that request counts as none.
std::string readVersion(const Json& value) {
    constexpr size_t longestVersion = 64;
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    const auto version = readText(value);
    return version && version->size() <= longestVersion && std::ranges::all_of(*version, isPlain) ? *version
                                                                                                  : "0";
}

/// Old builds must not load a network that new builds serve under a new key, and the other way round.
void remap(AdHook& hook) {
    const std::string key = hook.p;
    if (key == "mobvista" || key == "superawesome") {
        hook.p += "_disabled";
    } else if (key == "mobvista3" || key == "superawesome2") {
        hook.p.pop_back();
        hook.p_orig = key;
    } else if (key == "chartboost" && hook.tid && !hook.tid->empty()) {
        hook.p = "tolvik";
        hook.p_orig = key;
        hook.pid = hook.sid = hook.tid;
    }
}

bool hasRequiredKeys(const Json& entry) {
    for (const char* key : {"p", "pid", "pr", "ty"})
        if (!isTruthy(member(entry, key))) return false;
    return true;
}

/// The record that an entry may carry, as text, in its "par"; null when there is none.
Json readPar(const Json& entry) {
    return parseAnswer(asString(member(entry, "par")).value_or("")).value_or(Json());
}

/// The entry's own value, unless that is absent or false; then its "par"'s.
const Json& field(const Json& entry, const Json& par, std::string_view key) {
    return isTruthy(member(entry, key)) ? member(entry, key) : member(par, key);
}

/// The hook as the entry and its "par" describe it, but for the ids that "par" may add. Nothing when the
/// priority or the cap is not a number.
std::optional<AdHook> readHook(const Json& entry, const Json& par) {
    const auto value = [&](std::string_view key) -> const Json& { return field(entry, par, key); };
    const auto priority = readNumber(value("pr"));
    const auto cap = isTruthy(value("cap")) ? readNumber(value("cap")) : AdHook{}.cap;
    if (!priority || !cap) return {};

    return AdHook{.p = toText(value("p")),
                  .pid = readText(value("pid")),
                  .sid = readText(member(entry, "sid")),
                  .tid = readText(member(entry, "tid")),
                  .ty = adTypeNamed(toText(value("ty"))),
                  .pr = *priority,
                  .cap = *cap,
                  .mid = asNumber(value("mid")) != 0 ? readText(value("mid")) : std::nullopt,
                  .s = readNumber(value("s")) == 1,
                  .fpe = asNumber(value("fpe")) == 1,
                  .yAlign = asString(value("yAlign")),
                  .banner_size = asString(value("banner_size")),
                  .size = asString(value("size")),
                  .banner_width = readNumber(value("banner_width")),
                  .banner_height = readNumber(value("banner_height")),
                  .url_params = asString(value("url_params"))};
}

/// A network starts with its entry's own ids, as the remapping left them.
InitParams initIdsOf(const AdHook& hook) {
    return {.pid = hook.pid, .sid = hook.sid, .tid = hook.tid};
}

void addParIds(const Json& entry, const Json& par, AdHook& hook) {
    if (!hook.sid) hook.sid = readText(field(entry, par, "sid"));
    if (!hook.tid) hook.tid = readText(field(entry, par, "tid"));
}

/// The rewarded-video limits by placement. Where the entry and its "par" both have one, the entry's holds.
void readLimits(const Json& entry, const Json& par, AdHook& hook) {
    for (const Json* record : {&entry, &par}) {
        if (!record->is_object()) continue;
        for (const auto& [placement, limits] : record->items())
            if (limits.is_object())
                hook.limits.emplace(placement, ViewLimits{readNumber(member(limits, "shows_per_day")),
                                                          readNumber(member(limits, "shows_per_hour"))});
    }
}

/// Nothing for an entry that makes its document invalid.
std::optional<AdSettings::Entry> readEntry(const Json& entry) {
    if (!hasRequiredKeys(entry)) return {};
    const Json par = readPar(entry);
    auto hook = readHook(entry, par);
    if (!hook) return {};
    // The remapping looks only at the entry's own ids, and a network starts with those: "par" adds its ids
    // to the hook after both.
    remap(*hook);
    const InitParams ids = initIdsOf(*hook);
    addParIds(entry, par, *hook);
    readLimits(entry, par, *hook);
    return AdSettings::Entry{.hook = std::move(*hook), .ids = ids, .ty = toText(member(entry, "ty"))};
}

std::optional<std::vector<AdSettings::Entry>> readEntries(const Json& list) {
    if (!list.is_array()) return {};
    std::vector<AdSettings::Entry> entries;
    for (const Json& element : list) {
        auto entry = readEntry(element);
        if (!entry) return {};
        entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace

AdSettings readAdSettings(const Json& document, const Settings& build) {
    AdSettings settings{.eu = toText(member(document, "eu")) == "1",
                        .uh = readNumber(member(document, "uh")).value_or(0),
                        .h = readPlacements(member(document, "h"))};
    if (const auto tba = readNumber(member(document, "tba")); tba > 0) settings.tba = Seconds(*tba);

    const Json& list = member(member(document, "s"), nameOf(build.targetPlatform));
    auto entries = readEntries(list);
    if (!entries || asString(member(document, "a")) != build.more_games_app_id) return settings;

    settings.isValid = true;
    settings.entries = std::move(*entries);
    if (!list.empty()) settings.version = readVersion(member(list.front(), "v"));
    return settings;
}

}  // namespace ashvolo
