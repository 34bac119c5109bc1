// Finds the device's language, loads its texts into `curr_lang` and looks them up.
#pragma once

#include <optional>

#include "core/def_languages.hpp"
#include "platform/signal.hpp"

namespace ashvolo {

class App;

class Languages {
public:
    explicit Languages(App& app) : app_(app) {}

    /// The default language unless the build follows the device.
    int get_device_language();
    int get_default_language() const;
    int get_selected_language() const;
    bool is_language_enabled(std::optional<int> index) const;
    std::vector<Language> get_active_languages() const;

    /// Loads the wanted language if it is enabled, else the player's, else the default, and saves the choice.
    void set_language(std::optional<int> wanted = {});
    /// Sent at the end of every set_language().
    Signal<void()> languageSet;

    /// The text of a key, or nothing. In the group "notifications" the keys are "1" to "10". Loads a
    /// language first when there is none.
    std::optional<std::string_view> find_text(std::string_view key, std::string_view group = {});
    /// Like find_text(), but "" for an unknown key, and with `arguments` filled in by fillPlaceholders().
    std::string get_text(std::string_view key, std::string_view group = {},
                         const std::vector<std::string>& arguments = {});

private:
    App& app_;
};

/// Puts the arguments, in order, in the places of "%s", "%d" and their like; "%%" is a percent sign.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace ashvolo
