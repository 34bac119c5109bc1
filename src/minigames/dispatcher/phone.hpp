// The telephone: it rings until it is answered, and its handset stays raised for the length of the call.
#pragma once

#include "toolkit/object.hpp"

namespace ashvolo::dispatcher {

class Phone : public Object {
public:
    explicit Phone(App& app);

    Callback onAnswered;
    /// Any touch on the raised handset.
    Callback onHandsetTouched;

    void startPhoneRinging();
    void dropPhone() { raiseHandset(false); }

private:
    void ring();
    void stopPhoneRinging();
    void answerPhone();
    void raiseHandset(bool isRaised);

    Handle<Image> handset_, raisedCable_, raisedHandset_;
    bool phoneRinging_ = false;
};

}  // namespace ashvolo::dispatcher
