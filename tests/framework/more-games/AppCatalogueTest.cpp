/*
 * Checks the queries over a JSON catalogue of apps, their builds and the stores that pair full and
 * free editions: ids, app lists, languages and the lines logged for bad data. The fixture writes
 * the text into temporary assets, and the catalogue reads it on a query rather than when it is
 * constructed. The current app and build come from a callback, so a test changes store by
 * assigning the build name. Assets and catalogue share one log, whose counts add up until it is
 * cleared.
 */
#include "framework/more-games/AppCatalogue.h"

#include "engine/core/Log.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using orvanta::AppBuildData;
using orvanta::AppCatalogue;

namespace {

// Three stores: one with both editions, one with only a full and one with only a free
// edition. "home" is the current app; its free build lists no related apps, so the default
// list holds there, while its Amazon build lists its own.
const char* const Catalogue = R"({
 "buldsRelations": [
  {"full": "googlePlayFull", "free": "googlePlayFree", "platform": "android", "storeName": "googlePlay"},
  {"full": "amazonFull", "platform": "android", "storeName": "amazon"},
  {"free": "nookFree", "platform": "android", "storeName": "nook"}],
 "apps": [
  {"shortName": "home",
   "googlePlayFull": {"id": "com.t.home"},
   "default": {"name": "Home", "icon": "i_home", "relatedApps": ["alpha", "ghost", "beta", "gamma"],
               "otherApps": ["beta"], "languages": ["en"]},
   "googlePlayFree": {"id": "com.t.home.free", "redirectId": "com.t.home.moved", "relatedApps": [],
                      "languages": ["en", "de"]},
   "amazonFull": {"id": "B0HOME", "relatedApps": ["gamma", "alpha"]}},
  {"shortName": "alpha", "default": {"name": "Alpha", "icon": "i_alpha"},
   "googlePlayFree": {"id": "com.t.alpha.free", "redirectId": "com.t.alpha.new"},
   "googlePlayFull": {"id": "com.t.alpha"}},
  {"shortName": "beta", "default": {"name": "Beta"},
   "googlePlayFull": {"id": "com.t.beta", "icon": "i_beta_full"},
   "googlePlayFree": {"id": "com.t.beta.free", "icon": "i_beta_free"}},
  {"shortName": "gamma", "default": {"name": "Gamma"},
   "googlePlayFree": {"id": "com.t.gamma"},
   "amazonFull": {"id": "B0GAMMA", "icon": "i_gamma"}}
 ]})";

// Member order matters: members are constructed from top to bottom, and the log has to exist
// before the assets and the catalogue that are given it.
struct CatalogueFixture : ::testing::Test {
    engine::Log log;
    test::TempAssets assets{log};
    orvanta::AppIdentity current{"home", "googlePlayFree"};
    // The lambda returns a copy of current each time it is called, so a change to
    // current.BuildName reaches later queries without a new catalogue.
    AppCatalogue catalogue{assets.Shared(), log, [this] { return current; }};

    CatalogueFixture() { log.SetEcho(false); }
    // Runs after the constructor, so the catalogue object is already there before its text is. A
    // test can still replace the text before its first query.
    void SetUp() override { assets.Write("AppsData.json", Catalogue); }

    // Joins id, name and icon into one text, so a single comparison covers order, membership and
    // all three values. An empty part shows as nothing between the bars.
    static std::vector<std::string> Ids(const std::vector<AppBuildData>& apps) {
        std::vector<std::string> ids;
        for (const auto& app : apps)
            ids.push_back(app.Id + "|" + app.Name + "|" + app.Icon);
        return ids;
    }
};

// The selector handed to GetApps: it picks which list of short names to resolve.
std::vector<std::string> RelatedOf(const AppBuildData& data) {
    return data.RelatedApps;
}

} // namespace

TEST_F(CatalogueFixture, KeepsTheAppsAndTheirBuildsInCatalogueOrder) {
    const auto& apps = catalogue.GetAllApps();
    std::vector<std::string> names;
    for (const auto& app : apps)
        names.push_back(app.ShortName);
    EXPECT_EQ(names, (std::vector<std::string>{"home", "alpha", "beta", "gamma"}));

    std::vector<std::string> builds;
    // In the text, home has googlePlayFull, default, googlePlayFree and amazonFull in that order.
    // A sorted container would put amazonFull first and fail here.
    for (const auto& [build, data] : apps.front().StoreDatas())
        builds.push_back(build);
    EXPECT_EQ(builds, (std::vector<std::string>{"googlePlayFull", "googlePlayFree", "amazonFull"}))
        << "file order, not sorted, and \"default\" is not a build";
    EXPECT_EQ(apps.front().DefaultData.Name, "Home");
    EXPECT_EQ(apps.front().DefaultData.OtherApps, (std::vector<std::string>{"beta"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CatalogueFixture, VersionIdsPerBuild) {
    // The build is the current one and the app is the one looked up; the other three are the
    // expected ids, with an empty text for no edition.
    struct Case {
        const char* build;
        const char* app;
        const char* full;
        const char* free;
        const char* any;
    };
    // A lookup goes from the current build to its store relation, and from there to the app's
    // entry. For example, googlePlayFree finds the googlePlay relation, whose full edition
    // googlePlayFull leads to alpha's com.t.alpha.
    const Case cases[] = {
        // The free edition's redirect wins over its id.
        {"googlePlayFree", "alpha", "com.t.alpha", "com.t.alpha.new", "com.t.alpha.new"},
        // The full build finds the same store relation.
        {"googlePlayFull", "alpha", "com.t.alpha", "com.t.alpha.new", "com.t.alpha.new"},
        // A store with only a full edition: "any" falls back to it.
        {"amazonFull", "gamma", "B0GAMMA", "", "B0GAMMA"},
        // Published elsewhere, not in this store.
        {"nookFree", "alpha", "", "", ""},
        // A build with no store relation: nothing at all.
        {"samsungFull", "alpha", "", "", ""},
        {"googlePlayFree", "ghost", "", "", ""},
    };
    for (const Case& c : cases) {
        current.BuildName = c.build;
        SCOPED_TRACE(std::string(c.build) + " " + c.app);
        EXPECT_EQ(catalogue.GetFullVersionId(c.app), c.full);
        EXPECT_EQ(catalogue.GetFreeVersionId(c.app), c.free);
        EXPECT_EQ(catalogue.GetAnyVersionId(c.app), c.any);
    }
    // Either edition's name finds the relation, and both must give the same pair.
    const auto full = catalogue.GetBuildsRelation("googlePlayFull");
    const auto free = catalogue.GetBuildsRelation("googlePlayFree");
    ASSERT_TRUE(full && free);
    EXPECT_EQ(full->Full, "googlePlayFull");
    EXPECT_EQ(full->Free, "googlePlayFree");
    EXPECT_EQ(free->Full, full->Full);
    EXPECT_EQ(free->StoreName, "googlePlay");
    EXPECT_FALSE(catalogue.GetBuildsRelation("samsungFull"));
}

TEST_F(CatalogueFixture, OwnIdIsTheBuildsIdAndMissesAreWarned) {
    EXPECT_EQ(catalogue.GetId(), "com.t.home.free") << "the id, not the redirect";
    current.BuildName = "amazonFull";
    EXPECT_EQ(catalogue.GetId(), "B0HOME");
    // Alpha has only Google Play builds, so under amazonFull there is no id to give.
    EXPECT_EQ(catalogue.GetIdByShortName("alpha"), "");
    EXPECT_TRUE(log.Contains("Can not find build amazonFull"));
    EXPECT_EQ(catalogue.GetIdByShortName("ghost"), "");
    EXPECT_TRUE(log.Contains("Can not find app in AppData."));
    // One warning for alpha and one for ghost; the two successful GetId calls add none.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);

    // The build is named here, so the current one, still amazonFull, does not matter.
    const auto data = catalogue.GetAppBuildData("alpha", "googlePlayFree");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->RedirectId, "com.t.alpha.new");
}

TEST_F(CatalogueFixture, RelatedAppsFallBackToTheDefaultListAndSkipUnpublishedOnes) {
    // The free build's own list is empty, so the default one holds: alpha by its redirect,
    // ghost is not in the catalogue, beta takes the full edition's icon, and gamma has no icon
    // in this store and is left out.
    EXPECT_EQ(Ids(catalogue.GetRelatedApps()),
              (std::vector<std::string>{"com.t.alpha.new|Alpha|i_alpha",
                                        "com.t.beta.free|Beta|i_beta_full"}));
    EXPECT_TRUE(log.Contains("Can not find app: ghost"));
    EXPECT_TRUE(
        log.Contains("Incorrect app data: icon= id=com.t.gamma name=Gamma Maybe this application "
                     "is not published in this store."));

    // The Amazon build's own list replaces the default one (not merged); alpha has no
    // edition there.
    current.BuildName = "amazonFull";
    // Gamma and alpha are the Amazon list in its own order. Beta and ghost, known only from the
    // default list, must not turn up.
    EXPECT_EQ(Ids(catalogue.GetRelatedApps()), (std::vector<std::string>{"B0GAMMA|Gamma|i_gamma"}));
    EXPECT_TRUE(log.Contains("Incorrect app data: icon=i_alpha id= name=Alpha"));

    current.BuildName = "googlePlayFull";
    // Home's full build has no otherApps, so the default ["beta"] is used. Id and icon are chosen
    // separately: the id comes from beta's free edition, the icon from its full one.
    EXPECT_EQ(Ids(catalogue.GetOtherApps()),
              (std::vector<std::string>{"com.t.beta.free|Beta|i_beta_full"}))
        << "the identifier prefers the free edition";
}

TEST_F(CatalogueFixture, GetAppsReportsBadArguments) {
    // A selector of the caller's own: always the companion app.
    const auto companion = [](const AppBuildData&) { return std::vector<std::string>{"alpha"}; };
    // The names returned by the selector are resolved like related apps, so alpha comes back with
    // its redirect as id, and home's own lists play no part.
    EXPECT_EQ(Ids(catalogue.GetApps("home", "googlePlayFull", companion)),
              (std::vector<std::string>{"com.t.alpha.new|Alpha|i_alpha"}));

    EXPECT_TRUE(catalogue.GetApps("ghost", "googlePlayFree", RelatedOf).empty());
    EXPECT_TRUE(
        log.Contains("Can not find application:'ghost' Insert correct shortName for Application."));
    EXPECT_TRUE(catalogue.GetApps("home", "", RelatedOf).empty());
    EXPECT_TRUE(log.Contains("Insert correct store name for Application."));
    // Drops the lines of the calls above, so the count below covers a single call.
    log.Clear();
    EXPECT_TRUE(catalogue.GetApps("home", "samsungFull", RelatedOf).empty());
    EXPECT_TRUE(log.Contains("Can not find store: samsungFull"));
    EXPECT_TRUE(log.Contains("Can not find app: ghost"));
    // Home has no samsungFull build, so its default list holds: alpha, ghost, beta and gamma, four
    // names and four errors.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u) << "one line per listed app";
}

TEST_F(CatalogueFixture, LanguagesOfTheAppOwningAnId) {
    // The id only finds the app; the second argument picks the build. com.t.home belongs to the
    // full build, yet the languages are those of the free one.
    EXPECT_EQ(catalogue.GetLanguages("com.t.home", "googlePlayFree"),
              (std::vector<std::string>{"en", "de"}));
    // A build without languages gives a list that is present but empty, and the default ["en"]
    // does not stand in. An unknown build or id gives no value at all, as below.
    EXPECT_EQ(catalogue.GetLanguages("B0HOME", "amazonFull"), std::vector<std::string>{});
    EXPECT_FALSE(catalogue.GetLanguages("com.t.home", "nookFree"));
    EXPECT_TRUE(log.Contains("Can not find build nookFree"));
    EXPECT_FALSE(catalogue.GetLanguages("com.t.nobody", "googlePlayFree"));
    EXPECT_TRUE(log.Contains("Can not find app in AppData."));
}

TEST_F(CatalogueFixture, AMissingCatalogueIsLoggedAndTriedAgain) {
    assets.Write("AppsData.json", "");
    // SetUp has already written the text, so it has to be deleted from the Resources folder, where
    // it is stored.
    std::filesystem::remove(assets.Root() / "Resources" / "AppsData.json");
    ASSERT_FALSE(assets.Files().LoadText("AppsData")) << "the fixture removed the text";

    EXPECT_TRUE(catalogue.GetAllApps().empty());
    // Counted right after the first query, before the others get a chance to add lines.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Can not find AppsDataJson:AppsData"));
    EXPECT_EQ(catalogue.GetId(), "");
    EXPECT_EQ(catalogue.GetAnyVersionId("alpha"), "");
    EXPECT_TRUE(catalogue.GetRelatedApps().empty());

    // Once the text is there, the next query reads it.
    assets.Write("AppsData.json", Catalogue);
    // The same catalogue object as before, so a failed read must not be kept as an empty result.
    EXPECT_EQ(catalogue.GetId(), "com.t.home.free");
}

TEST_F(CatalogueFixture, AMalformedCatalogueIsOneLineAndEmptyAnswers) {
    // The texts are, in order, JSON cut off inside its list, an array at the top level, and an
    // object where the list of apps belongs.
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {R"({"buldsRelations": [], "apps": [)", "AppsData"},
        {R"([{"shortName": "home"}])", "AppsData: the catalogue is not a JSON object"},
        {R"({"buldsRelations": [], "apps": {"shortName": "home"}})",
         "AppsData: \"apps\" is missing or not a list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        // One catalogue serves all three cases. This works because a failed read is tried again on
        // the next query.
        assets.Write("AppsData.json", c.text);
        EXPECT_TRUE(catalogue.GetAllApps().empty());
        // Checked before the next query, which may read the bad text again. It also makes sure
        // that Lines().back() below has a line to show.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Lines().back().message;
        EXPECT_EQ(catalogue.GetIdByShortName("home"), "");
    }
}

TEST_F(CatalogueFixture, EntriesOfTheWrongKindAreLeftOutOneLineEach) {
    // Replaces the text from SetUp before anything has been queried.
    assets.Write("AppsData.json", R"({
     "buldsRelations": [{"full": "googlePlayFull", "free": 7}, "store"],
     "apps": [{"name": "no short name"},
              {"shortName": "home", "googlePlayFull": {"id": 12, "name": "Home", "relatedApps": ["alpha", 3]},
               "googlePlayFree": "com.t.home"}]})");
    current.BuildName = "googlePlayFull";
    // The entry without a shortName is dropped; home stays although parts of it are wrong.
    ASSERT_EQ(catalogue.GetAllApps().size(), 1u);
    const auto data = catalogue.GetAppBuildData("home");
    ASSERT_TRUE(data);
    // Only the bad value is lost, not the build around it: id 12 becomes empty, the name is kept,
    // and the list loses its 3 but keeps "alpha".
    EXPECT_EQ(data->Id, "");
    EXPECT_EQ(data->Name, "Home");
    EXPECT_EQ(data->RelatedApps, std::vector<std::string>{"alpha"});
    // A build given as a text instead of an object is left out whole, so there is nothing to
    // return.
    EXPECT_FALSE(catalogue.GetAppBuildData("home", "googlePlayFree"));
    const auto relation = catalogue.GetBuildsRelation("googlePlayFull");
    ASSERT_TRUE(relation);
    // The relation survives with its full edition; only the number given for free is dropped.
    EXPECT_EQ(relation->Free, "");
    // free: 7, "store", the nameless app, id: 12, the 3 and the text build.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 6u);
    EXPECT_TRUE(log.Contains("\"id\" of app 'home' build 'googlePlayFull' is not a text"));
}
