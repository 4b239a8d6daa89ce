// The default loader, the archive-list loader, the per-widget loader, the texture wrapper and
// the graphic coefficient.
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources-loader/AssetBundle.h"
#include "framework/resources-loader/GraphicCoefficient.h"
#include "framework/resources-loader/ResourcesLoaderDefault.h"
#include "framework/resources-loader/ResourcesLoaderDeprecated.h"
#include "framework/resources-loader/ResourcesLoaderFromAssetBundle.h"
#include "framework/resources-loader/ResourcesWrapper.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>

using test::TempAssets;

namespace {

// A picture 8 wide and 4 high; the unequal sides let a test tell from the width that this picture
// was really decoded.
constexpr const char* Svg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" viewBox="0 0 8 4">
<rect x="0" y="0" width="8" height="4" fill="#ff0000"/></svg>)";

// EntryPointBase keeps its current app and loader in static members, which would carry over from
// one test to the next, so the registry is reset at both ends. The destructor body runs before the
// members are destroyed, so a Current that points into this world is cleared while the world still
// exists. The assets log into the world's log, so the world must be declared first.
struct Resources : testing::Test {
    test::TestWorld world;
    TempAssets assets{world.Log()};
    Resources() { orvanta::EntryPointBase::ResetRegistry(); }
    ~Resources() override { orvanta::EntryPointBase::ResetRegistry(); }
};

} // namespace

TEST_F(Resources, DefaultLoaderServesPicturesSoundsAndImportedSheets) {
    orvanta::ResourcesLoaderDefault loader(assets.Files(), world.Log());
    assets.Write("Art/flag.svg", Svg);
    assets.Write("Art/sheet.png", TempAssets::Png(4, 4, 0xff0000ff));
    assets.Write("Art/sheet.png.meta.txt",
                 "sprites:\n- name: a\n  x: 0\n  y: 0\n  width: 2\n  height: 2\n"
                 "- name: b\n  x: 2\n  y: 2\n  width: 2\n  height: 2\n");
    // Names are given without an extension; the loader finds "flag.svg" for "Art/flag" and names
    // the texture after the last part of the path.
    const auto flag = loader.Load<engine::Texture>("Art/flag");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->Width(), 8);
    EXPECT_EQ(flag->GetName(), "flag");
    EXPECT_EQ(loader.Load<engine::Texture>("Art/flag"), flag) << "the same object while it is held";
    // The line count is taken before the failing load, so the comparison catches any new line,
    // whatever its text.
    const std::size_t lines = world.Log().Lines().size();
    EXPECT_FALSE(loader.Load<engine::Texture>("Art/none"));
    EXPECT_EQ(world.Log().Lines().size(), lines) << "a missing asset is no error";

    // The sheet is cut without a texture being passed in, and this name keeps its ".png".
    const auto sprites = loader.ExtractSprites("Art/sheet.png", nullptr);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1]->GetName(), "b");
    // The text measures y from the bottom and the sprite's rectangle from the top: in a sheet 4
    // high, y 2 with height 2 becomes 4 - 2 - 2 = 0.
    EXPECT_EQ(sprites[1]->GetRect(), (engine::Rect{2, 0, 2, 2}));
    EXPECT_TRUE(loader.ExtractSprites("Art/flag", nullptr).empty())
        << "a picture without a text has no sprites";

    // A texture's pixels are freed; a scene object is destroyed.
    loader.Unload(flag);
    // The test still holds the texture, so the object outlives the unload and can be asked whether
    // its pixels are gone.
    EXPECT_FALSE(flag->HasData());
    engine::SceneObject& object = world.Scene().CreateObject("Loaded");
    engine::Ref<engine::SceneObject> ref = &object;
    loader.Unload(object);
    // The object is checked after a frame has run; by then it is destroyed and the Ref to it reads
    // as empty.
    world.StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(Resources, ArchiveListLoaderReadsTheResourcesFolderAndItsFindersAlwaysFail) {
    orvanta::ResourcesLoaderFromAssetBundle loader(assets.Files(), world.Log());
    assets.Write("Art/flag.svg", Svg);
    const auto flag = loader.Load<engine::Texture>("Art/flag");
    ASSERT_TRUE(flag);
    loader.Unload(flag);
    EXPECT_TRUE(flag->HasData()) << "it releases nothing";
    try {
        // The finder throws even though the flag picture exists. The message carries the path in
        // lower case, so it does not match the caller's spelling.
        loader.FindAssetByFullPath("Assets/Resources/Art/Flag");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Incorrect asset name:assets/resources/art/flag");
    }
    assets.WriteStreaming("level.zip", TempAssets::Zip({{"Assets/Resources/a.txt", "a"}}));
    // The list is shared, not handed over: the loader works on the same vector the test holds,
    // which is why emptying it can be seen from here.
    auto bundles = std::make_shared<orvanta::ResourcesLoaderFromAssetBundle::AssetBundleList>();
    bundles->push_back(
        orvanta::AssetBundle::Open(assets.Files(), world.Log(), "level.zip", "level"));
    loader.SetAssetBundles(bundles);
    // The archive is looked up by its file name, not by the second name "level" given to Open.
    EXPECT_TRUE(loader.IsAssetBundleLoaded("level.zip"));
    // Keeps the archive alive after the list is emptied, so that the test can see it was closed
    // and not merely dropped from the list.
    const auto bundle = bundles->front();
    loader.UnloadAllAssetBundles();
    EXPECT_TRUE(bundles->empty()) << "the caller's list is the one emptied";
    EXPECT_FALSE(bundle->IsOpen());
    EXPECT_FALSE(loader.IsAssetBundleLoaded("level.zip"));
}

// The comma is the decimal sign and a dot is skipped as a group separator, so "1,25" is 1.25 while
// "1.25" reads as 125.
TEST_F(Resources, GraphicCoefficientReadsACommaDecimal) {
    struct Case {
        const char* json;
        float expected;
    };
    const Case cases[] = {{R"({"scaleCoeff":"1,25"})", 1.25f},
                          {R"({"scaleCoeff":"1.25"})", 125.0f},
                          {R"({"scaleCoeff":"2"})", 2.0f}};
    // The same file is overwritten for each case, so the coefficient must be read afresh on every
    // call; a remembered value would fail from the second case on.
    for (const Case& c : cases) {
        assets.Write("ScalingRules.json", c.json);
        EXPECT_FLOAT_EQ(orvanta::GraphicCoefficient::GetCoefficient(assets.Files(), world.Log()),
                        c.expected)
            << c.json;
    }
    assets.Write("Sub/Rules.json", R"({"scaleCoeff":"0,5"})");
    // Both kinds of slash may be mixed in a path, and the part up to the Resources folder is taken
    // off before the file is looked up.
    EXPECT_FLOAT_EQ(orvanta::GraphicCoefficient::GetCoefficient(
                        assets.Files(), world.Log(), "Assets\\Resources/Sub\\Rules.json"),
                    0.5f);
    // A path that does not go through a Resources folder gives the neutral 1 and a log line.
    EXPECT_FLOAT_EQ(orvanta::GraphicCoefficient::GetCoefficient(assets.Files(), world.Log(),
                                                                "Assets/Other.json"),
                    1.0f);
    EXPECT_TRUE(
        world.LogContains("GraphicCoefficient.GetCoefficient:Insert correct path for jsonPath."));
    EXPECT_FLOAT_EQ(orvanta::GraphicCoefficient::GetCoefficient(assets.Files(), world.Log(),
                                                                "Resources/Missing.json"),
                    1.0f);
    assets.Write("Bad.json", R"({"scaleCoeff":"big"})");
    // A readable file whose value is no number throws, while a missing or malformed file falls
    // back to 1. Callers have to expect both outcomes.
    EXPECT_THROW(orvanta::GraphicCoefficient::GetCoefficient(assets.Files(), world.Log(),
                                                             "Resources/Bad.json"),
                 std::invalid_argument);
    assets.Write("Broken.json", R"({"scaleCoeff":)");
    EXPECT_FLOAT_EQ(orvanta::GraphicCoefficient::GetCoefficient(assets.Files(), world.Log(),
                                                                "Resources/Broken.json"),
                    1.0f);
    EXPECT_TRUE(world.LogContains("Broken.json"))
        << "a malformed text is named and counts as missing";
}

TEST_F(Resources, WrapperFollowsTheLoadTypeAndReleasesEachTheRightWay) {
    assets.Write("Art/raw.png.bytes", TempAssets::Png(3, 2, 0xff0000ff));
    assets.Write("Art/flag.svg", Svg);
    orvanta::ResourcesWrapper wrapper(assets.Files(), world.Log());
    // No entry point is registered yet, so the wrapper reads plain resources and does not find the
    // ".bytes" file.
    EXPECT_FALSE(wrapper.Load("Art/raw", engine::FilterMode::Point))
        << "without Bytes the resources folder is read";
    const auto flag = wrapper.Load("Art/flag", engine::FilterMode::Bilinear);
    ASSERT_TRUE(flag);

    // The smallest entry point that can be created. The factory methods must return references
    // they do not have, so they throw; this test needs nothing but the load type.
    struct App final : orvanta::EntryPointBase {
        orvanta::UIButtonSimple& CreateUiButtonSimple(engine::SceneObject&) override { throw std::logic_error("none"); }
        orvanta::UIButtonLockable& CreateUiButtonLockable(engine::SceneObject&) override {
            throw std::logic_error("none");
        }
        orvanta::NavigationControllerBase& InitNavigationController() override {
            throw std::logic_error("none");
        }
        void SetStartPage(engine::SceneObject&) override {}
    };
    orvanta::EntryPointBase::Current = &world.Scene().CreateObject("App").AddComponent<App>();
    // The wrapper already exists, so the load type has to be looked up at each load and not fixed
    // at construction.
    orvanta::EntryPointBase::Current->LoadType = orvanta::EntryPointBase::ResourcesLoadType::Bytes;
    const auto raw = wrapper.Load("Art/raw", engine::FilterMode::Point);
    ASSERT_TRUE(raw) << "the raw asset named with \".png\" appended";
    EXPECT_EQ(raw->Width(), 3);
    EXPECT_EQ(raw->GetFilterMode(), engine::FilterMode::Point);
    EXPECT_TRUE(wrapper.IsFromBytes(raw));
    wrapper.UnloadAsset(raw);
    // Unloading also makes the wrapper forget the texture, so it no longer counts as loaded from
    // bytes.
    EXPECT_FALSE(wrapper.IsFromBytes(raw));
    EXPECT_FALSE(raw->HasData());
    // The flag came from the resources folder before the load type changed. It must be released by
    // the way it was loaded, not by the type in force now.
    wrapper.UnloadAsset(flag);
    EXPECT_FALSE(flag->HasData());
    // Unloading null must be accepted without an exception.
    wrapper.UnloadAsset(nullptr);
}

TEST_F(Resources, PerWidgetLoaderFillsItsWidgetWhileEnabled) {
    assets.Write("Art/flag.svg", Svg);
    assets.Write("Atlases/Icons/star.svg", Svg);
    // The widget loaders have no loader of their own and go through this shared one, so it must be
    // set before the first of them is enabled.
    orvanta::EntryPointBase::ResourcesLoader =
        std::make_shared<orvanta::ResourcesLoaderDefault>(assets.Files(), world.Log());
    engine::Scene& scene = world.Scene();

    engine::SceneObject& picture = scene.CreateObject("Picture");
    // The object is switched off while it is put together, because the loading happens on
    // enabling: the target and the path must both be in place by then.
    picture.SetActive(false);
    auto& texture = picture.AddComponent<engine::UITexture>();
    auto& pictureLoader = picture.AddComponent<orvanta::ResourcesLoaderDeprecated>();
    pictureLoader.TargetTexture = &texture;
    pictureLoader.PathForLoading = "Art/flag";
    picture.SetActive(true);
    ASSERT_TRUE(texture.GetMainTexture());
    EXPECT_EQ(texture.GetMainTexture()->GetName(), "flag");
    // Holding the texture here keeps the object alive after the widget lets go of it, so its freed
    // pixels can be checked.
    const auto loaded = texture.GetMainTexture();
    picture.SetActive(false);
    EXPECT_FALSE(texture.GetMainTexture());
    EXPECT_FALSE(loaded->HasData());

    engine::SceneObject& icon = scene.CreateObject("Icon");
    icon.SetActive(false);
    auto& sprite = icon.AddComponent<engine::UISprite>();
    auto& iconLoader = icon.AddComponent<orvanta::ResourcesLoaderDeprecated>();
    iconLoader.TargetSprite = &sprite;
    // For a sprite target the path names a folder, and each picture's name without its extension,
    // here "star", is the sprite's name in the atlas.
    iconLoader.PathForLoading = "Atlases/Icons";
    icon.SetActive(true);
    ASSERT_TRUE(sprite.GetAtlas());
    EXPECT_TRUE(sprite.GetAtlas()->HasSprite("star"));

    struct Case {
        const char* object;
        bool target;
        const char* path;
        const char* line;
    };
    const Case cases[] = {
        {"Bare", false, "Art/flag",
         "ResourcesLoaderDeprecated on Bare: set TargetTexture or TargetSprite."},
        {"NoPath", true, "", "ResourcesLoaderDeprecated on NoPath: get correct PathForLoading."},
        {"Wrong", true, "Art/none",
         "ResourcesLoaderDeprecated on Wrong: Can not load Texture. Get correct PathForLoading."},
    };
    // Each faulty setup must log its own line, naming the scene object, and leave the widget
    // without a texture.
    for (const Case& c : cases) {
        engine::SceneObject& o = scene.CreateObject(c.object);
        o.SetActive(false);
        auto& widget = o.AddComponent<engine::UITexture>();
        auto& l = o.AddComponent<orvanta::ResourcesLoaderDeprecated>();
        // The widget is present in every case; "Bare" differs in that the loader is not told about
        // it, so the loader does not search for a target by itself.
        if (c.target) l.TargetTexture = &widget;
        l.PathForLoading = c.path;
        o.SetActive(true);
        EXPECT_TRUE(world.LogContains(c.line)) << c.line;
        EXPECT_FALSE(widget.GetMainTexture());
    }
}

TEST_F(Resources, PathForLoadingComesFromTheResourcesFolder) {
    auto& l = world.Scene().CreateObject("Map").AddComponent<orvanta::ResourcesLoaderDeprecated>();
    // What follows the Resources folder is kept and the extension dropped, wherever in the path
    // that folder lies: "Assets/Game/Resources/Maps/sea.png" becomes "Maps/sea".
    l.FullPath = "Assets/Game/Resources/Maps/sea.png";
    l.UpdatePathForLoad();
    EXPECT_EQ(l.PathForLoading, "Maps/sea");
    EXPECT_EQ(l.CurrentPathStatus, orvanta::ResourcesLoaderDeprecated::PathStatus::CorrectPath);
    // The same component is used again, so this also shows that the earlier path is cleared and
    // not left behind when the new one is refused.
    l.FullPath = "Assets/Art/sea.png";
    l.UpdatePathForLoad();
    EXPECT_EQ(l.PathForLoading, "");
    EXPECT_EQ(l.CurrentPathStatus,
              orvanta::ResourcesLoaderDeprecated::PathStatus::OutsideOfResources);
    EXPECT_TRUE(world.LogContains("ResourcesLoaderDeprecated on Map Please place the file sea "
                                  "inside the 'Resources' folder"));
}
