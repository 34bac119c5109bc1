/*
 * Runs an engine against a recording host on a clock that moves in fixed steps. Here wait moves
 * that clock, and waitUntil, tap, slide and drag are built on it, while touches and keys go
 * straight to the engine's input between steps. The screen can be read in two ways: Inspector
 * walks the node tree for positions, pictures and texts, and the canvas draws real pixels.
 */
#include "simulator/virtual_device.hpp"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <utility>

#include "platform/desktop/offscreen.hpp"
#include "platform/display/painter.hpp"
#include "simulator/recording_host.hpp"

namespace ashvolo {
namespace {

constexpr Duration tapTime = 50ms;
/// As the simulator's "wait" promises: an answer that comes within a real second arrives on the next step.
constexpr std::chrono::milliseconds defaultPatience = 1s;

/// Lists what is visible, as the renderer would come across it.
class Inspector final : public Painter {
public:
    std::vector<SeenNode> seen;

    // Each node works on the state of its parents and puts it back afterwards, so siblings start
    // alike. Alpha multiplies on the way down: 0.5 inside 0.5 is 0.25. A hidden node hides its
    // whole subtree.
    void visit(const Node& node) {
        if (!node.isVisible || node.alpha <= 0) return;
        const State outer = state_;
        state_.transform = state_.transform * node.localTransform();
        state_.alpha *= node.alpha;
        node.paint(*this);
        state_ = outer;
    }

    // Clips are kept in the root's coordinates and can only narrow inside nested groups. The visit
    // that called this restores the outer clip.
    void paint(const Group& group) override {
        if (group.clip) {
            const Rect window = state_.transform * *group.localBounds();
            state_.clip = state_.clip ? overlap(*state_.clip, window) : window;
        }
        for (const auto& child : group.children()) visit(*child);
    }

    void paint(const Snapshot& snapshot) override { paint(static_cast<const Group&>(snapshot)); }
    void paint(const Image& image) override { add(image, image.texture->name); }
    void paint(const Shape& shape) override { add(shape); }
    void paint(const Text& text) override { add(text, "", text.text()); }
    void paint(const Emitter&) override {}

private:
    struct State {
        Transform transform;
        double alpha = 1;
        std::optional<Rect> clip;
    };

    // Rectangles that do not meet give a negative size: 0 to 10 and 20 to 30 give left 20 and
    // right 10. Callers must test for that.
    static Rect overlap(const Rect& a, const Rect& b) {
        return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    }

    // Inside a clip, a node with no visible area is left out; without a clip even an empty one is
    // listed. The position is the node's own origin, which need not be the middle of its bounds.
    void add(const Drawable& node, std::string image = "", std::optional<std::string> text = {}) {
        const Rect bounds = state_.transform * node.localBounds().value_or(Rect{});
        if (state_.clip) {
            const Rect shown = overlap(*state_.clip, bounds);
            if (shown.width() <= 0 || shown.height() <= 0) return;
        }
        seen.push_back({state_.transform * Point{}, bounds, state_.alpha * node.color.a, std::move(image),
                        std::move(text)});
    }

    State state_;
};

// The simulator kind keeps the platform name and version that Device starts with, and the API
// level counts for Android alone.
Device describeDevice(const DeviceOptions& options) {
    Device device{.locale = options.locale, .screenPixels = options.screen, .notchPixels = options.notch};
    device.isSimulator = options.kind == DeviceOptions::Kind::simulator;
    if (options.kind == DeviceOptions::Kind::android) {
        device.platformName = "Android";
        device.osVersion = "13";
        device.androidApiLevel = options.api;
    } else if (options.kind == DeviceOptions::Kind::ios) {
        device.platformName = "iPhone OS";
        device.osVersion = "16.0";
    } else if (options.kind == DeviceOptions::Kind::winphone) {
        device.platformName = "WinPhone";
        device.osVersion = "10.0";
    }
    return device;
}

}  // namespace

std::string makeTemporaryDirectory() {
    // mkdtemp replaces the X's in this very buffer, so the path then holds the real name.
    std::string path = std::filesystem::temp_directory_path() / "ashvolo-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary directory");
    return path;
}

// The engine takes a reference to the host, so the host is made first. Members go in reverse
// order: canvas, engine, then host.
VirtualDevice::VirtualDevice(const DeviceOptions& options)
    : documents_(options.documents.empty() ? makeTemporaryDirectory() : options.documents),
      ownsDocuments_(options.documents.empty()),
      host_(std::make_unique<RecordingHost>(options.time.value_or(std::time(nullptr)))) {
    host_->echoesConsole = options.echoesConsole;
    host_->onError = options.onError;
    host_->onScreenshot = [this](const Node* subject, const std::string& path) {
        return saveJpeg(canvas().capture(subject), path);
    };
    engine_ = std::make_unique<Engine>(
        *host_, EngineOptions{
                    .device = describeDevice(options),
                    .resources = options.resources.empty() ? resourcesBesideProgram() : options.resources,
                    .documents = documents_,
                    .documentsFolder = options.documentsFolder,
                    .network = {.isOffline = options.server.empty(),
                                .server = options.server,
                                .patience = options.requestPatience.value_or(defaultPatience)},
                    .waitsForPictures = options.waitsForPictures,
                });
    if (options.seed) engine_->random.pinSeed(*options.seed);
}

VirtualDevice::~VirtualDevice() {
    std::error_code ignored;
    // A directory that the caller named stays. The error code keeps a failed removal from throwing
    // out of the destructor.
    if (ownsDocuments_) std::filesystem::remove_all(documents_, ignored);
}

// If a step were 16 ms, waiting 40 would run two and owe 8, and waiting 8 more would run a third.
// The debt is cleared before the steps run, so a wait called from afterStep cannot spend it again.
void VirtualDevice::wait(Duration duration) {
    Duration left = duration + std::exchange(owed_, {});
    for (; hasReached(left, stepDuration); left -= stepDuration) {
        // The clock moves first, so events recorded during the step carry its new time.
        host_->sinceLaunch += stepDuration;
        step();
        if (afterStep) afterStep();
    }
    owed_ = left;
}

// The condition is tested before the limit: one that already holds costs no time, and one met on
// the last step still counts.
bool VirtualDevice::waitUntil(const std::function<bool()>& isDone, Duration limit) {
    for (Duration waited{}; !isDone(); waited += stepDuration) {
        if (hasReached(waited, limit)) return false;
        wait(stepDuration);
    }
    return true;
}

void VirtualDevice::skip(std::chrono::seconds seconds) {
    host_->skipped += seconds;
}

void VirtualDevice::tap(Point at, int finger) {
    down(at, finger);
    wait(tapTime);
    up(at, finger);
}

// Four steps from 0 to 100 send 25, 50, 75 and 100, so the start is left to the caller's down. At
// least one step runs, so even a zero duration reaches the end.
void VirtualDevice::slide(Point from, Point to, Duration duration, int finger) {
    const auto steps = std::max(1L, std::lround(duration / stepDuration));
    for (long step = 1; step <= steps; ++step) {
        move(from + (to - from) * (static_cast<double>(step) / steps), finger);
        wait(stepDuration);
    }
}

void VirtualDevice::drag(Point from, Point to, Duration duration, int finger) {
    down(from, finger);
    slide(from, to, duration, finger);
    up(to, finger);
}

// Both phases arrive with no step between them.
void VirtualDevice::key(const std::string& name) {
    engine_->input.key({name, KeyPhase::down});
    engine_->input.key({name, KeyPhase::up});
}

std::vector<SeenNode> VirtualDevice::tree() {
    Inspector inspector;
    inspector.visit(engine_->root);
    return std::move(inspector.seen);
}

std::vector<SeenNode> VirtualDevice::findImages(std::string_view namePart) {
    auto nodes = tree();
    // The test for an empty name matters when namePart is empty, since that would match shapes and
    // texts too.
    std::erase_if(nodes, [&](const SeenNode& node) {
        return node.image.empty() || node.image.find(namePart) == std::string::npos;
    });
    return nodes;
}

std::optional<SeenNode> VirtualDevice::findImage(std::string_view namePart) {
    const auto found = findImages(namePart);
    if (found.empty()) return {};
    // What is drawn later lies on top, so the last is the topmost.
    return found.back();
}

// The whole text must match, not a part. The loop runs to the end because a later match lies above
// an earlier one.
std::optional<SeenNode> VirtualDevice::findText(std::string_view text) {
    std::optional<SeenNode> topmost;
    for (const SeenNode& node : tree())
        if (node.text == text) topmost = node;
    return topmost;
}

std::vector<std::string> VirtualDevice::soundsPlaying() {
    std::vector<std::string> sounds;
    // Channels count from 1, and silent ones are left out, so an index in the answer is not a
    // channel number.
    for (int channel = 1; channel <= Audio::channelCount; ++channel)
        if (auto sound = engine_->audio.soundOn(channel); !sound.empty()) sounds.push_back(std::move(sound));
    return sounds;
}

// Made once and kept for later pictures; it refers to the engine, which must therefore exist by
// then.
Offscreen& VirtualDevice::canvas() {
    if (!canvas_) canvas_ = std::make_unique<Offscreen>(*engine_);
    return *canvas_;
}

Bitmap VirtualDevice::render() {
    return canvas().capture();
}

void VirtualDevice::shot(const std::string& path) {
    if (!savePng(render(), path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace ashvolo
