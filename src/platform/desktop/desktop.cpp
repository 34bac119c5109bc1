/*
 * Connects the engine to a desktop system through SDL. engineOptions() gathers the locale and
 * folders for building an engine, and run() then opens the window and drives the engine until the
 * quit flag is set. The remaining methods serve requests for messages, the clock, web addresses,
 * screenshots and sound.
 */
#include "platform/desktop/desktop.hpp"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <iostream>

#include "platform/desktop/offscreen.hpp"

namespace ashvolo {
namespace {

// SDL allocates the memory it hands over here, so it must go back through SDL_free and not delete.
struct SdlFree {
    void operator()(void* memory) const { SDL_free(memory); }
};

template <class T>
using SdlOwned = std::unique_ptr<T, SdlFree>;

std::optional<std::string> systemLocale() {
    const SdlOwned<SDL_Locale> locale(SDL_GetPreferredLocales());
    // "C" and "POSIX" name no language.
    if (!locale || !locale->language || !std::islower(static_cast<unsigned char>(locale->language[0])))
        return {};
    // Language "en" with country "GB" gives "en_GB"; without a country it stays "en".
    return locale->country ? std::string(locale->language) + "_" + locale->country : locale->language;
}

/// The system's opener takes anything else for an option or a file of this computer.
bool isOutsideAddress(const std::string& url) {
    // The colon must end a scheme, so it has to come before any slash: "mailto:someone" passes and
    // "docs/a:b" does not. Finding a colon first also proves that the text is not empty before its
    // first character is read.
    const size_t colon = url.find(':');
    if (colon == url.npos || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    return url.find('/') > colon && SDL_strncasecmp(url.c_str(), "file:", 5) != 0;
}

}  // namespace

Desktop::Desktop(std::string title, std::string applicationName)
    : title_(std::move(title)), applicationName_(std::move(applicationName)) {}

EngineOptions Desktop::engineOptions() const {
    EngineOptions options{.resources = resourcesBesideProgram()};
    if (const auto locale = systemLocale()) options.device.locale = *locale;
    // SDL returns null when it cannot provide the folder. The options then keep their default
    // documents path and the game still starts.
    if (const SdlOwned<char> documents{SDL_GetPrefPath(nullptr, applicationName_.c_str())}) {
        // It ends with a slash, which the paths of its files would double.
        options.documents = documents.get();
        while (options.documents.size() > 1 && options.documents.ends_with('/')) options.documents.pop_back();
    } else {
        std::cerr << title_ << ": progress cannot be saved: " << SDL_GetError() << ".\n";
    }
    return options;
}

int Desktop::run(Engine& engine) {
    try {
        // A window that cannot be made throws, and run() returns before any system event is sent.
        window_.emplace(title_, engine.device.screenPixels);
    } catch (const std::runtime_error& error) {
        std::cerr << title_ << " cannot start. " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    engine.sendSystemEvent(SystemEvent::applicationStart);
    window_->run(engine, [this] { return !hasQuit_; });
    // Sent while the window still exists; it is destroyed only afterwards.
    engine.sendSystemEvent(SystemEvent::applicationExit);
    window_.reset();
    return EXIT_SUCCESS;
}

void Desktop::showMessage(const std::string& message) const {
    // Written to the console first, because the message box blocks until it is closed.
    std::cerr << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title_.c_str(), message.c_str(), nullptr);
}

std::int64_t Desktop::wallClock() const {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

void Desktop::writeConsole(std::string_view line) {
    std::cerr << line << '\n';
}

void Desktop::reportError(const std::string& message) {
    std::cerr << "Error: " << message << '\n';
}

void Desktop::openURL(const std::string& url) {
    // SDL_OpenURL returns 0 on success. A refused address never reaches it and gets the same
    // console line as a failed one.
    if (!isOutsideAddress(url) || SDL_OpenURL(url.c_str()) != 0) writeConsole("Could not open " + url);
}

bool Desktop::saveScreenshot(const Node* subject, const std::string& path) {
    // There is no window before run() or after it, so a screenshot then returns false.
    const auto bitmap = window_ ? window_->capture(subject) : std::nullopt;
    return bitmap && saveJpeg(*bitmap, path);
}

SoundOutput* Desktop::soundOutput() {
    // Created on the first request; later calls return the same object.
    if (!speakers_) speakers_.emplace();
    return &*speakers_;
}

}  // namespace ashvolo
