/*
 * Gives tests a disk that fills up, the path of a simulator to run, and a folder that goes with
 * its object. FullDisk works by the limit on file size, which holds for the whole process and so
 * for every thread's files while it lives.
 */
#include "support/test_device.hpp"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace ashvolo {

FullDisk::FullDisk(std::uint64_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    roomy_ = limit.rlim_cur;
    // Only the soft limit is lowered: the hard one stays, so the destructor may raise it again
    // without privileges.
    limit.rlim_cur = bytes;
    handler_ = std::signal(SIGXFSZ, SIG_IGN);  // The write then fails, rather than the process.
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = roomy_;
    // The limit goes up before the signal's old handler returns, so no write can meet the low
    // limit with the signal in force.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler_);
}

std::string releasedSimulator() {
    const char* named = std::getenv("ASHVOLO_SIMULATOR");
    return named ? named : std::filesystem::canonical(resourcesBesideProgram()).parent_path() / "simulator";
}

TemporaryDirectory::TemporaryDirectory() : path_(makeTemporaryDirectory()) {}

TemporaryDirectory::~TemporaryDirectory() {
    std::filesystem::remove_all(path_);
}

void TemporaryDirectory::write(const std::string& name, std::string_view bytes) const {
    std::filesystem::create_directories((std::filesystem::path(path_) / name).parent_path());
    // A failed assertion leaves this function only; the test that called it goes on.
    ASSERT_TRUE(Files("", path_).write(name, bytes)) << name;
}

std::optional<std::string> TemporaryDirectory::read(const std::string& name) const {
    return Files("", path_).read(document(name));
}

}  // namespace ashvolo
