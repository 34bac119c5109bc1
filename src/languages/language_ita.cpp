/*
 * Holds the Italian texts as one constant table, whose strings are views of literals and so need
 * no clean-up.
 */
#include "languages/language_table.hpp"

namespace ashvolo {

// Keep ten notifications here. The array takes fewer without an error and leaves the rest as empty
// texts: with nine lines the tenth record would have nothing to show, while an eleventh line would
// not compile.
const LanguageTable language_ita{
    .language_name = "Italiano",
    .daily_bonus = "BONUS GIORNALIERO",
    .day = "GIORNO",
    .today = "OGGI",
    .native_confirm = "Conferma",
    .native_do_exit = "Vuoi davvero uscire?",
    .native_yes = "Si",
    .native_no = "No",
    .notifications =
        {
            "🔥 C'è un incendio nella casa qui vicino. Andiamo! 🏠",
            "Dei bambini sono bloccati in una casa del quartiere. Aiutiamoli! 😨",
            "💦 L'acqua sta salendo a nord. Andiamo! 💦",
            "Prepara la barca, c'è un'alluvione! 🚣",
            "È ora di scivolare lungo il palo fino al garage. 🚨 Il camion dei pompieri è pronto! 🚒",
            "Il camion dei pompieri è pronto e ti aspetta. Vieni subito! 🚒",
            "Corri in garage. Usa il palo! 🧯",
            "🆘 La centrale ha bisogno di aiuto in ufficio. Vieni subito, per favore! 🆘",
            "🐈 Dei gatti sono bloccati su un albero. Portiamoli in salvo! 🌳",
            "🏔️ Il terremoto ha spaventato dei bambini. Dobbiamo aiutarli. Andiamo! 🏔️",
        },
};

}  // namespace ashvolo
