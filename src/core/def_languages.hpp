// The languages the game knows. Those that have a text table are enabled.
#pragma once

#include <span>

#include "languages/language_table.hpp"
#include "platform/geometry.hpp"

namespace ashvolo {

struct Language {
    static constexpr Size iconSize{22, 16};

    int index = 0;  ///< From 1.
    std::string_view name_english, code, name, file;
    std::string_view flag;                 ///< The file name of its icon.
    const LanguageTable* table = nullptr;  ///< Null for a language that is not offered.
    bool locale_identifier = false;        ///< `code` is a whole locale identifier, not just a language.
    std::string_view csv_tag{};

    bool disabled() const { return table == nullptr; }
    std::string iconImage() const { return "languages/icons/" + std::string(flag); }
};

/// In the order of their indices.
std::span<const Language> def_languages();

}  // namespace ashvolo
