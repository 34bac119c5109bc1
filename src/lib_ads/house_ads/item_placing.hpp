// Puts one drawn item of a creative where its template wants it, and gives it its looks.
#pragma once

#include "lib_ads/house_ads/creative_template.hpp"

namespace ashvolo::house_ads {

/// `screen` is in the coordinates of `view`, in which the node lies at any depth.
void placeItem(Node& node, const TemplateItem& item, const Node& view, const Rect& screen);
/// The fill effect, then the custom properties.
void styleItem(Node& node, const TemplateItem& item);

}  // namespace ashvolo::house_ads
