// The seven-day reward: it pays once on each calendar day, and a skipped day costs nothing.
#pragma once

#include "core/app.hpp"

namespace ashvolo::commonUI {

/// When today's reward is still due: pays and saves it, and opens its dialog on top of `parent` as the
/// one that the back key closes. Otherwise the handle is empty.
Handle<Dialog> showDailyReward(App& app, Group& parent, Callback onClosed = {});

}  // namespace ashvolo::commonUI
