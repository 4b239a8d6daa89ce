/*
 * Checks a loader that finds textures, sounds and sprites inside zip archives kept with the
 * streaming assets. The fixture writes a sea, a land and a damaged archive, with one picture name
 * present in two of them so that the order of opening decides which is found. The tests open
 * archives with LoadBundles, look things up with Load or ExtractSprites, and close archives by
 * name or by pointer. The loader also looks in the scene for a helper component when it is
 * constructed, so a helper has to exist before the loader does.
 */
#include "framework/resources-loader/ResourcesLoaderStreamingAssets.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/pages/NavigationController.h"
#include "framework/pages/PageBase.h"
#include "framework/resources-loader/AssetBundle.h"
#include "framework/resources-loader/StreamingAssetsHelperBase.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>

using orvanta::ResourcesLoaderStreamingAssets;
using test::TempAssets;

namespace {

// Stores the addresses it is handed, so a test can check that it was told of exactly the loader
// and the navigation it created.
class RecordingHelper final : public orvanta::StreamingAssetsHelperBase {
public:
    ResourcesLoaderStreamingAssets* loader = nullptr;
    orvanta::NavigationControllerBase* navigation = nullptr;
    void Init(ResourcesLoaderStreamingAssets& l) override { loader = &l; }
    void InitNavigationControllerActions(orvanta::NavigationControllerBase& n) override {
        navigation = &n;
    }
};

struct StreamingLoader : testing::Test {
    test::TestWorld world;
    // Uses the log of the world, so it has to be declared after it.
    TempAssets assets{world.Log()};

    StreamingLoader() {
        // Image widths tell the archives apart: Sea.png is 2 wide here and 7 wide in the land
        // archive. SeaLong.png begins with the same name, which matters for lookups by prefix.
        assets.WriteStreaming(
            "bundles/sea.zip",
            TempAssets::Zip(
                {{"Assets/Resources/Art/Sea.png", TempAssets::Png(2, 2, 0x0000ffff)},
                 {"Assets/Resources/Art/SeaLong.png", TempAssets::Png(5, 5, 0x00ff00ff)},
                 {"Assets/Resources/Sounds/wave.wav", TempAssets::Wav(0.5)}}));
        assets.WriteStreaming(
            "bundles/land.zip",
            TempAssets::Zip(
                {{"Assets/Resources/Art/Sea.png", TempAssets::Png(7, 7, 0xff0000ff)},
                 {"Assets/Resources/Art/hill.png", TempAssets::Png(4, 4, 0xff0000ff)},
                 {"Assets/Resources/Art/hill.png.meta.txt",
                  "sprites:\n- name: top\n  x: 0\n  y: 2\n  width: 4\n  height: 2\n"}}));
        // The file exists and begins like an archive, so the failure comes from opening it and not
        // from finding it.
        assets.WriteStreaming("bundles/damaged.zip", "PK\x03\x04 not an archive");
    }
};

} // namespace

TEST_F(StreamingLoader, OpensEachArchiveOnceInTheOrderOfFirstOpening) {
    ResourcesLoaderStreamingAssets loader(assets.Files(), world.Log(), world.Scene());
    EXPECT_TRUE(world.LogContains("Can't find StreamingAssetsHelper."));
    loader.LoadBundles({"bundles/land.zip", "bundles/sea.zip"}, false);
    // Both archives are open already, so the reversed order changes nothing and no third slot
    // appears.
    loader.LoadBundles({"bundles/sea.zip", "bundles/land.zip"}, true);
    ASSERT_EQ(loader.GetLoadedAssetBundles().size(), 2u);
    EXPECT_EQ(loader.GetLoadedAssetBundles()[0]->GetName(), "land.zip");
    EXPECT_EQ(loader.GetLoadedAssetBundles()[1]->GetName(), "sea.zip");
    // The first open archive that has the name wins.
    EXPECT_EQ(loader.Load<engine::Texture>("art/sea")->Width(), 7)
        << "the lower-cased full path is the key";
    const auto clip = loader.Load<engine::AudioClip>("Sounds/wave");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->GetLength(), 0.5, 1e-3);

    // With the land archive closed, its 7-wide picture can no longer answer for Art/Sea.
    loader.UnloadBundle("land.zip", true);
    EXPECT_TRUE(world.LogContains("Unloading Bundle land.zip"));
    ASSERT_EQ(loader.GetLoadedAssetBundlesFileNames(), std::vector<std::string>{"bundles/sea.zip"});
    // A prefix may match a longer name: either image is an answer.
    const int width = loader.Load<engine::Texture>("Art/Sea")->Width();
    EXPECT_TRUE(width == 2 || width == 5) << width;
    // A name that is not open is ignored and leaves the remaining archive alone.
    loader.UnloadBundle("nothing.zip", true);
    EXPECT_EQ(loader.GetLoadedAssetBundles().size(), 1u);
}

TEST_F(StreamingLoader, MissingAssetsAndDamagedArchives) {
    ResourcesLoaderStreamingAssets loader(assets.Files(), world.Log(), world.Scene());
    loader.LoadBundles({"bundles/damaged.zip", "bundles/missing.zip", "bundles/sea.zip"}, false);
    EXPECT_TRUE(world.LogContains("damaged.zip")) << "a damaged archive is named in the log";
    ASSERT_EQ(loader.GetLoadedAssetBundles().size(), 3u) << "unopened archives keep an empty slot";
    // Slots keep the order of the request, so the damaged archive is a null pointer at index 0.
    // Code that walks the list has to check each entry.
    EXPECT_FALSE(loader.GetLoadedAssetBundles()[0]);
    loader.LoadBundles({"bundles/damaged.zip"}, false);
    EXPECT_EQ(loader.GetLoadedAssetBundles().size(), 3u) << "and are not tried again";
    EXPECT_EQ(loader.Load<engine::Texture>("Art/SeaLong")->Width(), 5)
        << "the searches pass over empty slots";
    // Caught by hand because the text is checked too: it carries the full path in lower case, as
    // it was searched for, and not the name the caller gave.
    try {
        loader.Load<engine::Texture>("Art/Ghost");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Incorrect asset name:assets/resources/art/ghost");
    }
    EXPECT_THROW(loader.Load<engine::AudioClip>("Art/Sea"), std::invalid_argument)
        << "a picture is no sound";
    // An archive name that steps out of the streaming assets is refused, not opened.
    loader.LoadBundles({"../Resources/x.zip"}, false);
    EXPECT_TRUE(world.LogContains("asset name refused"));
    // A refused name also takes an empty slot, at the end of the list.
    EXPECT_FALSE(loader.GetLoadedAssetBundles().back());
}

TEST_F(StreamingLoader, SpritesComeFromTheArchivesByTheFullPathTheCallerGives) {
    ResourcesLoaderStreamingAssets loader(assets.Files(), world.Log(), world.Scene());
    loader.LoadBundles({"bundles/land.zip"}, false);
    const auto sprites = loader.ExtractSprites("Assets/Resources/Art/hill.png", nullptr);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->GetName(), "top");
    // The text beside the picture counts y from the bottom and the rectangle counts it from the
    // top: in an image 4 high, y 2 with height 2 becomes 4 - 2 - 2 = 0.
    EXPECT_EQ(sprites[0]->GetRect(), (engine::Rect{0, 0, 4, 2}));
    EXPECT_THROW(loader.ExtractSprites("Art/hill.png", nullptr), std::invalid_argument)
        << "a path relative to the resources finds nothing in the archives";
}

TEST_F(StreamingLoader, UnloadingAnArchiveClosesIt) {
    ResourcesLoaderStreamingAssets loader(assets.Files(), world.Log(), world.Scene());
    loader.LoadBundles({"bundles/sea.zip"}, false);
    const auto texture = loader.Load<engine::Texture>("Art/SeaLong");
    loader.Unload(texture);
    EXPECT_EQ(loader.GetLoadedAssetBundles().size(), 1u) << "unloading a texture closes no archive";
    EXPECT_TRUE(texture->HasData()) << "and leaves the texture its caller still holds";
    // This copy of the pointer keeps the bundle object alive after the loader drops it, so its
    // closed state can still be checked.
    const auto bundle = loader.GetLoadedAssetBundles()[0];
    loader.Unload(bundle);
    EXPECT_TRUE(loader.GetLoadedAssetBundles().empty());
    EXPECT_TRUE(loader.GetLoadedAssetBundlesFileNames().empty());
    EXPECT_FALSE(bundle->IsOpen());
    // The lookup fails although the texture loaded earlier is still held here, so closing the
    // archive leaves nothing behind that answers for the name.
    EXPECT_THROW(loader.Load<engine::Texture>("Art/SeaLong"), std::invalid_argument);
    loader.LoadBundles({"bundles/sea.zip"}, false);
    EXPECT_EQ(loader.Load<engine::Texture>("Art/SeaLong")->Width(), 5)
        << "the file can be opened again";
}

TEST_F(StreamingLoader, TheHelperInTheSceneIsToldOfTheLoaderAndTheNavigation) {
    // Added before the loader is constructed, since the loader's constructor is where the helper
    // is found and told.
    auto& helper = world.Scene().CreateObject("Bundles").AddComponent<RecordingHelper>();
    ResourcesLoaderStreamingAssets loader(assets.Files(), world.Log(), world.Scene());
    EXPECT_EQ(helper.loader, &loader);
    EXPECT_FALSE(world.LogContains("Can't find StreamingAssetsHelper."));
    auto& page = world.Scene().CreateObject("Start").AddComponent<orvanta::PageBase>();
    orvanta::NavigationController navigation(page);
    // The navigation reaches the helper through the loader; the test does not hand it over
    // directly.
    loader.SetNavigationController(navigation);
    EXPECT_EQ(helper.navigation, &navigation);
}
