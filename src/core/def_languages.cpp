/*
 * Holds the fixed table of languages and hands it out as a view, without copying it. A row counts
 * as enabled only if it points to a text table, which six of the 27 rows do.
 */
#include "core/def_languages.hpp"

namespace ashvolo {
namespace {

// The rows are filled by position, and what a row leaves out at its end takes the default from
// Language: Korean stops after its flag, so its table is null and it is disabled. A row that sets
// the last field must spell out the two before it, as Chinese does with nullptr and false. The
// indices run from 1 without gaps, so index 4 stands at position 3.
constexpr Language languages[]{
    {1, "English", "en", "English", "language_eng", "flag_english.png", &language_eng, false, "Tekst"},
    {2, "Chinese", "zh", "简体中文", "language_chi", "flag_chinese.png", nullptr, false,
     "Chinese Simplified"},
    {3, "French", "fr", "Français", "language_fre", "flag_french.png", &language_fre},
    {4, "German", "de", "Deutsch", "language_ger", "flag_german.png", &language_ger},
    {5, "Indonesian", "in", "Bahasa Indonesia", "language_ind", "flag_indonesian.png"},
    {6, "Italian", "it", "Italiano", "language_ita", "flag_italian.png", &language_ita},
    {7, "Korean", "ko", "한국어", "language_kor", "flag_korean.png"},
    {8, "Polish", "pl", "Polski", "language_pol", "flag_polish.png"},
    {9, "Portugese", "pt", "Português Brasileiro", "language_por", "flag_portugese.png", &language_por, false,
     "Portuguese Brazil"},
    {10, "Romunian", "ro", "Română", "language_rom", "flag_romunian.png", nullptr, false, "Romanian"},
    {11, "Russian", "ru", "Русский ", "language_rus", "flag_russian.png"},
    {12, "Spanish", "es", "Español", "language_spa", "flag_spanish.png", &language_spa},
    {13, "Turkish", "tr", "Türkçe", "language_tur", "flag_turkish.png"},
    {14, "Ukrainian", "uk", "Українська", "language_ukr", "flag_ukrainian.png"},
    {15, "Vietnamese", "vi", "Tiếng Việt", "language_vie", "flag_vietnamese.png"},
    {16, "Japanese", "ja", "日本語", "language_jap", "flag_japanese.png"},
    {17, "Arabic", "ar", "العربية", "language_ara", "flag_arabic.png"},
    {18, "Taiwan", "zh_TW", "繁体中文", "language_cht", "flag_taiwan.png", nullptr, true},
    {19, "Czech", "cs", "Čeština", "language_cze", "flag_czech.png"},
    {20, "Danish", "da", "Dansk", "language_dan", "flag_danish.png"},
    {21, "Dutch", "nl", "Nederlands", "language_dut", "flag_dutch.png"},
    {22, "Finnish", "fi", "Suomi", "language_fin", "flag_finnish.png"},
    {23, "Hindi", "hi", "हिन्दी", "language_hin", "flag_hindi.png"},
    {24, "Malay", "ms", "Bahasa Melayu", "language_mal", "flag_malay.png"},
    {25, "Norwegian", "no", "Norsk", "language_nor", "flag_norwegian.png"},
    {26, "Swedish", "sv", "Svenska", "language_swe", "flag_swedish.png"},
    {27, "Thai", "th", "ภาษาไทย", "language_tha", "flag_thai.png"},
};

}  // namespace

// The array lives as long as the program, so the span does not go stale.
std::span<const Language> def_languages() {
    return languages;
}

}  // namespace ashvolo
