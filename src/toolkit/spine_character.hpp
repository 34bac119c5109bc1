// The game's people. Hero, dispatcher and children are all one skeleton, dressed by gender, suit and helmet
// and driven by named animations. A character faces left, stands on its origin, and moves only when its
// owner calls update().
#pragma once

#include "core/app.hpp"
#include "platform/skeleton/animation_state.hpp"

namespace ashvolo {

inline constexpr const char* POSE_IDLE = "idle";
inline constexpr const char* POSE_STANDING_NET = "idle-carry";
inline constexpr const char* POSE_MOVING_NET = "walk-carry";
inline constexpr const char* POSE_RUNNING = "run";
inline constexpr const char* POSE_WALKING = "walk-boy-kid";
inline constexpr const char* POSE_POLE = "pole-idle";
inline constexpr const char* POSE_POLE_EXTEND = "pole-arm-strech";
inline constexpr const char* POSE_POLE_EXTEND_IDLE = "pole-arm-strech-idle";
inline constexpr const char* POSE_JUMP = "jump2";
inline constexpr const char* POSE_HOLDING_LADDER = "idle-carry";
inline constexpr const char* POSE_MOVING_LADDER = "walk-carry";
inline constexpr const char* POSE_CLIMBING = "climb-vertical";
inline constexpr const char* POSE_STANDING_ON_LADDER = "climb-vertical-still";
inline constexpr const char* POSE_MISSION_FAILED = "shrug";
inline constexpr const char* POSE_MISSION_COMPLETE = "thumbs-up-ending";
inline constexpr const char* POSE_THUMBS_UP = "thumbs-up-dispacher";
inline constexpr const char* POSE_SIT = "sit-boy";
inline constexpr const char* POSE_RUN = "run";
inline constexpr const char* POSE_EXTINGUISHING = "extinguishing";

inline constexpr std::array kidSkins{"kid1", "kid2", "kid3", "kid4", "girl1", "girl2"};

/// Behind the animation that is playing, or at once.
enum class Start { queued, now };
enum class Play { loop, once };
enum class Order { listed, random };

/// Reads a skeleton file once in a run.
std::shared_ptr<const SkeletonData> loadSkeleton(App& app, const std::string& path, double scale = 0.25);

class SpineCharacter : public Group {
public:
    /// The player's own figure, in the saved outfit.
    explicit SpineCharacter(App& app, const std::string& pose = POSE_IDLE);

    Handle<Image> shadow;
    Handle<Skeleton> skeleton;
    AnimationState state;

    /// A new, hidden shadow; the name is under the image folder and without ".png".
    void setShadowImage(const std::string& name);
    void isShadowVisible(bool flag) { shadow->isVisible = flag; }

    /// Also puts on the outfit that is saved for that gender.
    void setGender(Gender gender);
    /// Keeps the piece that is not given.
    void setSkin(std::optional<std::string> suit, std::optional<std::string> helmet);
    /// The saved outfit, with a uniform in place of any everyday piece.
    void dressInWorkingClothes();
    void dressCasually();
    void dressAsRandomKid();

    Gender gender() const { return gender_; }
    const std::string& suit() const { return suit_; }
    const std::string& helmet() const { return helmet_; }

    void setSpeed(double speed) { state.timeScale = speed_ = speed; }
    void pause() { state.timeScale = 0; }
    void resume() { state.timeScale = speed_; }

    /// Ends a playlist. False, and no change, when this is the pose already. `delay` is in seconds.
    bool setPose(std::string pose, Start start = Start::queued, Play play = Play::loop, double delay = 0);
    /// The animation that was last asked for, even while it is still queued.
    const std::string& pose() const { return pose_; }
    /// Takes over at the next completion, with the list's second entry. An empty list ends the playlist.
    void playAnimations(std::vector<std::string> list, Order order = Order::listed);

    void update(double dt) { state.advance(dt); }

protected:
    App& app;

private:
    std::string basicSuit() const;
    std::shared_ptr<const Skin> composeSkin(std::string name) const;
    void playNextAnimation();

    Gender gender_ = Gender::boy;
    std::string suit_, helmet_;
    std::string pose_ = "standing";
    double speed_ = 1;
    std::vector<std::string> animations_;
    Order order_ = Order::listed;
    size_t animationsIndex_ = 0;
};

}  // namespace ashvolo
