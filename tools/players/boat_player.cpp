#include "players/players.hpp"

namespace ashvolo::players {
namespace {

/// What shows of the river, with the view's tilt taken out: x counts from the middle lane.
class RiverView {
public:
    explicit RiverView(Driver& game) : nodes_(game.tree()), boat_(find("boat-boat").at(0)) {}

    int boatLane() const { return laneOf(boat_); }

    /// The side of the nearest kid who calls, or of the nearest pier when kids are aboard.
    int wantedLane() const {
        auto goals = find("sos.png");
        if (hasKidsAboard()) std::ranges::copy(find("boat-exit"), std::back_inserter(goals));
        std::erase_if(goals, [this](Point goal) { return goal.y > boat_.y; });
        return goals.empty() ? 0 : laneOf(std::ranges::max(goals, {}, &Point::y));
    }

    bool isBlocked(int lane) const {
        const auto isInTheWay = [&](Point obstacle) {
            return laneOf(obstacle) == lane && obstacle.y < boat_.y && obstacle.y > boat_.y - 160;
        };
        return std::ranges::any_of(find("boat-car"), isInTheWay) ||
               std::ranges::any_of(find("boat-bark"), isInTheWay);
    }

    /// A touch on the boat sends it to the middle, one far to its side all the way there.
    Point touchFor(int lane) const { return tilt * boat_ + Point{200 * lane, -60}; }

private:
    static inline const Transform tilt = Transform::of(Screen::center, 10, 1, 1);

    static int laneOf(Point place) { return std::clamp<int>(std::lround(place.x / 100), -1, 1); }

    bool hasKidsAboard() const {
        return std::ranges::any_of(find("boat-resquee"),
                                   [this](Point kid) { return distance(kid, boat_) < 30; });
    }

    std::vector<Point> find(std::string_view namePart) const {
        std::vector<Point> places;
        for (const SeenNode& node : nodes_)
            if (node.image.find(namePart) != std::string::npos)
                places.push_back(tilt.inverse() * node.position);
        return places;
    }

    std::vector<SeenNode> nodes_;
    Point boat_;
};

}  // namespace

bool playBoatIntro(Driver& game) {
    const auto turn = [&] {
        game.drag({140, 200}, {440, 200}, 1200ms);
        waitForNextScene(game, 4s);
    };
    return playUntilDone(game, turn, 1min);
}

bool playBoat(Driver& game) {
    return playUntilDone(game, [&] {
        const RiverView river(game);
        int lane = river.wantedLane();
        if (river.isBlocked(lane)) lane = lane != 0 ? 0 : (river.boatLane() > 0 ? 1 : -1);
        if (lane != river.boatLane()) game.tap(river.touchFor(lane));
        game.wait(200ms);
    });
}

}  // namespace ashvolo::players
