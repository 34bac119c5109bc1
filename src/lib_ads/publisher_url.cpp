/*
 * Builds addresses by value: each with() leaves its own object alone and returns a longer one, so
 * one base can serve several requests. The App is held by pointer and must outlive them.
 */
#include "lib_ads/publisher_url.hpp"

#include "core/app.hpp"
#include "platform/files.hpp"

namespace ashvolo {

PublisherUrl::PublisherUrl(const App& app, std::string_view host, std::string_view path)
    : app_(&app), text_(fmt::format("{}{}{}", app.tolvik_settings.network_mode, host, path)) {}

PublisherUrl PublisherUrl::at(const App& app, std::string address) {
    // The constructor puts the settings' scheme in front, so the whole text is replaced
    // afterwards.
    PublisherUrl url(app, "");
    url.text_ = std::move(address);
    return url;
}

PublisherUrl PublisherUrl::with(std::string_view key, std::string_view value) const {
    // The first pair follows "?" and later ones "&": "/list.php" becomes "/list.php?a=1", then
    // "/list.php?a=1&b=2".
    const char separator = text_.find('?') == std::string::npos ? '?' : '&';
    return at(*app_, fmt::format("{}{}{}={}", text_, separator, key, value));
}

PublisherUrl PublisherUrl::with(std::string_view key, double value) const {
    return with(key, fmt::format("{:.14g}", value));
}

PublisherUrl PublisherUrl::withVersions() const {
    const Device& device = app_->engine.device;
    const PublisherUrl url = with("app_version", app_->tolvik_settings.app_version)
                                 .with("app_version_string", device.appVersionString)
                                 .with("build", device.build);
    return device.isAndroid() && device.androidApiLevel ? url.with("api", *device.androidApiLevel) : url;
}

std::optional<std::string> fileNameIn(std::string_view address) {
    const size_t slash = address.rfind('/');
    if (slash == address.npos) return {};
    const std::string_view name = address.substr(slash + 1);
    if (!isPlainFileName(name)) return {};
    return std::string(name);
}

}  // namespace ashvolo
