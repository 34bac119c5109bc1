/*
 * Finds the build instructions of an SVG by searching its text, without an XML parser. The text
 * first goes through readSvg(), so instructions inside comments do not count. findInstructions()
 * then turns each instruction into a map of attributes, from which parseSheet() and parseVariant()
 * make typed values. Every variant of a source receives the same sheet, if there is one. Malformed
 * input throws instead of falling back to a default.
 */
#include "assets/pictures/picture.hpp"

#include <regex>
#include <sstream>

#include "assets/jobs.hpp"

namespace assets {
namespace {

using Attributes = std::map<std::string, std::string>;

std::vector<Attributes> findInstructions(const std::string& svg, const std::string& name,
                                         const std::set<std::string>& allowed) {
    static const std::regex attribute(R"re((\w+)\s*=\s*"([^"]*)")re");
    std::vector<Attributes> instructions;
    const std::string opening = "<?" + name;
    for (size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
        // The regex iterator points into this string, so it has to be a named variable that
        // outlives the loop.
        const std::string text = svg.substr(at, svg.find("?>", at) - at);
        // The entry is added before its attributes are read, so an instruction without attributes
        // still counts. A misspelt attribute throws below instead of being ignored, and of a
        // repeated one the last value stays.
        Attributes& attributes = instructions.emplace_back();
        for (std::sregex_iterator it(text.begin(), text.end(), attribute), end; it != end; ++it) {
            if (!allowed.contains(it->str(1))) throw std::runtime_error(name + " knows no " + it->str(1));
            attributes[it->str(1)] = it->str(2);
        }
    }
    return instructions;
}

// Splits at white space. Repeated words collapse, the result is sorted, and an empty text gives an
// empty set.
std::set<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Splits at the first separator only, so "a=b=c" gives "a" and "b=c". Either half may be empty.
std::pair<std::string, std::string> splitPair(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) throw std::runtime_error('"' + text + "\" lacks its " + separator);
    return {text.substr(0, at), text.substr(at + 1)};
}

// Takes a copy because operator[] adds an empty string for an attribute that is absent, which then
// reads as an empty list.
Variant parseVariant(Attributes attributes) {
    static const std::regex colorPair("[0-9a-f]{6}:[0-9a-f]{6}");
    Variant variant;
    variant.name = attributes["name"];
    if (variant.name.empty()) throw std::runtime_error("a variant needs a name");
    variant.show = words(attributes["show"]);
    variant.hide = words(attributes["hide"]);
    for (const std::string& pair : words(attributes["recolor"])) {
        if (!std::regex_match(pair, colorPair)) {
            throw std::runtime_error("recolor takes pairs like ee4035:3f5fa8, not " + pair);
        }
        variant.recolor.insert(splitPair(pair, ':'));
    }
    for (const std::string& assignment : words(attributes["set"])) {
        const auto [name, value] = splitPair(assignment, '=');
        // No variables are passed, so one assignment cannot build on another. Since words() splits
        // at spaces, an expression must not contain any: "n=3 r=1/4" sets n to 3 and r to 0.25.
        variant.variables[name] = evaluate(value, {});
    }
    return variant;
}

Sheet parseSheet(Attributes attributes) {
    const auto [width, height] = splitPair(attributes["size"], 'x');
    // Size and frame count are fixed here, while x and y stay text because they are evaluated anew
    // for each frame. A missing size or frame count throws, and a fractional count is cut down.
    return {.width = evaluate(width, {}),
            .height = evaluate(height, {}),
            .frames = static_cast<int>(evaluate(attributes["frames"], {})),
            .x = attributes["x"],
            .y = attributes["y"]};
}

}  // namespace

std::string readSvg(const fs::path& path) {
    std::string svg = readFile(path);
    for (size_t at = svg.find("<!--"); at != std::string::npos; at = svg.find("<!--", at)) {
        const size_t close = svg.find("-->", at);
        if (close == std::string::npos) throw std::runtime_error("a comment is never closed");
        // The markers are blanked along with the comment, and `at` ends just behind it, where the
        // next search begins. Replacing character for character also keeps every offset.
        for (; at < close + 3; ++at) {
            if (svg[at] != '\n') svg[at] = ' ';
        }
    }
    return svg;
}

std::vector<Picture> readPictures(const fs::path& source) {
    const std::string svg = readSvg(source);

    std::optional<Sheet> sheet;
    const auto sheets = findInstructions(svg, "sheet", {"size", "frames", "x", "y"});
    if (sheets.size() > 1) throw std::runtime_error("more than one sheet");
    if (!sheets.empty()) sheet = parseSheet(sheets.front());

    auto variants = findInstructions(svg, "variant", {"name", "recolor", "show", "hide", "set"});
    // Without variants, hero.svg becomes one picture called "hero", with nothing recoloured,
    // shown, hidden or set.
    if (variants.empty()) variants.push_back({{"name", source.stem().string()}});

    std::vector<Picture> pictures;
    for (const Attributes& variant : variants) pictures.push_back({source, parseVariant(variant), sheet});
    return pictures;
}

}  // namespace assets
