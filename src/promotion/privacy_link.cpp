/*
 * Chains the parental gate, a question and the browser, each step starting only from the success
 * of the one before.
 */
#include "promotion/privacy_link.hpp"

#include "toolkit/parental_gate.hpp"

namespace ashvolo {

void offerPrivacyPage(App& app, Owner& owner, const std::string& url) {
    const auto ask = [&owner, url] {
        const Alert question{"Confirm", "Would you like to visit our Privacy Policy webpage?", {"No", "Yes"}};
        owner.engine.alerts.show(owner, question, [&owner, url](std::optional<int> button) {
            constexpr int yesButton = 2;
            // Buttons count from 1, so "Yes" is 2; an empty answer compares unequal and opens
            // nothing.
            if (button == yesButton) owner.engine.host.openURL(url);
        });
    };
    parental_gate::show_dialog(app, owner, {.success_callback = ask});
}

}  // namespace ashvolo
