/*
 * Shows a modal dialog that asks for a sum and lets the caller go on once the right answer is
 * typed. The constructor draws the question, connects the caller's callbacks to two signals, and
 * builds the keypad and the controls. Keys edit answerText_, which check() compares with the sum:
 * a right answer emits passed_ and closes the gate, while a wrong one shakes it, clears the answer
 * and allows another try. isEnabled_ is the latch they share: a pressed control turns it off, and
 * shakeAndAskAgain() turns it on again.
 */
#include "toolkit/parental_gate.hpp"

#include <utility>

#include "toolkit/object.hpp"

namespace ashvolo::parental_gate {
namespace {

constexpr Size keySize{58, 30};
// Enough for every question, since drawQuestion() goes no higher than 99.
constexpr size_t maxDigits = 2;
constexpr Color questionColor = Color::rgb(59, 59, 59), answerColor = Color::rgb(161, 161, 161);
constexpr Color rightColor = Color::rgb(150, 216, 126);

std::string art(const std::string& name) {
    return "images/parental_gate/" + name + ".png";
}

struct Question {
    int a, b;
    int sum() const { return a + b; }
};

/// Two digits, and no carrying.
Question drawQuestion(Random& random) {
    // Starting from 0 forces a first draw. The last digit must be at least 2, so that it can be
    // split into two parts of at least 1.
    int sum = 0;
    while (sum % 10 < 2) sum = random.integer(15, 99);
    // For the sum 47, tens may be 1 to 4 and units 1 to 6. Drawing 2 and 3 gives 23 + 24; drawing
    // 4 and 3 gives 43 + 4, so the second number can have a single digit but is never 0.
    const int tens = random.integer(1, sum / 10), units = random.integer(1, sum % 10 - 1);
    return {10 * tens + units, sum - 10 * tens - units};
}

Sheet parentsSheet() {
    constexpr Size frame{45, 45};
    auto frames = Sheet::grid(80, 5, frame, 2);
    // Five frames lie outside the regular grid and are added by their corners, which makes the 85
    // that the sequence plays. The corner (51, 786) gives the rectangle from there to (96, 831).
    for (const Point corner : {Point{2, 786}, Point{2, 835}, Point{2, 884}, Point{2, 933}, Point{51, 786}})
        frames.push_back({corner.x, corner.y, corner.x + frame.width, corner.y + frame.height});
    return {art("age_gate"), frames, {{"age_gate", Sheet::inOrder(85), 3119.997803ms}}};
}

class Gate final : public Object {
public:
    // The question is drawn before the body runs, because the log line and addQuestion() read it.
    // Children are placed relative to the gate's origin, which moveTo() puts at the centre of the
    // screen.
    Gate(App& app, Owner& owner, Callbacks callbacks)
        : Object(app), log_(app.logger("PARENTRAL_GATE")), question_(drawQuestion(engine.random)) {
        if (callbacks.success_callback) passed_.connect(owner, std::move(callbacks.success_callback));
        if (callbacks.fail_callback) failed_.connect(owner, std::move(callbacks.fail_callback));
        log_("{} + {} = {}", question_.a, question_.b, question_.sum());
        app.KEY_EVENT_BLOCKED.hold(*this);
        onKey([this](const KeyEvent& key) { return handleKey(key); });

        moveTo(Screen::center);
        const Size screen = engine.screen.size();
        // Keeps touches from what lies beneath. The extra width of 20 leaves 10 on each side, more
        // than the 5 by which a wrong answer shakes the gate.
        addRect({screen.width + 20, screen.height}, {}, Color::grey(0, 0.35))->swallowTouches();
        addImage(art("bg"), {183, 265});
        addSprite(parentsSheet(), {-58, -105})->play();
        // A black copy, one unit lower and drawn first, serves as the shadow of the text.
        addText("FOR\nPARENTS", {fonts::systemBold, 13, colors::black}, {15, -104});
        addText("FOR\nPARENTS", {fonts::systemBold, 13}, {15, -105});
        addQuestion();
        addKeypad();
        addControl("cancel", {85, 30}, {-43, 111}, &Gate::giveUp);
        addControl("continue", {85, 30}, {43, 111}, &Gate::check);
        addControl("cancel_big", {41, 41}, {85, -125}, &Gate::giveUp);
    }

private:
    void addQuestion() {
        questionText_ = addText(fmt::format("{} + {} = ", question_.a, question_.b),
                                {fonts::systemBold, 25, questionColor}, {-17, -53});
        answerText_ =
            addText("", {fonts::systemBold, 25, answerColor}, {-17 + questionText_->width() / 2, -53});
        // Anchored by its left edge at the end of the question, so typed digits extend to the
        // right instead of shifting the text about its centre.
        answerText_->anchor.x = 0;
    }

    void addKeypad() {
        // Columns count from 0 and are centred on the middle one. Digit 6 has column 2 and row 1,
        // which gives (58, 15).
        const auto place = [](int column, int row) {
            return Point{(column - 1) * keySize.width, row * keySize.height - 15};
        };
        for (int digit = 1; digit <= 9; ++digit)
            addKey(std::to_string(digit), place((digit - 1) % 3, (digit - 1) / 3));
        addKey("0", place(1, 3));
        addKey("back", place(2, 3));
    }

    void addKey(const std::string& name, Point position) {
        const auto key = addGroup(position);
        key->addImage(art(name == "back" ? "button_back" : "button_inactive"), keySize);
        const auto pressed = key->addImage(art("button_active"), keySize);
        pressed->isVisible = false;
        key->addImage(art(name), keySize);

        // A key types when the touch ends, not when it begins. Sliding off the key gives up the
        // focus, so lifting the finger afterwards types nothing. Touches are consumed even while
        // the gate is disabled.
        key->onTouch([=, this](const Touch& touch) {
            if (touch.phase == Phase::began && isEnabled_) key->takeFocus(touch);
            if (!key->hasFocus(touch)) return true;
            pressed->isVisible = !touch.isOver() && key->bounds().contains(touch.position);
            if (!pressed->isVisible) key->releaseFocus(touch);
            if (touch.isOver() && isEnabled_) type(name);
            return true;
        });
    }

    void addControl(const std::string& name, Size size, Point position, void (Gate::*action)()) {
        addImage(art(name), size, position)->onTouch([this, action](const Touch& touch) {
            // The end of the touch is tested first, so that its beginning does not use up the
            // latch. Once one control has fired, the others and a second press do nothing until
            // the latch is set again.
            if (touch.isOver() && std::exchange(isEnabled_, false)) (this->*action)();
            return true;
        });
    }

    // Back on an empty answer and a third digit both leave the text as it is: "47" followed by 3
    // stays "47".
    void type(const std::string& key) {
        std::string input = answerText_->text();
        if (key == "back" && !input.empty()) input.pop_back();
        if (key != "back" && input.size() < maxDigits) input += key;
        answerText_->setText(input);
    }

    void check() {
        // Compared as text, so an empty answer is simply wrong. No sum is below 15, so a leading
        // zero never matches.
        const bool isRight = answerText_->text() == std::to_string(question_.sum());
        log_("{}", isRight ? "SUCCESS" : "WRONG");
        questionText_->color = answerText_->color = isRight ? rightColor : colors::red;
        if (!isRight) return shakeAndAskAgain();
        // The green answer stays for a second. isEnabled_ remains off meanwhile, so passed_ cannot
        // be emitted twice.
        after(1000ms, [this] {
            passed_.emit();
            destroy();
        });
    }

    void shakeAndAskAgain() {
        static constexpr std::pair<double, Duration> shake[] = {{-5, 40ms}, {5, 80ms},  {-5, 80ms},
                                                                {3, 70ms},  {-3, 70ms}, {0, 40ms}};
        Duration elapsed{};
        for (const auto& [offset, time] : shake) {
            // The tweens are all created now, each delayed by the time of those before it: they
            // start at 0, 40, 120, 200, 270 and 340ms. The last offset is 0, which brings the gate
            // back to the centre at 380ms.
            tween({.x = Screen::center.x + offset}, time).delay(elapsed);
            elapsed += time;
        }
        after(elapsed, [this] {
            isEnabled_ = true;
            questionText_->color = questionColor;
            answerText_->color = answerColor;
            answerText_->setText("");
        });
    }

    void giveUp() {
        log_("FAILED");
        failed_.emit();
        destroy();
    }

    bool handleKey(const KeyEvent& key) {
        log_("key pressed - phase: {}, keyName: {}", nameOf(key.phase), key.keyName);
        if (!engine.device.isBackKey(key)) return false;
        // Closes on the way down, but the other phases of the back key are consumed too, so they
        // do not pass on to another handler. Other keys are left unhandled.
        if (key.phase == KeyPhase::down) destroy();
        return true;
    }

    Logger log_;
    Question question_;
    Signal<void()> passed_, failed_;
    Handle<Text> questionText_, answerText_;
    bool isEnabled_ = true;
};

}  // namespace

Handle<Group> new_dialog(App& app, Owner& owner, Callbacks callbacks) {
    if (app.tolvik_settings.parental_gate)
        return app.engine.stage.add<Gate>(app, owner, std::move(callbacks));
    // Runs before this function returns, so the caller must be ready for it. The empty handle
    // tells that no gate was opened.
    if (callbacks.success_callback) callbacks.success_callback();
    return {};
}

void show_dialog(App& app, Owner& owner, Callbacks callbacks) {
    // Where the build has no gate the stored handle stays empty, so later requests still go
    // through.
    if (!app.parentalGate) app.parentalGate = new_dialog(app, owner, std::move(callbacks));
}

}  // namespace ashvolo::parental_gate
