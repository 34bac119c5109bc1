/*
 * Checks the order in which the core goes through a list of ad units and what makes it move on.
 * The list is sorted by priority; caps, shared groups and the last provider decide which unit is
 * passed over. A load that is refused leads to the next unit, one without an answer holds the walk
 * up, and a missing operation means that the unit is never asked. Most tests compare the exact
 * sequence of recorded calls, so an extra or repeated load fails them too.
 */
#include "mediation_rig.hpp"

namespace ashvolo {
namespace {

using Name = AdEvent::Name;
using Action = AdEvent::Action;
using Operation = ProviderLib::Operation;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> watch(MediationRig& rig, int count) {
    rig.waitForFirstLoads();
    // One name for each interstitial, with "nothing" where none could be shown.
    std::vector<std::string> shown;
    while (count-- > 0) shown.push_back(rig.watchInterstitial());
    return shown;
}

TEST(Waterfall, TheBuiltInSettingsAlternateHouseAdsAndAdMobByTheirCaps) {
    MediationRig play({});
    const std::string admob = "ca-app-pub-0000000000000000/0000000011";
    EXPECT_THAT(watch(play, 4), ElementsAre("101", admob, "101", admob));

    MediationRig itunes({.store = Store::itunes});
    EXPECT_THAT(watch(itunes, 4), ElementsAre("102", "102", testing::StartsWith("ca-app-pub-"), "102"));
}

TEST(Waterfall, GoesByPriorityAndAGroupSharesItsCount) {
    // "10" is compared as a number, so it comes after 9. "first" and "twin" share group 3: showing
    // "first" uses up the count of both and "twin" is passed over. The units with group 0 count
    // for themselves, and after all have had their turn the round begins again.
    MediationRig rig({adDocument({adEntry("admob", "last", "interstitial", {{"pr", "10"}, {"mid", 0}}),
                                  adEntry("vungle", "twin", "interstitial", {{"pr", 3}, {"mid", 3}}),
                                  adEntry("kidoz", "video", "interstitial_video", {{"pr", 9}, {"mid", 0}}),
                                  adEntry("inmobi", "first", "interstitial", {{"pr", "2"}, {"mid", 3}})})});
    EXPECT_THAT(watch(rig, 4), ElementsAre("first", "video", "last", "first"));
    EXPECT_THAT(rig.takeCalls(), testing::IsSupersetOf({"load_video video", "show_video video"}));
}

TEST(Waterfall, AHookThatWillNotFollowItsOwnProviderComesLast) {
    // The cap of 5 leaves A free to be shown again, so only "fpe" can push it back.
    const Json shy{{"fpe", 1}, {"cap", 5}};
    MediationRig rig({adDocument({adEntry("admob", "A", "interstitial", shy),
                                  adEntry("admob", "B", "interstitial", shy), adEntry("vungle", "C")})});
    rig.waitForFirstLoads();
    ASSERT_TRUE(rig.ads.show_interstitial("change_scene", true));
    rig.takeCalls();

    // Replaces the whole script, so B, which is not listed, succeeds. C goes first because A was
    // shown last and B has the same provider.
    rig.answers = {{"A", false}, {"C", false}};
    rig.ads.preload_interstitial();
    EXPECT_THAT(rig.takeCalls(),
                ElementsAre("load_interstitial C", "load_interstitial A", "load_interstitial B"));
    EXPECT_TRUE(rig.ads.is_interstitial_available());
}

TEST(Waterfall, AFailingHookIsTriedAgainAfterTwoRests) {
    // Seconds from the refusal to the next attempt. The panel has none: it is not asked again
    // within the 100 seconds watched.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"interstitial", 90}, {"banner", 90}, {"rewarded_video", 93}, {"panel", std::nullopt}};
    for (const auto& [type, seconds] : cases) {
        SCOPED_TRACE(type);
        MediationRig rig({adDocument({adEntry("admob", "A", type)})});
        rig.answers["A"] = false;
        // Taking the calls empties the record, so the second wait sees only a new attempt and not
        // the one that failed.
        const auto wasAsked = [&] { return !rig.takeCalls().empty(); };
        ASSERT_TRUE(rig.waitUntil(wasAsked, 30s));

        const Duration failedAt = rig.engine().now();
        ASSERT_EQ(rig.waitUntil(wasAsked, 100s), seconds.has_value());
        if (seconds) {
            EXPECT_NEAR(toSeconds(rig.engine().now() - failedAt), *seconds, 0.1);
        }
    }
}

TEST(Waterfall, TakesOnlyTheAwaitedAnswerAndAShowAttemptMovesPastASilentNetwork) {
    MediationRig rig({adDocument({adEntry("kidoz", "no init"), adEntry("admob", "silent"),
                                  adEntry("inmobi", "no load"), adEntry("vungle", "slow")})});
    // These two units can never be asked: one network cannot be initialised, the other cannot load
    // an interstitial.
    rig.missingOperations = {{"kidoz", {Operation::init}}, {"inmobi", {Operation::load_interstitial}}};
    rig.answers = {{"silent", std::nullopt}, {"slow", std::nullopt}};
    rig.waitForFirstLoads();
    EXPECT_THAT(rig.takeCalls(), ElementsAre("load_interstitial silent"));

    // The first attempt leaves the walk where it is. The second gives up on "silent", skips "no
    // load" and asks "slow".
    EXPECT_FALSE(rig.ads.show_interstitial("change_scene", true));
    EXPECT_THAT(rig.takeCalls(), IsEmpty());
    EXPECT_FALSE(rig.ads.show_interstitial("change_scene", true));
    EXPECT_THAT(rig.takeCalls(), ElementsAre("load_interstitial slow"));

    // An answer that comes too late, from a network no longer awaited, must not count as a loaded
    // ad.
    rig.send(Name::interstitial_event, Action::preload, true, "admob");
    EXPECT_FALSE(rig.ads.is_interstitial_available());
    rig.send(Name::interstitial_event, Action::preload, true, "vungle");
    EXPECT_TRUE(rig.ads.is_interstitial_available());
}

TEST(Waterfall, AWalkAskedForFromInsideALoadCallMovesOnEvenWhenItAskedForTheSameHook) {
    MediationRig rig(
        {adDocument({adEntry("admob", "A", "banner"), adEntry("vungle", "B", "banner", {{"pr", 2}})})});
    Owner listener(rig.engine());
    bool hasAsked = false;
    rig.ads.context.ad_event.connect(listener, [&](const AdEvent& event) {
        // Asks from inside the first answer, while the load call for A is still running. The flag
        // limits this to one request; otherwise each answer would ask again.
        if (event.name == Name::banner_event && !std::exchange(hasAsked, true)) rig.ads.show_banner();
    });
    rig.waitForFirstLoads();
    EXPECT_THAT(rig.takeCalls(), ElementsAre("load_banner A", "load_banner B"));
}

TEST(Waterfall, ALongListOfNetworksThatRefuseAtOnceIsWalkedToItsEnd) {
    // Every refusal arrives inside its load call, so a walk that called itself for the next unit
    // would go 20,000 levels deep and could exhaust the stack.
    constexpr size_t length = 20'000;
    const Json refusing = adEntry("admob", "A");
    MediationRig rig({adDocument(std::vector<Json>(length, refusing))});
    rig.answers["A"] = false;
    rig.waitForFirstLoads();
    EXPECT_EQ(rig.takeCalls().size(), length);
}

}  // namespace
}  // namespace ashvolo
