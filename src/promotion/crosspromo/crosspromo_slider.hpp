// The full-screen grid of our other games. Each icon leads, through the parental gate, to its store page.
#pragma once

#include "platform/display/widgets.hpp"
#include "promotion/crosspromo/games_cache.hpp"
#include "promotion/crosspromo/grid_geometry.hpp"

namespace ashvolo::crosspromo {

class CrosspromoSlider : public Group {
public:
    /// It fades in, and removes itself when the player closes it.
    CrosspromoSlider(App& app, GamesCache& games, const GridGeometry& geometry);

private:
    void addBackground();
    void addScrollView();
    void addHeader();

    void generate();
    void waitForIcons();
    void checkIcons();
    void create_cross_slider(GamesList list, Directory base);
    void addCell(const Game& game, const File& icon, Point position);
    /// Answers whether it could: an icon from outside must have been checked, and fit in what the grid holds.
    /// `fetched` is the document that it was fetched to for this screen.
    bool addIcon(Group& cell, const File& icon, const std::string& fetched);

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
    double heldBytes_ = 0;  ///< By the icons from outside.
    Tween fadeIn_;
    bool enabled_ = false;
    bool game_selected_ = false;  ///< A tap on an icon is being handled.
};

}  // namespace ashvolo::crosspromo
