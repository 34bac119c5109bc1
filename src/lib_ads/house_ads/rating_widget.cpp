/*
 * Draws an app's rating as a row of stars and its number of users as an icon with text. The
 * constructor adds each part only if its value is present. Both parts measure x from the widget's
 * left edge, half of item_width left of the origin.
 */
#include "lib_ads/house_ads/rating_widget.hpp"

#include <fmt/format.h>

namespace ashvolo::house_ads {
namespace {

constexpr int starCount = 5;
constexpr int tenthsPerStar = 10;
constexpr double frameSide = 20, frameMargin = 2;

/// Frame 1 is an empty star, and each further one is fuller by a tenth.
Sheet starSheet() {
    return {"lib_ads/lib_ads_tolvik/star_rate.png",
            Sheet::grid(tenthsPerStar + 1, 1, {frameSide, frameSide}, frameMargin)};
}

std::string withThousandsSpaced(double number) {
    // At most 14 significant digits. Only the leading run of digits is grouped, from its right
    // end, so a sign or a fraction stays whole: -1234567.5 becomes -1 234 567.5.
    std::string text = fmt::format("{:.14g}", number);
    const size_t first = text.starts_with('-') ? 1 : 0;
    size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
    while (end > first + 3) text.insert(end -= 3, 1, ' ');
    return text;
}

}  // namespace

RatingWidget::RatingWidget(Engine& engine, const Rating& rating, const RatingMeasures& params)
    : Group(engine), params(params) {
    if (rating.stars) addStars(*rating.stars);
    if (rating.users) addUsers(*rating.users);
}

void RatingWidget::addStars(double rating) {
    // With the default measures: 13.9 drawn, 11.12 visible and 11.4 free, so a gap of 2.85 and a
    // first centre at -89.94.
    const double drawn = frameSide * params.stars_scale;
    const double visible = drawn - 2 * frameMargin * params.stars_scale;
    const double freeRoom = params.stars_max_x - params.stars_min_x - starCount * visible;
    // Where the range is too narrow the stars touch and run past stars_max_x, but do not overlap.
    const double gap = std::max(freeRoom, 0.0) / (starCount - 1);
    const double firstX = -params.item_width / 2 + params.stars_min_x + visible / 2;
    const int tenths =
        static_cast<int>(std::lround(std::clamp<double>(rating, 0, starCount) * tenthsPerStar));

    for (int i = 0; i < starCount; ++i) {
        const auto star = addSprite(starSheet(), {firstX + i * (visible + gap), -visible / 2});
        // A rating of 4.3 is 43 tenths: four stars take frame 11, and the last, with 3 tenths
        // left, takes frame 4.
        star->showFrame(1 + std::clamp(tenths - i * tenthsPerStar, 0, tenthsPerStar));
        star->resize({drawn, drawn});
    }
}

void RatingWidget::addUsers(double users) {
    const auto users_icon = addImage("lib_ads/lib_ads_tolvik/person_icon.png", {11, 11},
                                     {-params.item_width / 2 + params.text_min_x, 0});
    const auto users_cnt =
        addText(withThousandsSpaced(users), {.size = params.font_size, .color = params.font_color});
    users_cnt->moveTo({users_icon->x + params.text_offset_x, params.text_offset_y});
    users_icon->anchor = users_cnt->anchor = {0, 1};
}

}  // namespace ashvolo::house_ads
