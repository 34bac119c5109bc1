/*
 * Drives a virtual device by text: one line holds a command and its arguments, and the answer is
 * one JSON text. runCommand wraps the line in Arguments, run reads the words in order, acts on the
 * device or its engine and adds any results to the answer, and whatever it throws becomes the
 * answer's error.
 */
#include "simulator/commands.hpp"

#include <sstream>
#include <utility>

#include "simulator/recording_host.hpp"

namespace ashvolo {
namespace {

/// The words of a command line, read from left to right. A bad one throws.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Skips spaces first, so that trailing ones do not count as another argument.
    bool hasMore() { return !(words_ >> std::ws).eof(); }

    std::string word() {
        std::string word;
        if (!(words_ >> word)) throw std::invalid_argument("an argument is missing");
        return word;
    }

    // Numbers stay within 1e9 either way, which fits an int, so that the casts in run do not
    // overflow.
    double number(double min = -1e9) {
        const std::string text = word();
        const auto value = parseNumber(text);
        if (!value || *value < min || *value > 1e9) throw std::invalid_argument("bad number: " + text);
        return *value;
    }

    // Everything left on the line, inner spaces included, for file names and JSON. Going through
    // word() drops the leading spaces and throws when nothing is left.
    std::string rest() {
        std::string text = word(), tail;
        std::getline(words_, tail);
        return text + tail;
    }

private:
    std::istringstream words_;
};

double rounded(double value) {
    // Keeps three decimals: 12.34567 becomes 12.346.
    return std::round(value * 1000) / 1000;
}

Json describe(const SeenNode& node) {
    const Rect& box = node.bounds;
    Json json{{"x", rounded(node.position.x)},
              {"y", rounded(node.position.y)},
              {"bounds", {rounded(box.left), rounded(box.top), rounded(box.right), rounded(box.bottom)}},
              {"alpha", rounded(node.alpha)}};
    if (!node.image.empty()) json["image"] = node.image;
    if (node.text) json["text"] = *node.text;
    return json;
}

// Empty for a command that is not a touch, which lets run try the others.
std::optional<Phase> touchPhase(std::string_view command) {
    if (command == "down") return Phase::began;
    if (command == "move") return Phase::moved;
    if (command == "up") return Phase::ended;
    if (command == "cancel") return Phase::cancelled;
    return {};
}

void run(VirtualDevice& device, Arguments arguments, Json& answer) {
    Engine& engine = device.engine();
    const std::string command = arguments.word();

    if (const auto phase = touchPhase(command)) {
        // Braces evaluate from left to right, so x is read before y; arguments of a plain function
        // call would have no such order.
        const Point at{arguments.number(), arguments.number()};
        // A third number is optional and counts as 0 when left out.
        engine.input.touch(*phase, at, arguments.hasMore() ? static_cast<int>(arguments.number()) : 0);
    } else if (command == "wait") {
        device.wait(Duration(arguments.number(0)));
    } else if (command == "key") {
        device.key(arguments.word());
    } else if (command == "alert") {
        if (!engine.alerts.answer(static_cast<int>(arguments.number())))
            throw std::invalid_argument("no open alert has that button");
    } else if (command == "suspend") {
        engine.sendSystemEvent(SystemEvent::applicationSuspend);
    } else if (command == "resume") {
        engine.sendSystemEvent(SystemEvent::applicationResume);
    } else if (command == "skip") {
        // Rounded to whole seconds: 1.6 skips 2.
        device.skip(std::chrono::seconds(std::llround(arguments.number())));
    } else if (command == "emit") {
        const auto event = parseJson(arguments.rest());
        if (!event || !member(*event, "name").is_string())
            throw std::invalid_argument("an event is a JSON object with a name");
        engine.dispatchEvent(*event);
    } else if (command == "tree") {
        // Set before the loop, so that an empty tree still answers with an empty list.
        answer["nodes"] = Json::array();
        for (const SeenNode& node : device.tree()) answer["nodes"].push_back(describe(node));
    } else if (command == "shot") {
        device.shot(arguments.rest());
    } else if (command == "log") {
        // Hands the events over and leaves the host's list empty, so each log holds only what came
        // since the last one.
        answer["events"] = std::exchange(device.host().events, {});
    } else if (command == "stats") {
        const LiveCounts counts = engine.liveCounts();
        answer.update({{"nodes", counts.nodes},
                       {"tweens", counts.tweens},
                       {"timers", counts.timers},
                       {"listeners", counts.listeners},
                       {"bodies", counts.bodies},
                       {"textures", counts.textures}});
    } else {
        throw std::invalid_argument("unknown command: " + command);
    }
}

}  // namespace

std::string runCommand(VirtualDevice& device, const std::string& line) {
    // The scene's key is there from the start and stays null when no scene has a name.
    Json answer{{"scene", nullptr}};
    try {
        run(device, Arguments(line), answer);
    } catch (const std::exception& error) {
        // Results added before the failure stay in the answer beside the error.
        answer["error"] = error.what();
    }
    // Read after the command, failed or not, so it names the scene that the command led to.
    if (const std::string& scene = device.engine().scenes.currentName(); !scene.empty())
        answer["scene"] = scene;
    return toJsonText(answer);
}

}  // namespace ashvolo
