// Every scene of the game, by the name under which the others reach it.
#pragma once

namespace ashvolo {

class App;
class Promotion;

inline constexpr const char* homeScene = "menu";

void defineScenes(App& app, Promotion& promotion);

}  // namespace ashvolo
