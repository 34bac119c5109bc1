// Two copies of the game on one documents folder, as the simulator runs them: the second is refused before
// it touches anything, and killing both at any moment leaves a whole record with every coin earned.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include "platform/json.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A copy that plays answers in about a second, or a few on a machine loaded far beyond its cores: this
/// only stops a test on one that hangs.
constexpr auto hangGuard = 120s;

/// The released simulator as a process on a documents folder, in the developer scenes, whose "+10 Coins"
/// saves the record. Its commands are written at once and its answers gathered; it is killed with this
/// object.
class Copy {
public:
    Copy(const std::string& documents, const std::string& commands, const std::string& errors = "/dev/null") {
        int input[2], output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<std::string> words{releasedSimulator(), "--documents", documents, "--scene",
                                       "scenesMenu"};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const int error = posix_spawn(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        close(input[0]);
        close(output[1]);
        input_ = input[1];
        output_ = output[0];
        if (error != 0) throw std::runtime_error("cannot start the simulator");

        // The commands fit in the pipe, so the write never waits; a copy that has gone takes none of them.
        fcntl(input_, F_SETFL, O_NONBLOCK);
        if (write(input_, commands.data(), commands.size()) < 0 && errno != EPIPE)
            ADD_FAILURE() << "cannot write to the simulator";
    }
    Copy(const Copy&) = delete;

    ~Copy() {
        kill();
        close(input_);
        close(output_);
    }

    /// More commands, after those that it was started with.
    void send(const std::string& commands) {
        if (write(input_, commands.data(), commands.size()) < 0)
            ADD_FAILURE() << "cannot write to the simulator";
    }
    /// The end of its commands.
    void closeInput() { close(std::exchange(input_, -1)); }

    /// Unless it has ended by itself already.
    void kill() {
        if (status_) return;
        ::kill(id_, SIGKILL);
        ended(0);
    }

    /// Waits for the end; -1 for a kill, or for a copy that still runs after `limit` and is killed then.
    int exitStatus(Duration limit = hangGuard) {
        for (const auto end = Clock::now() + limit; !status_ && !ended(WNOHANG);) {
            gather(Clock::now() + 5ms);
            if (Clock::now() > end) kill();
        }
        return *status_;
    }

    /// Answers its first `count` commands by `deadline`.
    bool answers(int count, Clock::time_point deadline) {
        while (answers() < count && gather(deadline)) {
        }
        return answers() >= count;
    }
    /// Of the commands, in their order: each was carried out whole, and what it saved was on the disk.
    int answers() const { return static_cast<int>(std::ranges::count(output_text_, '\n')); }

private:
    /// Whether it has ended; then its answers are all in.
    bool ended(int options) {
        int status = 0;
        if (waitpid(id_, &status, options) != id_) return false;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        while (gather(Clock::now())) {
        }
        return true;
    }

    /// Takes in what it has written, waiting until `deadline` for some; false when there is no more to come.
    bool gather(Clock::time_point deadline) {
        pollfd output{output_, POLLIN, 0};
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&output, 1, static_cast<int>(std::max(wait.count(), 0L))) <= 0) return false;
        char chunk[4096];
        const ssize_t count = read(output_, chunk, sizeof chunk);
        if (count > 0) output_text_.append(chunk, count);
        return count > 0;
    }

    pid_t id_ = 0;
    int input_ = -1, output_ = -1;
    std::string output_text_;
    std::optional<int> status_;
};

class OneCopy : public testing::Test {
protected:
    // A refused copy may be gone before its commands are written.
    void SetUp() override { handler_ = std::signal(SIGPIPE, SIG_IGN); }
    void TearDown() override { std::signal(SIGPIPE, handler_); }

    /// Every file below the folder, with what it holds.
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(documents.path())) {
            const std::string name = fs::relative(entry.path(), documents.path());
            if (entry.is_regular_file()) files[name] = documents.read(name).value();
        }
        return files;
    }

    std::string earnCoins(int taps) const {
        const std::string tap = fmt::format("down {0} {1}\nwait 50\nup {0} {1}\n", button.x, button.y);
        std::string commands = "wait 1000\n";
        for (int count = 0; count < taps; ++count) commands += tap;
        return commands;
    }

    /// Answered after the first "wait" of earnCoins().
    static int coinsEarned(const Copy& copy) {
        return copy.answers() > 0 ? 10 * ((copy.answers() - 1) / 3) : 0;
    }

    std::optional<Json> record() const {
        const auto text = documents.read("session.dat");
        return text ? parseJson(*text) : std::nullopt;
    }

    const TemporaryDirectory documents, elsewhere;
    /// Found in the same game in this process.
    const Point button = [] {
        TestGame game;
        game.enter("scenesMenu");
        game.wait(100ms);
        return game.findText("+10 Coins").value().position;
    }();

private:
    void (*handler_)(int) = nullptr;
};

TEST_F(OneCopy, ASecondIsRefusedAndLeavesTheFolderAsItWas) {
    Copy first(documents.path(), earnCoins(2));
    ASSERT_TRUE(first.answers(7, Clock::now() + hangGuard));
    // As if the first were half-way through a write of its own.
    documents.write("session.dat.tmp-Ab12Cd", "{\"coins\":");
    const auto before = contents();
    EXPECT_THAT(before, testing::Not(testing::Contains(testing::Key(".lock"))));  // The folder is the lock.

    const std::string errors = elsewhere.path() + "/errors.txt";
    Copy second(documents.path(), earnCoins(2), errors);
    second.closeInput();
    EXPECT_EQ(second.exitStatus(), EXIT_FAILURE);
    EXPECT_EQ(second.answers(), 0);
    EXPECT_EQ(elsewhere.read("errors.txt"), std::string(alreadyRunning) + "\n");
    EXPECT_EQ(contents(), before);

    // Killed, the first leaves the folder to the next copy, which clears the leftover.
    first.kill();
    Copy third(documents.path(), "wait 1000\n");
    third.closeInput();
    EXPECT_EQ(third.exitStatus(), EXIT_SUCCESS);
    EXPECT_EQ(third.answers(), 1);
    EXPECT_FALSE(documents.read("session.dat.tmp-Ab12Cd"));
    EXPECT_EQ(record().value()["coins"], 25);
}

TEST_F(OneCopy, OneWhoseFolderWasRemovedNeverSavesIntoTheNextOnesFolder) {
    // One tap in each: 15 coins saved.
    Copy first(documents.path(), earnCoins(1));
    ASSERT_TRUE(first.answers(4, Clock::now() + hangGuard));
    fs::remove_all(documents.path());  // To start again, while the first plays on.
    Copy second(documents.path(), earnCoins(1));
    ASSERT_TRUE(second.answers(4, Clock::now() + hangGuard));
    ASSERT_EQ(asInteger(member(record().value(), "coins")), 15);

    first.send(earnCoins(3));
    ASSERT_TRUE(first.answers(4 + 10, Clock::now() + hangGuard));
    EXPECT_EQ(asInteger(member(record().value(), "coins")), 15);
}

TEST_F(OneCopy, KilledAtRandomTwoLeaveAWholeRecordWithEveryCoinEarned) {
    const char* asked = std::getenv("ASHVOLO_KILLS");  // For a longer run by hand.
    const int kills = asked ? std::atoi(asked) : 100;
    const std::string commands = earnCoins(600);
    Random random(1);
    std::int64_t earned = 5;
    int refused = 0;
    // On a machine so loaded that both are killed before either reaches the lock, more rounds are played,
    // until the two have met.
    for (int kill = 0; kill < kills || (refused == 0 && kill < 10 * kills); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        // The second starts while the first starts, or while it plays.
        Copy first(documents.path(), commands);
        std::this_thread::sleep_for(std::chrono::milliseconds(random.integer(0, 40)));
        Copy second(documents.path(), commands);
        std::this_thread::sleep_for(std::chrono::milliseconds(random.integer(0, 160)));
        first.kill();
        second.kill();

        for (Copy* copy : {&first, &second}) {
            if (copy->exitStatus() != EXIT_FAILURE) continue;
            ++refused;
            ASSERT_EQ(copy->answers(), 0);
        }
        ASSERT_FALSE(first.answers() > 0 && second.answers() > 0) << "both played";
        earned += coinsEarned(first) + coinsEarned(second);
        const auto saved = record();
        ASSERT_TRUE(saved || earned == 5);
        if (!saved) continue;
        const auto coins = asInteger(member(*saved, "coins"));
        ASSERT_TRUE(coins) << toJsonText(*saved);
        ASSERT_GE(*coins, earned);
        ASSERT_FALSE(documents.read("session.dat.bad"));
        earned = *coins;  // A save that was done as the kill came counts too.
    }
    EXPECT_GT(refused, 0);  // Else the two copies never met.

    // The next copy clears whatever temporaries the kills left.
    Copy next(documents.path(), "wait 1000\n");
    next.closeInput();
    ASSERT_EQ(next.exitStatus(), EXIT_SUCCESS);
    EXPECT_EQ(asInteger(member(record().value(), "coins")), earned);
    for (const auto& [name, bytes] : contents())
        EXPECT_FALSE(isTemporaryName(fs::path(name).filename().native())) << name;
}

}  // namespace
}  // namespace ashvolo
