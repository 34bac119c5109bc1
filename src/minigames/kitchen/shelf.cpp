/*
 * Lays the shelf board and stocks it with tools for the hazards the room has. ShelfTools first
 * counts the kinds of hazard, derives the spacing and the first x from that count, and then lets
 * addTool place the tools one by one while nextX_ moves right. The stock is settled in the
 * constructor, so the room must be furnished and its fires lit before that.
 */
#include "minigames/kitchen/shelf.hpp"

#include "minigames/kitchen/axe.hpp"
#include "minigames/kitchen/bucket.hpp"
#include "minigames/kitchen/small_tools.hpp"

namespace ashvolo::kitchen {
namespace {

constexpr double boardHeight = 60;
constexpr double toolHeight = 55, shadowHeight = 25;  // Above the bottom edge.
constexpr double edgeMargin = 40;

/// Wider screens spread the tools further, but never past their edges.
double toolSpacing(const App& app, int toolCount) {
    const Screen& screen = app.engine.screen;
    const double aspect = screen.actual.width() / screen.actual.height();
    const double usableWidth = screen.width() - 2 * (edgeMargin + app.utils.get_safe_offset());
    // At an aspect of 1.3 the tools stand 100 apart, and at 1.95 they could stand 200 apart, but
    // five tools on a usable width of 400 are held to 400 / 4 = 100. The max keeps a lone tool
    // from causing a division by zero.
    return std::min(100 + 200 * (aspect / 1.3 - 1), usableWidth / std::max(1, toolCount - 1));
}

}  // namespace

void addShelfBoard(Group& parent) {
    const Screen& screen = parent.engine.screen;
    const Point centre{Screen::center.x, screen.bottom() - boardHeight / 2};
    parent.addImage("images/kitchen-shelf.png", {screen.width(), boardHeight}, centre);
}

template <class T, class... Args>
Handle<KitchenTool> ShelfTools::addTool(double drop, Args&... targets) {
    // Takes the present x for this tool and moves nextX_ on for the next.
    const double toolX = std::exchange(nextX_, nextX_ + spacing_), bottom = engine.screen.bottom();
    const auto shadow = addImage("images/kitchen-ui-shadow.png", {64, 30}, {toolX, bottom - shadowHeight});
    shadow->blend = Blend::multiply;
    // Otherwise this shadow would lie over tools that were added before it.
    shadow->toBack();
    const ShelfTool::Place place{
        .home = {toolX, bottom - toolHeight + drop}, .shadow = shadow, .shadowFade = 300ms};
    return all.emplace_back(add<T>(app_, place, targets...));
}

ShelfTools::ShelfTools(App& app, const Room& room) : Group(app.engine), app_(app) {
    Fires& fires = *room.fires;
    const bool hasBeams = room.beams.get(), hasLeak = room.gasLeak.get();
    // As bools these add one apiece to the count: three burning curtains still call for one
    // bucket.
    const bool curtainsBurn = fires.count(Fuel::curtain), panBurns = fires.count(Fuel::pan),
               oilBurns = fires.count(Fuel::oil);
    const int count = hasBeams + hasLeak + curtainsBurn + panBurns + oilBurns;
    spacing_ = toolSpacing(app, count);
    // Centres the row: five tools 100 apart start 200 to the left of the middle.
    nextX_ = Screen::center.x - (count - 1) * spacing_ / 2;

    if (hasBeams) axe = addTool<Axe>(Axe::gripDrop);
    if (hasLeak) wrench = addTool<Wrench>(0, *room.gasLeak);
    if (curtainsBurn) bucket = addTool<Bucket>(0, fires);
    if (panBurns) towel = addTool<Towel>(0, fires);
    if (oilBurns) extinguisher = addTool<OilExtinguisher>(0);
}

}  // namespace ashvolo::kitchen
