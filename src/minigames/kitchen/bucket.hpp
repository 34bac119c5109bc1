// The bucket of water. It pours over any fire that it is held to, for better or for worse.
#pragma once

#include "minigames/kitchen/fires.hpp"
#include "minigames/kitchen/tool.hpp"

namespace ashvolo::kitchen {

class Bucket : public KitchenTool {
public:
    Bucket(App& app, const Place& place, Fires& fires);

private:
    void onPickUp() override;
    void onLetGo() override;
    void onMeet(Node& other) override;
    void onPart(Node& other) override;

    void playWaterAnimation();
    void stopWaterAnimation();
    void show(const Handle<Image>& picture);

    Fires& fires_;
    Handle<Image> held_, pouring_, gushing_;
    Handle<Emitter> bubbles_;
    Handle<Image> resting_;
    Handle<Blaze> watered_;
    Timer waterAnimation_;
    SoundLoop waterSound_;
};

}  // namespace ashvolo::kitchen
