// The game's program of this build, in a real window on a virtual X server, clicked as a player would.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <sstream>
#include <thread>

#include "platform/json.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

constexpr int screenWidth = 1280, screenHeight = 720;
/// Two pixels are alike when their red, green and blue differ by less than this, taken together.
constexpr int alikeWithin = 12;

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

int difference(const Bitmap& screen, const Bitmap& picture, size_t at) {
    int sum = 0;
    for (size_t channel = 0; channel < 3; ++channel)
        sum += std::abs(screen.rgba[at + channel] - picture.rgba[at + channel]);
    return sum;
}

/// Whether most of the screen shows this picture: enough to tell the scenes apart while things move in them.
bool showsMostOf(const Bitmap& screen, const Bitmap& picture) {
    int alike = 0, tried = 0;
    for (size_t at = 0; at < picture.rgba.size(); at += 4 * 97, ++tried)
        alike += difference(screen, picture, at) < alikeWithin;
    return alike > 0.65 * tried;
}

/// The pixel that shows this point of the stage.
Point pixelOf(const Screen& screen, Point onStage) {
    return (onStage - Point{screen.actual.left, screen.actual.top}) * screen.pixelsPerUnit;
}

/// Whether every pixel of this part of the stage shows the picture. A screen on its way to the picture, or
/// from it, differs somewhere.
bool showsAllOf(const Bitmap& screen, const Bitmap& picture, const Screen& stage, const Rect& part) {
    const Point from = pixelOf(stage, {part.left, part.top}), to = pixelOf(stage, {part.right, part.bottom});
    for (int y = static_cast<int>(std::ceil(from.y)); y < static_cast<int>(to.y); ++y)
        for (int x = static_cast<int>(std::ceil(from.x)); x < static_cast<int>(to.x); ++x)
            if (difference(screen, picture, 4 * (static_cast<size_t>(y) * picture.width + x)) >= alikeWithin)
                return false;
    return true;
}

/// The plate of the button with this label: the last shape under the label that is drawn before it.
Rect buttonOf(const std::vector<SeenNode>& seen, const std::string& label) {
    const auto text = std::ranges::find(seen, std::optional(label), &SeenNode::text);
    if (text == seen.end()) throw std::runtime_error("no button " + label);
    for (auto node = std::make_reverse_iterator(text); node != seen.rend(); ++node)
        if (!node->text && node->image.empty() && node->bounds.contains(text->position)) return node->bounds;
    throw std::runtime_error("no plate under " + label);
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

    /// A program that does not end when asked to, within the time it is given for anything, is killed.
    ~Process() {
        if (hasEnded()) return;
        kill(id_, SIGTERM);
        if (eventually([this] { return hasEnded(); })) return;
        kill(id_, SIGKILL);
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
    /// The game keeps its documents in `dataHome`, the user's data directory, and says what it says in `log`.
    Process launch(const std::string& display, const std::string& dataHome = {},
                   const std::string& log = "game.log") {
        home.write("outside_leaks.supp", outsideLeaks);
        return {{"env", "-i", "DISPLAY=" + display, "HOME=" + home.path(),
                 "XDG_DATA_HOME=" + (dataHome.empty() ? home.path() : dataHome), "SDL_AUDIODRIVER=none",
                 // The leak check leaves out libraries' thread-local blocks, as in every test.
                 fmt::format("ASAN_OPTIONS=exitcode={}:intercept_tls_get_addr=0", faultFound),
                 fmt::format("UBSAN_OPTIONS=exitcode={}", faultFound),
                 "LSAN_OPTIONS=suppressions=" + pathOf("outside_leaks.supp"), ASHVOLO_PROGRAM},
                pathOf(log)};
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

    /// False when xdotool failed, and so did nothing.
    bool xdotool(std::vector<std::string> command) {
        command.insert(command.begin(), {"env", "DISPLAY=" + display, "xdotool"});
        return Process(command, pathOf("xdotool.log")).exitCode() == 0;
    }

    void click(Point onStage) {
        const Point pixel = pixelOf(twin.engine().screen, onStage);
        xdotool({"mousemove", fmt::format("{:.0f}", pixel.x), fmt::format("{:.0f}", pixel.y), "click", "1"});
    }

    /// The back key, in the game's window. False when it could not be sent.
    bool pressBack() { return xdotool({"search", "--name", "Ashvolo", "windowfocus", "key", "Escape"}); }

    /// What the server's screen shows now, in the twin's layout.
    Bitmap screen() {
        // The screen's file ends in its pixels, blue first.
        const std::string file = home.read("Xvfb_screen0").value();
        Bitmap shown{screenWidth, screenHeight, std::vector<unsigned char>(4 * screenWidth * screenHeight)};
        const char* pixels = file.data() + file.size() - shown.rgba.size();
        for (size_t at = 0; at < shown.rgba.size(); at += 4)
            for (size_t channel = 0; channel < 3; ++channel)
                shown.rgba[at + channel] = pixels[at + 2 - channel];
        return shown;
    }

    /// Goes on until the window shows what the twin shows. `attempt` is made at once, and again a second
    /// apart only while the window still shows what it showed before: so it cannot land on what comes next.
    bool reachesTwin(const Callback& attempt) {
        twin.wait(1s);
        const Bitmap picture = twin.render();
        std::optional<std::chrono::steady_clock::time_point> lastAttempt;
        const bool reached = eventually([&] {
            const Bitmap shown = screen();
            if (showsMostOf(shown, picture)) return true;
            if (const auto now = std::chrono::steady_clock::now();
                !lastAttempt || (now - *lastAttempt >= 1s && showsMostOf(shown, before))) {
                attempt();
                lastAttempt = now;
            }
            return false;
        });
        before = picture;
        return reached;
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
    /// What the window was last seen to show.
    Bitmap before;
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
    ASSERT_TRUE(reaches("office", [&] { pressBack(); }));
    ASSERT_TRUE(reaches("menu", [&] { pressBack(); }));
    twin.key("q");
    twin.wait(1s);
    const Bitmap question = twin.render();
    const Rect yes = buttonOf(twin.tree(), "Yes");
    // The key opens the question and closes it again, so it is pressed once only, unless it could not be.
    bool isAsked = false;
    ASSERT_TRUE(eventually([&] {
        if (showsAllOf(screen(), question, twin.engine().screen, yes)) return true;
        if (!isAsked) isAsked = pressBack();
        return false;
    }));
    click(yes.center());

    EXPECT_EQ(game.exitCode(), 0) << home.read("game.log").value();
    EXPECT_THAT(home.read("game.log").value(), testing::Not(testing::HasSubstr("Error")));
    EXPECT_THAT(home.read("ashvolo/session.dat").value(),
                testing::AllOf(testing::HasSubstr(R"("coins":7)"), testing::HasSubstr("language_index")));
}

// Around its box, the question is the home screen under half black; so is the home screen halfway through
// the black that it comes in under.
TEST(ScreenCheck, TakesNoFrameOfTheHomeScreenFadingInForTheQuestion) {
    TestGame game{{.kind = DeviceOptions::Kind::simulator}};
    game.enter("menu");
    game.wait(1s);
    game.key("q");
    const Bitmap question = game.render();
    const Rect yes = buttonOf(game.tree(), "Yes");
    game.wait(1s);
    EXPECT_TRUE(showsAllOf(game.render(), question, game.engine().screen, yes))
        << "while the home screen moves";
    game.key("q");

    game.enter("office");
    game.enter("menu");
    int takenByMost = 0;
    for (int frame = 0; frame < 40; ++frame, game.wait(1000ms / 60)) {
        const Bitmap shown = game.render();
        EXPECT_FALSE(showsAllOf(shown, question, game.engine().screen, yes)) << "frame " << frame;
        takenByMost += showsMostOf(shown, question);
    }
    // Else the frames would not show what the check is for.
    EXPECT_GT(takenByMost, 0);
}

TEST_F(RealWindow, SaysThePathsOfItsFilesAsTheUserWouldTypeThemAndWhatFailedOnce) {
    ASSERT_NO_FATAL_FAILURE(startServer());
    const std::string record = R"({"coins": 12, "mu)";
    home.write("ashvolo/session.dat", record);
    const std::string path = home.path() + "/ashvolo/session.dat";
    {
        Process game = launch(display);
        EXPECT_TRUE(eventually([&] {
            return home.read("game.log")
                       .value_or("")
                       .find("The saved game " + path + " is damaged. It is kept as " + path +
                             ".bad, and a new game begins.\n") != std::string::npos;
        })) << home.read("game.log").value_or("");
        EXPECT_EQ(home.read("ashvolo/session.dat.bad"), record);
    }

    // A data directory that is a file is said once, and nothing of a saved game there.
    home.write("file", "not a folder");
    Process game = launch(display, pathOf("file"), "without.log");
    ASSERT_TRUE(reaches("menu", [] {})) << home.read("without.log").value_or("");
    const std::string said = home.read("without.log").value_or("");
    EXPECT_THAT(said, testing::HasSubstr("Ashvolo: progress cannot be saved: "));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("session.dat"))) << said;
}

TEST_F(RealWindow, WithoutADisplaySaysSoAndFails) {
    EXPECT_EQ(launch("").exitCode(), 1) << home.read("game.log").value();
    EXPECT_THAT(home.read("game.log").value(), testing::HasSubstr("no display"));
}

}  // namespace
}  // namespace ashvolo
