// One holder at a time for a documents folder, however the last one ended, and the leftovers of writes that
// were cut short cleared by the holder alone.
#include "platform/folder_lock.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/application.hpp"
#include "support/failing_calls.hpp"
#include "support/test_device.hpp"

namespace ashvolo {
namespace {

namespace fs = std::filesystem;

TEST(FolderLock, HoldsTheFolderUntilItEnds) {
    const TemporaryDirectory documents;
    auto first = std::make_unique<FolderLock>(documents.path());
    EXPECT_FALSE(first->isHeldElsewhere());
    EXPECT_TRUE(FolderLock(documents.path()).isHeldElsewhere());
    // The refused lock has opened and closed the folder, as anything else in the process may: a lock of the
    // process, rather than of its open file, would have gone with that.
    EXPECT_TRUE(FolderLock(documents.path()).isHeldElsewhere());

    first.reset();
    EXPECT_FALSE(FolderLock(documents.path()).isHeldElsewhere());
}

TEST(FolderLock, AKilledHolderLeavesTheFolderFree) {
    const TemporaryDirectory documents;
    int holding[2];
    ASSERT_EQ(pipe(holding), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const FolderLock lock(documents.path());
        close(holding[1]);
        pause();
    }
    close(holding[1]);
    char none = 0;
    ASSERT_EQ(read(holding[0], &none, 1), 0);  // Returns once the child holds the folder.
    close(holding[0]);
    EXPECT_TRUE(FolderLock(documents.path()).isHeldElsewhere());

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_FALSE(FolderLock(documents.path()).isHeldElsewhere());
}

TEST(FolderLock, IsNotKeptByAProgramThatTheHolderStarted) {
    const TemporaryDirectory documents;
    auto lock = std::make_unique<FolderLock>(documents.path());
    pid_t opener = 0;
    char sleep[] = "sleep", seconds[] = "30";
    char* arguments[] = {sleep, seconds, nullptr};
    ASSERT_EQ(posix_spawnp(&opener, sleep, nullptr, nullptr, arguments, environ), 0);

    lock.reset();
    EXPECT_FALSE(FolderLock(documents.path()).isHeldElsewhere());
    kill(opener, SIGKILL);
    waitpid(opener, nullptr, 0);
}

/// The folders that a program makes in its documents, as the game makes its cache.
constexpr std::string_view madeFolders[]{"xpcache/", "made/inner/"};

TEST(FolderLock, ClearsOnlyTheTemporariesOfEarlierRunsOnceItHoldsTheFolder) {
    const TemporaryDirectory documents, outside;
    const std::vector<std::string> temporaries{"session.dat.tmp-a1B2c3", "xpcache/icon.png.tmp-XXXXXX",
                                               "data.txt.tmp-000000",    "made/inner/a.tmp-abcdef",
                                               "xpcache/icon.png.part",  "game1-hd.png.part"};
    const std::vector<std::string> others{
        "session.dat",     "session.dat.bad", "session.dat.bad.1",
        "session.dat.tmp", "notes.tmp-abcde", ".tmp-abcdef",
        "a.tmp-ab-def",    "a.tmp-abcdefg",   "xpcache/page.tmp-12345x.json",
        "a.tmp-abc.ef",    "a.TMP-abcdef",    "xpcache/inner/a.tmp+abcdef",
        ".part",           "a.partial"};
    // Temporaries too, but in folders that the program does not make, which are not its own.
    const std::vector<std::string> notItsOwn{"cache/icon.png.tmp-XXXXXX", "xpcache/inner/a.tmp-abcdef",
                                             "made/a.tmp-abcdef"};
    for (const std::string& name : others) documents.write(name, name);
    for (const std::string& name : notItsOwn) documents.write(name, name);
    outside.write("linked.tmp-abcdef", "not ours");
    fs::create_directory_symlink(outside.path(), documents.path() + "/linked");
    {
        const FolderLock holder(documents.path(), madeFolders);
        // As if the holder's writes were under way: the one refused leaves them.
        for (const std::string& name : temporaries) documents.write(name, "cut short");
        ASSERT_TRUE(FolderLock(documents.path(), madeFolders).isHeldElsewhere());
        for (const std::string& name : temporaries) EXPECT_TRUE(documents.read(name)) << name;
    }
    const FolderLock next(documents.path(), madeFolders);
    for (const std::string& name : temporaries) EXPECT_FALSE(documents.read(name)) << name;
    for (const std::string& name : others) EXPECT_EQ(documents.read(name), name);
    for (const std::string& name : notItsOwn) EXPECT_EQ(documents.read(name), name);
    EXPECT_EQ(outside.read("linked.tmp-abcdef"), "not ours");
}

TEST(FolderLock, NeverReachesIntoAFolderThatAnotherLockHolds) {
    // Another copy's documents, put inside ours, in a folder of its own or where the game keeps its cache.
    for (const std::string nested : {"elsewhere", "xpcache"}) {
        SCOPED_TRACE(nested);
        const TemporaryDirectory documents;
        const FolderLock another(documents.path() + '/' + nested);
        documents.write(nested + "/session.dat.tmp-Ab12Cd", "under way");
        documents.write("session.dat.tmp-Ef34Gh", "cut short");

        const FolderLock ours(documents.path(), madeFolders);
        ASSERT_FALSE(ours.isHeldElsewhere());
        EXPECT_EQ(documents.read(nested + "/session.dat.tmp-Ab12Cd"), std::string("under way"));
        EXPECT_FALSE(documents.read("session.dat.tmp-Ef34Gh"));
    }
}

/// Runs `body` in a child process and answers its exit status, or nothing when it had not ended within
/// `limit` and was killed.
std::optional<int> exitStatusInChild(const std::function<int()>& body, std::chrono::milliseconds limit) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    for (const auto end = std::chrono::steady_clock::now() + limit; waitpid(child, &status, WNOHANG) == 0;) {
        if (std::chrono::steady_clock::now() > end) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return {};
        }
        std::this_thread::sleep_for(5ms);
    }
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

TEST(FolderLock, NothingPutInTheFolderStandsInTheLocksWay) {
    // At the name of the file that older builds locked: each of these let two copies in, hung at start-up or
    // made a file outside the folder.
    const struct {
        const char* what;
        void (*put)(const std::string& path, const std::string& outside);
    } things[]{
        {"a pipe",
         [](const std::string& path, const std::string&) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }},
        {"a folder", [](const std::string& path, const std::string&) { fs::create_directory(path); }},
        {"a link to nothing",
         [](const std::string& path, const std::string& outside) {
             fs::create_symlink(outside + "/made", path);
         }},
        {"a file that cannot be opened",
         [](const std::string& path, const std::string&) {
             std::ofstream(path) << "another user's";
             fs::permissions(path, fs::perms::none);
         }},
    };
    for (const auto& [what, put] : things) {
        SCOPED_TRACE(what);
        const TemporaryDirectory documents, outside;
        // Open to the other user that the locks run as, where the tests run as the superuser.
        for (const std::string& folder : {documents.path(), outside.path()})
            fs::permissions(folder, fs::perms::all);
        const std::string lockFile = documents.path() + "/.lock";
        put(lockFile, outside.path());
        const auto type = fs::symlink_status(lockFile).type();

        // One that waits on what it finds waits for ever: the limit is no more than a guard against that.
        const auto status = exitStatusInChild(
            [&documents] {
                constexpr uid_t nobody = 65534;
                if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) return 2;
                const FolderLock first(documents.path()), second(documents.path());
                return !first.isHeldElsewhere() && second.isHeldElsewhere() ? 0 : 1;
            },
            60s);
        EXPECT_EQ(status, 0) << (status ? "two locks, or none" : "hangs");
        EXPECT_EQ(fs::symlink_status(lockFile).type(), type);
        EXPECT_TRUE(fs::is_empty(outside.path()));
    }
}

TEST(FolderLock, TheFilesOfAFolderPutAsideNeverReachTheOneMadeInItsPlace) {
    // Removed to start again, or moved aside, while its holder plays on: the next copy makes a new one.
    const struct {
        const char* how;
        void (*putAside)(const std::string& folder);
        bool savesThere;
    } ways[]{
        {"removed", [](const std::string& folder) { fs::remove_all(folder); }, false},
        {"moved aside", [](const std::string& folder) { fs::rename(folder, folder + ".old"); }, true},
    };
    for (const auto& [how, putAside, savesThere] : ways) {
        SCOPED_TRACE(how);
        const TemporaryDirectory outer;
        const std::string folder = outer.path() + "/documents";
        const FolderLock old(folder);
        const Files oldFiles("", folder, old.folder());
        ASSERT_TRUE(oldFiles.write("session.dat", "old"));

        putAside(folder);
        const FolderLock next(folder);
        ASSERT_FALSE(next.isHeldElsewhere());
        ASSERT_TRUE(Files("", folder, next.folder()).write("session.dat", "new"));

        EXPECT_EQ(oldFiles.write("session.dat", "stale"), savesThere);
        EXPECT_EQ(oldFiles.makeDirectory("xpcache/"), savesThere);
        EXPECT_EQ(oldFiles.isDirectory(""), savesThere);
        EXPECT_EQ(oldFiles.read(document("session.dat")),
                  savesThere ? std::optional<std::string>("stale") : std::nullopt);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        EXPECT_THAT(names, testing::ElementsAre("session.dat"));
        EXPECT_EQ(Files("", folder).read(document("session.dat")), std::string("new"));
    }
}

TEST(FolderLock, PlaysUnlockedOnlyWhereTheFileSystemHasNoLocks) {
    const struct {
        int error;
        FolderLock::Outcome outcome;
    } cases[]{
        {ENOLCK, FolderLock::Outcome::withoutLocks}, {EOPNOTSUPP, FolderLock::Outcome::withoutLocks},
        {ENOSYS, FolderLock::Outcome::withoutLocks}, {EIO, FolderLock::Outcome::failed},
        {ENOMEM, FolderLock::Outcome::failed},       {EBADF, FolderLock::Outcome::failed},
        {EINVAL, FolderLock::Outcome::failed},       {EACCES, FolderLock::Outcome::failed},
    };
    for (const auto& [error, outcome] : cases) {
        SCOPED_TRACE(std::strerror(error));
        const TemporaryDirectory documents;
        // The first copy holds the folder; the second's lock fails.
        const FolderLock first(documents.path());
        ASSERT_EQ(first.outcome(), FolderLock::Outcome::held);
        withFailingCalls({{SYS_flock, error}}, [&] {
            const FolderLock second(documents.path());
            EXPECT_EQ(second.outcome(), outcome);
            EXPECT_EQ(second.mayPlay(), outcome == FolderLock::Outcome::withoutLocks);
            EXPECT_EQ(second.error(), error);
            const std::string reason = std::strerror(error);
            if (second.mayPlay()) {
                EXPECT_GE(second.folder().value(), 0);
                EXPECT_EQ(second.describe(documents.path()), documents.path() +
                                                                 " is on a file system without locks (" +
                                                                 reason + "), so it is used unlocked.");
            } else {
                EXPECT_EQ(second.folder(), -1);
                EXPECT_EQ(refusalOf(second), "Ashvolo cannot lock its saved game (" + reason +
                                                 "), so this copy closes and leaves it alone.");
            }
        });
    }
}

TEST(FolderLock, AFolderThatCannotBeOpenedIsNeverWrittenUnlocked) {
    const TemporaryDirectory documents;
    std::optional<int> folder;
    withFailingCalls({{SYS_openat, EMFILE, {{2, O_RDONLY | O_DIRECTORY | O_CLOEXEC}}}}, [&] {
        const FolderLock lock(documents.path());
        EXPECT_EQ(lock.outcome(), FolderLock::Outcome::unopened);
        EXPECT_TRUE(lock.mayPlay());
        EXPECT_EQ(lock.describe(documents.path()),
                  documents.path() + " could not be opened: Too many open files. Nothing will be saved.");
        folder = lock.folder();
    });
    ASSERT_EQ(folder, -1);
    const Files files("", documents.path(), folder);
    EXPECT_FALSE(files.write("session.dat", "{}"));
    EXPECT_TRUE(fs::is_empty(documents.path()));
    // With no folder named, none is opened either, and none is refused.
    EXPECT_EQ(FolderLock("").folder(), std::nullopt);
    EXPECT_EQ(FolderLock("").describe(""), "");
}

}  // namespace
}  // namespace ashvolo
