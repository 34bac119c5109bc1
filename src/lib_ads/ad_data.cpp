/*
 * Keeps the ad times and the rewarded views in one JSON object, where each placement's array sits
 * beside the two single times. Loading tells them apart by type, and views change in memory first
 * and are then saved whole.
 */
#include "lib_ads/ad_data.hpp"

#include <algorithm>

#include "core/app.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

constexpr const char* dataFile = "lib_ads_data.json";
// Typed as seconds so that count() gives 3600 and 86400, the unit of the stored times.
constexpr std::chrono::seconds hour = 1h, day = 24h;

// An absent limit is never reached; a limit of 0 is reached with no views at all.
bool isReached(std::optional<double> limit, size_t views) {
    return limit && *limit <= static_cast<double>(views);
}

}  // namespace

void AdData::load_data_file() {
    const Json record = app_.utils.persistence.loadTable(dataFile).value_or(Json());
    last_update = asInteger(member(record, "last_update"));
    last_suspend = asInteger(member(record, "last_suspend"));
    views.clear();
    if (!app_.utils.persistence.fileExists(dataFile)) save();
    if (!record.is_object()) return;

    for (const auto& [placement, times] : record.items()) {
        if (!times.is_array()) continue;
        for (const Json& value : times)
            if (const auto time = asInteger(value)) views[placement].push_back(*time);
    }
}

void AdData::save() const {
    Json record(views);
    if (last_update) record["last_update"] = *last_update;
    if (last_suspend) record["last_suspend"] = *last_suspend;
    app_.utils.persistence.saveTable(record, dataFile);
}

void AdData::noteView(const std::string& placement) {
    views[placement].push_back(app_.engine.wallClock());
    save();
}

bool AdData::isWithin(const ViewLimits& limits, const std::string& placement) {
    // A limit of 0 must be caught here, because a placement without views is allowed just below.
    if (isReached(limits.shows_per_day, 0) || isReached(limits.shows_per_hour, 0)) return false;
    const auto found = views.find(placement);
    if (found == views.end() || (!limits.shows_per_day && !limits.shows_per_hour)) return true;

    std::vector<std::int64_t>& times = found->second;
    const std::int64_t now = app_.engine.wallClock();
    if (std::erase_if(times, [now](auto time) { return now - time > day.count(); }) > 0) save();
    const auto inLastHour =
        std::ranges::count_if(times, [now](auto time) { return now - time < hour.count(); });
    // With 2 per hour, views 100, 3000 and 4000 seconds ago leave two in the last hour, so the
    // answer is no.
    return !isReached(limits.shows_per_day, times.size()) && !isReached(limits.shows_per_hour, inLastHour);
}

}  // namespace ashvolo
