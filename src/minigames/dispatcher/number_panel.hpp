// The five number buttons that send the firefighter, and the screen that shows which one to press. Each
// number is asked for once.
#pragma once

#include "core/app.hpp"

namespace ashvolo::dispatcher {

class NumberPanel : public Group {
public:
    static constexpr int buttonCount = 5;

    NumberPanel(App& app, std::function<void(int number)> onRightNumber);

    /// Comes to the front and asks for the next number.
    void show();
    void hide();
    /// The numbers of the earlier emergencies glow.
    void update(double dt);

private:
    struct Button {
        Handle<Image> face, pressed;
        bool activated = false;
    };

    Button& button(int number) { return buttons_.at(number - 1); }
    void addButton(int number);
    void onButtonTouched(int number, const Touch& touch);

    std::function<void(int number)> onRightNumber_;
    std::array<Button, buttonCount> buttons_;
    std::vector<int> order_;
    int wanted_ = 0;
    size_t asked_ = 0;
    Handle<Image> wantedPicture_;
    double clock_ = 0;
};

}  // namespace ashvolo::dispatcher
