// A creative on the screen: drawn from its template, it takes every touch and the back key until it closes.
#pragma once

#include "core/app.hpp"
#include "lib_ads/house_ads/creative_template.hpp"

namespace ashvolo::house_ads {

class CreativeView : public Group {
public:
    /// It places itself on the centre of the screen.
    CreativeView(App& app, const Creative& creative, const CreativeTemplate& layout);

    /// Calls `on_close`, then removes the view.
    void close(bool clicked = false);

    std::function<void(bool clicked)> on_close;

private:
    using Collection = std::map<std::string, Handle<Node>>;

    Group& groupNamed(Collection& collection, const std::string& name, Group& parent);
    Handle<Node> draw(const TemplateItem& item, const Creative& creative);
    Handle<Node> controlledBy(const TemplateItem& item) const;
    void hearTouches(Node& node, TouchId touch_id);
    bool canBeClosedByTouch();
    bool closesAt(Point onStage);
    void addCloseButton();

    void touch(Node& node, const Touch& touch);
    void followLink();
    void start();
    bool key(const KeyEvent& event);

    App& app_;
    Logger print_;
    std::optional<std::string> action_url_;
    Collection layers_, groups_;
    Collection items_;  ///< By position in the drawing order, from "1".
    /// Each asset's picture is held no larger than this, as the loader counted it.
    std::map<std::string, Size> drawings_;
    std::map<const Node*, TouchId> touchIds_;
    bool back_button_enabled_ = false;
};

}  // namespace ashvolo::house_ads
