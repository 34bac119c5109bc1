// The two directories the game knows: its read-only resources and the player's documents.
// No name can leave its directory, and files are only ever replaced whole.
#pragma once

#include <cerrno>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ashvolo {

enum class Directory { resources, documents };

/// A file's name and where it lies; a bare name is a resource.
struct File {
    std::string name;
    Directory directory = Directory::resources;

    File() = default;
    File(const char* name) : name(name) {}
    File(std::string name, Directory directory = Directory::resources)
        : name(std::move(name)), directory(directory) {}
};

inline File document(std::string name) {
    return {std::move(name), Directory::documents};
}

/// One file name and no more: not empty, no separator, not "." or "..".
bool isPlainFileName(std::string_view name);

/// A write first fills "<name>.tmp-" and six letters or digits, then renames it to the name.
inline constexpr std::string_view temporaryMark = ".tmp-";
/// Whether a file name is that of a write's temporary file, or "<name>.part": older builds kept a download
/// under such a name until it was checked, and a kill left it there.
bool isTemporaryName(std::string_view name);

/// A file descriptor, closed with this object.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    explicit operator bool() const { return fd_ >= 0; }
    int get() const { return fd_; }
    int release();

private:
    int fd_;
};

/// Tells one version of a file from any other: a file replaced, or rewritten in place, has another, even
/// when its size and time of modification were put back, since its time of change cannot be.
struct FileIdentity {
    std::uint64_t device = 0, inode = 0, bytes = 0;
    std::int64_t modified = 0, changed = 0;  ///< In nanoseconds.
    auto operator<=>(const FileIdentity&) const = default;
};

/// Why a file's bytes could not be had. Only a file that was read whole can be found damaged: one that is
/// missing is new, and one that could not be read may be whole.
struct ReadFailure {
    enum class Kind {
        missing,     ///< Nothing at the name.
        notAFile,    ///< A folder, a pipe or a device: `error` says which.
        tooLarge,    ///< More bytes than the reader asked for at most.
        unreadable,  ///< There, but the system refused it: `error` says why.
        noFolder,    ///< The documents folder is not open, which was said when it failed (see Files).
    };
    Kind kind = Kind::unreadable;
    int error = 0;  ///< The system's errno.

    /// For the console, as the system says it.
    std::string reason() const;
};

/// A whole file's bytes, or why there are none.
struct FileContents {
    std::optional<std::string> bytes{};
    std::optional<ReadFailure> failure{};  ///< Set exactly when there are no bytes.
    FileIdentity identity{};               ///< Of the file that was opened, when one was.
};

/// Whether a change to the documents was made, and if not, why: the system's errno of the step that failed.
struct FileChange {
    int error = 0;
    std::optional<FileIdentity> written{};  ///< Of the file that a write put in place.
    operator bool() const { return error == 0; }
    std::string reason() const;
};

/// The system's reason for an errno, for a parent to read: "Not enough memory" for ENOMEM.
std::string reasonOf(int error);

/// The error that reports a resource whose bytes could not be had: "Missing <kind>: <name>" when nothing is
/// at its name, and else "Unreadable <kind>: <name> (<the system's reason>)".
std::string unreadResource(std::string_view kind, const std::string& name, const ReadFailure& failure);

/// What the console says of a documents folder that could not be opened.
std::string unopenedFolder(const std::string& folder, int error);

/// Where a document that holds no table was moved to make way for a new one, or why it stays.
struct SetAside {
    std::optional<std::string> kept{};  ///< Its path now.
    FileChange change{};
};

class Files {
public:
    static constexpr size_t anySize = std::numeric_limits<size_t>::max();

    /// Says one line on the console.
    using Say = std::function<void(std::string_view line)>;

    /// Opens the documents directory, making it if need be, unless `documentsFolder` is given: one open
    /// already (such as FolderLock's), which is then shared; when that is -1, none could be opened, and
    /// the documents are not opened by their path either. Every operation on the documents goes through
    /// the open directory, so none reaches another that is later put at its name.
    ///
    /// `say`, when given, hears of each kind of failure to write a document once, with the file and the
    /// system's reason, and again when writing it works once more, on the thread that writes or that tells;
    /// and, when these files could not open the documents folder themselves, of that. A folder that is not
    /// open is said once, and nothing of what then fails in it. A trailing slash of either directory is not
    /// part of their paths.
    Files(std::string resources, std::string documents, std::optional<int> documentsFolder = {},
          Say say = {});
    Files(const Files&) = delete;
    ~Files();

    /// Nothing for a name that is empty or would leave its directory. The path names the documents
    /// directory as it is now, which may no longer be the one opened: it is for readers that need a path.
    std::optional<std::string> pathOf(const File& file) const;
    bool exists(const File& file) const;
    std::optional<std::string> read(const File& file) const { return readWhole(file).bytes; }
    /// A regular file's bytes, opened without waiting, so that a pipe in its place is refused at once. A
    /// file of more than `mostBytes` is not read. Safe on any thread.
    FileContents readWhole(const File& file, size_t mostBytes = anySize) const;
    /// Why the file cannot be opened and read now, as readWhole() would say it, or nothing when it can: for
    /// telling a file that is missing or refused from one whose bytes are broken.
    std::optional<ReadFailure> openFailure(const File& file) const;
    /// The identity of the regular file at the name, without opening it. Safe on any thread.
    std::optional<FileIdentity> identify(const File& file) const;

    /// What becomes of a document found to hold no table: it is set aside for a new one, as the player's
    /// record is; or, for a copy of what a server sent, it stays as it is until a new copy replaces it.
    enum class Damaged { setAside, leftInPlace };

    /// Reads a document that holds one table, by the rule that keeps every table as it is. One that was
    /// read whole and in which `parse` finds no table (it answers nothing) is damaged: `damaged` says what
    /// becomes of it, and one set aside is said on the console. One that is there but cannot be read (a
    /// folder among them) may be whole: that is said, once, with the system's reason, and it is left alone
    /// for the rest of the run (see leaveAlone()); so is one that is damaged and cannot be set aside.
    /// Answers what `parse` made, or nothing: also for a file that is missing. On the event thread only.
    template <class Parse>
    auto readTable(const std::string& name, Parse parse, Damaged damaged = Damaged::setAside) const
        -> decltype(parse(std::string())) {
        const auto bytes = tableBytes(name);
        if (!bytes) return {};
        try {
            if (auto table = parse(*bytes)) return table;
        } catch (const std::bad_alloc&) {
            leaveUnread(name, ENOMEM);
            return {};
        }
        if (damaged == Damaged::setAside) setAsideDamaged(name);
        return {};
    }

    // The operations below work in the documents directory and answer whether they succeeded. None follows
    // a link in place of a folder, so that no name leaves the directory.

    /// Temporary file, flush to disk, rename: on any failure the old file stays as it was.
    FileChange write(const std::string& name, std::string_view bytes) const;
    /// The same, saying nothing, so that it may run on any thread: tell() says it later, on the thread that
    /// may say things. It knows nothing of the documents left alone, which are the event thread's tables.
    FileChange writeQuietly(const std::string& name, std::string_view bytes) const;
    /// What `say` hears of a quiet write, on the thread that calls this.
    void tell(const std::string& name, const FileChange& change) const;
    /// A write of the document that failed before it could begin, such as one for whose bytes there was
    /// not memory enough: said, and answered, as a failed write is.
    FileChange failedWrite(const std::string& name, int error) const;
    /// Every later write of the document in this run is refused with `error`, and nothing of that is said:
    /// it may hold what could not be read, and the next run may read it.
    void leaveAlone(const std::string& name, int error) const;
    /// Moves a document that holds no table out of the way of a new one, to "<name>.bad"; the few set aside
    /// before it move on to "<name>.bad.1" and on, the oldest last, and only when every name is taken is
    /// the oldest lost, as the new one takes a place. Neither a kill at any moment nor a name that cannot
    /// be moved loses any other: a rotation that cannot go through puts back what it moved.
    SetAside setAside(const std::string& name) const;
    /// Why the documents directory is not open, or 0 when it is.
    int documentsError() const { return documentsError_; }
    /// Deletes the temporary files that writes cut short left in the documents directory and in the
    /// `folders` of it that the program makes, but not in one that another FolderLock holds. Only for the one
    /// process that owns the documents (see FolderLock): another's writes may be under way.
    void removeTemporaries(std::span<const std::string_view> folders = {}) const;
    bool remove(const std::string& name) const;
    /// Replaces whatever stands at `to`, unless it may not; then fails where anything does.
    enum class Replacing { allowed, refused };
    FileChange rename(const std::string& from, const std::string& to,
                      Replacing replacing = Replacing::allowed) const;
    /// Swaps what stands at the two names. Where the file system cannot, what stands at `other` waits at a
    /// temporary name in between.
    FileChange exchange(const std::string& one, const std::string& other) const;
    /// Whether anything stands at the name: a file, a folder, a pipe, a link, even one that leads nowhere.
    bool isTaken(const std::string& name) const;
    /// The empty name is the documents directory itself.
    bool isDirectory(const std::string& name) const;
    bool makeDirectory(const std::string& name) const;

private:
    std::string documentPath(const std::string& name) const;
    /// The bytes of a table, or nothing: see readTable().
    std::optional<std::string> tableBytes(const std::string& name) const;
    void leaveUnread(const std::string& name, int error) const;
    void setAsideDamaged(const std::string& name) const;

    std::string resources_, documents_;
    int documentsFolder_ = -1;
    int documentsError_ = 0;
    Say say_;
    mutable std::mutex telling_;
    /// The failure last said for each file that cannot be written now.
    mutable std::map<std::string, int> failing_;
    /// Documents that are not to be written in this run, with the error that their writes answer.
    mutable std::map<std::string, int> leftAlone_;
};

/// "resources" beside the running program.
std::string resourcesBesideProgram();

/// Makes a write past the process's limit of file size fail with EFBIG, to be said as any failed save is,
/// rather than end the process by SIGXFSZ. For a program's main(): the setting is the whole process's.
void failWritesPastTheSizeLimit();

}  // namespace ashvolo
