/*
 * Checks that the player's record and the other saved tables outlive restarts, odd contents and
 * failing disks without losing data. Most tests write a file by hand into a temporary directory,
 * start a game on it, change something and compare the file afterwards. The session keeps the
 * record it was read from, and a save replaces only the fields that the game has changed. Tables
 * that can't be read are left alone, while damaged ones are set aside for new ones.
 */
#include <cstring>
#include <filesystem>

#include "core/constants.hpp"
#include "core/load_save.hpp"
#include "platform/json.hpp"
#include "simulator/recording_host.hpp"
#include "support/failing_calls.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

TEST(Persistence, APurchaseSurvivesTheRunWhole) {
    const TemporaryDirectory documents;
    {
        TestGame game({.documents = documents.path()});
        App& app = game.app();
        // Neither change is saved by itself; the unlock below writes the whole session, these two
        // included.
        app.session.coins -= 5;
        app.session.girlSuit.reset();
        constants::unlockItem(app, "l1-yellow-boy");

        app.session.coins = 99;
        constants::unlockItem(app, "l1-yellow-boy");  // Owned already, so nothing is saved.
    }
    // The first game has ended with its block, so all that this one knows comes from the file.
    TestGame game({.documents = documents.path()});
    const Session& session = game.app().session;
    // The 99 was set after the last save and must not appear.
    EXPECT_EQ(session.coins, 0);
    EXPECT_FALSE(session.girlSuit);
    EXPECT_THAT(session.unlockedItems, testing::ElementsAre("l1-yellow-boy"));
    EXPECT_FALSE(constants::isItemUnlocked(session, "l1-yellow-girl"));
}

/// The player's record as another build, or a hand, may have written it.
Json oddRecord(const std::string& members) {
    return Json::parse(R"({"music": true, "sound": true, )" + members + "}");
}

TEST(Persistence, AValueTheGameCannotReadStaysUntilTheGameChangesItsField) {
    // The text "12" is among these although it can be read as 12: even then the file keeps the
    // form it had.
    for (const char* odd : {R"("coins": "lots")", R"("coins": true)", R"("solvedMinigames": [3])",
                            R"("gender": "Girl")", R"("music": "off")", R"("boySuit": 7)",
                            R"("unlockedItems": "l1-yellow-boy")", R"("dailyRewardsCount": {"day": 2})",
                            R"("first_run": "soon")", R"("coins": "12")", R"("coins": 12.5)"}) {
        const TemporaryDirectory documents;
        const Json record = oddRecord(odd);
        documents.write("session.dat", toJsonText(record));
        TestGame game({.documents = documents.path()});
        // Saves the session with only the sound changed, so the odd member has to come through
        // untouched.
        game.app().sounds.toggleSound(false);

        const Json saved = Json::parse(documents.read("session.dat").value());
        // Parsed by itself to get the key and the value that the saved record must still hold.
        const Json member = Json::parse(std::string("{") + odd + "}");
        EXPECT_EQ(saved.at(member.begin().key()), member.begin().value()) << odd;
        EXPECT_EQ(saved.at("sound"), false) << odd;
    }
}

TEST(Persistence, ACountWrittenAsTextIsThatCount) {
    // A count too large for 64 bits stops at this limit, and a text that isn't wholly a number
    // counts as 0. 9007199254740993 is 2^53 + 1, which a double can't hold, so the digits must not
    // pass through one.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* coins;
        std::int64_t read;
    };
    for (const auto& [coins, read] : {Case{R"("12")", 12},
                                      {R"(" 12 ")", 12},
                                      {R"("1e1")", 10},
                                      {R"("-3")", -3},
                                      {R"("9007199254740993")", 9'007'199'254'740'993},
                                      {R"(" 9223372036854775807 ")", most},
                                      {R"("-9223372036854775808")", -most - 1},
                                      {R"("99999999999999999999")", most},
                                      {R"("12 coins")", 0},
                                      {R"("")", 0},
                                      {"null", 0}})
        EXPECT_EQ(decodeSession(oddRecord(fmt::format(R"("coins": {})", coins))).coins, read) << coins;
}

TEST(Persistence, ARecordOfVeryManyKeysLoadsAndSavesInAMoment) {
    // Against a record of the same bytes whose keys are the texts of one list, which are looked up nowhere.
    // Were each key looked up in a list of those before it, the first would take minutes.
    std::string keys = R"({"coins": 7)", texts = R"({"coins": 7, "kept": [)";
    for (int key = 0; key < 100'000; ++key) {
        keys += fmt::format(R"(, "kept{}": [{}])", key, key);
        // The first text has no comma before it, as it opens the list; each key follows "coins"
        // and needs one.
        texts += fmt::format(R"({}"kept{}", [{}])", key == 0 ? "" : ", ", key, key);
    }
    keys += '}';
    texts += "]}";
    // Times the start, the load and the save together. Writing the record beforehand and parsing
    // the result afterwards stay outside the measured time.
    const auto playOn = [](const std::string& record) {
        const TemporaryDirectory documents;
        documents.write("session.dat", record);
        const auto start = std::chrono::steady_clock::now();
        TestGame game({.documents = documents.path()});
        App& app = game.app();
        // The record holds 7, so this is a real change that the save has to write.
        app.session.coins = 8;
        app.utils.persistence.saveSession();
        const Duration taken = std::chrono::steady_clock::now() - start;
        return std::pair(taken, Json::parse(documents.read("session.dat").value()));
    };
    // The quicker of two turns each, so that a moment in which the machine was busy counts for neither.
    Duration quickest[2]{Duration::max(), Duration::max()};
    // Even turns take the keys and odd ones the texts, which makes two of each, spread over the
    // run.
    for (int turn = 0; turn < 4; ++turn) {
        const auto [taken, saved] = playOn(turn % 2 == 0 ? keys : texts);
        quickest[turn % 2] = std::min(quickest[turn % 2], taken);
        EXPECT_EQ(saved.at("coins"), 8);
        if (turn % 2 == 0)
            for (const int key : {0, 99'999})
                EXPECT_EQ(saved.at(fmt::format("kept{}", key)), Json::array({key}));
    }
    // Measured against the other record and not in seconds, so the limit holds on slow and fast
    // machines alike.
    EXPECT_LT(quickest[0], 4 * quickest[1])
        << "the keys " << quickest[0].count() << " ms, the texts " << quickest[1].count() << " ms";
}

TEST(Persistence, ASaveWritesBackWhatTheGameLeftAsTheFileHeldIt) {
    const TemporaryDirectory documents;
    // This game ends with the statement and leaves a complete record, to which the odd members are
    // then added.
    TestGame({.documents = documents.path()}).app();
    Json record = Json::parse(documents.read("session.dat").value());
    // Gathers what a careless rewrite would alter: unknown and empty keys, a null, a number above
    // the signed 64-bit range, a negative zero and a count with a fraction.
    record.update(Json::parse(R"({"zeta": {"b": [1.5, null, "\u00e9"], "a": {}}, "coins": "12",
                                  "alpha": 18446744073709551615, "solvedMinigames": 2.5, "": -0.0})"));
    documents.write("session.dat", toJsonText(record));

    TestGame game({.documents = documents.path()});
    App& app = game.app();
    ASSERT_EQ(app.session.coins, 12);
    app.session.coins = 13;
    app.utils.persistence.saveSession();
    // The one difference allowed: the text "12" has become the number 13.
    record["coins"] = 13;
    EXPECT_EQ(Json::parse(documents.read("session.dat").value()), record);  // Order included.
}

TEST(Persistence, TheGameWritesOverAnOddValueOnceItChangesTheField) {
    const TemporaryDirectory documents;
    documents.write("session.dat", toJsonText(oddRecord(R"("coins": "12", "solvedMinigames": "lots")")));
    const auto saved = [&](const char* key) {
        return Json::parse(documents.read("session.dat").value()).at(key);
    };
    TestGame game({.documents = documents.path()});
    App& app = game.app();
    ASSERT_EQ(app.session.coins, 12);

    app.session.coins -= 5;
    constants::unlockItem(app, "l1-yellow-boy");
    // 12 - 5 = 7, so the text was counted as a number, and unlocking takes no coins of its own.
    EXPECT_EQ(saved("coins"), 7);
    // Saved along with the coins but not changed by the game, so the odd text stays.
    EXPECT_EQ(saved("solvedMinigames"), "lots");

    for (const int solved : {1, 0}) {  // Back to what the odd value reads as, and still the game's own.
        app.session.solvedMinigames = solved;
        app.utils.persistence.saveSession();
        EXPECT_EQ(saved("solvedMinigames"), solved);
    }
}

TEST(Persistence, ASaveThatRunsOutOfMemoryPutsTheRecordBackAndKeepsTheChangesForTheNext) {
    const Json before = Json::parse(R"({"coins": "12", "odd": [1]})");
    Session session = decodeSession(before);
    session.coins = 13;
    session.language_index = 2;
    // The callback gets the finished text, so by the time it throws, the changes are already in
    // the record and have to be taken out again.
    EXPECT_THROW(writeSession(session, [](const std::string&) -> bool { throw std::bad_alloc(); }),
                 std::bad_alloc);
    // Were the changes left in the record, the next save could take them for already written.
    EXPECT_EQ(*session.source, before);

    std::string saved;
    // Nothing is set again before this second try, so both changes must still be known as unsaved.
    // The new key goes behind the ones already there.
    EXPECT_TRUE(writeSession(session, [&saved](const std::string& text) {
        saved = text;
        return true;
    }));
    EXPECT_EQ(Json::parse(saved), Json::parse(R"({"coins": 13, "odd": [1], "language_index": 2})"));
}

TEST(Persistence, AFailedWriteLeavesTheOldFile) {
    TestGame game;
    const Persistence& files = game.app().utils.persistence;
    const Json table = Json::parse(R"({"on": true, "list": [1, 2.5, "x"], "inner": {"a": 1}})");
    ASSERT_TRUE(files.saveTable(table, "state.json"));

    {
        // The disk is full only while this object lives; the block ends before the old table is
        // read back.
        const FullDisk full(10);
        EXPECT_FALSE(files.saveTable(Json::object({{"longer", "than the disk takes"}}), "state.json"));
    }
    EXPECT_EQ(files.loadTable("state.json"), table);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(game.documents()))
        left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::UnorderedElementsAre("session.dat", "state.json"));  // No temporary stays.
}

TEST(Persistence, ReadsResourcesOnlyWhenAsked) {
    TestGame game;
    const Persistence& files = game.app().utils.persistence;
    EXPECT_TRUE(files.loadTable("spine/cat.json", Directory::resources));
    // Without a directory the documents are meant, where a file from the resources doesn't exist.
    EXPECT_FALSE(files.fileExists("spine/cat.json"));
    // An empty name is a mistake of the caller and throws, unlike a missing file, which just gives
    // false.
    EXPECT_THROW(files.fileExists(""), std::invalid_argument);
}

TEST(TablePersistence, ATableThatCannotBeReadIsSaidOnceAndNoSaveWritesOverIt) {
    for (const int error : {EACCES, EIO}) {
        SCOPED_TRACE(std::strerror(error));
        const TemporaryDirectory documents;
        const std::pair<std::string, std::string> files[]{{"state.json", R"({"kept": 1})"},
                                                          {"data.txt", "kept<=>1~"}};
        // Written before the reads begin to fail, so the files are sound and only access to them
        // is denied.
        for (const auto& [name, text] : files) documents.write(name, text);
        withFailingCalls({failingDocumentReads(error)}, [&] {
            TestGame game({.documents = documents.path()});
            const Persistence& tables = game.app().utils.persistence;
            Engine& engine = game.engine();
            // The second turn shows that the refusal lasts for the whole run while the message
            // isn't repeated.
            for (int turn = 0; turn < 2; ++turn) {
                EXPECT_FALSE(tables.loadTable("state.json"));
                // Saving is refused because the contents are unknown: an empty table written here
                // would wipe out a good file.
                EXPECT_FALSE(tables.saveTable(Json::object(), "state.json"));
                EXPECT_FALSE(load_save::Load(engine));
                EXPECT_FALSE(load_save::Save(engine, Json::object()));
            }
            for (const auto& [name, text] : files) {
                const std::string said =
                    fmt::format("{}/{} could not be read: {}. This run saves nothing over it.",
                                documents.path(), name, std::strerror(error));
                EXPECT_EQ(std::ranges::count(game.host().console, said), 1) << name;
            }
        });
        // Read after the failing calls have ended, to see what is really on the disk.
        for (const auto& [name, text] : files) EXPECT_EQ(documents.read(name), text) << name;
    }
}

TEST(TablePersistence, ADamagedTableIsSetAsideForANewOne) {
    // "12" and "null" are valid JSON but no tables, so they count as damaged, as does an empty
    // file.
    const std::pair<std::string, std::string> cases[]{
        {"state.json", ""},     {"state.json", R"({"kept": )"}, {"state.json", "12"},
        {"state.json", "null"}, {"state.json", "\xff\xfe"},     {"data.txt", "a<=>1~~b<=>2~"},
        {"data.txt", "a:b~"},   {"data.txt", "a<=>1~b<="},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name + ": " + text);
        const TemporaryDirectory documents;
        documents.write(name, text);
        TestGame game({.documents = documents.path()});
        const Persistence& tables = game.app().utils.persistence;
        Engine& engine = game.engine();
        const bool isJson = name.ends_with(".json");
        // The two stores have different formats but must treat damage alike, so the name's ending
        // picks the one to test.
        const auto load = [&] { return isJson ? tables.loadTable(name) : load_save::Load(engine, name); };

        EXPECT_FALSE(load());
        // The copy has to hold the very same bytes, so that a player's data can still be rescued
        // by hand.
        EXPECT_EQ(documents.read(name + ".bad"), text);
        const std::string path = documents.path() + "/" + name;
        EXPECT_THAT(game.host().console, testing::Contains(path + " is damaged. It is kept as " + path +
                                                           ".bad, and a new one takes its place."));
        const Json table{{"new", 1}};
        // Unlike a file that can't be read, a damaged one doesn't block saving, since its contents
        // are already kept aside.
        EXPECT_TRUE(isJson ? tables.saveTable(table, name) : load_save::Save(engine, table, name));
        EXPECT_EQ(load(), table);
    }
}

TEST(OptionStore, RevivesValuesAndDropsEmptyOnes) {
    TestDevice device;
    // The file holds plain text without types, so "12" comes back as a number and "true" as a
    // boolean. The empty value is written, but dropped on loading. A member of an inner table is
    // written with its table's name and a colon, as in d:e.
    ASSERT_TRUE(load_save::Save(device.engine(),
                                Json::parse(R"({"a": "12", "b": "true", "c": "", "d": {"e": "x"}})")));
    EXPECT_EQ(device.engine().files.read(document("data.txt")), "a<=>12~b<=>true~c<=>~d:e<=>x~");
    EXPECT_EQ(load_save::Load(device.engine()), Json::parse(R"({"a": 12, "b": true, "d": {"e": "x"}})"));
}

TEST(OptionStore, RefusesADamagedFile) {
    TestDevice device;
    // In turn: an empty entry between two end marks, an entry without a value sign, and a last
    // entry that was cut off. One such entry makes the whole file fail, even where the others
    // could be read.
    for (const char* text : {"a<=>1~~b<=>2~", "a:b~", "a<=>1~b<="}) {
        device.engine().files.write("data.txt", text);
        EXPECT_FALSE(load_save::Load(device.engine())) << text;
    }
}

}  // namespace
}  // namespace ashvolo
