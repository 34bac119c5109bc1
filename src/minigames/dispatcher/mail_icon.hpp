// The envelope that pulses on the computer's screen until the mail is opened.
#pragma once

#include "core/app.hpp"

namespace ashvolo::dispatcher {

class MailIcon : public Image {
public:
    MailIcon(App& app, Callback onOpened);

    void showMailNotification();

private:
    void pulse(bool grows);

    App& app_;
    bool animatingMail_ = false;
};

}  // namespace ashvolo::dispatcher
