// The game's program of this build, in a real window on a virtual X server, clicked as a player would.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "platform/json.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

constexpr int screenWidth = 1280, screenHeight = 720;

/// A sanitized program that finds a fault ends with this code, which the game never uses.
constexpr int faultFound = 70;
/// What a sanitized program leaks at exit from libraries of the system, which are not ours to mend.
constexpr std::string_view outsideLeaks = "leak:libdbus-1.so\n";

/// Tries again and again, in real time, until `isDone` holds.
bool eventually(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (; !isDone(); std::this_thread::sleep_for(100ms))
        if (std::chrono::steady_clock::now() > deadline) return false;
    return true;
}

/// A program whose output goes to a file. It is ended with this object.
class Process {
public:
    Process(std::vector<std::string> command, const std::string& outputPath) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputPath.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    }

    ~Process() {
        if (hasEnded()) return;
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    /// Waits for the end; -1 for a crash or a program that runs on.
    int exitCode() {
        return eventually([this] { return hasEnded(); }) && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
    }

private:
    bool hasEnded() {
        if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
        return status_.has_value();
    }

    pid_t id_ = 0;
    std::optional<int> status_;
};

class RealWindow : public testing::Test {
protected:
    std::string pathOf(const std::string& name) const { return home.path() + "/" + name; }

    /// Only the variables named here reach the game. The program is the one of this build, so that a
    /// sanitized build plays its window, input and speakers under the sanitizers too.
    Process launch(const std::string& display) {
        home.write("outside_leaks.supp", outsideLeaks);
        return {{"env", "-i", "DISPLAY=" + display, "HOME=" + home.path(), "XDG_DATA_HOME=" + home.path(),
                 "SDL_AUDIODRIVER=none", fmt::format("ASAN_OPTIONS=exitcode={}", faultFound),
                 fmt::format("UBSAN_OPTIONS=exitcode={}", faultFound),
                 "LSAN_OPTIONS=suppressions=" + pathOf("outside_leaks.supp"), ASHVOLO_PROGRAM},
                pathOf("game.log")};
    }

    void startServer() {
        server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset",
                                                "-fbdir", home.path(), "-screen", "0",
                                                fmt::format("{}x{}x24", screenWidth, screenHeight)},
                       pathOf("server.log"));
        // Among its messages, the server writes the number it took on a line of its own.
        ASSERT_TRUE(eventually([this] {
            std::istringstream lines(home.read("server.log").value_or(""));
            for (std::string line; std::getline(lines, line) && !lines.eof();)
                if (parseNumber(line)) display = ":" + line;
            return !display.empty();
        })) << home.read("server.log").value_or("");
    }

    void xdotool(std::vector<std::string> command) {
        command.insert(command.begin(), {"env", "DISPLAY=" + display, "xdotool"});
        Process(command, pathOf("xdotool.log")).exitCode();
    }

    void click(Point onStage) {
        const Screen& screen = twin.engine().screen;
        const Point pixel = (onStage - screen.origin) * screen.pixelsPerUnit;
        xdotool({"mousemove", fmt::format("{:.0f}", pixel.x), fmt::format("{:.0f}", pixel.y), "click", "1"});
    }

    /// Whether most of the server's screen shows this picture.
    bool shows(const Bitmap& picture) {
        // The screen's file ends in its pixels, blue first.
        const std::string file = home.read("Xvfb_screen0").value();
        const char* pixels = file.data() + file.size() - picture.rgba.size();
        int alike = 0, tried = 0;
        for (size_t at = 0; at < picture.rgba.size(); at += 4 * 97, ++tried) {
            int difference = 0;
            for (int channel = 0; channel < 3; ++channel)
                difference += std::abs(static_cast<unsigned char>(pixels[at + 2 - channel]) -
                                       picture.rgba[at + channel]);
            alike += difference < 12;
        }
        return alike > 0.65 * tried;
    }

    /// Repeats `attempt`, a second apart, until the window shows what the twin shows.
    bool reachesTwin(const Callback& attempt) {
        twin.wait(1s);
        const Bitmap picture = twin.render();
        int looks = 0;
        return eventually([&] {
            if (shows(picture)) return true;
            if (looks++ % 10 == 0) attempt();
            return false;
        });
    }

    bool reaches(const std::string& scene, const Callback& attempt) {
        twin.enter(scene);
        return reachesTwin(attempt);
    }

    /// After three missions the dispatcher is alone in the hub, so the way to a mission is known.
    static std::string withRecord(const TemporaryDirectory& directory, const std::string& folder) {
        directory.write(folder + "/session.dat",
                        R"({"music": true, "sound": true, "coins": 7, "solvedMinigames": 3,
            "gender": "boy", "boyHelmet": "l1-blue", "boySuit": "l1-1", "lastRunDay": "01-01-9999"})");
        return directory.path() + "/" + folder;
    }

    TemporaryDirectory home;
    /// The same game without a window: it knows what each scene looks like.
    TestGame twin{{.kind = DeviceOptions::Kind::simulator, .documents = withRecord(home, "twin")}};
    std::optional<Process> server;
    std::string display;
};

TEST_F(RealWindow, IsClickedFromTheHomeScreenIntoAMissionAndClosed) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    withRecord(home, "ashvolo");
    Process game = launch(display);

    ASSERT_TRUE(reaches("menu", [] {})) << home.read("game.log").value_or("");
    ASSERT_TRUE(reaches("wardrobe", [&] { click({240, 150}); }));
    ASSERT_TRUE(reaches("office", [&] {
        click({262, 155});  // The boy.
        click({494, 290});  // The tick.
    }));
    ASSERT_TRUE(reaches("dispatcherMinigame", [&] { click({430, 175}); }));

    // The back key leads through the hub and the home screen to the question whether to quit.
    twin.enter("menu");
    twin.key("q");
    ASSERT_TRUE(reachesTwin([&] {
        xdotool({"search", "--name", "Ashvolo", "windowfocus", "key", "Escape"});
    }));
    click(twin.findText("Yes").value().position);

    EXPECT_EQ(game.exitCode(), 0) << home.read("game.log").value();
    EXPECT_THAT(home.read("game.log").value(), testing::Not(testing::HasSubstr("Error")));
    EXPECT_THAT(home.read("ashvolo/session.dat").value(),
                testing::AllOf(testing::HasSubstr(R"("coins":7)"), testing::HasSubstr("language_index")));
}

TEST_F(RealWindow, WithoutADisplaySaysSoAndFails) {
    EXPECT_EQ(launch("").exitCode(), 1) << home.read("game.log").value();
    EXPECT_THAT(home.read("game.log").value(), testing::HasSubstr("no display"));
}

}  // namespace
}  // namespace ashvolo
