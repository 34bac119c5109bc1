/*
 * Draws the coin counter from the session's total, which stays the one source of the number: a
 * change made elsewhere appears only at the next refresh(). Paying, showing and saving are
 * separate steps, and increaseCoinAmount() runs all three in that order.
 */
#include "toolkit/coins_view.hpp"

#include "core/common.hpp"
#include "toolkit/buttons.hpp"
#include "toolkit/fonts.hpp"
#include "toolkit/screen_hooks.hpp"

namespace ashvolo {

CoinsView::CoinsView(App& app) : Group(app.engine), app_(app) {
    moveTo({engine.screen.right() - 55 - app.utils.get_safe_offset(), engine.screen.top() + 30});
    addImage("images/interface/coin-pad.png", {98, 53});
    // The box is only as high as its line, so that a pulse swells the number where it stands.
    label_ = addText(std::to_string(app.session.coins),
                     {.font = fonts::display, .size = 14, .box = Size{50, 0}}, {15, -1});
    coin_ = addImage("images/interface/coin.png", {35, 35}, {-21, -1});
}

void CoinsView::refresh(bool animate) {
    common::print(app_, "Refreshing coins view");
    label_->setText(std::to_string(app_.session.coins));
    if (!animate) return;
    // A pulse still under way is dropped and its scale undone, so that quick refreshes do not
    // build on a swollen number.
    label_->cancelTweens();
    label_->setScale(1);
    label_->tween({.scale = 1.2}, 300ms, easing::continuousLoop).repeat(2);
}

void CoinsView::increaseCoinAmount() {
    payCoins(app_, 1);
    refresh();
    tween({.scale = 1.1}, 300ms, easing::continuousLoop).repeat(2);
    app_.utils.persistence.saveSession();
}

void CoinsView::bounce() {
    commonUI::bounceAnimation(*this);
}

void CoinsView::animateCoin() {
    commonUI::bounceAnimation(*coin_);
}

void payCoins(App& app, int amount) {
    commonUI::logEvent(app, app.engine.scenes.currentName(), "coinsAdded", std::to_string(amount), amount);
    // The sum stops at the limit of its type instead of wrapping round, while the report above
    // carries the full amount asked for.
    app.session.coins = saturatingAdd(app.session.coins, amount);
}

}  // namespace ashvolo
