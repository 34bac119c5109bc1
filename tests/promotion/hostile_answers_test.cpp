// Whatever the servers answer, the player gets back to the game by touch alone and nothing of theirs is lost.
#include <fmt/format.h>

#include <filesystem>

#include "players/players.hpp"
#include "promotion/publisher.hpp"

namespace ashvolo {
namespace {

using Answer = Publisher::Answer;

// One way for the servers to misbehave. It is applied to a publisher that otherwise answers
// honestly, before the game is launched. The flag tells whether the house ad is still expected to
// show in spite of it.
struct Hostility {
    std::string name;
    std::function<void(Publisher&)> apply;
    bool stillShowsAd = true;
};

void PrintTo(const Hostility& hostility, std::ostream* out) {
    *out << hostility.name;
}

std::string repeated(const std::string& text, int count) {
    std::string all;
    // The text is a format string and gets the number of its copy, so the keys differ: "0", "1",
    // "2" and so on.
    for (int i = 0; i < count; ++i) all += fmt::format(fmt::runtime(text), i);
    return all;
}

/// Every endpoint answers with this body.
Hostility body(std::string name, std::string text) {
    // The text is captured by value, since the function is applied long after this call has
    // returned.
    return {name,
            [text](Publisher& publisher) {
                publisher.serve(Publisher::gdprPath, Answer{text});
                publisher.serve(Publisher::listPath, Answer{text});
                publisher.serveHouseAdBodies({text}, {text});
            },
            false};
}

// Works on its own copy of the record. Keys that are there are replaced and the others added, and
// a null record becomes an object with the first key.
Json withEach(Json record, std::initializer_list<const char*> keys, const Json& value) {
    for (const char* key : keys) record[key] = value;
    return record;
}

/// The answers keep their shape, and their values are replaced.
Hostility values(std::string name, Json value) {
    return {
        name, [value](Publisher& publisher) {
            // The text stays honest, so that the notice does show and has to cope with the rest of
            // its values.
            const Json notice = withEach({{"t", "Privacy"}}, {"ttc", "y", "pp", "n"}, value);
            publisher.serve(Publisher::gdprPath, Answer{toJsonText(notice)});

            // The first game has bad values and the second bad icon addresses, while the third is
            // not even a record. A reader that skips just one kind of fault fails on another.
            const Json games{withEach(Publisher::game(1), {"app_id", "app_name", "url_store", "new"}, value),
                             withEach(Publisher::game(2), {"url_icon", "url_icon_hd"}, value), value};
            publisher.serve(Publisher::listPath, Answer{toJsonText({{"version", value}, {"games", games}})});

            Json layout = Publisher::layoutTemplate();
            layout["layout"]["blocks"] = {withEach({}, {"w"}, value), value};
            const Json custom =
                withEach({}, {"xScale", "yScale", "rotation", "alpha", "anchorX", "width"}, value);
            for (Json& item : layout["layout"]["items"]) {
                item = withEach(item, {"z", "w", "h", "block", "blur", "align_x", "font_size", "stars_scale"},
                                value);
                item["color"] = {value, value, value};
                item["custom_params"] = custom;
            }
            // Added after the loop, which sets keys on every item and would throw on a number or a
            // text.
            layout["layout"]["items"]["bare"] = value;
            publisher.serveHouseAd(
                withEach(Publisher::creative(), {"tpl_version", "url", "sku", "rating_value", "users_value"},
                         value),
                layout);
        }};
}

/// The template and every picture go by this name. What is served under it is no picture, so no ad shows.
Hostility fileName(std::string name, std::string file) {
    return {name,
            [file](Publisher& publisher) {
                // The file name is joined on unaltered, so whatever "../" or NUL it holds reaches
                // the game as part of the address.
                const std::string address = "cdn.invalid/" + file;
                // These are the places such a name may lead to once the address is resolved. They
                // answer with bytes of their own, so that a write over the save shows up in the
                // comparison.
                for (const char* path : {"/session.dat", "/escaped.png", "/escaped-hd.png"})
                    publisher.serve(path, Answer{"overwritten", 200, "image/png"});
                // Json::array is spelled out because braces around a single value may be taken for
                // the value itself.
                const Json games =
                    Json::array({withEach(Publisher::game(1), {"url_icon", "url_icon_hd"}, address)});
                publisher.serve(Publisher::listPath, Answer{toJsonText({{"version", 1}, {"games", games}})});
                Json creative = withEach(Publisher::creative(), {"template"}, file);
                creative["assets"]["icon"] = address;
                publisher.serveHouseAd(creative, Publisher::layoutTemplate());
            },
            false};
}

/// The ad is refused for want of its pictures.
Hostility pictures(std::string name, std::string bytes) {
    return {name,
            [bytes](Publisher& publisher) {
                for (const char* path : {"/art/dino-hd.png", "/art/close-hd.png", "/new_icons/game1-hd.png"})
                    publisher.serve(path, Answer{bytes, 200, "image/png"});
            },
            false};
}

/// The honest template with one JSON merge patch on its items.
Hostility items(std::string name, std::string patch) {
    return {name, [patch](Publisher& publisher) {
                Json layout = Publisher::layoutTemplate();
                // In a merge patch null removes a member, so {"close": null} deletes the close
                // control. Other patches change just the keys they name, and an unknown item such
                // as "lid" is added.
                layout["layout"]["items"].merge_patch(Json::parse(patch));
                publisher.serveHouseAd(Publisher::creative(), layout);
            }};
}

std::vector<Hostility> hostilities() {
    // The length is given because the bytes contain NULs, at which a plain C string would end: 8
    // of signature, 4 of chunk length and 4 of chunk type make 16. The picture cases append 8
    // bytes of width and height, which claim 64 by 64 or more than two thousand million a side,
    // and no pixels follow.
    const std::string pngHeader("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    return {
        body("Empty", ""),
        body("BareNumber", "7"),
        body("WrongTypes",
             R"({"success": 1, "assets": 3, "template": [], "games": {"a": 1}, "t": {}, "version": []})"),
        body("DeepNesting", std::string(100'000, '[')),
        body("InvalidUtf8", "{\"success\": true, \"t\": \"\xff\xfe\xc3\"}"),
        body("EndlessKeys", "{" + repeated(R"("{}": 0,)", 300'000) + R"("t": "x"})"),
        body("TallNoticeAboveTheScreen", R"({"y": -40, "t": ")" + repeated(R"(line {}\\n)", 5000) + R"("})"),
        values("Huge", 1e308),
        values("HugelyNegative", -1e308),
        values("Zero", 0),
        values("Text", "a b\r\n{}%s"),
        values("Records", {{"a", {1, 2}}}),
        fileName("SaveAbove", "../session.dat"),
        fileName("SaveBeside", "session.dat"),
        fileName("Backslashes", "..\\..\\escaped.png"),
        fileName("Dots", ".."),
        fileName("CutByNul", std::string("session.dat\0.png", 16)),
        pictures("NoPicture", "<html>"),
        pictures("HeaderAlone", pngHeader + std::string("\0\0\0\x40\0\0\0\x40", 8)),
        pictures("GiantPicture", pngHeader + std::string(8, '\x7f')),
        items("NoCloseControl", R"({"close": null})"),
        items("CloseOffTheScreen", R"({"close": {"offset_x": 500}})"),
        items("CloseHidden", R"({"close": {"custom_params": {"isVisible": false}}})"),
        items("CloseCovered", R"({"lid": {"z": 10, "layer": "lid", "type": "rect", "touch_id": "action"}})"),
    };
}

class HostileAnswers : public PromotionTest, public testing::WithParamInterface<Hostility> {
protected:
    /// Presses the topmost of these pictures that shows on the screen, if any does.
    void pressIfShown(std::initializer_list<const char*> names) {
        game->render();
        // Stops at the first name that could be tapped, so at most one is pressed and the order of
        // the names is their priority. The result is dropped, since nothing to press is allowed
        // here and the callers check what follows.
        std::ranges::any_of(names, [this](const char* name) { return players::tapImage(*game, name); });
        game->wait(800ms);
    }

    /// What lies in the documents directory besides the files that the game and its libraries are known to
    /// keep.
    std::vector<std::string> strayFiles() const {
        // The whole name must match, so a leftover such as game1-hd.png.part counts as a stray.
        const auto isKnown = testing::Matches(testing::MatchesRegex(
            R"(xpcache|session\.dat|game[1-3]-hd\.png|options\.data|(adid|lat_ref|gdpr_notice|lib_ads_data|crosspromo_v3.*)\.json)"));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(documents.path()))
            if (const std::string name = entry.path().filename(); !isKnown(name)) names.push_back(name);
        return names;
    }
};

TEST_P(HostileAnswers, LeaveAWayOutAndTheSaveUntouched) {
    GetParam().apply(publisher);
    launch({.screen = {840, 560}});
    // A sum of its own makes the save differ from a new one, so that a reset would be noticed as
    // well as an overwriting.
    game->app().session.coins = 42;
    game->app().utils.persistence.saveSession();
    // Taken as raw bytes once the save is written, and compared after the notice, the list and the
    // pictures have been dealt with.
    const auto save = documents.read("session.dat");

    pressIfShown({"gdpr_notice/cancel"});
    EXPECT_FALSE(game->findImage("gdpr_notice/cancel"));
    openGrid();
    // As long as the grid may take to give up on the server and fall back on the shipped list.
    game->wait(10s);
    EXPECT_TRUE(game->findImage("download_button")) << "the grid has neither the list nor the fallback";
    pressIfShown({"cross_v3/close_button"});
    game->wait(20s);
    // Compared before the hub is entered, so that what is checked is the time spent on the home
    // screen.
    EXPECT_EQ(documents.read("session.dat"), save);

    enterHubForAd();
    // The blocked back key is the sign that an ad is up. A broken body or picture must bring none,
    // while odd values in an honest layout must not prevent it.
    EXPECT_EQ(static_cast<bool>(game->app().KEY_EVENT_BLOCKED), GetParam().stillShowsAd);
    // The button that also closes the grid is tried first, then the picture of the ad's own
    // control. One of them has to work even where the template's control is removed, hidden,
    // covered or off the screen.
    pressIfShown({"cross_v3/close_button", "xpcache/close.png"});
    EXPECT_FALSE(game->app().KEY_EVENT_BLOCKED);
    EXPECT_THAT(strayFiles(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, HostileAnswers, testing::ValuesIn(hostilities()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace ashvolo
