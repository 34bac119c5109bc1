// Music as text: one word for each step of time. "C5" starts a note, "C4+E4" a chord, "-" holds
// what sounds, "." rests and "|" is a bar line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "signal.hpp"

namespace assets::sounds {

/// The MIDI key of a name such as "C4" (60), "F#5" or "Bb3".
std::optional<int> keyOf(std::string_view name);

class Score {
public:
    struct Note {
        double start, end;
        int key, velocity;
    };

    double step = 0.25;  ///< seconds
    double swing = 0;    ///< how late every second step comes, in steps
    double strum = 0;    ///< seconds between the notes of a chord

    /// Appends one word. Throws when it is none, or ends a bar that differs in length from the first.
    void add(const std::string& word);

    /// The notes as a player would play them: leaning on the beat, and never twice quite alike.
    std::vector<Note> perform(Random& random) const;

private:
    struct Chord {
        int firstStep, endStep;
        std::vector<int> keys;
    };

    void endBar();
    double timeOf(int stepNumber) const;

    std::vector<Chord> chords;
    int steps = 0, barStart = 0, barLength = 0;
};

}  // namespace assets::sounds
