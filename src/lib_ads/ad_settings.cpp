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

void readLimits(const Json& record, AdHook& hook) {
    if (!record.is_object()) return;
    for (const auto& [placement, limits] : record.items())
        if (limits.is_object())
            hook.limits.emplace(placement, ViewLimits{readNumber(member(limits, "shows_per_day")),
                                                      readNumber(member(limits, "shows_per_hour"))});
}

/// Nothing for an entry that makes its document invalid.
std::optional<AdSettings::Entry> readEntry(const Json& entry) {
    for (const char* required : {"p", "pid", "pr", "ty"})
        if (!isTruthy(member(entry, required))) return {};

    const Json par = parseAnswer(asString(member(entry, "par")).value_or("")).value_or(Json());
    const auto field = [&](std::string_view key) -> const Json& {
        return isTruthy(member(entry, key)) ? member(entry, key) : member(par, key);
    };
    const auto priority = readNumber(field("pr"));
    const auto cap = isTruthy(field("cap")) ? readNumber(field("cap")) : AdHook{}.cap;
    if (!priority || !cap) return {};

    AdHook hook{.p = toText(field("p")),
                .pid = readText(field("pid")),
                .sid = readText(member(entry, "sid")),
                .tid = readText(member(entry, "tid")),
                .ty = adTypeNamed(toText(field("ty"))),
                .pr = *priority,
                .cap = *cap,
                .s = readNumber(field("s")) == 1,
                .fpe = asNumber(field("fpe")) == 1,
                .yAlign = asString(field("yAlign")),
                .banner_size = asString(field("banner_size")),
                .size = asString(field("size")),
                .banner_width = readNumber(field("banner_width")),
                .banner_height = readNumber(field("banner_height")),
                .url_params = asString(field("url_params"))};
    remap(hook);
    const InitParams ids{.pid = hook.pid, .sid = hook.sid, .tid = hook.tid};

    if (!hook.sid) hook.sid = readText(field("sid"));
    if (!hook.tid) hook.tid = readText(field("tid"));
    if (asNumber(field("mid")) != 0) hook.mid = readText(field("mid"));
    readLimits(entry, hook);
    readLimits(par, hook);
    return AdSettings::Entry{std::move(hook), ids};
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
