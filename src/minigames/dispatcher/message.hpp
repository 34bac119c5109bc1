// The message that tells of an accident, in a mail window or in the phone's speech bubble. A press on its
// pulsing picture closes it.
#pragma once

#include "core/app.hpp"
#include "core/constants.hpp"

namespace ashvolo::dispatcher {

struct MessageStyle {
    Point position;
    const char* frame;
    Size frameSize;
    Point framePosition, picturePosition;
    Duration openingTime;
    Easing opening;
    const char* label;  ///< In the analytics.
};

inline constexpr MessageStyle mailWindow{.position = {157, 115},
                                         .frame = "images/dispatch-comp-window.png",
                                         .frameSize = {170, 112},
                                         .framePosition = {0, 0},
                                         .picturePosition = {10, 0},
                                         .openingTime = 300ms,
                                         .opening = easing::outQuad,
                                         .label = "computerNotification"};

inline constexpr MessageStyle phoneBubble{.position = {420, 135},
                                          .frame = "images/dispatch-cloud.png",
                                          .frameSize = {147, 123},
                                          .framePosition = {-60, -40},
                                          .picturePosition = {-60, -47},
                                          .openingTime = 500ms,
                                          .opening = easing::outBounce,
                                          .label = "phoneBubble"};

class Message : public Group {
public:
    /// `onClosed` runs when the message has shrunk away and removed itself.
    Message(App& app, const MessageStyle& style, const Accident& accident, Callback onClosed);

private:
    void close();

    Callback onClosed_;
    Handle<Image> picture_;
};

}  // namespace ashvolo::dispatcher
