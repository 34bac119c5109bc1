/*
 * Turns the command line into SimulatorOptions. A table maps each option's name to a handler that
 * writes one setting, and a handler that needs a value takes it from the same cursor that the loop
 * walks with. Bad input throws, so the caller gets complete options or none.
 */
#include "simulator/options.hpp"

#include <charconv>

namespace ashvolo {
namespace {

constexpr int maxScreenSide = 8192;

// The whole text must be the number: "12px", " 5", "+5" and the empty text throw, as does a number
// too large for 64 bits.
std::int64_t wholeNumber(std::string_view text, std::int64_t min = 0,
                         std::int64_t max = std::numeric_limits<std::int64_t>::max()) {
    std::int64_t number = 0;
    const auto result = std::from_chars(text.begin(), text.end(), number);
    if (result.ec != std::errc{} || result.ptr != text.end() || number < min || number > max)
        throw std::invalid_argument("bad number: " + std::string(text));
    return number;
}

// Splits at the first separator, so "a=b=c" gives "a" and "b=c". Either half may be empty.
std::pair<std::string, std::string> splitAt(char separator, const std::string& text) {
    const size_t at = text.find(separator);
    if (at == text.npos) throw std::invalid_argument(fmt::format("no '{}' in {}", separator, text));
    return {text.substr(0, at), text.substr(at + 1)};
}

DeviceOptions::Kind deviceKind(const std::string& name) {
    if (name == "simulator") return DeviceOptions::Kind::simulator;
    if (name == "android") return DeviceOptions::Kind::android;
    if (name == "ios") return DeviceOptions::Kind::ios;
    if (name == "winphone") return DeviceOptions::Kind::winphone;
    throw std::invalid_argument("unknown device: " + name);
}

// "1280x720x2" leaves "720x2" as the height, which wholeNumber refuses.
Size screenSize(const std::string& text) {
    const auto [width, height] = splitAt('x', text);
    return {wholeNumber(width, 1, maxScreenSide), wholeNumber(height, 1, maxScreenSide)};
}

}  // namespace

SimulatorOptions parseOptions(const std::vector<std::string>& arguments) {
    SimulatorOptions options;
    DeviceOptions& device = options.device;
    auto next = arguments.begin();
    // When nothing is left, the last argument is the option itself, so the message names it.
    const auto value = [&]() -> const std::string& {
        if (next == arguments.end()) throw std::invalid_argument(arguments.back() + " needs a value");
        return *next++;
    };

    // An option given twice keeps its later value, but each --set adds an override.
    const std::map<std::string, Callback> handlers{
        {"--store", [&] { options.launch.store = value(); }},
        {"--debug", [&] { options.launch.debug = true; }},
        {"--set", [&] { options.launch.overrides.push_back(splitAt('=', value())); }},
        {"--device", [&] { device.kind = deviceKind(value()); }},
        {"--api", [&] { device.api = static_cast<int>(wholeNumber(value(), 0, 1000)); }},
        {"--screen", [&] { device.screen = screenSize(value()); }},
        {"--notch", [&] { device.notch = static_cast<double>(wholeNumber(value(), 0, maxScreenSide)); }},
        {"--locale", [&] { device.locale = value(); }},
        {"--seed", [&] { device.seed = wholeNumber(value()); }},
        {"--time", [&] { device.time = wholeNumber(value(), 0, 1LL << 37); }},
        {"--documents", [&] { device.documents = value(); }},
        {"--scene", [&] { options.scene = value(); }},
        {"--server", [&] { device.server = value(); }},
        {"--window", [&] { options.wantsWindow = true; }},
        {"--help", [&] { options.wantsHelp = true; }},
    };
    while (next != arguments.end()) {
        const auto handler = handlers.find(*next);
        if (handler == handlers.end())
            throw std::invalid_argument("unknown option " + *next + "; try --help");
        // The step past the name comes before the handler runs; otherwise "--seed 5" would read
        // "--seed" as its number.
        ++next;
        handler->second();
    }
    return options;
}

}  // namespace ashvolo
