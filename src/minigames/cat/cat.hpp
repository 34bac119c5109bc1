// The cat in the tree. It hides when the climber comes near and shows itself on another branch. One
// object plays all the cats, each in a coat of its own.
#pragma once

#include "core/app.hpp"
#include "platform/skeleton/animation_state.hpp"

namespace ashvolo::cat {

inline constexpr int catsToCatch = 5;

class Cat : public Group {
public:
    /// Hidden at first, on any branch.
    Cat(App& app, std::string_view colour);

    std::string colour() const { return skeleton_->skinName(); }
    bool canBeCaught() const { return isVisible && !animatingHide_; }
    /// How many cats it has played that were caught.
    int caughtCats() const { return caughtCats_; }

    /// `climber` is on the stage, here and below.
    void update(double dt, Point climber);
    /// Vanishes with a meow.
    void beCaught();
    /// Waits as the next cat, hidden and far from the climber. Each is more skittish than the last.
    void comeBack(std::string_view colour, Point climber);

private:
    void resetTimer();
    void decide(Point climber);
    void showElsewhere(Point climber);
    void hide();
    /// False, and no change, for the branch that it is on.
    bool moveToPosition(int index);
    void meow();

    App& app_;
    Handle<Skeleton> skeleton_;
    AnimationState state_;

    int currentPosition_, previousPosition_;
    int caughtCats_ = 0;
    int missedCats_ = 0;       ///< How often this cat has hidden.
    double timeToEscape_ = 0;  ///< Seconds until its next decision.
    bool animatingHide_ = false;
};

}  // namespace ashvolo::cat
