// The picture localizers on pictures with words, on the game's application with its language
// set as the program sets it.
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/localizer/AppLocalizer.h"
#include "framework/pages/UIImageButtonSimple.h"
#include "game/application/Application.h"
#include "game/localization/ImageButtonLocalizer.h"
#include "game/localization/SpriteLocalizer.h"
#include "game/localization/TextureLocalizer.h"
#include "tests/game/support/GameWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::SystemLanguage;

// The view box equals the width and height, so one drawing unit is one pixel and the picture's
// natural size is exactly w x h. The tests rely on reading that size back.
std::string Svg(int w, int h) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"><rect width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"#ff0000\"/></svg>";
}

// An atlas folder with a word "word" (300 x 100) and its German copy, and the texture "Art/sign"
// with its German copy, in the application's resources.
struct LocalizerWorld : gametest::GameWorld {
    orvanta::AppLocalizer* localizer = nullptr;
    std::shared_ptr<engine::Atlas> atlas;

    // Order matters here: the language, the prefix and the picture files are all in place before
    // the scene loads and the application starts. A test that needs another language therefore
    // builds a new world.
    explicit LocalizerWorld(SystemLanguage language, std::string prefix = "") : GameWorld({}) {
        localizer = &app->GetSceneObject().AddComponent<orvanta::AppLocalizer>();
        // Stands in for the language of the machine, so the results do not depend on where the
        // tests run.
        localizer->DeviceLanguage = language;
        app->LanguagePrefix = std::move(prefix);
        assets.Write("Words/word.svg", Svg(300, 100));
        // The copies differ in width from the plain word, 340 and 320 against 300, so a sprite
        // sized by its copy would be noticed.
        assets.Write("Words/word_de.svg", Svg(340, 100));
        assets.Write("Words/word_en.svg", Svg(320, 100));
        assets.Write("Words/rate.svg", Svg(150, 150));
        assets.Write("Words/rate_pressed.svg", Svg(150, 150));
        assets.Write("Words/rate_de.svg", Svg(150, 150));
        // The language suffix comes last, after "_pressed", and the button test expects that
        // order.
        assets.Write("Words/rate_pressed_de.svg", Svg(150, 150));
        assets.Write("Art/sign.png", test::TempAssets::Png(40, 20, 0xff0000ffu));
        assets.Write("Art/sign_de.png", test::TempAssets::Png(60, 20, 0x00ff00ffu));
        // Write takes paths relative to the resources, while the atlas needs the real folder on
        // disk, hence the added "Resources".
        atlas = std::make_shared<engine::Atlas>((assets.Root() / "Resources" / "Words").string(),
                                                std::make_shared<engine::DiskFileSource>(), world.Log());
        world.Scene().Load();
        world.StepFrames(2);
    }
    engine::UISprite& Word() {
        auto& sprite = world.Scene().CreateObject("Word").AddComponent<engine::UISprite>();
        sprite.SetAtlas(atlas);
        sprite.SetSpriteName("word");
        // A size that none of the pictures has, so a later 300 x 100 can come from the localizer's
        // work alone.
        sprite.SetDimensions(10, 10);
        // Added after the atlas and the sprite name are set, because the localizer starts from
        // them. The two frames that follow let it do its work before the sprite is handed out.
        sprite.GetSceneObject().AddComponent<game::SpriteLocalizer>();
        world.StepFrames(2);
        return sprite;
    }
};

TEST(PictureLocalizers, ASpriteWithWordsShowsItsLocalizedCopyAtTheEnglishSize) {
    struct Case {
        SystemLanguage language;
        const char* prefix;
        const char* shown;
        bool missing;
    };
    // The French case carries the prefix "en" and must show word_en, which proves that a fixed
    // prefix wins over the device's language. Spanish has no copy, so the plain word stays and a
    // message is logged.
    for (const Case c : {Case{SystemLanguage::English, "", "word", false},
                         Case{SystemLanguage::German, "", "word_de", false},
                         Case{SystemLanguage::French, "en", "word_en", false}, // a build's fixed suffix
                         Case{SystemLanguage::Spanish, "", "word", true}}) {  // no Spanish copy
        SCOPED_TRACE(c.shown);
        LocalizerWorld w(c.language, c.prefix);
        engine::UISprite& word = w.Word();
        EXPECT_EQ(word.GetSpriteName(), c.shown);
        // In the German case the copy is 340 wide, yet the sprite must be 300, the width of the
        // English picture.
        EXPECT_EQ(word.GetWidth(), 300) << "sized by the sprite before the renaming";
        EXPECT_EQ(word.GetHeight(), 100);
        // Compared with the flag rather than just expected, so the other three cases also prove
        // that the message is absent.
        EXPECT_EQ(w.world.LogContains("no localized picture word_es; the English one is shown"), c.missing);
    }
}

TEST(PictureLocalizers, ATextureWithWordsLoadsItsLocalizedCopyOrKeepsTheScenesOwn) {
    struct Case {
        SystemLanguage language;
        const char* texture; // expected main texture, "" for the scene's own (none here)
        float width;
    };
    // English leaves the picture as it was, with no texture and a width of 10. German loads the
    // copy, 60 wide. Portuguese has no copy, so the plain sign is loaded, 40 wide, and the miss is
    // logged.
    for (const Case c : {Case{SystemLanguage::English, "", 10}, Case{SystemLanguage::German, "sign_de", 60},
                         Case{SystemLanguage::Portuguese, "sign", 40}}) {
        SCOPED_TRACE(c.texture);
        LocalizerWorld w(c.language);
        auto& picture = w.world.Scene().CreateObject("Sign").AddComponent<engine::UITexture>();
        picture.SetDimensions(10, 10);
        auto& localizer = picture.GetSceneObject().AddComponent<game::TextureLocalizer>();
        localizer.Texture = picture;
        // The path has no language suffix and no extension; the localizer completes it. Both
        // fields are set before frames are stepped, so they are there when it runs.
        localizer.TexturePath = "Art/sign";
        w.world.StepFrames(2);
        if (*c.texture) {
            ASSERT_NE(picture.GetMainTexture(), nullptr);
            EXPECT_EQ(picture.GetMainTexture()->GetName(), c.texture);
        } else {
            EXPECT_EQ(picture.GetMainTexture(), nullptr);
        }
        // The width follows the loaded texture, unlike the sprite test, where the English size is
        // kept.
        EXPECT_EQ(picture.GetWidth(), c.width);
        EXPECT_EQ(w.world.LogContains("no localized picture Art/sign_pt"), c.language == SystemLanguage::Portuguese);
    }
}

TEST(PictureLocalizers, AnImageButtonWithWordsSwapsBothOfItsPictures) {
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::German}) {
        LocalizerWorld w(language);
        engine::SceneObject& object = w.world.Scene().CreateObject("Rate");
        auto& sprite = object.AddComponent<engine::UISprite>();
        sprite.SetAtlas(w.atlas);
        // The sprite and the button's normal state start with the same name, as they would in a
        // scene with the button at rest.
        sprite.SetSpriteName("rate");
        auto& button = object.AddComponent<orvanta::UIImageButtonSimple>();
        button.Atlas = w.atlas;
        button.TargetUiSprite = sprite;
        button.NormalSpriteName = "rate";
        button.PressedSpriteName = "rate_pressed";
        object.AddComponent<game::ImageButtonLocalizer>().Button = button;
        w.world.StepFrames(2);
        const bool german = language == SystemLanguage::German;
        // The shown sprite and both stored names are checked, since a button with only its sprite
        // changed would go back to the English picture after a press.
        EXPECT_EQ(sprite.GetSpriteName(), german ? "rate_de" : "rate");
        EXPECT_EQ(button.NormalSpriteName, german ? "rate_de" : "rate");
        EXPECT_EQ(button.PressedSpriteName, german ? "rate_pressed_de" : "rate_pressed");
    }
}

} // namespace
