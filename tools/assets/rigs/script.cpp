/*
 * Reads a rig's text and flattens it into lines that the parser can take one by one. Each file is
 * split into lines of words, and Expander then walks them, replacing includes and template uses by
 * their contents, recursively, and passing other lines on untouched. A Line is a cursor over its
 * words, so reading uses it up, and code that needs the words again works on a copy. The origin
 * travels with the line, so an error inside a template names both places.
 */
#include "assets/rigs/script.hpp"

#include <charconv>
#include <map>
#include <sstream>

#include "assets/jobs.hpp"

namespace rigs {

Line::Line(std::string origin, std::vector<std::string> words)
    : origin_(std::move(origin)), words_(std::move(words)) {}

std::string Line::word() {
    if (atEnd()) fail("the line ends too soon");
    return words_[next_++];
}

double Line::number() {
    return toNumber(word());
}

double Line::time() {
    const std::string text = word();
    if (!text.ends_with(':')) fail("expected a time such as '0.5:', not '" + text + "'");
    return toNumber(text.substr(0, text.size() - 1));
}

bool Line::accept(std::string_view expected) {
    // At the end of the line peek() is empty, so an optional word that is missing gives false
    // instead of an error.
    if (peek() != expected) return false;
    ++next_;
    return true;
}

std::vector<std::string> Line::rest() {
    std::vector<std::string> words;
    while (!atEnd()) words.push_back(word());
    return words;
}

void Line::fail(const std::string& message) const {
    throw std::runtime_error(origin_ + ": " + message);
}

double Line::toNumber(std::string_view text) const {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end is compared too:
    // '12px' yields 12 but is refused.
    if (error != std::errc() || end != text.data() + text.size()) {
        fail("expected a number, not '" + std::string(text) + "'");
    }
    return value;
}

namespace {

namespace fs = std::filesystem;

// The script itself is depth 0, and each include or template use adds one. This turns endless
// recursion into an error message.
constexpr int maxNesting = 16;

struct Template {
    std::vector<std::string> parameters;
    std::vector<Line> body;
};

std::vector<Line> splitIntoLines(const fs::path& file) {
    std::vector<Line> lines;
    std::istringstream text(assets::readFile(file));
    int number = 0;
    for (std::string row; std::getline(text, row);) {
        ++number;
        // A '#' starts a comment even in the middle of a word. Rows left without words are
        // dropped, but still counted, so line numbers match the file.
        std::istringstream stream(row.substr(0, row.find('#')));
        std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        if (!words.empty()) lines.emplace_back(file.string() + ":" + std::to_string(number), words);
    }
    return lines;
}

/// The template's lines with each "{parameter}" replaced by the call's argument.
std::vector<Line> instantiate(const Template& pattern, Line& call) {
    const auto arguments = call.rest();
    if (arguments.size() != pattern.parameters.size()) {
        call.fail("expected " + std::to_string(pattern.parameters.size()) + " arguments");
    }
    std::vector<Line> lines;
    // Copied on purpose: rest() uses up the copy and leaves the template's body intact for its
    // next use.
    for (Line line : pattern.body) {
        auto words = line.rest();
        for (auto& word : words) {
            for (size_t i = 0; i < arguments.size(); ++i) {
                // The mark may be part of a word: with 'left' for side, '{side}Arm' becomes
                // 'leftArm'.
                const std::string mark = "{" + pattern.parameters[i] + "}";
                if (const size_t at = word.find(mark); at != std::string::npos) {
                    word.replace(at, mark.size(), arguments[i]);
                }
            }
        }
        lines.emplace_back(line.origin() + ", used at " + call.origin(), words);
    }
    return lines;
}

struct Expander {
    fs::path folder;
    std::map<std::string, Template, std::less<>> templates;
    std::vector<Line> output;

    void expand(std::vector<Line> lines, int depth) {
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            if (depth > maxNesting) line->fail("an include or a template contains itself");
            if (line->accept("include")) {
                // Resolved against the folder of the first script, also for an include inside an
                // included file.
                const fs::path file = folder / line->word();
                if (!fs::exists(file)) line->fail("there is no file " + file.string());
                expand(splitIntoLines(file), depth + 1);
            } else if (line->accept("define")) {
                const auto end = std::find_if(line, lines.end(), [](auto& l) { return l.peek() == "end"; });
                if (end == lines.end()) line->fail("this 'define' has no 'end'");
                const std::string name = line->word();
                if (templates.contains(name)) line->fail("'" + name + "' is already defined");
                // The body is stored unexpanded. Its includes and template uses are resolved at
                // each use, so it may mention a template that is defined later.
                templates[name] = {line->rest(), {line + 1, end}};
                // The loop's increment then steps past the 'end' line.
                line = end;
            } else if (templates.contains(line->peek())) {
                const Template& pattern = templates.at(line->word());
                expand(instantiate(pattern, *line), depth + 1);
            } else {
                output.push_back(*line);
            }
        }
    }
};

}  // namespace

std::vector<Line> readScript(const fs::path& file) {
    Expander expander{file.parent_path(), {}, {}};
    expander.expand(splitIntoLines(file), 0);
    return std::move(expander.output);
}

}  // namespace rigs
