// Builds "spine/<name>.json" from each "rigs/<name>.rig" of the art folder.
#include <cstdio>

#include "assets/jobs.hpp"
#include "assets/rigs/export.hpp"

namespace {

namespace fs = std::filesystem;

// The iterator type decides the depth: directory_iterator stays in the folder, while the recursive
// one also enters subfolders. The extension includes its dot, and a missing folder throws.
template <class Iterator>
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : Iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    return files;
}

std::vector<assets::Job> findJobs(const fs::path& art, const fs::path& resources) {
    const auto pictures = filesIn<fs::directory_iterator>(art / "pictures/cast", ".svg");
    // Each job gets the same inputs: the .rig files at every depth and the cast's pictures. Only
    // the .rig files directly in "rigs" become skeletons.
    auto inputs = filesIn<fs::recursive_directory_iterator>(art / "rigs", ".rig");
    inputs.insert(inputs.end(), pictures.begin(), pictures.end());

    std::vector<assets::Job> jobs;
    for (const auto& source : filesIn<fs::directory_iterator>(art / "rigs", ".rig")) {
        // Captures by value, because the job runs after findJobs() has returned. Parsing waits
        // until then, so a faulty script does not disturb the planning.
        const auto make = [source, pictures](const fs::path& target) {
            const auto rig = rigs::parseRig(rigs::readScript(source), rigs::readPictureBoxes(pictures));
            assets::writeFile(target, rigs::exportSkeleton(rig));
        };
        jobs.push_back({resources / "spine" / source.filename().replace_extension(".json"), inputs, make});
    }
    return jobs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: build_rigs <art dir> <resources dir>\n");
        return 2;
    }
    // Planning reads folders and can throw as well, for instance when "rigs" is missing, so it is
    // inside the try block together with the run.
    try {
        return assets::runJobs("rigs", findJobs(argv[1], argv[2]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
