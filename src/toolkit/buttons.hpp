// The game's one button feel, and the buttons that every scene shares.
#pragma once

#include "core/app.hpp"

namespace ashvolo {
namespace commonUI {

struct ButtonFeel {
    std::string sound = "button";  ///< Empty for none.
    bool bounces = true;           ///< The callback then waits for the bounce: 675 ms after the release.
    double original_scale = 1;
};

/// Makes any node a button: it swells and darkens under a finger, and calls back when the touch that began
/// on it is released inside it. It follows one finger at a time.
void addButtonReleaseEvents(App& app, Node& object, Callback callback, ButtonFeel feel = {});

/// Six scale steps around `original_scale`, 675 ms in all.
void bounceAnimation(Node& object, Callback callback = {}, double original_scale = 1);

}  // namespace commonUI

/// A button that can pop in and shrink away.
class PopButton : public Image {
public:
    PopButton(App& app, const File& file, Size size, Point position, Callback callback);

    void show();
    void hide();

private:
    Tween popping_;
};

/// A plate that stretches to its label. Without a callback it is only a sign.
class TextButton : public Group {
public:
    TextButton(App& app, const std::string& text, Callback callback, bool isFullSize = false);

    Handle<Text> label;
};

namespace commonUI {

// In the top-left corner, clear of a notch.
Handle<PopButton> homeButton(App& app, Group& parent, Callback callback);
Handle<PopButton> closeButton(App& app, Group& parent, Callback callback);
/// The tick in the bottom-right corner.
Handle<PopButton> confirmButton(App& app, Group& parent, Callback callback);
/// Calls back at once, without a bounce. `path` is under the image folder.
Handle<Image> imageButton(App& app, Group& parent, const std::string& path, Size size, Callback callback);

}  // namespace commonUI
}  // namespace ashvolo
