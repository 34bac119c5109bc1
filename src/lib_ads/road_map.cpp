/*
 * Chooses which hook a unit loads next and books what became of it. A walk moves the cursor from
 * hook to hook until one may load or the round is complete; noteAnswer then writes the result to
 * the hook at the cursor, and noteShow counts the ad and sends the cursor back to rest.
 */
#include "lib_ads/road_map.hpp"

#include <algorithm>

#include "platform/json.hpp"

namespace ashvolo {
namespace {

bool isCapped(const AdHook& hook) {
    return hook.displayed >= hook.cap;
}

// With a wait of 60 s, a hook that failed at 100 is passed over up to 159 and free again at 160.
// The absolute value keeps a clock that was set far back from blocking it for long.
bool hasJustFailed(const AdHook& hook, const RoadMap::Conditions& conditions) {
    return !hook.success && hook.last_try &&
           std::abs(conditions.now - *hook.last_try) < conditions.failedHookWait.count();
}

}  // namespace

RoadMap::RoadMap(std::vector<AdHook> hooks) : hooks_(std::move(hooks)) {
    // Lower numbers come first, and hooks of equal priority keep the order they were given in.
    std::ranges::stable_sort(hooks_, {}, &AdHook::pr);
}

void RoadMap::moveTo(size_t index) {
    counter_ = index;
    if (!starting_id_) starting_id_ = index;
}

const AdHook* RoadMap::walkFullScreen(const Conditions& conditions) {
    while (true) {
        // Needs at least one hook, as following() takes a remainder by their number. With three
        // hooks and the cursor at 2, a round goes 3, 1, 2 and ends when 3 comes up again.
        size_t candidate = following();
        if (candidate == starting_id_ || isTryingSkipped_) {
            starting_id_.reset();
            if (skipped_.empty()) return nullptr;
            isTryingSkipped_ = true;
            // Forgotten here, or the hooks put off for following their own provider would be put
            // off once more.
            last_provider_shown_.reset();
            candidate = skipped_.front();
            skipped_.pop_front();
        }
        moveTo(candidate);

        const AdHook& hook = *current();
        if (isCapped(hook) || hasJustFailed(hook, conditions)) continue;
        if (hook.fpe && hook.p == last_provider_shown_)
            skipped_.push_back(candidate);
        else if (conditions.isReady(hook.p))
            return &hook;
    }
}

const AdHook* RoadMap::walkInline(bool next, const Conditions& conditions) {
    // Without `next` the current hook is tried again before the cursor moves. Caps play no part
    // here.
    for (bool moves = next || !current();; moves = true) {
        if (moves && following() == starting_id_) {
            starting_id_.reset();
            return nullptr;
        }
        if (moves) moveTo(following());
        if (!hasJustFailed(*current(), conditions) && conditions.isReady(current()->p)) return current();
    }
}

void RoadMap::noteAnswer(bool success, std::int64_t now) {
    // A success ends the round. A failure keeps its starting point, so the next walk carries on
    // and stops where the round began.
    if (success) starting_id_.reset();
    if (!current()) return;
    AdHook& hook = hooks_[counter_ - 1];
    hook.success = success;
    hook.last_try = now;
}

void RoadMap::noteShow() {
    AdHook& shown = hooks_.at(counter_ - 1);
    ++shown.displayed;
    // Hooks with the same mid share one count, so a show of either uses up the cap of both.
    for (AdHook& hook : hooks_)
        if (shown.mid && hook.mid == shown.mid) hook.displayed = shown.displayed;
    last_provider_shown_ = shown.p;
    // While the skipped hooks are having their turn, the rest of the queue must survive the show.
    if (!isTryingSkipped_) skipped_.clear();
    counter_ = 0;
}

bool RoadMap::hasReachedACap() const {
    return std::ranges::any_of(hooks_, isCapped);
}

void RoadMap::reset_road_map() {
    for (AdHook& hook : hooks_) hook.displayed = 0;
    counter_ = 0;
    listen_to.reset();
    last_provider_shown_.reset();
    skipped_.clear();
    isTryingSkipped_ = false;
}

Json RoadMap::describe() const {
    Json record{{"counter", counter_}, {"skipped", skipped_}, {"hooks", Json::array()}};
    if (starting_id_) record["starting_id"] = *starting_id_;
    if (listen_to) record["listen_to"] = *listen_to;
    if (last_provider_shown_) record["last_provider_shown"] = *last_provider_shown_;
    if (isTryingSkipped_) record["mode"] = "skipped";
    for (const AdHook& hook : hooks_) {
        Json entry{
            {"p", hook.p},     {"pid", hook.pid.value_or("")}, {"ty", nameOf(hook.ty)},  {"pr", hook.pr},
            {"cap", hook.cap}, {"displayed", hook.displayed},  {"success", hook.success}};
        if (hook.last_try) entry["last_try"] = *hook.last_try;
        record["hooks"].push_back(std::move(entry));
    }
    return record;
}

}  // namespace ashvolo
