/*
 * Turns the words of a score into chords counted in steps, and later into timed notes. Adding
 * words moves a step counter and checks the bars; perform alone works out seconds. Step, swing and
 * strum may therefore still be set after the words were added.
 */
#include "score.hpp"

#include <stdexcept>

#include "words.hpp"

namespace assets::sounds {

namespace {

constexpr double onBeatVelocity = 88, offBeatVelocity = 78, velocitySpread = 4;
constexpr double heldShare = 0.92;  // of its last step: a note lets go just before the next one

}  // namespace

std::optional<int> keyOf(std::string_view name) {
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G') return {};
    if (name.back() < '0' || name.back() > '8') return {};
    // The place of the letter in the text is its semitone above C: E is 4, F is 5. "Bb3" becomes
    // 12 * 4 + 11 - 1 = 58.
    const auto semitone = static_cast<int>(std::string_view("C D EF G A B").find(name.front()));
    const int natural = 12 * (name.back() - '0' + 1) + semitone;
    const auto accidental = name.substr(1, name.size() - 2);
    if (accidental.empty()) return natural;
    if (accidental == "#") return natural + 1;
    if (accidental == "b") return natural - 1;
    return {};
}

void Score::add(const std::string& word) {
    if (word == "|") return endBar();
    if (word == "-") {
        // A chord can be held only if it lasts up to the present step, so a "-" after a rest is
        // refused.
        if (chords.empty() || chords.back().endStep != steps) throw std::runtime_error("\"-\" holds no note");
        ++chords.back().endStep;
    } else if (word != ".") {
        Chord chord{steps, steps + 1, {}};
        for (const auto& name : split(word, '+')) {
            const auto key = keyOf(name);
            if (!key) throw std::runtime_error("\"" + name + "\" is not a note");
            chord.keys.push_back(*key);
        }
        chords.push_back(chord);
    }
    ++steps;
}

void Score::endBar() {
    const int length = steps - barStart;
    // The first bar line that follows any steps sets the length for the rest. Empty bars pass, so
    // a score may open with a bar line.
    if (barLength == 0) barLength = length;
    if (length != 0 && length != barLength) {
        throw std::runtime_error("a bar of " + std::to_string(length) + " steps among bars of " +
                                 std::to_string(barLength));
    }
    barStart = steps;
}

double Score::timeOf(int stepNumber) const {
    // With steps of 0.25 s and a swing of 0.2, step 1 comes at 0.3 s instead of 0.25, and step 2
    // stays at 0.5.
    return step * (stepNumber + swing * (stepNumber % 2));
}

std::vector<Score::Note> Score::perform(Random& random) const {
    std::vector<Note> notes;
    for (const Chord& chord : chords) {
        double start = timeOf(chord.firstStep);
        // A note held for steps 0 and 1 of 0.25 s, without swing, ends at 0.48 s.
        const double end = std::lerp(timeOf(chord.endStep - 1), timeOf(chord.endStep), heldShare);
        for (int key : chord.keys) {
            const double velocity = (chord.firstStep % 2 == 0 ? onBeatVelocity : offBeatVelocity) +
                                    random.between(-velocitySpread, velocitySpread);
            // A long strum could push the last keys past the end of the chord; they then start at
            // the end, so no release comes before its press.
            notes.push_back({std::min(start, end), end, key, static_cast<int>(velocity)});
            start += strum;
        }
    }
    return notes;
}

}  // namespace assets::sounds
