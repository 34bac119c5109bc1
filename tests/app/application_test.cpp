#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "simulator/recording_host.hpp"
#include "support/failing_calls.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

Json savedRecord(const TemporaryDirectory& documents) {
    return parseJson(documents.read("session.dat").value_or("")).value_or(Json());
}

TEST(StartUp, FirstRunWritesANewRecordAndOpensTheHomeScreenToMusic) {
    const TemporaryDirectory documents;
    TestGame game({.documents = documents.path()}, {.store = "windows"});
    game.wait(480ms);
    EXPECT_EQ(game.application().app(), nullptr);
    game.wait(20ms);
    EXPECT_EQ(game.scene(), "menu");

    EXPECT_EQ(savedRecord(documents), Json::parse(R"({"music": true, "sound": true, "coins": 5,
        "solvedMinigames": 0, "gender": "boy", "boySuit": "boy-basic", "boyHelmet": "basic",
        "girlSuit": "girl-basic", "girlHelmet": "basic", "first_run": 1773144000, "notifications": true})"));
    EXPECT_FALSE(documents.read("session.dat.bad"));

    const Json music = game.host().eventsOfKind("sound").at(0);
    EXPECT_EQ(music["file"], "sfx/bg_music.mp3");
    EXPECT_EQ(music["volume"], 0.2);
    EXPECT_EQ(music["loops"], forever);
    EXPECT_THAT(game.host().console, ElementsAre("Xxxxxxxxxxxxx Ashvolo 1.27.w - 1.0 xxxxxxxxxxxxxX"));
}

TEST(StartUp, DebugBuildsDumpTheRecordAndLog) {
    TestGame game({}, {.store = "sorvanti", .debug = true});
    game.start();
    EXPECT_THAT(game.host().console, Contains("[coins] => 5"));
    EXPECT_THAT(game.host().console, Contains("LIB_SYSTEM_UI (1773144000): min_android_api: 19"));
}

TEST(StartUp, RefusesAnUnknownStoreOrSetting) {
    EXPECT_THROW(TestGame({}, {.store = "bazaar"}), std::invalid_argument);
    EXPECT_THROW(TestGame({}, {.overrides = {{"showAdz", "true"}}}), std::invalid_argument);
}

TEST(StartUp, APremiumBuildNeverShowsAds) {
    TestGame game({}, {.store = "play", .overrides = {{"premium_version", "true"}}});
    EXPECT_FALSE(game.app().tolvik_settings.showAds);
    EXPECT_TRUE(game.host().eventsOfKind("analytics").empty());
}

struct StoreCase {
    const char* store;
    bool hasAds, hasRemoteConfig, hasNotifications, followsLanguage;
};

class StoreBuild : public testing::TestWithParam<StoreCase> {};

TEST_P(StoreBuild, RunsItsOwnServices) {
    const StoreCase& build = GetParam();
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
    EXPECT_EQ(host.eventsOfKind("notification").size(), build.hasNotifications ? 10 : 0);
    EXPECT_EQ(app.curr_lang, build.followsLanguage ? &language_ger : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreBuild,
                         testing::Values(StoreCase{"sorvanti", false, false, true, true},
                                         StoreCase{"play", true, true, true, false},
                                         StoreCase{"itunes", true, true, true, false},
                                         StoreCase{"amazon", false, true, true, false},
                                         StoreCase{"huawei", false, true, true, false},
                                         StoreCase{"windows", false, true, false, false}),
                         [](const auto& info) { return info.param.store; });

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
        EXPECT_EQ(documents.read("session.dat.bad"), text);
        EXPECT_EQ(savedRecord(documents)["coins"], 5);
    }
}

TEST(DamagedSave, EachIsKeptUnderANameOfItsOwnUntilTheOldestOfFiveGoes) {
    const TemporaryDirectory documents;
    const auto kept = [&documents](size_t age) {
        return documents.read(age == 0 ? "session.dat.bad" : fmt::format("session.dat.bad.{}", age));
    };
    std::vector<std::string> damaged;  // The newest last.
    for (int start = 0; start < 8; ++start) {
        SCOPED_TRACE(start);
        // A player who deletes the record to begin again sets nothing aside.
        const bool isDeleted = start == 3;
        if (isDeleted) {
            std::filesystem::remove(documents.path() + "/session.dat");
        } else {
            damaged.push_back(fmt::format(R"({{"coins": {}, "mu)", 40 + start));
            documents.write("session.dat", damaged.back());
        }
        TestGame game({.documents = documents.path()}, {.store = "sorvanti"});
        game.start();

        for (size_t age = 0; age <= 5; ++age) {
            const bool isKept = age < 5 && age < damaged.size();
            EXPECT_EQ(kept(age), isKept ? std::optional(damaged[damaged.size() - 1 - age]) : std::nullopt)
                << age;
        }
        const auto logged = Contains("The saved game could not be read. It is kept as " + documents.path() +
                                     "/session.dat.bad");
        if (isDeleted)
            EXPECT_THAT(game.host().console, testing::Not(logged));
        else
            EXPECT_THAT(game.host().console, logged);
    }
}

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
                game.app().session.coins = 6;
                game.app().utils.persistence.saveSession();
            });
        }
        EXPECT_EQ(documents.read("session.dat"), record);
        EXPECT_FALSE(std::filesystem::exists(documents.path() + "/session.dat.bad"));

        TestGame game({.documents = documents.path()});
        game.start();
        EXPECT_EQ(game.app().session.coins, 777);
    }
}

TEST(DamagedSave, IsKeptWhateverStandsAtTheDamagedNamesOrElseLeftWhereItIs) {
    const std::string cutShort = R"({"coins": 900, "gen)";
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
            TestGame game({.documents = path});
            game.start();
            EXPECT_EQ(game.scene(), "menu");
            game.app().utils.persistence.saveSession();
            if (test.isKept) {
                EXPECT_THAT(game.host().console, Contains("The saved game could not be read. It is kept as " +
                                                          path + "/session.dat.bad"));
                EXPECT_EQ(documents.read("session.dat.bad"), cutShort);
                EXPECT_EQ(savedRecord(documents)["coins"], 5);
            } else {
                EXPECT_THAT(
                    game.host().console,
                    Contains("The saved game could not be read. It could not be set aside, so it stays at " +
                             path + "/session.dat, and this run saves nothing over it."));
                EXPECT_EQ(documents.read("session.dat"), cutShort);
            }
        }
        // Nor is anything lost that stood at a damaged name.
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file())
                found.push_back(documents.read(std::filesystem::relative(entry, path)).value_or(""));
        EXPECT_EQ(std::ranges::count(found, "kept"), std::ssize(test.folders));
        EXPECT_EQ(std::ranges::count(found, "older"), std::ssize(test.older));
        EXPECT_EQ(std::ranges::count(found, cutShort), 1);
    }
}

TEST(DamagedSave, ThatIsLargerThanAnyRecordIsSetAsideUnread) {
    const TemporaryDirectory documents;
    const std::string path = documents.path() + "/session.dat";
    documents.write("session.dat", "");
    std::filesystem::resize_file(path, 2'000'000'000);  // Sparse: it takes no room on the disk.
    TestGame game({.documents = documents.path()});
    game.start();
    EXPECT_EQ(game.scene(), "menu");
    EXPECT_THAT(
        game.host().console,
        Contains("The saved game is larger than a record can be (64 MB), so it was not read. It is kept as " +
                 path + ".bad"));
    EXPECT_EQ(std::filesystem::file_size(path + ".bad"), 2'000'000'000);
    EXPECT_EQ(savedRecord(documents)["coins"], 5);
}

TEST(UnreadableSave, ThatTheMemoryCannotHoldLeavesTheGameOnItsHomeScreen) {
    // Within the size of a record, but larger when parsed than what the game is given to run in.
    const TemporaryDirectory documents;
    std::string record = R"({"coins": 777)";
    for (int key = 0; record.size() < 60'000'000; ++key) record += fmt::format(R"(, "k{:07}": 1)", key);
    record += '}';
    documents.write("session.dat", record);
    documents.write("commands", "wait 1000\n");
    const std::string path = documents.path();
    const std::vector<std::string> words{"prlimit",           "--as=300000000", "--",
                                         releasedSimulator(), "--documents",    path + "/game"};
    fs::create_directory(path + "/game");
    fs::rename(path + "/session.dat", path + "/game/session.dat");

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (path + "/commands").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (path + "/answers").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (path + "/console").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    std::vector<char*> arguments;
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawnp(&child, "prlimit", &files, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(documents.read("answers"), "{\"scene\":\"menu\"}\n");
    EXPECT_THAT(documents.read("console").value_or(""),
                HasSubstr("The saved game " + path +
                          "/game/session.dat could not be read: there was not memory "
                          "enough. This run plays a new game and saves nothing over it."));
    EXPECT_EQ(documents.read("game/session.dat"), record);
}

}  // namespace
}  // namespace ashvolo
