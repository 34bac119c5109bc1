// The full-screen grid of our other games. Each icon leads, through the parental gate, to its store page.
#pragma once

#include "platform/display/widgets.hpp"
#include "promotion/crosspromo/games_cache.hpp"
#include "promotion/crosspromo/grid_geometry.hpp"

namespace ashvolo::crosspromo {

class CrosspromoSlider : public Group {
public:
    /// What the icons from outside may hold at once, each decoded no larger than it is drawn. Only those in
    /// view and near it are held, nearest first, and those scrolled far away are let go, so that a list of
    /// any length stays within it. Those in view fit: some thirty at most, none held larger than
    /// `largestIcon` a side. At 3200 x 1440 an icon of 1024 x 1024 is held at 615 x 615, and the 54 in view
    /// and near it hold 78 MB; at 4096 x 3072 those near the view would hold more, and the farthest wait.
    static constexpr double mostHeldBytes = 128 << 20;

    /// It fades in, and removes itself when the player closes it.
    CrosspromoSlider(App& app, GamesCache& games, const GridGeometry& geometry);

private:
    /// A cell whose icon from outside is drawn only while it is in view or near it.
    struct Cell {
        Handle<Group> group;
        Handle<Group> place;  ///< Of the icon, under the badge.
        File icon;
        PictureLimits limits;
        std::string name;       ///< Of the game, for its card.
        Handle<Image> image{};  ///< While it is held.
        double bytes = 0;       ///< What it holds then.
        bool isCard = false;
    };

    void addBackground();
    void addScrollView();
    void addHeader();

    void generate();
    void waitForIcons();
    void checkIcons();
    void create_cross_slider(GamesList list, Directory base);
    void addCell(const Game& game, const File& icon, Point position);
    /// Holds the icons in view and near it, and lets go of those scrolled far away, once the view has moved.
    void followTheView();
    /// How far the cell lies above or below the view, in stage units: 0 while any of it is in view.
    double distanceFromView(const Cell& cell) const;
    /// Answers whether it could, within what the grid may hold: those farther than `distance` may be let go.
    bool hold(Cell& cell, double distance);
    void letGo(Cell& cell);

    void touch(Node& cell, const Game& game, const Touch& touch);
    void open_store_page(const Game& game);
    void touchClose(Node& control, const Touch& touch);
    bool key(const KeyEvent& event);
    void fadeOut();
    void onRemove() override;

    App& app_;
    GamesCache& games_;
    const GridGeometry geometry_;
    Logger print_;

    Handle<ScrollView> crosspromo_group_;
    Handle<Group> loading_image_;
    Timer downloadCheckTimer_;
    int currentCheck_ = 0;
    std::vector<Cell> cells_;
    std::optional<double> followedTo_;  ///< The scroll position that the icons held were chosen for.
    double heldBytes_ = 0;              ///< By the icons from outside.
    Tween fadeIn_;
    bool enabled_ = false;
    bool game_selected_ = false;  ///< A tap on an icon is being handled.
};

}  // namespace ashvolo::crosspromo
