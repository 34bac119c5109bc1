/*
 * Dresses one shared skeleton and drives its animations. suit_, helmet_ and gender_ together name
 * a skin, which setSkin() looks up whole or has composeSkin() assemble from two others. setPose()
 * starts a single animation and ends a playlist, while playNextAnimation() moves through a
 * playlist each time an animation completes. pose_ holds the last request and is what setPose()
 * compares with.
 */
#include "toolkit/spine_character.hpp"

#include "core/common.hpp"

namespace ashvolo {
namespace {

constexpr const char* basicHelmet = "basic";
constexpr const char* workingHelmet = "l1-yellow";
constexpr const char* workingSuit = "l2-4";

// The pairs have a direction: "idle" to "sit-kid" cuts over at once, but the way back blends for
// the usual 0.2 seconds.
double mixTime(std::string_view from, std::string_view to) {
    struct Mix {
        std::string_view from, to;
        double seconds;
    };
    static constexpr Mix exceptions[] = {
        {"pole-idle", "pole-arm-strech-idle", 0.4},
        {"pole-arm-strech-idle", "pole-idle", 0.4},
        {"idle", "sit-kid", 0},
        {"run", "pole", 0},
        {"idle", "pole", 0},
    };
    for (const Mix& mix : exceptions)
        if (mix.from == from && mix.to == to) return mix.seconds;
    return 0.2;
}

Skeleton::ImageLookup partImages(Engine& engine) {
    return [&engine](const std::string& name) {
        const File part = "images/spine/" + name + ".png";
        // A part without a loadable picture is drawn with the empty image.
        return engine.textures.canLoad(part) ? part : File("images/empty.png");
    };
}

bool belongsToHelmet(std::string_view slot) {
    return slot == "head" || slot == "eyes" || slot == "mouth";
}

}  // namespace

std::shared_ptr<const SkeletonData> loadSkeleton(App& app, const std::string& path, double scale) {
    // The path alone is the key, so `scale` counts only for the call that first reads the file.
    // The reference lets the assignment below fill the cache entry itself.
    auto& data = app._cachedSkeletons[path];
    if (data) {
        common::print(app, "Returning cached skeleton for id:{}", path);
        return data;
    }
    data = readSkeleton(app.engine, path, scale);
    std::string skins;
    for (const auto& skin : data->skins) skins += ' ' + skin->name;
    common::print(app, "Creating new skeleton for id:{}", path);
    common::print(app, "Creating new skins:{}", skins);
    return data;
}

SpineCharacter::SpineCharacter(App& app, const std::string& pose)
    : Group(app.engine),
      skeleton(add<Skeleton>(loadSkeleton(app, "spine/ashvolo.json"), partImages(engine))),
      state(*skeleton, mixTime),
      app(app) {
    setShadowImage("character-shadow");
    // The outfit comes before the pose, because setPose() looks at suit_ to choose the idle
    // animation.
    setGender(playerGender(app.session));
    setPose(pose, Start::now);
    update(0);
}

void SpineCharacter::setShadowImage(const std::string& name) {
    shadow.remove();
    shadow = addImage(common::imagePath(name + ".png"), {105, 34}, {0, -5});
    shadow->blend = Blend::multiply;
    shadow->isVisible = false;
    // The shadow is added after the skeleton and would otherwise be drawn over it.
    shadow->toBack();
}

std::string SpineCharacter::basicSuit() const {
    return std::string(nameOf(gender_)) + "-basic";
}

void SpineCharacter::setGender(Gender gender) {
    gender_ = gender;
    const Session& saved = app.session;
    const bool isBoy = gender == Gender::boy;
    setSkin((isBoy ? saved.boySuit : saved.girlSuit).value_or(basicSuit()),
            (isBoy ? saved.boyHelmet : saved.girlHelmet).value_or(basicHelmet));
}

void SpineCharacter::dressInWorkingClothes() {
    // Reloads the saved outfit first, so that clothes put on since then don't count. A saved suit
    // with no saved helmet keeps the suit and gets "l1-yellow".
    setGender(gender_);
    setSkin(suit_ == basicSuit() ? workingSuit : suit_, helmet_ == basicHelmet ? workingHelmet : helmet_);
}

void SpineCharacter::dressCasually() {
    setSkin(basicSuit(), basicHelmet);
}

void SpineCharacter::dressAsRandomKid() {
    // This bypasses suit_ and helmet_, which keep their old values; setPose() therefore also
    // checks the skeleton's own skin name.
    skeleton->setSkin(engine.random.pick(kidSkins));
}

void SpineCharacter::setSkin(std::optional<std::string> suit, std::optional<std::string> helmet) {
    if (suit) suit_ = *suit;
    if (helmet) helmet_ = *helmet;
    // A girl in everyday clothes gives "suit-girl-basic-helmet-girl-basic".
    const std::string name = fmt::format("suit-{}-helmet-{}-{}", suit_, nameOf(gender_), helmet_);
    const auto whole = skeleton->data().findSkin(name);
    skeleton->setSkin(whole ? whole : composeSkin(name));
}

std::shared_ptr<const Skin> SpineCharacter::composeSkin(std::string name) const {
    const SkeletonData& data = skeleton->data();
    // Takes the first skin whose name contains the part, wherever it stands in the name.
    const auto firstNamed = [&data](const std::string& part) -> const Skin* {
        for (const auto& skin : data.skins)
            if (skin->name.find(part) != std::string::npos) return skin.get();
        return nullptr;
    };

    Skin outfit{std::move(name)};
    // A damaged record may name a piece that does not exist; the everyday one keeps the figure whole.
    const auto take = [&](bool isHelmet, const std::string& wanted, const std::string& everyday) {
        const Skin* source = firstNamed(wanted);
        if (!source) source = firstNamed(everyday);
        if (!source) return;
        // The key's first half is the slot's index. Head, eyes and mouth go with the helmet and
        // the other slots with the suit, so the two passes never compete for a slot.
        for (const auto& entry : source->attachments)
            if (belongsToHelmet(data.slots[entry.first.first].name) == isHelmet)
                outfit.attachments.insert(entry);
    };
    const std::string helmets = fmt::format("helmet-{}-", nameOf(gender_));
    // The closing dash ends the suit's name, so that "l2-4" can't match "l2-40". A helmet's name
    // comes last in a skin name and has no dash to match.
    take(false, "suit-" + suit_ + "-", "suit-" + basicSuit() + "-");
    take(true, helmets + helmet_, helmets + basicHelmet);
    return std::make_shared<const Skin>(std::move(outfit));
}

bool SpineCharacter::setPose(std::string pose, Start start, Play play, double delay) {
    // The remapping must precede the comparison below, since pose_ stores the remapped name.
    // Otherwise each repeated request for idle would restart it.
    if (pose == POSE_IDLE) {
        const std::string skin = skeleton->skinName();
        if (suit_ == "girl-basic" || skin == "kid1" || skin == "kid2" || skin == "girl1") {
            common::print(app, "Remaping animation");
            pose = "idle-girl-kid";
        }
    }
    if (pose == pose_) return false;

    pose_ = std::move(pose);
    // Clearing the playlist first keeps its completion handler from replacing the new pose.
    playAnimations({});
    if (start == Start::now)
        state.setAnimation(pose_, play == Play::loop);
    else
        state.addAnimation(pose_, play == Play::loop, delay);
    return true;
}

void SpineCharacter::playAnimations(std::vector<std::string> list, Order order) {
    animations_ = std::move(list);
    order_ = order;
    // The index stands for the animation already playing, so the first completion moves on to
    // entry 1, or back to 0 in a list of one.
    animationsIndex_ = 0;
    state.onComplete = nullptr;
    if (animations_.empty()) return;
    state.onComplete = [this] { playNextAnimation(); };
}

void SpineCharacter::playNextAnimation() {
    // Any stride but a whole round lands on another entry, each as likely as the next.
    const int count = static_cast<int>(animations_.size());
    // With four entries and index 1, strides of 1 to 3 lead to 2, 3 or 0, never back to 1.
    const int stride = order_ == Order::random && count > 1 ? engine.random.integer(1, count - 1) : 1;
    animationsIndex_ = (animationsIndex_ + stride) % count;
    pose_ = animations_[animationsIndex_];
    // Played once, not looped, so that its completion calls for the next entry.
    state.setAnimation(pose_, false);
}

}  // namespace ashvolo
