/*
 * Checks how pictures from an in-memory file source become sprites packed on shared texture pages,
 * and how single textures are cached and decoded. The atlas and cache tests add their files first,
 * build an Atlas or TextureCache on them, choose a scale, and read back rectangles, pixels and the
 * count of rasterisations, which shows whether earlier work was reused. A scale is set at once
 * with SetScale, or asked for with RequestScale and settled by ApplyRequestedScale once a frame.
 * Two tests draw through Offscreen to see what becomes of the pixels after the upload.
 */
#include "engine/render/Atlas.h"

#include "Offscreen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Reads the page's own surface, so the tests that use it do not draw the page first: an upload
// frees that surface. The row is found through a byte pointer because pitch is in bytes, and
// fractions of x and y are cut off.
std::uint32_t PagePixel(const Texture& page, float x, float y) {
    const SDL_Surface* s = page.GetSurface();
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<int>(y) * s->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[static_cast<int>(x)];
}

// The file source is shared with the atlases and caches made from it. The log is a member too, so
// it outlives the atlases, which are locals of the test bodies.
struct AtlasFixture : ::testing::Test {
    AtlasFixture() { log.SetEcho(false); }
    Log log;
    std::shared_ptr<MemoryFileSource> files = std::make_shared<MemoryFileSource>();
};

TEST_F(AtlasFixture, SvgIsRasterisedAtTheScaleAndCachedPerScale) {
    files->Add("ui/wide.svg", SolidSvg(60, 20, "#ff0000"));
    files->Add("ui/tall.svg", SolidSvg(10, 30, "#00ff00"));
    Atlas atlas("ui", files, log);
    ASSERT_EQ(atlas.SpriteCount(), 2);

    // rasterisedSoFar is a running total over the atlas's life: two pictures at scale 1 make 2,
    // the same two at scale 2 make 4, and going back adds nothing.
    struct Case {
        float scale;
        int rasterisedSoFar;
    };
    // Back at scale 1 the earlier packing is reused: nothing is rasterised a second time.
    for (Case c : {Case{1, 2}, Case{2, 4}, Case{1, 4}, Case{2, 4}}) {
        // The sprites are fetched again after each change of scale, since their rectangles belong
        // to the current packing. The count is read after that, so work put off until the first
        // GetSprite would be included.
        atlas.SetScale(c.scale);
        const Sprite* wide = atlas.GetSprite("wide");
        const Sprite* tall = atlas.GetSprite("tall");
        ASSERT_TRUE(wide && tall);
        EXPECT_EQ(wide->GetRect().width, 60 * c.scale);
        EXPECT_EQ(wide->GetRect().height, 20 * c.scale);
        EXPECT_EQ(tall->GetRect().width, 10 * c.scale);
        EXPECT_EQ(tall->GetRect().height, 30 * c.scale);
        // The layout size does not depend on the scale.
        EXPECT_EQ(wide->GetSize().x, 60);
        EXPECT_EQ(tall->GetSize().y, 30);
        EXPECT_EQ(atlas.RasterisationCount(), c.rasterisedSoFar) << "scale " << c.scale;
        // The packed pixels are the picture's.
        const Rect r = wide->GetRect();
        // The centre is used because it is far from the edges: at scale 2 the picture is 120 x 40
        // and this reads the pixel 60 across and 20 down inside it.
        EXPECT_EQ(PagePixel(*wide->GetTexture(), r.x + r.width / 2, r.y + r.height / 2),
                  0xffff0000u);
    }
}

TEST_F(AtlasFixture, PackingOfAScaleNotDrawnForAWhileIsLetGo) {
    files->Add("ui/wide.svg", SolidSvg(60, 20, "#ff0000"));
    Atlas atlas("ui", files, log);
    atlas.RequestScale(1);
    atlas.ApplyRequestedScale();
    ASSERT_TRUE(atlas.GetSprite("wide"));
    // A weak pointer watches the page without keeping it alive, so it expires when the atlas drops
    // the packing.
    const std::weak_ptr<Texture> scaleOne = atlas.GetPages().front();
    // Plays whole frames: request, apply, then fetch the sprite as drawing would. A failed ASSERT
    // in here leaves the lambda, not the test.
    const auto drawAt = [&](float scale, int frames) {
        for (int i = 0; i < frames; ++i) {
            atlas.RequestScale(scale);
            atlas.ApplyRequestedScale();
            ASSERT_TRUE(atlas.GetSprite("wide"));
        }
    };
    drawAt(2, Atlas::SettleFrames + 1);
    ASSERT_EQ(atlas.GetScale(), 2);
    // The two runs stand on either side of the limit. This one ends 10 frames short of
    // UnusedPackingFrames, counted from the change to scale 2, and the 20 frames after it end 10
    // past it.
    drawAt(2, Atlas::UnusedPackingFrames - 10);
    EXPECT_FALSE(scaleOne.expired()) << "kept a while, in case it is wanted again";
    drawAt(2, 20);
    EXPECT_TRUE(scaleOne.expired()) << "let go once it has not been drawn for a while";
    EXPECT_EQ(atlas.RasterisationCount(), 2);
}

// Four files make three sprites because hat_1 is in both folders. The two versions differ in
// width, 10 in mascot and 20 in hats, so the size tells which was kept. The atlas takes its name
// from the first folder.
TEST_F(AtlasFixture, SeveralFoldersMakeOneAtlasAndTheFirstFolderWinsAName) {
    files->Add("mascot/body.svg", SolidSvg(40, 40, "#ff0000"));
    files->Add("mascot/hat_1.svg", SolidSvg(10, 10, "#ff0000"));
    files->Add("hats/hat_1.svg", SolidSvg(20, 20, "#00ff00"));
    files->Add("hats/hat_2.svg", SolidSvg(30, 20, "#0000ff"));
    Atlas atlas(std::vector<std::string>{"mascot", "hats"}, files, log);
    EXPECT_EQ(atlas.GetName(), "mascot");
    EXPECT_EQ(atlas.SpriteCount(), 3);
    ASSERT_TRUE(atlas.GetSpriteSize("hat_1"));
    EXPECT_EQ(atlas.GetSpriteSize("hat_1")->x, 10) << "the first folder's picture is kept";
    const Sprite* hat = atlas.GetSprite("hat_2");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->GetSize().x, 30);
    EXPECT_EQ(atlas.PageCount(), 1);
}

// Width and Height are in pixels and grow with the scale, while Size stays in layout units: 50 x
// 40 at scale 2 is 100 x 80 pixels but still 50 wide. Comparing the raw pointers shows that the
// very same texture is returned, even for 2.001.
TEST_F(AtlasFixture, TextureCacheRasterisesAFileOncePerScale) {
    files->Add("bg.svg", SolidSvg(50, 40, "#0000ff"));
    TextureCache cache(files, log);
    auto one = cache.LoadSvg("bg.svg", 1);
    auto two = cache.LoadSvg("bg.svg", 2);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->Width(), 50);
    EXPECT_EQ(one->Height(), 40);
    EXPECT_EQ(two->Width(), 100);
    EXPECT_EQ(two->Height(), 80);
    EXPECT_EQ(two->Size().x, 50); // same layout size
    EXPECT_EQ(cache.LoadSvg("bg.svg", 1.0f).get(), one.get());
    EXPECT_EQ(cache.LoadSvg("bg.svg", 2.001f).get(), two.get()); // a rounding step away
    EXPECT_EQ(cache.RasterisationCount(), 2);
}

TEST_F(AtlasFixture, CachedPictureKeepsOneCopyOnceUploadedAndDrawsOnANewRenderer) {
    files->Add("bg.svg", SolidSvg(40, 20, "#0000ff"));
    TextureCache cache(files, log);
    auto picture = cache.LoadSvg("bg.svg", 1);
    ASSERT_TRUE(picture && picture->HasData());
    // Puts the picture in the middle of the view's scene, so world point (0, 0) lies inside it,
    // and runs one frame, which uploads the texture to that view's renderer.
    const auto draw = [&](Offscreen& view) {
        view.scene.CreateObject("bg").AddComponent<SpriteRenderer>().SetSprite(
            std::make_shared<Sprite>(picture, Rect{0, 0, 40, 20}, "bg"));
        view.Step();
    };
    Offscreen first(64, 48);
    draw(first);
    EXPECT_TRUE(Near(first.At(0, 0), 0, 0, 255));
    EXPECT_FALSE(picture->HasData()) << "the renderer holds the pixels; the surface is freed";
    // A renderer made after a resize gets the pixels again from the file.
    Offscreen second(64, 48);
    // The first view is still alive, so the texture now serves a different renderer from the one
    // it was uploaded to, at a time when its own surface is already gone.
    draw(second);
    EXPECT_TRUE(Near(second.At(0, 0), 0, 0, 255));
    EXPECT_EQ(picture->Width(), 40);
    EXPECT_EQ(cache.RasterisationCount(), 1) << "the cache entry itself is not made again";
}

TEST_F(AtlasFixture, PageKeepsOneCopyOnceUploadedAndIsRedrawnForANewRenderer) {
    files->Add("ui/wide.svg", SolidSvg(60, 20, "#ff0000"));
    files->Add("ui/tall.svg", SolidSvg(10, 30, "#00ff00"));
    Atlas atlas("ui", files, log);
    // The two sprites must not overlap, or one would hide the other's colour. In a view that spans
    // -50 to 50, wide (60 units about -20) covers -50 to 10 and tall (10 units about 25) covers 20
    // to 30.
    const auto draw = [&](Offscreen& view) {
        for (const char* name : {"wide", "tall"}) {
            const Sprite* sprite = atlas.GetSprite(name);
            ASSERT_TRUE(sprite);
            SceneObject& o = view.scene.CreateObject(name);
            o.GetTransform().SetLocalPosition({name[0] == 'w' ? -20.0f : 25.0f, 0, 0});
            // GetSprite lends a raw pointer, while SetSprite takes a shared one, so the component
            // gets its own copy of the sprite.
            o.AddComponent<SpriteRenderer>().SetSprite(std::make_shared<Sprite>(*sprite));
        }
        view.Step();
        EXPECT_TRUE(Near(view.At(-20, 0), 255, 0, 0));
        EXPECT_TRUE(Near(view.At(25, 0), 0, 255, 0));
    };
    Offscreen first(100, 60);
    draw(first);
    EXPECT_FALSE(atlas.GetPages().front()->HasData()) << "the renderer holds the page's pixels";
    Offscreen second(100, 60);
    draw(second);
    EXPECT_EQ(atlas.RasterisationCount(), 2) << "the packing itself is not made again";
}

// The sizes run from 40 x 60 to 79 x 21, so the packer has to fit tall and flat shapes together.
// Their areas add up to 91,060 pixels at scale 1, far below the size at which an atlas needs a
// second page.
TEST_F(AtlasFixture, FortySpritesShareOnePage) {
    for (int i = 0; i < 40; ++i)
        files->Add("many/s" + std::to_string(i) + ".svg", SolidSvg(40 + i, 60 - i, "#336699"));
    Atlas atlas("many", files, log);
    ASSERT_EQ(atlas.SpriteCount(), 40);
    EXPECT_EQ(atlas.PageCount(), 1);
    // No two sprites overlap.
    std::vector<Rect> rects;
    for (int i = 0; i < 40; ++i)
        rects.push_back(atlas.GetSprite("s" + std::to_string(i))->GetRect());
    for (std::size_t a = 0; a < rects.size(); ++a)
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            // Two rectangles are apart if one ends before the other begins on at least one axis.
            // Equality passes, so neighbours may touch.
            const bool apart = rects[a].XMax() <= rects[b].x || rects[b].XMax() <= rects[a].x ||
                               rects[a].YMax() <= rects[b].y || rects[b].YMax() <= rects[a].y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
}

// The squares alone take 12 * 90,000 = 1,080,000 pixels, above the limit of 1024 * 1024 =
// 1,048,576, so at least two pages are needed. The wide picture shows that the limit is on area
// and not on a side: a page 1500 wide may still be up to 699 high.
TEST_F(AtlasFixture, LargePicturesArePackedOnPagesOfAboutAMillionPixels) {
    // Twelve pictures of 300 x 300 (over a million pixels together) and one 1500 wide: a
    // page is held twice while it is uploaded, so none is much larger than a million pixels.
    for (int i = 0; i < 12; ++i)
        files->Add("big/p" + std::to_string(i) + ".svg", SolidSvg(300, 300, "#336699"));
    files->Add("big/wide.svg", SolidSvg(1500, 100, "#993366"));
    Atlas atlas("big", files, log);
    ASSERT_EQ(atlas.SpriteCount(), 13);
    atlas.SetScale(1);
    ASSERT_GT(atlas.PageCount(), 1);
    for (const std::shared_ptr<Texture>& page : atlas.GetPages()) {
        SCOPED_TRACE(page->GetName());
        // Widened before multiplying, so that a page of absurd size could not overflow an int and
        // slip under the limit.
        EXPECT_LE(static_cast<long long>(page->Width()) * page->Height(), 1024LL * 1024);
    }
    // Every picture is whole on its page.
    for (int i = 0; i < 12; ++i) {
        const Sprite* s = atlas.GetSprite("p" + std::to_string(i));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->GetRect().width, 300);
        EXPECT_EQ(s->GetRect().height, 300);
        EXPECT_EQ(PagePixel(*s->GetTexture(), s->GetRect().x + 150, s->GetRect().y + 150), 0xff336699u);
    }
    const Sprite* wide = atlas.GetSprite("wide");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->GetRect().width, 1500);
    EXPECT_EQ(PagePixel(*wide->GetTexture(), wide->GetRect().x + 750, wide->GetRect().y + 50), 0xff993366u);
}

TEST_F(AtlasFixture, BadPicturesAreLoggedAndSkipped) {
    files->Add("mixed/good.svg", SolidSvg(10, 10, "#ffffff"));
    files->Add("mixed/nobox.svg",
               std::string("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>"));
    files->Add("mixed/broken.png", std::string("not a png"));
    files->Add("mixed/borders.txt", std::string("good 1 2 3 4\nnothing here\n"));
    Atlas atlas("mixed", files, log);
    EXPECT_EQ(atlas.GetSpriteNames(), std::vector<std::string>{"good"});
    EXPECT_TRUE(log.Contains("nobox.svg has no viewBox"));
    EXPECT_TRUE(log.Contains("broken.png could not be decoded"));
    EXPECT_TRUE(log.Contains("borders.txt line 2"));
    EXPECT_EQ(atlas.GetSprite("good")->GetBorder(), (SpriteBorder{1, 2, 3, 4}));

    EXPECT_EQ(atlas.GetSprite("missing"), nullptr);
    EXPECT_EQ(atlas.GetSprite("missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 4u) << "a missing sprite is reported once";

    Atlas none("nowhere", files, log);
    EXPECT_EQ(none.SpriteCount(), 0);
    EXPECT_EQ(none.GetSprite("x"), nullptr);
    EXPECT_TRUE(log.Contains("atlas folder nowhere is missing or empty"));
}

// RequestScale notes a wish and ApplyRequestedScale, called once at the end of each frame,
// decides. After the first scale, a new one has to be asked for during SettleFrames frames before
// the pictures are rasterised again; until then the old packing is drawn at the wanted size.
TEST_F(AtlasFixture, RequestedScaleIsTakenOnceItHolds) {
    files->Add("ui/a.svg", SolidSvg(10, 10, "#ffffff"));
    Atlas atlas("ui", files, log);
    atlas.RequestScale(1.5f);
    atlas.ApplyRequestedScale();
    EXPECT_EQ(atlas.GetScale(), 1.5f) << "the first scale is taken at once";
    // Fetched so that the picture has been rasterised at 1.5 by now, whenever the packing is done;
    // it is the single rasterisation counted below.
    atlas.GetSprite("a");
    // A scale that changes every frame (an animation) does not re-rasterise...
    for (float s : {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}) {
        atlas.RequestScale(s);
        atlas.ApplyRequestedScale();
    }
    EXPECT_EQ(atlas.GetScale(), 1.5f);
    // ...nor does a pulse whose top lasts about 80 ms (a popup's card when a hat is earned)...
    for (float s : {1.6f, 1.64f, 1.64f, 1.64f, 1.64f, 1.64f, 1.6f, 1.5f}) {
        // Five frames at 1.64 last about 83 ms at 60 frames a second. A settle time that short
        // would take the peak of the pulse, so SettleFrames has to be longer.
        atlas.RequestScale(s);
        atlas.ApplyRequestedScale();
    }
    EXPECT_EQ(atlas.GetScale(), 1.5f) << "a pulse is drawn from the packing there is";
    EXPECT_EQ(atlas.RasterisationCount(), 1);
    // ...one that holds does, and the largest request of a frame wins.
    for (int i = 0; i < Atlas::SettleFrames; ++i) {
        atlas.RequestScale(0.5f);
        atlas.RequestScale(2);
        atlas.ApplyRequestedScale();
    }
    EXPECT_EQ(atlas.GetScale(), 2);
    // The picture is 10 wide, so 20 confirms that 2 was packed and not the 0.5 requested before it
    // in the same frames.
    EXPECT_EQ(atlas.GetSprite("a")->GetRect().width, 20);
}

TEST_F(AtlasFixture, AZoomedAtlasPacksItsUnzoomedPicturesAtTheDrawnScale) {
    files->Add("stage/prop.svg", SolidSvg(60, 20, "#ff0000"));
    files->Add("stage/board.svg", SolidSvg(100, 50, "#0000ff"));
    // Held with a zoom of 2 and first drawn at 1, as a page whose items grow when picked up.
    const auto packed = [&](const std::vector<std::string>& still) {
        // The zoom, the exceptions and the hold are set before a scale is applied, so the first
        // packing already takes them in.
        auto atlas = std::make_unique<Atlas>("stage", files, log);
        atlas->SetZoom(2);
        atlas->SetUnzoomed(still);
        atlas->Hold();
        atlas->RequestScale(1);
        atlas->ApplyRequestedScale();
        return atlas;
    };
    const auto all = packed({});
    const auto some = packed({"board", "curtain"});
    EXPECT_TRUE(log.Contains("atlas stage has no picture curtain to keep unzoomed"));

    const Sprite* prop = some->GetSprite("prop");
    const Sprite* board = some->GetSprite("board");
    ASSERT_TRUE(prop && board);
    // Scale 1 times zoom 2 gives prop 60 * 2 = 120 pixels. The board is listed as unzoomed and
    // stays at 100, while the atlas without exceptions packs it 200 wide.
    EXPECT_EQ(prop->GetRect().width, 120) << "the zoomed picture has room for its zoom";
    EXPECT_EQ(board->GetRect().width, 100);
    EXPECT_EQ(board->GetRect().height, 50);
    EXPECT_EQ(all->GetSprite("board")->GetRect().width, 200);
    // Both keep their layout sizes, so they are drawn as large as before.
    EXPECT_EQ(prop->GetSize().x, 60);
    EXPECT_EQ(board->GetSize().x, 100);
    EXPECT_EQ(board->GetSize().y, 50);
    const Rect r = board->GetRect();
    EXPECT_EQ(PagePixel(*board->GetTexture(), r.x + r.width / 2, r.y + r.height / 2), 0xff0000ffu);
    // Without padding, some needs 120 x 40 + 100 x 50 = 9,800 pixels and all needs 120 x 40 + 200
    // x 100 = 24,800, which is what keeping a picture unzoomed saves.
    EXPECT_LT(some->LiveBytes(), all->LiveBytes());
    // Each Hold made in packed is matched by a Release.
    some->Release();
    all->Release();
}

// A sheet is one finished texture that takes the place of the atlas's own pages. UseSheet is all
// or nothing: it returns the names the sheet lacks, and with even one lacking the atlas goes on
// using its own pictures.
TEST_F(AtlasFixture, ASheetThatHasEveryPictureReplacesThemAtEveryScaleAndOneThatLacksOneDoesNot) {
    files->Add("ui/wide.svg", SolidSvg(60, 20, "#ff0000"));
    files->Add("ui/tall.svg", SolidSvg(10, 30, "#00ff00"));
    Atlas atlas("ui", files, log);
    atlas.SetBorder("wide", {4, 4, 4, 4});
    // The sheet is left undrawn, because the checks compare which texture and rectangle a sprite
    // has, not its pixels.
    const auto sheet = Texture::Create(100, 40, "sheet");
    const auto wide = std::make_shared<Sprite>(sheet, Rect{0, 0, 60, 20}, "wide");
    const auto tall = std::make_shared<Sprite>(sheet, Rect{62, 0, 10, 30}, "tall");

    EXPECT_EQ(atlas.UseSheet({wide}), std::vector<std::string>{"tall"});
    EXPECT_FALSE(atlas.UsesSheet());
    ASSERT_NE(atlas.GetSprite("tall"), nullptr);
    EXPECT_NE(atlas.GetSprite("tall")->GetTexture(), sheet.get()) << "still its own picture";

    EXPECT_TRUE(atlas.UseSheet({wide, tall}).empty());
    EXPECT_TRUE(atlas.UsesSheet());
    const int rasterised = atlas.RasterisationCount();
    for (float scale : {0.5f, 2.0f}) {
        // One frame more than SettleFrames, so the scale has surely been taken when the sprite is
        // read.
        for (int i = 0; i <= Atlas::SettleFrames; ++i) {
            atlas.RequestScale(scale);
            atlas.ApplyRequestedScale();
        }
        const Sprite* drawn = atlas.GetSprite("tall");
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->GetTexture(), sheet.get()) << scale;
        // The rectangle stays as it was given at both 0.5 and 2, since a sheet has one fixed
        // resolution.
        EXPECT_EQ(drawn->GetRect(), (Rect{62, 0, 10, 30})) << scale;
        EXPECT_EQ(atlas.GetSprite("wide")->GetBorder().left, 4) << "the picture's border stays";
        EXPECT_EQ(atlas.GetSpriteSize("wide"), (Vector2{60, 20}));
    }
    EXPECT_EQ(atlas.RasterisationCount(), rasterised) << "nothing is rasterised any more";
    EXPECT_EQ(atlas.PageCount(), 1);
}

// The pictures are written to the test's temporary folder and read back as bytes, because Decode
// takes a file's contents and not a path. Both are wider than high, 3 x 2 and 16 x 8, so swapped
// sides would show.
TEST(TextureTest, DecodesImagesAndRejectsGarbage) {
    Log log;
    log.SetEcho(false);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xff112233);
    const std::string path = ::testing::TempDir() + "/decode.png";
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    FILE* f = std::fopen(path.c_str(), "rb");
    std::vector<std::uint8_t> png(4096);
    // fread returns the number of bytes it got, and resize trims the buffer to that, so the
    // decoder sees the file and no trailing zeros. The 4096 bytes are ample for a 3 x 2 picture.
    png.resize(std::fread(png.data(), 1, png.size(), f));
    std::fclose(f);

    auto texture = Texture::Decode(png, "decode.png", log);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);

    // JPEG too.
    SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(photo, nullptr, 0xff2080c0);
    const std::string jpgPath = ::testing::TempDir() + "/decode.jpg";
    ASSERT_EQ(IMG_SaveJPG(photo, jpgPath.c_str(), 90), 0);
    SDL_FreeSurface(photo);
    FILE* j = std::fopen(jpgPath.c_str(), "rb");
    std::vector<std::uint8_t> jpg(65536);
    jpg.resize(std::fread(jpg.data(), 1, jpg.size(), j));
    std::fclose(j);
    auto fromJpeg = Texture::Decode(jpg, "decode.jpg", log);
    ASSERT_TRUE(fromJpeg);
    EXPECT_EQ(fromJpeg->Width(), 16);
    EXPECT_EQ(fromJpeg->Height(), 8);

    const std::uint8_t junk[] = {1, 2, 3, 4};
    EXPECT_EQ(Texture::Decode(junk, "junk.png", log), nullptr);
    EXPECT_TRUE(log.Contains("junk.png could not be decoded"));
    // A failed reload keeps the old pixels.
    EXPECT_FALSE(texture->LoadImage(junk, log));
    EXPECT_EQ(texture->Width(), 3);
    // Unloading keeps the size.
    texture->UnloadData();
    EXPECT_FALSE(texture->HasData());
    EXPECT_EQ(texture->Width(), 3);
}

// The viewBox wins when both are there: the third case gives 5 x 6 and not 1 x 1. Its numbers may
// be split by spaces or commas, attributes may use either kind of quote, and a px suffix is
// dropped. With neither a viewBox nor a size there is no result.
TEST(TextureTest, SvgSizeComesFromTheViewBoxOrTheSize) {
    EXPECT_EQ(Texture::SvgSize("<svg viewBox=\"0 0 120 80\">"), (Vector2{120, 80}));
    EXPECT_EQ(Texture::SvgSize("<svg width=\"30px\" height='40'>"), (Vector2{30, 40}));
    EXPECT_EQ(Texture::SvgSize("<svg viewBox=\"0,0,5,6\" width=\"1\" height=\"1\">"),
              (Vector2{5, 6}));
    EXPECT_FALSE(Texture::SvgSize("<svg>"));
    EXPECT_FALSE(Texture::SvgSize("no svg here"));
}

} // namespace
} // namespace engine::test
