/*
 * Lets the player choose a character, dress it and buy clothes. A gender button calls
 * showWardrobe, which stocks both shelves and walks the character in; onArrived reveals them. From
 * then on each choice on a shelf changes the figure at once, owned or not, and checkCompleteState
 * decides whether to cheer and whether to offer the confirm button. Purchases change coins and
 * ownership immediately, while the outfit reaches the session only in confirm.
 */
#include "scenes/wardrobe/wardrobe.hpp"

#include "core/common.hpp"
#include "toolkit/particles.hpp"
#include "toolkit/screen_hooks.hpp"

namespace ashvolo::wardrobe {
namespace {

// The count must exceed this, so the fourth check cheers. The arrival is counted as well, so
// without a purchase the third piece tried on brings the first cheer.
constexpr int changesBetweenCheers = 3;
/// A child's second tap must not buy a second thing.
constexpr Duration pauseAfterPurchase = 1s;

}  // namespace

Wardrobe::Wardrobe(App& app)
    : GameScene(app, {.screen = constants::screens::wardrobe, .backTo = "menu", .stopsSounds = true}),
      gameLayer_(game->addGroup()) {
    gameLayer_->addImage("images/wardrobe-bcg.png", {704, 360}, Screen::center);
    addShelves();

    character_ = gameLayer_->add<SpineCharacter>(app);
    character_->isShadowVisible(true);
    // The figure waits beyond the right edge until a gender is chosen.
    character_->moveTo({engine.screen.right() + 80, 300});
    character_->setPose(POSE_WALKING);

    selection_ = gameLayer_->addGroup();
    addGenderButton(Gender::girl, {121, 115}, {122, 155});
    addGenderButton(Gender::boy, {115, 115}, {262, 155});
    addOverlay();
}

void Wardrobe::addShelves() {
    helmets_ = gameLayer_->add<Shelf>(app, Shelf::Layout{.shade = "images/closet-no-light-top.png",
                                                         .shadeSize = {150, 130},
                                                         .shadeAt = {190, 93},
                                                         .carouselSize = {318, 90},
                                                         .pageSize = {135, 80},
                                                         .carouselAt = {195, 103}});
    // Each shelf passes only its own piece to setSkin and leaves the other's place empty.
    helmets_->onChosen = [this](const WardrobeItem& helmet) {
        character_->setSkin({}, helmet.skin);
        checkCompleteState();
    };

    suits_ = gameLayer_->add<Shelf>(app, Shelf::Layout{.shade = "images/closet-no-light-bottom.png",
                                                       .shadeSize = {149, 141},
                                                       .shadeAt = {190, 228.5},
                                                       .carouselSize = {318, 100},
                                                       .pageSize = {135, 100},
                                                       .carouselAt = {195, 232}});
    suits_->onChosen = [this](const WardrobeItem& suit) {
        // Read before setSkin replaces the suit. The dress has its own idle, so leaving it calls
        // for the ordinary one.
        const bool stoodInHerDress = character_->suit() == "girl-basic";
        character_->setSkin(suit.skin, {});
        checkCompleteState();
        if (stoodInHerDress) playIdle();
    };

    helmets_->onPricePressed = suits_->onPricePressed = [this](SlidePage& page) { handleItemPurchase(page); };
}

void Wardrobe::addGenderButton(Gender gender, Size size, Point position) {
    const std::string name(nameOf(gender));
    const auto button = selection_->addImage("images/select-" + name + ".png", size, position);
    const auto choose = [this, gender, name] {
        // The buttons can still be touched while they fade for 500ms. A second choice would stock
        // the shelves again and add another carousel to each.
        if (isWardrobe_) return;
        // The gender must be set first, since showWardrobe picks the lists and the worn pieces by
        // it.
        character_->setGender(gender);
        showWardrobe();
        logEvent("buttonPress", name);
    };
    commonUI::addButtonReleaseEvents(app, *button, choose, {.sound = "select"});
}

void Wardrobe::addOverlay() {
    // A player who has not chosen clothes before gets no close button, and so has to confirm an
    // outfit to go on from here.
    if (constants::didSelectClothes(app.session)) commonUI::closeButton(app, *game, [this] { close(); });
    confirmButton_ = commonUI::confirmButton(app, *game, [this] { confirm(); });
    confirmButton_->isVisible = false;
    coinsView_ = game->add<CoinsView>(app);
    addCover();
}

// The carousels are filled at alpha 0 while the figure walks for two seconds, and appear when it
// stands still.
void Wardrobe::showWardrobe() {
    isWardrobe_ = true;
    helmets_->stock(constants::helmetsOf(character_->gender()), character_->helmet());
    suits_->stock(constants::suitsOf(character_->gender()), character_->suit());
    selection_->tween({.alpha = 0}, 500ms, easing::inOutSine).then([this] { selection_->isVisible = false; });
    character_->tween({.x = 420}, 2000ms, easing::inOutSine).then([this] { onArrived(); });
}

void Wardrobe::onArrived() {
    playIdle();
    helmets_->reveal();
    suits_->reveal();
    // Someone who arrives in a complete outfit of their own is offered the confirm button at once.
    checkCompleteState();
    after(1s, [this] {
        // One piece that is not everyday is enough to light both shelves; they stay dark together
        // only when helmet and suit are both the default.
        const bool cameInEverydayClothes = helmets_->openedOnDefault() && suits_->openedOnDefault();
        helmets_->showShade(cameInEverydayClothes);
        suits_->showShade(cameInEverydayClothes);
    });
}

void Wardrobe::playIdle() {
    // A girl in her dress has an idle of her own, which the pose finds by itself.
    character_->setPose(POSE_IDLE);
    if (character_->suit() != "girl-basic")
        character_->playAnimations({"idle", "idle", "idle", "idle", "idle", "idle-1eyeblink"});
}

void Wardrobe::checkCompleteState(bool celebrate) {
    // A purchase passes celebrate and cheers whatever the count; either way the count starts again
    // from zero.
    if (++changedClothes_ > changesBetweenCheers || celebrate) {
        changedClothes_ = 0;
        const bool jumps = celebrate || engine.random.oneIn(2);
        // The cheer starts at once and plays a single time; playIdle then sets what the figure
        // goes back to.
        character_->setPose(jumps ? POSE_JUMP : "idle-open-smile", Start::now, Play::once);
        playIdle();
    }

    // Both pieces must be other than the basic ones and owned. Trying on a helmet that is not yet
    // bought therefore hides the button, and buying it brings the button back.
    const bool isComplete = character_->helmet() != "basic" &&
                            character_->suit().find("basic") == std::string::npos &&
                            areCharacterClothesUnlocked();
    // The exchange stores the new state and returns the old one, so the button is shown or hidden
    // only when the answer changes.
    if (std::exchange(isConfirmOffered_, isComplete) == isComplete) return;
    common::print(app, "{} confirm button", isComplete ? "Showing" : "Hiding");
    isComplete ? confirmButton_->show() : confirmButton_->hide();
}

bool Wardrobe::areCharacterClothesUnlocked() const {
    return helmets_->isUnlocked(character_->helmet()) && suits_->isUnlocked(character_->suit());
}

// The checks run from cheapest outcome to dearest: ignored during the pause, unlocked without
// charge if already owned, a bounce of the coins if there are too few. A price equal to the wallet
// passes, so 50 coins buy an item for 50 and leave 0.
void Wardrobe::handleItemPurchase(SlidePage& page) {
    const WardrobeItem& item = page.item;
    if (purchasePause_) return;
    if (constants::isItemUnlocked(app.session, item.id)) return page.unlock();

    common::print(app, "Purchasing item. Price:{} wallet:{}", item.price, app.session.coins);
    if (app.session.coins < item.price) return coinsView_->bounce();

    // The coins go down before unlockItem, so that its save includes the payment.
    app.session.coins = saturatingAdd(app.session.coins, -item.price);
    constants::unlockItem(app, item.id);  // Its one save holds both the price and the item.
    logEvent("coinsRemoved", std::to_string(item.price));
    logEvent("itemBought", item.id);

    page.unlock();
    app.sounds.play_sound("iapMoney");
    coinsView_->refresh(true);
    particles::spawnStars(*gameLayer_, page.toStage());
    // Comes after the unlock, because the check for the confirm button asks whether the worn
    // pieces are owned.
    checkCompleteState(true);
    // The empty callback does nothing; the pending timer itself is what the check at the top looks
    // at.
    purchasePause_ = after(pauseAfterPurchase, [] {});
}

// Ownership is checked again here, and requestedExit keeps a second tap from logging and saving
// twice.
void Wardrobe::confirm() {
    if (requestedExit() || !areCharacterClothesUnlocked()) return;
    logEvent("buttonPress", "next");
    app.gamedata.wardrobeOpenedBefore = true;
    endGameSafe("office");

    Session& session = app.session;
    session.gender = character_->gender();
    // Only the chosen gender's helmet and suit are written; the other's outfit stays as it was.
    const bool isBoy = session.gender == Gender::boy;
    (isBoy ? session.boyHelmet : session.girlHelmet) = character_->helmet();
    (isBoy ? session.boySuit : session.girlSuit) = character_->suit();
    logEvent("suitSelected", character_->skeleton->skinName());
    app.utils.persistence.saveSession();
}

// Leaves without writing the outfit to the session, so pieces merely tried on are dropped.
// Purchases were saved when they were made.
void Wardrobe::close() {
    if (requestedExit()) return;
    endGameSafe("office");
    logEvent("buttonPress", "back");
}

void Wardrobe::logEvent(const std::string& action, const std::string& label) {
    commonUI::logEvent(app, "wardrobe", action, label);
}

}  // namespace ashvolo::wardrobe
