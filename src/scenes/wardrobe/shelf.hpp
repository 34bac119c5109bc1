// One shelf of the closet: a carousel of helmets or of suits, and the shade that lies on it while its lamp is
// off.
#pragma once

#include "toolkit/slide_view.hpp"

namespace ashvolo::wardrobe {

class Shelf final : public Group {
public:
    struct Layout {
        File shade;
        Size shadeSize;
        Point shadeAt;
        Size carouselSize, pageSize;
        Point carouselAt;
    };

    /// Empty and dark.
    Shelf(App& app, const Layout& layout);

    /// The figure is to try this piece on, owned or not.
    std::function<void(const WardrobeItem&)> onChosen;
    std::function<void(SlidePage&)> onPricePressed;

    /// Fills the carousel, still unseen, with all but the list's first row, and opens it on the worn piece.
    void stock(std::span<const WardrobeItem> list, std::string_view wornSkin);
    void reveal();
    void showShade(bool isShown) { shade_->isVisible = isShown; }

    /// Whether the figure came in wearing its everyday piece.
    bool openedOnDefault() const { return selected_ == 0; }
    /// Free, bought, or not on this shelf at all.
    bool isUnlocked(std::string_view skin) const;

private:
    void chooseCurrentPage();

    App& app_;
    Layout layout_;
    Handle<Image> shade_;
    Handle<SlideView> carousel_;
    std::span<const WardrobeItem> list_;
    int selected_ = 0;
    bool hasSlided_ = false;
};

}  // namespace ashvolo::wardrobe
