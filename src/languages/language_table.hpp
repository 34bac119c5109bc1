// The texts of one language, and the six tables that the game has.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ashvolo {

struct LanguageTable {
    std::string_view language_name;
    std::string_view daily_bonus, day, today;
    std::string_view native_confirm, native_do_exit, native_yes, native_no;
    /// In the order of the notification records of the settings.
    std::array<std::string_view, 10> notifications;
};

extern const LanguageTable language_eng, language_fre, language_ger, language_ita, language_por, language_spa;

}  // namespace ashvolo
