// "options.data": what the player last answered to the rate dialog, and when.
#pragma once

#include <cstdint>
#include <optional>

namespace ashvolo {

class Engine;

enum class RateChoice { askAgain = 1, rated = 2 };

struct RateRecord {
    RateChoice choice;
    std::int64_t date;  ///< Seconds since the epoch.
};

class Database {
public:
    /// Writes the file, with "ask again" and the present time, when it is missing or damaged.
    explicit Database(Engine& engine);

    /// Nothing when the file could not even be made.
    std::optional<RateRecord> getRateDialog() const;
    bool setRateDialog(RateChoice choice, std::int64_t date) const;

private:
    Engine& engine_;
};

}  // namespace ashvolo
