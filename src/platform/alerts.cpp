/*
 * Shows alerts one at a time from a queue whose front entry is the one on screen. show() appends
 * and draws only when no view exists; a button or the back key leads to answer(), which takes the
 * entry off, tells its handler and draws the next.
 */
#include "platform/alerts.hpp"

#include "platform/display/widgets.hpp"
#include "platform/engine.hpp"

namespace ashvolo {
namespace {

constexpr double boxWidth = 280, margin = 14, gap = 8, buttonHeight = 32;

}  // namespace

void Alerts::show(Owner& owner, Alert alert, Handler handler) {
    engine_.host.noteAlert(alert);
    auto answered = std::make_unique<Signal<void(std::optional<int>)>>();
    if (handler) answered->connect(owner, std::move(handler));
    queue_.push_back({std::move(alert), std::move(answered)});
    if (!view_) present();
}

bool Alerts::answer(std::optional<int> button) {
    // Buttons count from 1, so with two of them 3 is refused, while an empty answer is accepted
    // for an open alert.
    if (!isOpen() || (button && (*button < 1 || *button > std::ssize(queue_.front().alert.buttons))))
        return false;

    // The entry leaves the queue and the view goes before the handler runs, so a handler that
    // calls show() finds a consistent state. The local copy keeps the signal alive while it is
    // emitted.
    const Pending pending = std::move(queue_.front());
    queue_.pop_front();
    view_.remove();
    engine_.guard([&] {
        pending.answered->emit(button);
        closed.emit();
    });
    // A handler may already have presented the next alert through show(); the view check prevents
    // a second box.
    if (isOpen() && !view_) present();
    return true;
}

void Alerts::present() {
    const Alert& alert = queue_.front().alert;
    view_ = engine_.root.addGroup(Screen::center);
    view_->addRect(engine_.screen.actual.size(), {}, Color::grey(0, 0.5));
    view_->swallowTouches();
    view_->onKey([this](const KeyEvent& key) {
        if (engine_.device.isBackKey(key) && key.phase == KeyPhase::down) answer({});
        // Every key is consumed, so none gets past the open alert.
        return true;
    });

    const auto box = view_->addGroup();
    double y = margin;
    const auto addParagraph = [&](const std::string& text, const char* font, double size) {
        const TextStyle style{font, size, Color::grey(0.15), Align::center, Size{boxWidth - 2 * margin, 0}};
        const auto paragraph = box->addText(text, style, {0, y});
        paragraph->anchor.y = 0;
        y += paragraph->height() + gap;
    };
    addParagraph(alert.title, fonts::systemBold, 15);
    addParagraph(alert.message, fonts::system, 12);
    y += gap;

    const int count = static_cast<int>(alert.buttons.size());
    // Two buttons give a pitch of (280 - 28 + 8) / 2 = 130, each 122 wide and centred at -65 and
    // 65. The max avoids dividing by zero when there are no buttons.
    const double pitch = (boxWidth - 2 * margin + gap) / std::max(count, 1);
    for (int i = 0; i < count; ++i) {
        const ButtonStyle style{
            .size = {pitch - gap, buttonHeight}, .label = alert.buttons[i], .fontSize = 13};
        const auto button = box->add<Button>(style, [this, i] { answer(i + 1); });
        button->moveTo({(i - (count - 1) / 2.0) * pitch, y + buttonHeight / 2});
    }

    const double height = y + buttonHeight + margin;
    // The height is known only after the content is laid out, so the background comes last and is
    // sent behind it.
    box->addRoundedRect({boxWidth, height}, 10, {0, height / 2})->toBack();
    box->y = -height / 2;
}

}  // namespace ashvolo
