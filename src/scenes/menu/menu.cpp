/*
 * Composes the home screen from the settings and the screen's edges, and leaves it through the
 * Play button. The two figures are kept as members because tick advances their animation. Settings
 * decide whether the privacy link, the cross-promotion button and the notice requested in show
 * appear. What addCrossPromotion asks of promotion_ is undone in onRemove.
 */
#include "scenes/menu/menu.hpp"

#include "core/constants.hpp"
#include "promotion/privacy_link.hpp"
#include "promotion/promotion.hpp"
#include "scenes/menu/sound_switch.hpp"
#include "toolkit/screen_hooks.hpp"

namespace ashvolo::menu {
namespace {

constexpr Size shelfSize{704, 111};

}  // namespace

Menu::Menu(App& app, Promotion& promotion)
    : GameScene(
          app,
          {.screen = constants::screens::menu, .exit = SceneTraits::Exit::immediate, .stopsSounds = true}),
      promotion_(promotion) {
    game->addImage("images/home-bcg.png", {704, 360}, Screen::center);
    game->addImage("images/home-title.png", {201, 76}, {240, 50});
    addPlayButton();

    // The foreground stands on the bottom edge of the screen, wherever that is.
    const double drop = -engine.screen.top();
    // With screen.top() at -20, drop is 20 and the girl stands at 300 instead of 280.
    girl_ = addFirefighter(Gender::girl, "l1-yellow", {450, 280 + drop});
    boy_ = addFirefighter(Gender::boy, "l2-red", {360, 270 + drop});
    boy_->update(0.08);  // So that the two do not breathe in step.
    addShelf();
    addTruckLight();
    game->add<SoundSwitch>(app)->moveTo({410, 210 + drop});

    addCrossPromotion();
    addVersionText();
    addCover();
}

void Menu::show(ScenePhase phase) {
    GameScene::show(phase);
    // Only the will phase asks for it, so the other phases of the same showing do not load the
    // notice again.
    if (phase == ScenePhase::will && !app.tolvik_settings.hide_gdpr_notice) promotion_.loadGdprNotice();
}

void Menu::onRemove() {
    GameScene::onRemove();
    // The cross-promotion button sits in a group of this scene, so it is given up together with
    // the scene.
    promotion_.lib_crosspromo_v3.destroy();
}

void Menu::tick(double dt) {
    boy_->update(dt);
    girl_->update(dt);
}

void Menu::addPlayButton() {
    const auto button = game->addImage("images/interface/play.png", {107, 107}, {240, 150});
    commonUI::addButtonReleaseEvents(app, *button, [this] {
        commonUI::logEvent(app, "menu", "buttonPress", "play");
        // Until the wardrobe has been opened, Play leads there first.
        endGameSafe(app.gamedata.wardrobeOpenedBefore ? "office" : "wardrobe");
    });
}

Handle<SpineCharacter> Menu::addFirefighter(Gender gender, const std::string& helmet, Point position) {
    const auto figure = game->add<SpineCharacter>(app);
    figure->setGender(gender);
    figure->setSkin("l2-3", helmet);
    figure->setPose(POSE_IDLE, Start::now);
    figure->moveTo(position);
    return figure;
}

void Menu::addShelf() {
    const bool hasLink = !app.tolvik_settings.hide_privacy_button;
    const Point top{Screen::center.x, engine.screen.bottom() - shelfSize.height};
    // An anchor of 0 hangs the shelf from its top edge: with the screen's bottom at 320 it covers
    // 209 to 320.
    game->addImage(hasLink ? "images/home-ui.png" : "images/home-ui-nopp.png", shelfSize, top)->anchor.y = 0;
    if (!hasLink) return;

    const auto privacy = game->addTouchArea({100, 20}, top);
    privacy->anchor.y = 0;
    privacy->onTouch(
        Phase::began, [this] { offerPrivacyPage(app, *this, app.tolvik_settings.privacyURL); },
        Touches::consume);
}

void Menu::addTruckLight() {
    constexpr Point onTheCab{110, 87};

    const auto light = game->addImage("images/truck-lights.png", {275, 39}, onTheCab);
    light->anchor.x = 0.4;
    light->tween({.alpha = 0}, 500ms, easing::continuousLoop).repeat(forever);

    const auto siren = game->addImage("images/truck-siren.png", {32, 32}, onTheCab);
    // Starts at 0 while the light starts full, so with equal periods one fades in as the other
    // fades out.
    siren->alpha = 0;
    siren->tween({.alpha = 1}, 500ms, easing::continuousLoop).repeat(forever);
}

void Menu::addCrossPromotion() {
    const auto group = game->addGroup();
    // The background is drawn whatever the settings say; only the button depends on them.
    group->addImage("images/menu/crosspromotion_bg_2.png", {107, 37},
                    {Screen::center.x, engine.screen.bottom() - 45});

    const Settings& settings = app.tolvik_settings;
    if (settings.showAds && !settings.hide_crosspromo && !settings.full_version)
        promotion_.lib_crosspromo_v3.new_crosspromo_button(*group);
}

void Menu::addVersionText() {
    const Settings& settings = app.tolvik_settings;
    // Version 1.4 on a platform whose name starts with "i" reads "v.1.4i"; the name must not be
    // empty, as front() takes its first character.
    std::string version =
        fmt::format("v.{}{}", settings.app_version, nameOf(settings.targetPlatform).front());
    if (settings.debug) version += " - " + engine.device.build;

    const Point corner{engine.screen.left() + 20, engine.screen.bottom()};
    game->addText(version, {.font = fonts::systemBold, .size = 8}, corner)->anchor = {0, 1};
}

}  // namespace ashvolo::menu
