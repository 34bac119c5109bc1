// One holder at a time for a documents folder, however the last one ended, and the leftovers of writes that
// were cut short cleared by the holder alone.
#include "platform/folder_lock.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/test_device.hpp"

namespace ashvolo {
namespace {

namespace fs = std::filesystem;

TEST(FolderLock, HoldsTheFolderUntilItEnds) {
    const TemporaryDirectory documents;
    auto first = std::make_unique<FolderLock>(documents.path());
    EXPECT_FALSE(first->isHeldElsewhere());
    EXPECT_TRUE(FolderLock(documents.path()).isHeldElsewhere());
    // The refused lock has opened and closed the lock file, as anything else in the process may: a lock of
    // the process, rather than of its open file, would have gone with that.
    EXPECT_EQ(documents.read(std::string(FolderLock::fileName)), "");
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

TEST(FolderLock, ClearsOnlyTheTemporariesOfEarlierRunsOnceItHoldsTheFolder) {
    const TemporaryDirectory documents, outside;
    const std::vector<std::string> temporaries{"session.dat.tmp-a1B2c3", "cache/icon.png.tmp-XXXXXX",
                                               "data.txt.tmp-000000"};
    const std::vector<std::string> others{"session.dat",     "session.dat.bad", "session.dat.bad.1",
                                          "session.dat.tmp", "notes.tmp-abcde", ".tmp-abcdef",
                                          "a.tmp-ab-def",    "a.tmp-abcdefg",   "cache/page.tmp-12345x.json",
                                          "a.tmp-abc.ef",    "a.TMP-abcdef",    "cache/inner/a.tmp+abcdef"};
    for (const std::string& name : others) documents.write(name, name);
    outside.write("linked.tmp-abcdef", "not ours");
    fs::create_directory_symlink(outside.path(), documents.path() + "/linked");
    {
        const FolderLock holder(documents.path());
        // As if the holder's writes were under way: the one refused leaves them.
        for (const std::string& name : temporaries) documents.write(name, "cut short");
        ASSERT_TRUE(FolderLock(documents.path()).isHeldElsewhere());
        for (const std::string& name : temporaries) EXPECT_TRUE(documents.read(name)) << name;
    }
    const FolderLock next(documents.path());
    for (const std::string& name : temporaries) EXPECT_FALSE(documents.read(name)) << name;
    for (const std::string& name : others) EXPECT_EQ(documents.read(name), name);
    EXPECT_EQ(outside.read("linked.tmp-abcdef"), "not ours");
    EXPECT_EQ(documents.read(std::string(FolderLock::fileName)), "");
}

}  // namespace
}  // namespace ashvolo
