/*
 * Checks how the language is chosen at the start and during play, and that the texts and flags
 * behind it are complete. The choice shows in two places that must agree: the table in use and the
 * index saved in the session. That index counts from 1, while the list of languages counts from 0.
 */
#include "platform/json.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

TEST(Languages, EveryStartFollowsTheDeviceAnew) {
    // Only the part before the underscore counts, in either case of letters. A locale that offers
    // no usable language falls back to 1.
    const std::pair<const char*, int> cases[]{{"de_AT", 4}, {"pl_PL", 1}, {"DE", 4},  {"zh_TW", 1},
                                              {"pt_BR", 9}, {"", 1},      {"es", 12}, {"xx", 1}};
    // Shared by all the cases, so each start finds the language saved by the one before and must
    // replace it.
    const TemporaryDirectory documents;
    for (const auto& [locale, index] : cases) {
        TestGame game({.locale = locale, .documents = documents.path()});
        EXPECT_EQ(game.app().curr_lang, def_languages()[index - 1].table) << locale;
        EXPECT_EQ(game.app().utils.persistence.loadTable("session.dat")->at("language_index"), index)
            << locale;
    }
}

TEST(Languages, OnlyAnEnabledLanguageCanBeChosen) {
    TestGame game;
    Languages& languages = game.app().utils.languages;
    EXPECT_EQ(languages.get_active_languages().size(), 6);
    // 3 is accepted; 2 and 99 are refused and must leave both the table and the saved index at 3.
    for (const int wanted : {3, 2, 99}) {
        languages.set_language(wanted);
        EXPECT_EQ(game.app().curr_lang, &language_fre) << wanted;
        EXPECT_EQ(game.app().utils.persistence.loadTable("session.dat")->at("language_index"), 3);
    }
}

TEST(Languages, EveryLanguageHasItsFlag) {
    TestDevice device;
    for (const Language& language : def_languages())
        EXPECT_EQ(device.engine().stage.addImage(language.iconImage())->size(), Language::iconSize)
            << language.flag;
}

TEST(Languages, TextsAreFoundByKeyAndGroup) {
    TestGame game({}, {.store = "windows"});
    Languages& languages = game.app().utils.languages;
    EXPECT_EQ(languages.get_text("day"), "DAY");
    // In a group that is a list the key is a position counted from 1, so "3" is element 2. A key
    // that isn't found gives an empty text.
    EXPECT_EQ(languages.get_text("3", "notifications"), language_eng.notifications[2]);
    EXPECT_EQ(languages.get_text("day", "notifications"), "");
    EXPECT_EQ(languages.get_text("night"), "");
    EXPECT_EQ(fillPlaceholders("%s: %d%%", {"Day", "5"}), "Day: 5%");
}

TEST(Languages, EveryTranslationKeepsTheEmojiOfItsNotification) {
    const auto emojiOf = [](std::string_view text) {
        // Emoji that begin with these two bytes are four bytes long in UTF-8. Signs that begin
        // otherwise are not compared.
        constexpr std::string_view emojiStart = "\xf0\x9f";
        std::string emoji;
        for (size_t at = text.find(emojiStart); at != text.npos; at = text.find(emojiStart, at + 1))
            emoji += text.substr(at, 4);
        return emoji;
    };
    for (const Language& language : def_languages()) {
        if (language.disabled()) continue;
        for (size_t i = 0; i < language_eng.notifications.size(); ++i)
            EXPECT_EQ(emojiOf(language.table->notifications[i]), emojiOf(language_eng.notifications[i]))
                << language.name;
    }
}

}  // namespace
}  // namespace ashvolo
