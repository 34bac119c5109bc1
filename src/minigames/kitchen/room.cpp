/*
 * Furnishes the kitchen from a level's record and keeps what can change in it: cupboards, fires,
 * leak, beams and kids. The order of steps in the constructor matters twice over: later things are
 * drawn in front of earlier ones, and some steps look at what earlier ones made. Fires, leak,
 * beams and kids are given a way to reach onChange_, so the owner can check the progress when one
 * of them is dealt with.
 */
#include "minigames/kitchen/room.hpp"

namespace ashvolo::kitchen {
namespace {

// A position in this array is also the index into the level's doorConfiguration; the curtain
// places below pair with its curtains in the same way.
constexpr std::array<double, 5> doorXs{92, 166, 313, 387, 460};
constexpr std::array<Point, 4> curtainPlaces{{{95, 50}, {175, 45}, {300, 40}, {400, 45}}};

}  // namespace

Room::Room(App& app, const KitchenConfiguration& mission, Callback onChange)
    : Group(app.engine), app_(app), onChange_(std::move(onChange)), kidDresses_(app) {
    const char* background =
        engine.random.oneIn(2) ? "images/kitchen-orange-bcg.png" : "images/kitchen-bcg.png";
    addImage(background, {704, 360}, Screen::center);
    addCupboards(mission);
    for (size_t i = 0; i < curtainPlaces.size(); ++i)
        if (mission.curtains[i].visible) addImage("images/kitchen-curtain.png", {42, 147}, curtainPlaces[i]);
    // Needs the cupboards in place, since it looks for the one with the valve.
    addGasPipe();
    if (mission.utensils) addDecoration("images/kitchen-utensil.png", {64, 40}, {370, 120}, Touches::passOn);
    if (mission.cups) addDecoration("images/kitchen-cups.png", {44, 33}, {170, 127}, Touches::consume);
    addFires(mission);
    if (mission.chair) chair = add<Chair>(app, *mission.chair);
    aisle_ = addGroup();
    addFloor(*this);
    if (mission.kidUnderTable) addTable();
}

void Room::addCupboards(const KitchenConfiguration& mission) {
    for (size_t i = 0; i < doorXs.size(); ++i) {
        const auto cupboard = add<Cupboard>(app_, doorXs[i], mission.doorConfiguration[i]);
        if (cupboard->holds() == Inside::kid) addCupboardKid(*cupboard);
        cupboards.push_back(cupboard);
    }
    // A second pass puts the drawers in front of the doors they overlap: a closed door reaches up
    // to 198 - 53 = 145, a drawer down to about 162 + 17 = 179.
    for (const double doorX : doorXs) addDrawer(app_, *this, doorX);
}

void Room::addCupboardKid(Cupboard& cupboard) {
    Kid& kid = addKid(cupboard.inside(), {cupboard.door().x + 12, 245}, 0.45);
    kid.onTouch([this, &kid, &cupboard](const Touch&) {
        if (kid.isWalking()) return false;
        cupboard.kidLeft = true;
        // Moved out of the cupboard's group, because closing the door behind the kid would hide it
        // in mid-walk. Both groups lie on the room's origin, so its position still holds.
        aisle_->insert(kid, 0);
        kid.leaveCupboard();
        return false;
    });
}

void Room::addGasPipe() {
    const auto withValve =
        std::ranges::find(cupboards, Inside::valve, [](const auto& one) { return one->holds(); });
    // Without a valve gasLeak stays empty, and the shelf then has no wrench.
    if (withValve == cupboards.end()) return addPipePatch(*this);
    gasLeak = add<GasLeak>(app_, **withValve, onChange_);
}

void Room::addDecoration(const File& picture, Size size, Point home, Touches touches) {
    const auto decoration = addImage(picture, size, home);
    const auto slide = [this, decoration, home] {
        app_.sounds.play_sound("moveItem");
        // Toggles between home and 10 to the right of it: from 370 to 380 and back. A tap in
        // mid-slide, at 374 for example, sends it home.
        decoration->tween({.x = decoration->x <= home.x ? home.x + 10 : home.x}, 250ms, easing::outSine);
    };
    decoration->onTouch(Phase::began, slide, touches);
}

void Room::addFires(const KitchenConfiguration& mission) {
    if (mission.burningPan) {
        addImage("images/kitchen-pan-shadow.png", {77, 19}, {267, 135})->blend = Blend::multiply;
        addImage("images/kitchen-pan.png", {78, 23}, {267, 130});
    }
    if (mission.burningOil) addImage("images/kitchen-oil.png", {62, 25}, {222, 255});

    // Made even when nothing burns, as update and the shelf use it without a test.
    fires = add<Fires>(app_, onChange_);
    for (size_t i = 0; i < curtainPlaces.size(); ++i)
        if (mission.curtains[i].burns()) fires->light(Fuel::curtain, curtainPlaces[i] + Point{0, 40});
    if (mission.burningPan) fires->light(Fuel::pan, {254, 130});
    if (mission.burningOil) fires->light(Fuel::oil, {222, 259});
}

void Room::addTable() {
    const auto table = addImage("images/kitchen-table.png", {226, 148}, {420, 290});
    // With the anchor at the foot, y = 290 is the table's bottom edge, and the tilt turns about
    // that edge.
    table->anchor.y = 1;
    table->rotation = -2;

    Kid& kid = addKid(*this, {390, 285}, 0.6);
    kid.onTouch([this, &kid](const Touch&) {
        if (!kid.isWalking() && beamsOverTheTable() == 0) kid.leaveTable();
        return false;
    });
    beams = add<Beams>(onChange_);
}

Kid& Room::addKid(Group& parent, Point place, double scale) {
    const auto onSaved = [this] {
        // The kid has been removed by now, so its handle tests empty and is found here.
        std::erase_if(kids_, [](const auto& kid) { return !kid; });
        onChange_();
    };
    // The reference is to the kid, not to the vector's element, so it stays good when kids_ grows.
    return *kids_.emplace_back(parent.add<Kid>(app_, kidDresses_.takeNext(), place, scale, onSaved));
}

void Room::update(double dt) {
    fires->update(dt);
    for (const auto& kid : kids_) kid->update(dt);
}

int Room::kidsCount() const {
    return static_cast<int>(kids_.size());
}

}  // namespace ashvolo::kitchen
