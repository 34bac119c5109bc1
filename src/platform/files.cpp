#include "platform/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>  // renameat2()
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

namespace ashvolo {
namespace {

namespace fs = std::filesystem;

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

FileIdentity identityOf(const struct stat& status) {
    return {status.st_dev, status.st_ino, static_cast<std::uint64_t>(status.st_size),
            status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
            status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
}

ReadFailure failureOf(int error) {
    const bool isMissing = error == ENOENT || error == ENOTDIR;
    return {isMissing ? ReadFailure::Kind::missing : ReadFailure::Kind::unreadable, error};
}

/// The kind of what was opened, when it is no regular file.
std::optional<ReadFailure> notAFile(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return {};
    return ReadFailure{ReadFailure::Kind::notAFile, S_ISDIR(status.st_mode) ? EISDIR : ENODEV};
}

/// Up to one byte more than `mostBytes`, so that a file that grew since it was measured is still caught.
FileContents readAllOf(const Descriptor& source, const struct stat& status, size_t mostBytes) {
    FileContents contents{.identity = identityOf(status)};
    const auto tooLarge = [&] {
        contents.failure = ReadFailure{ReadFailure::Kind::tooLarge, EFBIG};
        return std::move(contents);
    };
    if (static_cast<std::uint64_t>(status.st_size) > mostBytes) return tooLarge();
    try {
        std::string bytes;
        bytes.reserve(status.st_size);
        char chunk[64 * 1024];
        while (const ssize_t count = ::read(source.get(), chunk, sizeof chunk)) {
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                contents.failure = failureOf(errno);
                return contents;
            }
            if (static_cast<size_t>(count) > mostBytes - bytes.size()) return tooLarge();
            bytes.append(chunk, count);
        }
        contents.bytes = std::move(bytes);
    } catch (const std::bad_alloc&) {
        contents.failure = ReadFailure{ReadFailure::Kind::unreadable, ENOMEM};
    }
    return contents;
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
}

Descriptor::~Descriptor() {
    if (fd_ >= 0) close(fd_);
}

int Descriptor::release() {
    return std::exchange(fd_, -1);
}

std::string reasonOf(int error) {
    // The system's "Cannot allocate memory" speaks to a programmer.
    return error == ENOMEM ? "Not enough memory" : std::strerror(error);
}

std::string ReadFailure::reason() const {
    return reasonOf(error);
}

std::string FileChange::reason() const {
    return reasonOf(error);
}

std::string unreadResource(std::string_view kind, const std::string& name, const ReadFailure& failure) {
    const std::string what = std::string(kind) + ": " + name;
    if (failure.kind == ReadFailure::Kind::missing) return "Missing " + what;
    return "Unreadable " + what + " (" + failure.reason() + ")";
}

std::string unopenedFolder(const std::string& folder, int error) {
    return folder + " could not be opened: " + reasonOf(error) + ". Nothing will be saved.";
}

namespace {

/// A folder is opened to work in it and to flush it. A link in its place is not followed, so that what is
/// done there stays inside the documents.
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

/// Where a file lies: a directory open to work in, and the file's name in it.
struct Place {
    int folder = AT_FDCWD;
    Descriptor subfolder{};  ///< Holds `folder` open when that is a folder of the documents.
    std::string name{};
};

bool staysInside(std::string_view name) {
    for (size_t slash; (slash = name.find('/')) != name.npos; name.remove_prefix(slash + 1))
        if (!isPlainFileName(name.substr(0, slash))) return false;
    return isPlainFileName(name);
}

/// The place of a name below an open directory, its folders opened one by one. When there is none, errno
/// says why.
std::optional<Place> placeIn(int directory, std::string_view name) {
    if (directory < 0 || !staysInside(name)) {
        errno = directory < 0 ? EBADF : EINVAL;
        return {};
    }
    Place place{.folder = directory};
    for (size_t slash; (slash = name.find('/')) != name.npos; name.remove_prefix(slash + 1)) {
        Descriptor folder(openat(place.folder, std::string(name.substr(0, slash)).c_str(), folderFlags));
        if (!folder) return {};
        place.folder = folder.get();
        place.subfolder = std::move(folder);
    }
    place.name = name;
    return place;
}

/// Resources are found by their path, through whatever links lead to them.
std::optional<Place> placeOf(const File& file, const std::string& resources, int documents) {
    if (file.directory == Directory::documents) return placeIn(documents, file.name);
    if (resources.empty() || !staysInside(file.name)) {
        errno = resources.empty() ? ENOENT : EINVAL;
        return {};
    }
    return Place{.name = resources + '/' + file.name};
}

/// A folder may be named with a slash at its end.
std::string_view withoutSlash(std::string_view name) {
    if (name.ends_with('/')) name.remove_suffix(1);
    return name;
}

/// A directory's path without the slashes at its end, which the paths of its files would double; the root
/// keeps its one.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

/// How many documents that hold no table are kept: the newest as "<name>.bad", those before as
/// "<name>.bad.1" and on.
constexpr int damagedKept = 5;

std::string damagedName(const std::string& name, int age) {
    return age == 0 ? name + ".bad" : name + ".bad." + std::to_string(age);
}

/// The letters and digits that follow the mark in a temporary file's name.
constexpr size_t uniqueLength = 6;

/// Drawn afresh for each try.
std::string drawUniquePart() {
    constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string part(uniqueLength, ' ');
    for (char& letter : part) letter = alphabet[arc4random_uniform(alphabet.size())];
    return part;
}

void removeTemporariesIn(int folder) {
    // Listed through a new opening of the folder, whose place in the listing is its own.
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0) close(listed);
        return;
    }
    while (const dirent* entry = readdir(entries)) {
        struct stat status {};
        if (isTemporaryName(entry->d_name) &&
            fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            unlinkat(folder, entry->d_name, 0);
    }
    closedir(entries);
}

}  // namespace

bool isPlainFileName(std::string_view name) {
    constexpr std::string_view separators("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(separators) == name.npos;
}

bool isTemporaryName(std::string_view name) {
    constexpr std::string_view uncheckedMark = ".part";
    if (name.size() > uncheckedMark.size() && name.ends_with(uncheckedMark)) return true;
    const size_t mark = name.size() - std::min(name.size(), uniqueLength + temporaryMark.size());
    if (mark == 0 || name.substr(mark, temporaryMark.size()) != temporaryMark) return false;
    return std::ranges::all_of(name.substr(mark + temporaryMark.size()),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

Files::Files(std::string resources, std::string documents, std::optional<int> documentsFolder, Say say)
    : resources_(withoutTrailingSlashes(std::move(resources))),
      documents_(withoutTrailingSlashes(std::move(documents))),
      say_(std::move(say)) {
    // One that the lock could not open is not opened here by its path, where no lock holds it; the lock has
    // said why.
    const bool isRefused = documentsFolder && *documentsFolder < 0;
    if (documentsFolder && !isRefused) {
        documentsFolder_ = fcntl(*documentsFolder, F_DUPFD_CLOEXEC, 0);
    } else if (!documentsFolder && !documents_.empty()) {
        std::error_code ignored;  // Without the directory every write fails, and the game plays on.
        fs::create_directories(documents_, ignored);
        documentsFolder_ = open(documents_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (documentsFolder_ >= 0) return;
    documentsError_ = isRefused || documents_.empty() ? EBADF : errno;
    if (say_ && !isRefused && !documents_.empty()) say_(unopenedFolder(documents_, documentsError_));
}

Files::~Files() {
    if (documentsFolder_ >= 0) close(documentsFolder_);
}

std::optional<std::string> Files::pathOf(const File& file) const {
    const std::string& directory = file.directory == Directory::resources ? resources_ : documents_;
    if (directory.empty() || !staysInside(file.name)) return {};
    return directory + '/' + file.name;
}

bool Files::exists(const File& file) const {
    const auto place = placeOf(file, resources_, documentsFolder_);
    struct stat status {};
    return place && fstatat(place->folder, place->name.c_str(), &status, 0) == 0 && S_ISREG(status.st_mode);
}

FileContents Files::readWhole(const File& file, size_t mostBytes) const {
    if (file.directory == Directory::documents && documentsFolder_ < 0)
        return {.failure = ReadFailure{ReadFailure::Kind::noFolder, documentsError_}};
    const auto place = placeOf(file, resources_, documentsFolder_);
    if (!place) return {.failure = failureOf(errno)};
    // Without waiting, so that a pipe in a file's place is refused at once, as is anything but a file.
    const Descriptor source(openat(place->folder, place->name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!source || fstat(source.get(), &status) != 0) return {.failure = failureOf(errno)};
    if (auto failure = notAFile(status)) return {.failure = failure, .identity = identityOf(status)};
    return readAllOf(source, status, mostBytes);
}

std::optional<ReadFailure> Files::openFailure(const File& file) const {
    if (file.directory == Directory::documents && documentsFolder_ < 0)
        return ReadFailure{ReadFailure::Kind::noFolder, documentsError_};
    const auto place = placeOf(file, resources_, documentsFolder_);
    if (!place) return failureOf(errno);
    const Descriptor opened(openat(place->folder, place->name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!opened || fstat(opened.get(), &status) != 0) return failureOf(errno);
    return notAFile(status);
}

std::optional<FileIdentity> Files::identify(const File& file) const {
    const auto place = placeOf(file, resources_, documentsFolder_);
    struct stat status {};
    if (!place || fstatat(place->folder, place->name.c_str(), &status, 0) != 0 || !S_ISREG(status.st_mode))
        return {};
    return identityOf(status);
}

std::optional<std::string> Files::tableBytes(const std::string& name) const {
    if (leftAlone_.contains(name)) return {};
    FileContents contents = readWhole(document(name));
    if (contents.bytes) return std::move(contents.bytes);
    switch (contents.failure->kind) {
        case ReadFailure::Kind::missing:
        case ReadFailure::Kind::noFolder: break;
        case ReadFailure::Kind::notAFile:
        case ReadFailure::Kind::tooLarge:
        case ReadFailure::Kind::unreadable: leaveUnread(name, contents.failure->error); break;
    }
    return {};
}

void Files::leaveUnread(const std::string& name, int error) const {
    leaveAlone(name, error);
    if (say_)
        say_(documentPath(name) + " could not be read: " + reasonOf(error) +
             ". This run saves nothing over it.");
}

void Files::setAsideDamaged(const std::string& name) const {
    const SetAside aside = setAside(name);
    const std::string path = documentPath(name);
    if (!say_) {
    } else if (aside.kept) {
        say_(path + " is damaged. It is kept as " + *aside.kept + ", and a new one takes its place.");
    } else {
        say_(path + " is damaged, and it could not be set aside: " + aside.change.reason() +
             ". This run saves nothing over it.");
    }
    if (!aside.kept) leaveAlone(name, aside.change.error);
}

void Files::leaveAlone(const std::string& name, int error) const {
    leftAlone_.emplace(name, error);
}

FileChange Files::write(const std::string& name, std::string_view bytes) const {
    if (const auto left = leftAlone_.find(name); left != leftAlone_.end()) return {left->second};
    FileChange change;
    try {
        change = writeQuietly(name, bytes);
    } catch (const std::bad_alloc&) {
        change = {ENOMEM};
    }
    tell(name, change);
    return change;
}

FileChange Files::failedWrite(const std::string& name, int error) const {
    if (const auto left = leftAlone_.find(name); left != leftAlone_.end()) return {left->second};
    if (say_) tell(name, {error});
    return {error};
}

std::string Files::documentPath(const std::string& name) const {
    return pathOf(document(name)).value_or(name);
}

void Files::tell(const std::string& name, const FileChange& change) const {
    // Nothing can be saved in a folder that is not open, which was said when it failed.
    if (!say_ || documentsFolder_ < 0) return;
    const std::scoped_lock lock(telling_);
    const auto failing = failing_.find(name);
    if (change && failing != failing_.end()) {
        failing_.erase(failing);
        say_("Saving " + documentPath(name) + " works again.");
    } else if (!change && (failing == failing_.end() || failing->second != change.error)) {
        failing_[name] = change.error;
        say_("Could not save " + documentPath(name) + ": " + change.reason() + ".");
    }
}

FileChange Files::writeQuietly(const std::string& name, std::string_view bytes) const {
    if (documentsFolder_ < 0) return {documentsError_};
    const auto place = placeIn(documentsFolder_, name);
    if (!place) return {errno};

    // A name of its own for each write, so that no two writers, in this process or another, ever share one.
    // No mkostemp() works in an open directory, so the name is drawn here and the file made only where none
    // is, as mkostemp() would.
    constexpr int tries = 100;
    std::string temporary;
    Descriptor file;
    for (int tried = 0; !file && tried < tries; ++tried) {
        temporary = place->name + std::string(temporaryMark) + drawUniquePart();
        file = Descriptor(
            openat(place->folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!file && errno != EEXIST) return {errno};
    }
    if (!file) return {EEXIST};
    if (!writeAll(file.get(), bytes) || fsync(file.get()) != 0 ||
        renameat(place->folder, temporary.c_str(), place->folder, place->name.c_str()) != 0) {
        const int error = errno;
        unlinkat(place->folder, temporary.c_str(), 0);
        return {error};
    }
    // The rename itself is on the disk only once the directory is.
    fsync(place->folder);
    struct stat status {};
    if (fstat(file.get(), &status) != 0) return {};
    return {.written = identityOf(status)};
}

void Files::removeTemporaries(std::span<const std::string_view> folders) const {
    if (documentsFolder_ < 0) return;
    removeTemporariesIn(documentsFolder_);
    for (const std::string_view name : folders) {
        const auto place = placeIn(documentsFolder_, withoutSlash(name));
        if (!place) continue;
        const Descriptor folder(openat(place->folder, place->name.c_str(), folderFlags));
        // A folder that another lock holds is another copy's documents, whose writes may be under way. This
        // lock, kept while clearing, keeps any copy from taking the folder meanwhile.
        if (!folder || flock(folder.get(), LOCK_SH | LOCK_NB) != 0) continue;
        removeTemporariesIn(folder.get());
    }
}

bool Files::remove(const std::string& name) const {
    const auto place = placeIn(documentsFolder_, name);
    return place && unlinkat(place->folder, place->name.c_str(), 0) == 0;
}

FileChange Files::rename(const std::string& from, const std::string& to, Replacing replacing) const {
    const auto source = placeIn(documentsFolder_, from);
    if (!source) return {errno};
    const auto target = placeIn(documentsFolder_, to);
    if (!target) return {errno};
    const auto renamed = [&](unsigned flags) -> FileChange {
        if (renameat2(source->folder, source->name.c_str(), target->folder, target->name.c_str(), flags) == 0)
            return {};
        return {errno};
    };
    if (replacing == Replacing::allowed) return renamed(0);
    const FileChange refused = renamed(RENAME_NOREPLACE);
    if (refused || (refused.error != EINVAL && refused.error != ENOSYS)) return refused;
    // A file system that cannot refuse by itself is asked first; only this process writes there.
    struct stat status {};
    if (fstatat(target->folder, target->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return {EEXIST};
    if (errno != ENOENT) return {errno};
    return renamed(0);
}

FileChange Files::exchange(const std::string& one, const std::string& other) const {
    const auto first = placeIn(documentsFolder_, one);
    if (!first) return {errno};
    const auto second = placeIn(documentsFolder_, other);
    if (!second) return {errno};
    if (renameat2(first->folder, first->name.c_str(), second->folder, second->name.c_str(),
                  RENAME_EXCHANGE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS) return {errno};

    // Each step fills a free name, and a step that fails puts back those before it.
    using enum Replacing;
    const std::string waiting = other + std::string(temporaryMark) + drawUniquePart();
    if (FileChange moved = rename(other, waiting, refused); !moved) return moved;
    if (FileChange moved = rename(one, other, refused); !moved) {
        rename(waiting, other, refused);
        return moved;
    }
    FileChange moved = rename(waiting, one, refused);
    if (!moved) {
        rename(other, one, refused);
        rename(waiting, other, refused);
    }
    return moved;
}

SetAside Files::setAside(const std::string& name) const {
    using enum Replacing;
    int free = 0;
    while (free < damagedKept && isTaken(damagedName(name, free))) ++free;
    FileChange change;
    if (free < damagedKept) {
        // Each step fills a free name and replaces nothing, so whatever stops it has lost nothing.
        for (int age = free; age > 0 && change; --age)
            change = rename(damagedName(name, age - 1), damagedName(name, age), refused);
        if (change) change = rename(name, damagedName(name, 0), refused);
    } else {
        // The oldest is passed on to the newest name, each that it passes moving a place on, and is
        // replaced there by the new one: until then every one is kept, under one name or another.
        int oldest = damagedKept - 1;
        while (oldest > 0 && (change = exchange(damagedName(name, oldest - 1), damagedName(name, oldest))))
            --oldest;
        if (oldest == 0) change = rename(name, damagedName(name, 0), allowed);
        // Put back in their order, the oldest last. Where the file system cannot swap names, the oldest is
        // the one that waits in between (see exchange()), so that a kill then loses no other.
        if (!change)
            for (; oldest < damagedKept - 1; ++oldest)
                exchange(damagedName(name, oldest + 1), damagedName(name, oldest));
    }
    if (!change) return {.change = change};
    return {.kept = documentPath(damagedName(name, 0))};
}

bool Files::isTaken(const std::string& name) const {
    const auto place = placeIn(documentsFolder_, name);
    struct stat status {};
    return place && fstatat(place->folder, place->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

bool Files::isDirectory(const std::string& name) const {
    struct stat status {};
    if (name.empty()) {
        // Open, a directory that has been removed is still one, but one without a name.
        return documentsFolder_ >= 0 && fstat(documentsFolder_, &status) == 0 && S_ISDIR(status.st_mode) &&
               status.st_nlink > 0;
    }
    const auto place = placeIn(documentsFolder_, withoutSlash(name));
    return place && fstatat(place->folder, place->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(status.st_mode);
}

bool Files::makeDirectory(const std::string& name) const {
    std::string_view rest = withoutSlash(name);
    if (documentsFolder_ < 0 || !staysInside(rest)) return false;
    int folder = documentsFolder_;
    Descriptor made;
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string part(rest.substr(0, slash));
        rest.remove_prefix(slash == rest.npos ? rest.size() : slash + 1);
        if (mkdirat(folder, part.c_str(), 0777) != 0 && errno != EEXIST) return false;
        Descriptor next(openat(folder, part.c_str(), folderFlags));
        if (!next) return false;
        folder = next.get();
        made = std::move(next);
    }
    return true;
}

void failWritesPastTheSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string resourcesBesideProgram() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "resources";
}

}  // namespace ashvolo
