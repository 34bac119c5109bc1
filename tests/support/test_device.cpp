#include "support/test_device.hpp"

#include <filesystem>

namespace ashvolo {

TemporaryDirectory::TemporaryDirectory() : path_(makeTemporaryDirectory()) {}

TemporaryDirectory::~TemporaryDirectory() {
    std::filesystem::remove_all(path_);
}

void TemporaryDirectory::write(const std::string& name, std::string_view bytes) const {
    std::filesystem::create_directories((std::filesystem::path(path_) / name).parent_path());
    ASSERT_TRUE(Files("", path_).write(name, bytes)) << name;
}

std::optional<std::string> TemporaryDirectory::read(const std::string& name) const {
    return Files("", path_).read(document(name));
}

}  // namespace ashvolo
