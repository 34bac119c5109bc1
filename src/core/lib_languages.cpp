/*
 * Settles which language the game runs in and points `curr_lang` at its table of texts, from which
 * keys are then looked up. set_language() walks the chain of candidates: the wanted index, the one
 * saved in the session, the device's, and last the default. The lookups call it themselves while
 * no table is loaded. Languages are found by their `index` value, so an index need not be a
 * position in def_languages().
 */
#include "core/lib_languages.hpp"

#include <cctype>

#include "core/app.hpp"

namespace ashvolo {
namespace {

constexpr int english = 1;
constexpr const char* logPrefix = "LIB_LANGUAGES";

// A member pointer for each key lets one list serve the tables of all languages. A text missing
// here is not found by find_text(), even if the table has a field for it.
constexpr std::pair<std::string_view, std::string_view LanguageTable::*> textKeys[]{
    {"language_name", &LanguageTable::language_name},
    {"daily_bonus", &LanguageTable::daily_bonus},
    {"day", &LanguageTable::day},
    {"today", &LanguageTable::today},
    {"native_confirm", &LanguageTable::native_confirm},
    {"native_do_exit", &LanguageTable::native_do_exit},
    {"native_yes", &LanguageTable::native_yes},
    {"native_no", &LanguageTable::native_no},
};

/// Null for a language that is unknown or not offered.
const LanguageTable* tableOf(int index) {
    const auto row = std::ranges::find(def_languages(), index, &Language::index);
    return row == def_languages().end() ? nullptr : row->table;
}

// The letters pass as unsigned char because std::tolower() is undefined for negative values, which
// a plain char may hold for bytes above 127.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

int Languages::get_device_language() {
    const Device& device = app_.engine.device;
    if (!app_.tolvik_settings.use_device_language) return get_default_language();

    const Logger log = app_.logger(logPrefix);
    log("device language: {} identifier: {} country: {}", device.language(), device.locale, device.country());
    for (const Language& row : get_active_languages()) {
        // A row compares its code with either the full locale or the bare language. The first
        // match ends the search, so where a device fits a row of each kind, the order of
        // def_languages() decides.
        if (!equalsIgnoringCase(row.code, row.locale_identifier ? device.locale : device.language()))
            continue;
        log("found device language: {}", row.name_english);
        app_.utils.analytics.logEvent(
            "select_content",
            EventParameters{{"content_type", "init_language"}, {"item_id", std::string(row.name_english)}});
        return row.index;
    }
    return get_default_language();
}

int Languages::get_default_language() const {
    return app_.tolvik_settings.default_language.value_or(english);
}

int Languages::get_selected_language() const {
    return app_.session.language_index.value_or(get_default_language());
}

bool Languages::is_language_enabled(std::optional<int> index) const {
    return index && (*index == get_default_language() || tableOf(*index));
}

std::vector<Language> Languages::get_active_languages() const {
    std::vector<Language> active;
    for (const Language& row : def_languages())
        if (is_language_enabled(row.index)) active.push_back(row);
    return active;
}

void Languages::set_language(std::optional<int> wanted) {
    if (wanted && !is_language_enabled(wanted)) {
        app_.logger(logPrefix)("WARNING: language index {} not enabled!", *wanted);
        wanted.reset();
    }

    const std::optional<int> saved = app_.session.language_index;
    // The device is asked only while the session holds no index, so an earlier choice outlasts a
    // change of the device's language.
    const int kept = saved ? *saved : get_device_language();
    // With default 1 and a saved 4 that is no longer offered, a call without an argument has
    // `kept` 4 and `chosen` 1.
    const int chosen = wanted.value_or(is_language_enabled(kept) ? kept : get_default_language());

    // The default language counts as enabled even when it has no table.
    const LanguageTable* table = tableOf(chosen);
    // The English table stands in for a missing one, so `curr_lang` is not null from here on,
    // which find_text() relies on.
    app_.curr_lang = table ? table : &language_eng;
    // An empty `saved` is unequal to any number, so the first choice is saved too.
    if (chosen != saved) {
        app_.session.language_index = chosen;
        app_.utils.persistence.saveSession();
    }
    languageSet.emit();
}

std::optional<std::string_view> Languages::find_text(std::string_view key, std::string_view group) {
    if (!app_.curr_lang) set_language();
    const LanguageTable& table = *app_.curr_lang;

    if (group.empty()) {
        for (const auto& [name, text] : textKeys)
            if (name == key) return table.*text;
    } else if (group == "notifications") {
        // Keys count from 1 and are compared as text: "3" gives element 2, while "0" and "03" find
        // nothing.
        for (size_t i = 0; i < table.notifications.size(); ++i)
            if (std::to_string(i + 1) == key) return table.notifications[i];
    }
    return {};
}

std::string Languages::get_text(std::string_view key, std::string_view group,
                                const std::vector<std::string>& arguments) {
    const std::string_view text = find_text(key, group).value_or("");
    return arguments.empty() ? std::string(text) : fillPlaceholders(text, arguments);
}

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled;
    auto next = arguments.begin();
    // One character after each "%" is consumed, whatever it is: "Day %d: 50%%" with the argument
    // "3" gives "Day 3: 50%". A placeholder with no argument left vanishes, and a "%" that ends
    // the text is kept.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size())
            filled += text[i];
        else if (text[++i] == '%')
            filled += '%';
        else if (next != arguments.end())
            filled += *next++;
    }
    return filled;
}

}  // namespace ashvolo
