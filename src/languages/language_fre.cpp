/*
 * Holds the French texts as one constant table, with the same fields in the same order as the
 * other languages.
 */
#include "languages/language_table.hpp"

namespace ashvolo {

// The fifth and the last notification are each written as two literals, which the compiler joins
// because no comma stands between them. A comma there would make an eleventh entry, which the
// array of ten rejects.
const LanguageTable language_fre{
    .language_name = "Français",
    .daily_bonus = "BONUS QUOTIDIEN",
    .day = "JOUR",
    .today = "AUJOURD'HUI",
    .native_confirm = "Confirmer",
    .native_do_exit = "Voulez-vous vraiment quitter le jeu ?",
    .native_yes = "Oui",
    .native_no = "Non",
    .notifications =
        {
            "🔥 Il y a le feu dans la maison d'à côté. Allons-y ! 🏠",
            "Des enfants sont coincés dans une maison du quartier. Aidons-les ! 😨",
            "💦 L'eau monte dans le nord. Allons-y ! 💦",
            "Prépare le bateau, il y a une inondation ! 🚣",
            "C'est l'heure de glisser le long de la barre jusqu'au garage. 🚨 Le camion de pompiers est prêt "
            "! 🚒",
            "Le camion de pompiers est prêt et t'attend. Viens vite ! 🚒",
            "File vite au garage. Prends la barre ! 🧯",
            "🆘 Le standard a besoin d'aide au bureau. Viens vite, s'il te plaît ! 🆘",
            "🐈 Des chats sont coincés dans un arbre. Mettons-les en sécurité ! 🌳",
            "🏔️ Le tremblement de terre a fait peur à des enfants. Il faut les aider. Allons-y ! "
            "🏔️",
        },
};

}  // namespace ashvolo
