#include "engine/assets/AssetFileSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/pages/PageBase.h"
#include "framework/resources-loader/GraphicCoefficient.h"
#include "framework/resources-loader/ResourcesLoaderBytes.h"
#include "framework/resources-loader/ResourcesLoaderDefault.h"
#include "framework/resources-loader/ResourcesLoaderStreamingAssets.h"
#include "game/application/Application.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using LoadType = orvanta::EntryPointBase::ResourcesLoadType;

namespace {
class StartPage final : public orvanta::PageBase {};

// The game's application over the resources it ships, with the given loader choice.
struct ShippedRun {
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    game::Application* app = nullptr;

    explicit ShippedRun(LoadType type, bool resetRegistry = true) {
        if (resetRegistry) orvanta::EntryPointBase::ResetRegistry();
        auto assets = std::make_shared<engine::AssetFileSystem>(world.Log());
        assets->MountResources(SORTING_GAME_RESOURCES);
        engine::SceneObject& root = world.Scene().CreateObject("Application");
        app = &root.AddComponent<game::Application>(world.Store());
        app->Assets = assets;
        app->LoadType = type;
        app->StartPage =
            &world.Scene().CreateObject("Start", &root.GetTransform()).AddComponent<StartPage>();
        world.Scene().Load();
    }
    ~ShippedRun() { orvanta::EntryPointBase::ResetRegistry(); }
};
} // namespace

TEST(ResourcesLoaderChoice, TheLoadTypePicksTheLoaderOnce) {
    {
        ShippedRun run(LoadType::Default);
        EXPECT_NE(dynamic_cast<orvanta::ResourcesLoaderDefault*>(
                      orvanta::EntryPointBase::ResourcesLoader.get()),
                  nullptr);
        EXPECT_FALSE(run.app->ButtonsMaterial) << "only the bytes loader loads the atlas textures";
    }
    {
        ShippedRun run(LoadType::StreamingAssets);
        EXPECT_NE(dynamic_cast<orvanta::ResourcesLoaderStreamingAssets*>(
                      orvanta::EntryPointBase::ResourcesLoader.get()),
                  nullptr);
        EXPECT_TRUE(run.world.LogContains("Can't find StreamingAssetsHelper."));
        EXPECT_FALSE(run.app->ButtonsMaterial);
    }
    orvanta::EntryPointBase::ResetRegistry();
    auto first = std::make_unique<ShippedRun>(LoadType::Bytes);
    const auto* loader = orvanta::EntryPointBase::ResourcesLoader.get();
    // A second creation (without a reset) keeps the loader but replaces the media player.
    const auto* player = orvanta::EntryPointBase::MediaPlayer.get();
    orvanta::EntryPointBase::Current.Reset();
    ShippedRun second(LoadType::Default, false);
    EXPECT_EQ(orvanta::EntryPointBase::ResourcesLoader.get(), loader);
    EXPECT_NE(orvanta::EntryPointBase::MediaPlayer.get(), player);
}

TEST(ResourcesLoaderChoice, WithBytesTheShippedAtlasesAreDecodedAndCutByTheirTexts) {
    ShippedRun run(LoadType::Bytes);
    ASSERT_TRUE(run.app->ButtonsMaterial);
    EXPECT_EQ(run.app->ButtonsMaterial->GetName(), "ButtonsAtlas");
    EXPECT_EQ(run.app->ButtonsMaterial->Width(), 248);
    EXPECT_EQ(run.app->ButtonsMaterial->GetWrapMode(), engine::WrapMode::Clamp);
    ASSERT_TRUE(run.app->ParticlesMaterial);
    auto& loader = *orvanta::EntryPointBase::ResourcesLoader;
    const auto buttons =
        loader.ExtractSprites(game::Application::ButtonsAtlasPath, run.app->ButtonsMaterial);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->GetName(), "button_green");
    EXPECT_EQ(buttons[2]->GetName(), "button_blue");
    EXPECT_EQ(buttons[0]->GetRect(), (engine::Rect{2, 2, 80, 60}));
    const auto particles =
        loader.ExtractSprites(game::Application::ParticlesAtlasPath, run.app->ParticlesMaterial);
    EXPECT_EQ(particles.size(), 4u);
    EXPECT_EQ(run.world.LogCount(engine::LogLevel::Error), 0u);
    EXPECT_FLOAT_EQ(
        orvanta::GraphicCoefficient::GetCoefficient(loader.GetAssets(), run.world.Log()), 1.0f)
        << "the shipped ScalingRules";
}
