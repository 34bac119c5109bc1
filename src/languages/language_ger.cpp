/*
 * Holds the German texts as one constant table, stored as ready-made strings with nothing to fill
 * in at run time.
 */
#include "languages/language_table.hpp"

namespace ashvolo {

// The last notification is one text in two adjacent literals, so the emoji on the line of its own
// belongs to the sentence before it. Keep the space at the end of the first literal, as joining
// the two adds none.
const LanguageTable language_ger{
    .language_name = "Deutsch",
    .daily_bonus = "TAGESBONUS",
    .day = "TAG",
    .today = "HEUTE",
    .native_confirm = "Bestätigen",
    .native_do_exit = "Wirklich beenden?",
    .native_yes = "Ja",
    .native_no = "Nein",
    .notifications =
        {
            "🔥 Im Haus nebenan brennt es. Los geht's! 🏠",
            "In einem Haus in der Nachbarschaft sitzen Kinder fest. Helfen wir ihnen! 😨",
            "💦 Im Norden steigt das Wasser. Los geht's! 💦",
            "Mach das Boot bereit, es gibt Hochwasser! 🚣",
            "Zeit, die Stange hinunter in die Garage zu rutschen. 🚨 Das Feuerwehrauto ist bereit! 🚒",
            "Das Feuerwehrauto steht bereit und wartet. Komm schnell! 🚒",
            "Schnell in die Garage. Nimm die Rutschstange! 🧯",
            "🆘 Die Leitstelle braucht Hilfe im Büro. Bitte komm schnell! 🆘",
            "🐈 Ein paar Katzen sitzen auf einem Baum fest. Bringen wir sie in Sicherheit! 🌳",
            "🏔️ Das Erdbeben hat ein paar Kinder erschreckt. Wir müssen ihnen helfen. Los geht's! "
            "🏔️",
        },
};

}  // namespace ashvolo
