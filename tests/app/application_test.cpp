/*
 * These tests start the game on prepared documents folders and check what it loads, saves, logs
 * and shows. Most run it inside the test process through `TestGame`, where system calls can be
 * made to fail one by one; those that need limits on memory, file size or descriptors run the
 * released simulator as a child through `playReleased`. The rule behind most of them is that a
 * player's record is not lost: a damaged one is moved to a `.bad` name, one that cannot be read or
 * moved stays where it is and blocks saving for that run, and the game reaches its home screen
 * either way.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <sstream>

#include "simulator/recording_host.hpp"
#include "support/failing_calls.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

// An absent file and one that does not parse both give a null value, so a test that must tell them
// apart reads the file itself.
Json savedRecord(const TemporaryDirectory& documents) {
    return parseJson(documents.read("session.dat").value_or("")).value_or(Json());
}

/// What the released simulator answered and said, and its status as waitpid() gives it.
struct Played {
    // Zero means a normal exit with code 0; a death by signal gives another value.
    int status = 0;
    std::string answers, console;
};

/// Plays `commands` on the released simulator, a process of its own, on the documents folder `documents`.
/// `before` comes before the program on its command line, such as prlimit and its options; `environment`
/// adds variables to those of this process. Nothing else that this process has open reaches it.
Played playReleased(const std::string& documents, const std::string& commands,
                    std::vector<std::string> before = {}, const std::vector<std::string>& environment = {}) {
    std::vector<std::string> words = std::move(before);
    words.insert(words.end(), {releasedSimulator(), "--documents", documents});
    std::vector<char*> arguments;
    // These pointers lead into the strings of `words`, which must not grow or change from here
    // until the program is started.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    // The cast only satisfies the signature of posix_spawn, which does not write to the strings.
    for (const std::string& variable : environment) variables.push_back(const_cast<char*>(variable.c_str()));
    variables.push_back(nullptr);

    // Pipes, not files, for what it writes: a limit of file size must not cut that short.
    int input[2], answers[2], console[2];
    // The close-on-exec flag keeps these descriptors out of the child; the copies made by dup2
    // below lose the flag and stay open there.
    for (int* ends : {input, answers, console})
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, answers[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, console[1], STDERR_FILENO);
    // So that the program's descriptors are its own, which a limit of their number counts.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    // The variant with "p" searches PATH, so that a bare name such as prlimit works. It returns
    // the error number instead of setting errno.
    const int spawned =
        posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&files);
    // These ends belong to the child now. If this process kept the write ends open, the reads
    // below would never see the end of the output and the loop would wait forever.
    for (const int end : {input[0], answers[1], console[1]}) close(end);
    if (spawned != 0) throw std::runtime_error("cannot start " + words[0]);

    // The commands fit in the pipe, and the program reads them all before it ends.
    if (write(input[1], commands.data(), commands.size()) != std::ssize(commands))
        throw std::runtime_error("cannot write the commands");
    // The program sees the end of its input only when this last write end is closed.
    close(input[1]);
    Played played;
    // Both outputs are read as they come. Reading one to its end first could leave the child
    // blocked on the other, once that pipe is full, and neither process would go on.
    pollfd outputs[]{{answers[0], POLLIN, 0}, {console[0], POLLIN, 0}};
    std::string* texts[]{&played.answers, &played.console};
    for (int open = 2; open > 0;) {
        if (poll(outputs, 2, -1) < 0 && errno != EINTR)
            throw std::runtime_error("cannot wait for the output");
        for (int i = 0; i < 2; ++i) {
            // Any event counts, not just POLLIN, because a closed pipe with nothing left in it
            // reports POLLHUP alone. A finished output has the descriptor -1, which poll()
            // ignores.
            if (outputs[i].fd < 0 || outputs[i].revents == 0) continue;
            char chunk[4096];
            const ssize_t count = read(outputs[i].fd, chunk, sizeof chunk);
            if (count > 0) {
                texts[i]->append(chunk, count);
            } else if (count == 0 || errno != EINTR) {
                // Reached at the end of the output or on a real error; an interrupted read is
                // tried again on the next round.
                close(outputs[i].fd);
                outputs[i].fd = -1;
                --open;
            }
        }
    }
    // Waiting comes after both outputs have ended, as a child that still had output to write could
    // block and never exit.
    if (waitpid(child, &played.status, 0) != child) throw std::runtime_error("cannot wait for " + words[0]);
    return played;
}

TEST(StartUp, FirstRunWritesANewRecordAndOpensTheHomeScreenToMusic) {
    const TemporaryDirectory documents;
    TestGame game({.documents = documents.path()}, {.store = "windows"});
    game.wait(480ms);
    // The app appears between 480 and 500 ms, so this checks the moment before it and the next
    // lines the moment after.
    EXPECT_EQ(game.application().app(), nullptr);
    game.wait(20ms);
    EXPECT_EQ(game.scene(), "menu");

    EXPECT_EQ(savedRecord(documents), Json::parse(R"({"music": true, "sound": true, "coins": 5,
        "solvedMinigames": 0, "gender": "boy", "boySuit": "boy-basic", "boyHelmet": "basic",
        "girlSuit": "girl-basic", "girlHelmet": "basic", "first_run": 1773144000, "notifications": true})"));
    // A record that is simply absent is a first run, not damage, and sets nothing aside.
    EXPECT_FALSE(documents.read("session.dat.bad"));

    const Json music = game.host().eventsOfKind("sound").at(0);
    EXPECT_EQ(music["file"], "sfx/bg_music.mp3");
    EXPECT_EQ(music["volume"], 0.2);
    EXPECT_EQ(music["loops"], forever);
    // The match is on the whole console, so any other line logged during a first run fails here.
    // The letter after the version goes with the store: w here, p for "play" in the last test.
    EXPECT_THAT(game.host().console, ElementsAre("Xxxxxxxxxxxxx Ashvolo 1.27.w - 1.0 xxxxxxxxxxxxxX"));
}

TEST(StartUp, DebugBuildsDumpTheRecordAndLog) {
    TestGame game({}, {.store = "sorvanti", .debug = true});
    game.start();
    EXPECT_THAT(game.host().console, Contains("[coins] => 5"));
    EXPECT_THAT(game.host().console, Contains("LIB_SYSTEM_UI (1773144000): min_android_api: 19"));
}

TEST(StartUp, RefusesAnUnknownStoreOrSetting) {
    // The constructor itself must throw, so a misspelt store or setting cannot give a game that
    // quietly runs with defaults.
    EXPECT_THROW(TestGame({}, {.store = "bazaar"}), std::invalid_argument);
    EXPECT_THROW(TestGame({}, {.overrides = {{"showAdz", "true"}}}), std::invalid_argument);
}

TEST(StartUp, APremiumBuildNeverShowsAds) {
    // "play" is a store with ads, as the table below shows, so it is the override that turns them
    // off here.
    TestGame game({}, {.store = "play", .overrides = {{"premium_version", "true"}}});
    EXPECT_FALSE(game.app().tolvik_settings.showAds);
    EXPECT_TRUE(game.host().eventsOfKind("analytics").empty());
}

// What one store is expected to run. Analytics has no field of its own because it goes with
// `hasAds`.
struct StoreCase {
    const char* store;
    bool hasAds, hasRemoteConfig, hasNotifications, followsLanguage;
};

class StoreBuild : public testing::TestWithParam<StoreCase> {};

TEST_P(StoreBuild, RunsItsOwnServices) {
    const StoreCase& build = GetParam();
    // The German locale makes following the device's language visible: a store that does so picks
    // `language_ger`, and the others leave the language unset.
    TestGame game({.locale = "de_DE"}, {.store = build.store});
    const App& app = game.app();
    const RecordingHost& host = game.host();
    const auto isForRemoteConfig = [](const Json& request) {
        return toText(request["url"]).find("/c/tolvik_rc.php") != std::string::npos;
    };

    EXPECT_EQ(game.scene(), "menu");
    EXPECT_EQ(app.tolvik_settings.showAds, build.hasAds);
    EXPECT_EQ(app.tolvik_settings.ads_provider_mode.has_value(), build.hasAds);
    EXPECT_EQ(!host.eventsOfKind("analytics").empty(), build.hasAds);
    EXPECT_EQ(std::ranges::any_of(host.eventsOfKind("request"), isForRemoteConfig), build.hasRemoteConfig);
    // The count is exact: ten notifications or none, so a change in how many are scheduled has to
    // be made here too.
    EXPECT_EQ(host.eventsOfKind("notification").size(), build.hasNotifications ? 10 : 0);
    EXPECT_EQ(app.curr_lang, build.followsLanguage ? &language_ger : nullptr);
}

// The last argument names each case after its store, which must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stores, StoreBuild,
                         testing::Values(StoreCase{"sorvanti", false, false, true, true},
                                         StoreCase{"play", true, true, true, false},
                                         StoreCase{"itunes", true, true, true, false},
                                         StoreCase{"amazon", false, true, true, false},
                                         StoreCase{"huawei", false, true, true, false},
                                         StoreCase{"windows", false, true, false, false}),
                         [](const auto& info) { return info.param.store; });

// A record must be a JSON object. The texts are an empty file, one cut short, valid JSON of other
// types, bytes that are not UTF-8, and 100,000 open brackets, which could exhaust the stack of a
// parser that recurses.
TEST(DamagedSave, ThatIsNoRecordIsSetAsideForANewOne) {
    for (const std::string& text :
         {std::string(), std::string(R"({"coins": 12, "mu)"), std::string("[12]"), std::string("null"),
          std::string("\xff\xfe"), std::string(100'000, '[')}) {
        SCOPED_TRACE(text.substr(0, 20));
        const TemporaryDirectory documents;
        documents.write("session.dat", text);
        TestGame game({.documents = documents.path()});
        game.start();
        EXPECT_EQ(game.scene(), "menu");
        // Compared byte for byte: the file set aside is the player's own, not a rewritten form of
        // it.
        EXPECT_EQ(documents.read("session.dat.bad"), text);
        EXPECT_EQ(savedRecord(documents)["coins"], 5);
    }
}

TEST(DamagedSave, EachIsKeptUnderANameOfItsOwnUntilTheOldestOfFiveGoes) {
    const TemporaryDirectory documents;
    // Age 0 is the newest, at the name without a number; ages 1 to 4 have a numbered suffix.
    const auto kept = [&documents](size_t age) {
        return documents.read(age == 0 ? "session.dat.bad" : fmt::format("session.dat.bad.{}", age));
    };
    std::vector<std::string> damaged;  // The newest last.
    for (int start = 0; start < 8; ++start) {
        SCOPED_TRACE(start);
        // A player who deletes the record to begin again sets nothing aside.
        const bool isDeleted = start == 3;
        // What is deleted here is the new record that the start before wrote. The damaged ones
        // must stay at their names, not move on by one.
        if (isDeleted) {
            std::filesystem::remove(documents.path() + "/session.dat");
        } else {
            // The coins tell the records apart. After the last start the names hold, newest first,
            // 47, 46, 45, 44 and 42; 43 was never written, and 40 and 41 have dropped out.
            damaged.push_back(fmt::format(R"({{"coins": {}, "mu)", 40 + start));
            documents.write("session.dat", damaged.back());
        }
        TestGame game({.documents = documents.path()}, {.store = "sorvanti"});
        game.start();

        // Goes one age past the last name, to see that no sixth file appears.
        for (size_t age = 0; age <= 5; ++age) {
            const bool isKept = age < 5 && age < damaged.size();
            EXPECT_EQ(kept(age), isKept ? std::optional(damaged[damaged.size() - 1 - age]) : std::nullopt)
                << age;
        }
        const std::string path = documents.path() + "/session.dat";
        const auto logged = Contains("The saved game " + path + " is damaged. It is kept as " + path +
                                     ".bad, and a new game begins.");
        if (isDeleted)
            EXPECT_THAT(game.host().console, testing::Not(logged));
        else
            EXPECT_THAT(game.host().console, logged);
    }
}

// Anything that parses as an object counts as a record, even when it is empty or its values have
// the wrong type or range. Such values are written back unchanged, not replaced or dropped, and
// nothing is set aside.
TEST(DamagedSave, KeepsWhatIsReadable) {
    const std::pair<const char*, const char*> cases[]{
        {"{}", "{}"},
        {R"({"coins": 12})", R"({"coins": 12})"},
        {R"({"coins": "many", "solvedMinigames": 4})", R"({"coins": "many", "solvedMinigames": 4})"},
        {R"({"coins": 1e300, "music": 1, "gender": "cat", "boySuit": [], "first_run": "x"})",
         R"({"coins": 1e300, "music": 1, "gender": "cat", "boySuit": [], "first_run": "x"})"},
        {R"({"unlockedItems": ["l1-red-boy", 7, null]})", R"({"unlockedItems": ["l1-red-boy", 7, null]})"},
        {R"({"pets": {"cat": [1, 2]}, "gender": "girl"})", R"({"pets": {"cat": [1, 2]}, "gender": "girl"})"},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        const TemporaryDirectory documents;
        documents.write("session.dat", before);
        TestGame game({.documents = documents.path()});
        game.start();
        EXPECT_EQ(game.scene(), "menu");

        Json expected = Json::parse(after);
        // The start adds this one key to each record, and no other: even "{}" does not get the
        // coins of a new player.
        expected["language_index"] = 1;
        EXPECT_EQ(savedRecord(documents), expected);
        EXPECT_FALSE(documents.read("session.dat.bad"));
    }
}

TEST(UnreadableSave, IsNeitherSetAsideNorWrittenOverAndTheNextStartFindsTheCoins) {
    const std::string record = R"({"coins": 777, "gender": "girl"})";
    for (const int error : {EACCES, EMFILE, EIO}) {
        SCOPED_TRACE(std::strerror(error));
        const TemporaryDirectory documents;
        documents.write("session.dat", record);
        // As many starts as would have rotated the record out of the damaged names.
        for (int start = 0; start < 6; ++start) {
            // The game is made and destroyed inside the call, so its reads of the record fail for
            // its whole life, and a save on closing would be caught too.
            withFailingCalls({failingDocumentReads(error)}, [&] {
                TestGame game({.documents = documents.path()});
                game.start();
                EXPECT_EQ(game.scene(), "menu");
                EXPECT_EQ(game.app().session.coins, 5);
                EXPECT_THAT(
                    game.host().console,
                    Contains(fmt::format("The saved game {}/session.dat could not be read: {}. This run "
                                         "plays a new game and saves nothing over it.",
                                         documents.path(), std::strerror(error))));
                // A changed value and an explicit save: if saving were not blocked, the record
                // would now hold 6 coins.
                game.app().session.coins = 6;
                game.app().utils.persistence.saveSession();
            });
        }
        EXPECT_EQ(documents.read("session.dat"), record);
        EXPECT_FALSE(std::filesystem::exists(documents.path() + "/session.dat.bad"));

        // Reads work again here, and the record loads as if the failed starts had not been.
        TestGame game({.documents = documents.path()});
        game.start();
        EXPECT_EQ(game.app().session.coins, 777);
    }
}

TEST(DamagedSave, IsKeptWhateverStandsAtTheDamagedNamesOrElseLeftWhereItIs) {
    const std::string cutShort = R"({"coins": 900, "gen)";
    // A folder with a file in it cannot be replaced by renaming a file onto it, so the rotation
    // has to move it along or give up.
    struct Case {
        const char* name;
        std::vector<std::string> folders;  ///< Put at damaged names, each with a file in it.
        std::vector<std::string> older;    ///< Damaged records of earlier starts.
        bool isKept;
    };
    const Case cases[]{
        {"a folder at the newest name", {".bad"}, {".bad.1"}, true},
        {"folders between the older records", {".bad", ".bad.2"}, {".bad.1"}, true},
        {"folders at every name", {".bad", ".bad.1", ".bad.2", ".bad.3", ".bad.4"}, {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TemporaryDirectory documents;
        const std::string& path = documents.path();
        for (const std::string& folder : test.folders)
            documents.write("session.dat" + folder + "/inside", "kept");
        for (const std::string& older : test.older) documents.write("session.dat" + older, "older");
        documents.write("session.dat", cutShort);
        {
            // The inner block ends the game before the folder is searched, so that whatever it
            // does on closing is included.
            TestGame game({.documents = path});
            game.start();
            EXPECT_EQ(game.scene(), "menu");
            // Where the record could not be set aside, this save must leave it untouched; where it
            // was, the save goes to the new record.
            game.app().utils.persistence.saveSession();
            if (test.isKept) {
                EXPECT_THAT(game.host().console,
                            Contains("The saved game " + path + "/session.dat is damaged. It is kept as " +
                                     path + "/session.dat.bad, and a new game begins."));
                // The record takes the newest name even where a folder stood there, so the folder
                // itself must have moved.
                EXPECT_EQ(documents.read("session.dat.bad"), cutShort);
                EXPECT_EQ(savedRecord(documents)["coins"], 5);
            } else {
                EXPECT_THAT(
                    game.host().console,
                    Contains("The saved game " + path +
                             "/session.dat is damaged, and it could not be set aside: Is a directory. It "
                             "stays where it is, and this run plays a new game and saves nothing over it."));
                EXPECT_EQ(documents.read("session.dat"), cutShort);
            }
        }
        // Nor is anything lost that stood at a damaged name.
        std::vector<std::string> found;
        // Counts contents instead of checking names, since folders and older records may have
        // moved. Each must turn up exactly as often as it was put there, so a second copy fails as
        // well as a loss.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file())
                found.push_back(documents.read(std::filesystem::relative(entry, path)).value_or(""));
        EXPECT_EQ(std::ranges::count(found, "kept"), std::ssize(test.folders));
        EXPECT_EQ(std::ranges::count(found, "older"), std::ssize(test.older));
        EXPECT_EQ(std::ranges::count(found, cutShort), 1);
    }
}

/// Makes a file that nobody may move or delete while it lives, as "chattr +i" does; false where the file
/// system or the user cannot.
class Unmovable {
public:
    // Reads the flags first and adds one bit, so that the others stay as they are. Setting this
    // flag takes a privilege that an ordinary user lacks; `isSet_` then stays false.
    explicit Unmovable(const std::string& path) : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        int flags = 0;
        isSet_ = file_ && ioctl(file_.get(), FS_IOC_GETFLAGS, &flags) == 0 &&
                 (flags |= FS_IMMUTABLE_FL, ioctl(file_.get(), FS_IOC_SETFLAGS, &flags) == 0);
    }
    // The flag must come off again, or the temporary directory could not delete the file. It is
    // removed only if this object set it.
    ~Unmovable() {
        int flags = 0;
        if (isSet_ && ioctl(file_.get(), FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(file_.get(), FS_IOC_SETFLAGS, &flags);
        }
    }
    explicit operator bool() const { return isSet_; }

private:
    Descriptor file_;
    bool isSet_ = false;
};

TEST(DamagedSave, ARotationThatCannotGoThroughDeletesNothing) {
    // The damaged record, then those set aside before it, the oldest last.
    const std::vector<std::string> names{"session.dat",       "session.dat.bad",   "session.dat.bad.1",
                                         "session.dat.bad.2", "session.dat.bad.3", "session.dat.bad.4"};
    // The string and the object are left open, which makes the record damaged, and the name inside
    // tells where it stood at first.
    const auto damaged = [](const std::string& name) { return R"({"coins": 9, "of": ")" + name; };
    // Nothing, or each name that the rotation reaches later than the one before.
    for (const std::string stuck : {"", "session.dat.bad.3", "session.dat.bad", "session.dat"}) {
        // A file system that swaps two names by itself, and one that cannot.
        for (const bool isSwapping : {true, false}) {
            SCOPED_TRACE(stuck + (isSwapping ? ", swapping" : ", not swapping"));
            const TemporaryDirectory documents;
            const std::string& path = documents.path();
            for (const std::string& name : names) documents.write(name, damaged(name));
            // Declared after `documents` and so destroyed before it, which makes the file movable
            // again by the time the folder is deleted.
            std::optional<Unmovable> unmovable;
            if (!stuck.empty() && !unmovable.emplace(path + "/" + stuck))
                GTEST_SKIP() << "No file can be made unmovable here.";

            std::vector<FailingCall> calls;
            // Argument 4, counted from zero, is the flags of renameat2. Only exchanges fail with
            // EINVAL, as on a file system without them; plain renames go through.
            if (!isSwapping) calls.push_back({SYS_renameat2, EINVAL, {{4, RENAME_EXCHANGE}}});
            withFailingCalls(calls, [&] {
                TestGame game({.documents = path});
                game.start();
                EXPECT_EQ(game.scene(), "menu");
                if (!stuck.empty()) {
                    EXPECT_THAT(
                        game.host().console,
                        Contains("The saved game " + path +
                                 "/session.dat is damaged, and it could not be set aside: Operation not "
                                 "permitted. It stays where it is, and this run plays a new game and saves "
                                 "nothing over it."));
                }
            });
            std::vector<std::string> left;
            for (const auto& entry : fs::directory_iterator(path)) left.push_back(entry.path().filename());
            // Six names hold in both outcomes: a stuck rotation leaves all six files, and a
            // complete one drops the oldest while the new record takes the first name.
            EXPECT_THAT(left, testing::UnorderedElementsAreArray(names));  // Nothing left at another name.
            // Each where it was, or each a place on and the oldest gone.
            for (size_t age = 0; age < names.size(); ++age) {
                if (!stuck.empty()) {
                    EXPECT_EQ(documents.read(names[age]), damaged(names[age])) << names[age];
                } else if (age > 0) {
                    EXPECT_EQ(documents.read(names[age]), damaged(names[age - 1])) << names[age];
                }
            }
            if (stuck.empty()) {
                EXPECT_EQ(savedRecord(documents)["coins"], 5);
            }
        }
    }
}

TEST(DamagedSave, ThatIsLargerThanAnyRecordIsSetAsideUnread) {
    const TemporaryDirectory documents;
    const std::string path = documents.path() + "/session.dat";
    // The file must exist before it can be resized.
    documents.write("session.dat", "");
    std::filesystem::resize_file(path, 2'000'000'000);  // Sparse: it takes no room on the disk.
    TestGame game({.documents = documents.path()});
    game.start();
    EXPECT_EQ(game.scene(), "menu");
    EXPECT_THAT(game.host().console,
                Contains("The saved game " + path +
                         " is larger than a record can be (64 MB), so it was not read. It is kept as " +
                         path + ".bad, and a new game begins."));
    // The full size shows that the file was moved whole, not cut down to what the game would read.
    EXPECT_EQ(std::filesystem::file_size(path + ".bad"), 2'000'000'000);
    EXPECT_EQ(savedRecord(documents)["coins"], 5);
}

TEST(UnreadableSave, ThatTheMemoryCannotHoldLeavesTheGameOnItsHomeScreen) {
    // Within the size of a record, but larger when parsed than what the game is given to run in.
    const TemporaryDirectory documents;
    std::string record = R"({"coins": 777)";
    // Each entry takes 15 bytes, so this makes about four million keys in 60 MB, below the 64 MB
    // limit for a record. With 300 MB of address space there are at most 75 bytes for each key,
    // text included.
    for (int key = 0; record.size() < 60'000'000; ++key) record += fmt::format(R"(, "k{:07}": 1)", key);
    record += '}';
    documents.write("game/session.dat", record);
    const std::string path = documents.path();
    const Played played = playReleased(path + "/game", "wait 1000\n", {"prlimit", "--as=300000000", "--"});

    EXPECT_EQ(played.status, 0);
    // The simulator answers each command with one line, and there is one command.
    EXPECT_EQ(played.answers, "{\"scene\":\"menu\"}\n");
    EXPECT_THAT(played.console, HasSubstr("The saved game " + path +
                                          "/game/session.dat could not be read: Not enough memory. This run "
                                          "plays a new game and saves nothing over it."));
    EXPECT_EQ(documents.read("game/session.dat"), record);
}

TEST(FailedSave, ForWantOfMemoryIsSaidOnceAndTheGamePlaysOn) {
    // The record is read in one allocation of its size, and held in values of 30 kB each; the text
    // of a save grows in steps that double, and its last is larger than any allocation allowed.
    const TemporaryDirectory documents;
    std::string record = R"({"coins":777)";
    const std::string value(30'000, 'x');
    // Each entry takes 30,011 bytes, so 667 of them make a record of about 20 MB. The limit given
    // below is that size and two bytes more, which lets the load through.
    for (int key = 0; record.size() < 20'000'000; ++key)
        record += fmt::format(R"(,"k{:04}":"{}")", key, value);
    record += '}';
    documents.write("game/session.dat", record);
    const std::string path = documents.path() + "/game";
    // Start-up saves, and so does each tap on the sound switch.
    std::string commands = "wait 1000\n";
    for (int tap = 0; tap < 3; ++tap) commands += "down 410 210\nup 410 210\nwait 100\n";
    const Played played = playReleased(path, commands, {},
                                       {"LD_PRELOAD=" ASHVOLO_FAILING_ALLOCATION,
                                        fmt::format("ASHVOLO_LARGEST_ALLOCATION={}", record.size() + 2)});

    EXPECT_EQ(played.status, 0);
    std::string answers;
    // One answer for the first wait and three for each of the three taps.
    for (int line = 0; line < 10; ++line) answers += "{\"scene\":\"menu\"}\n";
    EXPECT_EQ(played.answers, answers);
    // The whole console is compared. Start-up and the taps save several times, yet the message may
    // stand there once.
    EXPECT_EQ(played.console, "Xxxxxxxxxxxxx Ashvolo 1.27.s - 1.0 xxxxxxxxxxxxxX\nCould not save " + path +
                                  "/session.dat: Not enough memory.\n");
    EXPECT_EQ(documents.read("game/session.dat"), record);
}

TEST(FailedSave, PastTheFileSizeLimitIsSaidAndTheGamePlaysOn) {
    // The first save of a new player is larger.
    const TemporaryDirectory documents;
    // The test does not create this folder; the game does, as the check that it is empty would
    // throw if it were absent.
    const std::string path = documents.path() + "/game";
    const Played played = playReleased(path, "wait 1000\n", {"prlimit", "--fsize=200", "--"});

    // Passing the limit raises SIGXFSZ, which kills a process by default, so the test asks first
    // for a normal exit. The raw status is printed if not.
    EXPECT_TRUE(WIFEXITED(played.status) && WEXITSTATUS(played.status) == 0) << played.status;
    EXPECT_EQ(played.answers, "{\"scene\":\"menu\"}\n");
    EXPECT_THAT(played.console, HasSubstr("Could not save " + path + "/session.dat: File too large.\n"));
    EXPECT_TRUE(fs::is_empty(path));  // Not even a temporary cut short.
}

TEST(StartUp, SaysWhatFailedAsItFailed) {
    const TemporaryDirectory documents;
    const std::string folder = documents.path() + "/game";
    const std::string record = R"({"coins": 777})";
    documents.write("game/session.dat", record);
    documents.write("file", "not a folder");
    const std::string banner = "Xxxxxxxxxxxxx Ashvolo 1.27.s - 1.0 xxxxxxxxxxxxxX";
    const auto lines = [](const std::string& console) {
        std::vector<std::string> lines;
        std::istringstream text(console);
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    };

    // The folder's failure once, and nothing of the saved game that it holds or does not.
    Played played = playReleased(documents.path() + "/file", "wait 1000\n");
    EXPECT_EQ(played.status, 0);
    EXPECT_THAT(
        lines(played.console),
        ElementsAre(documents.path() + "/file could not be opened: Not a directory. Nothing will be saved.",
                    banner));
    // The folder is locked, but no descriptor is left to share it.
    played = playReleased(folder, "wait 1000\n", {"prlimit", "--nofile=4", "--"});
    EXPECT_EQ(played.status, 0);
    // Order and further lines do not matter here, because other files can also fail to open for
    // want of descriptors.
    EXPECT_THAT(lines(played.console),
                testing::IsSupersetOf(std::vector<std::string>{
                    folder + " could not be opened: Too many open files. Nothing will be saved.", banner}));
    EXPECT_THAT(played.console, testing::Not(HasSubstr("session.dat")));
    // One more opens the folder for the files, and none is left for the record or the sounds.
    played = playReleased(folder, "wait 1000\n", {"prlimit", "--nofile=5", "--"});
    EXPECT_EQ(played.status, 0);
    EXPECT_THAT(lines(played.console),
                testing::IsSupersetOf(std::vector<std::string>{
                    "The saved game " + folder +
                        "/session.dat could not be read: Too many open files. This run plays "
                        "a new game and saves nothing over it.",
                    "Error: Unreadable sound: sfx/snd_generic.mp3 (Too many open files)"}));
    // A sound that exists but cannot be opened must not be reported as missing.
    EXPECT_THAT(played.console, testing::Not(HasSubstr("Missing")));
    EXPECT_EQ(documents.read("game/session.dat"), record);
}

TEST(StartUp, AFolderThatCouldNotBeOpenedIsSaidByItsLockAloneAndTheGamePlaysOn) {
    const TemporaryDirectory documents;
    documents.write("session.dat", R"({"coins": 777})");
    // With -1 the game gets a folder that is already known to be unopened. Whoever tried to lock
    // it has reported that, so the game must not repeat it.
    TestGame game({.documents = documents.path(), .documentsFolder = -1}, {.store = "play"});
    game.start();
    game.wait(30s);  // The ads start, and read and write their files.
    // The sound switch saves, as a tap on it does in the test of failed saves; here too the save
    // must pass without a message. `value` throws if the switch is not on the screen.
    game.tap(game.findImage("interface/sound.png").value().position);
    game.wait(100ms);
    EXPECT_EQ(game.scene(), "menu");
    // The banner alone: neither the record, nor the ads' files, nor the save after the tap may add
    // a line.
    EXPECT_THAT(game.host().console, ElementsAre("Xxxxxxxxxxxxx Ashvolo 1.27.p - 1.0 xxxxxxxxxxxxxX"));
}

}  // namespace
}  // namespace ashvolo
