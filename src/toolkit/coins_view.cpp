#include "toolkit/coins_view.hpp"

#include "core/common.hpp"
#include "toolkit/buttons.hpp"
#include "toolkit/fonts.hpp"
#include "toolkit/screen_hooks.hpp"

namespace ashvolo {
namespace {

constexpr double labelWidth = 50;

}  // namespace

CoinsView::CoinsView(App& app) : Group(app.engine), app_(app) {
    moveTo({engine.screen.right() - 55 - app.utils.get_safe_offset(), engine.screen.top() + 30});
    addImage("images/interface/coin-pad.png", {98, 53});
    // The box is only as high as its line, so that a pulse swells the number where it stands.
    fit_ = addGroup({15, -1});
    label_ = fit_->addText("", {.font = fonts::display, .size = 14, .box = Size{labelWidth, 0}}, {});
    coin_ = addImage("images/interface/coin.png", {35, 35}, {-21, -1});
    showCoins();
}

void CoinsView::showCoins() {
    label_->setText(std::to_string(app_.session.coins));
    // A count too long for the pad is drawn smaller, so that every digit shows.
    double widest = 0;
    for (const Text::Line& line : label_->lines()) widest = std::max(widest, line.box.width());
    fit_->setScale(widest > labelWidth ? labelWidth / widest : 1);
}

void CoinsView::refresh(bool animate) {
    common::print(app_, "Refreshing coins view");
    showCoins();
    if (!animate) return;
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
    app.session.coins = saturatingAdd(app.session.coins, amount);
}

}  // namespace ashvolo
