/*
 * Drives the Android plugin against an activity that records its calls, and checks three outputs
 * side by side: the calls that reach the activity, the addresses given to the URL opener, and the
 * log. Store pages, vibration, installed apps and storage go through the activity, while the
 * publisher's list of apps goes to the opener. The app's own id comes from the catalogue for the
 * build in the fixture's identity. Calls, addresses and log lines accumulate, so tests clear them
 * where one step is checked alone.
 */
#include "framework/native-plugins/AndroidNativePlugin.h"

#include "engine/core/Log.h"
#include "framework/more-games/AppCatalogue.h"
#include "tests/framework/native-plugins/RecordingActivityBridge.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Call = test::RecordingActivityBridge::Call;

namespace {

// "home" has its own identifier in every build the bridge knows.
const char* const Catalogue = R"({
 "buldsRelations": [{"full": "googlePlayFull", "free": "googlePlayFree"}],
 "apps": [{"shortName": "home",
   "googlePlayFull": {"id": "com.t.home"}, "googlePlayFree": {"id": "com.t.home.free"},
   "nookFull": {"id": "2940000000001"}, "nookFree": {"id": "2940000000002"},
   "amazonFull": {"id": "B0HOMEFULL"}, "amazonFree": {"id": "B0HOMEFREE"},
   "amazonUnderground": {"id": "com.t.home.underground"}, "samsungFull": {"id": "com.t.home.galaxy"},
   "fuhuFull": {"id": "com.t.home.nabi"}, "fuhuFree": {"id": "com.t.home.nabi.free"},
   "samsungFree": {"id": "com.t.home.galaxy.free"},
   "badBuild": {"id": "com.t.home&x=1"}}]})";

// Members are built in the order they are declared: the catalogue needs the assets and the log,
// and the plugin needs the activity and the catalogue, so it comes last. The catalogue's callback
// returns the identity as it is at the time of the call, which is why setting current.BuildName in
// a test is enough to switch builds.
struct PluginFixture : ::testing::Test {
    engine::Log log;
    test::TempAssets assets{log};
    orvanta::AppIdentity current{"home", "googlePlayFree"};
    std::shared_ptr<test::RecordingActivityBridge> activity =
        std::make_shared<test::RecordingActivityBridge>();
    std::vector<std::string> opened;
    std::shared_ptr<orvanta::AppCatalogue> catalogue =
        std::make_shared<orvanta::AppCatalogue>(assets.Shared(), log, [this] { return current; });
    orvanta::AndroidNativePlugin plugin{
        activity, catalogue, [this](const std::string& url) { opened.push_back(url); }, log};

    PluginFixture() { log.SetEcho(false); }
    // The catalogue already exists when this runs, so it can only find this text by reading it
    // after its own construction.
    void SetUp() override { assets.Write("AppsData.json", Catalogue); }
};

} // namespace

TEST_F(PluginFixture, EachOperationCallsItsActivityMethod) {
    activity->installedCount = 2;
    activity->installed = true;
    plugin.Vibrate(250);
    plugin.RunOtherApp("com.t.other");
    EXPECT_EQ(plugin.CountInstalledApps({"com.t.b", "com.t.a", "com.t.c"}), 2u);
    EXPECT_TRUE(plugin.IsAppInstalled("com.t.a"));
    EXPECT_EQ(plugin.Country(), "FR");
    EXPECT_EQ(plugin.Language(), "fr");
    plugin.ShowOtherApp("com.t.other");
    // Both this call and the next lead to the app's own page. The identity is home in
    // googlePlayFree, whose id is com.t.home.free, so the same call is expected twice.
    plugin.RateThisApp();
    plugin.OpenAppPage();
    // The build is an argument here and wins over the current one: amazonFull picks the Amazon
    // store although the app itself is a Google Play build.
    plugin.ShowAppForCurrentStore("B0OTHER", "amazonFull");
    EXPECT_EQ(activity->calls, (std::vector<Call>{
                                   {"vibrate", {"250"}},
                                   {"startAnotherAppAndFinishCurrent", {"com.t.other"}},
                                   {"getNumberOfInstalledApps", {"com.t.b", "com.t.a", "com.t.c"}},
                                   {"isInstalled", {"com.t.a"}},
                                   {"getCountry", {}},
                                   {"getLanguage", {}},
                                   {"openAppInGooglePlay", {"com.t.other"}},
                                   {"openAppInGooglePlay", {"com.t.home.free"}},
                                   {"openAppInGooglePlay", {"com.t.home.free"}},
                                   {"openAppInAmazonStore", {"B0OTHER"}},
                               }));
    EXPECT_TRUE(opened.empty()) << "store pages are the activity's business";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(PluginFixture, TheStorePageMethodAndOwnIdOfEveryBuild) {
    const struct {
        const char* build;
        const char* method;
        const char* ownId;
    } cases[] = {
        {"googlePlayFull", "openAppInGooglePlay", "com.t.home"},
        {"googlePlayFree", "openAppInGooglePlay", "com.t.home.free"},
        {"nookFull", "openAppInNookStore", "2940000000001"},
        {"nookFree", "openAppInNookStore", "2940000000002"},
        {"amazonFull", "openAppInAmazonStore", "B0HOMEFULL"},
        {"amazonFree", "openAppInAmazonStore", "B0HOMEFREE"},
        {"amazonUnderground", "openAppInAmazonStore", "com.t.home.underground"},
        {"samsungFull", "openAppInSamsungStore", "com.t.home.galaxy"},
        {"fuhuFull", "openAppInFuhuStore", "com.t.home.nabi"},
        {"fuhuFree", "openAppInFuhuStore", "com.t.home.nabi.free"},
    };
    // The size check makes a build added to the store map fail here until the table has a row for
    // it.
    EXPECT_EQ(plugin.BuildStoreMap().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.build);
        current.BuildName = c.build;
        activity->calls.clear();
        plugin.ShowOtherApp("com.t.other");
        plugin.RateThisApp();
        EXPECT_EQ(activity->calls,
                  (std::vector<Call>{{c.method, {"com.t.other"}}, {c.method, {c.ownId}}}));
    }
}

TEST_F(PluginFixture, PublisherAppsAddressPerBuild) {
    // The address follows the current build: amazonFull and amazonFree start from the app's own
    // id, while amazonUnderground uses the market search like the Google Play rows. In the encoded
    // row a blank becomes %20, & becomes %26, / becomes %2F and a double quote becomes %22.
    const struct {
        const char* build;
        const char* publisher;
        const char* url;
    } cases[] = {
        {"googlePlayFree", "Orvanta", "market://search?q=pub:Orvanta"},
        // The name is a query value: encoded, so it cannot add parameters or change the address.
        {"googlePlayFull", "Orvanta Kids & Co/\"x\"",
         "market://search?q=pub:Orvanta%20Kids%20%26%20Co%2F%22x%22"},
        // Amazon lists the publisher from this app's own page; the name is not used.
        {"amazonFree", "Anyone", "amzn://apps/android?p=B0HOMEFREE&showAll=1"},
        {"amazonFull", "Anyone", "amzn://apps/android?p=B0HOMEFULL&showAll=1"},
        {"amazonUnderground", "Orvanta", "market://search?q=pub:Orvanta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.build);
        current.BuildName = c.build;
        opened.clear();
        plugin.ShowPublisherApps(c.publisher);
        EXPECT_EQ(opened, std::vector<std::string>{c.url});
        EXPECT_TRUE(log.Contains(std::string("Showing MoreGames. URL=") + c.url));
    }
    current.BuildName = "googlePlayFree";
    opened.clear();
    plugin.PublisherName = "Orvanta";
    plugin.ShowPublisherApps();
    EXPECT_EQ(opened, std::vector<std::string>{"market://search?q=pub:Orvanta"});
    EXPECT_TRUE(activity->calls.empty()) << "the publisher list needs no activity";
}

TEST_F(PluginFixture, IdentifiersThatAreNotStoreIdentifiersAreRefused) {
    // The last entry has only allowed characters and fails by its length alone.
    const std::string bad[] = {"",
                               "com.t.x;reboot",
                               "com.t.x\nforged line",
                               "https://elsewhere.example",
                               "com.t.x&referrer=y",
                               std::string(300, 'a')};
    for (const std::string& id : bad) {
        SCOPED_TRACE(id);
        log.Clear();
        plugin.ShowOtherApp(id);
        plugin.RunOtherApp(id);
        EXPECT_FALSE(plugin.IsAppInstalled(id));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
        // The refused id is quoted in the message, and a line break inside it must not start a
        // second line.
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.message.find('\n'), std::string::npos);
    }
    EXPECT_TRUE(activity->calls.empty());

    // Counting asks only about the well-formed ones.
    activity->installedCount = 1;
    EXPECT_EQ(plugin.CountInstalledApps({"bad id", "com.t.a"}), 1u);
    EXPECT_EQ(activity->calls, (std::vector<Call>{{"getNumberOfInstalledApps", {"com.t.a"}}}));
    // With no id left the plugin answers 0 itself; installedCount is still 1, so the 0 cannot come
    // from the activity.
    EXPECT_EQ(plugin.CountInstalledApps({"", "x y"}), 0u);
    EXPECT_EQ(activity->calls.size(), 1u) << "nothing left to ask";

    // A catalogue entry that is not a store identifier, as the app's own id.
    activity->calls.clear();
    // This build has a catalogue entry but no store. The missing store ends the call, so the bad
    // id adds no second line.
    current.BuildName = "badBuild";
    log.Clear();
    plugin.RateThisApp();
    EXPECT_TRUE(activity->calls.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "no store for that build: one line";
    EXPECT_TRUE(log.Contains("no store for the build 'badBuild'"));
    // GetId still follows badBuild and returns com.t.home&x=1. Naming a build that does have a
    // store gets past the store lookup, so here it is the id check that stops the call.
    plugin.ShowAppForCurrentStore(catalogue->GetId(), "googlePlayFull");
    EXPECT_TRUE(activity->calls.empty());
    EXPECT_TRUE(log.Contains("refused the identifier 'com.t.home&x=1'"));
}

TEST_F(PluginFixture, ABuildWithoutAStoreOpensNothing) {
    // The catalogue has an id for samsungFree, so the store is the only thing missing; each of the
    // two calls logs one error.
    current.BuildName = "samsungFree";
    plugin.RateThisApp();
    plugin.ShowOtherApp("com.t.other");
    EXPECT_TRUE(activity->calls.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(
        "AndroidNativePlugin.ShowAppForCurrentStore: no store for the build 'samsungFree'"));
}

TEST_F(PluginFixture, FreeSpaceInMegabytes) {
    plugin.PersistentDataPath = "/data/home";
    activity->statFsAnswers = {{"getAvailableBlocksLong", 1'500'000}, {"getBlockSizeLong", 4096}};
    // 1500000 blocks of 4096 bytes are 6144000000 bytes; divided by 1048576 that is 5859.375, and
    // the fraction is dropped.
    EXPECT_EQ(plugin.FreeSpace(), 5859);
    // SDK_INT is asked first because the level decides the getter names. The folder is not part of
    // the recorded call; statFsPaths keeps it, once per getter.
    EXPECT_EQ(activity->calls, (std::vector<Call>{{"SDK_INT", {}},
                                                  {"StatFs.getAvailableBlocksLong", {}},
                                                  {"StatFs.getBlockSizeLong", {}}}));
    EXPECT_EQ(activity->statFsPaths, (std::vector<std::string>{"/data/home", "/data/home"}));

    // Old devices only have the int getters.
    activity->calls.clear();
    // Level 17 is the last one without the Long getters, so the plugin must use the int names;
    // 2048 blocks of 1024 bytes are 2097152 bytes, exactly 2 MB.
    activity->sdkInt = 17;
    activity->statFsAnswers = {{"getAvailableBlocks", 2048}, {"getBlockSize", 1024}};
    EXPECT_EQ(plugin.FreeSpace(), 2);
    EXPECT_EQ(activity->calls[1].method, "StatFs.getAvailableBlocks");

    // Any failure answers 0, with one line.
    activity->statFsAnswers.clear();
    // With no answers set the bridge throws, and the plugin turns that into 0 and a warning.
    EXPECT_EQ(plugin.FreeSpace(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    activity->sdkInt = 33;
    // 2^62 blocks of 2^12 bytes would be 2^74 bytes, past the 2^63 - 1 that a signed 64-bit
    // integer can hold.
    activity->statFsAnswers = {{"getAvailableBlocksLong", std::int64_t{1} << 62},
                               {"getBlockSizeLong", 4096}};
    EXPECT_EQ(plugin.FreeSpace(), 0) << "an overflowing product is a failure, not a wrapped number";
}

// Passing no activity is a supported setup, not an error: counts and sizes are 0, texts are empty,
// and nothing is logged at any level, not even for the store pages.
TEST(AndroidNativePlugin, WithoutAnActivityTheDeviceCallsAreSilent) {
    engine::Log log;
    log.SetEcho(false);
    std::vector<std::string> opened;
    auto catalogue = std::make_shared<orvanta::AppCatalogue>(nullptr, log, [] {
        return orvanta::AppIdentity{"home", "googlePlayFree"};
    });
    orvanta::AndroidNativePlugin plugin(
        nullptr, catalogue, [&](const std::string& url) { opened.push_back(url); }, log);
    plugin.Vibrate(10);
    plugin.RateThisApp();
    plugin.OpenAppPage();
    plugin.ShowOtherApp("com.t.a");
    plugin.RunOtherApp("com.t.a");
    EXPECT_EQ(plugin.CountInstalledApps({"com.t.a"}), 0u);
    EXPECT_FALSE(plugin.IsAppInstalled("com.t.a"));
    EXPECT_EQ(plugin.Country(), "");
    EXPECT_EQ(plugin.Language(), "");
    EXPECT_EQ(plugin.FreeSpace(), 0);
    EXPECT_EQ(log.Lines().size(), 0u);
    // The publisher list goes through the platform, not the activity.
    plugin.ShowPublisherApps();
    // PublisherName was not set in this test, so Orvanta is its default.
    EXPECT_EQ(opened, std::vector<std::string>{"market://search?q=pub:Orvanta"});
}
