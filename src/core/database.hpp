// "options.data": what the player last answered to the rate dialog, and when. Each call reads the file at
// most once, so that its caller decides how often the file is touched.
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
    explicit Database(Engine& engine) : engine_(engine) {}

    /// Writes "ask again" and the present time when there is no file; reads nothing.
    void createIfMissing() const;
    /// Reads the file: nothing when it is missing or damaged.
    std::optional<RateRecord> getRateDialog() const;
    /// Reads the file, sets the two keys and writes it back whole; answers whether it could.
    bool setRateDialog(RateChoice choice, std::int64_t date) const;

private:
    Engine& engine_;
};

}  // namespace ashvolo
