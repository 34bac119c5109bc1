/*
 * Scans emitter markup for tags and turns them into EmitterParameters, without building a document
 * tree. parse() finds the tags, readTag() splits the attributes into keys and values and files the
 * numbers in a Table under joined names, and toParameters() looks those names up, with a default
 * for what is absent. load() runs this chain on a file and lets its caller override the texture.
 * The names that parameterName() builds must match the ones toParameters() asks for, since a
 * mismatch yields the default without any report.
 */
#include "toolkit/pex.hpp"

#include "platform/engine.hpp"
#include "platform/json.hpp"

namespace ashvolo::pex {
namespace {

/// OpenGL's GL_ONE, which as the destination factor makes particles add up.
constexpr double blendFactorOne = 1;

bool isAlphanumeric(char c) {
    // The cast matters because std::isalnum is undefined for a negative char other than EOF.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

/// The runs of letters, digits, "." and "-".
std::vector<std::string> tokensOf(std::string_view attributes) {
    // The last entry is the token being built, so back() needs one from the start. The attributes
    // x="1.5" y="-2" give "x", "1.5", "y", "-2".
    std::vector<std::string> tokens(1);
    for (const char c : attributes) {
        if (isAlphanumeric(c) || c == '.' || c == '-')
            tokens.back() += c;
        else if (!tokens.back().empty())
            tokens.emplace_back();
    }
    // Trailing separators, such as a closing quote and slash, leave an empty token open. Without
    // this, callers would get a token with no first character.
    if (tokens.back().empty()) tokens.pop_back();
    return tokens;
}

// The key must not be empty, which tokensOf() ensures. "x" and "y" stay in lower case to suit
// point() in toParameters(), and other keys are capitalised to suit color().
std::string parameterName(const std::string& tag, std::string key) {
    if (key == "value") return tag;
    if (key != "x" && key != "y")
        key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return tag + key;
}

void readTag(const std::string& tag, std::string_view attributes, Table& table) {
    if (tag == "particleEmitterConfig") return;
    const auto tokens = tokensOf(attributes);
    // Tokens go in pairs of key and value; a lone one at the end is ignored.
    for (size_t i = 0; i + 1 < tokens.size(); i += 2) {
        const std::string &key = tokens[i], &value = tokens[i + 1];
        if (tag == "texture") {
            if (key == "name") table.textureName = value;
        } else if (const auto number = parseNumber(value); number && key != "data") {
            // A value that is no number is left out, so its default applies. When a name comes
            // twice, the last one wins.
            table.numbers[parameterName(tag, key)] = *number;
        }
    }
}

EmitterParameters toParameters(const Table& table) {
    const auto number = [&table](const std::string& name, double absent = 0) {
        const auto found = table.numbers.find(name);
        return found == table.numbers.end() ? absent : found->second;
    };
    const auto point = [&](const std::string& name) { return Point{number(name + "x"), number(name + "y")}; };
    const auto color = [&](const std::string& name) {
        return Color{number(name + "Red"), number(name + "Green"), number(name + "Blue"),
                     number(name + "Alpha")};
    };

    using Type = EmitterParameters::Type;
    // Designated initializers must keep the order in which the struct declares its fields. An
    // empty table gives no particles, a duration of -1 and a lifespan of 1.
    return {
        .textureFileName = table.textureName,
        .blend = number("blendFuncDestination") == blendFactorOne ? Blend::add : Blend::normal,
        .emitterType = number("emitterType") == 0 ? Type::gravity : Type::radial,
        .maxParticles = static_cast<int>(number("maxParticles")),
        .duration = number("duration", -1),
        .particleLifespan = number("particleLifespan", 1),
        .particleLifespanVariance = number("particleLifespanVariance"),
        .sourcePositionVariance = point("sourcePositionVariance"),
        .angle = number("angle"),
        .angleVariance = number("angleVariance"),
        .startParticleSize = number("startParticleSize"),
        .startParticleSizeVariance = number("startParticleSizeVariance"),
        .finishParticleSize = number("finishParticleSize"),
        .finishParticleSizeVariance = number("finishParticleSizeVariance"),
        .rotationStart = number("rotationStart"),
        .rotationStartVariance = number("rotationStartVariance"),
        .rotationEnd = number("rotationEnd"),
        .rotationEndVariance = number("rotationEndVariance"),
        .startColor = color("startColor"),
        .startColorVariance = color("startColorVariance"),
        .finishColor = color("finishColor"),
        .finishColorVariance = color("finishColorVariance"),
        .speed = number("speed"),
        .speedVariance = number("speedVariance"),
        .gravity = point("gravity"),
        .radialAcceleration = number("radialAcceleration"),
        .radialAccelVariance = number("radialAccelVariance"),
        .tangentialAcceleration = number("tangentialAcceleration"),
        .tangentialAccelVariance = number("tangentialAccelVariance"),
        .maxRadius = number("maxRadius"),
        .maxRadiusVariance = number("maxRadiusVariance"),
        .minRadius = number("minRadius"),
        .minRadiusVariance = number("minRadiusVariance"),
        .rotatePerSecond = number("rotatePerSecond"),
        .rotatePerSecondVariance = number("rotatePerSecondVariance"),
    };
}

}  // namespace

Table parse(std::string_view text) {
    Table table;
    for (size_t open = 0; (open = text.find('<', open)) != text.npos;) {
        // The name starts after the "<", and moving `open` past it also ensures that the next
        // search finds a later tag.
        const size_t nameStart = ++open, close = text.find('>', open);
        while (open < text.size() && (isAlphanumeric(text[open]) || text[open] == ':')) ++open;
        // Closing tags, declarations and comments have no letter or digit right after the "<", so
        // they are passed over here.
        if (open == nameStart || close == text.npos) continue;
        readTag(std::string(text.substr(nameStart, open - nameStart)), text.substr(open, close - open),
                table);
        open = close;
    }

    // This spelling differs in one capital from the name that toParameters() reads. Its number is
    // copied over and replaces one already there, with 0 raised to 1.
    if (const auto span = table.numbers.find("particleLifeSpan"); span != table.numbers.end()) {
        if (span->second == 0) span->second = 1;
        table.numbers["particleLifespan"] = span->second;
    }
    return table;
}

EmitterParameters load(Engine& engine, const std::string& path, std::optional<std::string> texture) {
    const FileContents contents = engine.files.readWhole(path);
    if (!contents.bytes) engine.reportError(unreadResource("particle file", path, *contents.failure));
    // An unread file is parsed as empty text, so the caller still gets usable defaults.
    EmitterParameters parameters = toParameters(parse(contents.bytes.value_or("")));
    if (texture) parameters.textureFileName = *texture;
    return parameters;
}

}  // namespace ashvolo::pex
