/*
 * Holds the Brazilian Portuguese texts as one constant table, laid out like those of the other
 * languages.
 */
#include "languages/language_table.hpp"

namespace ashvolo {

// The designators have to follow the order in which LanguageTable declares its fields, as C++
// requires. A field left out would compile and be an empty text, so a new field in the struct
// needs a line in each language.
const LanguageTable language_por{
    .language_name = "Português Brasileiro",
    .daily_bonus = "BÔNUS DIÁRIO",
    .day = "DIA",
    .today = "HOJE",
    .native_confirm = "Confirmar",
    .native_do_exit = "Você realmente deseja sair?",
    .native_yes = "Sim",
    .native_no = "Não",
    .notifications =
        {
            "🔥 Tem um incêndio na casa aqui perto. Vamos lá! 🏠",
            "Algumas crianças estão presas em uma casa do bairro. Vamos ajudá-las! 😨",
            "💦 A água está subindo no norte. Vamos lá! 💦",
            "Prepare o barco, tem uma enchente! 🚣",
            "É hora de escorregar pelo poste até a garagem. 🚨 O caminhão de bombeiros está pronto! 🚒",
            "O caminhão de bombeiros está pronto e esperando. Venha rápido! 🚒",
            "Corra para a garagem. Use o poste! 🧯",
            "🆘 A central precisa de ajuda no escritório. Venha rápido, por favor! 🆘",
            "🐈 Alguns gatos estão presos em uma árvore. Vamos salvá-los! 🌳",
            "🏔️ O terremoto assustou algumas crianças. Precisamos ajudá-las. Vamos lá! 🏔️",
        },
};

}  // namespace ashvolo
