// The way to a privacy page: through the parental gate, then a question, and only then out of the game.
#pragma once

#include "core/app.hpp"

namespace ashvolo {

/// The offer lapses when `owner` ends.
void offerPrivacyPage(App& app, Owner& owner, const std::string& url);

}  // namespace ashvolo
