/*
 * Builds pages in a small offscreen scene and checks, through pixels, byte counts and hold counts,
 * when the art listed by a page is made, kept, released and packed again. The PageArt fixture
 * supplies two atlases and a texture cache over in-memory SVG files; Page puts a page together,
 * and Frame steps the scene and copies its pixels so that two moments can be compared. Tests of
 * background work block a single worker thread, which keeps jobs queued for as long as the test
 * needs to look at them. The last two tests draw nothing and check field setting by name and the
 * list of asset paths.
 */
#include "framework/resources-loader/ResourcesLoaderSettingsUi.h"

#include "../../engine/render/Offscreen.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/layout/Scaler.h"
#include "framework/resources-loader/ReflectionLoader.h"

#include <gtest/gtest.h>

#include <future>

namespace orvanta::test {
namespace {

using namespace engine;
using engine::test::MemoryFileSource;
using engine::test::Offscreen;
using engine::test::SolidSvg;
using engine::test::SplitSvg;

// Pages of a 200 x 200 frame: each page an object with its loader settings, an atlas sprite
// and an SVG picture under it.
struct PageArt : ::testing::Test {
    // The files are added before the atlases and the cache that read them are created. The halves
    // of the split images differ in colour, so one probed pixel tells which side of an image was
    // drawn there.
    PageArt() {
        files->Add("art/split.svg", SplitSvg(40, 40, "#ff0000", "#0000ff"));
        files->Add("shared/green.svg", SolidSvg(40, 40, "#00ff00"));
        files->Add("pictures/back.svg", SplitSvg(200, 40, "#ffff00", "#00ffff"));
        atlas = std::make_shared<Atlas>("art", files, view.log);
        shared = std::make_shared<Atlas>("shared", files, view.log);
        cache = std::make_shared<TextureCache>(files, view.log);
        root = &view.scene.CreateObject("UI Root");
        root->AddComponent<UIRoot>();
    }

    // Builds a page whose parts do not overlap, so each can be probed alone: the picture covers x
    // -100 to 100 and y 40 to 80, the split sprite x -70 to -10, and the green one x 10 to 70,
    // both at y -50 to 10. The page takes its own atlas as an argument but uses the fixture's
    // current shared atlas and cache, so a test can replace those members before calling this.
    SceneObject& Page(const char* name, const std::shared_ptr<Atlas>& own) {
        SceneObject& page = view.scene.CreateObject(name, &root->GetTransform());
        page.AddComponent<UIPanel>();
        auto& settings = page.AddComponent<ResourcesLoaderSettingsUi>();
        SceneObject& back = view.scene.CreateObject("Back", &page.GetTransform());
        back.GetTransform().SetLocalPosition({0, 60, 0});
        auto& picture = back.AddComponent<UITexture>();
        picture.SetSvg(cache, "pictures/back.svg");
        picture.SetDimensions(200, 40);
        Sprite(page, own, "split", {-40, -20});
        Sprite(page, shared, "green", {40, -20});
        // The lists are filled between UnloadAssets and LoadAssets, so the load runs with both
        // atlases and the picture in place.
        settings.UnloadAssets();
        settings.ListAtlas(own);
        settings.ListAtlas(shared);
        settings.ListPicture(picture);
        settings.LoadAssets();
        return page;
    }
    // The image is 40 pixels wide but is shown 60 wide. The scale an atlas is packed at follows
    // the transforms, not this size: at a page scale of 1.5 the packed rectangle is 40 * 1.5 = 60
    // wide.
    SceneObject& Sprite(SceneObject& page, const std::shared_ptr<Atlas>& from, const char* name, Vector2 at) {
        SceneObject& o = view.scene.CreateObject(name, &page.GetTransform());
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto& s = o.AddComponent<UISprite>();
        s.SetAtlas(from);
        s.SetSpriteName(name);
        s.SetDimensions(60, 60);
        return o;
    }
    // The pictures of the atlases and the cache made on one worker thread.
    std::shared_ptr<WorkerPool> OneWorker() {
        // With a single thread, one blocking job is enough to keep whatever is posted after it
        // waiting.
        auto workers = std::make_shared<WorkerPool>(1);
        atlas->SetWorkers(workers);
        shared->SetWorkers(workers);
        cache->SetWorkers(workers);
        return workers;
    }
    // Steps first and then copies, because the next step draws over the same surface. The pixels
    // are read as one run of w * h 32-bit values, which relies on rows without padding between
    // them.
    std::vector<std::uint32_t> Frame() {
        view.Step();
        const SDL_Surface* s = view.Surface();
        const auto* p = static_cast<const std::uint32_t*>(s->pixels);
        return std::vector<std::uint32_t>(p, p + s->w * s->h);
    }

    // Declared first, so it is constructed before the atlases and the cache that are given its
    // log, and destroyed after the fixture lets go of them.
    Offscreen view;
    std::shared_ptr<MemoryFileSource> files = std::make_shared<MemoryFileSource>();
    std::shared_ptr<Atlas> atlas;
    std::shared_ptr<Atlas> shared;
    std::shared_ptr<TextureCache> cache;
    // Refers to an object created in the scene; the fixture does not own it.
    SceneObject* root = nullptr;
};

TEST_F(PageArt, ALeftPageReleasesItsArtAndShowsItUnchangedWhenItReturns) {
    SceneObject& page = Page("Page", atlas);
    const std::vector<std::uint32_t> before = Frame();
    // The probe at x -50 falls in the red left half of the split sprite (-70 to -40). The next
    // one, at x 40, falls in the right half of the picture, which is cyan from 0 to 100.
    ASSERT_TRUE(engine::test::Near(view.At(-50, -20), 255, 0, 0));
    ASSERT_TRUE(engine::test::Near(view.At(40, 60), 0, 255, 255));
    ASSERT_GT(atlas->LiveBytes(), 0u);
    ASSERT_GT(cache->LiveBytes(), 0u);

    // The counts are read straight after the page is switched off, so the release has to happen
    // within SetActive and not on a later frame.
    page.SetActive(false);
    EXPECT_EQ(atlas->LiveBytes(), 0u);
    EXPECT_EQ(shared->LiveBytes(), 0u);
    EXPECT_EQ(cache->LiveBytes(), 0u);
    EXPECT_EQ(cache->LiveCount(), 0);
    // One frame is drawn without the art, so the page really returns after having been away from
    // the screen.
    Frame();

    page.SetActive(true);
    // The whole frame is compared, not single probes, so a shifted or differently rasterised image
    // would fail here too.
    EXPECT_EQ(Frame(), before);
}

TEST_F(PageArt, AnAtlasSharedByTwoPagesStaysWhileEitherShows) {
    SceneObject& first = Page("First", atlas);
    // The second page gets a separate atlas over the same files. That leaves the shared atlas as
    // the one atlas held twice, and the first page's own atlas can drop to zero by itself.
    auto own = std::make_shared<Atlas>("art", files, view.log);
    SceneObject& second = Page("Second", own);
    Frame();
    ASSERT_EQ(shared->HoldCount(), 2);
    const std::size_t bytes = shared->LiveBytes();
    ASSERT_GT(bytes, 0u);

    // The hold count goes from 2 to 1 here, and the bytes must not change until it reaches 0
    // below.
    first.SetActive(false);
    EXPECT_EQ(shared->LiveBytes(), bytes) << "the second page still shows it";
    EXPECT_EQ(atlas->LiveBytes(), 0u) << "the first page's own atlas goes";
    Frame();
    EXPECT_TRUE(engine::test::Near(view.At(40, -20), 0, 255, 0));

    second.SetActive(false);
    EXPECT_EQ(shared->LiveBytes(), 0u);
    EXPECT_EQ(shared->HoldCount(), 0);
}

TEST_F(PageArt, APicturePreparedOnAWorkerIsNeverDrawnHalfMade) {
    auto workers = OneWorker();
    SceneObject& page = Page("Page", atlas);
    // Drawn while the worker is free, as the picture that both later ways of making the art must
    // reproduce.
    const std::vector<std::uint32_t> shown = Frame();
    page.SetActive(false);

    // The only worker is busy, so the page's art is still queued when the page shows.
    std::promise<void> unblock;
    // A shared future can be copied, so the job keeps its own copy of it while it waits.
    std::shared_future<void> blocked = unblock.get_future().share();
    workers->Post([blocked] { blocked.wait(); });
    page.SetActive(true);
    EXPECT_TRUE(atlas->IsPreparing());
    auto& settings = *page.GetComponent<ResourcesLoaderSettingsUi>();
    EXPECT_TRUE(settings.IsPreparing());
    // The worker is still blocked here, so this frame can finish only if it makes the queued art
    // itself instead of waiting for the thread.
    EXPECT_EQ(Frame(), shown) << "the first frame makes what was not started and draws it whole";
    unblock.set_value();

    // And made by the worker before the frame: the same pixels.
    page.SetActive(false);
    page.SetActive(true);
    // No frame is stepped in this loop, so the preparing state has to end through the worker
    // alone; a frame would make the art itself and hide what is tested.
    while (settings.IsPreparing())
        std::this_thread::yield();
    EXPECT_EQ(Frame(), shown);
}

// A job on the only worker that holds it until released, so what is queued behind it waits.
struct BlockedWorker {
    // The job captures a copy of the shared future, so it does not refer back to this object while
    // it waits.
    explicit BlockedWorker(WorkerPool& pool) : _blocked(_unblock.get_future().share()) {
        pool.Post([blocked = _blocked] { blocked.wait(); });
    }
    // Releasing here also covers a test that returns early from a failed ASSERT, which would
    // otherwise leave the worker waiting.
    ~BlockedWorker() { Release(); }
    void Release() {
        // A test may call Release before the destructor does. Setting the value of a promise a
        // second time throws, so the flag lets just the first call through.
        if (!_released) _unblock.set_value();
        _released = true;
    }

private:
    // Must stay above _blocked, whose initialiser takes the future from this promise.
    std::promise<void> _unblock;
    std::shared_future<void> _blocked;
    bool _released = false;
};

TEST_F(PageArt, APageShownForTheFirstTimeHasItsArtMadeOnAWorkerWhileItWaitsUnseen) {
    SceneObject& reference = Page("Reference", atlas);
    const std::vector<std::uint32_t> shown = Frame();
    view.scene.DestroyImmediate(reference);
    const std::vector<std::uint32_t> empty = Frame();
    // If the page drew nothing, the two comparisons below would pass without proving anything.
    ASSERT_NE(shown, empty);

    // The same page again, never drawn, with its pictures made on a worker that is busy.
    auto workers = std::make_shared<WorkerPool>(1);
    // Declared after the pool pointer, so it is destroyed first and frees the thread before this
    // test lets go of the pool.
    BlockedWorker busy(*workers);
    auto own = std::make_shared<Atlas>("art", files, view.log);
    // Replaces the fixture's members, because Page reads them from there, and the reference page
    // has already had art made in the old ones.
    shared = std::make_shared<Atlas>("shared", files, view.log);
    cache = std::make_shared<TextureCache>(files, view.log);
    own->SetWorkers(workers);
    shared->SetWorkers(workers);
    cache->SetWorkers(workers);
    SceneObject& page = Page("Page", own);
    auto& settings = *page.GetComponent<ResourcesLoaderSettingsUi>();
    auto& panel = *page.GetComponent<UIPanel>();
    // The page stays active with alpha 0, so the next frame can find the scale it needs and ask
    // for its art while nothing of it is visible.
    panel.SetAlpha(0); // waiting to come in
    EXPECT_EQ(Frame(), empty) << "unseen while it waits";
    EXPECT_TRUE(own->IsPreparing()) << "asked for at the scale it is drawn at, and not made on the frame";
    EXPECT_TRUE(shared->IsPreparing());
    EXPECT_TRUE(settings.IsPreparing()) << "so a navigation waits for it";

    busy.Release();
    // The release has to come first: waiting for an idle pool while its thread is blocked would
    // not return.
    workers->WaitIdle();
    EXPECT_FALSE(settings.IsPreparing());
    panel.SetAlpha(1);
    EXPECT_EQ(Frame(), shown) << "shown whole from its first visible frame";
}

TEST_F(PageArt, ANewScaleIsPackedOnAWorkerWhileThePackingThereIsStaysDrawn) {
    auto workers = OneWorker();
    SceneObject& page = Page("Page", atlas);
    Frame();
    ASSERT_TRUE(engine::test::Near(view.At(-50, -20), 255, 0, 0));
    // A new scale is taken only after it has held for a number of frames, so the helper draws two
    // more than SettleFrames before the test looks at the result.
    const auto drawFor = [&](float scale) {
        page.GetTransform().SetLocalScale({scale, scale, 1});
        for (int i = 0; i < Atlas::SettleFrames + 2; ++i)
            Frame();
    };

    {
        // The inner block ends the life of this object, which frees the worker before WaitIdle is
        // called below.
        BlockedWorker busy(*workers);
        drawFor(1.5f);
        EXPECT_EQ(atlas->GetScale(), 1.5f) << "the new scale is taken once it holds";
        EXPECT_TRUE(atlas->IsPreparing()) << "and packed on the worker: no frame waited for it";
        // At scale 1.5 the split sprite is centred at x -60 and is 90 wide, so its red half covers
        // -105 to -60. At scale 1 it began at -70, so red at x -80 shows that the old packing is
        // drawn enlarged.
        EXPECT_TRUE(engine::test::Near(view.At(-80, -30), 255, 0, 0))
            << "meanwhile the packing there is is drawn, its quads scaled";
    }
    workers->WaitIdle();
    Frame();
    EXPECT_FALSE(atlas->IsPreparing());
    ASSERT_TRUE(atlas->GetSprite("split"));
    EXPECT_EQ(atlas->GetSprite("split")->GetRect().width, 60) << "drawn from the new packing";
    EXPECT_TRUE(engine::test::Near(view.At(-80, -30), 255, 0, 0));

    // A little smaller (a swaying scale) is drawn from the packing there is.
    drawFor(1.3f);
    EXPECT_EQ(atlas->GetScale(), 1.5f);
    EXPECT_FALSE(atlas->IsPreparing());
    // Much smaller is packed again.
    drawFor(0.75f);
    // The drop to half of 1.5 is packed on the worker, and the frame after the wait takes the
    // result: 40 * 0.75 = 30 pixels wide.
    workers->WaitIdle();
    Frame();
    EXPECT_EQ(atlas->GetScale(), 0.75f);
    EXPECT_EQ(atlas->GetSprite("split")->GetRect().width, 30);
}

TEST_F(PageArt, AnAtlasIsMadeAheadAtTheScaleItsSpritesHaveWithinThePagesScaledContent) {
    auto workers = OneWorker();
    // A popup: its card scaled to the screen (0.5 here) pops in from nothing, and a sprite on
    // the card is drawn three times its size.
    SceneObject& popup = view.scene.CreateObject("Popup", &root->GetTransform());
    popup.AddComponent<UIPanel>();
    SceneObject& card = view.scene.CreateObject("Card", &popup.GetTransform());
    auto& scaler = card.AddComponent<Scaler>();
    // The frame is 200 wide, so a source size of 400 gives the card a scale of 200 / 400 = 0.5.
    scaler.SourceSize = {400, 400};
    scaler.WorkareaSize = {400, 400};
    SceneObject& large = view.scene.CreateObject("Large", &card.GetTransform());
    large.GetTransform().SetLocalScale({3, 3, 1});
    SceneObject& drawer = Sprite(large, atlas, "split", {0, 0});
    auto& settings = popup.AddComponent<ResourcesLoaderSettingsUi>();
    settings.UnloadAssets();
    // The drawer is passed so that the scale can be worked out from the objects above that sprite:
    // 0.5 for the card times 3 for the large object is 1.5.
    settings.ListAtlas(atlas, &drawer);
    // The card's own transform is zero while the load runs. A scale read from the transforms alone
    // would be 0, so the expected 1.5 has to take the scaler into account.
    card.GetTransform().SetLocalScale({0, 0, 1});
    // Held behind a busy worker, so the packing cannot be over before it is asked about.
    BlockedWorker busy(*workers);
    settings.LoadAssets();
    EXPECT_TRUE(atlas->IsPreparing());
    EXPECT_EQ(atlas->GetScale(), 1.5f) << "the card's scale times the sprite's, not the card's alone";

    busy.Release();
    workers->WaitIdle();
    // Gives the card its real scale, after which enough frames pass for a differing scale to be
    // noticed. The count of one below shows that the scale worked out ahead matched the drawn one.
    scaler.Scale();
    for (int i = 0; i < Atlas::SettleFrames + 2; ++i)
        Frame();
    workers->WaitIdle();
    Frame();
    EXPECT_EQ(atlas->GetScale(), 1.5f);
    EXPECT_EQ(atlas->RasterisationCount(), 1) << "packed once, at the scale it is drawn at";
    // The sprite is 60 * 1.5 = 90 wide around the centre, from -45 to 45, so x -30 is in the red
    // half and x 30 in the blue one.
    EXPECT_TRUE(engine::test::Near(view.At(-30, 0), 255, 0, 0));
    EXPECT_TRUE(engine::test::Near(view.At(30, 0), 0, 0, 255));
}

TEST_F(PageArt, ATextureThatFailsToLoadLogsOneLineAndThePageStillShows) {
    SceneObject& page = Page("Page", atlas);
    auto& settings = *page.GetComponent<ResourcesLoaderSettingsUi>();
    // Releases what Page loaded before the list is changed, so the load below takes each hold
    // afresh and the atlas ends with a count of 1, not 2.
    settings.UnloadAssets();
    AssetToLoad missing;
    missing.Path = "Art/missing_photo.png";
    ObjectToAttach receiver;
    receiver.Component = *page.GetComponentInChildren<UITexture>();
    missing.ObjectsToLoading.push_back(receiver);
    // Placed first in the list, so everything after it has to load in spite of the failure.
    settings.ImagesToLoad.insert(settings.ImagesToLoad.begin(), missing);
    // Drops earlier lines, so the count below belongs to this load alone.
    view.log.Clear();
    settings.LoadAssets();

    std::size_t lines = 0;
    for (const LogEntry& line : view.log.Lines())
        if (line.message.find("Art/missing_photo.png") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(atlas->HoldCount(), 1);
    Frame();
    EXPECT_TRUE(engine::test::Near(view.At(-50, -20), 255, 0, 0)) << "the rest of the page shows";
}

// Has a single texture, a list of textures and a number, which cover the two kinds of field that
// can be set and one that must be refused.
struct Receiver : Component {
    std::shared_ptr<Texture> Picture;
    std::vector<std::shared_ptr<Texture>> Pictures;
    float Speed = 1;
};

TEST(ReflectionLoaderTest, SetsAFieldFoundByNameAndLogsAMissingFieldOrAWrongType) {
    Log log;
    log.SetEcho(false);
    VirtualClock clock;
    Scene scene(log, clock);
    auto& receiver = scene.CreateObject("Receiver").AddComponent<Receiver>();
    FieldRegistry fields;
    fields.Register<Receiver>("Receiver")
        .TextureField("Picture", &Receiver::Picture)
        .TexturesField("Pictures", &Receiver::Pictures)
        .Field("Speed", &Receiver::Speed);
    // The texture is put into the entry directly, so no file is read and the path need not exist.
    AssetToLoad entry;
    entry.Path = "Art/photo.png";
    entry.LoadedTexture = Texture::Create(2, 2, "photo");
    const auto target = [&](const char* field, std::vector<bool> positions = {}) {
        ObjectToAttach o;
        o.Component = receiver;
        o.FieldName = field;
        o.PositionsInCollection = std::move(positions);
        return o;
    };

    ReflectionLoader::SetImageWithReflection(target("Picture"), entry, fields, nullptr, log);
    EXPECT_EQ(receiver.Picture, entry.LoadedTexture);

    // A list shorter than its flags becomes a new one; false places stay empty.
    receiver.Pictures = {Texture::Create(1, 1), Texture::Create(1, 1)};
    // The list has two places and the flags four, so the result has four: the texture at 0 and 3,
    // and null at 1 and 2, where index 1 held a texture before.
    ReflectionLoader::SetImageWithReflection(target("Pictures", {true, false, false, true}), entry,
                                             fields, nullptr, log);
    ASSERT_EQ(receiver.Pictures.size(), 4u);
    EXPECT_EQ(receiver.Pictures[0], entry.LoadedTexture);
    EXPECT_EQ(receiver.Pictures[1], nullptr);
    EXPECT_EQ(receiver.Pictures[2], nullptr);
    EXPECT_EQ(receiver.Pictures[3], entry.LoadedTexture);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // Both faulty calls return normally and leave the object as it was; each adds one error to a
    // count that was zero just above.
    ReflectionLoader::SetImageWithReflection(target("Missing"), entry, fields, nullptr, log);
    EXPECT_TRUE(log.Contains("Receiver has no field Missing"));
    ReflectionLoader::SetImageWithReflection(target("Speed"), entry, fields, nullptr, log);
    EXPECT_TRUE(log.Contains("Receiver.Speed holds no texture or sprite"));
    EXPECT_EQ(receiver.Speed, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);

    ReflectionLoader::ResetImageWithReflection(target("Picture"), fields, log);
    // The flags clear places 0 and 3. Places 1 and 2 were already null, so the whole list is
    // expected to be empty of textures while keeping its entries.
    ReflectionLoader::ResetImageWithReflection(target("Pictures", {true, false, false, true}),
                                               fields, log);
    EXPECT_EQ(receiver.Picture, nullptr);
    for (const auto& p : receiver.Pictures)
        EXPECT_EQ(p, nullptr);
}

TEST(ResourcesLoaderSettingsRulesTest, ListEachMaterialThenEachImageWithItsMetadata) {
    Log log;
    log.SetEcho(false);
    VirtualClock clock;
    Scene scene(log, clock);
    auto& settings = scene.CreateObject("Page").AddComponent<ResourcesLoaderSettingsUi>();
    settings.MaterialsToLoad.push_back({});
    settings.MaterialsToLoad.back().Path = "Art/Toys";
    EXPECT_EQ(settings.GetLoadUnloadRules(),
              "\nAssets/Resources/Art/Toys\nAssets/Resources/Art/Toys.meta");
    settings.ImagesToLoad.push_back({});
    settings.ImagesToLoad.back().Path = "Backgrounds/room.svg";
    EXPECT_EQ(settings.GetLoadUnloadRules(),
              "\nAssets/Resources/Art/Toys\nAssets/Resources/Art/Toys.meta"
              "\nAssets/Resources/Backgrounds/room.svg\nAssets/Resources/Backgrounds/room.svg.meta");
}

} // namespace
} // namespace orvanta::test
