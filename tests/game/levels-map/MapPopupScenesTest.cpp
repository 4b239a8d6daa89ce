// The shipped hats and reward popup templates over the game's own resources.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/Font.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/application/Application.h"
#include "game/levels-map/HatsPopup.h"
#include "game/levels-map/RewardPopup.h"
#include "game/options/OptionsProvider.h"
#include "game/levels-map/HatsPopupScene.h"
#include "game/levels-map/MapPopupFrame.h"
#include "game/levels-map/RewardPopupScene.h"
#include "game/scene/SceneArt.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Sets up what both popup builders need: the art with its atlases, and a UI object to put the
// popups under. The log belongs to the test world, so complaints from loading the atlases count
// against a test as well.
struct Scenes : testing::Test {
    test::TestWorld world;
    game::SceneArt art;
    engine::SceneObject* ui = nullptr;

    Scenes() {
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        // The cache is made from art.files, so the file source has to be set first.
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.popups = art.MakeAtlas("Art/Popups");
        art.buttons = art.MakeAtlas(game::Application::ButtonsAtlasPath);
        world.Scene().GetScreen().SetSize(1920, 1080);
        ui = &world.Scene().CreateObject("UI Root");
        // Sets the root's default font for the UI placed under it; the popups are instantiated as
        // children of this object.
        ui->AddComponent<engine::UIRoot>().SetDefaultFont(engine::Font::OpenDefault(world.Log()));
        ui->AddComponent<engine::UICamera>();
    }
    void ExpectCleanLog() {
        // Counts complaints since the world was made, so it belongs at the end of a test. The last
        // four log lines are added to the failure to show the cause, though they may include
        // harmless ones.
        const std::size_t complaints =
            world.LogCount(engine::LogLevel::Error) + world.LogCount(engine::LogLevel::Warning);
        EXPECT_EQ(complaints, 0u);
        if (complaints)
            for (const std::string& line : world.LastLogLines(4)) ADD_FAILURE() << line;
    }
};

TEST_F(Scenes, TheHatsPopupPlaysTheWholeUnlockFromItsOwnArtWithoutAComplaint) {
    auto templ = game::HatsPopupScene::Build(art);
    engine::SceneObject& object = templ->Instantiate(world.Scene(), &ui->GetTransform());
    auto* popup = object.GetComponent<game::HatsPopup>();
    ASSERT_NE(popup, nullptr);
    const engine::SkeletonData* data = popup->Skeleton->GetSkeletonData();
    ASSERT_NE(data, nullptr);
    // The names come from the popup's own constants, so renaming an animation in the code or in
    // the art alone fails here.
    for (const char* name : {game::HatsPopup::BoxIdleAnimation, game::HatsPopup::NewHatAnimation,
                             game::HatsPopup::IdleAnimation})
        EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    EXPECT_NEAR(data->FindAnimation(game::HatsPopup::NewHatAnimation)->duration, 1.5f, 0.2f);
    // Hat 0 is looked up too, which makes 16 skins for 15 hats.
    for (int hat = 0; hat <= 15; ++hat)
        EXPECT_NE(data->FindSkin(game::HatsPopup::SkinName(hat)), nullptr) << hat;
    // Every picture any skin can show is in the skeleton's atlas.
    engine::Atlas* atlas = popup->Skeleton->GetAtlas();
    ASSERT_NE(atlas, nullptr);
    for (const auto& skin : data->GetSkins())
        for (const auto& slot : skin.slots)
            for (const auto& [name, attachment] : slot)
                EXPECT_TRUE(atlas->HasSprite(attachment.sprite)) << skin.name << ": " << attachment.sprite;

    engine::MemoryKeyValueStore store;
    auto options = std::make_shared<game::OptionsProvider>(store, world.Log(), world.Clock());
    // Step 1 with a hat due is the state for the first unlock, which is why the skin checked at
    // the end is "1".
    options->SetNewHatStep(1);
    options->SetOpenNewHat(true);
    world.StepSeconds(0.2);
    // Counts the calls instead of setting a flag, so a second call by the time of the check would
    // be noticed.
    int unlocks = 0;
    popup->Init(options, [&] { ++unlocks; });
    // The box opens by itself about 3 s in, so the unlock has been reported by now. The 3 s after
    // it leave room for the new hat's animation of about 1.5 s before the progress bar is checked.
    world.StepSeconds(3.2);
    EXPECT_EQ(unlocks, 1);
    world.StepSeconds(3);
    EXPECT_TRUE(popup->ProgressBar->GetSceneObject().IsActiveInHierarchy());
    // The unlock starts the count anew: nothing collected yet of the three steps to the next hat.
    EXPECT_EQ(popup->ProgressLabel->GetText(), "0 / 3");
    EXPECT_EQ(popup->Skeleton->GetSkinName(), "1");
    ExpectCleanLog();
}

TEST_F(Scenes, TheRewardPopupHasAllFiveBadgesAndPictures) {
    auto templ = game::RewardPopupScene::Build(art);
    engine::SceneObject& object = templ->Instantiate(world.Scene(), &ui->GetTransform());
    auto* popup = object.GetComponent<game::RewardPopup>();
    ASSERT_NE(popup, nullptr);
    engine::Atlas* atlas = popup->Badge->GetAtlas();
    ASSERT_NE(atlas, nullptr);
    // The badges are sprites in the atlas, while the mascot pictures are separate files, so each
    // number is checked in two places.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(atlas->HasSprite(game::RewardPopup::BadgePrefix + std::to_string(n))) << n;
        EXPECT_TRUE(std::filesystem::exists(art.Path(game::RewardPopup::PlimoViewPath + std::to_string(n) + ".svg")))
            << n;
    }
    EXPECT_TRUE(atlas->HasSprite("hats_card"));
    // The popup is never given a reward here. Stepping it as built checks that the template alone
    // runs without warnings or errors.
    world.StepSeconds(1.5);
    ExpectCleanLog();
}

} // namespace
