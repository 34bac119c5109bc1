// The addresses of our own servers: those that we ask, and those that their answers name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ashvolo {

class App;

/// `PublisherUrl(app, host, "/list.php").with("store", "play").with("version", 3).text()`. The servers
/// expect every value as it stands, without percent-encoding.
class PublisherUrl {
public:
    /// The scheme is that of the settings.
    PublisherUrl(const App& app, std::string_view host, std::string_view path = {});
    /// For an address that has its scheme already.
    static PublisherUrl at(const App& app, std::string address);

    PublisherUrl with(std::string_view key, std::string_view value) const;
    /// Up to 14 significant digits; a whole number has no decimal point.
    PublisherUrl with(std::string_view key, double value) const;
    /// "app_version", "app_version_string", "build" and, on Android, "api".
    PublisherUrl withVersions() const;

    const std::string& text() const { return text_; }

private:
    const App* app_;
    std::string text_;
};

/// The last path segment of an address, when that is one plain file name.
std::optional<std::string> fileNameIn(std::string_view address);

}  // namespace ashvolo
