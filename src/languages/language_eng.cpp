/*
 * Holds the English texts as one constant table, which other code reaches through the declaration
 * in language_table.hpp.
 */
#include "languages/language_table.hpp"

namespace ashvolo {

// Notifications are matched to their records by position alone, so moving a line here changes
// which record gets which text, and the other languages would have to move theirs too. The views
// point at literals, which live as long as the program.
const LanguageTable language_eng{
    .language_name = "English",
    .daily_bonus = "DAILY BONUS",
    .day = "DAY",
    .today = "TODAY",
    .native_confirm = "Confirm",
    .native_do_exit = "Do you really want to exit?",
    .native_yes = "Yes",
    .native_no = "No",
    .notifications =
        {
            "🔥 There is a fire in the house nearby. Let's go! 🏠",
            "Some kids are trapped in a house in the neighborhood. Let's help them! 😨",
            "💦 The water is rising in the north. Let's go! 💦",
            "Get the boat ready, there is a flood! 🚣",
            "Time to slide down the pole to the garage. 🚨 The fire truck is ready! 🚒",
            "The fire truck is ready and waiting. Come quick! 🚒",
            "Quickly get to the garage. Use a pole! 🧯",
            "🆘 The dispatcher needs some help in the office. Please come quickly! 🆘",
            "🐈 There are some cats trapped in a tree. Let's get them to safety! 🌳",
            "🏔️ The earthquake scared some kids. We need to help them. Let's go! 🏔️",
        },
};

}  // namespace ashvolo
