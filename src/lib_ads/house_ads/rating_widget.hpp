// Five stars filled to the tenth, and the number of an app's users. The origin is the middle of the line
// that they stand on.
#pragma once

#include "lib_ads/house_ads/creative.hpp"
#include "platform/display/group.hpp"

namespace ashvolo::house_ads {

struct RatingMeasures {
    double item_width = 205;
    double stars_min_x = 7, stars_max_x = 74;  ///< From the widget's left edge, like `text_min_x`.
    double stars_scale = 0.695;
    double text_min_x = 81;
    double text_offset_x = 14, text_offset_y = 3;
    double font_size = 15;
    Color font_color = Color::rgb(191, 191, 191);
};

class RatingWidget : public Group {
public:
    RatingWidget(Engine& engine, const Rating& rating, const RatingMeasures& params);

    const RatingMeasures params;

private:
    void addStars(double rating);
    void addUsers(double users);
};

}  // namespace ashvolo::house_ads
