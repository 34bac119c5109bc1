// The recipes of art/sounds/ as data, and their reader. art/README.md explains every word.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "curve.hpp"
#include "score.hpp"

namespace assets::sounds {

enum class Source { sine, saw, square, noise, strike, voice, notes };

/// One of the ways a struck thing rings; all three numbers are relative to its lowest.
struct Partial {
    double pitch, gain, decay;
};

struct Instrument {
    int bank = 0, program = 0;
};

/// Swings a value `rate` times a second by `depth`.
struct Wobble {
    double rate = 0, depth = 0;
};

/// One line of a recipe: a source, how it is shaped, and when it is heard. Times are seconds.
struct Layer {
    std::string origin;  ///< "file:line", for errors
    Source source = Source::sine;

    Curve pitch;
    Wobble vibrato, jitter;
    std::vector<Partial> material;
    std::array<Curve, 3> formants;
    double throat = 1;
    Curve breath = Curve::constant(0.1);
    std::optional<Instrument> instrument;
    Score score;

    Curve low, high, band;
    std::vector<double> body;
    double q = 2;

    std::optional<double> length, decay;
    double attack = 0.001;
    Curve shape;
    Wobble tremolo, flutter;
    double gain = 0, pan = 0;

    std::vector<double> at{0};
    std::optional<double> every, until;
    int scatter = 0;
    double vary = 0;
    Curve swell = Curve::constant(1), rise = Curve::constant(0);
};

struct Recipe {
    std::string origin;
    std::filesystem::path file;
    double length = 0;
    bool loop = false, stereo = false;
    double level = -17;
    double room = 0, roomDecay = 0.5;
    std::vector<Layer> layers;
};

/// Throws, naming file and line, at the first thing it does not understand.
std::vector<Recipe> readRecipes(const std::filesystem::path& path);

}  // namespace assets::sounds
