// The player's record outlives a kill in the middle of a save, and a disk that takes no more.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <utility>

#include "platform/json.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

Session savedSession(TestGame& game) {
    const auto record = game.app().utils.loadTable("session.dat");
    if (!record) throw std::runtime_error("session.dat is bad");
    return decodeSession(*record);
}

TEST(SaveSafety, AKillInTheMiddleOfSavingNeverLeavesABadRecord) {
    TestGame game;
    App& app = game.app();
    Random random(1);
    for (int kill = 0; kill < 200; ++kill) {
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                app.session.coins = 5 + ++app.session.solvedMinigames;
                app.utils.saveSession();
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

        const Session saved = savedSession(game);
        ASSERT_EQ(saved.coins, 5 + saved.solvedMinigames);
        ASSERT_GT(saved.solvedMinigames, 0);
    }
}

TEST(SaveSafety, OnAFullDiskTheOldRecordStaysAndTheNextSaveCatchesUp) {
    TestGame game;
    App& app = game.app();

    // A limit on the size of files makes a write fail half-way, as a full disk does.
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{20, roomy.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    app.session.coins = 6;
    app.utils.saveSession();
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(savedSession(game).coins, 5);
    app.utils.saveSession();
    EXPECT_EQ(savedSession(game).coins, 6);
}

}  // namespace
}  // namespace ashvolo
