/*
 * Lays the pages side by side in a scrolling view and turns each finished touch into a page to
 * snap to. follow() handles the touch, pageAfter() picks the page, nearestPage() limits it and
 * positionOf() gives the scroll position. currentPage_ changes at release, while announcedPage_
 * catches up only when a snap completes.
 */
#include "toolkit/slide_view.hpp"

#include <utility>

#include "core/common.hpp"

namespace ashvolo {
namespace {

constexpr double longestTap = 3;
constexpr double longestSwipe = 0.8;  // Of a page.
constexpr Duration snapTime = 400ms;

}  // namespace

SlidePage::SlidePage(App& app, const WardrobeItem& item, Size size,
                     std::function<void(SlidePage&)> onPricePressed)
    : Group(app.engine), item(item) {
    common::fitImage(*addImage(common::imagePath(item.image)), size.width, size.height, true);

    priceButton_ =
        add<TextButton>(app, std::to_string(item.price), [this, onPricePressed] { onPricePressed(*this); });
    Text& price = *priceButton_->label;
    price.x += 11;
    // The coin sits just left of the centred price: a label 40 wide puts it at -22.
    priceButton_->addImage("images/interface/coin.png", {20, 20}, {-price.width() / 2 - 2, 0});
    padlock_ = addImage("images/interface/store-lock.png", {33, 42}, {30, 20});

    if (item.price <= 0 || constants::isItemUnlocked(app.session, item.id)) unlock();
}

SlideView::SlideView(App& app, std::span<const WardrobeItem> rows, Size size, Size pageSize)
    : ScrollView(app.engine, size, Axis::horizontal), app_(app), pageWidth_(pageSize.width) {
    for (const WardrobeItem& row : rows) {
        pages_.push_back(content->add<SlidePage>(app, row, pageSize, [this](SlidePage& page) {
            if (purchaseButtonCallback) purchaseButtonCallback(page);
        }));
        // The size already counts the new page, so with pages 200 wide the first is centred at
        // 300, behind one empty page.
        pages_.back()->moveTo({pageWidth_ * (pages_.size() + 0.5), pageSize.height / 2});
    }
    scrollLength = pageWidth_ * (pages_.size() + 2);  // With an empty page at either end.
    onScrollTouch = [this](const Touch& touch) { follow(touch); };
}

void SlideView::scrollToView(int index) {
    // Setting both fields together keeps the next snap from announcing this jump.
    announcedPage_ = currentPage_ = nearestPage(std::abs(index - 1));
    scrollTo(positionOf(currentPage_), 100ms);
}

Handle<SlidePage> SlideView::getChild(int index) const {
    return index >= 1 && index <= std::ssize(pages_) ? pages_[index - 1] : Handle<SlidePage>();
}

void SlideView::follow(const Touch& touch) {
    if (touch.phase == Phase::began && onTouchBegan) onTouchBegan();
    if (!touch.isOver()) return;

    const int previous = currentPage_;
    // A touch that ends in any other way keeps the page and snaps back to it.
    if (touch.phase == Phase::ended) currentPage_ = nearestPage(pageAfter(touch));
    common::print(app_, "Slide view goes from page {} to page {}", previous, currentPage_);
    scrollTo(positionOf(currentPage_), snapTime, [this] {
        const int announced = std::exchange(announcedPage_, currentPage_);
        if (announced != currentPage_ && onPageChanged) onPageChanged(announced, currentPage_);
    });
    if (onTouchEnded) onTouchEnded(currentPage_ != previous);
}

// Tells a tap, a swipe and a drag apart by the horizontal travel; the result may lie out of range.
// With pages 200 wide, a tap at local x 150 goes one page on, since floor(0.75 + 0.5) is 1. A
// travel of -60 is a swipe to the next page. A travel of -170 is a drag, and a scroll position of
// -450 then gives page 2.
int SlideView::pageAfter(const Touch& release) const {
    const double dx = release.position.x - release.start.x;
    const double shortestSwipe = std::min(0.25 * pageWidth_, 20.0);
    if (std::abs(dx) < longestTap)
        return currentPage_ + static_cast<int>(std::floor(toLocal(release.position).x / pageWidth_ + 0.5));
    if (std::abs(dx) > shortestSwipe && std::abs(dx) < longestSwipe * pageWidth_)
        return currentPage_ - common::sign(dx);
    return -static_cast<int>(std::ceil(scrollPosition() / pageWidth_));
}

int SlideView::nearestPage(int page) const {
    // The outer max comes last so that a view without pages yields 0, not -1.
    return std::max(0, std::min(page, static_cast<int>(pages_.size()) - 1));
}

// With a view 640 wide and pages 200 wide, page 2 lies at -400 - 40 = -440.
double SlideView::positionOf(int page) const {
    return -page * pageWidth_ - std::fmod(width(), pageWidth_);
}

}  // namespace ashvolo
