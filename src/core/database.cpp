/*
 * Keeps the rate dialog's last answer and its date as two keys in one JSON file. Reading gives a
 * full record or nothing, while writing changes the two keys and leaves the rest of the file as it
 * was.
 */
#include "core/database.hpp"

#include "core/load_save.hpp"
#include "platform/engine.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

constexpr const char* fileName = "options.data";
constexpr const char* dateKey = "rate_dialog_first_show_date";
constexpr const char* choiceKey = "rate_dialog_choice";

}  // namespace

void Database::createIfMissing() const {
    if (!engine_.files.exists(document(fileName))) setRateDialog(RateChoice::askAgain, engine_.wallClock());
}

std::optional<RateRecord> Database::getRateDialog() const {
    const auto options = load_save::Load(engine_, fileName);
    if (!options) return {};
    const auto date = asInteger(member(*options, dateKey));
    // A stored number other than 1 or 2 matches neither choice, so the answer is nothing even when
    // the date is good.
    for (const RateChoice choice : {RateChoice::askAgain, RateChoice::rated})
        if (date && asInteger(member(*options, choiceKey)) == static_cast<int>(choice))
            return RateRecord{choice, *date};
    return {};
}

bool Database::setRateDialog(RateChoice choice, std::int64_t date) const {
    // Written over whatever else the file holds, which stays.
    Json options = load_save::Load(engine_, fileName).value_or(Json::object());
    options[dateKey] = date;
    options[choiceKey] = static_cast<int>(choice);
    return load_save::Save(engine_, options, fileName);
}

}  // namespace ashvolo
