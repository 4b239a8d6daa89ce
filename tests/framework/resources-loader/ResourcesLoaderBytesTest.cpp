/*
 * Checks the loader that decodes pictures from raw ".bytes" files and cuts them into sprites by
 * the text files beside them. A test writes its files into a temporary resources folder, loads a
 * texture by a name without extension and passes it to ExtractSprites; sprites and texture are
 * then kept per path until that texture is unloaded. Sounds come from ordinary files in the same
 * folder. Much of the checking concerns failure: a missing picture throws, while broken picture
 * data or a broken text is logged and still gives something to draw.
 */
#include "framework/resources-loader/ResourcesLoaderBytes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/TempAssets.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdexcept>

using orvanta::ResourcesLoaderBytes;
using test::TempAssets;

namespace {

// These are 0xRRGGBBAA, the order the Png helper takes, while PixelOf answers in 0xAARRGGBB. The
// same number therefore means different colours: 0xff0000ff is red here but blue when it comes
// back from PixelOf.
constexpr std::uint32_t Red = 0xff0000ff, Blue = 0x0000ffff;

// 0xAARRGGBB of the texture's pixel (x, y from the top).
std::uint32_t PixelOf(const engine::Texture& t, int x, int y) {
    // The pitch is the length of a row in bytes and may include padding, so it is divided by the 4
    // bytes of a pixel instead of using the width. The point must lie inside the picture, as
    // nothing checks it.
    const SDL_Surface* s = t.GetSurface();
    return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

// One sprite entry of a sheet's text, with y measured from the bottom. It ends in a line break, so
// several can be joined directly.
std::string Record(const std::string& name, int x, int y, int w, int h) {
    return "    - name: " + name + "\n      rect:\n        x: " + std::to_string(x) +
           "\n        y: " + std::to_string(y) + "\n        width: " + std::to_string(w) +
           "\n        height: " + std::to_string(h) + "\n";
}

// The log comes first because the assets and the loader are built with it. Echo is turned off; the
// lines are still kept, and the tests read them back.
struct BytesLoader : testing::Test {
    engine::Log log;
    TempAssets assets{log};
    ResourcesLoaderBytes loader{assets.Files(), log};
    BytesLoader() { log.SetEcho(false); }
};

} // namespace

TEST_F(BytesLoader, TakesTheFirstExtensionThatExistsAndTheWrapModeOfThePngText) {
    assets.Write("Art/both.png.bytes", TempAssets::Png(2, 1, Red));
    // The two pictures differ in width, 2 against 4, so the width tells which file was read.
    assets.Write("Art/both.jpg.bytes", TempAssets::Png(4, 4, Blue));
    assets.Write("Art/both.png.meta.txt",
                 "TextureImporter:\n  textureSettings:\n    wrapMode: 0\n");
    const auto both = loader.Load<engine::Texture>("Art/both");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->Width(), 2) << "the .png bytes win over the .jpg ones";
    EXPECT_EQ(both->GetName(), "both");
    EXPECT_EQ(both->GetWrapMode(), engine::WrapMode::Repeat);
    EXPECT_EQ(both->GetFilterMode(), engine::FilterMode::Bilinear);

    // Found under ".jpg" only: the wrap mode still comes from the ".png" text.
    assets.Write("Art/photo.jpg.bytes", TempAssets::Png(3, 3, Blue));
    assets.Write("Art/photo.png.meta.txt", "    wrapMode: 0\n");
    // This text says the opposite of the ".png" one, so the test would notice if it were used.
    assets.Write("Art/photo.jpg.meta.txt", "    wrapMode: 1\n");
    EXPECT_EQ(loader.Load<engine::Texture>("Art/photo")->GetWrapMode(), engine::WrapMode::Repeat);
    // The content is PNG data under another extension: the format is recognised from the bytes,
    // and the extension serves to find the file.
    assets.Write("Art/plain.tga.bytes", TempAssets::Png(3, 3, Blue));
    const auto plain = loader.Load<engine::Texture>("Art/plain");
    EXPECT_EQ(plain->Width(), 3);
    EXPECT_EQ(plain->GetWrapMode(), engine::WrapMode::Clamp) << "no text: the texture clamps";
}

TEST_F(BytesLoader, MissingOrRefusedPicturesFailWithTheIncorrectAssetName) {
    try {
        loader.Load<engine::Texture>("Art/nothing");
        FAIL() << "no picture under any extension must fail";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Incorrect asset name:Art/nothing");
    }
    // A name that leads out of the resources folder fails with the same exception type as a
    // missing one; the log tells them apart.
    EXPECT_THROW(loader.Load<engine::Texture>("../outside"), std::invalid_argument);
    EXPECT_TRUE(log.Contains("asset name refused")) << "the path escape is named in the log";
    // Failed loads must not leave an entry in the path table.
    EXPECT_EQ(loader.CachedPathCount(), 0u);

    // Bytes that are no picture leave the blank 2x2 texture, with one line naming it.
    assets.Write("Art/junk.png.bytes", "not a picture at all");
    const auto junk = loader.Load<engine::Texture>("Art/junk");
    ASSERT_TRUE(junk);
    EXPECT_EQ(junk->Width(), 2);
    EXPECT_TRUE(log.Contains("junk")) << "the broken picture is named";
}

TEST_F(BytesLoader, SoundsAndTextsComeFromTheResourcesFolder) {
    assets.Write("Sounds/pop.wav", TempAssets::Wav(0.25));
    const auto clip = loader.Load<engine::AudioClip>("Sounds/pop");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetName(), "pop");
    EXPECT_NEAR(clip->GetLength(), 0.25, 1e-3);
    // Unlike a picture, a missing sound gives null instead of an exception.
    EXPECT_FALSE(loader.Load<engine::AudioClip>("Sounds/none")) << "no error for a missing sound";
}

TEST_F(BytesLoader, CutsSpritesByTheMetadataMeasuringFromTheBottom) {
    // Top half red, bottom half blue.
    assets.Write("Art/sheet.png.bytes",
                 TempAssets::Png(4, 4, [](int, int y) { return y < 2 ? Red : Blue; }));
    // "outside" starts at 3 and is 4 wide, reaching 7 in a picture 4 wide, so it is left out while
    // the other two survive.
    assets.Write("Art/sheet.png.meta.txt",
                 "TextureImporter:\n  spriteSheet:\n    sprites:\n" + Record("low", 0, 0, 4, 2) +
                     Record("high", 1, 2, 2, 2) + Record("outside", 3, 3, 4, 4));
    const auto texture = loader.Load<engine::Texture>("Art/sheet");
    const auto sprites = loader.ExtractSprites("Art/sheet", texture);
    ASSERT_EQ(sprites.size(), 2u) << "a rectangle outside the texture is left out";
    EXPECT_TRUE(log.Contains("\"outside\" does not lie inside"));
    EXPECT_EQ(sprites[0]->GetName(), "low");
    const engine::Rect low = sprites[0]->GetRect();
    // The text counts y from the bottom and the rectangle from the top: "low" becomes 4 - 0 - 2 =
    // 2, and "high" 4 - 2 - 2 = 0.
    EXPECT_EQ(low, (engine::Rect{0, 2, 4, 2}));
    EXPECT_EQ(PixelOf(*texture, static_cast<int>(low.x), static_cast<int>(low.y)), 0xff0000ffu)
        << "the bottom is blue";
    EXPECT_EQ(sprites[1]->GetRect(), (engine::Rect{1, 0, 2, 2}));
    EXPECT_EQ(PixelOf(*texture, 1, 0), 0xffff0000u) << "the top is red";
    EXPECT_EQ(sprites[1]->GetPivot(), (engine::Vector2{0.5f, 0.5f}));
    // A sprite refers to the very texture that was passed in, not to a copy.
    EXPECT_EQ(sprites[0]->GetTexture(), texture.get());
}

TEST_F(BytesLoader, SpritesAreCachedPerPathUntilTheirTextureIsUnloaded) {
    assets.Write("Art/icons.png.bytes", TempAssets::Png(4, 4, Red));
    assets.Write("Art/icons.png.meta.txt", "sprites:\n" + Record("a", 0, 0, 2, 2));
    const auto first = loader.Load<engine::Texture>("Art/icons");
    const auto sprites = loader.ExtractSprites("Art/icons", first);
    // A texture of another size: had the second call cut it afresh, the sprites would not be the
    // same objects.
    const auto other = engine::Texture::Create(8, 8, "other");
    const auto again = loader.ExtractSprites("Art/icons", other);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], sprites[0]) << "the same sprites, whatever texture the second call passes";
    EXPECT_EQ(loader.Load<engine::Texture>("Art/icons"), first)
        << "the stored texture, not a new decode";
    EXPECT_EQ(loader.CachedPathCount(), 1u);

    loader.Unload(other);
    EXPECT_EQ(loader.CachedPathCount(), 1u)
        << "a texture that was never extracted leaves the table alone";
    EXPECT_FALSE(other->HasData()) << "but is released";

    // Unloading the extracted texture drops the path's entry along with its pixels, so later loads
    // cannot be given a texture without data.
    loader.Unload(first);
    EXPECT_EQ(loader.CachedPathCount(), 0u);
    EXPECT_FALSE(first->HasData());
    const auto fresh = loader.Load<engine::Texture>("Art/icons");
    // The first texture is still held by the test, so its address cannot be reused and different
    // pointers really mean a new object.
    EXPECT_NE(fresh, first) << "after the unload the picture is decoded again";
    EXPECT_TRUE(fresh->HasData());
}

// With no sprites listed, or no text at all, the whole picture becomes one sprite named after the
// last part of the path. The 6 x 3 size would show up swapped sides.
TEST_F(BytesLoader, EmptyListsMissingListsAndWholePictureSizes) {
    struct Case {
        const char* name;
        const char* listText; // name.png.meta
        const char* sizeText; // name.meta; null: none
        std::size_t sprites;
    };
    const Case cases[] = {
        {"empty", "    sprites: []\n", "spritePixelsToUnits: 50\n",
         1}, // "[]": the whole picture is one sprite
        {"nometa", nullptr, nullptr, 1}, // no texts: one sprite, size 100
    };
    for (const Case& c : cases) {
        const std::string path = std::string("Art/") + c.name;
        assets.Write(path + ".png.bytes", TempAssets::Png(6, 3, Red));
        if (c.listText) assets.Write(path + ".png.meta.txt", c.listText);
        if (c.sizeText) assets.Write(path + ".meta.txt", c.sizeText);
        const auto texture = loader.Load<engine::Texture>(path);
        const auto sprites = loader.ExtractSprites(path, texture);
        ASSERT_EQ(sprites.size(), c.sprites) << c.name;
        if (c.sprites == 1) {
            EXPECT_EQ(sprites[0]->GetName(), c.name);
            EXPECT_EQ(sprites[0]->GetRect(), (engine::Rect{0, 0, 6, 3})) << c.name;
        }
    }
}

// A broken sheet is reported naming its text and the picture is used as if it had none.
TEST_F(BytesLoader, BrokenMetadataIsReportedNamingTheTextAndThePictureIsOneSprite) {
    // Each case breaks one text and leaves the other out, so the name expected in the log follows
    // from whichever is present.
    struct Case {
        const char* name;
        const char* listText; // name.png.meta
        const char* sizeText; // name.meta; null: none
        const char* fault;
    };
    const Case cases[] = {
        {"unreadable", "sprites:\n    - name: a\n        x: zero\n        height: 2\n", nullptr,
         "\"zero\" is not a whole number"},
        {"cut", "sprites:\n    - name: a\n        x: 0\n        y: 0\n        width: ", nullptr,
         "is not a whole number for \"width:\""},
        {"emptied", "", nullptr, "the text is empty"},
        {"nolist", "TextureImporter:\n    wrapMode: 1\n", nullptr, "no \"sprites:\" line"},
        {"nosize", nullptr, "TextureImporter:\n", "no readable \"spritePixelsToUnits:\" line"},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case, so that the count of exactly one error below belongs
        // to this case alone.
        log.Clear();
        const std::string path = std::string("Art/") + c.name;
        assets.Write(path + ".png.bytes", TempAssets::Png(4, 4, Red));
        if (c.listText) assets.Write(path + ".png.meta.txt", c.listText);
        if (c.sizeText) assets.Write(path + ".meta.txt", c.sizeText);
        const auto texture = loader.Load<engine::Texture>(path);
        // Declared outside the macro, whose statement runs in a block of its own; a variable
        // declared there would be gone afterwards.
        ResourcesLoaderBytes::SpriteList sprites;
        ASSERT_NO_THROW(sprites = loader.ExtractSprites(path, texture)) << c.name;
        ASSERT_EQ(sprites.size(), 1u) << c.name;
        EXPECT_EQ(sprites[0]->GetName(), c.name);
        EXPECT_EQ(sprites[0]->GetRect(), (engine::Rect{0, 0, 4, 4})) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << c.name;
        // The log must name the text at fault and not just the picture: ".png.meta" for the sprite
        // list, ".meta" for the size.
        EXPECT_TRUE(log.Contains(path + (c.listText ? ".png.meta" : ".meta"))) << c.name;
        EXPECT_TRUE(log.Contains(c.fault)) << c.name;
    }
    // A null texture is a different matter from a broken text: there is no picture to use whole,
    // so the list is empty.
    EXPECT_TRUE(loader.ExtractSprites("Art/x", nullptr).empty())
        << "no texture: no sprites, one log line";
    EXPECT_TRUE(log.Contains("without a texture"));
}
