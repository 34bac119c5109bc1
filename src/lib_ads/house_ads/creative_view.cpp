/*
 * Builds the node tree of a creative and runs it until it closes. The constructor takes the items
 * in order, and each is drawn into its layer or group, placed, given its touch listener and
 * styled. Only when all are in place does it check that some touch can close the view, since a
 * later item may cover an earlier one. The touch meanings in touchIds_ serve both that check and
 * the real touches. A close touch, a followed link and the back key all end in close.
 */
#include "lib_ads/house_ads/creative_view.hpp"

#include "lib_ads/house_ads/ad_server.hpp"
#include "lib_ads/house_ads/item_placing.hpp"
#include "toolkit/parental_gate.hpp"

namespace ashvolo::house_ads {
namespace {

constexpr Duration backKeyDelay = 1000ms;
/// A close control of which less than this is on the screen is no way out.
constexpr double smallestCloseControl = 8;
constexpr double closeButtonSide = 38, closeButtonInset = 26;

}  // namespace

CreativeView::CreativeView(App& app, const Creative& creative, const CreativeTemplate& layout)
    : Group(app.engine),
      app_(app),
      print_(debugLog(app)),
      action_url_(creative.url),
      drawings_(layout.largestDrawings()) {
    clip = Size{layout.screen.width() + 2, layout.screen.height() + 2};
    moveTo(Screen::center);
    // Made before any item, so that their order does not depend on which layer the items name
    // first. Other names get their group at first use, after these.
    for (const char* name : {"back", "main", "front"}) groupNamed(layers_, name, *this);

    int idx = 0;
    for (const TemplateItem& item : layout.items) {
        // Counted before anything can be skipped, so a number always means the place in the
        // template: if item 2 cannot be drawn, the next is still "3".
        ++idx;
        const Handle<Node> node = draw(item, creative);
        if (!node) continue;
        placeItem(*node, item, *this, layout.screen);
        if (item.touch_id) hearTouches(*node, *item.touch_id);
        // Comes after placing, because custom coordinates and anchors replace those that placing
        // has set.
        styleItem(*node, item);
        // A control brings no node of its own, so its number is used up without an entry.
        if (item.type != TemplateItem::Type::control) items_[std::to_string(idx)] = node;
    }

    // Not every device has a back key, and no template may trap the player.
    if (!canBeClosedByTouch()) addCloseButton();
    start();
}

// The parent matters only when the group is made. A group first named in "main" stays there, even
// if a later item names it from "front".
Group& CreativeView::groupNamed(Collection& collection, const std::string& name, Group& parent) {
    Handle<Node>& group = collection[name];
    if (!group) group = parent.addGroup();
    return *group->asGroup();
}

Handle<Node> CreativeView::draw(const TemplateItem& item, const Creative& creative) {
    Group& layer = groupNamed(layers_, item.layer, *this);
    // Done for each item, even one that then draws nothing, so the last item to name a layer or
    // group decides its offset, and one that gives no offset sets it back to 0, 0.
    layer.moveTo(item.layerOffset);
    Group& parent = item.group ? groupNamed(groups_, *item.group, layer) : layer;
    if (item.group) parent.moveTo(item.groupOffset);

    switch (item.type) {
        case TemplateItem::Type::image: {
            // The very file that the loader fetched, checked and counted for this asset.
            const auto picture =
                item.asset ? creative.picture(*item.asset, app_.utils.getSuffix().suffix) : std::nullopt;
            // An empty handle makes the constructor skip this item and carry on with the rest.
            if (!picture) return {};
            // The lookup cannot fail: drawings_ comes from the same template and has an entry for
            // each image item with an asset.
            const PictureLimits limits{.drawnAt = drawings_.at(*item.asset), .variant = picture->variant};
            if (!engine.textures.canLoad(picture->file, limits)) return {};
            return parent.add<Image>(engine.textures.load(picture->file, limits), item.size);
        }
        case TemplateItem::Type::rect: return parent.addRect(item.size, {}, item.color);
        case TemplateItem::Type::rating: return parent.add<RatingWidget>(creative.rating, item.measures);
        case TemplateItem::Type::control: return controlledBy(item);
        case TemplateItem::Type::unknown: break;
    }
    return {};
}

// The constructor fills items_ as it goes, so a control finds only items that come before it. An
// unknown collection or id gives an empty handle.
Handle<Node> CreativeView::controlledBy(const TemplateItem& item) const {
    const std::pair<const char*, const Collection&> collections[]{
        {"layers", layers_}, {"groups", groups_}, {"items", items_}};
    for (const auto& [name, collection] : collections)
        if (item.object == name && collection.contains(item.object_id)) return collection.at(item.object_id);
    return {};
}

void CreativeView::hearTouches(Node& node, TouchId touch_id) {
    const bool isNew = touchIds_.insert_or_assign(&node, touch_id).second;
    // A control may give a node a new meaning. The listener already there looks the meaning up at
    // each touch, so a second one would handle every touch twice.
    if (!isNew) return;
    node.onTouch([this, &node](const Touch& event) {
        touch(node, event);
        return true;
    });
}

bool CreativeView::canBeClosedByTouch() {
    const Screen& screen = engine.screen;
    for (const auto& [node, touch_id] : touchIds_) {
        if (touch_id != TouchId::close) continue;
        const Rect box = node->bounds();
        // The part of the control that lies on the screen. For one wholly outside, a side comes
        // out zero or negative and fails the size test below.
        const Rect shown{std::max(box.left, screen.left()), std::max(box.top, screen.top()),
                         std::min(box.right, screen.right()), std::min(box.bottom, screen.bottom())};
        if (std::min(shown.width(), shown.height()) < smallestCloseControl) continue;

        // Its middle and near its edges, because a control may well be the margin around the others.
        constexpr std::array shares{0.5, 0.05, 0.95};
        // Tries nine points, and one that closes is enough. Across a width from 0 to 100 they lie
        // at 50, 5 and 95.
        for (double across : shares)
            for (double down : shares)
                if (closesAt({std::lerp(shown.left, shown.right, across),
                              std::lerp(shown.top, shown.bottom, down)}))
                    return true;
    }
    return false;
}

// The first node in touch order that has a meaning decides, so a close control under a `block`
// item does not count at that point.
bool CreativeView::closesAt(Point onStage) {
    for (const Handle<Node>& node : touchOrder(*this, onStage))
        if (const auto found = touchIds_.find(node.get()); found != touchIds_.end())
            return found->second == TouchId::close;
    return false;
}

void CreativeView::addCloseButton() {
    // Reckoned in stage coordinates, hence the conversion to the view's own below.
    const Point corner{engine.screen.right() - app_.utils.get_safe_offset() - closeButtonInset,
                       engine.screen.top() + closeButtonInset};
    const auto button =
        addImage("cross_v3/close_button.png", {closeButtonSide, closeButtonSide}, toLocal(corner));
    hearTouches(*button, TouchId::close);
}

void CreativeView::touch(Node& node, const Touch& touch) {
    // A copy, because it is read once more after close may have removed the view.
    const TouchId touch_id = touchIds_.at(&node);
    if (touch_id == TouchId::block) return;
    // The focus taken here is required below, so a touch that began on another node triggers
    // nothing.
    if (touch.phase == Phase::began) node.takeFocus(touch);
    if (!touch.isOver() || !node.hasFocus(touch)) return;

    if (touch_id == TouchId::close) close();
    if (touch_id == TouchId::action)
        parental_gate::show_dialog(app_, *this, {.success_callback = [this] { followLink(); }});
}

// Without a URL the view still closes and reports a click.
void CreativeView::followLink() {
    if (action_url_) engine.host.openURL(*action_url_);
    close(true);
}

void CreativeView::close(bool clicked) {
    // Called before the removal, so the listener runs while the view is still in place.
    if (on_close) on_close(clicked);
    remove();
}

void CreativeView::start() {
    onKey([this](const KeyEvent& event) { return key(event); });
    after(backKeyDelay, [this] {
        print_("enable back button");
        back_button_enabled_ = true;
    });
}

bool CreativeView::key(const KeyEvent& event) {
    // Until the delay has passed, every key is swallowed, not just the back key.
    if (!back_button_enabled_) {
        print_("back button not enabled");
        return true;
    }
    print_("key pressed - phase: {}, keyName: {}", nameOf(event.phase), event.keyName);
    if (!engine.device.isBackKey(event)) return false;
    // Both phases of the back key count as handled, but only the press closes.
    if (event.phase == KeyPhase::down) close();
    return true;
}

}  // namespace ashvolo::house_ads
