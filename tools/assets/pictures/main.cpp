// build_pictures <art dir> <resources dir>: renders every SVG at 1x and 2x and copies the files that lie
// beside them. The conventions are described in art/README.md.
#include "assets/jobs.hpp"
#include "assets/pictures/compose.hpp"
#include "assets/pictures/render.hpp"

namespace assets {
namespace {

// These keep their own name and subfolders below the resources folder, unlike the scenes, which
// share one output folder.
constexpr const char* mirroredFolders[] = {"particle", "lib_ads", "cross_v3", "languages"};

/// Collects the jobs. A faulty source is reported and left out, so that one run shows every fault.
class Plan {
public:
    // A missing folder counts as empty. "parts" is left out at every depth, so what lies there
    // gets no output of its own. The try block is inside the loop, so a fault in one entry does
    // not stop its neighbours.
    void addFolder(const fs::path& folder, const fs::path& outputFolder) {
        if (!fs::is_directory(folder) || folder.filename() == "parts") return;
        for (const fs::path& path : fs::directory_iterator(folder)) {
            try {
                if (fs::is_directory(path)) {
                    addFolder(path, outputFolder / path.filename());
                } else if (path.extension() == ".svg") {
                    addPictures(path, outputFolder);
                } else {
                    addCopy(path, outputFolder);
                }
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s: %s\n", path.c_str(), error.what());
                faulty = true;
            }
        }
    }

    // The jobs run first even if planning found a fault, so the sound sources are still built, but
    // the exit code is 1 either way.
    int run() const { return runJobs("pictures", jobs) != 0 || faulty ? 1 : 0; }

private:
    void addPictures(const fs::path& source, const fs::path& outputFolder) {
        const std::vector<fs::path> inputs = filesUsedBy(source);
        for (const Picture& picture : readPictures(source)) {
            // A variant's name may lead through other folders. Normalising gives each output one
            // spelling, "images/b" for "images/a/../b", without which add() would miss duplicates.
            const std::string stem = (outputFolder / picture.variant.name).lexically_normal();
            // The binding holds its own copy of the picture, since the loop variable is gone when
            // the job runs. Only the target path is left to be passed.
            add({stem + ".png", inputs, std::bind_front(renderPng, picture, 1)});
            add({stem + "-hd.png", inputs, std::bind_front(renderPng, picture, 2)});
        }
    }

    void addCopy(const fs::path& source, const fs::path& outputFolder) {
        const auto copy = [source](const fs::path& target) { writeFile(target, readFile(source)); };
        add({(outputFolder / source.filename()).lexically_normal(), {source}, copy});
    }

    void add(Job job) {
        // emplace() leaves an existing entry alone, so on a clash `other` names the source that
        // came first. That source's job stays in the plan and the later one is dropped. The first
        // input has to be the source itself.
        const auto [other, isNew] = sourceOf.emplace(job.output, job.inputs.front());
        if (!isNew) {
            throw std::runtime_error(job.output.string() + " is also made from " + other->second.string());
        }
        jobs.push_back(std::move(job));
    }

    std::vector<Job> jobs;
    std::map<fs::path, fs::path> sourceOf;
    bool faulty = false;
};

int buildPictures(const fs::path& art, const fs::path& resources) {
    Plan plan;
    if (fs::is_directory(art / "pictures")) {
        // The scene's name does not enter the output path, so pictures of two scenes can clash.
        // Files that lie directly in "pictures" are passed over, because addFolder() returns at
        // once for them.
        for (const fs::path& scene : fs::directory_iterator(art / "pictures")) {
            plan.addFolder(scene, resources / "images");
        }
    }
    for (const char* folder : mirroredFolders) plan.addFolder(art / folder, resources / folder);
    return plan.run();
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
        std::fputs("usage: build_pictures <art dir> <resources dir>\n", stderr);
        return 2;
    }
    return assets::buildPictures(argv[1], argv[2]);
}
