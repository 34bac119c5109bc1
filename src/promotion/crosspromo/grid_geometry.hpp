// Where the cells of the grid of games lie, from the top-left corner of its scrolling content.
#pragma once

#include "platform/geometry.hpp"

namespace ashvolo::crosspromo {

struct GridGeometry {
    static constexpr Size iconArt{96, 130};

    /// `safeWidth` is what the notches leave of the screen's width.
    GridGeometry(Size screen, double safeWidth) : columns(screen.height > screen.width ? 4 : 6) {
        constexpr double columnGap = 15, rowGap = 10, sideMargin = 10, headingHeight = 60;

        const double usableWidth = std::min(screen.width, safeWidth);
        const double iconWidth = (usableWidth - columnGap * columns - 2 * sideMargin) / columns;
        iconScale = std::min(1.0, iconWidth / iconArt.width);
        pitch = {iconWidth + columnGap, iconWidth * iconArt.height / iconArt.width + rowGap};
        left = sideMargin + (screen.width - usableWidth) / 2;
        firstCell = {left + pitch.width / 2, headingHeight + pitch.height / 2};
    }

    /// The centre of a cell, counted from 0.
    Point cell(int index) const {
        return firstCell + Point{pitch.width * (index % columns), pitch.height * (index / columns)};
    }

    int columns;
    double iconScale;
    Size pitch;
    double left;  ///< Of the first column.
    Point firstCell;
};

}  // namespace ashvolo::crosspromo
