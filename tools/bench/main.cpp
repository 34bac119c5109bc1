// The bench: plays every scene at 1280x720 and prints what it costs, beside the floor that any frame
// has on this machine, one blended full-screen picture; then starts on a huge saved record and taps;
// then decodes the costliest pictures that the decoder lets through, and the attacks that it stops.
// Usage: bench [scene... | record | pictures]
#include <sys/resource.h>

#include <utility>

#include "bench/pictures.hpp"
#include "platform/json.hpp"

#include "platform/desktop/offscreen.hpp"
#include "players/players.hpp"

namespace ashvolo {
namespace {

constexpr int stepsPerDrawnFrame = 3;
constexpr int floorFrames = 300;
/// About 50 MB of keys that the game does not know, as many years of another build might leave.
constexpr int recordKeys = 2'500'000;

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Duration(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * (values.size() - 1))];
}

struct Samples {
    std::vector<double> logic, frame, drawCalls;
};

class MeasuredGame : public Driver {
public:
    MeasuredGame() : Driver({.seed = 1}) {}

    /// What the steps of the current scene cost while `play` runs.
    Samples measure(const auto& play) {
        measuredScene_ = scene();
        play();
        measuredScene_.clear();
        return std::exchange(samples_, {});
    }

private:
    void step() override {
        const double logic = millisecondsOf([this] { Driver::step(); });
        if (measuredScene_.empty() || scene() != measuredScene_) return;
        samples_.logic.push_back(logic);
        if (samples_.logic.size() % stepsPerDrawnFrame == 0)
            samples_.frame.push_back(
                millisecondsOf([this] { samples_.drawCalls.push_back(canvas().draw()); }));
    }

    std::string measuredScene_;
    Samples samples_;
};

/// Drawn through the game's own canvas, with the scene hidden.
double measureFloor(MeasuredGame& game) {
    Engine& engine = game.engine();
    engine.stage.isVisible = false;
    auto picture = engine.root.addImage("images/office-bcg.png", {704, 360}, Screen::center);
    picture->alpha = 0.9;
    std::vector<double> times;
    for (int i = 0; i < floorFrames; ++i) times.push_back(millisecondsOf([&] { game.canvas().draw(); }));
    picture.remove();
    engine.stage.isVisible = true;
    return percentile(times, 0.5);
}

void printRow(std::string_view name, const Samples& samples, double floor, const std::string& entry) {
    const double median = percentile(samples.frame, 0.5), slow = percentile(samples.frame, 0.95);
    fmt::print("{:<20} {:>7.3f} {:>7.3f} {:>7.2f} {:>7.2f} {:>7.2f} {:>6.1f} {:>6.1f} {:>6.0f} {:>7}\n", name,
               percentile(samples.logic, 0.5), percentile(samples.logic, 0.95), median, slow, floor,
               median / floor, slow / floor, percentile(samples.drawCalls, 0.5), entry);
}

void benchScene(MeasuredGame& game, const std::string& scene) {
    const double floor = measureFloor(game);
    const double entry = millisecondsOf([&] {
        game.enter(scene);
        game.wait(stepDuration);  // The scene that was left is freed at the end of a step.
        game.canvas().draw();
    });
    const Samples played = game.measure([&] {
        game.wait(3s);
        if (!players::playScene(game)) throw std::runtime_error(scene + " was not played to its end");
    });
    printRow(scene, played, floor, fmt::format("{:.0f}", entry));
    if (players::isMissionComplete(game))
        printRow("  under its popup", game.measure([&] { game.wait(6s); }), floor, "");
}

/// Start-up reads the record, and a tap on the sound switch writes all of it, with the two fields changed.
void benchRecord() {
    MeasuredGame game;
    std::string text = R"({"music":true,"sound":true,"coins":5)";
    for (int key = 0; key < recordKeys; ++key) text += fmt::format(R"(,"kept{}":{})", key, key);
    text += "}";
    if (!game.engine().files.write("session.dat", text)) throw std::runtime_error("cannot write the record");

    const double start = millisecondsOf([&] { game.start(); });
    game.wait(600ms);  // The home screen's cover has lifted.
    const Point soundSwitch = game.findImage("interface/sound.png").value().position;
    const double tap = millisecondsOf([&] {
        game.tap(soundSwitch);
        game.wait(stepDuration);
    });
    const std::string saved = game.engine().files.read(document("session.dat")).value();
    if (!saved.starts_with(R"({"music":false,"sound":false,"coins":5,"kept0":0,)") ||
        saved.size() < text.size())
        throw std::runtime_error("the tap did not save the whole record");
    const double write = millisecondsOf([&] { game.engine().files.write("session.dat", saved); });
    const double encode = millisecondsOf([&] { (void)toJsonText(*game.app().session.source); });
    fmt::print(
        "\nA record of {:.0f} MB and {} keys: started in {:.0f} ms; a tap saved it in {:.0f} ms, where "
        "encoding it takes {:.0f} and writing the file {:.0f}.\n",
        static_cast<double>(text.size()) / (1 << 20), recordKeys + 3, start, tap, encode, write);
}

void bench(const std::vector<std::string>& scenes) {
    std::optional<MeasuredGame> game;
    const double launch = millisecondsOf([&] { game.emplace().canvas().draw(); });
    const double start = millisecondsOf([&] {
        game->start();
        game->canvas().draw();
    });

    fmt::print("{:<20} {:>15} {:>15} {:>7} {:>13} {:>6} {:>7}\n", "", "logic, ms", "frame, ms", "floor,",
               "x floor", "draw", "entry,");
    fmt::print("{:<20} {:>7} {:>7} {:>7} {:>7} {:>7} {:>6} {:>6} {:>6} {:>7}\n", "scene", "median", "95th",
               "median", "95th", "ms", "median", "95th", "calls", "ms");
    for (const std::string& scene : scenes) benchScene(*game, scene);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("\nHome screen drawn after {:.0f} ms: {:.0f} to launch, the fixed 500, {:.0f} to start.\n",
               launch + 500 + start, launch, start);
    fmt::print("Peak memory {} MB.\n", usage.ru_maxrss / 1024);
}

}  // namespace
}  // namespace ashvolo

int main(int argc, char** argv) try {
    std::vector<std::string> scenes(argv + 1, argv + argc);
    const bool isRecordAlone = scenes == std::vector<std::string>{"record"};
    const bool arePicturesAlone = scenes == std::vector<std::string>{"pictures"};
    if (scenes.empty())
        scenes.assign(ashvolo::players::gameScenes.begin(), ashvolo::players::gameScenes.end());
    // Under a name that it does not know, the game would stay on the home screen, and measure that.
    const auto& known = ashvolo::players::gameScenes;
    for (const std::string& scene : scenes)
        if (!isRecordAlone && !arePicturesAlone && std::ranges::find(known, scene) == known.end()) {
            fmt::print(stderr,
                       "bench: no scene \"{}\"; the scenes are {}; or \"record\" or \"pictures\" alone\n",
                       scene, fmt::join(known, ", "));
            return 2;
        }
    if (!isRecordAlone && !arePicturesAlone) ashvolo::bench(scenes);
    if (isRecordAlone || argc == 1) ashvolo::benchRecord();
    if (arePicturesAlone || argc == 1) ashvolo::benchPictures();
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
}
