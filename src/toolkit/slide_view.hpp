// A carousel of shop items, one to a page, that snaps to a page when the finger is lifted.
#pragma once

#include <span>

#include "core/constants.hpp"
#include "platform/display/widgets.hpp"
#include "toolkit/buttons.hpp"

namespace ashvolo {

/// An item's picture and, while it is locked, its price button and a padlock.
class SlidePage : public Group {
public:
    SlidePage(App& app, const WardrobeItem& item, Size size, std::function<void(SlidePage&)> onPricePressed);

    const WardrobeItem item;

    bool locked() const { return padlock_->isVisible; }
    void lock() { priceButton_->isVisible = padlock_->isVisible = true; }
    void unlock() { priceButton_->isVisible = padlock_->isVisible = false; }

private:
    Handle<TextButton> priceButton_;
    Handle<Image> padlock_;
};

class SlideView : public ScrollView {
public:
    SlideView(App& app, std::span<const WardrobeItem> rows, Size size, Size pageSize);

    /// After the snap to another page.
    std::function<void(int previousPage, int page)> onPageChanged;
    Callback onTouchBegan;
    /// At once, and before the snap; it is told whether the page is going to change.
    std::function<void(bool changes)> onTouchEnded;
    std::function<void(SlidePage& page)> purchaseButtonCallback;

    /// From 0.
    int currentPage() const { return currentPage_; }
    /// Shows page |index - 1|, or the nearest that there is, without callbacks.
    void scrollToView(int index);
    /// From 1; empty when there is no such page.
    Handle<SlidePage> getChild(int index) const;

private:
    void follow(const Touch& touch);
    int pageAfter(const Touch& release) const;
    int nearestPage(int page) const;
    double positionOf(int page) const;

    App& app_;
    double pageWidth_;
    std::vector<Handle<SlidePage>> pages_;
    int currentPage_ = 0;
    /// A snap that a new touch cuts short is announced by the next one, so the owner never misses a change.
    int announcedPage_ = 0;
};

}  // namespace ashvolo
