// build_sounds <art dir> <resources dir>: renders the recipes of <art dir>/sounds/ into
// <resources dir>/sfx/.

#include <cstdio>
#include <map>

#include "assets/jobs.hpp"
#include "encode.hpp"
#include "mixer.hpp"
#include "recipe.hpp"

namespace assets::sounds {

namespace {

// Reads the recipes before any is rendered, so a reading error or a name made twice throws before
// runJobs is called.
std::vector<Job> findJobs(const fs::path& recipeFolder, const fs::path& outputFolder) {
    // Shared by the recipe files, since their sounds land in one folder.
    std::map<fs::path, std::string> origins;
    std::vector<Job> jobs;
    for (const auto& entry : fs::directory_iterator(recipeFolder)) {
        if (entry.path().extension() != ".sounds") continue;
        for (const Recipe& recipe : readRecipes(entry.path())) {
            // An earlier entry stays in place, so the message names where the sound was first
            // made.
            if (const auto [other, isNew] = origins.emplace(recipe.file, recipe.origin); !isNew) {
                throw std::runtime_error(recipe.origin + ": this sound is also made at " + other->second);
            }
            // The recipe is captured by value, because the job runs after the vector of this loop
            // is gone.
            const auto make = [recipe](const fs::path& target) {
                // The reader accepts .wav and .mp3 alone, so what is not MP3 is WAV.
                const auto encode = recipe.file.extension() == ".mp3" ? encodeMp3 : encodeWav;
                writeFile(target, encode(render(recipe)));
            };
            // The music takes longest by far, so it goes first.
            jobs.insert(recipe.stereo ? jobs.begin() : jobs.end(),
                        {outputFolder / recipe.file, {entry.path()}, make});
        }
    }
    return jobs;
}

}  // namespace

}  // namespace assets::sounds

// Exits with 2 for a wrong number of arguments and 1 for an exception, otherwise with what runJobs
// returns.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: build_sounds <art dir> <resources dir>\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path art = argv[1], resources = argv[2];
        return assets::runJobs("sounds", assets::sounds::findJobs(art / "sounds", resources / "sfx"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
