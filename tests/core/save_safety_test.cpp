// The player's record outlives a kill in the middle of a save, and a disk that takes no more.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>
#include <utility>

#include "platform/json.hpp"
#include "simulator/recording_host.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

using testing::ElementsAre;

Session savedSession(TestGame& game) {
    const auto record = game.app().utils.persistence.loadTable("session.dat");
    if (!record) throw std::runtime_error("session.dat is bad");
    return decodeSession(*record);
}

/// Kills the game 200 times while it does `action` over and over, each time at a random moment after it has
/// done it once, and hands the record that the kill left to `check`.
void killWhileRepeating(TestGame& game, const std::function<void()>& action,
                        const std::function<void(const Session&)>& check) {
    Random random(1);
    for (int kill = 0; kill < 200; ++kill) {
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                action();
                close(std::exchange(saving[1], -1));
            }
        }
        close(saving[1]);
        char none = 0;
        ASSERT_EQ(read(saving[0], &none, 1), 0);  // Returns once the child has saved, and is at it again.
        close(saving[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.integer(0, 2000)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        check(savedSession(game));
        if (testing::Test::HasFailure()) return;
    }
}

TEST(SaveSafety, AKillInTheMiddleOfSavingNeverLeavesABadRecord) {
    TestGame game;
    App& app = game.app();
    killWhileRepeating(
        game,
        [&app] {
            app.session.coins = 5 + ++app.session.solvedMinigames;
            app.utils.persistence.saveSession();
        },
        [](const Session& saved) {
            ASSERT_EQ(saved.coins, 5 + saved.solvedMinigames);
            ASSERT_GT(saved.solvedMinigames, 0);
        });
}

TEST(SaveSafety, AKillInTheMiddleOfSettingAsideLosesNoRecord) {
    // Damaged records, numbered 1 and on, each set aside as soon as it is there, until the names are full and
    // then on: a kill at any moment must leave every one that the names still hold, and the one at the
    // record's name with them.
    const TemporaryDirectory documents;
    const Files files("", documents.path());
    const std::vector<std::string> names{"session.dat",       "session.dat.bad",   "session.dat.bad.1",
                                         "session.dat.bad.2", "session.dat.bad.3", "session.dat.bad.4"};
    Random random(1);
    int newest = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int rotating[2];
        ASSERT_EQ(pipe(rotating), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int round = 0, next = newest + 1;; ++round) {
                // Whole or not at all, but not through the files, which would spend most of the time flushing
                // to the disk.
                if (!files.isTaken("session.dat")) {
                    const std::string text = std::to_string(next++),
                                      incoming = documents.path() + "/incoming";
                    const int record = open(incoming.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                    if (record < 0 || write(record, text.data(), text.size()) != std::ssize(text)) _exit(1);
                    close(record);
                    if (rename(incoming.c_str(), (documents.path() + "/session.dat").c_str()) != 0) _exit(1);
                }
                files.setAside("session.dat");
                if (round == 6) close(std::exchange(rotating[1], -1));  // Every name is taken by now.
            }
        }
        close(rotating[1]);
        char none = 0;
        ASSERT_EQ(read(rotating[0], &none, 1), 0);
        close(rotating[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.integer(0, 500)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        std::set<int> kept;
        for (const std::string& name : names)
            if (const auto text = documents.read(name)) kept.insert(std::stoi(*text));
        ASSERT_FALSE(kept.empty());
        newest = *kept.rbegin();
        // Five, and while the newest is at the record's name the oldest that it is to replace as well.
        const int oldest = newest - (documents.read("session.dat") ? 5 : 4);
        for (int record = std::max(oldest, 1); record <= newest; ++record)
            ASSERT_TRUE(kept.contains(record))
                << record << " of " << oldest << " to " << newest << ", kill " << kill;
    }
}

TEST(SaveSafety, TheSoundSwitchNeverLeavesMusicAndEffectsApart) {
    TestGame game;
    game.start();
    game.wait(600ms);  // The home screen's cover has lifted.
    const Point soundSwitch = game.findImage("interface/sound.png").value().position;
    int silent = 0;
    killWhileRepeating(
        game,
        [&game, soundSwitch] {
            game.tap(soundSwitch);
            game.wait(stepDuration);
        },
        [&silent](const Session& saved) {
            ASSERT_TRUE(saved.music.has_value());
            ASSERT_EQ(saved.music, saved.sound);
            silent += saved.music == false;
        });
    EXPECT_GT(silent, 0);
}

TEST(SaveSafety, OnAFullDiskTheOldRecordStaysAndTheNextSaveCatchesUp) {
    TestGame game;
    App& app = game.app();

    app.session.coins = 6;
    {
        const FullDisk full(20);
        app.utils.persistence.saveSession();
    }

    EXPECT_EQ(savedSession(game).coins, 5);
    app.utils.persistence.saveSession();
    EXPECT_EQ(savedSession(game).coins, 6);
}

TEST(SaveSafety, AChangeThatAFullDiskRefusedAndThatIsThenTakenBackLeavesTheFileAsItWas) {
    const TemporaryDirectory documents;
    documents.write("session.dat", R"({"coins": "12", "sound": true})");
    TestGame game({.documents = documents.path()});
    App& app = game.app();
    app.session.coins = 13;
    {
        const FullDisk full(20);
        app.utils.persistence.saveSession();
    }
    app.session.coins = 12;
    app.utils.persistence.saveSession();
    EXPECT_EQ(member(game.app().utils.persistence.loadTable("session.dat").value(), "coins"), "12");
}

TEST(SaveSafety, AFailedSaveIsSaidOnceForEachKindAndAgainWhenSavingWorks) {
    const TemporaryDirectory documents;
    TestGame game({.documents = documents.path()});
    App& app = game.app();
    const auto& console = game.host().console;
    const std::string path = documents.path() + "/session.dat";
    const auto lines = [&console, start = console.size()] {
        return std::vector<std::string>(console.begin() + start, console.end());
    };
    {
        const FullDisk full(20);
        for (int tap = 0; tap < 40; ++tap) {
            ++app.session.coins;
            app.utils.persistence.saveSession();
        }
    }
    EXPECT_THAT(lines(), ElementsAre("Could not save " + path + ": File too large."));
    app.utils.persistence.saveSession();
    EXPECT_EQ(savedSession(game).coins, 45);

    // Another kind of failure is said as well: the folder has gone.
    std::filesystem::remove_all(documents.path());
    for (int tap = 0; tap < 3; ++tap) {
        ++app.session.coins;
        app.utils.persistence.saveSession();
    }
    EXPECT_THAT(lines(), ElementsAre("Could not save " + path + ": File too large.",
                                     "Saving " + path + " works again.",
                                     "Could not save " + path + ": No such file or directory."));
}

}  // namespace
}  // namespace ashvolo
