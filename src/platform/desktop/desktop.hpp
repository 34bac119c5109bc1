// The host of the game on a desktop computer: a window, the speakers and the user's data directory.
#pragma once

#include "platform/desktop/speakers.hpp"
#include "platform/desktop/window.hpp"
#include "platform/engine.hpp"

namespace ashvolo {

class Desktop : public Host {
public:
    /// The documents are kept in a folder called `applicationName` in the user's data directory.
    Desktop(std::string title, std::string applicationName);

    /// The simulator environment, in the system's locale, with the resources beside the program.
    EngineOptions engineOptions() const;
    /// Opens the window and plays, from applicationStart to applicationExit. Returns the program's exit
    /// status: without a display or OpenGL ES it says so and fails.
    int run(Engine& engine);
    /// On the console, and in a native message box where there is a display; it waits until the box is
    /// closed. Needs no window, so it also serves before the game starts.
    void showMessage(const std::string& message) const;

    std::int64_t wallClock() const override;
    void writeConsole(std::string_view line) override;
    void reportError(const std::string& message) override;
    void quit() override { hasQuit_ = true; }
    void openURL(const std::string& url) override;
    bool saveScreenshot(const Node* subject, const std::string& path) override;
    SoundOutput* soundOutput() override;

private:
    std::string title_, applicationName_;
    std::optional<Window> window_;
    std::optional<Speakers> speakers_;
    bool hasQuit_ = false;
};

}  // namespace ashvolo
