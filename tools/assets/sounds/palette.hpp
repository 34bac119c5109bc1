// What recipes ask for by name: materials to strike, vowels to sing and instruments to play.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "recipe.hpp"

namespace assets::sounds {

inline const std::map<std::string, std::vector<Partial>> materials{
    {"wood",
     {{1, 1, 1}, {1.58, 0.7, 0.8}, {2.57, 0.6, 0.6}, {3.9, 0.4, 0.4}, {5.4, 0.3, 0.3}, {7.7, 0.15, 0.2}}},
    {"plastic", {{1, 1, 1}, {1.73, 0.6, 0.7}, {2.9, 0.4, 0.5}, {4.3, 0.2, 0.3}}},
    {"skin", {{1, 1, 1}, {1.59, 0.6, 0.7}, {2.14, 0.45, 0.55}, {2.65, 0.3, 0.4}, {3.5, 0.2, 0.3}}},
    {"glass", {{1, 1, 1}, {2.32, 0.5, 0.6}, {4.25, 0.2, 0.35}}},
    {"steel", {{1, 1, 1}, {1.007, 0.4, 0.9}, {2.76, 0.6, 0.6}, {5.4, 0.3, 0.35}, {8.93, 0.1, 0.2}}},
    {"tin",
     {{1, 1, 1},
      {1.41, 0.8, 0.9},
      {1.93, 0.9, 0.7},
      {2.48, 0.6, 0.8},
      {3.17, 0.6, 0.5},
      {4.09, 0.4, 0.5},
      {5.33, 0.3, 0.4},
      {6.9, 0.2, 0.3}}},
    // No bell is quite round, so its partials come in pairs that beat.
    {"bell",
     {{1, 1, 1},
      {1.004, 0.5, 1},
      {2.02, 0.45, 0.7},
      {2.41, 0.6, 0.6},
      {2.417, 0.3, 0.6},
      {3.01, 0.25, 0.45},
      {4.17, 0.25, 0.3},
      {5.43, 0.12, 0.2},
      {6.8, 0.06, 0.12}}},
};

/// The first three resonances of a child's mouth, in hertz.
inline const std::map<std::string, std::array<double, 3>> vowels{
    {"a", {1030, 1550, 3300}}, {"ae", {980, 2200, 3400}}, {"e", {680, 2550, 3500}}, {"i", {400, 3050, 3700}},
    {"o", {640, 1080, 3200}},  {"u", {440, 1000, 3150}},  {"m", {280, 1400, 3000}},
};

/// General MIDI numbers, from 0.
inline const std::map<std::string, Instrument> instruments{
    {"celesta", {0, 8}},    {"glockenspiel", {0, 9}}, {"vibraphone", {0, 11}}, {"marimba", {0, 12}},
    {"xylophone", {0, 13}}, {"guitar", {0, 24}},      {"bass", {0, 32}},       {"pizzicato", {0, 45}},
    {"harp", {0, 46}},      {"trumpet", {0, 56}},     {"tuba", {0, 58}},       {"horn", {0, 60}},
    {"clarinet", {0, 71}},  {"flute", {0, 73}},       {"drums", {128, 0}},
};

}  // namespace assets::sounds
