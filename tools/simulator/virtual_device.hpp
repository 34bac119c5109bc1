// A device that exists only in memory: an engine on a scripted clock, with stand-ins for every outside
// service that record what they are asked. Tests of the lower layers use it as it is; Driver puts the
// whole game on it.
#pragma once

#include "platform/engine.hpp"

namespace ashvolo {

class Offscreen;
class RecordingHost;

struct DeviceOptions {
    enum class Kind { simulator, android, ios, winphone };

    Kind kind = Kind::android;
    int api = 33;
    Size screen{1280, 720};
    double notch = 0;
    std::string locale = "en_US";
    std::optional<std::uint64_t> seed{};   ///< Holds over the seed that start-up sets.
    std::optional<std::int64_t> time{};    ///< The wall clock at launch; now, when absent.
    std::string documents{};               ///< A fresh temporary directory when empty.
    std::optional<int> documentsFolder{};  ///< See EngineOptions::documentsFolder.
    std::string server{};                  ///< Without one every request fails, unsent.
    /// See NetworkOptions::patience; a second when absent.
    std::optional<std::chrono::milliseconds> requestPatience{};
    bool waitsForPictures = true;  ///< See EngineOptions::waitsForPictures.
    std::string resources{};       ///< Beside the program when empty.
    bool echoesConsole = false;    ///< To standard error.
    /// Hears each reported error; the tests fail there.
    std::function<void(const std::string&)> onError{};
};

/// One thing that is visible, as a player would see it.
struct SeenNode {
    Point position;
    Rect bounds;
    double alpha = 1;     ///< With its parents'.
    std::string image{};  ///< Without "-hd"; empty for what is no picture.
    std::optional<std::string> text{};
};

class VirtualDevice {
public:
    explicit VirtualDevice(const DeviceOptions& options = {});
    virtual ~VirtualDevice();

    /// Runs the steps that fit; what is left over counts towards the next wait.
    void wait(Duration duration);
    /// Steps until `isDone` holds, and answers whether it did within `limit`.
    bool waitUntil(const std::function<bool()>& isDone, Duration limit);
    /// Runs after each step of a wait.
    Callback afterStep;
    /// Moves the wall clock alone.
    void skip(std::chrono::seconds seconds);

    void down(Point at, int finger = 0) { engine().input.touch(Phase::began, at, finger); }
    void move(Point at, int finger = 0) { engine().input.touch(Phase::moved, at, finger); }
    void up(Point at, int finger = 0) { engine().input.touch(Phase::ended, at, finger); }
    void cancel(Point at, int finger = 0) { engine().input.touch(Phase::cancelled, at, finger); }
    /// Down, 50 ms, up.
    void tap(Point at, int finger = 0);
    /// Moves a finger that is down along a straight line, one event a step.
    void slide(Point from, Point to, Duration duration, int finger = 0);
    /// Down, slide, up.
    void drag(Point from, Point to, Duration duration = 300ms, int finger = 0);
    /// Down, then up.
    void key(const std::string& name);

    /// What is visible, in drawing order.
    std::vector<SeenNode> tree();
    /// The visible pictures whose name holds `namePart`, in drawing order.
    std::vector<SeenNode> findImages(std::string_view namePart);
    /// The topmost of them.
    std::optional<SeenNode> findImage(std::string_view namePart);
    std::optional<SeenNode> findText(std::string_view text);
    /// The sound files on the channels, playing or paused.
    std::vector<std::string> soundsPlaying();

    /// Draws the frame. Throws std::runtime_error when there is no OpenGL ES to draw with.
    Bitmap render();
    /// Draws the frame into a PNG file.
    void shot(const std::string& path);

    /// Made on first use.
    Offscreen& canvas();
    Engine& engine() { return *engine_; }
    RecordingHost& host() { return *host_; }
    const std::string& documents() const { return documents_; }

protected:
    virtual void step() { engine_->step(); }

private:
    std::string documents_;
    bool ownsDocuments_;
    std::unique_ptr<RecordingHost> host_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Offscreen> canvas_;
    Duration owed_{};
};

/// A new, empty directory that the caller removes.
std::string makeTemporaryDirectory();

}  // namespace ashvolo
