/*
 * Fills a shelf's carousel from a list and reports the piece to try on through onChosen. Row 0 of
 * the list is the everyday piece, which has no page, so carousel pages and list rows differ by one
 * throughout.
 */
#include "scenes/wardrobe/shelf.hpp"

namespace ashvolo::wardrobe {
namespace {

/// The row that has this skin, from 1; -1 when there is none.
int findSkin(std::span<const WardrobeItem> list, std::string_view skin) {
    const auto row = std::ranges::find(list, skin, &WardrobeItem::skin);
    return row == list.end() ? -1 : static_cast<int>(row - list.begin()) + 1;
}

}  // namespace

Shelf::Shelf(App& app, const Layout& layout)
    : Group(app.engine),
      app_(app),
      layout_(layout),
      shade_(addImage(layout.shade, layout.shadeSize, layout.shadeAt)) {}

// The list must have at least one row and must outlive the shelf, which keeps only a span of it.
// The everyday piece gives selected_ 0, and a skin not found gives -2, so it does not pass for the
// default.
void Shelf::stock(std::span<const WardrobeItem> list, std::string_view wornSkin) {
    list_ = list;
    selected_ = findSkin(list, wornSkin) - 1;

    carousel_ = add<SlideView>(app_, list.subspan(1), layout_.carouselSize, layout_.pageSize);
    carousel_->moveTo(layout_.carouselAt);
    carousel_->alpha = 0;
    carousel_->scrollToView(selected_);
    carousel_->purchaseButtonCallback = onPricePressed;
    // Set after the opening scroll, so that call itself cannot count as a choice.
    carousel_->onPageChanged = [this](int, int) { chooseCurrentPage(); };
    carousel_->onTouchBegan = [this] { showShade(true); };
    carousel_->onTouchEnded = [this](bool changes) {
        showShade(false);
        // The everyday piece has no page, so the first tap puts on the piece that shows in its place.
        if (!changes && openedOnDefault() && !hasSlided_) chooseCurrentPage();
    };
}

void Shelf::reveal() {
    carousel_->tween({.alpha = 1}, 500ms, easing::inOutSine);
}

void Shelf::chooseCurrentPage() {
    hasSlided_ = true;
    app_.sounds.play_sound("changeClothes");
    // Page 0 is list_[1], the first piece after the everyday one.
    onChosen(list_[carousel_->currentPage() + 1]);
}

// findSkin counts from 1, so row 1 is list_[0]. The ownership lookup is reached only for a piece
// with an id and a price above zero.
bool Shelf::isUnlocked(std::string_view skin) const {
    const int row = findSkin(list_, skin);
    if (row < 0) return true;
    const WardrobeItem& item = list_[row - 1];
    return item.id.empty() || item.price <= 0 || constants::isItemUnlocked(app_.session, item.id);
}

}  // namespace ashvolo::wardrobe
