/*
 * Parses recipe files, line by line, into recipes and their layers. The first word of a line
 * decides what it is: a definition, a new sound, more bars for a score, or a layer. Words of the
 * form NAME=VALUE are looked up in a table of small functions, which check the value and store it
 * in its field. Lines build on those before them: a layer joins the latest sound, and bars join
 * the latest layer. Whatever does not fit throws, and readRecipes adds the file and line.
 */
#include "recipe.hpp"

#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>

#include "assets/jobs.hpp"
#include "palette.hpp"
#include "words.hpp"

namespace assets::sounds {

namespace {

using Text = const std::string&;
using Words = std::vector<std::string>;

// The words that can open a layer line.
const std::map<std::string, Source> sources{
    {"sine", Source::sine},   {"saw", Source::saw},       {"square", Source::square},
    {"noise", Source::noise}, {"strike", Source::strike}, {"voice", Source::voice},
    {"notes", Source::notes},
};

// The complaint is put together even when the condition holds, so building it must not itself
// depend on the condition.
void require(bool condition, Text complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// Returns a reference into the table, which has to outlive its use. The last argument says in the
// error what kind of name was unknown.
template <class Value>
const Value& lookUp(const std::map<std::string, Value>& table, Text name, Text what) {
    require(table.contains(name), "unknown " + what + " \"" + name + "\"");
    return table.at(name);
}

double number(Text text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The number must use up the whole text: "2x" stops early and is refused, as is text with no
    // number in it. Infinity parses, so it needs the check of its own.
    require(result.ec == std::errc{} && result.ptr == end && std::isfinite(value),
            "\"" + text + "\" is not a number");
    return value;
}

// For values where 0 makes sense, such as a start time; positive is for those where it does not.
double amount(Text text) {
    require(number(text) >= 0, text + " is below 0");
    return number(text);
}

double positive(Text text) {
    require(number(text) > 0, text + " is not above 0");
    return number(text);
}

double hertz(Text text) {
    const auto key = keyOf(text);
    // A note name goes by equal temperament from A4, key 69, at 440 Hz: C4 is key 60 and gives
    // about 261.6 Hz. Other text has to be a number above 0.
    return key ? 440 * std::exp2((*key - 69) / 12.0) : positive(text);
}

std::vector<double> list(Text text, double (*read)(Text)) {
    std::vector<double> values;
    for (Text item : split(text, ',')) values.push_back(read(item));
    return values;
}

/// "0,1,0" spreads its values evenly; "0,1@0.1,0" says where one of them lies.
Curve curve(Text text, const std::function<double(Text)>& read) {
    const Words items = split(text, ',');
    Curve result;
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t mark = items[i].find('@');
        // Three values lie at 0, 0.5 and 1. A single value would divide 0 by 0, hence the lower
        // bound of 1, which puts it at 0.
        const double position = mark == std::string::npos ? progress(i, std::max<size_t>(1, items.size() - 1))
                                                          : amount(items[i].substr(mark + 1));
        require(i == 0 || position > result.points.back().position,
                "the points of " + text + " are out of order");
        result.points.push_back({position, read(items[i].substr(0, mark))});
    }
    return result;
}

Wobble wobble(Text text) {
    const auto values = list(text, positive);
    require(values.size() == 2, "\"" + text + "\" is not rate,depth");
    return {values[0], values[1]};
}

std::array<Curve, 3> formants(Text text) {
    std::array<Curve, 3> curves;
    for (size_t i = 0; i < curves.size(); ++i) {
        // One curve for each resonance, over the same list of vowels, so that the three move
        // together: "a,i" takes the first from 1030 to 400 Hz and the second from 1550 to 3050.
        curves[i] = curve(text, [i](Text name) { return lookUp(vowels, name, "vowel")[i]; });
    }
    return curves;
}

// Plain function pointers are enough, since the functions in the tables capture nothing.
template <class Target>
using Settings = std::map<std::string, void (*)(Target&, Text)>;

// Loop and stereo are switched on by being named; a value given to them is ignored.
const Settings<Recipe> recipeSettings{
    {"for", [](Recipe& recipe, Text text) { recipe.length = positive(text); }},
    {"loop", [](Recipe& recipe, Text) { recipe.loop = true; }},
    {"stereo", [](Recipe& recipe, Text) { recipe.stereo = true; }},
    {"level", [](Recipe& recipe, Text text) { recipe.level = number(text); }},
    {"room", [](Recipe& recipe, Text text) { recipe.room = amount(text); }},
    {"echo", [](Recipe& recipe, Text text) { recipe.roomDecay = positive(text); }},
};

// Some words differ from those of a sound: here "for" is the length of one take. If a setting is
// repeated, the last one holds. A scatter of 2.7 is cut to 2.
const Settings<Layer> layerSettings{
    {"pitch", [](Layer& layer, Text text) { layer.pitch = curve(text, hertz); }},
    {"vibrato", [](Layer& layer, Text text) { layer.vibrato = wobble(text); }},
    {"jitter", [](Layer& layer, Text text) { layer.jitter = wobble(text); }},
    {"of", [](Layer& layer, Text text) { layer.material = lookUp(materials, text, "material"); }},
    {"say", [](Layer& layer, Text text) { layer.formants = formants(text); }},
    {"throat", [](Layer& layer, Text text) { layer.throat = positive(text); }},
    {"breath", [](Layer& layer, Text text) { layer.breath = curve(text, amount); }},
    {"on", [](Layer& layer, Text text) { layer.instrument = lookUp(instruments, text, "instrument"); }},
    {"step", [](Layer& layer, Text text) { layer.score.step = positive(text); }},
    {"swing", [](Layer& layer, Text text) { layer.score.swing = amount(text); }},
    {"strum", [](Layer& layer, Text text) { layer.score.strum = amount(text); }},
    {"low", [](Layer& layer, Text text) { layer.low = curve(text, hertz); }},
    {"high", [](Layer& layer, Text text) { layer.high = curve(text, hertz); }},
    {"band", [](Layer& layer, Text text) { layer.band = curve(text, hertz); }},
    {"body", [](Layer& layer, Text text) { layer.body = list(text, hertz); }},
    {"q", [](Layer& layer, Text text) { layer.q = positive(text); }},
    {"for", [](Layer& layer, Text text) { layer.length = positive(text); }},
    {"decay", [](Layer& layer, Text text) { layer.decay = positive(text); }},
    {"attack", [](Layer& layer, Text text) { layer.attack = amount(text); }},
    {"shape", [](Layer& layer, Text text) { layer.shape = curve(text, amount); }},
    {"tremolo", [](Layer& layer, Text text) { layer.tremolo = wobble(text); }},
    {"flutter", [](Layer& layer, Text text) { layer.flutter = wobble(text); }},
    {"gain", [](Layer& layer, Text text) { layer.gain = number(text); }},
    {"pan", [](Layer& layer, Text text) { layer.pan = number(text); }},
    {"at", [](Layer& layer, Text text) { layer.at = list(text, amount); }},
    {"every", [](Layer& layer, Text text) { layer.every = positive(text); }},
    {"scatter", [](Layer& layer, Text text) { layer.scatter = static_cast<int>(positive(text)); }},
    {"until", [](Layer& layer, Text text) { layer.until = positive(text); }},
    {"vary", [](Layer& layer, Text text) { layer.vary = amount(text); }},
    {"swell", [](Layer& layer, Text text) { layer.swell = curve(text, amount); }},
    {"rise", [](Layer& layer, Text text) { layer.rise = curve(text, number); }},
};

template <class Target>
void applySetting(const Settings<Target>& settings, Target& target, Text word) {
    // Splits at the first equals sign. A word without one passes an empty value, which suits a
    // switch like "loop" but is refused where a number is wanted.
    const size_t mark = word.find('=');
    const std::string value = mark == std::string::npos ? "" : word.substr(mark + 1);
    lookUp(settings, word.substr(0, mark), "setting")(target, value);
}

// Keeps what later lines refer back to: the sounds so far, of which the last is still open, and
// the defined names. A line that throws can leave a half-built sound behind, so the reader is not
// to be used after that.
class Reader {
public:
    std::vector<Recipe> recipes;

    void readLine(Text line, Text origin) {
        const Words words = wordsOf(line);
        if (words.empty()) return;
        const Words rest(words.begin() + 1, words.end());
        // Definitions may stand before the first sound; layers and bars may not.
        if (words[0] == "let") return define(rest);
        // The words of a sound line are not expanded, so defined names have no meaning there.
        if (words[0] == "sound") return addRecipe(rest, origin);
        require(!recipes.empty(), "a layer before the first sound");
        // The leading bar line is passed on with the rest, because it closes the bar of the line
        // before. If that line already ended in one, the bar between them is empty and does no
        // harm.
        if (words[0] == "|") return continueScore(expand(words));
        addLayer(lookUp(sources, words[0], "source"), expand(rest), origin);
    }

private:
    void define(const Words& words) {
        require(words.size() > 2 && words[1] == "=", "expected: let NAME = WORDS");
        // A redefined note would silently change the scores that use it.
        require(!keyOf(words[0]), words[0] + " is a note");
        // Expanded now, so a stored meaning holds finished words and cannot refer to itself in a
        // circle. If "soft" is attack=0.02, then "let pad = soft gain=-6" stores both settings,
        // and a later change of "soft" leaves "pad" as it is.
        names[words[0]] = expand({words.begin() + 2, words.end()});
    }

    // Replaces whole words; a name after an equals sign stays as it is. One pass is enough,
    // because the meanings are already expanded.
    Words expand(const Words& words) const {
        Words expanded;
        for (Text word : words) {
            const Words meaning = names.contains(word) ? names.at(word) : Words{word};
            expanded.insert(expanded.end(), meaning.begin(), meaning.end());
        }
        return expanded;
    }

    void addRecipe(const Words& words, Text origin) {
        require(!words.empty(), "a sound needs a file name");
        Recipe& recipe = recipes.emplace_back();
        recipe.origin = origin;
        recipe.file = words[0];
        // No folders, as the name is later joined to the output folder. The ending also picks the
        // encoder.
        require(!recipe.file.has_parent_path() && (words[0].ends_with(".wav") || words[0].ends_with(".mp3")),
                "expected NAME.wav or NAME.mp3");
        for (size_t i = 1; i < words.size(); ++i) applySetting(recipeSettings, recipe, words[i]);
        // The length starts at 0 and the setting refuses 0, so 0 means it was not given.
        require(recipe.length > 0, "a sound needs for=");
    }

    void addLayer(Source source, const Words& words, Text origin) {
        Layer& layer = recipes.back().layers.emplace_back();
        layer.origin = origin;
        layer.source = source;
        for (Text word : words) {
            // In a layer of notes, a word without an equals sign is a step of the score, so
            // settings and notes may be mixed on the line.
            if (source == Source::notes && word.find('=') == std::string::npos) {
                layer.score.add(word);
            } else {
                applySetting(layerSettings, layer, word);
            }
        }
        // Checked after the whole line is read, so settings can come in any order. An empty score
        // passes, since its bars may follow on later lines; play refuses it if none do.
        require(source == Source::noise || source == Source::notes || layer.pitch, "this layer needs pitch=");
        require(source != Source::strike || (!layer.material.empty() && layer.decay),
                "a strike needs of= and decay=");
        require(source != Source::voice || layer.formants[0], "a voice needs say=");
        require(source != Source::notes || layer.instrument, "notes need on=");
        // The latest start counts, so each listed start lies before the end of the sound.
        require(std::ranges::max(layer.at) < recipes.back().length,
                "this layer starts after the sound's end");
    }

    void continueScore(const Words& words) {
        auto& layers = recipes.back().layers;
        require(!layers.empty() && layers.back().source == Source::notes, "bars that follow no notes");
        // Each word goes to the score, so a setting on such a line is refused as not being a note.
        for (Text word : words) layers.back().score.add(word);
    }

    // Lasts for one file, as readRecipes makes a new reader each time. Defining a name again
    // replaces its meaning for the lines that follow.
    std::map<std::string, Words> names;
};

}  // namespace

std::vector<Recipe> readRecipes(const std::filesystem::path& path) {
    Reader reader;
    int lineNumber = 0;
    for (Text line : split(readFile(path), '\n')) {
        // Counts from 1. The same text is stored in the sound or layer, so that errors found
        // during rendering can still point to the line.
        const std::string origin = path.string() + ":" + std::to_string(++lineNumber);
        try {
            reader.readLine(line, origin);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(origin + ": " + error.what());
        }
    }
    return reader.recipes;
}

}  // namespace assets::sounds
