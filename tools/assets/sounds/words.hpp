// Cutting a recipe's text into pieces.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace assets::sounds {

inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text + separator);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// The words of a line up to its comment. A "#" within a word is a sharp.
inline std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

}  // namespace assets::sounds
