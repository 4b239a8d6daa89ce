/*
 * Runs the game's application over its shipped resources and checks which resources loader the
 * load type picks and where the two atlases then get their pictures. ShippedRun builds a deferred
 * world, mounts the resources, fills in the application's fields and loads the scene last, so the
 * choice is made with everything in place. The loader, the media player and the current entry
 * point are static members of EntryPointBase, so they outlive a scene. For that reason a run
 * clears the registry when it starts, unless told not to, and again when it ends.
 */
#include "engine/assets/AssetFileSystem.h"
#include "engine/render/Atlas.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/pages/PageBase.h"
#include "framework/resources-loader/GraphicCoefficient.h"
#include "framework/resources-loader/ResourcesLoaderBytes.h"
#include "framework/resources-loader/ResourcesLoaderDefault.h"
#include "framework/resources-loader/ResourcesLoaderStreamingAssets.h"
#include "game/application/Application.h"
#include "game/sorting-core/CorrectAnswerBurst.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using LoadType = orvanta::EntryPointBase::ResourcesLoadType;

namespace {
class StartPage final : public orvanta::PageBase {};

// The game's application over the resources it ships, with the given loader choice.
struct ShippedRun {
    // With deferred loading the scene waits for the explicit Load call at the end of the
    // constructor. It must stay the first member, because the atlases below take its log while
    // they are being initialized.
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    game::Application* app = nullptr;
    std::shared_ptr<engine::Atlas> buttons = Folder(game::Application::ButtonsAtlasPath);
    std::shared_ptr<engine::Atlas> particles = Folder(game::CorrectAnswerBurst::AtlasFolder);

    // Makes an atlas that reads a folder of pictures straight from disk, without the mounted asset
    // system. Tests keep the shared pointers, so they look at the same atlas objects the
    // application was given.
    std::shared_ptr<engine::Atlas> Folder(const char* folder) {
        return std::make_shared<engine::Atlas>(std::string(SORTING_GAME_RESOURCES) + "/" + folder,
                                               std::make_shared<engine::DiskFileSource>(),
                                               world.Log());
    }

    // Pass false for resetRegistry to start an application on top of the static state an earlier
    // run left behind.
    explicit ShippedRun(LoadType type, bool resetRegistry = true) {
        if (resetRegistry) orvanta::EntryPointBase::ResetRegistry();
        auto assets = std::make_shared<engine::AssetFileSystem>(world.Log());
        assets->MountResources(SORTING_GAME_RESOURCES);
        engine::SceneObject& root = world.Scene().CreateObject("Application");
        app = &root.AddComponent<game::Application>(world.Store());
        app->Assets = assets;
        app->LoadType = type;
        app->ButtonsAtlas = buttons;
        app->ParticlesAtlas = particles;
        app->StartPage =
            &world.Scene().CreateObject("Start", &root.GetTransform()).AddComponent<StartPage>();
        // Everything the application reads on loading has to be assigned before this call.
        world.Scene().Load();
    }
    // The body runs before the members are destroyed, so the registry is emptied while the world
    // still exists.
    ~ShippedRun() { orvanta::EntryPointBase::ResetRegistry(); }
};
} // namespace

TEST(ResourcesLoaderChoice, TheLoadTypePicksTheLoaderOnce) {
    {
        // Each of the first two runs has its own block, so its destructor clears the registry
        // before the next load type is tried.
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
        // The scene has no such helper. The loader is still picked, and the lack shows up as a log
        // line.
        EXPECT_TRUE(run.world.LogContains("Can't find StreamingAssetsHelper."));
        EXPECT_FALSE(run.app->ButtonsMaterial);
    }
    orvanta::EntryPointBase::ResetRegistry();
    auto first = std::make_unique<ShippedRun>(LoadType::Bytes);
    const auto* loader = orvanta::EntryPointBase::ResourcesLoader.get();
    // A second creation (without a reset) keeps the loader but replaces the media player.
    const auto* player = orvanta::EntryPointBase::MediaPlayer.get();
    // Clears just the current entry point. A full reset would drop the loader too, and there would
    // be nothing left to compare.
    orvanta::EntryPointBase::Current.Reset();
    // Asks for Default while a bytes loader is registered, so an unchanged pointer shows that the
    // new load type was not applied.
    ShippedRun second(LoadType::Default, false);
    EXPECT_EQ(orvanta::EntryPointBase::ResourcesLoader.get(), loader);
    EXPECT_NE(orvanta::EntryPointBase::MediaPlayer.get(), player);
}

TEST(ResourcesLoaderChoice, WithBytesTheShippedSheetsAreDecodedCutByTheirTextsAndDrawnFrom) {
    ShippedRun run(LoadType::Bytes);
    ASSERT_TRUE(run.app->ButtonsMaterial);
    EXPECT_EQ(run.app->ButtonsMaterial->GetName(), "ButtonsAtlas");
    EXPECT_EQ(run.app->ButtonsMaterial->GetWrapMode(), engine::WrapMode::Clamp);
    ASSERT_TRUE(run.app->ParticlesMaterial);
    // Borrows the atlas and the texture from the run, which outlives the loop. The folder is both
    // the path to read and the label in failure messages.
    struct Sheet {
        engine::Atlas& atlas;
        engine::Texture* texture;
        const char* folder;
    };
    for (const Sheet& sheet : {Sheet{*run.buttons, run.app->ButtonsMaterial.get(), "Art/Buttons/ButtonsAtlas"},
                               Sheet{*run.particles, run.app->ParticlesMaterial.get(),
                                     game::CorrectAnswerBurst::AtlasFolder}}) {
        // A second atlas over the same folder is never given to the application, so its names and
        // sizes come from the separate pictures and serve as the reference for the sheet.
        EXPECT_TRUE(sheet.atlas.UsesSheet()) << sheet.folder;
        // Every picture of the folder is on the sheet, at the size the picture has.
        engine::Atlas pictures(std::string(SORTING_GAME_RESOURCES) + "/" + sheet.folder,
                               std::make_shared<engine::DiskFileSource>(), run.world.Log());
        // Without this an empty or mistyped folder would skip the loop below and pass with nothing
        // compared.
        ASSERT_FALSE(pictures.GetSpriteNames().empty());
        for (const std::string& name : pictures.GetSpriteNames()) {
            const engine::Sprite* sprite = sheet.atlas.GetSprite(name);
            ASSERT_NE(sprite, nullptr) << name;
            // Compares addresses: the sprite must be drawn from the very texture the application
            // loaded, not from an equal copy.
            EXPECT_EQ(sprite->GetTexture(), sheet.texture) << name;
            EXPECT_EQ(sprite->GetSize(), *pictures.GetSpriteSize(name)) << name;
        }
    }
    // Checked after all sprites were looked up, so a complaint logged during a lookup counts as
    // well as one from loading.
    EXPECT_EQ(run.world.LogCount(engine::LogLevel::Error), 0u);
    EXPECT_EQ(run.world.LogCount(engine::LogLevel::Warning), 0u);
    auto& loader = *orvanta::EntryPointBase::ResourcesLoader;
    EXPECT_FLOAT_EQ(
        orvanta::GraphicCoefficient::GetCoefficient(loader.GetAssets(), run.world.Log()), 1.0f)
        << "the shipped ScalingRules";
}

TEST(ResourcesLoaderChoice, WithoutBytesTheAtlasesDrawTheirOwnPictures) {
    // Both atlases are still assigned to the application here, so the load type alone decides that
    // no sheet is used.
    ShippedRun run(LoadType::Default);
    EXPECT_FALSE(run.buttons->UsesSheet());
    EXPECT_FALSE(run.particles->UsesSheet());
}
