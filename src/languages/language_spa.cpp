/*
 * Holds the Spanish texts as one constant table, which is read-only and shared by whatever code
 * refers to it.
 */
#include "languages/language_table.hpp"

namespace ashvolo {

// The include above matters for linking: a const object at namespace scope is private to its
// source file unless an earlier declaration says extern, and the header has that declaration.
// Without it, users of the table would not find it.
const LanguageTable language_spa{
    .language_name = "Español",
    .daily_bonus = "BONIFICACIÓN DIARIA",
    .day = "DÍA",
    .today = "HOY",
    .native_confirm = "Confirmar",
    .native_do_exit = "¿Seguro que quieres salir?",
    .native_yes = "Sí",
    .native_no = "No",
    .notifications =
        {
            "🔥 Hay un incendio en la casa de al lado. ¡Vamos! 🏠",
            "Unos niños están atrapados en una casa del barrio. ¡Vamos a ayudarlos! 😨",
            "💦 El agua está subiendo en el norte. ¡Vamos! 💦",
            "¡Prepara la lancha, hay una inundación! 🚣",
            "Es hora de bajar por la barra hasta el garaje. 🚨 ¡El camión de bomberos está listo! 🚒",
            "El camión de bomberos está listo y te espera. ¡Ven rápido! 🚒",
            "Corre al garaje. ¡Usa la barra! 🧯",
            "🆘 La central necesita ayuda en la oficina. ¡Ven rápido, por favor! 🆘",
            "🐈 Hay unos gatos atrapados en un árbol. ¡Vamos a ponerlos a salvo! 🌳",
            "🏔️ El terremoto ha asustado a unos niños. Tenemos que ayudarlos. ¡Vamos! 🏔️",
        },
};

}  // namespace ashvolo
