// The house in its garden: roof, windows, swaying trees, and the ground that the kids run off on.
#pragma once

#include "platform/display/group.hpp"

namespace ashvolo::house {

class CountryHouse : public Group {
public:
    static constexpr std::array<Point, 5> windowPositions{
        {{145, 110}, {240, 110}, {340, 110}, {145, 200}, {340, 200}}};
    /// The first so many, those upstairs, can be opened.
    static constexpr int windowCount = 3;

    explicit CountryHouse(Engine& engine);

    /// Counts from 0. Does nothing to a window that is open.
    void openWindow(int index) { closedWindows_.at(index).remove(); }
    void swayTrees();

private:
    void addTreeCrowns();
    void addGround();
    void addWindows();

    std::vector<Handle<Image>> treeCrowns_, closedWindows_;
};

}  // namespace ashvolo::house
