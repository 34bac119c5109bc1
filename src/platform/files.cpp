#include "platform/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace ashvolo {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }

    explicit operator bool() const { return fd_ >= 0; }
    bool flush() const { return fsync(fd_) == 0; }

    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(count);
        }
        return true;
    }

    std::optional<std::string> readAll() const {
        std::string bytes;
        char chunk[64 * 1024];
        while (const ssize_t count = ::read(fd_, chunk, sizeof chunk)) {
            if (count < 0 && errno != EINTR) return {};
            if (count > 0) bytes.append(chunk, count);
        }
        return bytes;
    }

private:
    int fd_;
};

bool staysInside(std::string_view name) {
    for (size_t slash; (slash = name.find('/')) != name.npos; name.remove_prefix(slash + 1))
        if (!isPlainFileName(name.substr(0, slash))) return false;
    return isPlainFileName(name);
}

/// A folder may be named with a slash at its end.
File folder(std::string name) {
    if (name.ends_with('/')) name.pop_back();
    return document(std::move(name));
}

}  // namespace

bool isPlainFileName(std::string_view name) {
    constexpr std::string_view separators("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(separators) == name.npos;
}

bool isTemporaryName(std::string_view name) {
    constexpr size_t uniquePart = 6;  // The letters and digits that mkostemp() fills in.
    const size_t mark = name.size() - std::min(name.size(), uniquePart + temporaryMark.size());
    if (mark == 0 || name.substr(mark, temporaryMark.size()) != temporaryMark) return false;
    return std::ranges::all_of(name.substr(mark + temporaryMark.size()),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

Files::Files(std::string resources, std::string documents)
    : resources_(std::move(resources)), documents_(std::move(documents)) {
    std::error_code ignored;  // Without the directory every write fails, and the game plays on.
    fs::create_directories(documents_, ignored);
}

std::optional<std::string> Files::pathOf(const File& file) const {
    const std::string& directory = file.directory == Directory::resources ? resources_ : documents_;
    if (directory.empty() || !staysInside(file.name)) return {};
    return directory + '/' + file.name;
}

bool Files::exists(const File& file) const {
    const auto path = pathOf(file);
    std::error_code ignored;
    return path && fs::is_regular_file(*path, ignored);
}

std::optional<std::string> Files::read(const File& file) const {
    if (!exists(file)) return {};
    const Descriptor source(*pathOf(file), O_RDONLY);
    return source ? source.readAll() : std::nullopt;
}

bool Files::write(const std::string& name, std::string_view bytes) const {
    const auto path = pathOf(document(name));
    if (!path) return false;

    // A name of its own for each write, so that no two writers, in this process or another, ever share one.
    std::string temporary = *path + std::string(temporaryMark) + "XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) return false;
    if (!file.writeAll(bytes) || !file.flush() || std::rename(temporary.c_str(), path->c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself is on the disk only once the directory is.
    if (const Descriptor directory(fs::path(*path).parent_path(), O_RDONLY); directory) directory.flush();
    return true;
}

void Files::removeTemporaries() const {
    if (documents_.empty()) return;
    // Not into linked folders: what lies there is not the game's.
    constexpr auto options = fs::directory_options::skip_permission_denied;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(documents_, options, error);
         !error && entry != fs::end(entry); entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && !entry->is_symlink(ignored) &&
            isTemporaryName(entry->path().filename().native()))
            fs::remove(entry->path(), ignored);
    }
}

bool Files::remove(const std::string& name) const {
    const auto path = pathOf(document(name));
    return path && unlink(path->c_str()) == 0;
}

bool Files::rename(const std::string& from, const std::string& to) const {
    const auto source = pathOf(document(from)), target = pathOf(document(to));
    return source && target && std::rename(source->c_str(), target->c_str()) == 0;
}

bool Files::isDirectory(const std::string& name) const {
    const auto path = name.empty() ? documents_ : pathOf(folder(name));
    std::error_code ignored;
    return path && fs::is_directory(*path, ignored);
}

bool Files::makeDirectory(const std::string& name) const {
    std::error_code ignored;
    if (const auto path = pathOf(folder(name))) fs::create_directories(*path, ignored);
    return isDirectory(name);
}

std::string resourcesBesideProgram() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "resources";
}

}  // namespace ashvolo
