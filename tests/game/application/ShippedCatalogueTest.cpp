/*
 * Starts the game's application over its shipped resources and checks the app catalogue that this
 * leaves in the static registry. ShippedGame loads the scene, and the tests then fetch the
 * catalogue with FromRegistry, so a game must be alive before the catalogue is asked for. One test
 * checks the answers for the running build, the other compares every build in the catalogue with
 * the store map of the Android bridge.
 */
#include "engine/assets/AssetFileSystem.h"
#include "framework/more-games/AppCatalogue.h"
#include "framework/native-plugins/AndroidNativePlugin.h"
#include "framework/native-plugins/StoreIdentifier.h"
#include "framework/pages/PageBase.h"
#include "game/application/Application.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace {
class StartPage final : public orvanta::PageBase {};

// The game's application over the resources it ships.
struct ShippedGame {
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    game::Application* app = nullptr;

    // The registry is cleared first so that nothing left by an earlier test can answer for this
    // game. Assets and start page are set before Load, which the deferred world leaves to this
    // constructor.
    ShippedGame() {
        orvanta::EntryPointBase::ResetRegistry();
        auto assets = std::make_shared<engine::AssetFileSystem>(world.Log());
        assets->MountResources(SORTING_GAME_RESOURCES);
        engine::SceneObject& root = world.Scene().CreateObject("Application");
        app = &root.AddComponent<game::Application>(world.Store());
        app->Assets = assets;
        app->StartPage =
            &world.Scene().CreateObject("Start", &root.GetTransform()).AddComponent<StartPage>();
        world.Scene().Load();
    }
    ~ShippedGame() { orvanta::EntryPointBase::ResetRegistry(); }
};
} // namespace

TEST(ShippedCatalogue, AnswersWhatTheMenusAndTheBridgeAskForThisBuild) {
    ShippedGame game;
    const auto catalogue = orvanta::AppCatalogue::FromRegistry();
    ASSERT_TRUE(catalogue);
    EXPECT_FALSE(catalogue->GetId().empty()) << "rate-us opens this app's own page";
    EXPECT_FALSE(catalogue->GetFullVersionId("corvillo").empty())
        << "the companion banner and its install check";
    // The short names are written out here, so renaming an app in the shipped data without
    // changing this list fails the test.
    for (const char* app : {"tobbar", "mirrow2", "plovet", "corvillo"})
        EXPECT_FALSE(catalogue->GetAnyVersionId(app).empty())
            << app << ": a start-menu panel button";
    EXPECT_FALSE(catalogue->GetRelatedApps().empty());
    EXPECT_FALSE(catalogue->GetOtherApps().empty());
    // The counts are read after the queries, so they cover loading and lookups alike.
    EXPECT_EQ(game.world.LogCount(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(game.world.LogCount(engine::LogLevel::Error), 0u);
}

TEST(ShippedCatalogue, EveryBuildIsKnownToTheBridgeAndEveryIdentifierIsWellFormed) {
    ShippedGame game;
    const auto catalogue = orvanta::AppCatalogue::FromRegistry();
    ASSERT_TRUE(catalogue);
    // The bridge gets a log of its own, which keeps its messages out of the world's log.
    engine::Log quiet;
    const orvanta::AndroidNativePlugin bridge(nullptr, catalogue, {}, quiet);
    const auto& stores = bridge.BuildStoreMap();
    // The running build is checked by itself, since it is set on the application and not read from
    // the catalogue's list.
    EXPECT_TRUE(stores.contains(game.app->BuildName));
    for (const auto& [build, relation] : catalogue->GetAllBuilds())
        EXPECT_TRUE(stores.contains(build)) << build;
    // An empty catalogue would otherwise pass, because the loops below would have nothing to
    // check.
    ASSERT_FALSE(catalogue->GetAllApps().empty());
    for (const auto& app : catalogue->GetAllApps()) {
        for (const auto& [build, data] : app.StoreDatas()) {
            // Names the app and build in a failure, which the bare checks inside the loop would
            // not show.
            SCOPED_TRACE(app.ShortName + " " + build);
            EXPECT_TRUE(stores.contains(build));
            EXPECT_TRUE(orvanta::StoreIdentifier::IsValid(data.Id)) << data.Id;
            // A redirect is optional, so an empty one passes, but one that is present must be as
            // well formed as the main identifier.
            EXPECT_TRUE(data.RedirectId.empty() ||
                        orvanta::StoreIdentifier::IsValid(data.RedirectId));
        }
    }
}
