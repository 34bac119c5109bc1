// One unit's waterfall: its hooks in the order of their priority, and the cursor that walks them.
#pragma once

#include <deque>

#include "lib_ads/provider_lib.hpp"

namespace ashvolo {

class RoadMap {
public:
    /// What a walk needs to know of the world.
    struct Conditions {
        std::int64_t now = 0;
        /// For this long a hook that failed is left alone.
        std::chrono::seconds failedHookWait{};
        std::function<bool(const std::string& provider)> isReady{};
    };

    RoadMap() = default;
    explicit RoadMap(std::vector<AdHook> hooks);

    const std::vector<AdHook>& hooks() const { return hooks_; }
    bool empty() const { return hooks_.empty(); }
    /// The hook at the cursor; null while the unit is at rest.
    const AdHook* current() const { return counter_ > 0 ? &hooks_[counter_ - 1] : nullptr; }
    /// The same, if its last load succeeded.
    const AdHook* loaded() const { return current() && current()->success ? current() : nullptr; }

    // Each walk moves the cursor to the next hook that may be loaded and returns it, or null once it has
    // been all the way round.

    /// For interstitials and videos, which take turns by their caps.
    const AdHook* walkFullScreen(const Conditions& conditions);
    /// For banners and panels, which stay with their hook unless the `next` one is asked for.
    const AdHook* walkInline(bool next, const Conditions& conditions);

    /// Books the answer to a load on the hook at the cursor.
    void noteAnswer(bool success, std::int64_t now);
    /// Counts a show of the hook at the cursor, and puts the unit at rest.
    void noteShow();

    bool hasReachedACap() const;
    /// Starts a new cycle. The answers to earlier loads are kept.
    void reset_road_map();

    /// For the debug log.
    Json describe() const;

    /// The provider whose answer to a load is awaited.
    std::optional<std::string> listen_to;

private:
    size_t following() const { return counter_ % hooks_.size() + 1; }
    void moveTo(size_t index);

    std::vector<AdHook> hooks_;
    // Indexes count from 1.
    size_t counter_ = 0;
    std::optional<size_t> starting_id_;  ///< Where the walk under way began.
    std::deque<size_t> skipped_;         ///< Hooks that would not follow their own provider; they come last.
    bool isTryingSkipped_ = false;
    std::optional<std::string> last_provider_shown_;
};

}  // namespace ashvolo
