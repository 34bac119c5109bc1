// Files, JSON, the cipher and HTTP.
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/cipher.hpp"
#include "platform/json.hpp"
#include "platform/keyed_hash.hpp"
#include "support/failing_calls.hpp"
#include "support/loopback_server.hpp"
#include "support/test_device.hpp"

namespace ashvolo {
namespace {

TEST(Files, NoNameLeavesItsDirectory) {
    TemporaryDirectory outer;
    const Files files("", outer.path() + "/documents");
    ASSERT_TRUE(files.makeDirectory("cache/"));
    // Nor through a link in a folder's place.
    std::filesystem::create_directory_symlink(outer.path(), outer.path() + "/documents/linked");
    for (const std::string& name :
         {std::string("../escape"), std::string("cache/../../escape"), std::string("cache/"),
          outer.path() + "/escape", std::string("a\0b", 3), std::string(), std::string("linked/escape")})
        EXPECT_FALSE(files.write(name, "x")) << name;
    EXPECT_FALSE(files.makeDirectory("linked/escape/"));
    EXPECT_TRUE(files.write("cache/inside", "x"));
    EXPECT_FALSE(files.rename("cache/inside", "linked/escape"));
    EXPECT_FALSE(outer.read("escape"));
    EXPECT_EQ(files.read(document("cache/inside")), "x");
}

TEST(Files, WritersSideBySideNeverMixTheirWrites) {
    const TemporaryDirectory documents;
    const std::string texts[]{std::string(300'000, 'a'), std::string(200'000, 'b')};
    std::atomic<bool> isDone = false;
    std::atomic<int> written = 0;
    std::vector<std::thread> writers;
    for (const std::string& text : texts)
        writers.emplace_back([&documents, &isDone, &written, &text] {
            const Files files("", documents.path());  // As each copy of a program has its own.
            while (!isDone) written += files.write("record", text) ? 1 : 0;
        });

    const Files files("", documents.path());
    // Until the writers have written a number of times, however long a loaded machine takes for that.
    int whole = 0, mixed = 0;
    while (written < 100) {
        const auto text = files.read(document("record"));
        if (!text) continue;
        (*text == texts[0] || *text == texts[1] ? whole : mixed) += 1;
    }
    isDone = true;
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(mixed, 0) << whole << " whole";
    EXPECT_GT(whole, 0);
}

TEST(Files, SayEachKindOfFailureToWriteOnceAndWhenWritingWorksAgain) {
    const TemporaryDirectory documents;
    std::vector<std::string> said;
    const Files files("", documents.path(), {}, [&said](std::string_view line) { said.emplace_back(line); });
    const std::string path = documents.path() + "/record";
    const auto write = [&files] { return files.write("record", "whole"); };
    withFailingCalls({{SYS_fsync, ENOSPC}}, [&] { EXPECT_FALSE(write() || write() || write()); });
    withFailingCalls({{SYS_rename, EROFS}, {SYS_renameat, EROFS}, {SYS_renameat2, EROFS}},
                     [&] { EXPECT_FALSE(write() || write()); });
    EXPECT_TRUE(write() && write());
    EXPECT_THAT(said, testing::ElementsAre("Could not save " + path + ": No space left on device.",
                                           "Could not save " + path + ": Read-only file system.",
                                           "Saving " + path + " works again."));
    // No temporary is left behind by the failures.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(documents.path()), {}), 1);

    // A folder, open already, that could not be shared: the system's reason is said, not a bad descriptor's,
    // once for the folder and not again for each file that then cannot be read or saved.
    said.clear();
    const int folder = open(documents.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    withFailingCalls({{SYS_fcntl, EMFILE}}, [&] {
        const Files unshared("", documents.path(), folder,
                             [&said](std::string_view line) { said.emplace_back(line); });
        EXPECT_FALSE(unshared.write("record", "lost"));
        EXPECT_FALSE(
            unshared.readTable("record", [](const std::string& text) { return std::optional(text); }));
    });
    close(folder);
    EXPECT_THAT(said,
                testing::ElementsAre(documents.path() +
                                     " could not be opened: Too many open files. Nothing will be saved."));
    EXPECT_EQ(documents.read("record"), "whole");
}

TEST(Json, HostileTextIsRefusedOrMadeHarmless) {
    EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_FALSE(parseJson("[1e999]"));
    EXPECT_TRUE(parseJson('"' + std::string(1000, '[') + '"'));
    EXPECT_TRUE(parseJson(toJsonText(Json("\xff\xfe"))));
    EXPECT_FALSE(asInteger(Json(1e300)));
    EXPECT_FALSE(readNumber(Json("nan")));
    EXPECT_TRUE(member(Json::array({1}), "key").is_null());
}

/// The quickest of three reads of each text, taken in turns, so that a moment in which the machine was busy
/// elsewhere weighs on neither.
std::pair<Duration, Duration> quickestReads(const std::string& first, const std::string& second) {
    Duration quickest[2]{Duration::max(), Duration::max()};
    for (int attempt = 0; attempt < 3; ++attempt)
        for (int text = 0; text < 2; ++text) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_TRUE(parseAnswer(text == 0 ? first : second));
            quickest[text] = std::min<Duration>(quickest[text], std::chrono::steady_clock::now() - start);
        }
    return {quickest[0], quickest[1]};
}

TEST(Json, AnAnswerOfTinyKeysUpToTheByteCapIsReadAtOnce) {
    constexpr size_t cap = 256 << 10;
    std::string body = "{", values = "[";
    for (int key = 0; body.size() < cap - 20; ++key) {
        body += fmt::format(R"("{}":0,)", key);
        values += fmt::format(R"("{}",0,)", key);
    }
    body += R"("last":1})";
    values += R"("last",1])";
    const auto answer = parseAnswer(body);
    ASSERT_TRUE(answer);
    EXPECT_EQ(member(*answer, "last"), 1);
    EXPECT_FALSE(parseAnswer(body + std::string(cap, ' ')));

    // Against the same text as the values of a list, which are looked up nowhere. Each looked up in a list
    // of those before it, the 30,000 keys take two hundred times as long.
    const auto [objectTime, listTime] = quickestReads(body, values);
    EXPECT_LT(objectTime, 4 * listTime)
        << "the object " << objectTime.count() << " ms, the list " << listTime.count() << " ms";
}

TEST(Json, KeysChosenToCollideUnderTheStandardHashReadAsQuicklyAsAnyOthers) {
    // Under the standard hash, the keys start in the first eighth of the positions of an index of each
    // size that the object grows through, so that every one walks to the end of one long run of them.
    constexpr size_t cap = 256 << 10, largestIndex = 1 << 16;
    const auto answerOf = [](const std::function<std::string(int)>& nextKey) {
        std::string body = "{";
        for (int key = 0; body.size() < cap - 40; ++key) body += fmt::format(R"("{}":0,)", nextKey(key));
        return body + R"("last":1})";
    };
    const std::string ordinary = answerOf([](int key) { return fmt::format("c{}", key); });
    const size_t run = std::ranges::count(ordinary, ':') / 8;
    int tried = 0;
    const std::string chosen = answerOf([&](int) {
        for (;;) {
            std::string key = fmt::format("c{}", tried++);
            if (std::hash<std::string_view>{}(key) % largestIndex < run) return key;
        }
    });
    EXPECT_EQ(member(parseAnswer(chosen).value(), "last"), 1);
    const auto [chosenTime, ordinaryTime] = quickestReads(chosen, ordinary);
    EXPECT_LT(chosenTime, 4 * ordinaryTime + 50ms)
        << "chosen keys " << chosenTime.count() << " ms, ordinary ones " << ordinaryTime.count() << " ms";
}

TEST(KeyedHash, MatchesTheStandardAndDiffersFromRunToRun) {
    // The reference key and messages: bytes counting up from 0.
    const std::array<std::uint64_t, 2> key{0x0706050403020100, 0x0f0e0d0c0b0a0908};
    std::string message;
    for (char byte = 0; byte < 15; ++byte) message += byte;
    EXPECT_EQ((sipHash<2, 4>(key, "")), 0x726fdb47dd0e0e31U);
    EXPECT_EQ((sipHash<2, 4>(key, message)), 0xa129ca6149be45e5U);

    // A process started anew draws a key of its own: the test runs again in one, where the text that the
    // first run left stands.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("ASHVOLO_FIRST_RUNS_HASH", std::to_string(keyedHash("coins")).c_str(), false);
    const auto isFirstRunsHash = [] {
        return std::to_string(keyedHash("coins")) == getenv("ASHVOLO_FIRST_RUNS_HASH");
    };
    EXPECT_TRUE(isFirstRunsHash());
    EXPECT_EXIT(std::exit(isFirstRunsHash() ? 1 : 0), testing::ExitedWithCode(0), "");
}

TEST(Json, AnObjectKeepsItsOrderAndFindsEachKeyThroughAnyChanges) {
    // Sizes on both sides of where an object starts hashing its keys, and of each time its index grows.
    std::mt19937 random(7);
    Json object = Json::object();
    std::vector<std::pair<std::string, int>> model;
    const auto inModel = [&model](const std::string& key) {
        return std::ranges::find(model, key, &std::pair<std::string, int>::first);
    };
    for (int step = 0; step < 20'000; ++step) {
        const std::string key = fmt::format("k{}", random() % (step < 10'000 ? 40 : 400));
        const auto found = inModel(key);
        switch (random() % 4) {
            case 0:
            case 1:
                object[key] = step;
                if (found == model.end())
                    model.emplace_back(key, step);
                else
                    found->second = step;
                break;
            case 2:
                EXPECT_EQ(object.erase(key), found == model.end() ? 0U : 1U);
                if (found != model.end()) model.erase(found);
                break;
            default:
                ASSERT_EQ(object.contains(key), found != model.end()) << key;
                if (found != model.end()) {
                    ASSERT_EQ(object.at(key), found->second) << key;
                }
        }
    }
    ASSERT_EQ(object.size(), model.size());
    size_t index = 0;
    for (const auto& [key, value] : object.items()) {
        EXPECT_EQ(key, model[index].first);
        EXPECT_EQ(value, model[index++].second);
    }
    const Json copy = object;
    for (const auto& [key, value] : model) EXPECT_EQ(copy.at(key), value) << key;
}

TEST(Cipher, MatchesTheStandardAndComesBack) {
    EXPECT_EQ(cipher::base64Encode("fooba"), "Zm9vYmE=");
    EXPECT_EQ(cipher::base64Decode("Zm9vYg=="), "foob");
    EXPECT_FALSE(cipher::base64Decode("Zm9*"));
    const std::string secret = cipher::encrypt("fire engine", "key");
    EXPECT_EQ(cipher::base64Encode(secret),
              "zHBD5gK/vNM6xXwJ1bijXA==");  // As "openssl enc -aes-256-cbc" gives it.
    EXPECT_EQ(cipher::decrypt(secret, "key"), "fire engine");
}

class Requests : public testing::Test {
protected:
    Response fetch(const std::string& path, const std::string& fileName) {
        std::optional<Response> answer;
        device.engine().stage.download("https://any.invalid" + path, fileName,
                                       [&](auto& got) { answer = got; });
        device.wait(stepDuration);
        return answer.value();
    }

    LoopbackServer server;
    TestDevice device{{.server = server.url()}};
};

TEST_F(Requests, OnlyAWholeGoodAnswerLeavesAFile) {
    server.serve("/picture", {.body = "pixels", .contentType = "image/png"});
    server.serve("/moved", {.status = 302, .location = "/picture"});
    server.serve("/local", {.status = 302, .location = "file:///etc/passwd"});
    server.serve("/cut", {.body = std::string(4000, 'x'), .isCutShort = true});

    const Response moved = fetch("/moved?a=1", "good");
    EXPECT_EQ(moved.header("content-type"), "image/png");
    EXPECT_EQ(device.engine().files.read(document("good")), "pixels");
    EXPECT_EQ(server.requests().front(), "/moved?a=1");

    EXPECT_EQ(fetch("/absent", "bad").status, 404);
    EXPECT_TRUE(fetch("/local", "bad").error);
    EXPECT_TRUE(fetch("/cut", "bad").error);
    EXPECT_TRUE(fetch("/picture", "../bad").error);
    EXPECT_FALSE(device.engine().files.exists(document("bad")));
}

TEST_F(Requests, OfATestAreWaitedForHoweverLateItsServerAnswers) {
    // Later than a scripted run of the simulator waits, as a server on a loaded machine may be.
    server.serve("/late", [](const LoopbackServer::Query&) {
        std::this_thread::sleep_for(1500ms);
        return LoopbackServer::Answer{"late"};
    });
    EXPECT_EQ(fetch("/late", "late").body, "late");
}

TEST(SlowRequests, DoNotHoldUpTheGameAndAreSilentOnceCancelled) {
    LoopbackServer server;
    std::atomic<bool> mayAnswer = false;
    server.serve("/slow", [&](const LoopbackServer::Query&) {
        mayAnswer.wait(false);
        return LoopbackServer::Answer{"late"};
    });
    TestDevice device({.server = server.url(), .requestPatience = 0s});
    const auto runUntil = [&](const auto& isDone) {
        for (int i = 0; i < 20'000 && !isDone(); ++i)
            device.wait(stepDuration), std::this_thread::sleep_for(1ms);
    };

    Group& stage = device.engine().stage;
    std::string heard;
    auto orphan = stage.addGroup();
    Request cancelled = stage.httpGet("http://a.invalid/slow", [&](auto&) { heard += "cancelled"; });
    orphan->httpGet("http://a.invalid/slow", [&](auto&) { heard += "orphan"; });
    stage.httpGet("http://a.invalid/slow", [&](const Response& response) { heard += response.body; });
    runUntil([&] { return server.requests().size() == 3; });
    cancelled.cancel();
    orphan.remove();

    mayAnswer = true;
    mayAnswer.notify_all();
    runUntil([&] { return !heard.empty(); });
    device.wait(1s);
    EXPECT_EQ(heard, "late");
}

}  // namespace
}  // namespace ashvolo
