// The three kids and the sofa they hide around: their hide-and-seek, who stands in the flashlight's beam,
// and how five are saved with three in the room.
#pragma once

#include "minigames/livingroom/kid.hpp"
#include "minigames/shared/trapped_kids.hpp"

namespace ashvolo::livingroom {

class Kids : public Group {
public:
    static constexpr int toSave = 5;

    Kids(App& app, Callback onSaved);

    int savedKidCount() const { return savedKidCount_; }

    void onBeamContact(Kid& kid, ContactPhase phase);
    // A step of the kid that was lit first: it only looks about while the room is not safe to cross.
    void turnLitKid();
    void leadLitKid(double dt);
    /// Sends off every kid that has come to the left edge.
    void checkForFinishPositions();

    void update(double dt);

private:
    Handle<Kid> addKid(const KidPlan& plan);
    void playHideAndSeek();
    /// Null when the beam is on nobody, or on a kid that is on its way out.
    Kid* litKid() const;
    bool isLit(Kid& kid) const;
    void sendOff(Kid& kid);
    void save(Kid& kid);
    void destroyOrResetKid(Kid& kid);

    App& app_;
    Callback onSaved_;
    KidDresses kidDresses_;
    SadSounds sadSounds_;
    std::array<Handle<Kid>, 3> kids_;
    std::vector<Kid*> flashlightKids_;  ///< In the order in which the beam came to them.
    int savedKidCount_ = 0, kidsOnScene_ = 3;
    double clock_ = 0;
};

}  // namespace ashvolo::livingroom
