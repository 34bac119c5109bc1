// What the asset builders share: they redo only what changed, use every core, and never leave a
// half-written file under its final name.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace assets {

namespace fs = std::filesystem;

/// One output file, the files it is made from, and how to make it at the path handed to `make`.
struct Job {
    fs::path output;
    std::vector<fs::path> inputs;
    std::function<void(const fs::path& target)> make;
};

inline std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

/// A changed builder makes its outputs stale just as a changed source does.
inline bool isStale(const Job& job) {
    if (!fs::exists(job.output)) return true;
    const auto built = fs::last_write_time(job.output);
    const auto isNewer = [built](const fs::path& input) { return fs::last_write_time(input) > built; };
    return isNewer("/proc/self/exe") || std::ranges::any_of(job.inputs, isNewer);
}

/// Runs the stale jobs in parallel and returns the exit code for main().
inline int runJobs(const char* what, const std::vector<Job>& jobs) {
    std::atomic<size_t> next = 0, built = 0, failed = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            try {
                if (!isStale(job)) continue;
                fs::create_directories(job.output.parent_path());
                const fs::path partial = job.output.string() + ".partial" + std::to_string(getpid());
                job.make(partial);
                fs::rename(partial, job.output);
                ++built;
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s: %s\n", job.output.c_str(), error.what());
                ++failed;
            }
        }
    };
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::thread(work);
    for (auto& worker : workers) worker.join();
    if (built > 0) std::printf("Built %zu of %zu %s\n", built.load(), jobs.size(), what);
    return failed == 0 ? 0 : 1;
}

}  // namespace assets
